#include "magvar_model.h"

#include <cmath>

static const double kDeg = M_PI / 180.0;

double magvar_declination(double lat, double lon, double year)
{
	double t = (year - 1995.0) / 5.0;
	double c[MAGVAR_COEFFS];
	for (int i = 0; i < MAGVAR_COEFFS; i++) c[i] = igrf_1995[i] + (igrf_2000[i] - igrf_1995[i]) * t;

	// Geodetic latitude on WGS-84 to the geocentric radius and colatitude.
	const double a = 6378.137, f = 1.0 / 298.257223563, b = a * (1.0 - f), re = 6371.2;
	double clat = (90.0 - lat) * kDeg, ct = std::cos(clat), st = std::sin(clat);
	double a2 = a * a, b2 = b * b;
	double three = a2 * st * st + b2 * ct * ct, rho = std::sqrt(three);
	double r = std::sqrt((a2 * a2 * st * st + b2 * b2 * ct * ct) / three);
	double cd = rho / r, sd = (a2 - b2) / rho * ct * st / r;  // geocentric to geodetic turn
	double c2 = ct * cd - st * sd, s2 = st * cd + ct * sd;     // geocentric colatitude

	// Schmidt semi-normalised associated Legendre functions and their colatitude derivatives.
	double P[MAGVAR_DEGREE + 1][MAGVAR_DEGREE + 1] = {}, dP[MAGVAR_DEGREE + 1][MAGVAR_DEGREE + 1] = {};
	P[0][0] = 1.0;
	for (int n = 1; n <= MAGVAR_DEGREE; n++)
		for (int m = 0; m <= n; m++) {
			if (n == m) {
				double k = n == 1 ? 1.0 : std::sqrt((2.0 * n - 1.0) / (2.0 * n));
				P[n][m] = k * s2 * P[n - 1][m - 1];
				dP[n][m] = k * (s2 * dP[n - 1][m - 1] + c2 * P[n - 1][m - 1]);
			} else {
				double k1 = (2.0 * n - 1.0) / std::sqrt((double)(n * n - m * m));
				double k2 = n > 1 ? std::sqrt((double)((n - 1) * (n - 1) - m * m) / (double)(n * n - m * m)) : 0.0;
				double p2 = n > 1 ? P[n - 2][m] : 0.0, d2 = n > 1 ? dP[n - 2][m] : 0.0;
				P[n][m] = k1 * c2 * P[n - 1][m] - k2 * p2;
				dP[n][m] = k1 * (c2 * dP[n - 1][m] - s2 * P[n - 1][m]) - k2 * d2;
			}
		}

	double ph = lon * kDeg, X = 0.0, Y = 0.0, Z = 0.0;
	double sin_th = std::fmax(s2, 1e-12);  // at a pole the east term's limit stays finite
	int i = 0;
	for (int n = 1; n <= MAGVAR_DEGREE; n++) {
		double ar = std::pow(re / r, n + 2);
		for (int m = 0; m <= n; m++) {
			double g = c[i++], h = m > 0 ? c[i++] : 0.0;
			double cm = std::cos(m * ph), sm = std::sin(m * ph);
			X += ar * (g * cm + h * sm) * dP[n][m];
			Y += ar * m * (g * sm - h * cm) * P[n][m] / sin_th;
			Z -= (n + 1) * ar * (g * cm + h * sm) * P[n][m];
		}
	}
	double north = X * cd + Z * sd;  // back to the geodetic north
	return std::atan2(Y, north) / kDeg;
}

void magvar_table(float table[37][73], double year)
{
	for (int row = 0; row < 37; row++)
		for (int col = 0; col < 73; col++) {
			// The poles themselves have no north: their rows hold the limit along each meridian.
			double lat = row * 5.0 - 90.0;
			if (row == 0) lat = -90.0 + 1e-4;
			if (row == 36) lat = 90.0 - 1e-4;
			double west = -magvar_declination(lat, col * 5.0 - 180.0, year);
			table[row][col] = (float)(std::round(west * 10.0) / 10.0);
		}
}

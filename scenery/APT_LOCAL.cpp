// Local coordinates and the area test. The conversions are the double-precision ones of the
// framework, kept as floats: the airport drawing uses them in pairs to put a local point onto an
// elevation while following the planet's curvature.
#include "scenery/APT_LOCAL.h"

#include "framework/hl_math_fun.h"

void xyz_with_latlonel(float* x, float* y, float* z, double lat, double lon, double ele)
{
	double X, Y, Z;
	xdob_xyz_with_latlonel(&X, &Y, &Z, lat, lon, ele);
	*x = (float)X;
	*y = (float)Y;
	*z = (float)Z;
}

void latlonel_with_xyz(float* lat, float* lon, float* ele, double x, double y, double z)
{
	double la, lo, el;
	xdob_latlonel_with_xyz(&la, &lo, &el, x, y, z);
	*lat = (float)la;
	*lon = (float)lo;
	*ele = (float)el;
}

char inside_cw_reg_vecs(const float* c1, const float* c2, const float* c3, const float* c4, float x, float z,
                        float dis)
{
	const float* c[5] = {c1, c2, c3, c4, c1};
	for (int e = 0; e < 4; e++)
		if (!inside_cw_reg(c[e][0], c[e][2], c[e + 1][0], c[e + 1][2], x, z, dis)) return 0;
	return 1;
}

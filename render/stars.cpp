// The star catalogue "astro.dat" (version 740): right ascension, declination and magnitude a
// line, brightest first, compiled into display lists per brightness class and sky cell.
#include "render/stars.h"

#include <cmath>
#include <string>

#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"
#include "platform/sys_gl.h"

static int is_blank(unsigned char c) { return c == ' ' || c == '\t'; }
static int is_eol(unsigned char c) { return c == '\r' || c == '\n' || c == 0; }

float STAR_number(const unsigned char* data, int* pos, int end)
{
	int p = *pos;
	while (p < end && is_blank(data[p])) p++;
	if (p >= end) {
		*pos = p;
		return 0.0f;
	}
	double v = 0.0, sign = 1.0;
	int point = 0, after = 0, digits = 0;
	while (p < end && !is_blank(data[p]) && data[p] != '\r' && data[p] != '\n') {
		unsigned char c = data[p++];
		if (c == '-') sign = -1.0;
		else if (c == '+') sign = 1.0;
		else if (c == '.' && !point) point = 1;
		else if (c >= '0' && c <= '9' && digits < 18) {
			// Digits beyond the precision of a float are passed over: they change nothing.
			v = v * 10.0 + (c - '0');
			digits++;
			if (point) after++;
		}
	}
	if (p < end) p++;  // the one delimiter after the number
	*pos = p;
	return (float)(sign * v / std::pow(10.0, after));
}

static int end_line(const unsigned char* data, int pos, int end)
{
	if (pos >= end) return 1;
	if (pos + 2 > end) return 0;
	if (data[pos] != '9' || data[pos + 1] != '9') return 0;
	return pos + 2 == end || data[pos + 2] == '\r' || data[pos + 2] == '\n';
}

void STAR_parse(const unsigned char* data, int pos, int end, star_catalogue* cat)
{
	for (int k = 0; k < 6; k++) {
		cat->begun[k] = 0;
		cat->xyz[k].clear();
	}
	cat->left_open = 0;
	cat->stars = 0;
	const double d2r = M_PI / 180.0;
	int cur = -1;  // the class being compiled
	float prev = -999.9f;
	while (!end_line(data, pos, end)) {
		float ra = STAR_number(data, &pos, end);
		float dec = STAR_number(data, &pos, end);
		float mag = STAR_number(data, &pos, end);
		while (pos < end && is_blank(data[pos])) pos++;
		while (pos < end && !is_eol(data[pos])) pos++;
		while (pos < end && is_eol(data[pos])) pos++;
		double ra_rad = ra * 360.0 / 24.0 * d2r, dec_rad = dec * d2r;
		if (prev < -999.0f) cat->begun[cur = 0] = 1;
		for (int k = 1; k <= 5; k++) {
			float threshold = 1.5f * (float)k;
			if (prev < threshold && mag >= threshold) cat->begun[cur = k] = 1;
		}
		if (ra_rad > 2.0 * M_PI) {
			cur = -1;  // the closing record ends the list and carries no star
		} else if (cur >= 0) {
			cat->xyz[cur].push_back((float)(-STAR_RADIUS * sin(ra_rad) * cos(dec_rad)));
			cat->xyz[cur].push_back((float)(-STAR_RADIUS * cos(ra_rad) * cos(dec_rad)));
			cat->xyz[cur].push_back((float)(-STAR_RADIUS * sin(dec_rad)));
			cat->stars++;
		}
		prev = mag;
	}
	// A catalogue without its closing record leaves its last class open: it ends here.
	cat->left_open = cur >= 0;
}

void STAR_compile_class(unsigned list, const std::vector<float>& xyz)
{
	// The points' own begin and end go into the list: it then draws as one batch, where bare
	// vertices called between a begin and an end outside are replayed one call at a time.
	glNewList((GLuint)list, GL_COMPILE);
	glBegin(GL_POINTS);
	for (size_t i = 0; i + 2 < xyz.size(); i += 3) glVertex3fv(&xyz[i]);
	glEnd();
	glEndList();
}

// Right ascension (0 to 2 pi) and declination of a compiled point.
static void point_angles(const float* p, double* ra, double* dec)
{
	double r = std::sqrt((double)p[0] * p[0] + (double)p[1] * p[1] + (double)p[2] * p[2]);
	*dec = r > 0.0 ? std::asin(std::fmax(-1.0, std::fmin(1.0, -p[2] / r))) : 0.0;
	*ra = std::atan2(-(double)p[0], -(double)p[1]);
	if (*ra < 0.0) *ra += 2.0 * M_PI;
}

// The unit direction of right ascension ra and declination dec, as the catalogue's points.
static void direction(double ra, double dec, double v[3])
{
	v[0] = -std::sin(ra) * std::cos(dec), v[1] = -std::cos(ra) * std::cos(dec), v[2] = -std::sin(dec);
}

int STAR_cell(const float* xyz)
{
	double ra, dec;
	point_angles(xyz, &ra, &dec);
	int i = (int)(ra / (2.0 * M_PI) * STAR_CELLS_RA), j = (int)((dec + M_PI / 2.0) / M_PI * STAR_CELLS_DEC);
	i = i < 0 ? 0 : (i >= STAR_CELLS_RA ? STAR_CELLS_RA - 1 : i);
	j = j < 0 ? 0 : (j >= STAR_CELLS_DEC ? STAR_CELLS_DEC - 1 : j);
	return j * STAR_CELLS_RA + i;
}

void STAR_cell_cone(int cell, float u[3], float* half_angle)
{
	if (cell < 0 || cell >= STAR_CELLS) cell = 0;
	const double dra = 2.0 * M_PI / STAR_CELLS_RA, ddec = M_PI / STAR_CELLS_DEC;
	double ra0 = (cell % STAR_CELLS_RA) * dra, dec0 = (cell / STAR_CELLS_RA) * ddec - M_PI / 2.0;
	double c[3];
	direction(ra0 + 0.5 * dra, dec0 + 0.5 * ddec, c);
	// The widest angle from the centre is found on the cell's border (its corners, or the pole
	// side of a cell at a pole); the border is walked finely and a tenth of a degree added.
	double widest = 0.0;
	const int n = 32;
	for (int k = 0; k <= n; k++)
		for (int side = 0; side < 4; side++) {
			double f = (double)k / n;
			double ra = side < 2 ? ra0 + f * dra : ra0 + (side == 2 ? 0.0 : dra);
			double dec = side < 2 ? dec0 + (side == 0 ? 0.0 : ddec) : dec0 + f * ddec;
			double v[3];
			direction(ra, dec, v);
			double d = std::fmax(-1.0, std::fmin(1.0, v[0] * c[0] + v[1] * c[1] + v[2] * c[2]));
			widest = std::fmax(widest, std::acos(d));
		}
	for (int a = 0; a < 3; a++) u[a] = (float)c[a];
	*half_angle = (float)(widest + 0.1 * M_PI / 180.0);
}

void STAR_compile_cells(unsigned base, const std::vector<float>& xyz, int* counts)
{
	std::vector<std::vector<float>> cells(STAR_CELLS);
	for (size_t i = 0; i + 2 < xyz.size(); i += 3) {
		std::vector<float>& c = cells[(size_t)STAR_cell(&xyz[i])];
		c.insert(c.end(), {xyz[i], xyz[i + 1], xyz[i + 2]});
	}
	for (int c = 0; c < STAR_CELLS; c++) {
		counts[c] = (int)(cells[(size_t)c].size() / 3);
		STAR_compile_class(base + (unsigned)c, cells[(size_t)c]);
	}
}

// Points of each class in each cell, as last compiled.
static int cell_stars[6][STAR_CELLS];

int STAR_cell_stars(int k, int cell)
{
	if (k < 0 || k >= 6 || cell < 0 || cell >= STAR_CELLS) return 0;
	return cell_stars[k][cell];
}

void init_star_lists()
{
	for (auto& k : cell_stars)
		for (int& n : k) n = 0;
	std::string path;
	if (env.planet == 0) path = ear_path + "astro.dat";
	if (env.planet == 1) path = mar_path + "astro.dat";
	std::string native = path.empty() ? std::string() : SYS_ResolvePath(path);
	unsigned char* data = nullptr;
	XMappedFile file(native.c_str(), &data);
	int pos = 0, end = 0;
	if (!MAP_check_file(0, &file, data, &pos, &end, "740")) return;
	star_catalogue cat;
	STAR_parse(data, pos, end, &cat);
	for (int k = 0; k < 6; k++) {
		if (!cat.begun[k]) continue;
		ren.DL_stars[k] = (int)glGenLists(STAR_CELLS);
		STAR_compile_cells((GLuint)ren.DL_stars[k], cat.xyz[k], cell_stars[k]);
	}
}

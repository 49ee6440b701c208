// Reading object files of versions 2 and 700 into model commands.
#include "world/IO_OBJ.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "world/OBJ_CMD.h"

static int is_blank(char c) { return c == ' ' || c == '\t'; }
static int is_eol(char c) { return c == '\r' || c == '\n'; }

// Skips everything up to and including the next line end (CR, LF or CR LF).
static void skip_line(obj_scan* in)
{
	while (in->p < in->end && !is_eol(*in->p)) in->p++;
	if (in->p >= in->end) return;
	if (*in->p == '\r' && in->p + 1 < in->end && in->p[1] == '\n') in->p += 2;
	else in->p++;
}

// The next token of a number: separators are blanks, tabs and line ends.
static std::string num_token(obj_scan* in)
{
	while (in->p < in->end && (is_blank(*in->p) || is_eol(*in->p))) in->p++;
	const char* b = in->p;
	while (in->p < in->end && !is_blank(*in->p) && !is_eol(*in->p)) in->p++;
	return std::string(b, (size_t)(in->p - b));
}

// A finite decimal number made of the whole token; 0 when there is none.
static int read_num(obj_scan* in, double* v)
{
	std::string t = num_token(in);
	if (t.empty() || t.size() > 64) return 0;
	char* stop = nullptr;
	errno = 0;
	double d = std::strtod(t.c_str(), &stop);
	if (stop != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(d)) return 0;
	*v = d;
	return 1;
}

// A whole-number token within +-2^31; 0 when there is none.
static int read_int(obj_scan* in, long long* v)
{
	std::string t = num_token(in);
	if (t.empty() || t.size() > 12) return 0;
	char* stop = nullptr;
	long long n = std::strtoll(t.c_str(), &stop, 10);
	if (stop != t.c_str() + t.size() || n > 2147483647LL || n < -2147483647LL) return 0;
	*v = n;
	return 1;
}

// The next word: leading blanks, tabs, line ends and commas are passed over; it ends at a
// blank, tab, comma or line end. At most max characters are kept.
static std::string read_word(obj_scan* in, size_t max)
{
	while (in->p < in->end && (is_blank(*in->p) || is_eol(*in->p) || *in->p == ',')) in->p++;
	std::string w;
	while (in->p < in->end && !is_blank(*in->p) && !is_eol(*in->p) && *in->p != ',') {
		if (w.size() < max) w += *in->p;
		in->p++;
	}
	return w;
}

static std::string lower(std::string s)
{
	for (char& c : s)
		if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
	return s;
}

// Keywords of version 700: code, and vertices that follow (-1: a count on the keyword line).
struct obj_keyword {
	const char* word;
	int code;
	int verts;
};
static const obj_keyword keywords[] = {
	{"light", 1, 1},           {"line", 2, 2},
	{"tri", 3, 3},             {"quad", 4, 4},
	{"quad_hard", 5, 4},       {"smoke_black", 6, 0},
	{"smoke_white", 7, 0},     {"quad_movie", 8, 4},
	{"polygon", 9, -1},        {"quad_strip", 10, -1},
	{"tri_strip", 11, -1},     {"tri_fan", 12, -1},
	{"shade_flat", 22, 0},     {"attr_shade_flat", 22, 0},
	{"shade_smooth", 23, 0},   {"attr_shade_smooth", 23, 0},
	{"attr_ambient_rgb", 24, 0}, {"attr_difuse_rgb", 25, 0},
	{"attr_specular_rgb", 26, 0}, {"attr_emission_rgb", 27, 0},
	{"attr_shiny_rat", 28, 0}, {"attr_no_depth", 29, 0},
	{"attr_depth", 30, 0},     {"attr_no_cull", 31, 0},
	{"attr_cull", 32, 0},      {"attr_poly_os", 33, 0},
	{"attr_lod", 34, 0},       {"attr_reset", 35, 0},
	{"end", 99, 0},
};

int get_poly_type(obj_scan* in, int version, int* numverts, std::string* word)
{
	*numverts = 0;
	word->clear();
	if (version == 2) {
		long long t;
		if (!read_int(in, &t)) return -1;
		if (t < 0) {
			*numverts = (int)-t;
			return OBJ_quad_strip;
		}
		*numverts = t < 1 ? 1 : (t > 4 ? 4 : (int)t);
		if (t == 6 || t == 7) return OBJ_quad;
		if (t == 99 || (t >= 1 && t <= 12)) return (int)t;
		return 0;  // a type that names no primitive
	}
	*word = read_word(in, 499);
	if (word->empty()) return -1;
	std::string w = lower(*word);
	for (const obj_keyword& k : keywords)
		if (w == k.word) {
			if (k.verts >= 0) {
				*numverts = k.verts;
			} else {
				long long n;
				if (!read_int(in, &n)) return -1;
				*numverts = (int)n;
			}
			return k.code;
		}
	if (word->compare(0, 4, "ATTR") == 0) return OBJ_attr_other;
	return 0;
}

namespace {

// The state of one file being read into a model.
struct obj_reader {
	obj_scan* in;
	int version;
	int M, L, C;
	int lod_seen;          // an ATTR_LOD has set level 0's range
	const std::string* key;
	obj_refusal* why;

	float* dat() { return vec_mod[(size_t)M].vec_lod[(size_t)L].vec_act[(size_t)C].dat; }
	void cmd(int code) { build_cmd(M, L, &C, code); }

	int cut_short()
	{
		why->lines[0] = "File-scanning error!";
		why->lines[1] = "";
		why->lines[2] = "file:";
		why->lines[3] = *key;
		return 0;
	}
	// Reads n numbers into dat[0..n-1] of the command just appended.
	int nums(int n, double* out)
	{
		for (int k = 0; k < n; k++)
			if (!read_num(in, &out[k])) return 0;
		return 1;
	}
	int vertex(int code, const double* v)
	{
		cmd(code);
		float* d = dat();
		for (int k = 0; k < 5; k++) d[k] = (float)v[k];
		return 1;
	}
	// A light or line vertex: colours as written times 0.1.
	void colour_vertex(int code, const double* xyz, const double* rgb)
	{
		cmd(code);
		float* d = dat();
		for (int k = 0; k < 3; k++) d[k] = (float)xyz[k];
		for (int k = 0; k < 3; k++) d[3 + k] = (float)(rgb[k] * 0.1);
	}
	// A vertex count read from the file can never exceed what the rest of the file holds.
	int count_fits(long long n) { return n <= (long long)(in->end - in->p) + 1; }

	int primitive(int code, int numverts);
	int primitive_2(int code, int numverts);
	int primitive_700(int code, int numverts);
};

int obj_reader::primitive(int code, int numverts)
{
	cmd(code);  // the begin or single command; a light, line, tri or quad may reopen a group
	return version == 2 ? primitive_2(code, numverts) : primitive_700(code, numverts);
}

int obj_reader::primitive_2(int code, int n)
{
	double v[10];
	switch (code) {
	case OBJ_light:
	case OBJ_line: {
		double rgb[3];
		if (!nums(3, rgb)) return cut_short();
		skip_line(in);
		for (int k = 0; k < n; k++) {
			if (!nums(3, v)) return cut_short();
			colour_vertex(code == OBJ_light ? OBJ_light_vertex : OBJ_line_vertex, v, rgb);
		}
		cmd(code == OBJ_light ? OBJ_end_light : OBJ_end_line);
		return 1;
	}
	case OBJ_tri:
	case OBJ_quad:
	case OBJ_quad_hard:
	case OBJ_quad_movie: {
		double st[4];  // a b c d: corners (b,d), (b,c), (a,c), (a,d)
		if (!nums(4, st)) return cut_short();
		skip_line(in);
		const double corner[4][2] = {{st[1], st[3]}, {st[1], st[2]}, {st[0], st[2]}, {st[0], st[3]}};
		cmd(OBJ_normal);
		for (int k = 0; k < n; k++) {
			if (!nums(3, v)) return cut_short();
			v[3] = corner[k][0], v[4] = corner[k][1];
			vertex(code == OBJ_quad_movie ? OBJ_movie_vertex : OBJ_vertex, v);
		}
		cmd(code == OBJ_quad_movie ? OBJ_end_movie : OBJ_end_poly);
		return 1;
	}
	case OBJ_quad_strip: {
		skip_line(in);
		if (!count_fits(n)) return cut_short();
		for (int k = 0; k < n; k++) {
			if (!nums(10, v)) return cut_short();
			const double a[5] = {v[0], v[1], v[2], v[6], v[8]};
			const double b[5] = {v[3], v[4], v[5], v[7], v[9]};
			cmd(OBJ_normal);
			vertex(OBJ_vertex, a);
			vertex(OBJ_vertex, b);
		}
		if (n >= 1) cmd(OBJ_end_poly);
		return 1;
	}
	default:  // 9, 11, 12: no vertices in this version
		skip_line(in);
		cmd(OBJ_end_poly);
		return 1;
	}
}

int obj_reader::primitive_700(int code, int n)
{
	double v[6];
	switch (code) {
	case OBJ_light:
	case OBJ_line:
		skip_line(in);
		for (int k = 0; k < n; k++) {
			if (!nums(6, v)) return cut_short();
			colour_vertex(code == OBJ_light ? OBJ_light_vertex : OBJ_line_vertex, v, v + 3);
		}
		skip_line(in);
		cmd(code == OBJ_light ? OBJ_end_light : OBJ_end_line);
		return 1;
	case OBJ_smoke_black:
	case OBJ_smoke_white:
		if (!nums(4, v)) return cut_short();
		for (int k = 0; k < 4; k++) dat()[k] = (float)v[k];
		skip_line(in);
		return 1;
	case OBJ_tri: case OBJ_quad: case OBJ_quad_hard: case OBJ_quad_movie: case OBJ_polygon:
	case OBJ_quad_strip: case OBJ_tri_strip: case OBJ_tri_fan: {
		skip_line(in);
		if (!count_fits(n)) return cut_short();
		int strip = code == OBJ_quad_strip || code == OBJ_tri_strip;
		if (!strip && code != OBJ_tri_fan) cmd(OBJ_normal);
		for (int k = 0; k < n; k++) {
			if (!nums(5, v)) return cut_short();
			if ((strip && k % 2 == 0) || code == OBJ_tri_fan) cmd(OBJ_normal);
			vertex(code == OBJ_quad_movie ? OBJ_movie_vertex : OBJ_vertex, v);
		}
		if (n >= 1) {
			skip_line(in);
			cmd(code == OBJ_quad_movie ? OBJ_end_movie : OBJ_end_poly);
		} else if (n < 0) {
			skip_line(in);  // as the reading has always done: the line after is lost too
		}
		return 1;
	}
	case OBJ_ATTR_ambient_rgb: case OBJ_ATTR_difuse_rgb: case OBJ_ATTR_specular_rgb:
	case OBJ_ATTR_emission_rgb:
		if (!nums(3, v)) return cut_short();
		for (int k = 0; k < 3; k++) dat()[k] = (float)v[k];
		break;
	case OBJ_ATTR_shiny_rat:
	case OBJ_ATTR_poly_os:
		if (!nums(1, v)) return cut_short();
		dat()[0] = (float)v[0];
		break;
	case OBJ_ATTR_LOD: {
		if (!nums(2, v)) return cut_short();
		if (lod_seen) {
			vec_mod[(size_t)M].vec_lod.push_back(zero_lod);
			L = (int)vec_mod[(size_t)M].vec_lod.size() - 1;
		}
		lod_seen = 1;
		vec_lod_struct& l = vec_mod[(size_t)M].vec_lod[(size_t)L];
		l.dis_near_sqr = (float)(v[0] * v[0]);
		l.dis_far_sqr = (float)(v[1] * v[1]);
		break;
	}
	default: break;  // attributes without operands
	}
	skip_line(in);
	return 1;
}

}  // namespace

int OBJ_read_body(obj_scan* in, int version, int M, const std::string& key, std::string* texture,
                  obj_refusal* why)
{
	obj_reader r{in, version, M, 0, 0, 0, &key, why};
	if (version == 700) skip_line(in);  // the third header line
	*texture = read_word(in, 149);
	skip_line(in);
	if (texture->empty()) return r.cut_short();
	for (;;) {
		int numverts;
		std::string word;
		int code = get_poly_type(in, version, &numverts, &word);
		if (code == OBJ_end) return 1;
		if (code < 0) {
			// A version 700 file that runs out names no primitive.
			if (version == 700 && in->p >= in->end) code = 0;
			else return r.cut_short();
		}
		if (code == 0) {
			why->lines[0] = "Bad polygon type in the following:";
			why->lines[1] = key;
			why->lines[2] = "I cannot find a poly type for:";
			why->lines[3] = word;
			return 0;
		}
		if (!r.primitive(code, numverts)) return 0;
	}
}

int OBJ_no_parent_steps(const std::string& path)
{
	std::string part;
	for (size_t i = 0; i <= path.size(); i++) {
		if (i == path.size() || is_a_dir_char(path[i])) {
			if (part == "..") return 0;
			part.clear();
		} else {
			part += path[i];
		}
	}
	return 1;
}

int OBJ_name_stays_inside(const std::string& name)
{
	if (name.empty() || is_a_dir_char(name[0])) return 0;
	return OBJ_no_parent_steps(name);
}

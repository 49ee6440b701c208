// Making object models (once per key) and placing their instances in the region grid.
#include "world/OBJ_BUILD.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "world/GROUND_Y.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "world/IO_OBJ.h"
#include "world/OBJ_CMD.h"
#include "world/OBJ_DRAW.h"

// Turns an object path or default kind into a model in vec_mod, once per key, and records its
// placements in the region grid. build_obs looks the key up first; on a miss it reads the file,
// appends a model and fills it, then checks colours, computes normals, compiles the day and night
// lists and reduces the commands. That order matters: normals and lists need the full command
// sequence, which the reduction cuts down. Models are referred to by index, while texture slots
// are shared by all models through the two path tables and tex_ind.
std::string obj_tex_path_reg[OBJ_TEX_SLOTS];
std::string obj_tex_path_lit[OBJ_TEX_SLOTS];
int tex_ind;

static int load_with_texture_service(int id, int code, const std::string& path)
{
	// Returning 0 here makes OBJ_texture hand back its fallback and leave the slot unfilled.
	if (!g_OGL_inited) return 0;
	return OGL_texbmp(-100, id, code, path);
}
int (*obj_tex_loader)(int id, int code, const std::string& path) = load_with_texture_service;

// Object files larger than this are not read.
static const long long OBJ_FILE_MAX = 256LL * 1024 * 1024;

std::string OBJ_key(const std::string& basic_path, float dh)
{
	std::string key = basic_path;
	// Starting at the third character keeps the colon of a drive prefix such as "C:". For object
	// files the key is also the path that gets opened, so dh must not be positive there, or digits
	// would join the file name.
	for (size_t i = 2; i < key.size(); i++)
		if (is_a_dir_char(key[i])) key[i] = '/';
	if (!(dh > 0.0f) || !std::isfinite(dh)) return key;
	// A default kind of height 37 gives 3.7, cut to 3, so heights from 30 up to just under 40
	// share the model built for the first of them. The helipad building at 12.34 gives 123.
	double steps = key == "HELIPAD SO GIVE EXACT HEIGHT!" ? (double)dh * 10.0 : (double)dh * 0.1;
	steps = std::trunc(steps);
	// The cap keeps the number within 16 digits, well inside the buffer, however large dh is.
	if (steps > 1e15) steps = 1e15;
	char digits[32];
	std::snprintf(digits, sizeof digits, "%.0f", steps);
	return key + digits;
}

int OBJ_find_model(const std::string& key)
{
	int found = -1;
	for (size_t m = 0; m < vec_mod.size(); m++)
		if (!vec_mod[m].path.empty() && vec_mod[m].path == key) found = (int)m;
	return found;
}

int OBJ_texture(const std::string& path, int lit, int fallback)
{
	std::string* table = lit ? obj_tex_path_lit : obj_tex_path_reg;
	// One id range serves both tables, but a path is looked up only in the table of its own kind.
	for (int k = 0; k < tex_ind; k++)
		if (table[k] == path) return 500 + k;
	// The texture service cannot take paths of 500 characters or more.
	if (path.size() >= 490 || !obj_tex_loader(500 + tex_ind, lit ? -108 : -111, path)) return fallback;
	int id = 500 + tex_ind;
	// The slot now holds this image in one table only.
	obj_tex_path_reg[tex_ind] = lit ? "" : path;
	obj_tex_path_lit[tex_ind] = lit ? path : "";
	// Only a successful load advances the slot; a failed one leaves both tables and tex_ind as
	// they were. After slot 499 (id 999) the next load goes to slot 0 (id 500).
	tex_ind = tex_ind + 1 >= OBJ_TEX_SLOTS ? 0 : tex_ind + 1;
	return id;
}

// ------------------------------------------------------------------ normals and checks

static const float* pos_of(const std::vector<vec_act_struct>& v, int c)
{
	// A null result covers both an index outside the list and an entry that is no vertex, so
	// callers may pass computed neighbours unchecked.
	if (c < 0 || c >= (int)v.size()) return nullptr;
	int a = v[(size_t)c].act;
	if (a != OBJ_vertex && a != OBJ_movie_vertex) return nullptr;
	return v[(size_t)c].dat;
}

// The normal at entry C from the three vertices its group's rule names; (0, 1, 0) when the
// group is too short to have them or they lie on one line.
static void one_normal(std::vector<vec_act_struct>& v, int C, int typ, int first)
{
	int c1, c2, c3;
	switch (typ) {
	case 3: case 4: case 5: case 8: case 9: c1 = C + 1, c2 = C + 2, c3 = C + 3; break;
	case 10:
		// Each normal stands before a pair of vertices. The first one (C) uses its own pair at C +
		// 1 and C + 2 with the next pair at C + 4 and C + 5; later ones look back to the previous
		// pair at C - 2. The first two pairs therefore get the same normal.
		if (C >= 1 && v[(size_t)C - 1].act == OBJ_quad_strip) c1 = C + 1, c2 = C + 5, c3 = C + 4;
		else c1 = C - 2, c2 = C + 2, c3 = C + 1;
		break;
	case 11:
		// The first pair has no vertex before it: its triangle is the strip's first three.
		if (C >= 1 && v[(size_t)C - 1].act == OBJ_tri_strip) c1 = C + 4, c2 = C + 2, c3 = C + 1;
		else c1 = C - 1, c2 = C + 2, c3 = C + 1;
		break;
	case 12:
		// The triangle joins the group's first vertex, this normal's own vertex and the following
		// one. When the group ends at C + 2 there is no following vertex, so the third point comes
		// from first + 4.
		c1 = first, c2 = C + 1, c3 = C + 3;
		if (C + 2 < (int)v.size() && v[(size_t)C + 2].act == OBJ_end_poly) c3 = first + 4;
		break;
	default: c1 = c2 = c3 = -1; break;
	}
	float* n = v[(size_t)C].dat;
	// The upward default is written first, so each early return below leaves a valid unit normal.
	n[0] = 0.0f, n[1] = 1.0f, n[2] = 0.0f;
	const float *p1 = pos_of(v, c1), *p2 = pos_of(v, c2), *p3 = pos_of(v, c3);
	if (!p1 || !p2 || !p3) return;
	// The cross product of the edges from p2 to p1 and to p3, so vertex order decides the side.
	// With p2 at the origin, p1 (0, 0, 1) and p3 (1, 0, 0), the result is (0, 1, 0).
	float a[3] = {p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
	float b[3] = {p3[0] - p2[0], p3[1] - p2[1], p3[2] - p2[2]};
	float x = a[1] * b[2] - a[2] * b[1];
	float y = a[2] * b[0] - a[0] * b[2];
	float z = a[0] * b[1] - a[1] * b[0];
	float len = std::sqrt(x * x + y * y + z * z);
	if (!(len > 0.0f) || !std::isfinite(len)) return;
	n[0] = x / len, n[1] = y / len, n[2] = z / len;
}

void OBJ_normals(int M)
{
	for (vec_lod_struct& l : vec_mod[(size_t)M].vec_lod) {
		int typ = 0, first = 0;
		for (int C = 0; C < (int)l.vec_act.size(); C++) {
			int a = l.vec_act[(size_t)C].act;
			// Codes 13 to 17 leave the current group open; other codes, 6 and 7 among them, close
			// it, and a normal met outside a group points straight up. first is the entry after
			// the group's command and its first normal.
			if (a >= 1 && a <= 12 && a != 6 && a != 7) typ = a, first = C + 2;
			else if (a < 13 || a > 17) typ = 0;
			if (a == OBJ_normal) one_normal(l.vec_act, C, typ, first);
		}
	}
}

int OBJ_colors_ok(int M, std::string lines[4])
{
	const std::string& path = vec_mod[(size_t)M].path;
	for (const vec_lod_struct& l : vec_mod[(size_t)M].vec_lod)
		for (const vec_act_struct& a : l.vec_act) {
			// Colour follows the three position values. The range tests are written negated so
			// that a NaN is refused too.
			const float* c = a.dat + 3;
			if (a.act == OBJ_light_vertex)
				for (int k = 0; k < 3; k++)
					if (!(c[k] >= -1.0f && c[k] <= 9.9f)) {
						lines[0] = "You have a custom object with a point color out of range!";
						lines[1] = "Point colors must be 0 to 10 in r, g, and b, with certain exceptions.";
						lines[2] = "The exceptions are: You may enter 97 97 97 for traffic lights, 98 98 98 for "
						           "strobes, 99 99 99 for pulsing red lights, and all negavie values to flash.";
						lines[3] = path;
						return 0;
					}
			if (a.act == OBJ_line_vertex)
				for (int k = 0; k < 3; k++)
					if (!(c[k] >= 0.0f && c[k] <= 1.0f)) {
						lines[0] = "You have a custom object with a line color out of range!";
						lines[1] = "Line colors must be 0 to 10 in r, g, and b.";
						lines[2] = "The object is:";
						lines[3] = path;
						return 0;
					}
		}
	return 1;
}

void OBJ_reduce(int M)
{
	vec_mod_struct& m = vec_mod[(size_t)M];
	for (int L = 0; L < (int)m.vec_lod.size(); L++) {
		// cmd_is_ACT looks commands up by index in the model itself, so the kept ones are gathered
		// aside and swapped in at the end; erasing in place would shift the entries still to be
		// tested.
		std::vector<vec_act_struct> keep;
		for (int C = 0; C < (int)m.vec_lod[(size_t)L].vec_act.size(); C++)
			if (cmd_is_ACT(M, L, C)) keep.push_back(m.vec_lod[(size_t)L].vec_act[(size_t)C]);
		m.vec_lod[(size_t)L].vec_act.swap(keep);
	}
}

// ------------------------------------------------------------------ build_obs

// A model refused after it was begun: taken back, the grouping forgotten, a notice shown.
static int refuse(const std::string lines[4])
{
	// Works only while the refused model is the last in vec_mod. Nothing remembers the refusal, so
	// the next request for the key reads the file again.
	vec_mod.pop_back();
	build_cmd_forget();
	MACIBM_alert(0, lines[0], lines[1], lines[2], lines[3], 16);
	return -1;
}

// Opens an object file on the second input stream and takes its body after the version line.
// 0 when it is missing or its header does not fit (nothing is said).
static int read_object_file(const std::string& key, int* version, std::string* body)
{
	if (key.size() >= 490 || !OBJ_no_parent_steps(key)) {
		xer << "Object file refused (outside its folder or too long a name): " << key << "\n";
		return 0;
	}
	inf_use = 1;
	*version = 2;
	// Header version 2 is tried first, then 700; the one that opened tells OBJ_read_body how to
	// read the body.
	int open = inf_open(key, 5, 2, 0);
	if (!open) {
		*version = 700;
		open = inf_open(key, 5, 700, 0);
	}
	if (open) {
		std::ifstream& f = inf[1];
		std::streampos here = f.tellg();
		f.seekg(0, std::ios::end);
		// Measured from the current position, so the header already consumed does not count.
		long long size = (long long)(f.tellg() - here);
		f.seekg(here);
		if (size > OBJ_FILE_MAX) open = 0;
		else body->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
	}
	inf[1].close();
	// Clears the end-of-file state left by reading, and inf_use returns to the first stream
	// whether or not the file opened.
	inf[1].clear();
	inf_use = 0;
	return open;
}

// The folder an object file's textures are taken from, by build type.
static std::string texture_folder(const std::string& key, int build_type)
{
	if (build_type == 10) return stl.custom_scene_path + "custom object textures:";
	if (build_type == 11) return aut_path + "custom object textures:";
	// The separator is kept: "objects/tower.obj" gives "objects/". A key without one gives an
	// empty folder.
	size_t cut = key.find_last_of("/\\:");
	return cut == std::string::npos ? std::string() : key.substr(0, cut + 1);
}

static void place_instance(int M, float x_cent, float z_cent, float psi)
{
	float vx, vy, vz;
	int i = 0, j = 0;
	// One terrain lookup yields both the height and the grid cell i, j that receives the instance.
	// Repeated calls add repeated instances.
	float y = find_local_y(x_cent, z_cent, &vx, &vy, &vz, &i, &j, 0);
	vec_ins_struct ins = zero_ins;
	ins.mod = M;
	ins.xyzpsi[0] = x_cent, ins.xyzpsi[1] = y, ins.xyzpsi[2] = z_cent, ins.xyzpsi[3] = psi;
	buc[i][j].vec_ins.push_back(ins);
}

// Leaves OpenGL with texturing, fog, lighting, alpha, blending and depth off, unit 0 selected
// and the colour opaque white.
static void obj_gl_known_state()
{
	glDisable(GL_TEXTURE_2D);
	glDisable(GL_FOG);
	glDisable(GL_LIGHTING);
	glDisable(GL_LIGHT0);
	glDisable(GL_ALPHA_TEST);
	glDisable(GL_BLEND);
	glDisable(GL_DEPTH_TEST);
	glDepthMask(GL_FALSE);
	int units = ren.num_tex_units < 1 ? 1 : (ren.num_tex_units > 4 ? 4 : ren.num_tex_units);
	// Counting down leaves unit 0 selected at the end.
	for (int u = units - 1; u >= 0; u--) {
		if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE0_ARB + u);
		glDisable(GL_TEXTURE_2D);
	}
	OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 1.0f, 1);
}

int build_obs(float x_cent, float z_cent, float psi, float dh, std::string basic_path,
              int object_type, int build_type)
{
	if (object_type < 1 || object_type > 106)
		__MACIBM_alert(0, "Illegal object type!", "", "", "", 17, "IO_OBJ", 841);
	if (build_type < 10 || build_type > 13)
		__MACIBM_alert(0, "Illegal build type!", "", "", "", 17, "IO_OBJ", 845);

	std::string key = OBJ_key(basic_path, dh);
	int is_file = object_type == 8 || object_type == 106;
	int M = OBJ_find_model(key);
	if (M >= 0) {
		// A model found here keeps the textures of its first build, even if this build_type would
		// choose another folder.
		if (build_type == 10) place_instance(M, x_cent, z_cent, psi);
		return M;
	}
	int version = 0;
	std::string body;
	// Read before anything is appended, so a missing file leaves vec_mod untouched.
	if (is_file && !read_object_file(key, &version, &body)) return -1;

	vec_mod.push_back(zero_mod);
	M = (int)vec_mod.size() - 1;
	vec_mod_struct& m = vec_mod.back();
	m.path = key;
	m.mod_type = 1;
	m.tex1 = OBJ_TEX_BLANK;
	m.tex2 = OBJ_TEX_NONE;
	m.vec_lod.push_back(zero_lod);
	m.vec_lod[0].dis_near_sqr = 0.0f;
	// The square of 10000, as distances are held squared.
	m.vec_lod[0].dis_far_sqr = 100000000.0f;

	std::string lines[4];
	int C = 0;
	if (!is_file) {
		build_default_object(object_type, dh, key, M, 0, &C);
	} else {
		// The scan points into body, which must stay alive and unchanged until reading ends.
		obj_scan in{body.data(), body.data() + body.size()};
		std::string texture;
		obj_refusal why;
		if (!OBJ_read_body(&in, version, M, key, &texture, &why)) return refuse(why.lines);
		vec_mod[(size_t)M].mod_type = 2;
		// A name that fails this test leaves the blank day and night ids set above.
		if (OBJ_name_stays_inside(texture)) {
			std::string folder = texture_folder(key, build_type);
			vec_mod[(size_t)M].tex1 = OBJ_texture(folder + texture + ".bmp", 0, OBJ_TEX_BLANK);
			vec_mod[(size_t)M].tex2 = OBJ_texture(folder + texture + "LIT.bmp", 1, OBJ_TEX_NONE);
		}
	}
	// Checked before any list is compiled, so a refusal has only the model entry to take back.
	if (!OBJ_colors_ok(M, lines)) return refuse(lines);
	OBJ_normals(M);

	if (g_OGL_inited) {
		for (int L = 0; L < (int)vec_mod[(size_t)M].vec_lod.size(); L++) {
			// The first call compiles the day list, the second the night list.
			plot_build_obj(M, L, 0, 0, 0, 0, 0, 0, 0, 0, 1);
			plot_build_obj(M, L, 0, 0, 0, 0, 0, 0, 1, 0, 1);
		}
		obj_gl_known_state();
	}
	OBJ_reduce(M);
	// Placed last, so a refused model never leaves an instance holding its index.
	if (build_type == 10) place_instance(M, x_cent, z_cent, psi);
	return M;
}

// Appending commands to a model under construction, and the default object kinds.
#include "world/OBJ_CMD.h"

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"

// The group appended last: consecutive groups of codes 1 to 4 for it are merged.
static int prev_M, prev_L, prev_cmd;

// Returns a reference into the live list, so anything that resizes vec_mod or vec_lod leaves it
// dangling. M and L are not range-checked.
static std::vector<vec_act_struct>& act_list(int M, int L)
{
	return vec_mod[(size_t)M].vec_lod[(size_t)L].vec_act;
}

// C receives the index of the last entry in the list. For a reopened group that is its last
// vertex, not an opening command: after one light point the list is 1, 14, 18; a second OBJ_light
// drops the 18 and sets C to 1, and the new vertex goes in at 2.
void build_cmd(int M, int L, int* C, int cmd)
{
	std::vector<vec_act_struct>& v = act_list(M, L);
	// The last entry is assumed to be the group's end command, so a caller must close a group
	// before opening the next. Code 5 stays out of the range because poly_hard reads the four
	// vertices straight after each OBJ_quad_hard.
	if (cmd >= 1 && cmd <= 4 && M == prev_M && L == prev_L && cmd == prev_cmd && !v.empty()) {
		v.pop_back();  // the previous group's end command: its vertices go on
	} else {
		vec_act_struct a = zero_act;
		a.act = cmd;
		v.push_back(a);
	}
	*C = (int)v.size() - 1;
	// Codes 13 to 21 (normals, vertices, ends) leave prev_cmd alone, so the opening code is still
	// remembered when the next group starts. Smoke and attribute commands replace it, which keeps
	// a group from being merged across them.
	if ((cmd >= 1 && cmd <= 12) || (cmd >= 22 && cmd <= 98)) prev_cmd = cmd;
	prev_M = M;
	prev_L = L;
}

// Without this, a new model reusing the same M and L could match the old group and lose an entry
// that is not an end command; the empty-list test in build_cmd covers only a list with nothing in
// it.
void build_cmd_forget()
{
	prev_M = -1;
	prev_L = -1;
	prev_cmd = 0;
}

// C must be the index build_cmd has just set. The last three slots depend on the command: a colour
// for light and line vertices, s and t for textured ones, the puff size first for smoke.
static void set_dat(int M, int L, int C, float a, float b, float c, float d, float e, float f)
{
	float* dat = act_list(M, L)[(size_t)C].dat;
	dat[0] = a, dat[1] = b, dat[2] = c, dat[3] = d, dat[4] = e, dat[5] = f;
}

void build_obs_point(int M, int L, int* C, float x, float y, float z, float r, float g, float b)
{
	build_cmd(M, L, C, OBJ_light);
	build_cmd(M, L, C, OBJ_light_vertex);
	set_dat(M, L, *C, x, y, z, r, g, b);
	build_cmd(M, L, C, OBJ_end_light);
}

void build_obs_line(int M, int L, int* C, float x1, float y1, float z1, float x2, float y2,
                    float z2, float r, float g, float b)
{
	build_cmd(M, L, C, OBJ_line);
	build_cmd(M, L, C, OBJ_line_vertex);
	set_dat(M, L, *C, x1, y1, z1, r, g, b);
	build_cmd(M, L, C, OBJ_line_vertex);
	set_dat(M, L, *C, x2, y2, z2, r, g, b);
	build_cmd(M, L, C, OBJ_end_line);
}

// Appends a textured vertex.
static void add_vertex(int M, int L, int* C, float x, float y, float z, float s, float t)
{
	build_cmd(M, L, C, OBJ_vertex);
	set_dat(M, L, *C, x, y, z, s, t, 0.0f);
}

// The wall texture region of a box type: s alternates s1/s2 around the walls, t runs t1 to t2.
static void cube_region(int type, int seg, float* s1, float* s2, float* t1, float* t2)
{
	*s1 = 0.0f, *s2 = 0.25f, *t1 = 0.0f, *t2 = 0.5f;
	switch (type) {
	case 1:
		// The three stacked parts of type 1 take adjoining t ranges, 0 to 0.39 to 0.48 to 0.5, so
		// the texture runs on from one box to the next.
		if (seg == 0) *t1 = 0.0f, *t2 = 0.39f;
		else if (seg == 1) *t1 = 0.39f, *t2 = 0.48f;
		else *t1 = 0.48f, *t2 = 0.5f;
		break;
	case 2: *s1 = 0.875f, *s2 = 1.0f; break;
	case 90: *s1 = 0.5f, *s2 = 0.625f; break;
	case 91: *s1 = 0.625f, *s2 = 0.75f; break;
	case 92: *s1 = 0.75f, *s2 = 0.875f; break;
	case 93: case 105: *s1 = 0.25f, *s2 = 0.5f; break;
	case 94: *t1 = 0.5f, *t2 = 1.0f; break;
	default: break;  // 3, 9 to 13
	}
}

void build_obs_cube(int M, int L, int* C, float dx1, float dy1, float dz1, float dx2, float dy2,
                    float dz2, float osx, int type, int seg, int roof)
{
	float s1, s2, t1, t2;
	cube_region(type, seg, &s1, &s2, &t1, &t2);
	// Walls: one strip around (-x,+z), (+x,+z), (+x,-z), (-x,-z) and back, bottom then top.
	build_cmd(M, L, C, OBJ_quad_strip);
	// Five columns for four walls: the fifth repeats the first corner to close the strip. As s
	// alternates, each wall spans the whole region and neighbours are mirrored.
	for (int i = 0; i <= 4; i++) {
		float sx = (i == 1 || i == 2) ? 1.0f : -1.0f;
		float sz = (i == 2 || i == 3) ? -1.0f : 1.0f;
		float s = (i % 2 == 0) ? s1 : s2;
		build_cmd(M, L, C, OBJ_normal);
		add_vertex(M, L, C, osx + sx * dx1, dy1, sz * dz1, s, t1);
		add_vertex(M, L, C, osx + sx * dx2, dy2, sz * dz2, s, t2);
	}
	build_cmd(M, L, C, OBJ_end_poly);

	if (roof) {
		int tall = type == 105 || dy2 - dy1 > 150.0f;
		// The other types keep their wall region for the roof.
		if (type == 1 || type == 2 || (type >= 90 && type <= 93) || type == 105) {
			s1 = tall ? 0.0f : 0.5f;
			s2 = tall ? 0.5f : 1.0f;
			t1 = 0.5f;
			t2 = 1.0f;
		}
		build_cmd(M, L, C, OBJ_quad_hard);
		// This entry must stay even though no values are set on it: poly_hard and cmd_is_ACT
		// expect the roof's vertices at offsets 2 to 5 from OBJ_quad_hard.
		build_cmd(M, L, C, OBJ_normal);
		// Clockwise seen from above, the order in which poly_hard walks the edges. It also takes
		// the height to stand on from this first vertex.
		add_vertex(M, L, C, osx - dx2, dy2, dz2, s1, t1);
		add_vertex(M, L, C, osx - dx2, dy2, -dz2, s1, t2);
		add_vertex(M, L, C, osx + dx2, dy2, -dz2, s2, t2);
		add_vertex(M, L, C, osx + dx2, dy2, dz2, s2, t1);
		build_cmd(M, L, C, OBJ_end_poly);
	}
	vec_mod[(size_t)M].mod_type = type == 105 ? 3 : 2;
}

// ------------------------------------------------------------------ default kinds

// A point at radius r and whole-degree bearing deg: x = r sin, z = -r cos.
static float ring_x(float r, int deg) { return r * lookup_sin[deg]; }
static float ring_z(float r, int deg) { return -r * lookup_cos[deg]; }

// One ring of a round shell: a strip from (r1, y1) to (r2, y2) around the axis.
static void shell_ring(int M, int L, int* C, int step, float r1, float y1, float t_1, float r2,
                       float y2, float t_2)
{
	// The bearing runs clockwise seen from above, opposite to the walls of build_obs_cube, so
	// callers pass the upper or inner edge first to keep the same side facing out under face
	// culling. step must divide 360 an even number of times, or the closing column misses the
	// first one or its s value.
	build_cmd(M, L, C, OBJ_quad_strip);
	for (int deg = 0; deg <= 360; deg += step) {
		float s = (deg / step) % 2 == 0 ? 0.25f : 0.0f;
		build_cmd(M, L, C, OBJ_normal);
		add_vertex(M, L, C, ring_x(r1, deg), y1, ring_z(r1, deg), s, t_1);
		add_vertex(M, L, C, ring_x(r2, deg), y2, ring_z(r2, deg), s, t_2);
	}
	build_cmd(M, L, C, OBJ_end_poly);
}

static void smoke(int M, int L, int* C, int code, float y, float size)
{
	build_cmd(M, L, C, code);
	set_dat(M, L, *C, 0.0f, y, 0.0f, size, 0.0f, 0.0f);
}

// The three rungs of a lattice mast at height y.
static void rungs(int M, int L, int* C, float y, float r, float g, float b)
{
	build_obs_line(M, L, C, 0.0f, y, -1.0f, 0.9f, y, 0.5f, r, g, b);
	build_obs_line(M, L, C, 0.9f, y, 0.5f, -0.9f, y, 0.5f, r, g, b);
	build_obs_line(M, L, C, -0.9f, y, 0.5f, 0.0f, y, -1.0f, r, g, b);
}

static void legs(int M, int L, int* C, float H, float r, float g, float b)
{
	build_obs_line(M, L, C, 0.0f, 0.0f, -1.0f, 0.0f, H, -1.0f, r, g, b);
	build_obs_line(M, L, C, -0.9f, 0.0f, 0.5f, -0.9f, H, 0.5f, r, g, b);
	build_obs_line(M, L, C, 0.9f, 0.0f, 0.5f, 0.9f, H, 0.5f, r, g, b);
}

// Tall buildings: one light colour per model, drawn from the program's generator.
static void roof_lights(int M, int L, int* C, float H)
{
	float r = 1.0f, g = 1.0f, b = 1.0f;
	// Three separate draws, where a later one overrides an earlier one. The third leaves r alone,
	// so it gives steady red only if r is still 1; with 9.9 or 9.8 the blink rule still decides
	// the colour.
	if ((float)(SYS_rand() / 32767.0) < 0.25f) r = g = b = 9.9f;
	if ((float)(SYS_rand() / 32767.0) < 0.25f) r = g = b = 9.8f;
	if ((float)(SYS_rand() / 32767.0) < 0.25f) g = b = 0.1f;
	// Matches the 0.15 H half-width of the boxes these lights are used with, which puts them above
	// the roof corners.
	float h = 0.15f * H;
	build_obs_point(M, L, C, -h, H + 1.0f, -h, r, g, b);
	build_obs_point(M, L, C, h, H + 1.0f, -h, r, g, b);
	build_obs_point(M, L, C, -h, H + 1.0f, h, r, g, b);
	build_obs_point(M, L, C, h, H + 1.0f, h, r, g, b);
}

static void cooling_tower(int M, int L, int* C, float H)
{
	// Each row is upper radius, upper height, lower radius, lower height, as fractions of H. A
	// row's lower edge is the upper edge of the row before: for H = 100 the first goes from radius
	// 45 at the ground to 35 at height 20.
	static const float ring[5][4] = {{0.35f, 0.2f, 0.45f, 0.0f}, {0.30f, 0.4f, 0.35f, 0.2f},
	                                 {0.27f, 0.6f, 0.30f, 0.4f}, {0.28f, 0.8f, 0.27f, 0.6f},
	                                 {0.32f, 1.0f, 0.28f, 0.8f}};
	for (auto& r : ring)
		shell_ring(M, L, C, 30, r[0] * H, r[1] * H, 1.0f, r[2] * H, r[3] * H, 0.5f);
	build_cmd(M, L, C, OBJ_polygon);
	build_cmd(M, L, C, OBJ_normal);
	// The cap's radius equals the top ring's, and its texture is a disc centred on (0.125, 0.75).
	for (int deg = 0; deg <= 360; deg += 30)
		add_vertex(M, L, C, ring_x(0.32f * H, deg), H, ring_z(0.32f * H, deg),
		           0.125f + 0.125f * lookup_sin[deg], 0.75f + 0.25f * lookup_cos[deg]);
	build_cmd(M, L, C, OBJ_end_poly);
	smoke(M, L, C, OBJ_smoke_white, H - 2.0f, 20.0f);
	for (int deg = 0; deg <= 360; deg += 30)
		build_obs_point(M, L, C, -0.33f * H * lookup_sin[deg], H + 1.0f,
		                -0.33f * H * lookup_cos[deg], 9.8f, 9.8f, 9.8f);
}

static void smoke_stack(int M, int L, int* C, float H)
{
	build_cmd(M, L, C, OBJ_quad_strip);
	for (int deg = 0; deg <= 360; deg += 45) {
		float s = (deg / 45) % 2 == 0 ? 0.25f : 0.0f;
		build_cmd(M, L, C, OBJ_normal);
		// Upper point first, as in shell_ring, to keep the walls facing out. For H = 100 the
		// radius shrinks from 5 at the ground to 2.5 at the top.
		add_vertex(M, L, C, ring_x(0.025f * H, deg), H, ring_z(0.025f * H, deg), s, 1.0f);
		add_vertex(M, L, C, ring_x(0.05f * H, deg), 0.0f, ring_z(0.05f * H, deg), s, 0.5f);
	}
	build_cmd(M, L, C, OBJ_end_poly);
	smoke(M, L, C, OBJ_smoke_black, H - 2.0f, 4.0f);
	float h = 0.025f * H;
	build_obs_point(M, L, C, -h, H + 1.0f, -h, 9.9f, 9.9f, 9.9f);
	build_obs_point(M, L, C, h, H + 1.0f, -h, 9.9f, 9.9f, 9.9f);
	build_obs_point(M, L, C, -h, H + 1.0f, h, 9.9f, 9.9f, 9.9f);
	build_obs_point(M, L, C, h, H + 1.0f, h, 9.9f, 9.9f, 9.9f);
}

static void radio_tower(int M, int L, int* C, float H)
{
	build_obs_cube(M, L, C, 1.5f, 0.0f, 1.5f, 1.5f, 3.0f, 1.5f, 4.0f, 13, 0, 1);
	legs(M, L, C, H, 0.8f, 0.8f, 0.8f);
	for (int y = 2; (float)y < H; y += 3) {
		// Bands 10 high alternate in colour: rungs at 2, 5 and 8 are grey, 11, 14 and 17 red.
		// Colour is stored per vertex, so legs and rungs still merge into one line group.
		int band = y / 10;
		if (band % 2 == 0) rungs(M, L, C, (float)y, 0.8f, 0.8f, 0.8f);
		else rungs(M, L, C, (float)y, 0.8f, 0.1f, 0.1f);
	}
	// Kept apart from the rung loop so that the lights form one group; mixing them with lines
	// would start a new group at each change.
	for (int y = 2; (float)y < H; y += 10) build_obs_point(M, L, C, 0.0f, (float)y, 0.0f, 9.9f, 9.9f, 9.9f);
	build_obs_point(M, L, C, 0.0f, H, 0.0f, 9.8f, 9.8f, 9.8f);
}

static void vor_station(int M, int L, int* C)
{
	// Same row layout as in cooling_tower, but in plain lengths: wall, underside of the ledge,
	// rim, top of the ledge, then a cone up to 16.
	static const float ring[5][4] = {{7, 6, 7, 0}, {9, 6, 7, 6}, {9, 7, 9, 6}, {4, 7, 9, 7},
	                                 {0.1f, 16, 4, 7}};
	for (auto& r : ring) shell_ring(M, L, C, 45, r[0], r[1], 0.5f, r[2], r[3], 0.0f);
}

static void glide_slope(int M, int L, int* C)
{
	build_obs_cube(M, L, C, 2.0f, 0.0f, 2.0f, 2.0f, 4.0f, 2.0f, 4.0f, 12, 0, 1);
	legs(M, L, C, 14.0f, 0.8f, 0.1f, 0.1f);
	for (int y = 1; y <= 14; y++) {
		if ((y / 3) % 2 == 0) rungs(M, L, C, (float)y, 0.8f, 0.8f, 0.8f);
		else rungs(M, L, C, (float)y, 0.8f, 0.1f, 0.1f);
	}
}

static void marker_beacon(int M, int L, int* C)
{
	build_obs_cube(M, L, C, 1.5f, 0.0f, 1.5f, 1.5f, 3.0f, 1.5f, 4.0f, 13, 0, 1);
	build_obs_cube(M, L, C, 0.2f, 0.0f, 0.2f, 0.2f, 4.1f, 0.2f, 0.0f, 13, 0, 1);
	const float g = 0.4f;
	build_obs_line(M, L, C, 0, 4, 0, -4, 8, 0, g, g, g);
	build_obs_line(M, L, C, 0, 4, 0, 4, 8, 0, g, g, g);
	// Each row is x, y and half-length along z; the points lie on the two slanted arms, such as
	// (3, 7) on the line from (0, 4) to (4, 8).
	static const float cross[8][3] = {{-4, 8, 1},   {-3, 7, 1.2f}, {-2, 6, 1.4f}, {-1, 5, 1.6f},
	                                  {1, 5, 1.6f}, {2, 6, 1.4f},  {3, 7, 1.2f},  {4, 8, 1}};
	for (auto& c : cross) build_obs_line(M, L, C, c[0], c[1], -c[2], c[0], c[1], c[2], g, g, g);
}

// Appends to whatever the level already holds. dh matters only to kinds 1, 2, 3, 5, 6, 90 to 93
// and 105, the rest having fixed sizes; path serves only the alert, after which an unknown kind
// adds nothing and leaves C as it was.
void build_default_object(int object_type, float dh, std::string path, int M, int L, int* C)
{
	vec_mod_struct& m = vec_mod[(size_t)M];
	const float H = dh;
	switch (object_type) {
	case 1:
		m.tex1 = 190, m.tex2 = 191;
		// Each box starts from the outline the one below ends with, and only the last has a roof.
		// The top lies above dh: for H = 30 the boxes end at 28, 32 and 33.5.
		build_obs_cube(M, L, C, 3, 0, 3, 3, H - 2, 3, 0, 1, 0, 0);
		build_obs_cube(M, L, C, 3, H - 2, 3, 5, H + 2, 5, 0, 1, 1, 0);
		build_obs_cube(M, L, C, 5, H + 2, 5, 3, H + 3.5f, 3, 0, 1, 2, 1);
		break;
	case 2:
		m.tex1 = 190, m.tex2 = 191;
		build_obs_cube(M, L, C, 0.3f * H, 0, 0.3f * H, 0.3f * H, H, 0.3f * H, 0, 2, 0, 1);
		break;
	case 90: case 91: case 92: case 93: case 105:
		m.tex1 = 190, m.tex2 = 191;
		build_obs_cube(M, L, C, 0.15f * H, 0, 0.15f * H, 0.15f * H, H, 0.15f * H, 0, object_type, 0, 1);
		roof_lights(M, L, C, H);
		break;
	case 3: m.tex1 = 193; radio_tower(M, L, C, H); break;
	// mod_type is set here because this kind and the next build no box, which would otherwise set
	// it.
	case 5: m.tex1 = 193, m.mod_type = 2; cooling_tower(M, L, C, H); break;
	case 6: m.tex1 = 193, m.mod_type = 2; smoke_stack(M, L, C, H); break;
	case 9:
		m.tex1 = 193;
		build_obs_cube(M, L, C, 0.2f, 0, 0.2f, 0.2f, 15, 0.2f, 0, 9, 0, 1);
		for (int deg = 0; deg <= 340; deg += 20)
			build_obs_line(M, L, C, 0, 14.8f, 0, 4 * lookup_cos[deg], 14.8f, 4 * lookup_sin[deg], 0.5f,
			               0.5f, 0.5f);
		break;
	case 10: m.tex1 = 193; vor_station(M, L, C); break;
	case 11:
		m.tex1 = 193;
		for (int k = -3; k <= 3; k++) {
			float x = 2.0f * (float)k;
			build_obs_cube(M, L, C, 0.4f, 1, 2, 0.4f, 1.5f, 2, x, 11, 0, 1);
			build_obs_line(M, L, C, x, 0, 1.8f, x, 1, 1.8f, 0.8f, 0.8f, 0.8f);
			build_obs_line(M, L, C, x, 0, -1.8f, x, 1, -1.8f, 0.8f, 0.8f, 0.8f);
		}
		break;
	case 12: m.tex1 = 193; glide_slope(M, L, C); break;
	case 13: m.tex1 = 193; marker_beacon(M, L, C); break;
	case 94:
		m.tex1 = 193;
		// Walls up to 5, a thin overhang out to 10.5, then slopes in to a half-width of 1 at 6.5,
		// where the narrow cap is the only surface to stand on.
		build_obs_cube(M, L, C, 10, 0, 20, 10, 5, 20, 0, 94, 0, 0);
		build_obs_cube(M, L, C, 10, 5, 20, 10.5f, 5.1f, 20, 0, 94, 0, 0);
		build_obs_cube(M, L, C, 10.5f, 5.1f, 20, 1, 6.5f, 20, 0, 94, 0, 1);
		break;
	default: __MACIBM_alert(0, "Invalid object type!", "path:", path, "", 17, "IO_OBJ", __LINE__); break;
	}
}

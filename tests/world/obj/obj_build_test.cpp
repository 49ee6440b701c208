// Object models: cache keys, the texture ring, the normal pass, default kinds, command
// merging and classes, blink rules, films, hard surfaces and instance placement.
#include <gtest/gtest.h>

#include <cmath>

#include "design/DSN_tile.h"
#include "world/GROUND_Y.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "obj_fixture.h"
#include "region_support.h"
#include "world/OBJ_BUILD.h"
#include "world/OBJ_CMD.h"
#include "world/OBJ_DRAW.h"

using V = std::vector<int>;

TEST_F(ObjTest, CacheKeysShareHeightSteps)
{
	struct key_case {
		const char* name;
		float dh;
		const char* key;
	} cases[] = {
	    {"block", 19.0f, "block1"}, {"block", 15.0f, "block1"}, {"block", 21.0f, "block2"},
	    {"block", 0.0f, "block"}, {"block", -5.0f, "block"}, {"block", 1234.0f, "block123"},
	    {"HELIPAD SO GIVE EXACT HEIGHT!", 12.3f, "HELIPAD SO GIVE EXACT HEIGHT!123"},
	    {"HELIPAD SO GIVE EXACT HEIGHT!", 0.1f, "HELIPAD SO GIVE EXACT HEIGHT!1"},
	    {"NAVAID: VOR", 0.0f, "NAVAID/ VOR"}, {"C:a\\b:c.obj", 0.0f, "C:a/b/c.obj"},
	};
	for (const key_case& c : cases) EXPECT_EQ(OBJ_key(c.name, c.dh), c.key) << c.name << " " << c.dh;

	// 19 m and 15 m share the model made for the first; 21 m gets its own.
	int a = build_obs(0, 0, 0, 19.0f, "block", 2, 11);
	EXPECT_EQ(build_obs(0, 0, 0, 15.0f, "block", 2, 11), a);
	EXPECT_NE(build_obs(0, 0, 0, 21.0f, "block", 2, 11), a);
	// The first request's height builds the shared model: its roof stands at 19 m.
	EXPECT_FLOAT_EQ(vec_mod[(size_t)a].vec_lod[0].vec_act[2].dat[1], 19.0f);
	int h = build_obs(0, 0, 0, 12.31f, "HELIPAD SO GIVE EXACT HEIGHT!", 105, 11);
	EXPECT_EQ(build_obs(0, 0, 0, 12.38f, "HELIPAD SO GIVE EXACT HEIGHT!", 105, 11), h);
	EXPECT_NE(build_obs(0, 0, 0, 12.41f, "HELIPAD SO GIVE EXACT HEIGHT!", 105, 11), h);
	EXPECT_EQ(vec_mod[(size_t)h].mod_type, 3);
}

TEST_F(ObjTest, OneModelPerFileWithTheFirstRequestsTextures)
{
	std::string path = WriteObj("Objects/hut.obj", "I\n2\nhut\n99\n");
	int M = build_obs(0, 0, 0, 0, path, 8, 11);
	ASSERT_EQ(M, 0);  // index 0 is a real model
	EXPECT_EQ(build_obs(0, 0, 0, 0, path, 8, 12), 0);
	EXPECT_EQ(vec_mod.size(), 1u);
	ASSERT_EQ(g_tex_loads.size(), 2u);
	EXPECT_EQ(g_tex_loads[0], aut_path + "custom object textures:hut.bmp");
	EXPECT_EQ(g_tex_loads[1], aut_path + "custom object textures:hutLIT.bmp");
	EXPECT_EQ(vec_mod[0].tex1, 500);
	EXPECT_EQ(vec_mod[0].tex2, 501);
	EXPECT_EQ(vec_mod[0].mod_type, 2);

	// Network and cockpit objects take their textures beside the file; missing ones leave the
	// blank day texture and no night texture.
	g_tex_load_ok = 0;
	std::string other = WriteObj("Objects/Sub/shed.obj", "I\n700\n\nshed\nend\n");
	int N = build_obs(0, 0, 0, 0, other, 106, 13);
	EXPECT_EQ(g_tex_loads[2], root_ + "Objects/Sub/shed.bmp");
	EXPECT_EQ(vec_mod[(size_t)N].tex1, OBJ_TEX_BLANK);
	EXPECT_EQ(vec_mod[(size_t)N].tex2, OBJ_TEX_NONE);
	EXPECT_EQ(tex_ind, 2);
}

TEST_F(ObjTest, TextureSlotsFormARing)
{
	for (int k = 0; k < OBJ_TEX_SLOTS; k++)
		EXPECT_EQ(OBJ_texture("t" + std::to_string(k) + ".bmp", k % 2, -1), 500 + k);
	EXPECT_EQ(tex_ind, 0);
	// Lookups search only below the next slot: after the wrap, t0 is found nowhere and loads
	// again into slot 0, and the night table forgets what slot 1 held before.
	EXPECT_EQ(OBJ_texture("t0.bmp", 0, -1), 500);
	EXPECT_EQ(tex_ind, 1);
	EXPECT_EQ(OBJ_texture("t0.bmp", 0, -1), 500);
	EXPECT_EQ(OBJ_texture("x.bmp", 0, -1), 501);
	EXPECT_EQ(obj_tex_path_lit[1], "");
	EXPECT_EQ(OBJ_texture("t1.bmp", 1, -1), 502);
	EXPECT_EQ(OBJ_texture("x.bmp", 1, -1), 503);  // a day image is not a night image
	g_tex_load_ok = 0;
	EXPECT_EQ(OBJ_texture("gone.bmp", 0, 478), 478);
	EXPECT_EQ(tex_ind, 4);
}

TEST_F(ObjTest, NormalsFollowTheirGroupsRule)
{
	int M = Parse(700,
	              "x\ntex\n"
	              "tri_fan 4\n0 0 0 0 0\n1 0 0 0 0\n1 0 -1 0 0\n0 0 -1 0 0\n"
	              "quad\n0 0 0 0 0\n1 0 0 0 0\n1 1 0 0 0\n0 1 0 0 0\n"
	              "polygon 2\n0 0 0 0 0\n1 0 0 0 0\n"
	              "quad_strip 3\n0 0 0 0 0\n0 1 0 0 0\n1 0 0 0 0\n"
	              "tri_strip 3\n0 0 0 0 0\n1 0 0 0 0\n0 0 -1 0 0\n"
	              "end\n");
	ASSERT_GE(M, 0) << refusal_[0];
	OBJ_normals(M);
	std::vector<std::vector<float>> normals;
	for (const vec_act_struct& a : vec_mod[(size_t)M].vec_lod[0].vec_act)
		if (a.act == OBJ_normal) normals.push_back({a.dat[0], a.dat[1], a.dat[2]});
	ASSERT_EQ(normals.size(), 4u + 1u + 1u + 2u + 2u);
	// The fan's first normal takes the centre twice: (0, 1, 0).
	EXPECT_EQ(normals[0], (std::vector<float>{0, 1, 0}));
	// The fan's other faces lie flat, facing up.
	for (int k = 1; k < 4; k++) EXPECT_NEAR(std::fabs(normals[(size_t)k][1]), 1.0f, 1e-6f) << k;
	// A quad in the x-y plane faces along z; its length is 1.
	EXPECT_NEAR(std::fabs(normals[4][2]), 1.0f, 1e-6f);
	// Groups too short for their rule get (0, 1, 0) and read nothing past the list.
	EXPECT_EQ(normals[5], (std::vector<float>{0, 1, 0}));
	EXPECT_EQ(normals[7], (std::vector<float>{0, 1, 0}));
	// The first normal of a triangle strip comes from its first triangle.
	EXPECT_NEAR(std::fabs(normals[8][1]), 1.0f, 1e-6f);
	for (auto& n : normals) EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-5f);
}

TEST_F(ObjTest, DefaultKindsCommandCounts)
{
	struct kind_case {
		int kind;
		float H;
		size_t count;
		int mod_type;
	} cases[] = {
	    {1, 20, 58, 2},  {2, 20, 24, 2},  {90, 20, 30, 2}, {91, 20, 30, 2}, {92, 20, 30, 2},
	    {93, 20, 30, 2}, {105, 20, 30, 3}, {6, 20, 36, 2}, {5, 20, 237, 2}, {9, 0, 62, 2},
	    {10, 0, 145, 1}, {11, 0, 210, 2}, {12, 0, 116, 2}, {13, 0, 70, 2}, {94, 0, 58, 2},
	    {3, 25, 86, 2},  {3, 2, 24 + 8 + 3, 2},
	};
	for (const kind_case& c : cases) {
		vec_mod.push_back(zero_mod);
		int M = (int)vec_mod.size() - 1;
		vec_mod.back().mod_type = 1;
		vec_mod.back().vec_lod.push_back(zero_lod);
		int C = 0;
		build_default_object(c.kind, c.H, "kind", M, 0, &C);
		EXPECT_EQ(vec_mod[(size_t)M].vec_lod[0].vec_act.size(), c.count) << c.kind << " " << c.H;
		EXPECT_EQ(vec_mod[(size_t)M].mod_type, c.mod_type) << c.kind;
	}
	EXPECT_THROW(build_default_object(4, 10, "NAVAID: ???", 0, 0, nullptr), WorldFatal);
	EXPECT_EQ(g_last_alert.lines[0], "Invalid object type!");
	EXPECT_EQ(g_last_alert.lines[2], "NAVAID: ???");
}

TEST_F(ObjTest, RadioTowerBandsAndLights)
{
	vec_mod.push_back(zero_mod);
	vec_mod.back().vec_lod.push_back(zero_lod);
	int C = 0;
	build_default_object(3, 25.0f, "radio tower", 0, 0, &C);
	const auto& a = vec_mod[0].vec_lod[0].vec_act;
	std::vector<float> white, red, lights;
	for (const vec_act_struct& c : a) {
		if (c.act == OBJ_line_vertex && c.dat[1] == c.dat[1] && c.dat[4] > 0.5f && c.dat[1] > 0 && c.dat[1] < 25)
			white.push_back(c.dat[1]);
		if (c.act == OBJ_line_vertex && c.dat[4] < 0.5f) red.push_back(c.dat[1]);
		if (c.act == OBJ_light_vertex) lights.push_back(c.dat[1] + c.dat[3]);
	}
	// Rungs: six vertices each; white at 2, 5, 8, 20, 23 and red at 11, 14, 17.
	EXPECT_EQ(red, (std::vector<float>{11, 11, 11, 11, 11, 11, 14, 14, 14, 14, 14, 14, 17, 17, 17, 17, 17, 17}));
	EXPECT_EQ(white.size(), 5u * 6u);
	// Pulsing lights at 2, 12, 22 and the strobe on top.
	EXPECT_EQ(lights, (std::vector<float>{2 + 9.9f, 12 + 9.9f, 22 + 9.9f, 25 + 9.8f}));
}

TEST_F(ObjTest, RoofRegionOfTallBoxes)
{
	struct roof_case {
		int type;
		float dy2;
		float s1;
	} cases[] = {{2, 150.0f, 0.5f}, {2, 150.5f, 0.0f}, {92, 200.0f, 0.0f}, {92, 100.0f, 0.5f}, {105, 10.0f, 0.0f}};
	for (const roof_case& c : cases) {
		vec_mod.clear();
		build_cmd_forget();
		vec_mod.push_back(zero_mod);
		vec_mod.back().vec_lod.push_back(zero_lod);
		int C = 0;
		build_obs_cube(0, 0, &C, 1, 0, 1, 1, c.dy2, 1, 0, c.type, 0, 1);
		const auto& a = vec_mod[0].vec_lod[0].vec_act;
		ASSERT_EQ(a.size(), 24u);
		EXPECT_EQ(a[17].act, OBJ_quad_hard);
		EXPECT_FLOAT_EQ(a[19].dat[3], c.s1) << c.type << " " << c.dy2;
		EXPECT_FLOAT_EQ(a[21].dat[3], c.s1 + 0.5f) << c.type << " " << c.dy2;
	}
}

TEST_F(ObjTest, ConsecutiveGroupsMergeOnlyForTheSameModelLevelAndCode)
{
	vec_mod.push_back(zero_mod);
	vec_mod.back().vec_lod.push_back(zero_lod);
	vec_mod.back().vec_lod.push_back(zero_lod);
	int C = 0;
	build_obs_point(0, 0, &C, 0, 0, 0, 1, 1, 1);
	build_obs_point(0, 0, &C, 1, 0, 0, 1, 1, 1);
	EXPECT_EQ(Codes(0, 0), (V{1, 14, 14, 18}));
	build_obs_point(0, 1, &C, 0, 0, 0, 1, 1, 1);
	build_obs_point(0, 0, &C, 2, 0, 0, 1, 1, 1);
	EXPECT_EQ(Codes(0, 0), (V{1, 14, 14, 18, 1, 14, 18}));
	build_obs_line(0, 0, &C, 0, 0, 0, 1, 1, 1, 1, 1, 1);
	build_obs_line(0, 0, &C, 0, 0, 0, 1, 1, 1, 1, 1, 1);
	build_obs_point(0, 0, &C, 3, 0, 0, 1, 1, 1);
	EXPECT_EQ(Codes(0, 0), (V{1, 14, 14, 18, 1, 14, 18, 2, 15, 15, 15, 15, 19, 1, 14, 18}));
	// An attribute between two light groups keeps them apart; after a merge C names the last vertex.
	build_cmd(0, 0, &C, OBJ_ATTR_cull);
	build_obs_point(0, 0, &C, 4, 0, 0, 1, 1, 1);
	build_cmd(0, 0, &C, OBJ_light);
	EXPECT_EQ(C, (int)vec_mod[0].vec_lod[0].vec_act.size() - 1);
	EXPECT_EQ(vec_mod[0].vec_lod[0].vec_act[(size_t)C].act, OBJ_light_vertex);
	build_cmd(0, 0, &C, OBJ_end_light);
	// Strips never merge.
	build_cmd(0, 0, &C, OBJ_quad_strip);
	build_cmd(0, 0, &C, OBJ_end_poly);
	build_cmd(0, 0, &C, OBJ_quad_strip);
	EXPECT_EQ(vec_mod[0].vec_lod[0].vec_act.back().act, OBJ_quad_strip);
	EXPECT_EQ(vec_mod[0].vec_lod[0].vec_act[vec_mod[0].vec_lod[0].vec_act.size() - 2].act, OBJ_end_poly);
}

TEST_F(ObjTest, ReducedListsKeepThePerFrameCommands)
{
	int M = Parse(700,
	              "x\ntex\n"
	              "quad_hard\n0 0 0 0 0\n1 0 0 0 0\n1 0 -1 0 0\n0 0 -1 0 0\n"
	              "tri\n0 0 0 0 0\n1 0 0 0 0\n0 1 0 0 0\n"
	              "quad_movie\n0 0 0 0 0\n1 0 0 1 0\n1 1 0 1 1\n0 1 0 0 1\n"
	              "light\n0 0 0 10 10 10\n"
	              "line\n0 0 0 1 1 1\n1 1 1 1 1 1\n"
	              "smoke_black 0 5 0 2\n"
	              "ATTR_cull\nATTR_LOD 0 10\nATTR_other\n"
	              "end\n");
	ASSERT_GE(M, 0);
	struct class_case {
		int C;
		int dis, act;
	} cases[] = {{0, 1, 1},  {1, 1, 1},  {2, 1, 1},  {5, 1, 1},  {6, 1, 0},  {7, 1, 0},
	             {8, 1, 0},  {9, 1, 0},  {12, 1, 0}, {13, 0, 1}, {14, 1, 0}, {15, 0, 1},
	             {19, 0, 1}, {20, 0, 1}, {22, 0, 1}, {24, 1, 0}, {27, 0, 1}, {28, 1, 0},
	             {29, 0, 0}, {30, 0, 0}};
	for (const class_case& c : cases) {
		EXPECT_EQ(cmd_is_DIS(M, 0, c.C), c.dis) << c.C;
		EXPECT_EQ(cmd_is_ACT(M, 0, c.C), c.act) << c.C;
	}
	OBJ_reduce(M);
	// The hard quad keeps its normal and four corners; the film its vertices but not its normal.
	EXPECT_EQ(Codes(M), (V{5, 13, 17, 17, 17, 17, 8, 16, 16, 16, 16, 20, 1, 14, 18, 6}));
}

TEST_F(ObjTest, BlinkRules)
{
	struct blink_case {
		float r, g, b, x, z, time;
		int shown;
		float out_r, out_g, out_b;
	} cases[] = {
	    // Traffic light at x = 0: green, yellow, red, green again; negative time + x stays green.
	    {9.7f, 9.7f, 9.7f, 0, 0, 3.5f, 1, 0, 1, 0},
	    {9.7f, 9.7f, 9.7f, 0, 0, 4.0f, 1, 1, 1, 0},
	    {9.7f, 9.7f, 9.7f, 0, 0, 6.0f, 1, 1, 0, 0},
	    {9.7f, 9.7f, 9.7f, 0, 0, 10.0f, 1, 0, 1, 0},
	    {9.7f, 9.7f, 9.7f, -20.0f, 0, 3.0f, 1, 0, 1, 0},
	    {9.7f, 9.7f, 9.7f, 3.0f, 0, 3.0f, 1, 1, 0, 0},  // phased by x: 1 m is 1 s
	    // Strobe: on 0.1 s in each second, phased by x.
	    {9.8f, 9.8f, 9.8f, 0, 0, 1.0f, 1, 1, 1, 1},
	    {9.8f, 9.8f, 9.8f, 0, 0, 1.3f, 0, 1, 1, 1},
	    {9.8f, 9.8f, 9.8f, 3.0f, 0, 1.7f, 1, 1, 1, 1},
	    // Flash: phased by z, shows the negated colour.
	    {-0.5f, -0.2f, -0.1f, 0, 0, 2.0f, 1, 0.5f, 0.2f, 0.1f},
	    {-0.5f, -0.2f, -0.1f, 0, 0, 2.5f, 0, 0.5f, 0.2f, 0.1f},
	    {-0.5f, -0.2f, -0.1f, 0, 4.0f, 2.6f, 1, 0.5f, 0.2f, 0.1f},
	    // Pulse: red only, 0.5 + 0.5 sin(4 (time + x)).
	    {9.9f, 9.9f, 9.9f, 0, 0, 0.0f, 1, 0.5f, 0, 0},
	    {9.9f, 9.9f, 9.9f, 0, 0, 0.3926991f, 1, 1.0f, 0, 0},
	    // Steady lights, including a red of 9.85 that is neither strobe nor pulse.
	    {0.3f, 0.4f, 0.5f, 0, 0, 1.3f, 1, 0.3f, 0.4f, 0.5f},
	    {9.85f, 1, 1, 0, 0, 1.3f, 1, 9.85f, 1, 1},
	};
	for (const blink_case& c : cases) {
		float in[3] = {c.r, c.g, c.b}, out[3];
		EXPECT_EQ(OBJ_light_colour(in, c.x, c.z, c.time, out), c.shown) << c.r << " t " << c.time;
		if (!c.shown) continue;
		EXPECT_NEAR(out[0], c.out_r, 1e-5f) << c.r << " t " << c.time;
		EXPECT_NEAR(out[1], c.out_g, 1e-5f) << c.r << " t " << c.time;
		EXPECT_NEAR(out[2], c.out_b, 1e-5f) << c.r << " t " << c.time;
	}
}

TEST_F(ObjTest, FilmFrames)
{
	struct { float time; int frame; } cases[] = {{0.0f, 0}, {1.0f, 3}, {11.0f, 33}, {11.7f, 34},
	                                              {13.0f, 34}, {13.4f, 0}, {14.0f, 2}, {-1.0f, 0}};
	for (auto& c : cases) EXPECT_EQ(OBJ_film_frame(c.time), c.frame) << c.time;
}

TEST_F(ObjTest, HardQuadsAreTestedInTheInstancesFrame)
{
	// A 20 m by 4 m deck along x, 3 m up, corners turning the way the test expects.
	int M = Parse(700, "x\ntex\nquad_hard\n-10 3 2 0 0\n-10 3 -2 0 0\n10 3 -2 0 0\n10 3 2 0 0\nend\n");
	ASSERT_GE(M, 0);
	OBJ_reduce(M);
	struct hard_case {
		float ax, az, psi;
		int over;
	} cases[] = {{8, 0, 0, 1}, {0, 8, 0, 0}, {0, 8, 90, 1}, {8, 0, 90, 0}, {0, -9, 270, 1}, {11, 0, 0, 0}};
	for (const hard_case& c : cases) {
		env.over_obs = 0;
		env.surf_tex = 49;
		flt[0].dob_x = 100.0 + c.ax;
		flt[0].dob_z = 200.0 + c.az;
		poly_hard(M, 0, 0, 100.0f, 50.0f, 200.0f, c.psi);
		EXPECT_EQ(env.over_obs, c.over) << c.ax << " " << c.az << " " << c.psi;
		if (c.over) {
			EXPECT_FLOAT_EQ(env.obj_y_top, 53.0f);
			EXPECT_EQ(env.surf_tex, 156);
		} else {
			EXPECT_EQ(env.surf_tex, 49);
		}
	}
	// Terrain from outside: the objects leave the ground alone.
	env.over_obs = 0;
	net.getting_terrain = 1;
	flt[0].dob_x = 100.0, flt[0].dob_z = 200.0;
	poly_hard(M, 0, 0, 100.0f, 50.0f, 200.0f, 0.0f);
	EXPECT_EQ(env.over_obs, 0);
	net.getting_terrain = 0;
}

// Scenery objects stand on the ground of the loaded region, in the cell that holds them.
class ObjRegion : public RegionTest {};

TEST_F(ObjRegion, SceneryObjectsArePlacedOnTheGround)
{
	vec_mod.clear();
	build_cmd_forget();
	DSN_tile tile;
	FlatTile(&tile, 0, 34, -118, 250.0f, 1);
	SaveTile(&tile, "Resources/Earth nav data/");
	LoadAt(34.0f, -118.0f);
	for (auto& col : buc)
		for (auto& b : col) b.vec_ins.clear();
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, 34.5, -117.5, 0.0);
	int M = build_obs((float)x, (float)z, 30.0f, 40.0f, "block", 2, 10);
	ASSERT_GE(M, 0);
	EXPECT_EQ(build_obs((float)x + 50.0f, (float)z, 0.0f, 40.0f, "block", 2, 10), M);
	EXPECT_EQ(build_obs((float)x, (float)z, 0.0f, 40.0f, "block", 2, 11), M);  // no instance
	EXPECT_EQ(build_obs((float)x, (float)z, 0.0f, 0.0f, root_ + "missing.obj", 8, 10), -1);
	std::vector<vec_ins_struct> all;
	for (auto& col : buc)
		for (auto& b : col) all.insert(all.end(), b.vec_ins.begin(), b.vec_ins.end());
	ASSERT_EQ(all.size(), 2u);
	EXPECT_EQ(all[0].mod, M);
	EXPECT_FLOAT_EQ(all[0].xyzpsi[0], (float)x);
	EXPECT_FLOAT_EQ(all[0].xyzpsi[2], (float)z);
	EXPECT_FLOAT_EQ(all[0].xyzpsi[3], 30.0f);
	float vx, vy, vz;
	int i = 0, j = 0;
	EXPECT_NEAR(all[0].xyzpsi[1], find_local_y((float)x, (float)z, &vx, &vy, &vz, &i, &j, 0), 0.01f);
	ASSERT_FALSE(buc[i][j].vec_ins.empty());
	EXPECT_FLOAT_EQ(buc[i][j].vec_ins[0].xyzpsi[0], (float)x);
	vec_mod.clear();
}

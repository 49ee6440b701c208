// The generated buildings of the installation read back through the object loader: their size,
// their footing and the faces turned outwards; and the shipped texture spec files that place
// them: every rule finds its model, suburbs are denser than farmland, and no building stands on
// a road loop's path.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "obj_fixture.h"
#include "render/auto_scenery.h"
#include "render/tex_specs.h"
#include "world/OBJ_BUILD.h"
#include "world/IO_OBJ.h"
#include "world/OBJ_CMD.h"

namespace fs = std::filesystem;

namespace {

const std::string install = std::string(VL_INSTALL_DIR) + "/";

struct stated {
	const char* name;
	float wx, dz, h;  // footprint across x and along z, and the top, metres
};
const stated buildings[] = {
    {"house", 10, 8, 8},        {"house_small", 8, 7, 5},    {"terrace", 25, 9, 8.5f},
    {"apartments", 30, 14, 24}, {"offices", 24, 24, 48},     {"warehouse", 56, 32, 9},
    {"factory", 80, 40, 15},    {"barn", 24, 12, 10},        {"silo", 8, 8, 23},
    {"petrol_station", 18, 20, 5.6f},
};

struct face {
	float n[3];
	float c[3];  // the centre of its vertices
};

class Buildings : public ObjTest {
protected:
	void SetUp() override
	{
		ObjTest::SetUp();
		HL_set_paths(install);  // the generated files: read, never written
	}
	int Load(const std::string& name) { return build_obs(0, 0, 0, 0, aut_path + "custom objects:" + name + ".obj", 8, 11); }
	// The file's primitives read into a model of their own, with the loader's normals: the
	// cached model keeps only what its drawing needs each frame.
	int Geometry(const std::string& name)
	{
		std::ifstream in(install + "Custom Scenery/AutoGen/custom objects/" + name + ".obj", std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		std::string text = ss.str();
		size_t body = text.find('\n', text.find('\n') + 1);  // after the letter and version lines
		if (body == std::string::npos) return -1;
		int M = Parse(700, text.substr(body + 1));
		if (M >= 0) OBJ_normals(M);
		return M;
	}
	// The farthest reach from the origin, across the ground, of building name, metres.
	float Reach(const std::string& name)
	{
		int M = Geometry(name);
		if (M < 0) return 1e9f;
		float lo[3], hi[3], foot[2];
		Faces(M, lo, hi, foot);
		return std::hypot(std::max(-lo[0], hi[0]), std::max(-lo[2], hi[2]));
	}
	static std::vector<face> Faces(int M, float lo[3], float hi[3], float foot[2])
	{
		std::vector<face> out;
		int foot_n = 0;
		foot[0] = foot[1] = 0;
		for (int a = 0; a < 3; a++) lo[a] = 1e9f, hi[a] = -1e9f;
		face cur{};
		int nv = 0;
		auto close = [&] {
			if (nv > 0) {
				for (float& c : cur.c) c /= (float)nv;
				out.push_back(cur);
			}
			nv = 0;
		};
		for (const vec_lod_struct& l : vec_mod[(size_t)M].vec_lod)
			for (const vec_act_struct& c : l.vec_act) {
				if (c.act == OBJ_normal) {
					close();
					cur = face{{c.dat[0], c.dat[1], c.dat[2]}, {0, 0, 0}};
				} else if (c.act == OBJ_vertex) {
					for (int a = 0; a < 3; a++) {
						cur.c[a] += c.dat[a];
						lo[a] = std::min(lo[a], c.dat[a]);
						hi[a] = std::max(hi[a], c.dat[a]);
					}
					if (c.dat[1] == 0.0f) foot[0] += c.dat[0], foot[1] += c.dat[2], foot_n++;
					nv++;
				}
			}
		close();
		if (foot_n) foot[0] /= (float)foot_n, foot[1] /= (float)foot_n;
		return out;
	}
};

TEST_F(Buildings, EachFileLoadsAtItsSizeOnTheGroundWithItsFacesOutwards)
{
	for (const stated& b : buildings) {
		int M = Load(b.name);
		ASSERT_GE(M, 0) << b.name;
		EXPECT_EQ(g_alert_count, 0) << b.name << ": " << g_last_alert.lines[0];
		// Day texture and lit twin beside the objects, as the loader asks for them.
		ASSERT_GE(g_tex_loads.size(), 2u);
		for (const std::string& t : {std::string("buildings.png"), std::string("buildingsLIT.png")})
			EXPECT_TRUE(fs::exists(install + "Custom Scenery/AutoGen/custom object textures/" + t)) << t;
		int G = Geometry(b.name);
		ASSERT_GE(G, 0) << b.name << ": " << refusal_[0];
		float lo[3], hi[3], foot[2];
		std::vector<face> faces = Faces(G, lo, hi, foot);
		ASSERT_FALSE(faces.empty()) << b.name;
		EXPECT_NEAR(hi[0] - lo[0], b.wx, 0.05f * b.wx) << b.name;
		EXPECT_NEAR(hi[2] - lo[2], b.dz, 0.05f * b.dz) << b.name;
		EXPECT_NEAR(hi[1], b.h, 0.05f * b.h) << b.name;
		EXPECT_EQ(lo[1], 0.0f) << b.name;
		int roofs = 0;
		for (const face& f : faces) {
			EXPECT_GT(f.n[1], -0.5f) << b.name << ": a face turned down";
			if (f.n[1] > 0.5f) {
				roofs++;
				continue;
			}
			float out = f.n[0] * (f.c[0] - foot[0]) + f.n[2] * (f.c[2] - foot[1]);
			EXPECT_GT(out, 0.0f) << b.name << ": a wall facing in at " << f.c[0] << " " << f.c[1] << " " << f.c[2];
		}
		EXPECT_GT(roofs, 0) << b.name;
	}
}

// The spec files of the shipped land textures, read as the simulator reads them.
std::vector<std::string> spec_files()
{
	std::vector<std::string> out;
	for (const auto& d : fs::directory_iterator(install + "Resources/bitmaps/terrain"))
		if (d.is_directory() && fs::exists(d.path() / "0_000.txt")) out.push_back((d.path() / "0_000.txt").string());
	std::sort(out.begin(), out.end());
	return out;
}

// The texture number under which each test reads a spec file.
const int TEX = 9;

float dist_to_segment(float px, float pz, float ax, float az, float bx, float bz)
{
	float dx = bx - ax, dz = bz - az, len2 = dx * dx + dz * dz;
	float k = len2 > 0 ? std::clamp(((px - ax) * dx + (pz - az) * dz) / len2, 0.0f, 1.0f) : 0.0f;
	return std::hypot(px - (ax + k * dx), pz - (az + k * dz));
}

TEST_F(Buildings, ShippedSpecFilesFindEveryModelAndKeepBuildingsOffTheRoadLoops)
{
	std::vector<std::string> files = spec_files();
	ASSERT_GE(files.size(), 9u);
	int with_buildings = 0;
	for (const std::string& f : files) {
		init_tex_specs();
		grab_tex_specs(f, TEX);
		EXPECT_EQ(g_alert_count, 0) << f << ": " << g_last_alert.lines[0];
		const std::vector<ag_obj_struct>& objs = ag[TEX][0].obj;
		const std::vector<ag_obj_struct>& roads = ag[TEX][5].obj;
		with_buildings += !objs.empty();
		for (const ag_obj_struct& o : objs) {
			ASSERT_GE(o.index1, 0) << f;
			// A rule draws from consecutive models: a "ran" model follows its "obj" model.
			ASSERT_GE(o.index2, o.index1) << f;
			ASSERT_LE(o.index2 - o.index1, 1) << f;
			// The farthest reach of any of its models from the rule's point, in cell ratios; a
			// region cell is at least 600 m across, a road loop's street 8 m either side.
			float reach = 0;
			for (int m = o.index1; m <= o.index2; m++) {
				const std::string key = vec_mod[(size_t)m].path;  // a copy: reading a file adds models
				size_t a = key.find("custom objects"), e = key.rfind(".obj");
				ASSERT_TRUE(a != std::string::npos && e != std::string::npos) << key;
				a += std::string("custom objects").size() + 1;  // and its separator
				reach = std::max(reach, Reach(key.substr(a, e - a)));
			}
			float clear = (reach + 8.0f) / 600.0f + o.ran_xz * 1.4143f;
			for (size_t r = 0; r < roads.size(); r++) {
				int n = roads[r].nex_road;
				if (n < 0 || n >= (int)roads.size()) continue;
				float d = dist_to_segment(o.rat_x, o.rat_z, roads[r].rat_x, roads[r].rat_z, roads[(size_t)n].rat_x,
				                          roads[(size_t)n].rat_z);
				EXPECT_GT(d, clear) << f << ": a building at " << o.rat_x << " " << o.rat_z << " on road rule " << r;
			}
		}
	}
	EXPECT_GE(with_buildings, 7);
	init_tex_specs();
}

// Buildings placed at the full level on a grid of 18 x 18 cells of one texture, per cell.
float placed_per_cell(const std::string& texture)
{
	const int T = 11, LU = 60, N = 20;
	init_tex_specs();
	grab_tex_specs(install + "Resources/bitmaps/terrain/" + texture + "-90+90 -180+180/0_000.txt", T);
	int keep_tex = ren.tex_of_use[LU];
	ren.tex_of_use[LU] = T;
	// The start-up table of fixed draws, as the simulator makes it; put back afterwards.
	std::vector<float> keep_rat(randrat, randrat + 10000);
	uint32_t keep_gen = SYS_rand_state();
	init_rand_rat();
	for (int i = 0; i < N; i++)
		for (int j = 0; j < N; j++) {
			planexyz[i][j][0] = 615.0f * (float)i, planexyz[i][j][1] = 0.0f, planexyz[i][j][2] = -740.0f * (float)j;
			landuse[i][j] = LU;
		}
	int placed = 0;
	for (int i = 1; i < N - 1; i++)
		for (int j = 1; j < N - 1; j++)
			for (int k = 0; k < (int)ag[T][0].obj.size(); k++) {
				float p[3], r;
				placed += AUTO_place(i, j, 0, k, p, &r);
			}
	ren.tex_of_use[LU] = keep_tex;
	std::copy(keep_rat.begin(), keep_rat.end(), randrat);
	SYS_rand_restore(keep_gen);
	memset(planexyz, 0, sizeof planexyz);
	memset(landuse, 0, sizeof landuse);
	init_tex_specs();
	return (float)placed / (float)((N - 2) * (N - 2));
}

TEST_F(Buildings, SuburbsAreDenserThanFarmlandAndTownCentresCarryTheBlocks)
{
	float suburb = placed_per_cell("urban_residential"), outskirts = placed_per_cell("urban_outlay");
	float farm = placed_per_cell("farm_green"), town = placed_per_cell("urban_commercial");
	EXPECT_GT(suburb, 3 * farm);
	EXPECT_GT(outskirts, farm);
	EXPECT_GT(farm, 0.0f);
	EXPECT_GT(town, 1.0f);
	EXPECT_EQ(g_alert_count, 0);
}

}  // namespace

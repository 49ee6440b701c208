// Terraforge's tile files without a display: the bytes it writes for the edge cases of the
// format, the older versions it reads, every shipped tile read and written back unchanged, the
// simulator's reader on a written tile, and damaged tiles refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "design/DSN_tile.h"
#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_BITMAP.h"
#include "platform/sys_files.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "shell/hl_shell.h"
#include "world/INITNAV.h"
#include "support/tf_support.h"
#include "tests/support/rgb_png.h"
#include "world/INITNAV_tile.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"

using namespace terraforge;

namespace {

const size_t HEADER = 5;  // 'i' and the version
const int EARTH_ROW = 151;

size_t vertex_at(int i, int j) { return HEADER + 10 * ((size_t)j * EARTH_ROW + i); }
const size_t OBJECTS = HEADER + 10 * 151 * 201;  // the object section of an Earth tile

std::vector<vec_lin_struct>& roads() { return buc[0][0].vec_roads; }
std::vector<vec_lin_struct>& taxis() { return buc[0][0].vec_taxis; }
std::vector<vec_lin_struct>& rivers() { return buc[0][0].vec_river; }

void add_line_point(std::vector<vec_lin_struct>& l, float lat, float lon, float mark)
{
	vec_lin_struct p = zero_lin;
	p.data[0] = lat, p.data[1] = lon, p.data[8] = mark;
	l.push_back(p);
}

class TileFile : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		app_kind = APP_TERRAFORGE;
		g_OGL_inited = 0;
		tf_record_alerts();
		tf_script_questions({});
		dir = tf_make_install("tile");
		CON_set_conversions();
		set_planet_specs(0);
		tf_blank_tile(0, 33, -119);
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		WRL_ask = MACIBM_nuke_alert;
		fs::remove_all(dir);
	}
	fs::path written() const
	{
		return dir / "Custom Scenery" / "New Custom Scenery" / "Earth nav data" / "+30-120" / "+33-119.env";
	}
	std::string write_bytes()
	{
		EXPECT_EQ(IO_env(1), 1);
		return tf_read_all(written());
	}
	// Writes the tile, makes it the only file of its place and reads it back.
	void write_and_read()
	{
		ASSERT_EQ(IO_env(1), 1);
		ASSERT_EQ(IO_env(0), 1);
	}
};

}  // namespace


TEST_F(TileFile, VertexFieldsAsWritten)
{
	planexyz[3][0][1] = -10500.0f;
	planexyz[4][0][1] = 60000.0f;
	ter_body_id[5][0] = (char)123;
	// A custom vertex in a 3 x 3 patch, column 1, row 2, unturned.
	landuse[6][1] = 1003;
	tex_polys[6][1] = 2, i_in[6][1] = 1, j_in[6][1] = 2;
	const float st[4][2] = {{1 / 3.f, 2 / 3.f}, {1 / 3.f, 1}, {2 / 3.f, 1}, {2 / 3.f, 2 / 3.f}};
	std::memcpy(planest[6][1], st, sizeof st);
	texpath[3] = "fields/rice";
	std::string b = write_bytes();
	ASSERT_GT(b.size(), OBJECTS);
	struct { int i, j; unsigned char hi, lo; int state; } cases[] = {
	    {0, 0, 0x27, 0x10, 400015},                 // sea level: 10000
	    {3, 0, 0x00, 0x00, 400015},                 // -10,500 m held at 0
	    {4, 0, 65025 / 256, 65025 % 256, 400015},   // 60,000 m held at 65025
	    {5, 0, 0x27, 0x10, 123000000 + 400015},     // body number 123
	    {6, 1, 0x27, 0x10, 100000000 + 20000000 + 2000000 + 400000 + 1003},
	};
	for (auto& c : cases) {
		size_t at = vertex_at(c.i, c.j);
		EXPECT_EQ((unsigned char)b[at + 4], c.hi) << c.i << "," << c.j;
		EXPECT_EQ((unsigned char)b[at + 5], c.lo) << c.i << "," << c.j;
		EXPECT_EQ(tf_le_int(b, at + 6), c.state) << c.i << "," << c.j;
	}
	EXPECT_EQ(tf_le_int(b, vertex_at(150, 7)) % 10000, 9999);  // the east edge
	EXPECT_EQ(tf_le_int(b, vertex_at(0, 200)) / 10000, 9999);  // the north edge

	ASSERT_EQ(IO_env(0), 1);
	EXPECT_EQ((unsigned char)ter_body_id[5][0], 123);
	EXPECT_EQ(tex_polys[5][0], 0);
	EXPECT_EQ(landuse[6][1], 1003);
	EXPECT_EQ(tex_polys[6][1], 2);
	EXPECT_EQ(i_in[6][1], 1);
	EXPECT_EQ(j_in[6][1], 2);
	for (int c = 0; c < 4; c++)
		for (int k = 0; k < 2; k++) EXPECT_NEAR(planest[6][1][c][k], st[c][k], 1e-6) << c;
	EXPECT_EQ(texpath[3], "fields/rice");
	EXPECT_EQ(planexyz[3][0][1], -10000.0f);
	EXPECT_EQ(planexyz[4][0][1], 55025.0f);
}

TEST_F(TileFile, LinesAndTextureNames)
{
	add_line_point(roads(), 33.00005f, -118.5f, 1.0f);  // row part intround(0.49995) = 0
	add_line_point(roads(), 33.5f, -118.5f, -999.0f);
	add_line_point(taxis(), 33.2f, -118.2f, 1.0f);
	add_line_point(taxis(), 33.3f, -118.3f, -999.0f);
	landuse[10][10] = 1000;
	landuse[11][10] = 1007;
	texpath[0] = "a/zero";
	texpath[7] = "a/seven";
	texpath[4] = "a/unused";  // no vertex uses it
	std::string b = write_bytes();
	size_t at = OBJECTS;
	EXPECT_EQ(tf_le_int(b, at), 99);  // no objects
	at += 4;
	EXPECT_EQ(tf_le_int(b, at) / 10000, 0);
	EXPECT_EQ(tf_le_int(b, at + 4), -(5000 * 10000 + intround(0.5f * 9999)));  // the chain's end negated
	EXPECT_EQ(tf_le_int(b, at + 8), 99);
	at += 12 + 3 * 4;  // trails, railways, power lines: empty
	EXPECT_EQ(b[at + 8], 'c');
	EXPECT_EQ(b[at + 17], 'e');
	EXPECT_EQ(b[at + 26], 'g');
	at += 27 + 4;  // rivers: empty
	ASSERT_EQ(b.size() - at, 8u * 150);
	EXPECT_STREQ(b.c_str() + at, "a/zero");
	EXPECT_STREQ(b.c_str() + at + 4 * 150, "Untitled");
	EXPECT_STREQ(b.c_str() + at + 7 * 150, "a/seven");
	EXPECT_EQ(texpath[4], "Untitled");

	ASSERT_EQ(IO_env(0), 1);
	ASSERT_EQ(roads().size(), 2u);
	EXPECT_EQ(roads()[1].data[8], -999.0f);
	EXPECT_EQ(roads()[0].data[8], 1.0f);
	ASSERT_EQ(taxis().size(), 2u);
	EXPECT_EQ(taxis()[1].data[8], -999.0f);

	// Without custom textures no names follow the lists.
	tf_blank_tile(0, 33, -119);
	b = write_bytes();
	EXPECT_EQ(b.size(), OBJECTS + 4 + 5 * 4 + 9);
}

// Uploads seen by the image loader: texture id and path.
static std::vector<std::pair<int, std::string>> uploads;

TEST_F(TileFile, CustomTextureTheLoaderWouldRefuseIsANotice)
{
	landuse[10][10] = 1003, texpath[3] = "bad";
	landuse[11][10] = 1004, texpath[4] = "good";
	ASSERT_EQ(IO_env(1), 1);
	// In the package the tile went to: a sound picture, and one whose pixel data is broken
	// behind a sound header.
	rgb_picture pic;
	pic.w = pic.h = 64;
	for (int k = 0; k < 64 * 64 * 3; k++) pic.rgb.push_back((unsigned char)(k * 7919 % 251));
	std::string name = "good", good_path, bad_path;
	rel_abs_custom_file_path(18, &name, &good_path, 1);
	name = "bad";
	rel_abs_custom_file_path(18, &name, &bad_path, 1);
	const fs::path good_png = SYS_ResolvePath(good_path.substr(0, good_path.size() - 4) + ".png");
	const fs::path bad_png = SYS_ResolvePath(bad_path.substr(0, bad_path.size() - 4) + ".png");
	fs::create_directories(good_png.parent_path());
	ASSERT_TRUE(write_png(good_png.string(), pic));
	std::string bytes = tf_read_all(good_png);
	for (size_t k = 60; k + 20 < bytes.size(); k++) bytes[k] = (char)(k * 31);
	tf_write_all(bad_png, bytes);

	uploads.clear();
	OGL_upload_hook = [](const std::string& path, int index, int, int) { uploads.push_back({index, path}); };
	g_OGL_inited = 1;  // the textures load (without a context nothing is uploaded)
	int read = IO_env(0);
	g_OGL_inited = 0;
	OGL_upload_hook = nullptr;

	EXPECT_EQ(read, 1);  // the tile stays usable
	for (const tf_alert& a : tf_alerts) EXPECT_NE(a.type, 17) << a.lines[0] << " " << a.lines[1];
	ASSERT_EQ(tf_alerts_with("I could not load this custom texture:"), 1);
	EXPECT_NE(tf_alerts.back().lines[1].find("bad"), std::string::npos);
	EXPECT_EQ(landuse[10][10], 1003);
	EXPECT_EQ(texpath[3], "bad");
	int good_loaded = 0;
	for (const auto& u : uploads) {
		good_loaded += u.first == 1004;
		EXPECT_EQ(u.second.find("bad"), std::string::npos);
	}
	EXPECT_EQ(good_loaded, 1);
}

TEST_F(TileFile, OlderVersionsAndOrderRepair)
{
	add_line_point(roads(), 33.5f, -118.5f, -999.0f);
	add_line_point(taxis(), 33.2f, -118.2f, -999.0f);
	add_line_point(rivers(), 33.7f, -118.7f, -999.0f);
	std::string b = write_bytes();
	// The lists of a version-650 tile: roads (8 bytes), three empty lists, taxiways (9 + 9),
	// rivers (4 + 4); older versions end before the taxiways or the rivers.
	size_t lists = OBJECTS + 4, taxi_at = lists + 8 + 12, river_at = taxi_at + 18;
	struct { int version; size_t cut; size_t taxis, rivers; } cases[] = {{61, taxi_at, 0, 0}, {631, river_at, 1, 0}};
	for (auto& c : cases) {
		std::string old = b.substr(0, c.cut);
		int v = c.version;
		std::memcpy(&old[1], &v, 4);
		fs::remove(written());
		tf_write_all(dir / "Resources" / "Earth nav data" / "+30-120" / "+33-119.env", old);
		ASSERT_EQ(IO_env(0), 1) << v;
		EXPECT_EQ(roads().size(), 1u) << v;
		EXPECT_EQ(taxis().size(), c.taxis) << v;
		EXPECT_EQ(rivers().size(), c.rivers) << v;
	}

	// Two columns of equal longitude: separated, and the notice names the later vertex.
	tf_blank_tile(0, 33, -119);
	tf_alerts.clear();
	planelon[21][30] = planelon[20][30];
	check_env();
	EXPECT_GE(planelon[21][30] - planelon[20][30], 0.0002f - 1e-5f);
	EXPECT_LT(planelon[20][30], planelon[21][30]);
	ASSERT_EQ(tf_alerts_with("out of order"), 1);
	EXPECT_EQ(tf_alerts.back().lines[2], "(21)");
	EXPECT_EQ(tf_alerts.back().lines[3], "(30)");
}

TEST_F(TileFile, LinePointsHeldBeforeWriting)
{
	add_line_point(roads(), 34.5f, -118.5f, 1.0f);  // north of the tile
	add_line_point(roads(), 33.5f, -118.4f, 0.0f);  // no chain flag
	std::string b = write_bytes();
	EXPECT_EQ(tf_alerts_with("off the tile"), 1);
	EXPECT_EQ(tf_alerts_with("no chain flag"), 1);
	for (const tf_alert& a : tf_alerts) EXPECT_NE(a.type, 17) << a.lines[0];
	EXPECT_EQ(tf_le_int(b, OBJECTS + 4) / 10000, 9999);  // on the north edge
	EXPECT_LT(tf_le_int(b, OBJECTS + 8), 0);            // now ends its chain
}

TEST_F(TileFile, EveryShippedTileWrittenBackUnchanged)
{
	int tiles = 0;
	const fs::path shipped = fs::path(VL_INSTALL_DIR) / "Resources";
	for (int planet = 0; planet < 2; planet++) {
		const fs::path from = shipped / (planet ? "Mars nav data" : "Earth nav data");
		if (!fs::exists(from)) continue;
		for (const auto& e : fs::recursive_directory_iterator(from)) {
			if (e.path().extension() != ".env") continue;
			std::string name = e.path().stem().string();
			int lat = std::stoi(name.substr(0, 3)), lon = std::stoi(name.substr(3));
			const fs::path copy = dir / "Resources" / (planet ? "Mars nav data" : "Earth nav data") /
			                      e.path().parent_path().filename() / e.path().filename();
			fs::create_directories(copy.parent_path());
			fs::copy_file(e.path(), copy, fs::copy_options::overwrite_existing);
			tf_blank_tile(planet, (float)lat, (float)lon);
			tf_alerts.clear();
			ASSERT_EQ(IO_env(0), 1) << e.path();
			ASSERT_EQ(IO_env(1), 1) << e.path();
			EXPECT_TRUE(tf_alerts.empty()) << e.path() << ": " << tf_alerts[0].lines[0];
			const fs::path out = dir / "Custom Scenery" / "New Custom Scenery" /
			                     (planet ? "Mars nav data" : "Earth nav data") /
			                     e.path().parent_path().filename() / e.path().filename();
			EXPECT_TRUE(tf_read_all(out) == tf_read_all(e.path())) << e.path();
			fs::remove_all(dir / "Custom Scenery" / "New Custom Scenery");
			fs::remove(copy);
			tiles++;
		}
	}
	EXPECT_GT(tiles, 0) << "no shipped tiles in " << shipped;
}

TEST_F(TileFile, SimulatorReaderReadsTheWrittenTile)
{
	for (int i = 0; i <= 150; i++)
		for (int j = 0; j <= 200; j++) {
			planexyz[i][j][1] = (float)((i * 7 + j * 13) % 900);
			landuse[i][j] = (unsigned short)((i + j) % 3 == 0 ? 15 : 8);
		}
	planelat[40][50] += 0.001f;
	planelon[40][50] -= 0.0015f;
	add_line_point(roads(), 33.25f, -118.75f, 1.0f);
	add_line_point(roads(), 33.5f, -118.5f, -999.0f);
	add_line_point(rivers(), 33.6f, -118.6f, 1.0f);
	add_line_point(rivers(), 33.7f, -118.9f, -999.0f);
	ASSERT_EQ(IO_env(1), 1);
	float lat[151][201], lon[151][201], ele[151][201];
	unsigned short lu[151][201];
	for (int i = 0; i <= 150; i++)
		for (int j = 0; j <= 200; j++)
			lat[i][j] = planelat[i][j], lon[i][j] = planelon[i][j], ele[i][j] = planexyz[i][j][1], lu[i][j] = landuse[i][j];

	// The simulator's region of one tile holds the written tile at its south-west corner.
	REGION_empty_cell_lists();
	ren.ground_is_vis = 1;
	read_a_quadrant(33, 0, -119, 0, 1);
	EXPECT_EQ(tf_alerts_with(""), 0);
	int lines = 0;
	for (int i = 0; i < REGION_IDIM; i++)
		for (int j = 0; j < REGION_JDIM; j++) lines += (int)(buc[i][j].vec_roads.size() + buc[i][j].vec_river.size());
	EXPECT_GT(lines, 0);
	for (int i = 0; i <= 150; i += 10)
		for (int j = 0; j <= 200; j += 10) {
			double la, lo, el;
			xdob_latlonel_with_xyz(&la, &lo, &el, planexyz[i][j][0], planexyz[i][j][1], planexyz[i][j][2]);
			EXPECT_NEAR(la, lat[i][j], 2e-4) << i << "," << j;
			EXPECT_NEAR(lo, lon[i][j], 2e-4) << i << "," << j;
			EXPECT_NEAR(el, ele[i][j], 1.0) << i << "," << j;
			EXPECT_EQ(landuse[i][j], lu[i][j]) << i << "," << j;
		}
	double la, lo, el;
	xdob_latlonel_with_xyz(&la, &lo, &el, planexyz[40][50][0], planexyz[40][50][1], planexyz[40][50][2]);
	EXPECT_NEAR(la, lat[40][50], 2e-4);
	EXPECT_NEAR(lo, lon[40][50], 2e-4);
}

TEST_F(TileFile, DamagedTilesRefused)
{
	std::string good = write_bytes();
	ASSERT_EQ(good.size(), OBJECTS + 4 + 5 * 4 + 9);
	auto with_int = [&](size_t at, int v) {
		std::string b = good;
		std::memcpy(&b[at], &v, 4);
		return b;
	};
	auto with_object = [&](const std::string& name, bool terminated) {
		std::string b = good.substr(0, OBJECTS);
		int kind = 8;
		float lat = 33.5f, lon = -118.5f, head = 90.0f;
		b.append((const char*)&kind, 4).append((const char*)&lat, 4).append((const char*)&lon, 4).append((const char*)&head, 4);
		std::string field(150, terminated ? '\0' : 'a');
		if (terminated) field.replace(0, name.size(), name);
		return b + field + good.substr(OBJECTS);
	};
	auto with_texture = [&](const std::string& name) {
		std::string field(150, '\0');
		field.replace(0, name.size(), name);
		return good + field;
	};
	struct { const char* what; std::string bytes; const char* reason; } cases[] = {
	    {"cut short", good.substr(0, vertex_at(80, 100)), "cut short"},
	    {"vertex code", with_int(vertex_at(7, 7), 0x7FFFFFFF), "out of range"},
	    {"line point", good.substr(0, OBJECTS + 4) + std::string((const char*)"\x40\x0a\x5d\x06", 4) + good.substr(OBJECTS + 4),
	     "linear segment"},
	    {"object parent", with_object("../../x", true), "object name"},
	    {"object absolute", with_object("/etc/x", true), "object name"},
	    {"object unended", with_object("", false), "object name"},
	    {"texture parent", with_texture("a/../../b"), "texture name"},
	    {"texture absolute", with_texture("C:x"), "texture name"},
	    {"texture unended", good + std::string(150, 'b'), "texture name"},
	};
	const fs::path file = written();
	for (auto& c : cases) {
		tf_write_all(file, c.bytes);
		tf_alerts.clear();
		landuse[3][3] = 8;
		EXPECT_EQ(IO_env(0), 0) << c.what;
		ASSERT_EQ(tf_alerts.size(), 1u) << c.what;
		std::string all = tf_alerts[0].lines[0] + tf_alerts[0].lines[3];
		std::string low = all;
		for (char& ch : low) ch = (char)tolower((unsigned char)ch);
		EXPECT_NE(low.find(c.reason), std::string::npos) << c.what << ": " << all;
		EXPECT_NE(tf_alerts[0].lines[3].find("+33-119.env"), std::string::npos) << c.what;
		EXPECT_EQ(landuse[3][3], 15) << c.what;  // shown flat
		EXPECT_EQ(terraforge::stg.env_dirty, 0);
	}

	// Saving over the file that was not read asks first; not saving leaves it as it was.
	const std::string damaged = tf_read_all(file);
	terraforge::stg.env_dirty = 1;
	tf_script_questions({2});
	EXPECT_EQ(WRL_save_tile_menu(), 0);
	EXPECT_EQ(tf_questions.size(), 1u);
	EXPECT_EQ(terraforge::stg.env_dirty, 1);
	EXPECT_TRUE(tf_read_all(file) == damaged);
	tf_script_questions({1});
	EXPECT_EQ(WRL_save_tile_menu(), 1);
	EXPECT_EQ(terraforge::stg.env_dirty, 0);
	EXPECT_EQ(IO_env(0), 1);
}

// The shipped airport and navaid files of each planet, read and written back by the editor's
// save commands unedited, come back byte for byte.
TEST_F(TileFile, ShippedAirportAndNavaidFilesWrittenBackUnchanged)
{
	const char* planets[2] = {"Earth nav data", "Mars nav data"};
	for (int p = 0; p < 2; p++) {
		const fs::path shipped = fs::path(VL_INSTALL_DIR) / "Resources" / planets[p];
		for (const char* name : {"apt.dat", "nav.dat"}) {
			if (!fs::exists(shipped / name)) continue;
			SCOPED_TRACE(std::string(planets[p]) + " " + name);
			const fs::path mine = dir / "Resources" / planets[p] / name;
			fs::copy_file(shipped / name, mine, fs::copy_options::overwrite_existing);
			const std::string before = tf_read_all(mine);
			set_planet_specs(p);
			env.planet = p;
			vec_apt.clear();
			vec_nav.clear();
			if (std::string(name) == "apt.dat") {
				ASSERT_EQ(IO_apt(2, ""), 1);
				ASSERT_FALSE(vec_apt.empty());
				ASSERT_EQ(IO_apt(1, ""), 1);
			} else {
				ASSERT_EQ(IO_nav(0), 1);
				ASSERT_FALSE(vec_nav.empty());
				ASSERT_EQ(IO_nav(1), 1);
			}
			const std::string after = tf_read_all(mine);
			EXPECT_EQ(after.size(), before.size());
			EXPECT_TRUE(after == before);
		}
	}
	vec_apt.clear();
	vec_nav.clear();
	set_planet_specs(0);
	env.planet = 0;
}

// A damaged tile of another package is refused and shown as sea; a Save would put that sea
// into the new package, which then covers the area: nothing is written unless the user agrees
// to a question that says so.
TEST_F(TileFile, SavingARefusedTileOfAnotherPackageAsksFirst)
{
	std::string good = write_bytes();
	fs::remove_all(dir / "Custom Scenery" / "New Custom Scenery");
	const fs::path other = dir / "Custom Scenery" / "A package" / "Earth nav data" / "+30-120" / "+33-119.env";
	fs::create_directories(other.parent_path());
	tf_write_all(other, good.substr(0, vertex_at(80, 100)));
	const std::string damaged = tf_read_all(other);
	tf_alerts.clear();
	EXPECT_EQ(IO_env(0), 0);
	ASSERT_EQ(tf_alerts.size(), 1u);

	const struct {
		int answer;
		bool written;
	} cases[] = {{2, false}, {3, false}, {1, true}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.answer);
		terraforge::stg.env_dirty = 1;
		tf_script_questions({c.answer});
		EXPECT_EQ(WRL_save_tile_menu(), c.written ? 1 : 0);
		ASSERT_EQ(tf_questions.size(), 1u);
		EXPECT_NE(tf_questions[0].find("sea"), std::string::npos) << tf_questions[0];
		EXPECT_NE(tf_questions[0].find("+33-119.env"), std::string::npos) << tf_questions[0];
		EXPECT_EQ(fs::exists(written()), c.written);
		EXPECT_TRUE(tf_read_all(other) == damaged);
	}
	// Once saved, the tile is the user's: the next save asks nothing.
	tf_script_questions({});
	EXPECT_EQ(WRL_save_tile_menu(), 1);
	EXPECT_TRUE(tf_questions.empty());
}

// A tile from the shared tile writer reads in Terraforge and in the simulator without a word,
// and Terraforge saves it again byte for byte: elevations at the ends the file holds, every
// land use class, objects of every standing kind at the tile's corners, chains of every line
// list, custom texture placements and texture names with blanks and in any case.
TEST_F(TileFile, WhatTheTileWriterWritesReadsBackAndSavesTheSameBytes)
{
	struct Case {
		const char* what;
		void (*edit)(DSN_tile&);
	} cases[] = {
	    {"open sea", [](DSN_tile&) {}},
	    {"elevations and land use",
	     [](DSN_tile& t) {
		     for (int j = 0; j <= 200; j++)
			     for (int i = 0; i <= 150; i++) {
				     DSN_tile_vertex& v = DSN_tile_at(&t, i, j);
				     v.ele = (float)((i * 37 + j * 11) % 3000);
				     v.landuse = (i + j) % 16;
			     }
		     DSN_tile_at(&t, 3, 4).ele = -10000.0f;
		     DSN_tile_at(&t, 4, 4).ele = 55025.0f;
		     DSN_tile_at(&t, 5, 4).ele = 0.0f;
	     }},
	    {"objects at the corners",
	     [](DSN_tile& t) {
		     const int kinds[4] = {2, 3, 5, 6};
		     for (int k = 0; k < 4; k++) {
			     DSN_tile_object o;
			     o.kind = kinds[k];
			     o.lat = 33.0f + (k & 1);
			     o.lon = -119.0f + (k >> 1);
			     o.value = k == 0 ? 0.0f : 100.0f * (float)k;
			     t.obj.push_back(o);
		     }
	     }},
	    {"lines of every list",
	     [](DSN_tile& t) {
		     for (int l = 0; l < 6; l++) {
			     t.lines[l].push_back({33.0f, -119.0f, 1.0f});
			     t.lines[l].push_back({33.5f + 0.05f * (float)l, -118.5f, 1.0f});
			     t.lines[l].push_back({34.0f, -118.0f, -999.0f});
		     }
	     }},
	    {"custom textures",
	     [](DSN_tile& t) {
		     t.tex = {"Fields/Rice Paddy", "a", "UPPER CASE/name with blanks"};
		     DSN_tile_vertex& v = DSN_tile_at(&t, 10, 10);
		     v.landuse = 1000;
		     DSN_tile_vertex& w = DSN_tile_at(&t, 20, 30);
		     w.landuse = 1002;
		     w.tex_polys = 2, w.i_in = 1, w.j_in = 1;
		     const float st[4][2] = {{0.5f, 0.5f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}};
		     std::memcpy(w.st, st, sizeof st);
	     }},
	};
	const fs::path stored = dir / "Resources" / "Earth nav data" / "+30-120" / "+33-119.env";
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		DSN_tile t;
		DSN_tile_init(&t, 0, 33, -119);
		c.edit(t);
		std::vector<unsigned char> bytes;
		DSN_tile_result res;
		ASSERT_EQ(DSN_tile_encode(&t, &bytes, &res), 1) << res.error;
		const std::string first(bytes.begin(), bytes.end());
		tf_write_all(stored, first);

		tf_blank_tile(0, 33, -119);
		tf_alerts.clear();
		ASSERT_EQ(IO_env(0), 1);
		ASSERT_EQ(IO_env(1), 1);
		for (const tf_alert& a : tf_alerts) ADD_FAILURE() << a.lines[0] << " " << a.lines[1];
		const std::string second = tf_read_all(written());
		ASSERT_EQ(second.size(), first.size());
		size_t at = 0;
		while (at < first.size() && first[at] == second[at]) at++;
		EXPECT_EQ(at, first.size()) << "the saved tile differs from the one read, first at byte " << at;

		REGION_empty_cell_lists();
		ren.ground_is_vis = 1;
		tf_alerts.clear();
		read_a_quadrant(33, 0, -119, 0, 1);
		for (const tf_alert& a : tf_alerts) ADD_FAILURE() << "simulator: " << a.lines[0] << " " << a.lines[1];
		fs::remove_all(dir / "Custom Scenery" / "New Custom Scenery");
	}
}

// The tile reader: field encodings, byte orders, where tiles are found, state codes, urban
// classes, texture slots, the antimeridian, and malformed tiles refused while the load goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "support/region_support.h"
#include "world/INITNAV.h"
#include "world/INITNAV_lines.h"
#include "world/INITNAV_obs.h"
#include "world/INITNAV_tile.h"
#include "world/REGION.h"

namespace {

const char* kDefault = "Resources/Earth nav data/";

// Writes v in the byte order of the machine and checks no bounds: at + 4 must lie within the
// buffer, so patch before cutting the bytes short.
void put32(std::vector<unsigned char>* b, size_t at, int32_t v)
{
	memcpy(b->data() + at, &v, 4);
}

// Five header bytes (the byte-order letter and the 32-bit version) precede the vertices, which
// take 10 bytes each in rows of 151 from the south. Vertex (5, 5) is at 5 + 10 * (5 * 151 + 5) =
// 7605; its location code comes first and its state code at + 6.
size_t VertexAt(int i, int j) { return 5 + 10 * ((size_t)j * 151 + i); }
// The first byte after the vertices: 5 + 10 * 151 * 201.
const size_t kObjects = 303515;

class TileRead : public RegionTest {};

TEST_F(TileRead, EncodingsComeBackAsWritten)
{
	DSN_tile t;
	FlatTile(&t, 0, 34, -118, 0.0f, 5);
	// On the south row, which the fold repair leaves alone (a 55 km spike leans far out).
	DSN_tile_at(&t, 10, 0).ele = -10100.0f;
	DSN_tile_at(&t, 20, 0).ele = 60000.0f;
	DSN_tile_at(&t, 30, 0).ele = 123.9f;
	SaveTile(&t, kDefault);
	LoadAt(34.0f, -118.0f);
	EXPECT_NEAR(VertexElevation(10, 0), -10000.0, 0.5);
	EXPECT_NEAR(VertexElevation(20, 0), 55025.0, 0.5);
	EXPECT_NEAR(VertexElevation(30, 0), 123.0, 0.5);
	// The north-east corner (code 99,999,999) lies exactly on the tile's corner.
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, 35.0, -117.0, 0.0);
	EXPECT_NEAR(planexyz[150][200][0], x, 0.05);
	EXPECT_NEAR(planexyz[150][200][2], z, 0.05);
	EXPECT_EQ(landuse[150][200], 5);
}

// Everything one load leaves in the region, for comparing two loads.
struct RegionCopy {
	std::vector<float> xyz;
	std::vector<unsigned short> lu;
	std::vector<float> lines;
	std::vector<std::string> objects;
};

// Flattens the region so that two loads compare with ==. Positions and lines are compared exactly
// and in list order, objects only to the six decimals that to_string prints.
RegionCopy Copy()
{
	RegionCopy c;
	// Both ends are included: three tiles of 150 steps by two of 200 share their edge lines, which
	// makes 451 by 401 vertices.
	for (int i = 0; i <= 450; i++)
		for (int j = 0; j <= 400; j++) {
			c.xyz.insert(c.xyz.end(), planexyz[i][j], planexyz[i][j] + 3);
			c.lu.push_back(landuse[i][j]);
			for (int k = 0; k < 6; k++)
				for (const vec_lin_struct& e : LIN_list(i, j, k))
					c.lines.insert(c.lines.end(), e.data, e.data + 12);
		}
	for (const obs_lis_struct& o : obs_lis)
		c.objects.push_back(o.basic_path + " " + std::to_string(o.typ) + " " + std::to_string(o.x_cent) +
		                    " " + std::to_string(o.z_cent) + " " + std::to_string(o.psi) + " " +
		                    std::to_string(o.dh));
	return c;
}

TEST_F(TileRead, BigEndianTwinReadsTheSame)
{
	DSN_tile t;
	FlatTile(&t, 0, 34, -118, 250.0f, 5);
	// Covers an object with a name and one without, three kinds of line and a custom texture, so
	// that each sort of record passes through the byte swap. The last point of each line carries
	// -999 in its third field.
	t.obj.push_back({3, 34.5f, -117.5f, 200.0f, ""});
	t.obj.push_back({8, 34.25f, -117.25f, 45.0f, "sheds/shed"});
	t.lines[DSN_ROADS] = {{34.1f, -117.9f, 1.0f}, {34.11f, -117.8f, 1.0f}, {34.2f, -117.7f, -999.0f}};
	t.lines[DSN_TAXIS] = {{34.3f, -117.3f, 1.0f}, {34.301f, -117.29f, -999.0f}};
	t.lines[DSN_RIVER] = {{34.6f, -117.6f, 1.0f}, {34.62f, -117.5f, -999.0f}};
	t.tex = {"ground/sand"};
	DSN_tile_at(&t, 40, 40).landuse = 1000;
	std::vector<unsigned char> b = SaveTile(&t, kDefault);
	// The random state is taken before the first load and put back before the second, so that
	// anything drawn while loading comes out alike and a difference can only stem from the byte
	// order.
	uint32_t seed = SYS_rand_state();
	LoadAt(34.0f, -118.0f);
	RegionCopy little = Copy();
	// Without lines and objects in the first copy, the comparisons below would hold for two empty
	// lists.
	ASSERT_FALSE(little.lines.empty());
	ASSERT_EQ(little.objects.size(), 2u);

	SaveBytes(TileBigEndian(b, 0), 34, -118, kDefault);
	// With the slots emptied, the second load has to fill them from the names in the swapped file.
	for (auto& p : cus_tex_path) p.clear();
	SYS_rand_restore(seed);
	LoadAt(34.0f, -118.0f);
	RegionCopy big = Copy();
	EXPECT_EQ(big.xyz, little.xyz);
	EXPECT_EQ(big.lu, little.lu);
	EXPECT_EQ(big.lines, little.lines);
	EXPECT_EQ(big.objects, little.objects);
	EXPECT_EQ(g_alert_count, 0);
}

// Each folder's tile has its own elevation, which tells the one that was read: 100 for A, 200 for
// B, 300 for the default. B is written before A, so the order of creation cannot pass for the
// order of names.
TEST_F(TileRead, PackagesInNameOrderThenTheDefaultFolder)
{
	DSN_tile t;
	FlatTile(&t, 0, 34, -118, 200.0f, 5);
	SaveTile(&t, "Custom Scenery/B pkg/Earth nav data/");
	FlatTile(&t, 0, 34, -118, 100.0f, 5);
	SaveTile(&t, "Custom Scenery/A pkg/Earth nav data/");
	FlatTile(&t, 0, 34, -118, 300.0f, 5);
	SaveTile(&t, kDefault);
	LoadAt(34.0f, -118.0f);
	EXPECT_NEAR(VertexElevation(75, 100), 100.0, 0.5);
	// Reads this one tile again, so that custom_scene_path speaks of it and not of whichever tile
	// the load read last.
	read_a_quadrant(34, 0, -118, 0, 1);
	EXPECT_EQ(stl.custom_scene_path, cus_path + "A pkg:");

	// A version-631 tile is refused in a package; the default folder's tile is read instead.
	std::vector<unsigned char> b = SaveTile(&t, kDefault);
	put32(&b, 1, 631);
	SaveBytes(b, 34, -118, "Custom Scenery/A pkg/Earth nav data/");
	SaveBytes(b, 34, -118, "Custom Scenery/B pkg/Earth nav data/");
	// The tiles refused in the packages carry 300, so a reading of 400 can only come from the
	// default folder.
	FlatTile(&t, 0, 34, -118, 400.0f, 5);
	SaveTile(&t, kDefault);
	LoadAt(34.0f, -118.0f);
	EXPECT_NEAR(VertexElevation(75, 100), 400.0, 0.5);
	read_a_quadrant(34, 0, -118, 0, 1);
	EXPECT_EQ(stl.custom_scene_path, "");

	// In the default folder versions 631 and 61 are read.
	for (int version : {631, 61}) {
		b = SaveTile(&t, kDefault);
		put32(&b, 1, version);
		SaveBytes(b, 34, -118, kDefault);
		LoadAt(34.0f, -118.0f);
		EXPECT_NEAR(VertexElevation(75, 100), 400.0, 0.5) << version;
	}
	// Passing over an old version in a package is silent, unlike a damaged tile, which raises a
	// notice.
	EXPECT_EQ(g_alert_count, 0);
}

// No tile is written at all, so the whole region has to fall back to land use 15 at sea level. The
// samples take in the region's outer edges as well as points inside it.
TEST_F(TileRead, MissingTileIsSeaAtLevel)
{
	LoadAt(34.0f, -118.0f);
	for (int i : {0, 75, 450})
		for (int j : {0, 100, 400}) {
			EXPECT_EQ(landuse[i][j], 15);
			EXPECT_NEAR(VertexElevation(i, j), 0.0, 0.05);
			EXPECT_EQ(is_apt[i][j], 0);
		}
	EXPECT_EQ(planest[75][100][2][0], 1.0f);
	EXPECT_TRUE(buc[75][100].vec_roads.empty());
}

TEST_F(TileRead, StateCodesSplitIntoTheirDigits)
{
	DSN_tile t;
	FlatTile(&t, 0, 34, -118, 0.0f, 5);
	std::vector<unsigned char> b;
	DSN_tile_encode(&t, &b, nullptr);
	// 5,000,015 holds land use 15 in its low digits and body 5 in the millions, and leaves the
	// texture square at its default unit corners.
	put32(&b, VertexAt(5, 5) + 6, 5000015);
	// 321,400,015 has 321 in the millions, of which one byte keeps 321 - 256 = 65. It also moves
	// the texture square: corner 0 goes to (1.5, 1.0), and corner 2 to 2.0 along the first axis,
	// half a unit further on.
	put32(&b, VertexAt(6, 5) + 6, 321400015);
	SaveBytes(b, 34, -118, kDefault);
	LoadAt(34.0f, -118.0f);
	EXPECT_EQ(landuse[5][5], 15);
	EXPECT_EQ(ter_body_id[5][5], 5);
	const float unit[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	EXPECT_EQ(memcmp(planest[5][5], unit, sizeof(unit)), 0);
	EXPECT_EQ(landuse[6][5], 15);
	EXPECT_EQ((unsigned char)ter_body_id[6][5], 65);
	EXPECT_FLOAT_EQ(planest[6][5][0][0], 1.5f);
	EXPECT_FLOAT_EQ(planest[6][5][0][1], 1.0f);
	EXPECT_FLOAT_EQ(planest[6][5][2][0], 2.0f);
}

// A tile filled with land use 1 comes back as 81, 82 or 83 depending on the vertex's place in the
// region, and as 80 beside water. On Mars land use 1 is left as it is.
TEST_F(TileRead, UrbanClassesFollowTheRegionPattern)
{
	DSN_tile t;
	FlatTile(&t, 0, 34, -118, 0.0f, 1);
	SaveTile(&t, kDefault);
	LoadAt(34.0f, -118.0f);
	EXPECT_EQ(landuse[40][30], 82);
	EXPECT_EQ(landuse[40][32], 83);
	EXPECT_EQ(landuse[45][35], 81);
	// Next to the open water of the missing tile east, outlay stays outlay.
	EXPECT_EQ(landuse[149][35], 80);

	set_planet_specs(1);
	DSN_tile m;
	FlatTile(&m, 1, 0, 0, 0.0f, 1);
	SaveTile(&m, "Resources/Mars nav data/");
	LoadAt(0.0f, 0.0f);
	EXPECT_EQ(landuse[10][10], 1);
	// SetUp resets env.planet but does not call set_planet_specs, so Earth's have to be put back
	// here for the tests that follow.
	set_planet_specs(0);
}

// In a file, land use 1000 + n means the nth name of that tile's own list; in the region it means
// 1000 + slot. Index 1 of the west tile and index 0 of the east tile name the same picture, so
// both must end up on one slot.
TEST_F(TileRead, TextureSlotsSharedAndUntitledSkipped)
{
	DSN_tile a, b;
	FlatTile(&a, 0, 34, -118, 0.0f, 5);
	a.tex = {"unused", "rock/granite"};
	for (int i = 10; i < 20; i++) DSN_tile_at(&a, i, 10).landuse = 1001;
	std::vector<unsigned char> bytes;
	DSN_tile_encode(&a, &bytes, nullptr);
	// The names close the file at 150 bytes each, so two of them start 300 bytes before its end.
	// No vertex uses the first, and the writer has put "Untitled" in its place.
	size_t names = bytes.size() - 300;
	ASSERT_STREQ((const char*)&bytes[names], "Untitled");
	// Same length, other case: the zero byte after the name stays, and the reader must still skip
	// the entry.
	memcpy(&bytes[names], "UnTiTlEd", 8);
	SaveBytes(bytes, 34, -118, kDefault);
	FlatTile(&b, 0, 34, -117, 0.0f, 5);
	b.tex = {"rock/granite"};
	DSN_tile_at(&b, 30, 30).landuse = 1000;
	SaveTile(&b, kDefault);
	LoadAt(34.0f, -118.0f);
	int used = 0, slot = -1;
	for (int n = 0; n < CUS_TEX_MAX; n++)
		if (!cus_tex_path[n].empty()) {
			used++;
			slot = n;
		}
	ASSERT_EQ(used, 1);
	EXPECT_NE(cus_tex_path[slot].find("rock/granite.bmp"), std::string::npos);
	EXPECT_EQ(landuse[15][10], 1000 + slot);
	// The east tile begins at region column 150, so its vertex (30, 30) is at column 180.
	EXPECT_EQ(landuse[150 + 30][30], 1000 + slot);
	EXPECT_EQ(ter_body_id[15][10], 0);
	EXPECT_EQ(tex_use_is_other_quadrant[15][10], 1);
}

// Finds the first slot whose path contains the name followed by ".bmp". An absent name gives -1,
// and 1000 + -1 = 999 is below the texture land uses, so a comparison with it fails.
int SlotOf(const std::string& name)
{
	for (int n = 0; n < CUS_TEX_MAX; n++)
		if (cus_tex_path[n].find(name + ".bmp") != std::string::npos) return n;
	return -1;
}

// Region column 150 is both the west tile's last line and the east tile's first. The first load
// has only the west tile; the second adds the two east of it and must replace the texture on the
// shared line.
TEST_F(TileRead, EdgeLinesTakeTheTexturesOfTheTileReadLast)
{
	DSN_tile a, b;
	FlatTile(&a, 0, 34, -118, 0.0f, 5);
	a.tex = {"tex/west"};
	for (int j = 0; j <= 200; j++) DSN_tile_at(&a, 150, j).landuse = 1000;
	SaveTile(&a, kDefault);
	LoadAt(34.0f, -118.0f);
	// No tile east: the tile's own east line keeps its texture.
	EXPECT_EQ(landuse[150][50], 1000 + SlotOf("tex/west"));
	FlatTile(&b, 0, 34, -117, 0.0f, 5);
	b.tex = {"tex/other", "tex/east"};
	for (int j = 0; j <= 200; j++) DSN_tile_at(&b, 0, j).landuse = 1001;
	// Keeps "tex/other" in use, since the writer replaces a name that no vertex uses. The line at
	// column 0 thus has to be resolved through index 1 of a list with two real names.
	DSN_tile_at(&b, 5, 5).landuse = 1000;
	// Its east line is the region's east edge.
	DSN_tile c;
	FlatTile(&c, 0, 34, -116, 0.0f, 5);
	c.tex = {"tex/edge"};
	for (int j = 0; j <= 200; j++) DSN_tile_at(&c, 150, j).landuse = 1000;
	SaveTile(&b, kDefault);
	SaveTile(&c, kDefault);
	LoadAt(34.0f, -118.0f);
	EXPECT_EQ(landuse[150][50], 1000 + SlotOf("tex/east"));
	EXPECT_EQ(landuse[450][50], 1000 + SlotOf("tex/edge"));
	EXPECT_EQ(SlotOf("tex/west"), -1);  // no vertex uses it any more: freed
}

TEST_F(TileRead, TexturesBeyondTheSlotsGetNoneAndANotice)
{
	for (int n = 0; n < CUS_TEX_MAX; n++) cus_tex_path[n] = "taken " + std::to_string(n);
	DSN_tile t;
	FlatTile(&t, 0, 34, -118, 0.0f, 5);
	t.tex = {"rock/granite"};
	DSN_tile_at(&t, 12, 12).landuse = 1000;
	SaveTile(&t, kDefault);
	// Does by hand the set-up that reading a single tile needs. A full load would not do here,
	// because it frees slots that no vertex uses, and the "taken" ones are just that.
	env.lat_sou = 34.0f;
	env.lon_wes = -118.0f;
	REGION_set_bounds();
	memset(tex_use_is_other_quadrant, 0, sizeof(tex_use_is_other_quadrant));
	EXPECT_NO_THROW(read_a_quadrant(34, 0, -118, 0, 1));
	EXPECT_EQ(g_last_alert.lines[0], "Too many custom textures!");
	EXPECT_EQ(g_last_alert.type, 16);
	// The vertex loses its texture and falls to land use 0, and the last slot still holds its old
	// name: nothing was pushed out to make room.
	EXPECT_EQ(landuse[12][12], 0);
	EXPECT_EQ(cus_tex_path[CUS_TEX_MAX - 1], "taken 5999");
}

TEST_F(TileRead, TileAtMinus180IsReadAs180)
{
	DSN_tile t;
	FlatTile(&t, 0, 0, 180, 777.0f, 5);
	SaveTile(&t, kDefault);
	std::string name;
	return_latlon_str_ENV(0, 180, &name);
	EXPECT_EQ(name, "+00+180/+00+180.env");
	// The corner is given as -180 while the file is named +180, so the reader has to turn one into
	// the other to find it. Both name the same meridian, which is why vertex (0, 0) is checked
	// against longitude 180.
	LoadAt(0.0f, -180.0f);
	EXPECT_NEAR(VertexElevation(75, 100), 777.0, 0.5);
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, 0.0, 180.0, 777.0);
	EXPECT_NEAR(planexyz[0][0][0], x, 0.1);
	EXPECT_NEAR(planexyz[0][0][2], z, 0.1);
}

// Malformed tiles: each is refused whole with a notice naming the file and the reason, its part
// of the region stays open water, and the rest of the region loads.
struct BadCase {
	// Selects the damage in the loop below and labels a failure. Its spelling must match the
	// comparisons there, or the tile stays intact and the case fails for want of an alert.
	const char* what;
	const char* reason;
};

TEST_F(TileRead, MalformedTilesAreRefusedAndTheLoadGoesOn)
{
	const BadCase cases[] = {
	    {"vertex outside", "Terrain lat/lon out of range!"},
	    {"object outside", "Found an object outside of the ENV file!"},
	    {"object kind 7", "Bad object type!"},
	    {"object kind 42", "Bad object type!"},
	    {"line point outside", "Lat lon out of range for linear segment!"},
	    {"cut in vertices", "The file is cut short!"},
	    {"cut in objects", "The file is cut short!"},
	    {"cut in a line", "The file is cut short!"},
	    {"object name up", "Bad object name!"},
	    {"object name absolute", "Bad object name!"},
	    {"texture name up", "Bad texture name!"},
	    {"land use out of range", "Bad land use!"},
	};
	DSN_tile good;
	// The undamaged neighbour to the east shows that the load goes on: its 400 m are looked for at
	// column 225, half-way across the second tile.
	FlatTile(&good, 0, 34, -117, 400.0f, 5);
	SaveTile(&good, kDefault);
	for (const BadCase& c : cases) {
		std::string w = c.what;
		DSN_tile t;
		FlatTile(&t, 0, 34, -118, 250.0f, 5);
		if (w == "object outside") t.obj.push_back({2, 34.5f, -116.95f, 50.0f, ""});
		if (w == "cut in objects") t.obj.push_back({3, 34.5f, -117.5f, 50.0f, ""});
		if (w == "object kind 7") t.obj.push_back({7, 34.5f, -117.5f, 50.0f, ""});
		if (w == "object kind 42") t.obj.push_back({2, 34.5f, -117.5f, 50.0f, ""});
		if (w == "line point outside" || w == "cut in a line")
			t.lines[DSN_ROADS] = {{34.1f, -117.9f, 1.0f}, {34.2f, -117.8f, -999.0f}};
		if (w == "object name up") t.obj.push_back({8, 34.5f, -117.5f, 0.0f, "../../elsewhere/x"});
		if (w == "object name absolute") t.obj.push_back({8, 34.5f, -117.5f, 0.0f, "/etc/passwd"});
		if (w == "texture name up") {
			t.tex = {"../../outside"};
			DSN_tile_at(&t, 3, 3).landuse = 1000;
		}
		std::vector<unsigned char> b;
		ASSERT_EQ(DSN_tile_encode(&t, &b, nullptr), 1) << w;
		// Location codes end at 99,999,999, the north-east corner, so this one lies outside the
		// tile.
		if (w == "vertex outside") put32(&b, VertexAt(0, 0), 101000000);
		// An object record starts with its kind, so this turns the first object's 2 into 42.
		if (w == "object kind 42") put32(&b, kObjects, 42);
		// With no objects, four bytes stand before the first line point; the second + 4 skips the
		// point's first coordinate and reaches the other.
		if (w == "line point outside") put32(&b, kObjects + 4 + 4, -100010000);
		// 1000 bytes end in the middle of a vertex: 5 + 99 * 10 = 995. The next two cuts likewise
		// fall inside a record, 8 bytes into an object and 6 into a line point.
		if (w == "cut in vertices") b.resize(1000);
		if (w == "cut in objects") b.resize(kObjects + 8);
		if (w == "cut in a line") b.resize(kObjects + 4 + 6);
		if (w == "land use out of range") put32(&b, VertexAt(7, 7) + 6, 401600);
		SaveBytes(b, 34, -118, kDefault);
		g_alert_count = 0;
		EXPECT_NO_THROW(LoadAt(34.0f, -118.0f)) << w;
		EXPECT_EQ(g_alert_count, 1) << w;
		EXPECT_EQ(g_last_alert.type, 16) << w;
		EXPECT_EQ(g_last_alert.lines[0], c.reason) << w;
		EXPECT_NE(g_last_alert.lines[3].find("+34-118.env"), std::string::npos) << w;
		EXPECT_EQ(landuse[75][100], 15) << w;
		// The vertices were written at 250 m and precede the objects, lines and names in the file.
		// A height of 0 therefore shows that what was read before the fault is dropped too.
		EXPECT_NEAR(VertexElevation(75, 100), 0.0, 0.05) << w;
		EXPECT_TRUE(obs_lis.empty()) << w;
		EXPECT_TRUE(buc[10][10].vec_roads.empty()) << w;
		EXPECT_NEAR(VertexElevation(225, 100), 400.0, 0.5) << w;
	}
}

// A tile file that is there but is no tile (random bytes, another file, a header of no version
// read) is told as one cut short is, once, in the default folder and in a package alike; its
// area stays open water, the tiles beside it load, and the default tile of its name does not
// stand in for a package's damaged one.
TEST_F(TileRead, DamagedTilesAreEachToldOnceTheSameWay)
{
	DSN_tile t;
	FlatTile(&t, 0, 34, -118, 250.0f, 5);
	std::vector<unsigned char> good;
	ASSERT_EQ(DSN_tile_encode(&t, &good, nullptr), 1);
	// Fixed seeds give the same bytes on every run, so a failure can be repeated.
	auto random = [](size_t n, unsigned seed) {
		std::vector<unsigned char> b(n);
		std::minstd_rand rnd(seed);
		for (auto& c : b) c = (unsigned char)(rnd() & 0xff);
		return b;
	};
	// Changes a copy, so each case starts from the same intact tile.
	auto with = [&](std::function<void(std::vector<unsigned char>*)> change) {
		std::vector<unsigned char> b = good;
		change(&b);
		return b;
	};
	// The header decides between the two reasons before the length does: 300 random bytes are
	// unreadable although they are too few, while three bytes of a proper header count as cut
	// short.
	const char* cut = "The file is cut short!";
	const char* unreadable = "This is not a scenery file I can read!";
	const struct {
		const char* what;
		std::vector<unsigned char> bytes;
		const char* reason;
	} cases[] = {
	    {"random bytes of a tile's size", random(good.size(), 11), unreadable},
	    {"a few random bytes", random(300, 12), unreadable},
	    {"random bytes after an 'i'", with([&](std::vector<unsigned char>* b) {
		     auto r = random(b->size(), 13);
		     // Leaves byte 0 as the writer set it, so the letter passes and the version after it
		     // has to give the file away.
		     std::copy(r.begin() + 1, r.end(), b->begin() + 1);
	     }), unreadable},
	    {"a text file", {'n', 'o', 't', ' ', 'a', ' ', 't', 'i', 'l', 'e', '\n'}, unreadable},
	    {"a version never written", with([](std::vector<unsigned char>* b) { put32(b, 1, 700); }), unreadable},
	    {"a byte-order letter of neither order", with([](std::vector<unsigned char>* b) { (*b)[0] = 'x'; }), unreadable},
	    {"cut short in its vertices", with([](std::vector<unsigned char>* b) { b->resize(1000); }), cut},
	    {"cut short to its header", with([](std::vector<unsigned char>* b) { b->resize(5); }), cut},
	    {"cut short inside its header", with([](std::vector<unsigned char>* b) { b->resize(3); }), cut},
	    {"cut short to nothing", {}, cut},
	};
	DSN_tile east;
	FlatTile(&east, 0, 34, -117, 400.0f, 5);
	SaveTile(&east, kDefault);
	for (const char* where : {kDefault, "Custom Scenery/A pkg/Earth nav data/"}) {
		const bool package = std::string(where) != kDefault;
		if (package) {
			// Overwrites the damaged file that the first round left in the default folder. Its 300
			// m and land use 5 would show up below if it were read in place of the package's tile.
			FlatTile(&t, 0, 34, -118, 300.0f, 5);
			SaveTile(&t, kDefault);  // must not stand in for the package's tile
		}
		for (const auto& c : cases) {
			SCOPED_TRACE(std::string(c.what) + (package ? " in a package" : ""));
			SaveBytes(c.bytes, 34, -118, where);
			g_alert_count = 0;
			EXPECT_NO_THROW(LoadAt(34.0f, -118.0f));
			// Exactly one alert: neither the neighbours nor a second look at the same file may add
			// another.
			EXPECT_EQ(g_alert_count, 1);
			EXPECT_EQ(g_last_alert.type, 16);
			EXPECT_EQ(g_last_alert.lines[0], c.reason);
			EXPECT_EQ(g_last_alert.lines[1], "This scenery file is left out; its area stays open water.");
			EXPECT_NE(g_last_alert.lines[3].find("+34-118.env"), std::string::npos);
			EXPECT_EQ(g_last_alert.lines[3].find("Custom Scenery") != std::string::npos, package);
			EXPECT_EQ(landuse[75][100], 15);
			EXPECT_NEAR(VertexElevation(75, 100), 0.0, 0.05);
			EXPECT_NEAR(VertexElevation(225, 100), 400.0, 0.5);
			EXPECT_EQ(stl.custom_scene_path, "");
		}
	}
}

TEST_F(TileRead, NamesWithoutTheirZeroByteAreCutAt149)
{
	DSN_tile t;
	FlatTile(&t, 0, 34, -118, 0.0f, 5);
	t.obj.push_back({8, 34.5f, -117.5f, 0.0f, "x"});
	std::vector<unsigned char> b;
	DSN_tile_encode(&t, &b, nullptr);
	// The name field follows 16 bytes of kind, position and heading. Filling all 150 bytes removes
	// the closing zero, and the reader must stop at 149 characters without running into the bytes
	// behind.
	memset(&b[kObjects + 16], 'n', 150);
	SaveBytes(b, 34, -118, kDefault);
	LoadAt(34.0f, -118.0f);
	ASSERT_EQ(obs_lis.size(), 1u);
	std::string expect = cus_path + std::string(149, 'n') + ".obj";
	EXPECT_EQ(obs_lis[0].basic_path, expect);
	EXPECT_EQ(obs_lis[0].typ, 8);
	EXPECT_FLOAT_EQ(obs_lis[0].psi, 0.0f);
}

// The third value of kinds 2 and 6 is a height in feet. 299.9 keeps a block as kind 2, 300.0 turns
// it into one of kinds 90 to 93, and 100 ft come back as 100 * 0.3048 = 30.48 m.
TEST_F(TileRead, BlocksBelowAndFromThreeHundredFeet)
{
	DSN_tile t;
	FlatTile(&t, 0, 34, -118, 0.0f, 5);
	t.obj.push_back({2, 34.5f, -117.5f, 299.9f, ""});
	t.obj.push_back({2, 35.0f, -117.0f, 300.0f, ""});  // on the corner: accepted
	t.obj.push_back({6, 34.5f, -117.5f, 100.0f, ""});
	SaveTile(&t, kDefault);
	LoadAt(34.0f, -118.0f);
	ASSERT_EQ(obs_lis.size(), 3u);
	EXPECT_EQ(obs_lis[0].typ, 2);
	EXPECT_GE(obs_lis[1].typ, 90);
	EXPECT_LE(obs_lis[1].typ, 93);
	EXPECT_EQ(obs_lis[2].basic_path, "stacks");
	EXPECT_NEAR(obs_lis[2].dh, 30.48f, 0.01f);
}

}  // namespace

namespace {

TEST_F(TileRead, OneLoadTakesAtMost3000NewTextures)
{
	// Seven Mars tiles of 500 textures each name 3,500 textures in one region.
	set_planet_specs(1);
	// Six tiles in row 0, and a second row only at column 0: seven in all.
	for (int c = 0; c < 6; c++)
		for (int r = 0; r < 2 && (r == 0 || c == 0); r++) {
			DSN_tile t;
			FlatTile(&t, 1, r, c, 0.0f, 0);
			for (int n = 0; n < 500; n++) {
				t.tex.push_back("mars/" + std::to_string(r) + "_" + std::to_string(c) + "_" + std::to_string(n));
				// Gives each texture a vertex of its own, since an unused name would not be
				// written. Texture 499 lands on column 1 + 499 % 60 = 20, row 1 + 499 / 60 = 9.
				DSN_tile_at(&t, 1 + n % 60, 1 + n / 60).landuse = 1000 + n;
			}
			SaveTile(&t, "Resources/Mars nav data/");
		}
	EXPECT_NO_THROW(LoadAt(0.0f, 0.0f));
	EXPECT_EQ(g_last_alert.lines[0], "Too many custom textures!");
	EXPECT_EQ(g_last_alert.type, 16);
	int used = 0;
	for (int n = 0; n < CUS_TEX_MAX; n++) used += !cus_tex_path[n].empty();
	// The 3,500 names would fit into the table, so it is the limit for one load that stops them
	// here and not a lack of slots.
	EXPECT_EQ(used, REGION_MAX_NEW_TEXTURES);
	set_planet_specs(0);
}

}  // namespace

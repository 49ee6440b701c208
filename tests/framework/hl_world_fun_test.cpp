// World utility functions: float sanity test, wind layers and their random drift, region
// tests, runway lights codes, land-use textures, custom scenery paths and profile marks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "platform/sys_rand.h"

namespace {

// Each test works on copies of the records it changes and puts them back afterwards.
class WorldFun : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Every record a test here changes has to be saved first. Of mnw just two fields are kept,
		// so a test that touches another of its fields must put that one back itself.
		saved_atm = atm;
		saved_env = env;
		saved_con = con;
		saved_mnw_top = mnw.top_win;
		saved_totl = mnw.totl_time;
		saved_kind = app_kind;
		saved_scene = stl.custom_scene_path;
		saved_cus = cus_path;
		// The generator state is saved too, so the draws made here do not shift the sequence for
		// tests that run later.
		saved_rand = SYS_rand_state();
		// Set after the save, so the tests work from fixed constants whatever ran before and
		// TearDown still brings back the earlier ones.
		con.degtorad = 0.017453294f;
		con.radtodeg = 57.295776f;
		con.planet_rad = 6378145.0f;
	}
	// GoogleTest runs this after a failed ASSERT as well, so a test that stops half-way does not
	// leave its weather or paths behind.
	void TearDown() override
	{
		atm = saved_atm;
		env = saved_env;
		con = saved_con;
		mnw.top_win = saved_mnw_top;
		mnw.totl_time = saved_totl;
		app_kind = saved_kind;
		stl.custom_scene_path = saved_scene;
		cus_path = saved_cus;
		SYS_rand_restore(saved_rand);
	}
	// Fills the three wind layers from arrays indexed by layer, lowest first; the tests read their
	// expected values by the same index.
	static void set_layers(const float alt[3], const float spd[3], const float dir[3], const float sspd[3],
	                       const float sdir[3], const float turb[3])
	{
		for (int i = 0; i < 3; i++) {
			atm.set_wind_alt_mtrs[i] = alt[i];
			atm.set_wind_spd_kts[i] = spd[i];
			atm.set_wind_dir_mag[i] = dir[i];
			atm.set_shear_spd_kts[i] = sspd[i];
			atm.set_shear_dir[i] = sdir[i];
			atm.set_turb_inc[i] = turb[i];
		}
	}
	atm_struct saved_atm;
	env_struct saved_env;
	con_struct saved_con;
	int saved_mnw_top, saved_kind;
	float saved_totl;
	string saved_scene, saved_cus;
	uint32_t saved_rand;
};

// The limit itself counts as bad: 1e10 of either sign is flagged while 9.9e9 passes. NaN fails
// every ordinary comparison, so it needs a case of its own.
TEST(FloatSanity, FlagsNaNInfinityAndHugeValues)
{
	const float inf = std::numeric_limits<float>::infinity();
	struct { float x; int bad; } cases[] = {
	    {1e10f, 1}, {-1e10f, 1}, {9.9e9f, 0}, {-9.9e9f, 0}, {0, 0}, {1.5f, 0},
	    {std::numeric_limits<float>::quiet_NaN(), 1}, {inf, 1}, {-inf, 1},
	};
	for (auto& c : cases) EXPECT_EQ(check_nan(c.x), c.bad) << c.x;
}

// Between two layers each value is blended linearly by altitude; below the lowest and above the
// highest the end layer holds. At 4500 m, half-way from 3000 to 6000, speed is 30 + 0.5 * 30 = 45
// and direction 10 + 0.5 * 90 = 55.
TEST_F(WorldFun, WindAtAnAltitudeBlendsTheLayers)
{
	const float alt[3] = {1000, 3000, 6000};
	const float spd[3] = {10, 30, 60}, dir[3] = {350, 10, 100}, sspd[3] = {2, 4, 8};
	const float sdir[3] = {20, 40, 80}, turb[3] = {1, 3, 9};
	set_layers(alt, spd, dir, sspd, sdir, turb);
	// Direction is blended as a plain number, not the short way through north: half-way between
	// 350 and 10 the expected value is 180.
	struct { float alt, spd, dir, sspd, sdir, turb; } cases[] = {
	    {0, 10, 350, 2, 20, 1},     {1000, 10, 350, 2, 20, 1}, {2000, 20, 180, 3, 30, 2},
	    {3000, 30, 10, 4, 40, 3},   {4500, 45, 55, 6, 60, 6},  {6000, 60, 100, 8, 80, 9},
	    {9000, 60, 100, 8, 80, 9},  {-500, 10, 350, 2, 20, 1},
	};
	for (auto& c : cases) {
		float s, d, ss, sd, t;
		get_wind(c.alt, &s, &d, &ss, &sd, &t);
		EXPECT_FLOAT_EQ(s, c.spd) << c.alt;
		EXPECT_FLOAT_EQ(d, c.dir) << c.alt;
		EXPECT_FLOAT_EQ(ss, c.sspd) << c.alt;
		EXPECT_FLOAT_EQ(sd, c.sdir) << c.alt;
		EXPECT_FLOAT_EQ(t, c.turb) << c.alt;
	}
}

// The fifteen draws that the next assign_wind_tbl call will take, generator left untouched.
static std::vector<int> next_draws()
{
	// Fifteen is five draws for each of three layers. The state is put back so that
	// assign_wind_tbl then takes exactly these numbers.
	uint32_t s = SYS_rand_state();
	std::vector<int> d;
	for (int i = 0; i < 15; i++) d.push_back(SYS_rand());
	SYS_rand_restore(s);
	return d;
}

// Maps a draw of 0 to 32767 onto lo to hi, both ends reached: with -1 and 1, draw 0 gives -1 and
// draw 32767 gives 1.
static float ratio(int draw, float lo, float hi)
{
	return lo + (float)draw * (hi - lo) / 32767.0f;
}

// At blend 0 the random part has no weight, but the caps still apply to the layers as set: speed
// 250 becomes 200, direction -20 becomes 0 and 400 becomes 360, so directions are held at the ends
// and not wrapped.
TEST_F(WorldFun, BlendZeroKeepsLayersWithinCapsAndStillDrawsFifteen)
{
	const float alt[3] = {500, 2000, 8000};
	const float spd[3] = {10, 250, 60}, dir[3] = {-20, 10, 400}, sspd[3] = {2, 70, 8};
	const float sdir[3] = {20, 200, 80}, turb[3] = {1, 12, 9};
	set_layers(alt, spd, dir, sspd, sdir, turb);
	atm.wind_tbl = 0.7f;
	// Fifteen draws are stepped through by hand to learn the state they end in, then the generator
	// is rewound. Ending in that same state shows that assign_wind_tbl(0) draws as many numbers as
	// any other blend.
	SYS_rand_restore(12345);
	for (int i = 0; i < 15; i++) SYS_rand();
	uint32_t after = SYS_rand_state();
	SYS_rand_restore(12345);
	assign_wind_tbl(0);
	EXPECT_EQ(SYS_rand_state(), after);

	const float w_spd[3] = {10, 200, 60}, w_dir[3] = {0, 10, 360}, w_sspd[3] = {2, 50, 8};
	const float w_sdir[3] = {20, 180, 80}, w_turb[3] = {1, 9, 9};
	for (int i = 0; i < 3; i++) {
		EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[i], w_spd[i]) << i;
		EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[i], w_dir[i]) << i;
		EXPECT_FLOAT_EQ(atm.set_shear_spd_kts[i], w_sspd[i]) << i;
		EXPECT_FLOAT_EQ(atm.set_shear_dir[i], w_sdir[i]) << i;
		EXPECT_FLOAT_EQ(atm.set_turb_inc[i], w_turb[i]) << i;
		EXPECT_FLOAT_EQ(atm.set_wind_alt_mtrs[i], alt[i]) << i;
	}
}

// With windiness 0 the random swing is nothing, so the lowest layer keeps its 120 and the upper
// layers, which take their direction from it at full blend, lose their own 10 and 300. The result
// does not depend on the draws, so no seed is set.
TEST_F(WorldFun, CalmWeatherAtFullBlendStillsEveryLayerOnTheLowestDirection)
{
	const float alt[3] = {500, 2000, 8000};
	const float spd[3] = {10, 25, 60}, dir[3] = {120, 10, 300}, sspd[3] = {2, 7, 8};
	const float sdir[3] = {20, 100, 80}, turb[3] = {1, 5, 9};
	set_layers(alt, spd, dir, sspd, sdir, turb);
	atm.wind_tbl = 0;
	assign_wind_tbl(1);
	for (int i = 0; i < 3; i++) {
		EXPECT_EQ(atm.set_wind_spd_kts[i], 0.0f) << i;
		EXPECT_EQ(atm.set_shear_spd_kts[i], 0.0f) << i;
		EXPECT_EQ(atm.set_shear_dir[i], 0.0f) << i;
		EXPECT_EQ(atm.set_turb_inc[i], 0.0f) << i;
		EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[i], 120) << i;
	}
}

// Recomputes the result from the same draws, so the order of use is pinned: direction, shear
// direction, wind speed, shear speed, turbulence, layer by layer. Changing that order in
// assign_wind_tbl fails here even if each formula stays right.
TEST_F(WorldFun, DriftDrawsInTableOrderAndUpperLayersFollowTheLowest)
{
	const float alt[3] = {500, 2000, 8000};
	const float spd[3] = {10, 25, 60}, dir[3] = {100, 200, 300}, sspd[3] = {2, 7, 8};
	const float sdir[3] = {20, 100, 80}, turb[3] = {1, 5, 9};
	for (float blend : {1.0f, 0.25f}) {
		// Set again for each blend, because assign_wind_tbl overwrites the layers it blends from.
		set_layers(alt, spd, dir, sspd, sdir, turb);
		atm.wind_tbl = 1;
		// Must come before assign_wind_tbl, which moves the generator on.
		std::vector<int> d = next_draws();
		assign_wind_tbl(blend);
		float low_dir = dir[0];
		for (int i = 0; i < 3; i++) {
			const int* r = &d[5 * i];
			float t_dir = ratio(r[0], -1, 1) * 1.0f * 90.0f + low_dir;
			float w_dir = fltlim(t_dir * blend + dir[i] * (1 - blend), 0, 360);
			// The upper layers swing around the lowest layer's finished direction, after blend and
			// limit. At blend 0.25, a top draw gives layer 0 (100 + 90) * 0.25 + 100 * 0.75 =
			// 122.5; a bottom draw then gives layer 1 (122.5 - 90) * 0.25 + 200 * 0.75 = 158.125.
			if (i == 0) low_dir = w_dir;
			EXPECT_NEAR(atm.set_wind_dir_mag[i], w_dir, 1e-3f) << i << " blend " << blend;
			EXPECT_NEAR(atm.set_shear_dir[i], fltlim(ratio(r[1], 0, 1) * 150 * blend + sdir[i] * (1 - blend), 0, 180), 1e-3f);
			EXPECT_NEAR(atm.set_wind_spd_kts[i], fltlim(ratio(r[2], 0, 1) * 90 * blend + spd[i] * (1 - blend), 0, 200), 1e-3f);
			EXPECT_NEAR(atm.set_shear_spd_kts[i], fltlim(ratio(r[3], 0, 1) * 30 * blend + sspd[i] * (1 - blend), 0, 50), 1e-3f);
			// The scale of 15 passes the cap of 9, so at full blend any draw above 60 percent of
			// its range ends at 9.
			EXPECT_NEAR(atm.set_turb_inc[i], fltlim(ratio(r[4], 0, 1) * 15 * blend + turb[i] * (1 - blend), 0, 9), 1e-3f);
		}
	}
}

// Windiness is held within 0 to 1: -2 acts as 0 and stills the wind, and 50 acts as 1, so speed
// stays within its scale of 90 and does not run up to the cap of 200.
TEST_F(WorldFun, WindinessOutsideItsRangeIsHeld)
{
	atm.wind_tbl = -2;
	assign_wind_tbl(1);
	for (int i = 0; i < 3; i++) EXPECT_EQ(atm.set_wind_spd_kts[i], 0.0f);
	atm.wind_tbl = 50;
	assign_wind_tbl(1);
	for (int i = 0; i < 3; i++) {
		EXPECT_LE(atm.set_wind_spd_kts[i], 90.0f);
		EXPECT_FALSE(std::isnan(atm.set_wind_dir_mag[i]));
	}
}

// The code is read as six decimal digits, three for each end, and each digit less one is the
// result, except that 0 gives 1. So 412108 gives 3, 0, 1 for the first end and 0, 1, 7 for the
// second; 205 reads as 000205, and a negative code gives 1 throughout.
TEST(RunwayLights, CodeSplitsIntoThreeKindsPerEnd)
{
	struct { int code; int a[2], b[2], c[2]; } cases[] = {
	    {412108, {3, 0}, {0, 1}, {1, 7}},
	    {0, {1, 1}, {1, 1}, {1, 1}},
	    {111111, {0, 0}, {0, 0}, {0, 0}},
	    {468468, {3, 3}, {5, 5}, {7, 7}},
	    {205, {1, 1}, {1, 1}, {1, 4}},
	    {-412108, {1, 1}, {1, 1}, {1, 1}},
	};
	for (auto& c : cases) {
		// No code gives -9, so an output that code_to_lgts leaves unwritten shows up as a failure.
		int a[2] = {-9, -9}, b[2] = {-9, -9}, k[2] = {-9, -9};
		code_to_lgts(a, b, k, c.code);
		for (int e = 0; e < 2; e++) {
			EXPECT_EQ(a[e], c.a[e]) << c.code << " end " << e;
			EXPECT_EQ(b[e], c.b[e]) << c.code << " end " << e;
			EXPECT_EQ(k[e], c.c[e]) << c.code << " end " << e;
		}
	}
}

// A region on planet 0 runs 2 degrees north and 3 degrees east from its south-west corner, here 40
// to 42 and -80 to -77. Both edges belong to it, so a point on a shared border lies in two
// regions.
TEST_F(WorldFun, RegionTests)
{
	env.planet = 0;
	env.lat_sou = 40;
	env.lon_wes = -80;
	EXPECT_EQ(ret_latlon_inreg(41.9f, -77.1f), 1);
	EXPECT_EQ(ret_latlon_inreg(42.1f, -79.0f), 0);
	EXPECT_EQ(ret_latlon_inreg(40.0f, -80.0f), 1);
	EXPECT_EQ(ret_latlon_inreg(42.0f, -77.0f), 1);
	EXPECT_EQ(ret_latlon_inreg(41.0f, -76.9f), 0);
	env.planet = 1;  // Mars regions are 5 by 6 degrees
	EXPECT_EQ(ret_latlon_inreg(44.9f, -74.1f), 1);

	// The metre bounds take in their edges too: x = 1000 is inside and 1000.1 is not.
	env.lo_x = -1000;
	env.hi_x = 1000;
	env.lo_z = -500;
	env.hi_z = 500;
	EXPECT_EQ(ret_xz_inreg(1000, -500), 1);
	EXPECT_EQ(ret_xz_inreg(0, 0), 1);
	EXPECT_EQ(ret_xz_inreg(1000.1f, 0), 0);
	EXPECT_EQ(ret_xz_inreg(0, 500.1f), 0);
}

// The centre meridian is the western edge plus half the 3 degree width, -80 + 1.5 = -78.5. The
// offset in degrees is minus the distance east of it times the sine of the latitude, hence a
// negative value one degree east and a positive one at one degree west.
TEST_F(WorldFun, NorthOffsetVanishesOnTheCentreMeridianAndTheEquator)
{
	env.planet = 0;
	env.lat_sou = 40;
	env.lon_wes = -80;
	EXPECT_FLOAT_EQ(z_north_os(41, -78.5f), 0);
	EXPECT_NEAR(z_north_os(0, -77), 0, 1e-6f);
	EXPECT_NEAR(z_north_os(41, -77.5f), -sinf(41 * con.degtorad), 1e-6f);
	EXPECT_NEAR(z_north_os(41, -79.5f), sinf(41 * con.degtorad), 1e-6f);
}

// The expected values fit 0.5 + 0.5 * sin(4 * (time + offset)): pi/8 alone gives sin(pi/2), so 1,
// and pi/8 of clock plus pi/4 of offset gives sin(3 * pi/2), so 0. The other program gets a steady
// 1.
TEST_F(WorldFun, PulseSwingsInTheSimulatorOnly)
{
	app_kind = APP_VOLARIN;
	mnw.totl_time = 0;
	EXPECT_FLOAT_EQ(pulse(0), 0.5f);
	EXPECT_NEAR(pulse(3.14159265f / 8), 1.0f, 1e-6f);
	mnw.totl_time = 3.14159265f / 8;
	EXPECT_NEAR(pulse(3.14159265f / 4), 0.0f, 1e-6f);
	app_kind = APP_TERRAFORGE;
	EXPECT_EQ(pulse(0), 1.0f);
}

TEST(LandUseTexture, TableForStandardCodesCustomCodesUnchanged)
{
	// This test does not use the fixture, and the fixture does not save ren, so the record is kept
	// and put back here.
	ren_struct saved = ren;
	// Entries start at 1000 so that a looked-up texture cannot be mistaken for a code handed back
	// unchanged. The table covers codes 0 to 96.
	for (int i = 0; i < 97; i++) ren.tex_of_use[i] = 1000 + i;
	EXPECT_EQ(landuse_to_tex(0), 1000);
	EXPECT_EQ(landuse_to_tex(96), 1096);
	EXPECT_EQ(landuse_to_tex(97), 97);
	EXPECT_EQ(landuse_to_tex(400), 400);
	EXPECT_EQ(landuse_to_tex(-3), 1000);  // outside the table: land use 0
	ren = saved;
}

// The last argument picks the way: 1 builds the path from the name, 0 takes the name back out of
// the path. With a scenery folder set, the kind picks a subfolder and extension; without one, the
// name goes straight after cus_path.
TEST_F(WorldFun, CustomSceneryPathsRoundTrip)
{
	cus_path = "/inst/Custom Scenery:";
	struct { const char* folder; int kind; const char* name; const char* path; } cases[] = {
	    {"/my/scene:", 5, "barn", "/my/scene:custom objects:barn.obj"},
	    {"/my/scene:", 18, "grass", "/my/scene:custom terrain textures:grass.bmp"},
	    {"", 5, "barn", "/inst/Custom Scenery:barn.obj"},
	    {"", 7, "thing", "/inst/Custom Scenery:thing"},
	};
	for (auto& c : cases) {
		stl.custom_scene_path = c.folder;
		EXPECT_EQ(has_cus_scene(), c.folder[0] ? 1 : 0);
		string name = c.name, path;
		rel_abs_custom_file_path(c.kind, &name, &path, 1);
		EXPECT_EQ(path, c.path);
		string back = "old";
		if (c.kind == 5 || c.kind == 18) {  // the extension is the part the way back drops
			rel_abs_custom_file_path(c.kind, &back, &path, 0);
			EXPECT_EQ(back, c.name);
		}
	}
	// A path shorter than the base gives an empty name, never a fault.
	stl.custom_scene_path = "/my/scene:";
	// The base for this kind, "/my/scene:custom objects:", is 25 characters and the path 6, so
	// cutting off base and extension leaves nothing to return.
	string name = "old", path = "ab.obj";
	rel_abs_custom_file_path(5, &name, &path, 0);
	EXPECT_EQ(name, "");
}

// What a fatal alert was raised with; thrown by the test hook so the caller stops there.
struct raised_alert {
	string lines[4];
	int type;
	string file;
};

// Throws in place of returning, so the code that raised the alert does not run on. The texts are
// copied because the array belongs to the caller being unwound, and a null file name becomes an
// empty string.
static void throw_alert(int, const string lines[4], int type, const char* file, int)
{
	throw raised_alert{{lines[0], lines[1], lines[2], lines[3]}, type, file ? file : ""};
}

TEST_F(WorldFun, AnUnknownCustomFileKindIsFatal)
{
	// The folder matters: without one, kind 7 is accepted and joined to cus_path, as the
	// round-trip test shows.
	stl.custom_scene_path = "/my/scene:";
	string name = "x", path = "untouched";
	ALERT_SetTestHook(throw_alert);
	try {
		rel_abs_custom_file_path(7, &name, &path, 1);
		ADD_FAILURE() << "no alert";
	} catch (const raised_alert& a) {
		EXPECT_EQ(a.type, 17);
		EXPECT_EQ(a.lines[0], "Bad get_custom_file type!");
		EXPECT_EQ(a.lines[1] + a.lines[2] + a.lines[3], "");
		// Twelve characters are the length of "hl_world_fun", so whatever follows it in the file
		// name is not compared.
		EXPECT_EQ(a.file.substr(0, 12), "hl_world_fun");
	}
	// Taken out again so that alerts in later tests do not end up in this hook.
	ALERT_SetTestHook(nullptr);
	EXPECT_EQ(path, "untouched");
}

// A mark with 0 adds its name and a number to the line; a mark with 1 also ends it with the total
// in seconds. While top_win is not 0 nothing is written, not even for a closing mark.
TEST_F(WorldFun, ProfileMarksMakeOneLinePerFrameOnlyWithoutASettingWindow)
{
	std::string file = ::testing::TempDir() + "vl_profile_marks.txt";
	xer.open(file);
	ASSERT_TRUE(xer.is_open());
	mnw.top_win = 0;
	profile_chart("init", 0);
	profile_chart("world", 0);
	profile_chart("end", 1);
	mnw.top_win = 5;
	profile_chart("hidden", 1);
	// Closed before reading so that buffered marks have reached the file.
	xer.close();
	std::ifstream in(file);
	std::stringstream ss;
	ss << in.rdbuf();
	remove(file.c_str());
	std::string text = ss.str();
	// regex_match has to cover the whole text, so a trace of "hidden" or a second line would fail
	// it.
	EXPECT_TRUE(std::regex_match(text, std::regex("init +[0-9]+   world +[0-9]+   end +[0-9]+   TOT: +[0-9]+\\.[0-9]{2} sec\n")))
	    << text;
}

TEST(WorldClock, SecondsDoNotGoBack)
{
	float a = time_sec();
	float b = time_sec();
	// Equal is allowed, since two calls this close can read the same clock value.
	EXPECT_GE(a, 0.0f);
	EXPECT_GE(b, a);
}

}  // namespace

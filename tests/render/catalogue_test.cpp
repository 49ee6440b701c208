// The star catalogue, the world texture numbers, the radio chatter picks and the defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "platform/sys_rand.h"
#include "render/hl_world_render.h"
#include "render/stars.h"
#include "render/tex_set.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/render/support/render_support.h"

namespace {

// Hands the parser the whole string, from offset 0 to its size, so a test may leave out the last
// line end or the closing record and see what the catalogue holds then.
star_catalogue parse(const std::string& text)
{
	star_catalogue cat;
	STAR_parse((const unsigned char*)text.data(), 0, (int)text.size(), &cat);
	return cat;
}

// A star takes three floats in its class's xyz list, so the number of stars is a third of the
// list's size.
int count(const star_catalogue& c, int k) { return (int)c.xyz[k].size() / 3; }

TEST(StarCatalogue, NumbersOfARecord)
{
	// next is where reading goes on, one past the character that ended the number: "  12.5 x" has
	// two spaces, four characters of number and a space, so 7. With nothing after the number, as
	// in "7", it stops at the end of the text. A second point is passed over and the digits go on
	// as decimals: "1.2.3 " gives 1.23.
	struct c { const char* text; float value; int next; } cases[] = {
	    {"  12.5 x", 12.5f, 7}, {"-0.25\n", -0.25f, 6}, {"+3 ", 3.0f, 3}, {"7", 7.0f, 1}, {"", 0.0f, 0},
	    {"1.2.3 ", 1.23f, 6}};
	for (auto& k : cases) {
		int pos = 0;
		float v = STAR_number((const unsigned char*)k.text, &pos, (int)strlen(k.text));
		EXPECT_NEAR(v, k.value, 1e-5f) << k.text;
		EXPECT_EQ(pos, k.next) << k.text;
	}
}

TEST(StarCatalogue, ClassesByMagnitude)
{
	// Magnitudes -1.4, 1.5, 3.1 and 8.0 go to classes 0, 1, 2 and 5. The record at right ascension
	// 25 closes the catalogue and adds no star, although its magnitude of 9 would be faint enough
	// for class 5, which therefore holds one.
	star_catalogue c = parse("6.75 45.0 -1.4 Bright\n1 2 1.5 Exactly\n2 3 3.1 Mid\n3 4 8.0 Faint\n25 0 9 END\n99\n");
	EXPECT_EQ(count(c, 0), 1);
	EXPECT_EQ(count(c, 1), 1) << "magnitude 1.5 belongs to class 1";
	EXPECT_EQ(count(c, 2), 1);
	EXPECT_EQ(count(c, 3), 0);
	EXPECT_EQ(count(c, 5), 1);
	// From class 2 the next star jumps to class 5. The classes between must still be begun, each
	// with an empty list.
	for (int k = 0; k < 6; k++) EXPECT_EQ(c.begun[k], 1) << "classes jumped over are empty lists";
	EXPECT_EQ(c.left_open, 0);
	// Right ascension 6.75 h, declination 45: the vertex on the sphere of radius 1759.4.
	double ra = 6.75 * 15.0 * M_PI / 180.0, dec = 45.0 * M_PI / 180.0;
	// An hour is 15 degrees, so 6.75 h is 101.25 degrees and the vertex is about (-1220.2, 242.7,
	// -1244.1). All three axes are negated; y comes out positive because the cosine of 101.25
	// degrees is itself negative.
	EXPECT_NEAR(c.xyz[0][0], -1759.4 * sin(ra) * cos(dec), 1e-2);
	EXPECT_NEAR(c.xyz[0][1], -1759.4 * cos(ra) * cos(dec), 1e-2);
	EXPECT_NEAR(c.xyz[0][2], -1759.4 * sin(dec), 1e-2);
}

// With no brighter star before it, the first star has to open class 5 directly, passing five
// classes that stay empty.
TEST(StarCatalogue, FirstStarFaintFillsOnlyTheLastClass)
{
	star_catalogue c = parse("1 1 8.0 a\n2 2 8.5 b\n25 0 9 c\n");
	for (int k = 0; k < 5; k++) EXPECT_EQ(count(c, k), 0);
	EXPECT_EQ(count(c, 5), 2);
}

TEST(StarCatalogue, EndLineAndClosingRecord)
{
	// The lines end in CR LF here, so the carriage return after 99 must not keep it from being
	// taken as the end. The star on the third line is then not read.
	star_catalogue c = parse("1 1 1 a\r\n99\r\n2 2 2 b\n");
	EXPECT_EQ(c.stars, 1) << "a line \"99\" ends the catalogue";
	c = parse("1 1 1 a\n99.5 1 1 b\n25 0 9 end\n");
	EXPECT_EQ(c.stars, 1) << "a right ascension beginning with 99. is a record (and above 24 h: no star)";
	// The closing record has magnitude 1 this time: it is the right ascension above 24 h that
	// closes the list, not a faint magnitude.
	c = parse("1 1 1 a\n25 0 1 close\n");
	EXPECT_EQ(c.stars, 1);
	EXPECT_EQ(c.left_open, 0);
}

TEST(StarCatalogue, MissingClosingRecordEndsTheOpenList)
{
	// The second star has neither a line end nor a closing record after it. It still counts, and
	// left_open reports that a list was open when the text ran out.
	star_catalogue c = parse("1 1 1 a\n2 2 2 b");
	EXPECT_EQ(c.stars, 2);
	EXPECT_EQ(c.left_open, 1);
}

// ---------------------------------------------------------------- texture set

std::map<int, std::pair<int, std::string>> loaded;
int sky_builds = 0;
// Takes the place of the texture loader and notes each request under its texture number. A number
// asked for twice fails the test, so a test that expects a reload has to clear loaded first.
int record(int kind, int tex, int code, std::string path)
{
	EXPECT_EQ(kind, -100);
	EXPECT_EQ(loaded.count(tex), 0u) << "texture " << tex << " loaded twice";
	loaded[tex] = {code, path};
	return 1;
}
void record_sky() { sky_builds++; }

// Puts recording functions in the two hooks of the texture set, so the tests see which files are
// asked for without reading a picture. The hooks are globals that outlive a test, which is why
// TearDown puts the real functions back.
class TexSet : public ::testing::Test {
protected:
	void SetUp() override
	{
		RT_reset_records();
		loaded.clear();
		sky_builds = 0;
		tex_set_loader = record;
		tex_set_make_sky = record_sky;
		// The set remembers what it has loaded; forgetting it makes the first
		// init_world_textures() of each test ask for everything, whatever ran before.
		TEX_forget_loaded();
		mnw.tex_res = 2;
	}
	void TearDown() override
	{
		tex_set_loader = OGL_texbmp;
		tex_set_make_sky = TEX_make_sky_texture;
		// What the recorder answered for was never really loaded, so the set must not go on
		// counting it as present.
		TEX_forget_loaded();
	}
};

TEST_F(TexSet, EveryTextureNumberFromItsFile)
{
	init_world_textures();
	// Many rows are the first and last of a numbered run, so a wrong start or stride shows. Water
	// has 16 pictures for each sea state: state 7, picture 16 is 251 + 6 * 16 + 15 = 362. Runway
	// numbers alternate asphalt and concrete: concrete 36 is 72 + 2 * 35 + 1 = 143.
	struct c { int tex, code; const char* path; } cases[] = {
	    {386, -107, "earth1.bmp"}, {387, -107, "earth2.bmp"}, {379, -112, "world:trees:tree_side.bmp"},
	    {212, -110, "world:overlays:aurora_1.bmp"}, {215, -110, "world:overlays:aurora_4.bmp"},
	    {222, -112, "world:overlays:win_damage.bmp"}, {223, -110, "world:overlays:static.bmp"},
	    {220, -112, "world:overlays:snow.bmp"}, {219, -110, "world:overlays:scratches.bmp"},
	    {217, -110, "world:overlays:ice.bmp"}, {228, -110, "world:moon:moon01.bmp"},
	    {239, -110, "world:moon:moon12.bmp"}, {250, -110, "world:moon:moon23.bmp"},
	    {227, -112, "world:lites:sun_reflection.bmp"}, {226, -112, "world:lites:sun_glow.bmp"},
	    {225, -110, "world:lites:lights.bmp"}, {224, -108, "world:lites:landing_light.bmp"},
	    {205, -107, "world:clouds:cld_ocast_1.bmp"},
	    {251, -108, "terrain:water -90+90 -180+180:1 Calm:sea01.bmp"},
	    {266, -108, "terrain:water -90+90 -180+180:1 Calm:sea16.bmp"},
	    {267, -108, "terrain:water -90+90 -180+180:2 Smooth:sea01.bmp"},
	    {362, -108, "terrain:water -90+90 -180+180:7 High:sea16.bmp"},
	    {380, -112, "world:trees:tree1_0_0.bmp"}, {385, -111, "world:trees:tree1_5_0.bmp"},
	    {50, -107, "runways:asphalt:rway_blas.bmp"}, {51, -107, "runways:concrete:rway_blas.bmp"},
	    {70, -107, "runways:asphalt:numbers:rway_space.bmp"}, {72, -107, "runways:asphalt:numbers:rway_1.bmp"},
	    {143, -107, "runways:concrete:numbers:rway_36.bmp"}, {144, -107, "runways:asphalt:numbers:rway_semi.bmp"},
	    {157, -107, "runways:concrete:rway_pave.bmp"}, {158, -107, "runways:asphalt:rway_Lat_L_Blast.bmp"},
	    {161, -107, "runways:concrete:rway_Lat_R_Blast.bmp"}, {162, -107, "runways:asphalt:rway_line.bmp"},
	    {164, -111, "runways:grass:rway_line.bmp"}, {167, -111, "runways:lakebed:rway_line.bmp"},
	    {172, -111, "runways:grass:rway_thr1.bmp"}, {175, -111, "runways:lakebed:rway_thr1.bmp"},
	    {168, -107, "runways:asphalt:helipad.bmp"}, {171, -109, "runways:dirt:helipad.bmp"},
	    {176, -110, "runways:skids.bmp"}, {190, -108, "world:buildings:buildings.bmp"},
	    {191, -108, "world:buildings:buildings_LIT.bmp"}, {192, -107, "world:buildings:deck.bmp"},
	    {193, -107, "world:buildings:surfaces.bmp"}, {194, -107, "world:roads:cars.bmp"},
	    {195, -107, "world:person.bmp"}, {196, -108, "world:HITS1.bmp"}, {197, -108, "world:HITS2.bmp"},
	    {198, -108, "world:chute.bmp"}, {199, -108, "world:balloons:balloon1.bmp"},
	    {202, -108, "world:balloons:balloon4.bmp"}, {207, -110, "world:fire:fire.bmp"},
	    {208, -110, "world:fire:flame_burner_fast.bmp"}, {211, -110, "world:fire:flame_rocket_sol.bmp"},
	    {216, -112, "world:overlays:fence.bmp"}, {221, -110, "world:overlays:wake.bmp"},
	    {363, -108, "world:movie.bmp"}, {364, -111, "world:roads:highway.bmp"},
	    {369, -111, "world:roads:railroad_bridge.bmp"}, {370, -107, "runways:taxiline.bmp"},
	    {371, -113, "world:roads:riverbank.bmp"}};
	for (auto& k : cases) {
		// This has to stop the test on a missing number: the operator[] below would add an empty
		// entry and spoil the count of loaded further down.
		ASSERT_EQ(loaded.count(k.tex), 1u) << k.tex;
		EXPECT_EQ(loaded[k.tex].first, k.code) << k.tex;
		EXPECT_EQ(loaded[k.tex].second, k.path) << k.tex;
	}
	EXPECT_EQ(sky_builds, 1);
	// Every number from 50 to 387 but the ones the set has no image for (177 to 189, among them
	// the aircraft top views, 218 and 372 to 378), each once.
	for (int t = 50; t <= 387; t++) {
		if ((t >= 177 && t <= 189) || t == 218 || (t >= 372 && t <= 378)) continue;
		EXPECT_EQ(loaded.count(t), 1u) << t;
	}
	// 338 numbers less 13 (177 to 189) and 8 (218 and 372 to 378) leaves 317. Together with the
	// loop above, this also rules out a load outside 50 to 387.
	EXPECT_EQ(loaded.size(), 387u - 50u + 1u - 13u - 8u);
	// Only the beginning of these two names is compared, so whichever cirrus or puff picture was
	// taken passes.
	std::string cirrus = loaded[203].second, puff = loaded[206].second;
	EXPECT_NE(cirrus.find("world:clouds:cld_cirrus_"), std::string::npos);
	EXPECT_NE(puff.find("world:clouds:cld_puff_"), std::string::npos);
}

TEST_F(TexSet, NothingChangedNoWorkAndPlanetChangeReloadsThePlanetPair)
{
	init_world_textures();
	// Emptied so that whatever the second call loads would show; with nothing changed it must load
	// nothing.
	loaded.clear();
	init_world_textures();
	EXPECT_TRUE(loaded.empty());
	env.planet = 1;
	init_world_textures();
	ASSERT_EQ(loaded.size(), 2u);
	EXPECT_EQ(loaded[386].second, "mars1.bmp");
	EXPECT_EQ(loaded[387].second, "mars2.bmp");
	// Needed before the next change of planet: 386 and 387 are loaded again, and record() would
	// report them as loaded twice.
	loaded.clear();
	env.planet = 5;
	init_world_textures();
	EXPECT_EQ(loaded[386].second, "earth1.bmp");
}

// ---------------------------------------------------------------- radio chatter

std::vector<std::pair<int, std::string>> filled;
// Notes the slot and file name in order of the calls, in place of filling the slot with a sound.
void record_fill(int slot, std::string folder, std::string name)
{
	EXPECT_EQ(folder, "radio chatter:");
	filled.push_back({slot, name});
}

// Gives each test its own folder as wav_path and a recording chatter_fill. The hook in use is
// saved before it is replaced and put back in TearDown.
class Chatter : public ::testing::Test {
protected:
	std::string dir;
	void SetUp() override
	{
		RT_reset_records();
		dir = GFXT_reset_drawing_state("render_chatter");
		wav_path = dir;
		filled.clear();
		saved = chatter_fill;
		chatter_fill = record_fill;
	}
	chatter_fill_fn saved = nullptr;
	void TearDown() override { chatter_fill = saved; }
	void make(const std::string& rel) { std::filesystem::create_directories(dir + rel); }
	// Four bytes are enough of a sound file, since record_fill takes only the name and never opens
	// it.
	void file(const std::string& rel) { GFXT_write_bytes(dir + rel, {'R', 'I', 'F', 'F'}); }
};

TEST_F(Chatter, OneWavAmongFoldersFillsEverySlot)
{
	// The two folders stand beside the file and must not be picked. The single name is repeated
	// over all 50 slots, 71 to 120.
	make("radio chatter/a");
	make("radio chatter/b");
	file("radio chatter/only.wav");
	init_radio_chatter();
	ASSERT_EQ(filled.size(), 50u);
	for (int i = 0; i < 50; i++) {
		EXPECT_EQ(filled[i].first, 71 + i);
		EXPECT_EQ(filled[i].second, "only.wav");
	}
	EXPECT_TRUE(GFXT_alerts().empty());
}

TEST_F(Chatter, PicksFollowTheGenerator)
{
	make("radio chatter");
	for (const char* n : {"a.wav", "b.wav", "c.wav"}) file(std::string("radio chatter/") + n);
	// Taken before the first run, so that restoring it makes the second run draw the same numbers
	// and so pick the same files in the same order.
	uint32_t state = SYS_rand_state();
	init_radio_chatter();
	std::vector<std::pair<int, std::string>> first = filled;
	filled.clear();
	SYS_rand_restore(state);
	init_radio_chatter();
	EXPECT_EQ(filled, first);
	std::map<std::string, int> seen;
	for (auto& f : first) seen[f.second]++;
	// All three files must turn up among the 50 picks. Were each pick equally likely, one would be
	// missing in about 5 runs of a thousand million.
	EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Chatter, FoldersOnlyOrNothingIsFatal)
{
	// The folder exists but holds no file, which gives a different alert from the missing folder
	// further down. In both cases the call returns to the test with the alert recorded.
	make("radio chatter/sub");
	init_radio_chatter();
	ASSERT_EQ(GFXT_alerts().size(), 1u);
	EXPECT_EQ(GFXT_alerts()[0].lines[0], "Could not find WAV files for radio chatter in the following path:");
	EXPECT_EQ(GFXT_alerts()[0].line, 308);
	EXPECT_TRUE(filled.empty());
	// Cleared so that the count of one below belongs to the second failure alone.
	GFXT_reset_alerts();
	std::filesystem::remove_all(dir + "radio chatter");
	init_radio_chatter();
	ASSERT_EQ(GFXT_alerts().size(), 1u);
	EXPECT_EQ(GFXT_alerts()[0].lines[0], "Could not find ATC chatter files!");
	EXPECT_EQ(GFXT_alerts()[0].line, 296);
	EXPECT_EQ(GFXT_alerts()[0].source, "3_init");
}

}  // namespace

namespace {

TEST(Defaults, ModeZeroWithoutPreferences)
{
	RT_reset_records();
	std::string dir = GFXT_reset_drawing_state("render_defaults");
	wav_path = dir;
	// Names a file that does not exist, so the values checked below are the built-in defaults and
	// not read preferences.
	gen_path = dir + "no such preferences.prf";
	std::filesystem::create_directories(dir + "radio chatter");
	// One sound file keeps the chatter set-up from raising its alert for an empty folder.
	GFXT_write_bytes(dir + "radio chatter/a.wav", {'R', 'I', 'F', 'F'});
	chatter_fill_fn saved = chatter_fill;
	// The slots are of no interest here, so the fill does nothing; the saved hook goes back right
	// after the call, before any check.
	chatter_fill = [](int, std::string, std::string) {};
	init_world_rendering(0);
	chatter_fill = saved;
	EXPECT_EQ(ren.FOV, 45.0f);
	EXPECT_EQ(ren.circ_dist, 4.0f);
	EXPECT_NEAR(ren.circ_psi_rad, M_PI / 4.0, 1e-6);
	EXPECT_NEAR(ren.circ_the_rad, M_PI / 4.0, 1e-6);
	EXPECT_EQ(ren.plan_zoom, 7.0f);
	EXPECT_EQ(ren.aglevel, 2);
	EXPECT_EQ(ren.agdist, 6);
	EXPECT_STREQ(net.their_ip_str[0], "");  // a peer's address starts empty
	EXPECT_STREQ(net.their_port_str[39], "49000");
	// The data receiver's row starts off the simulator's own port, where its rows would come back.
	EXPECT_STREQ(net.their_port_str[20], "49001");
	EXPECT_EQ(net.con_time[17], -9999.0f);
	EXPECT_EQ(atm.vis_frmult, 1.0f);
	EXPECT_EQ(mnw.movie_dx, 320);
	EXPECT_EQ(mnw.lo_raw_dat[23], 9.9e9f);
	EXPECT_EQ(stl.movie_entered_name, "untitled");
}

TEST(Defaults, OptionFieldsHeldToUsableRanges)
{
	// The rows are values below, above and not a number. The ranges are 1 to 179 for the field of
	// view, 0 to 9 renders, zoom 1 to 5000, level 0 to 5 and distance 0 to 20. NaN compares false
	// with everything, so plain limits may let it through; it has to become 45 for the field of
	// view and 1 for the zoom. The last row's whole numbers are in range and stay as they are.
	struct c { float fov; int renders; float zoom; int level, dist; float fov_out; int renders_out; float zoom_out; int level_out, dist_out; } cases[] = {
	    {0.0f, -3, 0.0f, -1, -5, 1.0f, 0, 1.0f, 0, 0},
	    {500.0f, 40, 1e9f, 9, 99, 179.0f, 9, 5000.0f, 5, 20},
	    {NAN, 2, NAN, 3, 7, 45.0f, 2, 1.0f, 3, 7}};
	for (auto& k : cases) {
		// Both zoom fields start from the same value, so one expected result checks that each is
		// held by itself.
		ren.FOV = k.fov, ren.elum_renders = k.renders, ren.zoom_req = ren.zoom_act = k.zoom;
		ren.aglevel = k.level, ren.agdist = k.dist;
		REN_hold_options();
		EXPECT_EQ(ren.FOV, k.fov_out);
		EXPECT_EQ(ren.elum_renders, k.renders_out);
		EXPECT_EQ(ren.zoom_req, k.zoom_out);
		EXPECT_EQ(ren.zoom_act, k.zoom_out);
		EXPECT_EQ(ren.aglevel, k.level_out);
		EXPECT_EQ(ren.agdist, k.dist_out);
	}
}

}  // namespace

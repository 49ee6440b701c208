// The aircraft, command, system, menu and flight callbacks of the host table, called as a
// plug-in would: their answers, what they hand to the simulator, and the refusal of bad
// arguments (nothing written, one "Error.out" line per callback and fault).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_menus.h"
#include "framework/hl_types.h"
#include "host/VLCallbacks.h"
#include "tests/plugins/support/error_output.h"
#include "tests/plugins/support/plugin_hooks.h"

namespace {

// Gives each test a fresh error file and a known state of the menu names and of the keys and menu
// codes recorded by the hooks. Other simulator records keep what earlier tests left in them, so a
// test sets the fields it depends on.
class Callbacks : public ::testing::Test {
protected:
	std::string errfile;
	void SetUp() override
	{
		// The process id keeps test programs that run side by side from sharing one file.
		errfile = ::testing::TempDir() + "vlcb_error_" + std::to_string(::getpid()) + ".out";
		xer.open(errfile);
		// A refusal is logged once per callback and fault. Without forgetting the earlier ones, a
		// fault already logged by another test would be missing from this test's new file.
		VLHOST_forget_refusals();
		// A menu number counts as free while its name is empty, so leftovers from another test
		// would shift the numbers that VLCreateMenu hands out.
		for (int m = 1200; m < MENU_MAX; m++) stl.menu_name[m].clear();
		plugin_keys_sent.clear();
		plugin_menus_sent.clear();
	}
	void TearDown() override
	{
		xer.close();
		std::remove(errfile.c_str());
	}
	std::string error_out() { return PLUGT_error_out(errfile); }
	// Counts how often the part occurs in the text, not how many lines hold it. The search resumes
	// one character after the last hit and ends at npos, so no hit gives 0.
	int lines(const std::string& s, const std::string& part)
	{
		int n = 0;
		for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) n++;
		return n;
	}
};

}  // namespace

TEST_F(Callbacks, MenusTakeTheFirstFreeNumberAndCodeTheirItems)
{
	EXPECT_EQ(VLCreateMenu(0, 3, "Tools"), 1220);
	EXPECT_EQ(VLCreateMenu(1220, 3, "More"), 1221);
	EXPECT_EQ(mnw.menu_prnt[1221], 1220) << "a submenu of menu 1220";
	// Menu 1221 stays in use, so the next menu created must fill the gap at 1220 and not go on to
	// 1222.
	VLDestroyMenu(1220);
	EXPECT_EQ(VLCreateMenu(0, 0, "Again"), 1220) << "a destroyed menu's number is free again";

	struct {
		const char* proves;
		int menu, item;
		const char* name;
		// An item's code is -(menu * 100 + item + 2), and 0 means refused. Item 99 of menu 1220
		// gives -122101; item 100 would give -122102, which is already item 0 of menu 1221. That
		// is why items stop at 99.
		int code;
		const char* stored;  // "" when nothing is stored
	} cases[] = {
	    {"first item", 1220, 0, "Overlay", -(1220 * 100 + 0 + 2), "Overlay"},
	    {"item 5 of the next menu", 1221, 5, "Speak", -(1221 * 100 + 5 + 2), "Speak"},
	    {"a 60-character name is cut to 39", 1220, 1,
	     "123456789012345678901234567890123456789012345678901234567890", -(1220 * 100 + 1 + 2),
	     "123456789012345678901234567890123456789"},
	    {"item 99: the last unique code", 1220, 99, "Last", -(1220 * 100 + 99 + 2), "Last"},
	    {"item 100 would share menu 1221's item 0 code", 1220, 100, "Clash", 0, ""},
	    {"menu 1520 is past the tables", 1520, 0, "Past", 0, ""},
	    {"negative item", 1220, -1, "Neg", 0, ""},
	    {"null name", 1220, 2, nullptr, 0, ""},
	};
	for (const auto& c : cases) {
		EXPECT_EQ(VLAppendMenu(c.menu, c.item, c.name, 1), c.code) << c.proves;
		// Refused rows have an empty stored text and are not looked up, so MENU_item_name is never
		// asked for item -1 or menu 1520.
		if (*c.stored) EXPECT_EQ(MENU_item_name(c.menu, c.item), c.stored) << c.proves;
	}
	VLSetMenuTitle(1220, 0, "Renamed", 1);
	EXPECT_EQ(MENU_item_name(1220, 0), "Renamed");
	std::string err = error_out();
	// Items 100 and -1 are both refused for this fault, yet they share one line.
	EXPECT_EQ(lines(err, "VLAppendMenu: item out of 0 to 99"), 1) << err;
	EXPECT_EQ(lines(err, "VLAppendMenu: menu out of 0 to 1519"), 1) << err;
	EXPECT_EQ(lines(err, "VLAppendMenu: null name"), 1) << err;
}

TEST_F(Callbacks, AllPlugInMenusInUseAnswerMinusOne)
{
	// With a name in place from 1220 to the end of the table, no number is left to hand out. The
	// answer is then -1, and a null name gets the same answer.
	for (int m = 1220; m < MENU_MAX; m++) stl.menu_name[m] = "used";
	EXPECT_EQ(VLCreateMenu(0, 0, "One too many"), -1);
	EXPECT_EQ(VLCreateMenu(0, 0, nullptr), -1);
}

TEST_F(Callbacks, KeysAndButtonCommandsReachTheSimulatorsHandlers)
{
	// Slot k holds 'A' + k % 50, so slot 6 holds 'G'. The remainder keeps the largest value at 'A'
	// + 49 = 114, which fits a signed char.
	for (int k = 0; k < 97; k++) mnw.key[k] = char('A' + k % 50);
	VLCommandKeyStroke(8);   // no key
	VLCommandKeyStroke(94);  // past the table
	VLCommandKeyStroke(-1);
	EXPECT_TRUE(plugin_keys_sent.empty());
	VLCommandKeyStroke(93);
	EXPECT_EQ(plugin_keys_sent, std::vector<int>{'A' + 6}) << "command 93 presses key-map slot 6";
	plugin_keys_sent.clear();
	// The two arguments reach the hook as the single number 1300.
	VLSimulateKeyPress(1, 300);
	EXPECT_EQ(plugin_keys_sent, std::vector<int>{1300});

	// Button command 38 is the simulator's 45, the first view command: its menu code 1525.
	struct {
		const char* proves;
		std::vector<int> list;
		std::vector<int> menus;
	} cases[] = {
	    {"the first 0 ends the list", {38, 0, 39}, {1525}},
	    {"numbers outside 1 to 93 are skipped", {200, 38, -4, 0}, {1525}},
	    {"an empty list", {0, 38}, {}},
	};
	for (const auto& c : cases) {
		plugin_menus_sent.clear();
		// The copy gives the callback a pointer to writable ints, which the const case could not.
		std::vector<int> list = c.list;
		VLCommandButtonPress(list.data(), 0, 0);
		EXPECT_EQ(plugin_menus_sent, c.menus) << c.proves;
	}
	// A list without its 0 is read to 94 entries, never past them.
	std::vector<int> full(94, 200);
	// The vector holds exactly 94 entries and no 0, so reading a 95th would leave its storage. All
	// of them are 200, outside 1 to 93, so no menu code may be sent.
	plugin_menus_sent.clear();
	VLCommandButtonPress(full.data(), 0, 0);
	EXPECT_TRUE(plugin_menus_sent.empty());
	VLCommandButtonPress(nullptr, 0, 0);
	EXPECT_EQ(lines(error_out(), "VLCommandButtonPress: null list"), 1);
}

TEST_F(Callbacks, SystemQueries)
{
	struct {
		int lang, code;
	} langs[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 0}, {77, 0}};
	// Languages 0 to 5 answer one more than their number; 6 and the unknown 77 both answer 0.
	for (auto l : langs) {
		mnw.lang = l.lang;
		EXPECT_EQ(VLGetLanguage(), l.code) << l.lang;
	}
	int sim = 0, vlhm = 0;
	VLGetVersions(&sim, &vlhm);
	EXPECT_EQ(sim, 761);
	EXPECT_EQ(vlhm, 1);
	VLGetVersions(nullptr, nullptr);

	app_path = "/opt/volarin/";
	// The path mixes slashes and colons on purpose: the plug-in must receive it exactly as stored,
	// without its colons turned into slashes.
	gen_path = app_path + "Resources:Preferences:Corvane 7 Volarin.prf";
	// The eight bytes past the stated size are filled with 'x' below, so that a write beyond
	// VLHM_PATH_BUFFER shows.
	char buf[VLHM_PATH_BUFFER + 8];
	std::memset(buf, 'x', sizeof(buf));
	VLGetSystemPath(buf);
	EXPECT_STREQ(buf, "/opt/volarin/");
	VLGetPrefsPath(buf);
	EXPECT_EQ(std::string(buf), gen_path);
	// A program folder longer than the buffer is cut to fit it.
	app_path = std::string(700, 'p');
	std::memset(buf, 'x', sizeof(buf));
	VLGetSystemPath(buf);
	// The 700 characters are cut to one less than the buffer size, which leaves room for the
	// terminating 0.
	EXPECT_EQ(std::strlen(buf), (size_t)VLHM_PATH_BUFFER - 1);
	EXPECT_EQ(buf[VLHM_PATH_BUFFER], 'x') << "nothing past the stated size";
	VLGetSystemPath(nullptr);

	stg.numacf = 4;
	EXPECT_EQ(VLCountPlanes(), 4);
	// The text has to reach the error file even though it brings no line end of its own.
	VLDebugString("plain text, no line end");
	VLDebugString(nullptr);
	std::string err = error_out();
	EXPECT_NE(err.find("plain text, no line end"), std::string::npos);
	EXPECT_EQ(lines(err, "VLDebugString: null text"), 1);
}

TEST_F(Callbacks, AircraftNamesAndRefusedArguments)
{
	std::strcpy(veh[2].path, "/opt/volarin/Aircraft:Test:T.acf");
	std::strcpy(veh[2].name, "T.acf");
	char path[VLHM_PATH_BUFFER], name[VLHM_PATH_BUFFER];
	VLGetPlaneName(2, path, name);
	EXPECT_STREQ(path, "/opt/volarin/Aircraft:Test:T.acf");
	EXPECT_STREQ(name, "T.acf");
	// Marks the buffer so that a refused call which still wrote to it would be seen. Aircraft 10
	// and -1 lie just outside 0 to 9 and share one log line.
	std::strcpy(path, "unchanged");
	VLGetPlaneName(10, path, name);
	VLGetPlaneName(-1, path, name);
	EXPECT_STREQ(path, "unchanged");
	VLGetPlaneName(2, nullptr, name);  // any output may be null

	VLLoadPlane(10, "Aircraft:x.acf", "x.acf");
	VLLoadPlane(1, nullptr, "x.acf");
	// A colon separates folders here as a slash does, so this path climbs out of the program
	// folder and must be refused before anything is loaded.
	VLLoadPlane(1, "../../etc:x.acf", "x.acf");
	// Each of these two calls pairs one unknown value with a known one, so each reaches a
	// different fault line.
	VLReinitFlight(7, 601);
	VLReinitFlight(608, 9);
	VLSpeakString(nullptr);
	std::string err = error_out();
	for (const char* fault :
	     {"VLGetPlaneName: aircraft out of 0 to 9", "VLLoadPlane: aircraft out of 0 to 9",
	      "VLLoadPlane: null path or name", "VLLoadPlane: path outside the program folder",
	      "VLReinitFlight: unknown start command", "VLReinitFlight: unknown position kind",
	      "VLSpeakString: null text"})
		EXPECT_EQ(lines(err, fault), 1) << fault << "\n" << err;
}

TEST_F(Callbacks, ScreenMouseAndTextureNumbers)
{
	// Fractions are dropped, not rounded: 1024.9 gives 1024 and 767.5 gives 767.
	mnw.win_dx = 1024.9f, mnw.win_dy = 767.5f;
	int w = 0, h = 0;
	VLGetScreenSize(&w, &h);
	EXPECT_EQ(w, 1024);
	EXPECT_EQ(h, 767);
	VLGetScreenSize(nullptr, &h);
	mnw.y_off = 0;
	struct {
		float mx, my;
		// With into_bar 0 a mouse at y 760 is reported as 750, held below the bar at the top of
		// the window; with 1 the 760 comes through. Positions lower down are only cut to whole
		// numbers, as 300.9 to 300.
		int into_bar, x, y;
	} cases[] = {{511.75f, 300.9f, 0, 511, 300}, {10, 760, 0, 10, 750}, {10, 760, 1, 10, 760}};
	for (auto c : cases) {
		mnw.mx = c.mx, mnw.my = c.my;
		int x = -1, y = -1;
		VLGetMouseLocation(&x, &y, c.into_bar);
		EXPECT_EQ(x, c.x);
		EXPECT_EQ(y, c.y);
	}
	VLGetMouseLocation(nullptr, nullptr, 0);

	EXPECT_EQ(VLGetTexture(0), 468);
	EXPECT_EQ(VLGetTexture(2), 425);
	// The unknown kind still gets a usable texture number, and the refusal is logged as well.
	EXPECT_EQ(VLGetTexture(7), 468) << "an unknown kind answers kind 0";
	// Two calls in a row show that the second goes on after the first: the ids rise within a, and
	// b starts above a[1].
	int a[2] = {0, 0}, b[2] = {0, 0};
	VLGenerateTextureIDs(a, 2);
	VLGenerateTextureIDs(b, 2);
	EXPECT_GE(a[0], 9142);
	EXPECT_LT(a[0], a[1]);
	EXPECT_LT(a[1], b[0]) << "ids handed out are never handed out again";
	VLGenerateTextureIDs(nullptr, 5);
	VLBindTexture2d(5, 4);
	std::string err = error_out();
	for (const char* fault : {"VLGetTexture: kind out of 0 to 2", "VLGenerateTextureIDs: null id array",
	                          "VLBindTexture2d: texture unit out of 0 to 3"})
		EXPECT_EQ(lines(err, fault), 1) << fault << "\n" << err;
}

TEST_F(Callbacks, CoordinatesRoundTripAroundTheReferencePoint)
{
	// The conversions depend on this radius, and the fixture does not set it.
	con.planet_rad = 6378145.0f;
	struct {
		const char* proves;
		int planet;
		// On Earth the reference point lies 1 degree north and 1.5 degrees east of these two: 47
		// and -123 give 48.0 and -121.5. In the second case 178 gives 179.5, so longitude -178.5,
		// the same as 181.5, is 2 degrees to the east across the date line.
		float lat_sou, lon_wes;
		double lat, lon, ele;
	} cases[] = {
	    {"near the reference", 0, 47, -123, 48.2, -121.1, 300},
	    {"across +-180 from the east", 0, -18, 178, -17.5, -178.5, 50},
	    {"across +-180 from the west", 0, -18, -181, -17.5, 178.5, 50},
	    {"near the north pole", 0, 87, 10, 88.9, 40.0, 0},
	    {"Mars offsets", 1, 10, 20, 12.0, 23.5, -100},
	};
	for (const auto& c : cases) {
		env.planet = c.planet;
		env.lat_sou = c.lat_sou, env.lon_wes = c.lon_wes;
		double x, y, z, lat, lon, ele;
		VLWorldToLocal(c.lat, c.lon, c.ele, &x, &y, &z);
		VLLocalToWorld(x, y, z, &lat, &lon, &ele);
		// On Earth 1e-7 degrees of latitude is about 1 cm; the elevation must agree to 1 mm.
		EXPECT_NEAR(lat, c.lat, 1e-7) << c.proves;
		EXPECT_NEAR(lon, c.lon, 1e-7) << c.proves;
		EXPECT_NEAR(ele, c.ele, 1e-3) << c.proves;
	}
	env.planet = 0;
	env.lat_sou = 47, env.lon_wes = -123;
	double x, y, z;
	VLWorldToLocal(48.0, -121.5, 0.0, &x, &y, &z);
	EXPECT_NEAR(x, 0, 1e-6);
	EXPECT_NEAR(y, 0, 1e-6);
	EXPECT_NEAR(z, 0, 1e-6) << "the reference point is the origin";
	// Height goes into y, so raising the point straight above the reference changes y by the same
	// 1000.
	VLWorldToLocal(48.0, -121.5, 1000.0, &x, &y, &z);
	EXPECT_NEAR(y, 1000, 1e-6) << "1000 m above it";
	double xe, ye, ze;
	// -121.5 + 359 is 237.5, and 237.5 - 360 is -122.5, the longitude of the second call. Both
	// must give the same local point, so the difference in longitude has to be wrapped.
	VLWorldToLocal(48.0, -121.5 + 359.0, 0.0, &x, &y, &z);
	VLWorldToLocal(48.0, -121.5 - 1.0, 0.0, &xe, &ye, &ze);
	EXPECT_NEAR(x, xe, 1e-6) << "359 degrees east is 1 degree west";
	EXPECT_NEAR(z, ze, 1e-6);
	// Rounding at the pole never gives NaN, and null outputs are skipped.
	double lat = 0, lon = 0;
	VLLocalToWorld(0, 1e9, 0, &lat, &lon, nullptr);
	EXPECT_FALSE(std::isnan(lat) || std::isnan(lon));
	VLWorldToLocal(0, 0, 0, nullptr, nullptr, nullptr);
}

TEST_F(Callbacks, FontsTimeAndCamera)
{
	struct {
		int font, w, h, digits;
	} fonts[] = {{0, 6, 10, 0}, {4, 10, 10, 0}, {8, 6, 11, 1}, {17, 14, 11, 0}};
	for (auto f : fonts) {
		// The digits flag starts at -1, so that an expected 0 has to come from the callback and
		// not from the initial value.
		int w = 0, h = 0, d = -1;
		VLGetFontDimensions(f.font, &w, &h, &d);
		EXPECT_EQ(w, f.w) << f.font;
		EXPECT_EQ(h, f.h) << f.font;
		EXPECT_EQ(d, f.digits) << f.font;
	}
	int w = 5;
	VLGetFontDimensions(18, &w, nullptr, nullptr);
	VLGetFontDimensions(-1, &w, nullptr, nullptr);
	EXPECT_EQ(w, 5) << "a font past the table writes nothing";

	float rgb[3] = {0.25f, 0.5f, 0.75f};
	char text[] = "text";
	// The colour is stored in entry 93 even though the drawing itself is refused for want of the
	// atlas, so both effects are checked.
	VLDrawString(rgb, 0, 0, text, nullptr, 17);  // the two-byte font without its atlas
	EXPECT_FLOAT_EQ(col_rgb[93][2], 0.75f) << "the caller's colour in entry 93";
	VLDrawString(nullptr, 0, 0, text, nullptr, 0);
	VLDrawString(rgb, 0, 0, nullptr, nullptr, 0);
	VLDrawNumber(rgb, 0, 0, 1.0, 3, 0, 0, 40);

	mnw.real_time = 12.5f;
	EXPECT_FLOAT_EQ(VLGetElapsedTime(), 12.5f);
	ren.view_xyz[1] = 3.0f;
	ren.zoom_act = 2.0f;
	float y = 0, zoom = 0;
	// Outputs that are null are skipped one by one: only y, from view_xyz[1], and the zoom are
	// asked for.
	VLReadCameraPosition(nullptr, &y, nullptr, nullptr, nullptr, nullptr, &zoom);
	EXPECT_FLOAT_EQ(y, 3.0f);
	EXPECT_FLOAT_EQ(zoom, 2.0f);
	std::string err = error_out();
	for (const char* fault :
	     {"VLGetFontDimensions: font out of 0 to 17", "VLDrawString: null colour",
	      "VLDrawString: null text", "VLDrawNumber: font out of 0 to 17",
	      "VLDrawString: font 17 needs the two-byte font atlas, not loaded"})
		EXPECT_EQ(lines(err, fault), 1) << fault << "\n" << err;
}

// The swapped fields of the drawn aircraft, as bytes: identical before and after a call.
static std::string swapped_fields(int p)
{
	// Raw bytes are compared instead of floats, because a NaN does not equal itself and would look
	// changed even when put back.
	std::string b;
	auto add = [&](const void* v, size_t n) { b.append(static_cast<const char*>(v), n); };
	const flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	// A span longer than its first field takes in what is declared after it, so these lengths
	// depend on the field order in the records. The 24 bytes from gear_deploy[67] are the six
	// floats 67 to 72.
	add(&f.dat_x, 12), add(&f.dob_x, 8), add(&f.dob_y, 8), add(&f.dob_z, 8);
	add(&f.the, 4), add(&f.phi, 4), add(&f.psi, 4), add(&v.gear_deploy[67], 24);
	add(&f.flap_rat, 4), add(&v.spo1_up, 4), add(&f.sbrk_rat, 4), add(&f.slat_rat, 4);
	add(&f.swdi_rat, 4), add(&f.FC_ptch, 12), add(f.CONT_thro_ref, 32), add(f.POINT_tac_rad, 32);
	add(&f.nav_lite, 20);
	return b;
}

TEST_F(Callbacks, DrawingAnAircraftPutsEverySwappedFieldBack)
{
	const int p = 3;
	// Odd values everywhere, NaN included, so that a value restored through a conversion or
	// not at all shows.
	auto* fb = reinterpret_cast<unsigned char*>(&flt[p]);
	// Byte i becomes i * 37 + 11 modulo 256: 11, 48, 85 and so on. Since 37 is odd, no value
	// returns within 256 bytes, so a field restored from the wrong place shows.
	for (size_t i = 0; i < sizeof(flt_struct); i++) fb[i] = (unsigned char)(i * 37 + 11);
	// These values run from 8.375 to 9.0, so a gear position of 1.0 left behind from the state
	// below would be noticed.
	for (int k = 67; k < 73; k++) veh[p].gear_deploy[k] = 0.125f * (float)k;
	veh[p].spo1_up = std::numeric_limits<float>::quiet_NaN();
	std::string before = swapped_fields(p);
	VLHMPlaneDrawState_t state{};
	// The plug-in states how many bytes of its state are filled in. 44 is the most the callback
	// reads; 60 is treated as 44 and logged, and 0 and 8 must leave no field swapped either.
	for (int size : {0, 8, 44, 60}) {
		state.structSize = size;
		state.gearPosition = 1.0f;
		VLDrawPlane(p, 1, 2, 3, 4, 5, 6, 0, &state);
		EXPECT_EQ(swapped_fields(p), before) << "structSize " << size;
	}
	// A null state must put the fields back too.
	VLDrawPlane(p, 1, 2, 3, 4, 5, 6, 1, nullptr);
	EXPECT_EQ(swapped_fields(p), before);
	VLDrawPlane(10, 0, 0, 0, 0, 0, 0, 0, &state);
	std::string err = error_out();
	EXPECT_EQ(lines(err, "VLDrawPlane: aircraft out of 0 to 9"), 1) << err;
	EXPECT_EQ(lines(err, "VLDrawPlane: state size above 44 read as 44"), 1) << err;
}

namespace {
int alerts_raised = 0;
// Takes the place of the alert handling while installed, and only counts.
void count_alert(int, const string[4], int, const char*, int) { alerts_raised++; }
}  // namespace

// Every callback of the table with bad indices, null pointers and huge counts: nothing is
// written, no alert is raised, and each refusal is one "Error.out" line.
TEST_F(Callbacks, BadArgumentsReachNoAlertAndAreLoggedOnce)
{
	ALERT_SetTestHook(count_alert);
	alerts_raised = 0;
	// The calls go through the filled table, as a plug-in's do, so an entry left empty would show
	// up as a crash here.
	VLHMHooks t{};
	VLHOST_fill_table(&t);
	// The second round repeats the same faults, which proves that a refusal already logged is not
	// written again.
	for (int twice = 0; twice < 2; twice++) {
		t.VLHMGetScreenSize_f(nullptr, nullptr);
		t.VLHMGetMouseLocation_f(nullptr, nullptr, 1);
		t.VLHMBindTexture2d_f(1, 99);
		t.VLHMGenerateTextureIDs_f(nullptr, 1 << 30);
		int id = -5;
		t.VLHMGenerateTextureIDs_f(&id, 1 << 30);
		EXPECT_EQ(id, -5) << "a huge count writes nothing";
		t.VLHMGetTexture_f(-3);
		t.VLHMWorldToLocal_f(0, 0, 0, nullptr, nullptr, nullptr);
		// 1e300 is finite, but its square overflows a double to infinity. The result is not
		// checked; the call only has to return with all outputs null.
		t.VLHMLocalToWorld_f(1e300, -1e300, 0, nullptr, nullptr, nullptr);
		t.VLHMDrawString_f(nullptr, 0, 0, nullptr, nullptr, 99);
		t.VLHMDrawNumber_f(nullptr, 0, 0, 0, 1 << 30, -1, 0, -99);
		t.VLHMGetFontDimensions_f(1 << 30, nullptr, nullptr, nullptr);
		t.VLHMReadCameraPosition_f(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
		t.VLHMDrawPlane_f(-1, 0, 0, 0, 0, 0, 0, 0, nullptr);
		t.VLHMLoadPlane_f(1 << 30, nullptr, nullptr);
		t.VLHMGetPlaneName_f(-7, nullptr, nullptr);
		t.VLHMLoadAirport_f(nullptr);
		t.VLHMSpeakString_f(nullptr);
		t.VLHMCommandKeyStroke_f(1 << 30);
		t.VLHMCommandButtonPress_f(nullptr, 1, 1);
		t.VLHMGetSystemPath_f(nullptr);
		t.VLHMGetPrefsPath_f(nullptr);
		t.VLHMGetVersions_f(nullptr, nullptr);
		t.VLHMDebugString_f(nullptr);
		// A refused menu answers -1, while a refused item answers 0, because item codes are
		// negative.
		EXPECT_EQ(t.VLHMCreateMenu_f(1 << 30, 5, "x"), -1);
		EXPECT_EQ(t.VLHMAppendMenu_f(-1, 0, "x", 0), 0);
		t.VLHMSetMenuTitle_f(5, 1 << 30, "x", 0);
		t.VLHMDestroyMenu_f(1 << 30);
		t.VLHMReinitFlight_f(-1, -1);
		EXPECT_EQ(t.VLHMGetNextNavAid_f(-1), -1);
		EXPECT_EQ(t.VLHMFindNavAid_f(nullptr, nullptr, nullptr, nullptr, nullptr, -1), -1);
		t.VLHMGetNavAidInfo_f(1 << 30, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		                      nullptr, nullptr, nullptr);
		t.VLHMSetDisplayedFMSEntry_f(-1);
		t.VLHMSetDestinationFMSEntry_f(1 << 30);
		t.VLHMGetFMSEntryInfo_f(100, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
		t.VLHMSetFMSEntryInfo_f(-1, 0, 0);
		t.VLHMSetFMSEntryLatLon_f(100, 0, 0, 0);
		t.VLHMClearFMSEntry_f(-100);
	}
	// The hook would otherwise stay installed for the tests that run after this one.
	ALERT_SetTestHook(nullptr);
	EXPECT_EQ(alerts_raised, 0);
	std::string err = error_out();
	// Each refusal line appears once although every call was made twice.
	std::istringstream in(err);
	std::set<std::string> seen;
	// Only refusal lines are compared, so other text in the file may repeat. insert reports false
	// in second when the line is already in the set.
	for (std::string l; std::getline(in, l);)
		if (l.rfind("A plug-in's call was refused: ", 0) == 0) EXPECT_TRUE(seen.insert(l).second) << l;
	// Guards against an empty log passing the check above: at least 20 different faults must have
	// been written.
	EXPECT_GE(seen.size(), 20u) << err;
}

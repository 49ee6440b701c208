// The navigation, flight-plan and GPS callbacks on small lists built here: references and
// their order, type ranges (also after the database is reloaded), the search rules, navaid
// information, plan entries and the GPS destination, and refused plan indices.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "host/VLCallbacks.h"
#include "panel/p_fms.h"
#include "tests/support/temp_folders.h"
#include "tests/plugins/support/error_output.h"

namespace {

// References are list indices with an offset for the kind: navaids count from 0, airports from
// 16777216, fixes from 33554432. So kApt + 1 is the second entry of vec_apt.
const int kApt = 1 << 24, kFix = 2 << 24;

// Builds a navaid in vec_nav's form. Height 100 and heading 45 are the same for every one, and
// fields not set here stay zero.
vec_nav_struct navaid(int type, float lat, float lon, int frq, const char* id, const char* name)
{
	vec_nav_struct n{};
	n.type = type, n.lat = lat, n.lon = lon, n.frq = frq, n.h = 100.0f, n.psi_true = 45.0f;
	std::snprintf(n.nav_id, sizeof(n.nav_id), "%s", id);
	n.nav_name = name;
	n.inreg = 1;
	return n;
}

// An airport gets its position through its runways alone, all at the one point given. With runways
// 0 the loop adds none and lat and lon are dropped, which is how XNORW ends up without a place.
vec_apt_struct airport(const char* id, const char* name, int runways, float lat, float lon)
{
	vec_apt_struct a{};
	std::snprintf(a.apt_id, sizeof(a.apt_id), "%s", id);
	a.apt_name = name;
	a.h = 12.0f;
	for (int r = 0; r < runways; r++) {
		vec_rwy_struct w{};
		w.lat = lat, w.lon = lon;
		a.rwy.push_back(w);
	}
	return a;
}

vec_fix_struct fix(const char* name, float lat, float lon)
{
	vec_fix_struct f{};
	std::snprintf(f.fix_name, sizeof(f.fix_name), "%s", name);
	f.lat = lat, f.lon = lon;
	return f;
}

// Each test starts from the same four navaids, three airports and two fixes with an empty plan.
// These are the program's own globals, so SetUp rebuilds them all and a test may change them
// freely.
class Navigation : public ::testing::Test {
protected:
	std::string errfile;
	void SetUp() override
	{
		// The process id keeps test processes that run side by side from writing to one file.
		errfile = ::testing::TempDir() + "vlnav_error_" + std::to_string(::getpid()) + ".out";
		xer.open(errfile);
		// Tests expect a refusal's line exactly once in their own file, so what an earlier test in
		// this process was refused must not count here.
		VLHOST_forget_refusals();
		// Entries of one type stand next to each other, so a type is a first-to-last range. The
		// callbacks answer the list's types 3 and 12 as 4 and 1024. The two SEA entries share
		// place and frequency to give the search a tie.
		vec_nav = {navaid(2, 47.0f, -122.0f, 362, "AB", "ALPHA BEACON"),
		           navaid(2, 47.5f, -122.5f, 375, "ABC", "ALPHA TWO"),
		           navaid(3, 47.2f, -122.2f, 11680, "SEA", "SEATTLE"),
		           navaid(12, 47.2f, -122.2f, 11680, "SEA", "SEATTLE DME")};
		vec_apt = {airport("KSEA", "SEATTLE TACOMA", 2, 47.45f, -122.3f),
		           airport("KBFI", "BOEING FIELD", 1, 47.53f, -122.3f),
		           airport("XNORW", "NO RUNWAYS", 0, 0, 0)};
		vec_fix = {fix("ALPHA", 47.1f, -122.1f), fix("BRAVO", 48.0f, -121.0f)};
		nav = nav_struct{};
	}
	void TearDown() override
	{
		xer.close();
		std::remove(errfile.c_str());
	}
	std::string error_out() { return PLUGT_error_out(errfile); }
};

}  // namespace

TEST_F(Navigation, ReferencesRunThroughNavaidsAirportsAndFixes)
{
	std::string order;
	// The walk ends only at -1, so it must also cross from the last navaid, 3, to kApt and from
	// kApt + 2 to kFix.
	for (int r = VLGetFirstNavAid(); r != -1; r = VLGetNextNavAid(r)) order += std::to_string(r) + " ";
	EXPECT_EQ(order, "0 1 2 3 " + std::to_string(kApt) + " " + std::to_string(kApt + 1) + " " +
	                     std::to_string(kApt + 2) + " " + std::to_string(kFix) + " " +
	                     std::to_string(kFix + 1) + " ");
	// A reference that names no entry answers "none", whatever number lies beside it.
	for (int ref : {-1, -5, INT_MIN, (3 << 24) + 5, 4, kApt + 3, kApt + 500, kFix + 2, 0x7FFFFFFE, 0x7FFFFFFF})
		EXPECT_EQ(VLGetNextNavAid(ref), -1) << ref;

	// Type 8 has no entry in the lists. Type 6 is 2 and 4 together: both exist, but these calls
	// answer for a single type, so it finds nothing.
	struct {
		int type, first, last;
	} types[] = {{2, 0, 1}, {4, 2, 2}, {1024, 3, 3}, {1, kApt, kApt + 2}, {512, kFix, kFix + 1},
	             {8, -1, -1}, {6, -1, -1}};
	for (auto t : types) {
		EXPECT_EQ(VLFindFirstNavAidOfType(t.type), t.first) << t.type;
		EXPECT_EQ(VLFindLastNavAidOfType(t.type), t.last) << t.type;
	}
	// A reloaded database (a planet switch) gets its own ranges.
	vec_nav = {navaid(3, 1, 1, 1, "V", "V"), navaid(3, 1, 1, 1, "V", "V"), navaid(3, 1, 1, 1, "V", "V")};
	// Type 2 was at 0 and 1 before the reload; a range remembered from the old list would still
	// answer 0.
	EXPECT_EQ(VLFindFirstNavAidOfType(2), -1);
	EXPECT_EQ(VLFindLastNavAidOfType(4), 2);
	vec_fix.clear();
	EXPECT_EQ(VLFindFirstNavAidOfType(512), -1);
}

TEST_F(Navigation, SearchRules)
{
	// The first position is exactly ALPHA BEACON's, so its distance is zero and fix ALPHA, a tenth
	// of a degree off, loses. The second is exactly BRAVO's.
	float lat = 47.0f, lon = -122.0f, far_lat = 48.0f, far_lon = -121.0f;
	int frq = 11680, no_frq = 1;
	// A null name, identifier, position or frequency leaves that condition out. Without a position
	// the last match wins: 11680 over types 4 and 1024 gives 3. With one the nearest wins, and at
	// equal distance the earlier: the same two entries then give 2.
	struct {
		const char* proves;
		const char* name;
		const char* id;
		float *lat, *lon;
		int* freq;
		int types;
		int want;
	} cases[] = {
	    {"name fragment, last match wins without a position", "ALPHA", nullptr, nullptr, nullptr, nullptr, 2 | 512, 1},
	    {"case-sensitive", "alpha", nullptr, nullptr, nullptr, nullptr, 2 | 512, -1},
	    {"identifier fragment", nullptr, "BC", nullptr, nullptr, nullptr, 2, 1},
	    {"frequency filters navaids", nullptr, nullptr, nullptr, nullptr, &frq, 4 | 1024, 3},
	    {"airports ignore the frequency", "SEATTLE", nullptr, nullptr, nullptr, &no_frq, 1, kApt},
	    {"nearest with a position", "ALPHA", nullptr, &lat, &lon, nullptr, 2 | 512, 0},
	    {"nearest fix", nullptr, nullptr, &far_lat, &far_lon, nullptr, 512, kFix + 1},
	    {"empty type set", "ALPHA", nullptr, nullptr, nullptr, nullptr, 0, -1},
	    {"ties keep the earlier candidate", "SEATTLE", nullptr, &lat, &lon, nullptr, 4 | 1024, 2},
	    {"last airport found without a position", nullptr, nullptr, nullptr, nullptr, nullptr, 1, kApt + 2},
	    {"an airport without runways is never nearest", "NO", nullptr, &lat, &lon, nullptr, 1, -1},
	};
	for (const auto& c : cases)
		EXPECT_EQ(VLFindNavAid(c.name, c.id, c.lat, c.lon, c.freq, c.types), c.want) << c.proves;
}

TEST_F(Navigation, NavaidInformation)
{
	// No type is -7, so the value shows whether a call wrote at all.
	int type = -7;
	char id[VLHM_ID_BUFFER], name[VLHM_NAME_BUFFER];
	// Reference -1, the "none" of the other calls, is answered with type 0 and fixed texts, unlike
	// other bad references, which leave the buffers alone.
	VLGetNavAidInfo(-1, &type, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
	EXPECT_EQ(type, 0);
	EXPECT_STREQ(id, "NTFND");
	EXPECT_STREQ(name, "NOT FOUND");
	float lat = 0, lon = 0, h = 0, hdg = -1;
	int frq = -1;
	VLGetNavAidInfo(kApt, &type, &lat, &lon, &h, &frq, &hdg, id, name, nullptr);
	EXPECT_EQ(type, 1);
	EXPECT_FLOAT_EQ(lat, 47.45f);
	EXPECT_STREQ(name, "SEATTLE TACOMA");
	EXPECT_EQ(frq, -1) << "airports write no frequency";
	VLGetNavAidInfo(kFix + 1, &type, &lat, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
	EXPECT_EQ(type, 512);
	EXPECT_STREQ(name, "BRAVO");
	// Set again because the calls above wrote 512. The four calls share one check: one past the
	// fixes, one past the navaids, one beyond the ranges of all three kinds, and a negative other
	// than -1.
	type = -7;
	VLGetNavAidInfo(kFix + 2, &type, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
	VLGetNavAidInfo(4, &type, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
	VLGetNavAidInfo(3 << 24, &type, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
	VLGetNavAidInfo(-5, &type, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
	EXPECT_EQ(type, -7) << "references past their lists write nothing";
}

TEST_F(Navigation, PlanEntriesAndTheGpsDestination)
{
	EXPECT_EQ(VLCountFMSEntries(), 0);
	VLSetFMSEntryInfo(0, kApt + 1, 1500);
	VLSetFMSEntryInfo(1, kFix, 250000);
	VLSetFMSEntryLatLon(2, 47.25f, -122.5f, -20000);
	EXPECT_EQ(VLCountFMSEntries(), 3);
	// 250000 is held at 99999 and -20000 at -9999, each five characters long. An entry set by
	// coordinates has type 2048 and no reference, hence -1.
	struct {
		int index, type, ref, alt;
		const char* id;
	} rows[] = {{0, 1, kApt + 1, 1500, "KBFI"}, {1, 512, kFix, 99999, "ALPHA"}, {2, 2048, -1, -9999, "+47.25 -122.50"}};
	for (auto r : rows) {
		int type = 0, ref = 0, alt = 0;
		char id[VLHM_ID_BUFFER];
		VLGetFMSEntryInfo(r.index, &type, id, &ref, &alt, nullptr, nullptr);
		EXPECT_EQ(type, r.type) << r.index;
		EXPECT_EQ(ref, r.ref) << r.index;
		EXPECT_EQ(alt, r.alt) << r.index << ": altitudes are held so that their text fits";
		EXPECT_STREQ(id, r.id) << r.index << ": a point keeps its whole coordinate text";
	}
	VLSetDestinationFMSEntry(1);
	EXPECT_EQ(VLGetDestinationFMSEntry(), 1);
	EXPECT_EQ(VLGetGPSDestinationType(), 512);
	EXPECT_EQ(VLGetGPSDestination(), kFix);
	VLSetDestinationFMSEntry(0);
	EXPECT_EQ(VLGetGPSDestination(), kApt + 1);
	// The count stops at the first empty entry: with 1 cleared it is 1, although entry 2 is still
	// filled. Entry 2 can still be displayed.
	VLClearFMSEntry(1);
	EXPECT_EQ(VLCountFMSEntries(), 1);
	VLSetDisplayedFMSEntry(2);
	EXPECT_EQ(VLGetDisplayedFMSEntry(), 2);

	// One below the range, one above it, and one far out. The displayed entry must still be 2
	// after all three.
	for (int bad : {-1, 100, 1 << 30}) {
		VLSetDisplayedFMSEntry(bad);
		VLSetDestinationFMSEntry(bad);
		VLSetFMSEntryInfo(bad, 0, 0);
		VLSetFMSEntryLatLon(bad, 0, 0, 0);
		VLClearFMSEntry(bad);
		int t = -3;
		VLGetFMSEntryInfo(bad, &t, nullptr, nullptr, nullptr, nullptr, nullptr);
		EXPECT_EQ(t, -3);
	}
	EXPECT_EQ(VLGetDisplayedFMSEntry(), 2);
	std::string err = error_out();
	// Every callback was refused three times, yet its line may stand in the output once; the
	// second search starts just after the first hit.
	for (const char* cb : {"VLSetDisplayedFMSEntry", "VLSetDestinationFMSEntry", "VLSetFMSEntryInfo",
	                       "VLSetFMSEntryLatLon", "VLClearFMSEntry", "VLGetFMSEntryInfo"}) {
		std::string line = std::string(cb) + ": plan entry out of 0 to 99";
		size_t at = err.find(line);
		EXPECT_NE(at, std::string::npos) << line;
		EXPECT_EQ(err.find(line, at + 1), std::string::npos) << line << " once";
	}
}

// A cleared entry is an empty entry as the page's clear key leaves it: no altitude, an
// identifier of blanks with nothing of the old text after them; its place stays.
TEST_F(Navigation, AClearedEntryIsAnEmptyEntry)
{
	VLSetFMSEntryLatLon(3, 47.25f, -122.5f, 3000);
	// The coordinate text takes 14 characters, so bytes 20 to 49 lie beyond it. A clear that
	// rewrote only the text would leave these behind.
	std::memset(nav.fms_idstr[3] + 20, 'Z', 30);
	VLClearFMSEntry(3);
	EXPECT_EQ(nav.fms_type[3], 0);
	EXPECT_EQ(nav.fms_index[3], 0);
	const char none[sizeof nav.fms_altstr[3]] = {0};
	EXPECT_EQ(std::memcmp(nav.fms_altstr[3], none, sizeof none), 0) << "no altitude";
	char blanks[sizeof nav.fms_idstr[3]] = {0};
	// Thirteen blanks, then zeros to the end of the field; the comparison covers the whole array,
	// not just the string.
	std::memset(blanks, ' ', 13);
	EXPECT_EQ(std::memcmp(nav.fms_idstr[3], blanks, sizeof blanks), 0);
	EXPECT_EQ(nav.fms_lat[3], 47.25f);
	EXPECT_EQ(nav.fms_lon[3], -122.5f);
	int alt = -1;
	VLGetFMSEntryInfo(3, nullptr, nullptr, nullptr, &alt, nullptr, nullptr);
	EXPECT_EQ(alt, 0);
}

// FMS_file_dialog takes a plain function, which cannot capture the test's path, so the path
// travels through this global.
std::string g_plan_path;
int plan_dialog(int, int, std::string*, std::string* path)
{
	*path = g_plan_path;
	return 1;
}

// A plan a plug-in builds, with an entry it then clears, saves and loads with every entry in
// its place: the cleared one empty, the ones after it as they were, and no notice.
TEST_F(Navigation, APlanWithAClearedEntrySavesAndLoadsInPlace)
{
	// Any notice raised during the save or the load fails the test.
	ALERT_SetTestHook([](int, const std::string lines[4], int, const char*, int) {
		ADD_FAILURE() << "notice: " << lines[0];
	});
	const std::filesystem::path dir = vl_test::make_temp_folder("vl_plugin_plan");
	auto kept_dialog = FMS_file_dialog;
	FMS_file_dialog = plan_dialog;
	VLSetFMSEntryInfo(0, kApt + 1, 1500);
	VLSetFMSEntryInfo(1, kFix, 2500);
	VLSetFMSEntryLatLon(2, -33.5f, 151.25f, 3500);
	// Reference 2 is the navaid SEA. It stands after the entry cleared next, so it shows whether
	// later entries move up.
	VLSetFMSEntryInfo(3, 2, 4500);
	VLClearFMSEntry(1);
	const nav_struct built = nav;
	g_plan_path = (dir / "cleared.fms").string();
	save_load_fms_plan(999);
	// The plan is emptied between save (999) and load (998), so what is compared below can only
	// come from the file.
	nav = nav_struct{};
	save_load_fms_plan(998);
	for (int i = 0; i < 4; i++) {
		SCOPED_TRACE(i);
		EXPECT_EQ(nav.fms_type[i], built.fms_type[i]);
		EXPECT_STREQ(nav.fms_idstr[i], built.fms_idstr[i]);
		EXPECT_STREQ(nav.fms_altstr[i], i == 1 ? "0" : built.fms_altstr[i]) << "an empty altitude is the file's 0";
		EXPECT_EQ(nav.fms_lat[i], built.fms_lat[i]);
		EXPECT_EQ(nav.fms_lon[i], built.fms_lon[i]);
	}
	EXPECT_EQ(VLCountFMSEntries(), 1) << "the cleared entry ends the plan, as before the save";
	// The dialog and the alert hook outlast the test, so both are put back. The checks above are
	// EXPECTs, which do not return early, so these lines are reached even when one fails.
	FMS_file_dialog = kept_dialog;
	ALERT_SetTestHook(nullptr);
}

// A plan entry never takes a place off the earth:
// the entry keeps what it held, and the refusal is logged once.
TEST_F(Navigation, ExtremeReferencesAndPlacesOffTheEarthAreRefused)
{
	VLSetFMSEntryLatLon(4, 47.25f, -122.5f, 3000);
	const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
	// Not-a-number and infinity in either place, then finite values: 90.5 is just past the pole,
	// 500 is no longitude, and the last two are huge.
	const float bad[][2] = {{nan, 0}, {0, nan}, {inf, 0}, {0, -inf}, {90.5f, 0}, {0, 500}, {-1e30f, 0}, {0, 3e38f}};
	for (const auto& b : bad) {
		SCOPED_TRACE(std::to_string(b[0]) + " " + std::to_string(b[1]));
		// Altitude 1000 differs from the 3000 held, so a refusal that came after the altitude was
		// stored would show.
		VLSetFMSEntryLatLon(4, b[0], b[1], 1000);
		int type = 0, alt = 0;
		float lat = 0, lon = 0;
		VLGetFMSEntryInfo(4, &type, nullptr, nullptr, &alt, &lat, &lon);
		EXPECT_EQ(type, 2048);
		EXPECT_EQ(lat, 47.25f);
		EXPECT_EQ(lon, -122.5f);
		EXPECT_EQ(alt, 3000);
	}
	std::string err = error_out();
	size_t at = err.find("VLSetFMSEntryLatLon: latitude or longitude off the earth");
	EXPECT_NE(at, std::string::npos) << err;
	EXPECT_EQ(err.find("VLSetFMSEntryLatLon: latitude or longitude off the earth", at + 1), std::string::npos);
}

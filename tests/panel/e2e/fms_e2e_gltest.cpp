// The airliner's flight management computer and pathway display under the whole simulator,
// started at "KSBD" in a private installation with the airliner chosen. Clicks through the
// window system's queue type a two-entry plan (KSBD, then Ontario 18 nm west), activate it, save
// it, clear it and load it again; turned away from the airport the aircraft has passed the
// first entry, and the data file's GPS row shows the destination and the GPS course move on.
// On the 3 nm final the pathway display shows the runway ahead. The screens are kept as
// pictures for a person to look at (copied to the folder VL_PANEL_SHOT names, when set).
// A plan of stations, fixes, a place and an airport typed and saved in one session is loaded in
// the next and flown under lateral navigation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_utils.h"
#include "panel/p_fms.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "tests/support/sim_child.h"
#include "tests/support/sim_driver.h"

namespace {

const char* kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";
const char* kPictures[] = {"fms_typed", "fms_activated", "fms_saved", "fms_cleared", "fms_loaded", "fms_pathway_final"};
const char* kPlan = "two_entries.fms";
const int kGpsRow = 92;  // the data group of the GPS: type, record, distance, course ...

// A click at an offset (units of its size) from the computer's centre.
void key(float dx, float dy) { CHILD_click_slot(374, dx, dy); }

// The keys of the full-size head, by the boxes its routine clicks.
void function_key(int column, int row) { key(-56.0f + 23.0f * column, row == 0 ? 12.0f : -6.0f); }
void pad_key(char c)
{
	static const char pad[5][9] = {"123ABCDE", "456FGHIJ", "789KLMNO", "<0>PQRST", "lsUVWXYZ"};
	for (int r = 0; r < 5; r++)
		for (int k = 0; k < 8; k++)
			if (pad[r][k] == c) return key(-60.0f + 17.0f * k, -26.0f - 15.0f * r);
	ADD_FAILURE() << "no pad key " << c;
}
void type(const char* s)
{
	for (; *s; s++) pad_key(*s);
}

int plan_dialog(int, int, std::string*, std::string* path)
{
	*path = app_path + kPlan;
	return 1;
}

void run_in_child()
{
	CHILD_start(only_injected_events);  // other windows on a shared display move no pointer of ours
	ASSERT_NE(std::string(veh[0].path).find("B747-400.acf"), std::string::npos);
	ASSERT_EQ(std::string(vec_apt[msc.loc_apt_wrl].apt_id), "KSBD");
	for (int k : {374, 191}) ASSERT_GE(CHILD_slot_of(k), 0) << "no kind " << k;
	stg.battery = stg.avionics = 1;
	FMS_file_dialog = plan_dialog;
	std::memset(mnw.Bdisk, 0, sizeof mnw.Bdisk);
	mnw.Bdisk[kGpsRow] = 1;  // the GPS row into the data file, ten times a second
	CHILD_pass(5);

	for (int i = 0; i < 200 && tot_volt_avail() <= 0.1f; i++) CHILD_pass(1);  // the computer powered
	ASSERT_GT(tot_volt_avail(), 0.1f);
	// The pointer comes to the computer before the first click.
	int s = CHILD_slot_of(374);
	mouse_move((int)((veh[0].ins_x[s] + mnw.x_off) * mnw.xy_scale), (int)(mnw.y_res_now - veh[0].ins_y[s] * mnw.xy_scale));
	CHILD_pass(3);
	// Clear plan; entry 1 "KSBD" as an airport; next; entry 2 "KONT" as an airport.
	function_key(0, 0);
	function_key(0, 1);
	type("KSBD");
	EXPECT_STREQ(nav.fms_idstr[0], "KSBD");
	EXPECT_GT(std::fabs(nav.fms_lat[0]), 30.0f) << "KSBD looked up";
	function_key(2, 0);
	function_key(0, 1);
	type("KONT");
	EXPECT_EQ(nav.fms_type[1], 1);
	EXPECT_NEAR(nav.fms_lon[1], -117.6f, 0.05f) << "KONT looked up";
	CHILD_keep(kPictures[0], CHILD_frame_picture());
	// Back to entry 1 and activate it.
	function_key(1, 0);
	function_key(4, 0);
	EXPECT_EQ(nav.fms_next_index, 0);
	EXPECT_STREQ(nav.nav_id[4], "KSBD");
	CHILD_keep(kPictures[1], CHILD_frame_picture());
	pad_key('s');
	EXPECT_TRUE(std::filesystem::exists(app_path + kPlan));
	CHILD_keep(kPictures[2], CHILD_frame_picture());
	function_key(0, 0);
	EXPECT_EQ(nav.fms_type[1], 0);
	CHILD_keep(kPictures[3], CHILD_frame_picture());
	pad_key('l');
	EXPECT_EQ(nav.fms_type[1], 1);
	EXPECT_NEAR(nav.fms_lon[1], -117.6f, 0.05f);
	CHILD_keep(kPictures[4], CHILD_frame_picture());

	// Rolled a kilometre past the airport's reference point along the runway, the aircraft has
	// passed entry 1: within a second or two the destination is the next airport, and the GPS
	// row of the data file follows.
	int kind_before = nav.gps_type;
	float course_before = nav.course_true[4];
	CHILD_pass(30);
	double kx, ky, kz;
	xdob_xyz_with_latlonel(&kx, &ky, &kz, nav.fms_lat[0], nav.fms_lon[0], 0.0);
	float h = flt[0].psi * 0.0174533f;
	flt[0].dob_x = kx + 1000.0 * std::sin(h), flt[0].dob_z = kz - 1000.0 * std::cos(h);
	for (int i = 0; i < 60 && nav.fms_next_index == 0; i++) CHILD_pass(1);
	EXPECT_EQ(nav.fms_next_index, 1);
	EXPECT_STREQ(nav.nav_id[4], "KONT");
	CHILD_pass(30);
	std::printf("GPS kind %d -> %d, course %.1f -> %.1f\n", kind_before, nav.gps_type, course_before, nav.course_true[4]);

	// On the final of the start runway, moved in from 3 nm to 1: the pathway display shows the
	// runway ahead.
	const vec_rwy_struct& ksbd = vec_apt[msc.loc_apt_wrl].rwy[0];
	double ksbd_lat = ksbd.lat, ksbd_lon = ksbd.lon;
	init_flt_0(608, 602);
	DS_frames(2, 0.05f);
	xdob_xyz_with_latlonel(&kx, &ky, &kz, ksbd_lat, ksbd_lon, 0.0);
	double ground = flt[0].dob_y - flt[0].y_agl_mtr;
	flt[0].dob_x += (kx - flt[0].dob_x) * 0.6, flt[0].dob_z += (kz - flt[0].dob_z) * 0.6;
	flt[0].dob_y = ground + flt[0].y_agl_mtr * 0.4;
	DS_solar_time(12.0f);
	DS_frames(3, 0.05f);
	CHILD_keep(kPictures[5], CHILD_frame_picture());
	dat.flush();
}

// ---- a plan saved in one session and flown in the next ----

const char* kRoute = "h6route.fms";
const char* kSession = "VL_FMS_SESSION";

int route_dialog(int, int, std::string*, std::string* path)
{
	*path = app_path + kRoute;
	return 1;
}

// The plan as it is typed: the type key (column of the lower function row), the keys of the
// identifier (an empty text for the place, typed below), the altitude, and the entry as the
// computer then holds it, typed over the blanks of a cleared entry.
struct route_entry {
	int type_key;
	const char* keys;
	const char* alt;
	int kind;
	const char* id;
};
const route_entry kRoutePlan[] = {
    {1, "PDZ", "5000", 3, "PDZ  "},  {3, "ROMEN", "6000", 11, "ROMEN"}, {3, "REDDN", "7000", 11, "REDDN"},
    {4, "", "7500", 13, "+33.85 -116.70"}, {1, "PSP", "5000", 3, "PSP  "}, {0, "KPSP", "2000", 1, "KPSP "},
};
const int kRouteLen = (int)std::size(kRoutePlan);

// The side keys of the full-size head: the identifier's row and the altitude's.
void identifier_row() { key(-76.0f, 59.0f); }
void altitude_row() { key(-76.0f, 39.0f); }
void sign_key() { key(59.0f, -7.0f); }

void start_with_the_computer()
{
	CHILD_start(only_injected_events);
	ASSERT_NE(std::string(veh[0].path).find("B747-400.acf"), std::string::npos);
	ASSERT_GE(CHILD_slot_of(374), 0);
	stg.battery = stg.avionics = 1;
	FMS_file_dialog = route_dialog;
	CHILD_pass(5);
	for (int i = 0; i < 200 && tot_volt_avail() <= 0.1f; i++) CHILD_pass(1);
	ASSERT_GT(tot_volt_avail(), 0.1f);
	int s = CHILD_slot_of(374);
	mouse_move((int)((veh[0].ins_x[s] + mnw.x_off) * mnw.xy_scale), (int)(mnw.y_res_now - veh[0].ins_y[s] * mnw.xy_scale));
	CHILD_pass(3);
}

// The first session: the plan typed with the keys, then saved; the save leaves it as typed.
void type_and_save_route()
{
	ASSERT_NO_FATAL_FAILURE(start_with_the_computer());
	function_key(0, 0);  // clear plan
	for (int e = 0; e < kRouteLen; e++) {
		const route_entry& r = kRoutePlan[e];
		if (e > 0) function_key(2, 0);  // next entry
		function_key(3, 0);             // clear the entry
		function_key(r.type_key, 1);
		identifier_row();
		if (r.kind == 13) {
			type("03385");  // the first key's digit stands where the sign goes back
			sign_key();
			type("11670");
		} else {
			type(r.keys);
		}
		altitude_row();
		type(r.alt);
		identifier_row();
		ASSERT_STREQ(nav.fms_idstr[e], r.id) << e;
		ASSERT_STREQ(nav.fms_altstr[e], r.alt) << e;
		ASSERT_GT(std::fabs(nav.fms_lat[e]), 30.0f) << r.id << " looked up";
	}
	nav_struct typed = nav;
	pad_key('s');
	ASSERT_TRUE(std::filesystem::exists(app_path + kRoute));
	EXPECT_EQ(std::memcmp(typed.fms_idstr, nav.fms_idstr, sizeof nav.fms_idstr), 0) << "the save rewrote the plan";
	EXPECT_EQ(std::memcmp(typed.fms_altstr, nav.fms_altstr, sizeof nav.fms_altstr), 0);
	std::ifstream f(app_path + kRoute);
	std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
	EXPECT_NE(text.find("PDZ__"), std::string::npos) << "stored plans keep their padding";
}

// The record a loaded entry should have found: of the records of its kind with its identifier,
// the one nearest the saved position.
int record_of(const route_entry& r, float lat, float lon)
{
	std::string id = r.id;
	while (!id.empty() && id.back() == ' ') id.pop_back();
	int best = -1;
	float d = 999.9f;
	auto near = [&](int i, float a, float b) {
		float x = std::hypot(a - lat, b - lon);
		if (x < d) d = x, best = i;
	};
	if (r.kind == 13) return 0;
	if (r.kind == 1)
		for (int i = 0; i < (int)vec_apt.size(); i++)
			if (id == vec_apt[i].apt_id && !vec_apt[i].rwy.empty()) near(i, vec_apt[i].rwy[0].lat, vec_apt[i].rwy[0].lon);
	if (r.kind == 11)
		for (int i = 0; i < (int)vec_fix.size(); i++)
			if (id == vec_fix[i].fix_name) near(i, vec_fix[i].lat, vec_fix[i].lon);
	if (r.kind == 3)
		for (int i = 0; i < (int)vec_nav.size(); i++)
			if (vec_nav[i].type == 3 && id == vec_nav[i].nav_id) near(i, vec_nav[i].lat, vec_nav[i].lon);
	return best;
}

// Degrees from a to b, -180 to 180.
float turn(float a, float b) { return std::remainder(b - a, 360.0f); }

// The second session: airborne 1.5 nm south of the first station, heading 20 degrees left of it,
// the plan loaded; lateral navigation turns the airliner onto the GPS course to the station,
// flies it over the station and turns on to the next entry.
void load_and_fly_route()
{
	ASSERT_NO_FATAL_FAILURE(start_with_the_computer());
	stg.cus_lat = 34.047f - 1.5f / 60.0f, stg.cus_lon = -117.222f;
	stg.cus_alt = 5000.0f / con.mtrstoft, stg.cus_psi = 340.0f, stg.cus_v = 240.0f / con.msctokts;
	init_flt_0(1200, 0);
	CHILD_pass(5);
	EXPECT_EQ(nav.fms_type[0], 0) << "the start's plan is empty";
	function_key(0, 0);
	pad_key('l');
	for (int e = 0; e < kRouteLen; e++) {
		const route_entry& r = kRoutePlan[e];
		SCOPED_TRACE(r.id);
		EXPECT_EQ(nav.fms_type[e], r.kind);
		EXPECT_STREQ(nav.fms_idstr[e], r.id) << "the entry as it was typed";
		EXPECT_STREQ(nav.fms_altstr[e], r.alt);
		int want = record_of(r, nav.fms_lat[e], nav.fms_lon[e]);
		EXPECT_GE(want, 0) << "the shipped navigation data has no " << r.id;
		EXPECT_EQ(nav.fms_index[e], want) << "the station is found";
	}
	const vec_nav_struct& pdz = vec_nav[intlim(nav.fms_index[0], 0, (int)vec_nav.size() - 1)];
	EXPECT_EQ(nav.gps_type, 3) << "the GPS on the first leg";
	EXPECT_EQ(nav.gps_use_index, nav.fms_index[0]);
	CHILD_pass(20);
	EXPECT_NEAR(nav.dme_dist_nm[4], 1.5f, 0.3f) << "the GPS reads the distance to the station";

	// Lateral navigation on the GPS, the altitude and the speed held.
	nav.HSIsel = 2;
	nav.alt_hold_ft_dial = nav.alt_hold_ft_use = 5000.0f;
	nav.asi_hold_kts_mac = 240.0f, nav.km_is_mach = 0;
	nav.mode_fdir = 2, nav.mode_thro = 10, nav.mode_alt_ = 15, nav.mode_hnav = 18;
	// The course runs from where the aircraft was to the station: the airliner turns onto it
	// (right, towards the station), and flies over the station.
	float len, crs, closest = 99.0f, course = nav.course_true[4];
	EXPECT_LT(std::fabs(turn(course, 0.0f)), 5.0f) << "the GPS course to the station, due north";
	int frames = 0, on_course = -1;
	for (; frames < 1200 && nav.fms_next_index == 0; frames++) {
		CHILD_pass(1);
		FMS_leg(flt[0].dob_lat, flt[0].dob_lon, pdz.lat, pdz.lon, &len, &crs);
		closest = std::fmin(closest, len);
		if (on_course < 0 && len > 0.5f && std::fabs(turn(flt[0].psi, course)) < 5.0f) on_course = frames;
	}
	EXPECT_GE(on_course, 0) << "the airliner never turned onto the course (heading " << flt[0].psi << ")";
	EXPECT_LT(closest, 1.0f) << "the airliner did not pass over the station";
	ASSERT_EQ(nav.fms_next_index, 1) << "the plan did not move on to the fix";
	EXPECT_EQ(nav.gps_type, 11);
	EXPECT_EQ(nav.gps_use_index, nav.fms_index[1]);
	// On to the fix, 90 degrees right: the GPS course is the leg from the station to the fix,
	// and the heading comes round to it.
	FMS_leg(pdz.lat, pdz.lon, nav.fms_lat[1], nav.fms_lon[1], &len, &crs);
	CHILD_pass(2);
	EXPECT_LT(std::fabs(turn(nav.course_true[4], crs)), 5.0f) << "the GPS course " << nav.course_true[4] << ", the leg " << crs;
	float off = 180.0f;
	int turned = 0;
	for (; turned < 800 && off > 5.0f; turned++) {
		CHILD_pass(1);
		off = std::fabs(turn(flt[0].psi, nav.course_true[4]));
	}
	std::printf("on the course after %.1f s, over the station (%.2f nm) after %.1f s, on the leg to the fix %.1f s later\n",
	            on_course * 0.05f, closest, frames * 0.05f, turned * 0.05f);
	EXPECT_LE(off, 5.0f) << "the airliner did not turn onto the leg to the fix (heading " << flt[0].psi << ")";
	EXPECT_EQ(nav.fms_next_index, 1);
	EXPECT_NEAR(flt[0].h_ind_ft, 5000.0f, 500.0f);
}

// ---- a loaded plan of four legs flown under lateral navigation ----

const char* kFourLegs = "four_legs.fms";

int four_legs_dialog(int, int, std::string*, std::string* path)
{
	*path = app_path + kFourLegs;
	return 1;
}

// The plan: the station, the fix 5.1 nm east of it, the next station 36 nm on and the airport
// 4.5 nm back south-west of that one, each to be flown at 6000 ft.
const route_entry kFourLegPlan[] = {
    {0, "", "6000", 3, "PDZ"}, {0, "", "6000", 11, "ROMEN"}, {0, "", "6000", 3, "PSP"}, {0, "", "6000", 1, "KPSP"},
};

// The record and position of an identifier of the shipped navigation data (the first found).
bool look_up(const route_entry& r, int* index, float* lat, float* lon)
{
	*index = record_of(r, 34.0f, -117.0f);
	if (*index < 0) return false;
	if (r.kind == 1) *lat = vec_apt[*index].rwy[0].lat, *lon = vec_apt[*index].rwy[0].lon;
	if (r.kind == 11) *lat = vec_fix[*index].lat, *lon = vec_fix[*index].lon;
	if (r.kind == 2 || r.kind == 3) *lat = vec_nav[*index].lat, *lon = vec_nav[*index].lon;
	return true;
}

// Distance (nm) and true course from the aircraft to plan entry e.
float to_entry(int e, float* crs)
{
	float len;
	FMS_leg(flt[0].dob_lat, flt[0].dob_lon, nav.fms_lat[e], nav.fms_lon[e], &len, crs);
	return len;
}

// The airliner 2 nm south-east of the first station, heading for it (311 degrees) at 6000 ft and
// 230 kt; the plan saved, cleared and loaded with the computer's keys; lateral navigation on
// the GPS. Every entry is the GPS destination in its turn and is flown to, past the station onto
// the fix that lies behind the aircraft's heading (a turn of 154 degrees right, not 206 left),
// and past the second station onto the airport behind it. The long leg between the fix and the
// second station is shortened: once the aircraft heads along the course, it is moved along it to
// 3.5 nm before the station.
// The plan written into the computer and saved with its keys, then cleared: in the plan file,
// to be loaded.
void save_four_leg_plan()
{
	FMS_file_dialog = four_legs_dialog;
	function_key(0, 0);  // clear plan
	for (int e = 0; e < 4; e++) {
		const route_entry& r = kFourLegPlan[e];
		int index;
		float lat, lon;
		ASSERT_TRUE(look_up(r, &index, &lat, &lon)) << "the shipped navigation data has no " << r.id;
		nav.fms_type[e] = r.kind, nav.fms_index[e] = index;
		std::snprintf(nav.fms_idstr[e], sizeof nav.fms_idstr[e], "%s", r.id);
		std::snprintf(nav.fms_altstr[e], sizeof nav.fms_altstr[e], "%s", r.alt);
		nav.fms_lat[e] = lat, nav.fms_lon[e] = lon;
	}
	pad_key('s');
	ASSERT_TRUE(std::filesystem::exists(app_path + kFourLegs));
	function_key(0, 0);
	ASSERT_EQ(nav.fms_type[1], 0);
}

// The plan loaded with the load key: every entry with its record.
void load_four_leg_plan()
{
	pad_key('l');
	for (int e = 0; e < 4; e++) {
		SCOPED_TRACE(kFourLegPlan[e].id);
		ASSERT_EQ(nav.fms_type[e], kFourLegPlan[e].kind) << "the plan loaded";
		ASSERT_GE(nav.fms_index[e], 0) << "the entry's record found";
	}
	ASSERT_EQ(nav.fms_next_index, 0);
}

void fly_four_legs()
{
	ASSERT_NO_FATAL_FAILURE(start_with_the_computer());
	ASSERT_NO_FATAL_FAILURE(save_four_leg_plan());

	double pdz_lat = 0, pdz_lon = 0;
	{
		int index;
		float lat, lon;
		ASSERT_TRUE(look_up(kFourLegPlan[0], &index, &lat, &lon));
		pdz_lat = lat, pdz_lon = lon;
	}
	const float back = 131.0f * 0.0174533f, nm = 2.0f;
	stg.cus_lat = (float)(pdz_lat + nm / 60.0 * std::cos(back));
	stg.cus_lon = (float)(pdz_lon + nm / 60.0 * std::sin(back) / std::cos(pdz_lat * 0.0174533));
	stg.cus_alt = 6000.0f / con.mtrstoft, stg.cus_psi = 311.0f, stg.cus_v = 230.0f / con.msctokts;
	init_flt_0(1200, 0);
	CHILD_pass(5);
	ASSERT_NO_FATAL_FAILURE(load_four_leg_plan());
	CHILD_pass(20);
	float crs;
	EXPECT_NEAR(to_entry(0, &crs), 2.0f, 0.5f) << "the start 2 nm before the station";
	EXPECT_STREQ(nav.nav_id[4], "PDZ");

	nav.HSIsel = 2;
	nav.alt_hold_ft_dial = nav.alt_hold_ft_use = 6000.0f;
	nav.asi_hold_kts_mac = 230.0f, nav.km_is_mach = 0;
	nav.mode_fdir = 2, nav.mode_thro = 10, nav.mode_alt_ = 15, nav.mode_hnav = 18;

	// Each entry in its turn: the destinations in the order they came, the closest the aircraft
	// came to each while it was the destination, and the heading turned (right positive) from
	// passing an entry until the aircraft heads for the next.
	std::vector<int> order = {0};
	float closest[4] = {99, 99, 99, 99};
	float turned[4] = {0, 0, 0, 0}, leftmost[4] = {0, 0, 0, 0};
	bool turning[4] = {false, false, false, false}, shortened = false;
	float psi_before = flt[0].psi;
	int frames = 0, since[4] = {0, 0, 0, 0};
	for (; frames < 8000; frames++) {
		CHILD_pass(1);
		int n = nav.fms_next_index;
		if (n != order.back()) {
			order.push_back(n);
			if (n >= 0 && n < 4) since[n] = frames;
			if (n >= 0 && n < 4) turning[n] = true;
		}
		if (n < 0 || n > 3) break;
		float d = to_entry(n, &crs);
		closest[n] = std::fmin(closest[n], d);
		float step = std::remainder(flt[0].psi - psi_before, 360.0f);
		psi_before = flt[0].psi;
		if (turning[n]) {
			turned[n] += step;
			leftmost[n] = std::fmin(leftmost[n], turned[n]);
			if (std::fabs(std::remainder(crs - flt[0].psi, 360.0f)) < 10.0f) turning[n] = false;
		}
		// Heading along the long leg: on along the course to 3.5 nm before the station.
		if (n == 2 && !shortened && !turning[2] && d > 12.0f) {
			double x, y, z;
			xdob_xyz_with_latlonel(&x, &y, &z, nav.fms_lat[2], nav.fms_lon[2], 0.0);
			double dx = x - flt[0].dob_x, dz = z - flt[0].dob_z, len = std::hypot(dx, dz);
			double keep = 3.5 * con.nmtomtrs;
			flt[0].dob_x = x - dx / len * keep, flt[0].dob_z = z - dz / len * keep;
			shortened = true;
		}
		// The last entry reached and left behind: the flight is done.
		if (n == 3 && closest[3] < 2.5f && d > closest[3] + 0.3f) break;
	}
	std::printf("four legs in %.1f s: order", frames * 0.05f);
	for (int n : order) std::printf(" %d", n);
	std::printf(" from %.0f %.0f %.0f s", since[1] * 0.05f, since[2] * 0.05f, since[3] * 0.05f);
	std::printf("; closest %.2f %.2f %.2f %.2f nm; turns %.0f %.0f %.0f degrees (leftmost %.0f %.0f %.0f); %.0f ft\n",
	            closest[0], closest[1], closest[2], closest[3], turned[1], turned[2], turned[3], leftmost[1],
	            leftmost[2], leftmost[3], flt[0].h_ind_ft);
	EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3})) << "each entry the destination in its turn";
	// Reached: flown over or close by (the airport, 4.5 nm behind the turn, is met off its course).
	for (int e = 0; e < 4; e++) EXPECT_LT(closest[e], 2.0f) << kFourLegPlan[e].id << " not reached";
	EXPECT_TRUE(shortened);
	// Past the station onto the fix behind: 154 degrees to the right, never the long way.
	EXPECT_NEAR(turned[1], 154.0f, 25.0f) << "the turn onto the fix";
	EXPECT_GT(leftmost[1], -10.0f) << "turned left onto the fix";
	// Past the second station onto the airport behind it, to the right.
	EXPECT_GT(turned[3], 90.0f) << "the turn onto the airport";
	EXPECT_GT(leftmost[3], -10.0f) << "turned left onto the airport";
	EXPECT_NEAR(flt[0].h_ind_ft, 6000.0f, 600.0f);
}

// A plan loaded, its first station the GPS destination; then Location > Start at VOR over that
// station. The start empties the plan, and nothing goes on naming the station: the GPS line is
// blank, the GPS gives no course, and lateral navigation pressed on the GPS waits armed instead
// of flying on as if engaged.
void start_at_vor_after_a_plan()
{
	ASSERT_NO_FATAL_FAILURE(start_with_the_computer());
	ASSERT_NO_FATAL_FAILURE(save_four_leg_plan());
	ASSERT_NO_FATAL_FAILURE(load_four_leg_plan());
	CHILD_pass(20);
	ASSERT_STREQ(nav.nav_id[4], "PDZ");
	ASSERT_EQ(nav.ntf[4], 1) << "the GPS guides to the plan's first station";
	int pdz = nav.fms_index[0], k = 0;
	while (k <= 299 && vor_lcl_to_wrl[k] != pdz) k++;
	ASSERT_LE(k, 299) << "the station is not in the Start at VOR list";
	MENU_navaid_start(3600 + k);
	CHILD_pass(20);
	EXPECT_EQ(nav.fms_type[0], 0) << "the start keeps emptying the plan";
	EXPECT_STREQ(nav.nav_id[4], "") << "the GPS line names the plan's old station";
	EXPECT_EQ(nav.ntf[4], 0) << "the GPS gives a course to the plan's old station";
	nav.HSIsel = 2;
	nav.mode_fdir = 2, nav.mode_hnav = 18;
	CHILD_pass(20);
	EXPECT_EQ(nav.mode_hnav, 18) << "lateral navigation engaged on the plan's old station";
	EXPECT_EQ(nav.mode_hdng, 9);
}

// The GPS rows of the data file: each line's values of the one chosen group.
std::vector<std::vector<float>> gps_rows(const std::string& file)
{
	std::ifstream f(file);
	std::vector<std::vector<float>> rows;
	std::string line;
	while (std::getline(f, line)) {
		std::vector<float> v;
		std::stringstream s(line);
		std::string cell;
		while (std::getline(s, cell, '|')) {
			char* end = nullptr;
			float x = std::strtof(cell.c_str(), &end);
			if (end != cell.c_str()) v.push_back(x);
		}
		if (v.size() >= 5) rows.push_back(v);
	}
	return rows;
}

}  // namespace

TEST(ComputerInTheSimulator, PlanTypedSavedLoadedAndFlown)
{
	if (DS_is_child()) {
		if (CHILD_choosing()) CHILD_choose_aircraft(kAirliner);
		else run_in_child();
		return;
	}
	std::string dir = DS_make_installation("fms");
	ASSERT_NO_FATAL_FAILURE(CHILD_run_chosen(dir, "ComputerInTheSimulator.PlanTypedSavedLoadedAndFlown", "the airliner"));
	// The data file: the GPS record (column 2) moves from the airport's to the VOR's, and the
	// GPS course (column 5) changes with it.
	auto rows = gps_rows(dir + "Data.out");
	ASSERT_GE(rows.size(), 2u) << "no GPS rows in " << dir << "Data.out";
	EXPECT_NE(rows.front()[1], rows.back()[1]) << "the GPS record did not move on";
	EXPECT_NE(rows.front()[4], rows.back()[4]) << "the GPS course did not follow";
	CHILD_copy_for_review(dir, kPictures, (int)std::size(kPictures), "VL_PANEL_SHOT");
	DS_remove_installation(dir);
}

// A plan of stations, fixes, a place and an airport typed and saved in one session, then loaded
// in the next as a user brings it back: every entry as typed, every station found, the GPS on
// the first leg, and lateral navigation flies the legs.
TEST(ComputerInTheSimulator, PlanSavedInOneSessionIsFlownInTheNext)
{
	if (DS_is_child()) {
		const char* session = std::getenv(kSession);
		if (CHILD_choosing()) CHILD_choose_aircraft(kAirliner);
		else if (session && std::string(session) == "2") load_and_fly_route();
		else type_and_save_route();
		return;
	}
	std::string dir = DS_make_installation("fms_route");
	const char* name = "ComputerInTheSimulator.PlanSavedInOneSessionIsFlownInTheNext";
	unsetenv(kSession);
	ASSERT_NO_FATAL_FAILURE(CHILD_run_chosen(dir, name, "the airliner"));
	setenv(kSession, "2", 1);
	EXPECT_EQ(DS_run_test_copy(dir, name), 0) << "the second session in " << dir;
	unsetenv(kSession);
	DS_remove_installation(dir);
}

// A plan of four legs loaded and flown under lateral navigation: each entry reached in turn,
// a close entry behind the heading included, each turn the shorter way.
TEST(ComputerInTheSimulator, LoadedPlanOfFourLegsIsFlownEntryByEntry)
{
	if (DS_is_child()) {
		if (CHILD_choosing()) CHILD_choose_aircraft(kAirliner);
		else fly_four_legs();
		return;
	}
	std::string dir = DS_make_installation("fms_four_legs");
	ASSERT_NO_FATAL_FAILURE(
	    CHILD_run_chosen(dir, "ComputerInTheSimulator.LoadedPlanOfFourLegsIsFlownEntryByEntry", "the airliner"));
	DS_remove_installation(dir);
}

TEST(ComputerInTheSimulator, StartAtVorAfterALoadedPlanLeavesNoOldDestination)
{
	if (DS_is_child()) {
		if (CHILD_choosing()) CHILD_choose_aircraft(kAirliner);
		else start_at_vor_after_a_plan();
		return;
	}
	std::string dir = DS_make_installation("fms_start_at_vor");
	ASSERT_NO_FATAL_FAILURE(
	    CHILD_run_chosen(dir, "ComputerInTheSimulator.StartAtVorAfterALoadedPlanLeavesNoOldDestination", "the airliner"));
	DS_remove_installation(dir);
}

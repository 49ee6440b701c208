// End to end: the radio stacks under the whole simulator. In the trainer, clicks pushed through
// the window system's queue (SDL) tune NAV1's standby frequency to the nearest shipped VOR and
// swap it in, and the VOR needle's receiver and the DME then follow that station; Ctrl+P and
// Ctrl+L typed through the queue work the GPS. In the airliner, a failure set by the test lights
// the master caution and a click on it acknowledges it.
//
// The simulator runs in a copy of this program inside a private installation, as the
// default-start pictures do; frames run with a fixed period, faster than real time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "aircraft/INITPLN.h"
#include "control/EVENT.h"
#include "control/INITFLT.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "panel/p_radios.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"

namespace {

const char* kTrainer = "Aircraft:General Aviation:172SP:172SP.acf";
const char* kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";
const char* kTanker = "Aircraft:Reviv Azoro:KC-10:KC-10.acf";
const float kDt = 0.05f;
const int VK_L = 0x4C, VK_P = 0x50;
const int H = 768;  // the window's height: the queue counts rows from the top

// The scene (and the panel with it) is drawn on every 20th frame only, and on the frames of a
// click: the software renderer spends its time on the airports, and the panel reads the mouse
// while it is drawn.
int frame_count = 0;
bool clicking = false;
void (*draw_world)() = nullptr;
void thinned_drawing()
{
	if (clicking || frame_count++ % 20 == 0) draw_world();
}

#define CHECK(cond)                                                    \
	do {                                                               \
		if (!(cond)) {                                                 \
			std::printf("failed: %s (line %d)\n", #cond, __LINE__); \
			return 1;                                                  \
		}                                                              \
	} while (0)

void start_in(const char* aircraft)
{
	DS_start();
	C_to_C((app_path + aircraft).c_str(), veh[0].path);
	load_plane(0);
	init_flt_0(608, 601);
	stg.battery = stg.avionics = 1;
	draw_world = event_calls.world_scene_all_cases;
	event_calls.world_scene_all_cases = thinned_drawing;
	DS_frames(3, kDt);
}

int slot_of(int kind)
{
	for (int s = 0; s < 300; s++)
		if (veh[0].ins_type[s] == kind) return s;
	return -1;
}

// A click at an offset from a slot's centre, through the queue, one frame down and one up.
void click(int slot, float dx, float dy)
{
	int x = (int)std::lround(veh[0].ins_x[slot] + dx * veh[0].ins_size[slot]);
	int y = (int)std::lround(H - (veh[0].ins_y[slot] + dy * veh[0].ins_size[slot]));
	clicking = true;
	SYS_InjectMouseMove(x, y);
	SYS_InjectMouseButton(x, y, 1, 0);
	MACIBM_pump_messages();
	DS_frames(1, kDt);
	// The frame loop's event pass clears the click flag before each batch of messages.
	mnw.mouse_clicked = 0;
	SYS_InjectMouseButton(x, y, 0, 0);
	MACIBM_pump_messages();
	DS_frames(1, kDt);
	clicking = false;
}

void ctrl(int vk)
{
	SYS_InjectKey(SYS_VK_CONTROL, 1);
	SYS_InjectKey(vk, 1);
	SYS_InjectKey(vk, 0);
	SYS_InjectKey(SYS_VK_CONTROL, 0);
	MACIBM_pump_messages();
	DS_frames(1, kDt);
}

// Plain degrees between two points, the lists' own measure of nearness.
float degrees_off(const vec_nav_struct& v)
{
	float dlat = v.lat - (float)flt[0].dob_lat, dlon = v.lon - (float)flt[0].dob_lon;
	return std::sqrt(dlat * dlat + dlon * dlon);
}

int trainer_in_child()
{
	start_in(kTrainer);
	int navcom = slot_of(224);
	CHECK(navcom >= 0);
	// The nearest VOR with its DME in reach.
	int vor = -1;
	for (int i = 0; i < (int)vec_nav.size(); i++)
		if (vec_nav[i].type == 3 && degrees_off(vec_nav[i]) * degrees_off(vec_nav[i]) < vec_nav[i].sqr_range_deg &&
		    (vor < 0 || degrees_off(vec_nav[i]) < degrees_off(vec_nav[vor])))
			vor = i;
	CHECK(vor >= 0);
	int want = vec_nav[vor].frq;
	std::printf("tuning %.5s on %d from %d\n", vec_nav[vor].nav_id, want, nav.NfreqSTDBY[0]);
	// The outer ring's halves step the megahertz, the inner disc's the channel.
	for (int i = 0; i < 80 && nav.NfreqSTDBY[0] != want; i++) {
		int have = nav.NfreqSTDBY[0];
		if (have / 100 != want / 100) click(navcom, 55 + (have / 100 < want / 100 ? 9 : -9), -22 + (have / 100 < want / 100 ? 9 : -9));
		else click(navcom, 55 + (have % 100 < want % 100 ? 2 : -2), -22 + (have % 100 < want % 100 ? 2 : -2));
	}
	CHECK(nav.NfreqSTDBY[0] == want);
	// A click that a stray pointer event of the shared display moved off is given again.
	for (int i = 0; i < 3 && nav.Nfreq[0] != want; i++) click(navcom, 55 + 11, -22 + 41);
	CHECK(nav.Nfreq[0] == want);
	DS_frames(100, kDt);  // the DME's reading settles within a few seconds
	std::printf("NAV1 %s: type %d, DME %d at %.2f nm, deviation %.2f dots\n", nav.nav_id[0], nav.nav_type[0],
	            nav.has_dme[0], nav.dme_dist_nm[0], nav.hdef_dots[0]);
	CHECK(std::string(nav.nav_id[0]) == std::string(vec_nav[vor].nav_id, strnlen(vec_nav[vor].nav_id, 5)));
	CHECK(nav.nav_type[0] == 3);
	// The DME head follows NAV1: its distance is the station's, in nautical miles.
	const vec_nav_struct& v = vec_nav[vor];
	float north = (v.lat - (float)flt[0].dob_lat) * 60.0f;
	float east = (v.lon - (float)flt[0].dob_lon) * 60.0f * std::cos((float)flt[0].dob_lat * 3.14159265f / 180.0f);
	float nm = std::sqrt(north * north + east * east);
	std::printf("station %.2f nm away\n", nm);
	CHECK(nav.has_dme[0] && std::fabs(nav.dme_dist_nm[0] - nm) < 0.05f * nm + 0.2f);
	// The needle: centred on the magnetic course to the station (the variation taken either
	// way), off it 45 degrees away.
	float bearing = std::atan2(east, north) * 180.0f / 3.14159265f;
	float centred = 99.0f, course = 0.0f;
	for (float var : {env.mag_var, -env.mag_var}) {
		nav.OBS_mag[0] = fltwrap(bearing + var, 0.0f, 360.0f);
		DS_frames(40, kDt);
		if (std::fabs(nav.hdef_dots[0]) < std::fabs(centred)) centred = nav.hdef_dots[0], course = nav.OBS_mag[0];
	}
	nav.OBS_mag[0] = fltwrap(course + 45.0f, 0.0f, 360.0f);
	DS_frames(40, kDt);
	std::printf("deviation %.2f dots on course %.0f, %.2f 45 degrees off\n", centred, course, nav.hdef_dots[0]);
	CHECK(std::fabs(centred) < 0.5f && std::fabs(nav.hdef_dots[0]) > 2.0f);

	// Ctrl+P chooses an airport destination; Ctrl+L moves the entry cursor.
	nav.gps_type = 3;
	ctrl(VK_P);
	CHECK(nav.gps_type == 1);
	int cursor = GPS_scroll_mode();
	ctrl(VK_L);
	CHECK(GPS_scroll_mode() == (cursor + 1) % 5);
	return 0;
}

int airliner_in_child()
{
	start_in(kAirliner);
	int caution = slot_of(355);
	CHECK(caution >= 0);
	flt[0].fail_stat[54] = 6;  // a chip detected in engine 1
	bool lit = false;
	for (int i = 0; i < 20; i++) {
		DS_frames(1, kDt);
		lit = lit || stg.ann_code[0] != 0;
	}
	CHECK(lit);
	for (int i = 0; i < 3 && stg.master_caution_working; i++) click(caution, 0, 0);
	CHECK(stg.master_caution_working == 0);
	DS_frames(20, kDt);
	CHECK(stg.ann_code[0] == 0);
	CHECK(stg.ann_code[15] & 1);
	return 0;
}

// The course source under the HSI: a click on the knob's increasing half steps NAV 1, NAV 2,
// the GPS; on its decreasing half back. The tanker is loaded as the user's aircraft the way an
// aircraft chosen in the window is.
int course_source_in_child()
{
	start_in(kAirliner);
	for (const char* aircraft : {kAirliner, kTanker}) {
		if (aircraft == kTanker) {
			C_to_C((app_path + aircraft).c_str(), veh[0].path);
			load_plane(0);
			init_flt_0(608, 601);
			stg.battery = stg.avionics = 1;
			DS_frames(3, kDt);
		}
		std::printf("%s\n", aircraft);
		int knob = slot_of(25);
		CHECK(knob >= 0);
		nav.HSIsel = 0;
		const int steps[][2] = {{+1, 1}, {+1, 2}, {+1, 2}, {-1, 1}, {+1, 2}};
		for (const auto& s : steps) {
			click(knob, 8.0f * s[0], 8.0f * s[0]);
			CHECK(nav.HSIsel == s[1]);
		}
	}
	return 0;
}

void run_in_installation(const char* tag, const char* test)
{
	std::string dir = DS_make_installation(tag);
	EXPECT_EQ(DS_run_test_copy(dir, test), 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

}  // namespace

TEST(RadioStacks, TrainerTunesAVorWithTheMouseAndTheGpsWithKeys)
{
	if (DS_is_child()) {
		EXPECT_EQ(trainer_in_child(), 0);
		return;
	}
	run_in_installation("radios_trainer", "RadioStacks.TrainerTunesAVorWithTheMouseAndTheGpsWithKeys");
}

TEST(RadioStacks, AirlinerMasterCautionLightsAndIsAcknowledged)
{
	if (DS_is_child()) {
		EXPECT_EQ(airliner_in_child(), 0);
		return;
	}
	run_in_installation("radios_airliner", "RadioStacks.AirlinerMasterCautionLightsAndIsAcknowledged");
}

TEST(RadioStacks, AirlinersChooseTheGpsAsCourseSource)
{
	if (DS_is_child()) {
		EXPECT_EQ(course_source_in_child(), 0);
		return;
	}
	run_in_installation("radios_course", "RadioStacks.AirlinersChooseTheGpsAsCourseSource");
}

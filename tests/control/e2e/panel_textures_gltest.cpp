// The panel drawn by the whole simulator after a weather change, a second aircraft's load or a
// special start must come out as a fresh start drew it: the drawing state the rain, the clouds
// and the windshield leave behind, and the textures a second aircraft uploads, must never reach
// the panel's pictures. The simulator runs in a copy of this program inside a private
// installation. VL_KEEP_PICTURES=1 keeps the pictures beside the installation for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "aircraft/INITPLN.h"
#include "control/INITFLT.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "windows/WIN_APT.h"

namespace {

const char* kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";
const char* kTrainer = "Aircraft:General Aviation:172SP:172SP.acf";
const float kDt = 0.05f;

int notices = 0;
void count_notice(int, const string[4], int, const char*, int) { notices++; }

void start_with(const char* aircraft)
{
	DS_start();
	ALERT_SetTestHook(count_notice);
	C_to_C((app_path + aircraft).c_str(), veh[0].path);
	load_plane(0);
	init_flt_0(608, 601);
	DS_frames(3, kDt);
}

// The airport of this identifier and the runway end of this designator chosen, as the airport
// menus choose them; false when the database has no such end.
bool choose_runway_end(const char* apt, const char* end)
{
	for (int a = 0; a < (int)vec_apt.size(); a++) {
		if (strcmp(vec_apt[a].apt_id, apt) != 0) continue;
		for (int r = 0; r < (int)vec_apt[a].rwy.size(); r++) {
			const vec_rwy_struct& w = vec_apt[a].rwy[r];
			int first = strncmp(w.num_str, end, 3) == 0;
			// The far end's designator: the reciprocal number, the side letter swapped.
			int num = (w.num_str[0] - '0') * 10 + (w.num_str[1] - '0');
			int back = num > 18 ? num - 18 : num + 18;
			char side = w.num_str[2] == 'L' ? 'R' : w.num_str[2] == 'R' ? 'L' : w.num_str[2];
			char far_end[3] = {(char)('0' + back / 10), (char)('0' + back % 10), side};
			int second = strncmp(far_end, end, 3) == 0;
			if (!first && !second) continue;
			msc.loc_apt_wrl = a;
			msc.lcl_rwy_ram = r;
			msc.backwards = second;
			return true;
		}
	}
	return false;
}

rgb_picture read_frame()
{
	rgb_picture p;
	p.rgb = DS_read_rgb(&p.w, &p.h);
	return p;
}

// A start of this kind (602 the VFR final, 603 the 10 nm final) at the chosen runway end,
// drawn at noon after a few frames.
rgb_picture final_start(int kind)
{
	init_flt_0(608, kind);
	// The master lamps flash with the run time: acknowledged, they stay dark in both pictures.
	stg.master_caution_working = stg.master_warning_working = stg.master_accept__working = 0;
	DS_solar_time(12.0f);
	DS_frames(3, kDt);
	return read_frame();
}

// The rows of the panel: the lower half of the window, where the instruments are drawn.
rgb_picture panel_rows(const rgb_picture& p)
{
	rgb_picture o;
	int top = p.h / 2;
	o.w = p.w, o.h = p.h - top;
	o.rgb.assign(p.rgb.begin() + (size_t)top * p.w * 3, p.rgb.end());
	return o;
}

void keep(const rgb_picture& p, const std::string& name)
{
	if (getenv("VL_KEEP_PICTURES")) write_png(app_path + "../" + name + ".png", p);
}

void expect_same_panel(const rgb_picture& fresh, const rgb_picture& after, const char* name, double share)
{
	keep(fresh, std::string(name) + "_fresh");
	keep(after, std::string(name) + "_after");
	ASSERT_EQ(fresh.w, after.w);
	ASSERT_EQ(fresh.h, after.h);
	picture_difference d = compare_pictures(panel_rows(fresh), panel_rows(after));
	EXPECT_LE(d.share, share) << d.share * 100 << " % of the panel's pixels differ (" << name << ")";
	printf("%s: %.2f %% of the panel's pixels differ\n", name, d.share * 100);
}

// A stratus layer topped at 8,500 ft, a broken one at 14,500 ft and heavy rain (or clear air
// again), entered in the weather window, opened as its menu item opens it and closed by its
// close box; the fields follow the window's own rules.
void weather_through_the_window(int clouds)
{
	MACIBM_startwind(4, "from the test's menu");
	DS_frames(2, kDt);
	float elev = APT_airport_elev_ft();
	atm.cld_type[0] = clouds ? 5 : 0, atm.cld_type[1] = clouds ? 3 : 0;
	APT_cloud_layer_edit(0, 8500.0f, atm.base_h_MSL[0] * con.mtrstoft, 0.0f, elev, 1, 1, 0);
	APT_cloud_layer_edit(1, 14500.0f, atm.base_h_MSL[1] * con.mtrstoft, 0.0f, elev, 1, 1, 0);
	atm.rain_set = clouds ? 0.7f : 0.0f;
	APT_rain_storm(1, 0);
	DS_frames(2, kDt);
	MACIBM_startwind(0, "from the window's close box");
	DS_frames(2, kDt);
}

// A fresh start on the final in clear air; the weather changed and the same start flown two
// seconds in the rain; the air cleared and the same start again: the panel must not show what
// the clouds, the rain and the runways drew meanwhile.
void weather_in_child()
{
	start_with(kAirliner);
	ASSERT_TRUE(choose_runway_end("KLAX", "24R"));
	rgb_picture fresh = final_start(602);
	weather_through_the_window(1);
	ASSERT_TRUE(choose_runway_end("KLAX", "24R"));
	final_start(602);
	DS_frames(40, kDt);
	keep(read_frame(), "weather_rain");
	weather_through_the_window(0);
	ASSERT_TRUE(choose_runway_end("KLAX", "24R"));
	// The clock, the needles and the map's symbols stand a little apart (about 1 % of the
	// pixels with the airliner's map and engine page at full size); the broken foot copy
	// changed over 40 %.
	expect_same_panel(fresh, final_start(602), "weather", 0.02);
}

// The tanker start after a final, and a final again: needles move (1 to 3 % of the panel's
// pixels), the faces and the background do not.
void tanker_in_child()
{
	start_with(kTrainer);
	rgb_picture fresh = final_start(603);
	init_flt_0(4501, 0);
	ASSERT_NE(veh[1].name[0], 0) << "no tanker was loaded";
	DS_frames(3, kDt);
	expect_same_panel(fresh, read_frame(), "tanker", 0.03);
	expect_same_panel(fresh, final_start(603), "tanker_back", 0.03);
	EXPECT_GE(notices, 1);
}

void run_in_installation(const char* tag, const char* test)
{
	std::string dir = DS_make_installation(tag);
	EXPECT_EQ(DS_run_test_copy(dir, test), 0) << "the simulator's run in " << dir;
	if (getenv("VL_KEEP_PICTURES"))
		printf("kept: %s\n", dir.c_str());
	else
		DS_remove_installation(dir);
}

}  // namespace

TEST(PanelTextures, AWeatherChangeAndAnApproachStartDrawThePanelAsAFreshStart)
{
	if (DS_is_child()) return weather_in_child();
	run_in_installation("panel_weather", "PanelTextures.AWeatherChangeAndAnApproachStartDrawThePanelAsAFreshStart");
}

TEST(PanelTextures, TheTankerStartAfterAFinalDrawsThePanelAsAFreshStart)
{
	if (DS_is_child()) return tanker_in_child();
	run_in_installation("panel_tanker", "PanelTextures.TheTankerStartAfterAFinalDrawsThePanelAsAFreshStart");
}

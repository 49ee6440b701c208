/*
 * Runs a test's simulator session in two child processes and drives it there on a clock the test
 * owns. The parent passes the step through an environment variable: the first child writes the
 * aircraft choice to the preferences, the second makes the real run. In the child, CHILD_start
 * comes before the passes, clicks and pictures, as it installs sim_clock, which CHILD_pass
 * advances.
 */
#include "tests/support/sim_child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "control/SIM_MENU.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/sim_driver.h"

// The simulator's own hooks: every menu code to its menu, the preferences to its reader.
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

// Set in the child's environment for the step that only chooses the aircraft.
const char* kStep = "VL_CHILD_STEP";

double sim_clock = 1000.0;
double test_clock() { return sim_clock; }

}  // namespace

void CHILD_run_chosen(const std::string& dir, const char* test, const char* what)
{
	// The child inherits the variable through fork and execv; it must be unset before the second
	// run, or that run would choose again.
	setenv(kStep, "choose", 1);
	int chosen = DS_run_test_copy(dir, test);
	unsetenv(kStep);
	ASSERT_EQ(chosen, 0) << "choosing " << what << " in " << dir;
	int status = DS_run_test_copy(dir, test);
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
}

int CHILD_choosing()
{
	const char* step = std::getenv(kStep);
	return step && std::string(step) == "choose";
}

void CHILD_copy_for_review(const std::string& dir, const char* const* names, int n, const char* folder_variable)
{
	const char* to = std::getenv(folder_variable);
	for (int i = 0; i < n; i++) {
		std::string p = dir + names[i] + ".png";
		EXPECT_TRUE(std::filesystem::exists(p)) << p;
		if (to && std::filesystem::exists(p))
			std::filesystem::copy_file(p, std::string(to) + "/" + names[i] + ".png",
			                           std::filesystem::copy_options::overwrite_existing);
	}
}

void CHILD_choose_aircraft(const char* aircraft)
{
	DS_start();
	C_to_C((app_path + aircraft).c_str(), veh[0].path);
	ASSERT_EQ(handle_prefs(1, 7, gen_path), 1);
}

void CHILD_start(void (*before_first_frame)())
{
	DS_start();
	if (before_first_frame) before_first_frame();
	SYS_InjectExpose();
	for (int i = 0; i < 5; i++) MACIBM_event_proc();
	// From here on the loop's clock is the test's, taken over where the program's stood.
	sim_clock = time_sec();
	MNW_set_clock(test_clock);
	CHILD_pass(20);
}

void CHILD_pass(int n)
{
	for (int i = 0; i < n; i++) {
		sim_clock += 0.05;
		MACIBM_event_proc();
	}
}

int CHILD_slot_of(int kind)
{
	for (int s = 0; s < 300; s++)
		if (veh[0].ins_type[s] == kind) return s;
	return -1;
}

void CHILD_click_slot(int kind, float dx, float dy)
{
	int s = CHILD_slot_of(kind);
	ASSERT_GE(s, 0) << "no kind " << kind;
	// Panel units are window pixels at 1024 x 768.
	float x = veh[0].ins_x[s] + dx * veh[0].ins_size[s], y = veh[0].ins_y[s] + dy * veh[0].ins_size[s];
	// Rows count from the top and panel y from the bottom: with no x_off, a scale of 1 and 768
	// rows, a point at (200, 100) is pixel (200, 668).
	int X = (int)std::lround((x + mnw.x_off) * mnw.xy_scale), Y = (int)std::lround(mnw.y_res_now - y * mnw.xy_scale);
	mouse_move(X, Y);
	mouse_button(X, Y, 1);
	mouse_button(X, Y, 0);
	CHILD_pass(3);
}

void CHILD_click_slot_until(int kind, float dx, float dy, const std::function<bool()>& done)
{
	CHILD_click_slot(kind, dx, dy);
	// done() is asked before each pass, so none is added if the click's three frames were enough;
	// running out of passes raises no failure, so the caller checks the result itself.
	for (int i = 0; i < 400 && !done(); i++) CHILD_pass(1);
}

rgb_picture CHILD_frame_picture()
{
	DS_frames(1, 0.05f);
	rgb_picture p;
	p.rgb = DS_read_rgb(&p.w, &p.h);
	return p;
}

void CHILD_keep(const std::string& name, const rgb_picture& p) { ASSERT_TRUE(write_png(app_path + name + ".png", p)); }

rgb_picture CHILD_part(const rgb_picture& p, int x0, int y0, int w, int h)
{
	rgb_picture r;
	r.w = w, r.h = h;
	// Clamping repeats the border pixels: x0 = -2 and w = 4 read columns 0, 0, 0, 1. The source
	// must hold at least one pixel.
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
			for (int c = 0; c < 3; c++)
				r.rgb.push_back(p.at(std::min(std::max(x0 + x, 0), p.w - 1), std::min(std::max(y0 + y, 0), p.h - 1))[c]);
	return r;
}

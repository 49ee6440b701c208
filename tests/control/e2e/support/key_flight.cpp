/*
 * Injects key presses and pumps them straight through, swaps the world-drawing hook for one that
 * skips most frames, and runs a test as two copies of the program in turn. The hook and the
 * functions that steer it share the file's drawing state. An environment variable tells the copies
 * apart, and the second runs only if the first succeeded.
 */
#include "tests/control/e2e/support/key_flight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "control/EVENT.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"

namespace {

const char* kTrainer = "Aircraft:General Aviation:172SP:172SP.acf";
const char* kStepVariable = "KEY_FLIGHT_STEP";

const int kDrawEvery = 20;
int frame_count = 0;
bool draw_next = true;
bool (*draw_wanted)() = nullptr;
void (*draw_world)() = nullptr;

void thinned_drawing()
{
	// The caller's condition is asked only on multiples of 20: refused at frame 40, it is next
	// asked at frame 60.
	bool wanted = frame_count % kDrawEvery == 0 && (!draw_wanted || draw_wanted());
	if (draw_next || wanted) {
		draw_world();
		draw_next = false;
	}
	frame_count++;
}

// First copy: the user picks the trainer and quits; the shell writes the preferences.
void choose_trainer()
{
	DS_start();
	C_to_C((app_path + kTrainer).c_str(), veh[0].path);
	ASSERT_EQ(handle_prefs(1, 7, gen_path), 1);
}

}  // namespace

void KF_pump() { MACIBM_pump_messages(); }

void KF_tap(int vk)
{
	SYS_InjectKey(vk, 1);
	SYS_InjectKey(vk, 0);
	KF_pump();
}

void KF_with(int modifier, int vk)
{
	SYS_InjectKey(modifier, 1);
	KF_tap(vk);
	SYS_InjectKey(modifier, 0);
	KF_pump();
}

void KF_move_axis(const float* axis, float want, int vk_down, int vk_up, int most_taps)
{
	// The tolerance exceeds half a 0.05 tap, so the taps cannot hunt about the target: from 0.10
	// towards 0.14, one tap gives 0.15 and the loop ends.
	for (int i = 0; i < most_taps && std::fabs(*axis - want) > 0.03f; i++) KF_tap(*axis < want ? vk_up : vk_down);
}

void KF_thin_drawing(bool (*wanted)())
{
	draw_wanted = wanted;
	frame_count = 0;
	draw_next = true;
	// Saved only once: on a second call the hook is already thinned_drawing, which would then call
	// itself without end.
	if (!draw_world) draw_world = event_calls.world_scene_all_cases;
	event_calls.world_scene_all_cases = thinned_drawing;
}

void KF_draw_next() { draw_next = true; }

void KF_whole_drawing()
{
	if (draw_world) event_calls.world_scene_all_cases = draw_world;
	draw_world = nullptr;
}

int KF_frame_count() { return frame_count; }

void KF_choose_then_fly(const char* installation, const char* filter, const char* flight, int (*fly)())
{
	if (DS_is_child()) {
		const char* step = std::getenv(kStepVariable);
		if (step && std::string(step) == "choose") {
			choose_trainer();
			return;
		}
		EXPECT_EQ(fly(), 0);
		return;
	}
	std::string dir = DS_make_installation(installation);
	std::string args[] = {"self", std::string("--gtest_filter=") + filter};
	char* argv[] = {args[0].data(), args[1].data()};
	setenv(kStepVariable, "choose", 1);
	int chosen = DS_run_copy(dir, 2, argv);
	// Cleared so that the next copy flies instead of choosing again.
	unsetenv(kStepVariable);
	EXPECT_EQ(chosen, 0) << "choosing the trainer in " << dir;
	if (chosen == 0) {
		EXPECT_EQ(DS_run_copy(dir, 2, argv), 0) << flight << " in " << dir;
	}
	DS_remove_installation(dir);
}

// The simulator's frame driver (APPLICATION_update, declared by the shell) with the equipment
// failure clock that opens each frame, and the table of setting-window procedures.
#pragma once

// Procedure of each setting window 0 to 24 (null: not built, the frame shows the background
// only). Owners fill their entries at start-up.
extern void (*EVENT_window_proc[25])();
// The window a menu item opens (900 to 1821), or 0 for other items.
int EVENT_window_of_item(int code);
// 0 when the item opens a window whose procedure is not built (it shows disabled), else the
// plug-in host's answer.
int SIM_menu_enabled(int menu, int item);

// The failure clock: countdown every frame, the tests once a second (mnw.puff1).
void EVENT_failure_clock();
// The draws the failure clock takes (0 to 32767); SYS_rand unless a test fixes it.
extern int (*EVENT_draw)();
// Number of aircraft slots the simulator serves, held within 0 to 10.
int EVENT_planes_to_handle(int flag);
// The calls the driver makes; tests replace them to follow a frame.
struct EVENT_frame_calls {
	void (*net_announcements)();
	int (*planes_to_handle)(int count, int flag);  // VLPGetNumberPlanesToHandle
	void (*get_random_plane)(int p);
	void (*init_flt_p_other_ai)(int p);
	void (*world_math_all_cases)();
	void (*world_math_in_flight)();
	void (*plane_math_in_flight)(int p);
	void (*check_for_shift)(double lat, double lon);
	void (*load_region)(int typeshift);
	void (*world_scene_all_cases)();
	void (*update_with_net)(int p);
	void (*plot_background)();
	void (*profile_mark)(const char* name);
};
extern EVENT_frame_calls event_calls;
// Puts the driver's own state back to program-load values (tests run many programs).
void EVENT_reset();

// The main window record: run state of the one window every program opens (open window and
// menu, geometry, menu tables, this frame's mouse and keys, clocks, interval flags, switches).
// One instance, mnw; only the main thread touches it.
#pragma once

#define MENU_MAX 1520  // menus, the last (1519) being the widgets' pop-up list
#define ITEM_MAX 300   // items per menu
#define MENU_POPUP 1519

struct mnw_struct {
	// Window, display and coordinate frame.
	void* window;  // the main window (a platform handle)
	int top_win;
	int menu_up;
	float win_x, win_y;
	float win_dx, win_dy;
	int cursor_type;
	int x_res_now, y_res_now;
	int col_res_now;
	int set_res_now;
	int tex_res;
	int x_res_req, y_res_req;
	int col_res_req;
	int set_res_req;
	float x_off;
	float y_off;
	float xy_scale;
	float x1_pix, y1_pix, x2_pix, y2_pix;
	float x1_rat, y1_rat, x2_rat, y2_rat;

	// Menu tables.
	int menu_prnt[MENU_MAX];
	int item_code[MENU_MAX][ITEM_MAX];
	int is_korean[MENU_MAX][ITEM_MAX];
	float menux1[MENU_MAX], menuy1[MENU_MAX], menux2[MENU_MAX], menuy2[MENU_MAX];
	float itemx1[MENU_MAX][ITEM_MAX], itemy1[MENU_MAX][ITEM_MAX];
	float itemx2[MENU_MAX][ITEM_MAX], itemy2[MENU_MAX][ITEM_MAX];

	// Mouse and keyboard of the current frame.
	float mx, my;
	int mouse_clicked;
	int mouse_double_clicked;
	int mouse_lifted;
	int now_dragging;
	int delay_dragging;
	int mouse_wheel;
	int key_hit;
	int key_pressed;
	float m_move_time;
	float m_down_time;
	int any_key_is_down;
	int fire_key_is_down;

	// Data output, reports and movies.
	int Binet[200], Bdisk[200], Bgraf[200], Breal[200];
	int disk_out;
	int Psumm[3];
	float dis_travelled;
	int has_QT_movie;
	int movie_take;
	int movie_in_prog;
	int movie_dx, movie_dy;
	float movie_framerate;

	// Joysticks, controls and outside equipment.
	int has_joy;
	int mouse_is_joy;
	float YK_ptch, YK_roll, YK_hdng;
	float AS_ptch, AS_roll, AS_hdng;
	float joy_null_rat[3], joy_power_rat[3], damp_rat[3];
	int joy_AXIS_use[24];
	int joy_BUTN_use[120];
	int joy_rev_axis[24];
	float lo_raw_dat[24], hi_raw_dat[24];
	float joy_raw_dat[24];
	int n_button_pressed[120], o_button_pressed[120];
	float axis[27];
	int assigned[27];
	float PFC_thro_min[9], PFC_thro_max[9];
	int eq_ped_nobrk, eq_ped_wibrk, eq_FLcollec, eq_FLradios, eq_FLthroquad, eq_VRFseat, eq_rcjoy,
	    eq_eDimensional, eq_pfc_yoke, eq_pfc_pedals, eq_pfc_throt, eq_pfc_centercon,
	    eq_pfc_switches, eq_pfc_brake_tog;
	int look_up_mode;
	float look_up_UP[9], look_up_CTR[9], look_up_DN[9];
	float look_up;
	float look_down_deg_req, look_down_deg_act;

	// Language, keys, user interface switches.
	char key[97];
	int lang;
	int keylist_up;
	int start_qfl;
	int paused;
	int framerateOK;
	int track_net;
	int bps_snd, bps_rcv;
	int track_cpu;
	int cyc_out;
	int search_type;
	int entry_field;
	int typing_message;
	int voice_avail, sound_avail;
	int voice_on, sound_on;
	int headset_on, radio_chatter_on;
	float vol_rat;

	// Map window view.
	float map_zoom;
	float map_pix_per_meter;
	float map_os_x, map_os_z;
	float map_x1_pix, map_y1_pix, map_x2_pix, map_y2_pix;

	// Frame periods and clocks, seconds.
	float prd_FM;
	float prd_UI;
	float rt_rat_FM, rt_rat_UI;
	float real_time;
	float totl_time;
	float miss_time;
	float zulu_time;
	float locl_time;
	float timr_time;
	float hobs_time;
	int first_miss_cycle;
	float prd_max;
	int timer_running;
	int use_sys_time;
	float sys_offset_hours;
	int locl_date_jan1;
	int replay_mode;
	float pulse_alpha;

	// Interval flags, each 1 in one frame per period (10 s down to 0.025 s).
	int puff01, puff02, puff05, puff1, puff2, puff5, puff10, puff20, puff40;
};

// Sets the start-up values of the record (the shell start-up calls it before the preferences).
void MNW_set_startup_values(mnw_struct* m);

// Derives the scale, offsets and window box in interface units from the display size.
void MNW_set_geometry(mnw_struct* m, int x_res, int y_res);

// The frame loop and the window procedure. One call of MACIBM_event_proc is one frame; nothing
// here waits, so the frame rate is whatever the machine gives and the measured frame time
// feeds the periods the simulation integrates with.
#include "shell/hl_shell.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "framework/hl_landuse.h"
#include "framework/hl_menus.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_MOVIE.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "framework/hl_world_fun.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "platform/sys_window.h"

int have_created_ibm_win, have_done_first_update;
shell_services shell_svc;

// The plug-ins see every key first; without them the shell handles it.
static int plugin_key(int msg, long wparam, long lparam)
{
	return shell_svc.plugin_key ? shell_svc.plugin_key(msg, wparam, lparam) : 1;
}

// Statics of the loop, at their program-load values.
static float ot01, ot02, ot05, ot1, ot2, ot5, ot10, ot20, ot40;
static float start_time;
static int start_time_taken;
static int cntr_FM, cntr_UI;
static float last_time_FM, last_time_UI;
static float time1, time2;
static float mx_prev, my_prev;
static float m_x1, m_y1, m_x2, m_y2;
static int OS_mouse_showing = 1;
static double (*loop_clock)();
static int close_asking;  // the program's close request is running
// The start times of the frames of the last second of wall time, oldest first, and the start
// of the frame before them (-1 for none).
static std::deque<float> frame_starts;
static float frame_before = -1.0f;

void MNW_reset_loop()
{
	ot01 = ot02 = ot05 = ot1 = ot2 = ot5 = ot10 = ot20 = ot40 = 0.0f;
	start_time = 0.0f;
	start_time_taken = 0;
	cntr_FM = cntr_UI = 0;
	last_time_FM = last_time_UI = 0.0f;
	time1 = time2 = 0.0f;
	mx_prev = my_prev = 0.0f;
	m_x1 = m_y1 = m_x2 = m_y2 = 0.0f;
	OS_mouse_showing = 1;
	have_created_ibm_win = 0;
	have_done_first_update = 0;
	close_asking = 0;
	frame_starts.clear();
	frame_before = -1.0f;
}

void MNW_set_clock(double (*clock)())
{
	loop_clock = clock;
}

static float clock_now()
{
	return loop_clock ? (float)loop_clock() : time_sec();
}

// ---------------------------------------------------------------- interval flags

static void one_flag(int* flag, float* last, float period)
{
	*flag = 0;
	if (*last + period < mnw.real_time) {
		*flag = 1;
		*last = mnw.real_time;
	}
}

void MNW_interval_flags()
{
	one_flag(&mnw.puff01, &ot01, 10.0f);
	one_flag(&mnw.puff02, &ot02, 5.0f);
	one_flag(&mnw.puff05, &ot05, 2.0f);
	one_flag(&mnw.puff1, &ot1, 1.0f);
	one_flag(&mnw.puff2, &ot2, 0.5f);
	one_flag(&mnw.puff5, &ot5, 0.2f);
	one_flag(&mnw.puff10, &ot10, 0.1f);
	one_flag(&mnw.puff20, &ot20, 0.05f);
	one_flag(&mnw.puff40, &ot40, 0.025f);
}

// ---------------------------------------------------------------- clock and periods

// x held within lo..hi; a bound applies only when x lies strictly beyond it.
static float hold(float x, float lo, float hi)
{
	if (x < lo) return lo;
	if (x > hi) return hi;
	return x;
}

// Every tenth counted frame: the measured time of ten frames against ten assumed periods.
static void correct_period(int* cntr, float* last_time, float* rt_rat, float* prd, float lo,
                           float hi)
{
	int taken = (*cntr)++;
	if (taken % 10 != 0) return;
	// No time measured is a ratio of none, whatever the period: a program whose period is not
	// set yet, on a clock that has not moved since the start, would otherwise divide 0 by 0
	// and carry a period of no number into every later frame.
	float elapsed = mnw.real_time - *last_time;
	*rt_rat = hold(elapsed > 0.0f ? elapsed * 0.1f / *prd : 0.0f, 0.5f, 1.5f);
	*prd = hold(*prd * (float)std::pow((double)*rt_rat, 0.25), lo, hi);
	*last_time = mnw.real_time;
}

static void count_frame(float now)
{
	frame_starts.push_back(now);
	while (frame_starts.front() <= now - 1.0f) {
		frame_before = frame_starts.front();
		frame_starts.pop_front();
	}
}

float MNW_drawn_per_second()
{
	int n = (int)frame_starts.size();
	if (n >= 2) return (float)n;
	// One frame in the last second: the rate of the frame before it, below one a second.
	if (n == 1 && frame_before >= 0.0f && frame_starts.back() > frame_before)
		return 1.0f / (frame_starts.back() - frame_before);
	return (float)n;
}

void MNW_frame_clock()
{
	if (!start_time_taken) {
		start_time = clock_now();
		start_time_taken = 1;
	}
	mnw.real_time = clock_now() - start_time;
	count_frame(mnw.real_time);

	if (mnw.top_win == 0)
		correct_period(&cntr_FM, &last_time_FM, &mnw.rt_rat_FM, &mnw.prd_FM, 0.001f, 0.08f);
	else
		last_time_FM = mnw.real_time;  // the time a window was open is not a frame time
	if (mnw.top_win != 0)
		correct_period(&cntr_UI, &last_time_UI, &mnw.rt_rat_UI, &mnw.prd_UI, 0.0001f, 9999.9f);
	else
		last_time_UI = mnw.real_time;

	if (cntr_FM == 5) time1 = mnw.real_time;
	if (cntr_FM == 6) {
		time2 = mnw.real_time;
		if (time2 - time1 < 0.4f) mnw.framerateOK = 1;
	}
}

// ---------------------------------------------------------------- mouse timing

void MNW_mouse_timing()
{
	mnw.delay_dragging = (mnw.now_dragging && mnw.real_time > mnw.m_down_time + 0.25f) ? 1 : 0;
	mnw.mouse_double_clicked =
	    (mnw.mouse_clicked && mnw.real_time < mnw.m_down_time + 0.25f) ? 1 : 0;
	if (mnw.mouse_clicked) {
		mnw.now_dragging = 1;
		mnw.m_move_time = mnw.m_down_time = mnw.real_time;
		BTN_end_entry();  // a click ends text entry
	}
	if (mnw.mouse_lifted) {
		mnw.now_dragging = 0;
		mnw.delay_dragging = 0;
	}
	if (std::fabs(mnw.mx - mx_prev) > 0.5f || std::fabs(mnw.my - my_prev) > 0.5f) {
		mnw.m_move_time = mnw.real_time;
		mx_prev = mnw.mx;
		my_prev = mnw.my;
	}
}

int MNW_wheel_steps(int delta)
{
	return delta / 120;  // C++ division truncates towards zero: -60 gives 0
}

void MNW_help_bubble(const std::string& text, float mx, float my, float win_x, float win_y,
                     float* X, float* Y, float* w, float* h)
{
	*w = 400.0f;
	int hh = ((int)text.size() / 50) * 10 + 20;
	if (hh < 60) hh = 60;
	if (hh > 200) hh = 200;
	*h = (float)hh;
	*X = mx - 400.0f;
	if (*X < 10.0f - win_x) *X = 10.0f - win_x;
	else if (*X > 1014.0f - win_x - 400.0f) *X = 1014.0f - win_x - 400.0f;
	*Y = my;
	if (*Y < 10.0f - win_y) *Y = 10.0f - win_y;
	else if (*Y > 748.0f - win_y - *h) *Y = 748.0f - win_y - *h;
}

// ---------------------------------------------------------------- menus on screen

static int name_empty(int menu, int item)
{
	return MENU_item_name(menu, item).empty();
}

static int is_top_menu(int m)
{
	return mnw.menu_prnt[m] == -1;
}

static int in_box(float x, float y, float x1, float y1, float x2, float y2)
{
	return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

static int item_enabled(int menu, int item)
{
	if (app_kind != APP_VOLARIN) return 1;
	return shell_svc.plugin_menu_enabled ? shell_svc.plugin_menu_enabled(menu, item) : 1;
}

// Step 16: moving along the bar with a menu open opens the menu under the mouse.
static void menu_rollover()
{
	if (mnw.menu_up < 0) return;
	for (int m = 0; m < MENU_MAX; m++) {
		if (!is_top_menu(m) || m == mnw.menu_up) continue;
		if (in_box(mnw.mx, mnw.my, mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m])) {
			MACIBM_handleclick(0);
			return;
		}
	}
}

static void draw_menu_bar()
{
	int bar = (mnw.top_win == 0 && mnw.my > mnw.y_off + 750.0f) ||
	          (mnw.menu_up != -1 && mnw.menu_up != MENU_POPUP);
	if (!bar) return;
	BTN_frame1(0, mnw.x_res_now * 0.5f - mnw.x_off, mnw.y_off + 768.0f - 9.0f,
	           (float)mnw.x_res_now, 0);
	int font = mnw.lang == 5 ? 103 : 100;
	for (int m = 0; m < MENU_MAX; m++)
		if (is_top_menu(m) && !stl.menu_name[m].empty())
			OGL_string(32, mnw.menux1[m] + 10.0f, mnw.menuy1[m] + 6.0f, stl.menu_name[m], 9999.0f,
			           font);
}

// The check state of an item: the plug-ins first, then the program's own table.
static int item_check_state(int menu, int item)
{
	int state = -1;
	if (app_kind == APP_VOLARIN) {
		if (!shell_svc.plugin_check_menu || shell_svc.plugin_check_menu(menu, item, &state)) {
			int own = APPLICATION_menu_check(mnw.item_code[menu][item]);
			if (own != -1) state = own;
		}
	} else {
		state = APPLICATION_menu_check(mnw.item_code[menu][item]);
	}
	return state;
}

static void draw_menu_item(int m, int i, int enabled)
{
	const std::string& name = MENU_item_name(m, i);
	float x1 = mnw.itemx1[m][i], y1 = mnw.itemy1[m][i], x2 = mnw.itemx2[m][i];
	if (name[0] == '-') {
		OGL_line(29, 1.0f, x1, y1 + 1.0f, x2 - 1.0f, y1 + 1.0f);
		OGL_line(31, 1.0f, x1, y1, x2 - 1.0f, y1);
		return;
	}
	std::string label = name, shortcut;
	size_t br = name.rfind('[');
	if (br != std::string::npos && br > 0) {
		label = name.substr(0, br);
		shortcut = name.substr(br);
	}
	int col = enabled ? 32 : 33;
	int font = mnw.is_korean[m][i] ? 103 : 100;
	float lx = x1 + (m == MENU_POPUP ? 3.0f : 18.0f);
	OGL_string(col, lx, y1 + 3.0f, label, 9999.0f, font);
	if (!shortcut.empty())
		OGL_string(col, x2 - str_dx(shortcut) - 10.0f, y1 + 3.0f, shortcut, 9999.0f, font);
	int state = item_check_state(m, i);
	if (state == 1) BTN_util_element(x1 + 8.0f, y1 + 6.0f, 109, 206, 9, 9, 0);
	else if (state == 0) BTN_util_element(x1 + 8.0f, y1 + 6.0f, 109, 187, 9, 9, 0);
}

static void draw_open_menu()
{
	int m = mnw.menu_up;
	if (m < 0 || m >= MENU_MAX) return;
	m_x1 = m_y1 = 9999.0f;
	m_x2 = m_y2 = 0.0f;
	int any = 0, hovered = -1;
	for (int i = 0; i < ITEM_MAX; i++) {
		if (name_empty(m, i)) continue;
		any = 1;
		m_x1 = std::fmin(m_x1, mnw.itemx1[m][i]);
		m_y1 = std::fmin(m_y1, mnw.itemy1[m][i]);
		m_x2 = std::fmax(m_x2, mnw.itemx2[m][i]);
		m_y2 = std::fmax(m_y2, mnw.itemy2[m][i]);
		char c = MENU_item_name(m, i)[0];
		if (c != '-' && c != '=' && item_enabled(m, i) &&
		    in_box(mnw.mx, mnw.my, mnw.itemx1[m][i], mnw.itemy1[m][i], mnw.itemx2[m][i],
		           mnw.itemy2[m][i] - 1.0f))
			hovered = i;
	}
	if (!any) m_x1 = m_y1 = m_x2 = m_y2 = 0.0f;

	BTN_frame2_solid(17, m_x1, m_y1, m_x2 - m_x1, m_y2 - m_y1);
	if (is_top_menu(m))
		OGL_fillrect(30, 0.25f, mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m] - mnw.menux1[m],
		             mnw.menuy2[m] - mnw.menuy1[m]);
	if (hovered >= 0)
		OGL_fillrect(30, 0.25f, mnw.itemx1[m][hovered], mnw.itemy1[m][hovered],
		             mnw.itemx2[m][hovered] - mnw.itemx1[m][hovered],
		             mnw.itemy2[m][hovered] - mnw.itemy1[m][hovered]);
	for (int i = 1; i < ITEM_MAX; i++) {
		if (name_empty(m, i) || mnw.itemx1[m][i] == mnw.itemx1[m][i - 1]) continue;
		float x = mnw.itemx1[m][i];
		OGL_line(29, 1.0f, x - 1.0f, m_y1 - 1.0f, x - 1.0f, m_y2);
		OGL_line(31, 1.0f, x, m_y2, x, m_y1 - 1.0f);
	}
	for (int i = 0; i < ITEM_MAX; i++)
		if (!name_empty(m, i)) draw_menu_item(m, i, item_enabled(m, i));
	for (int c = 0; c < MENU_MAX; c++)
		if (c != m && mnw.menu_prnt[c] == m)
			BTN_util_element(mnw.menux2[c] - 8.0f, mnw.menuy1[c] + 6.0f, 167, 187, 9, 9, 0);
}

void MNW_draw_help_bubble()
{
	if (stl.help_message.empty() || mnw.real_time - mnw.m_move_time <= 1.0f) return;
	float X, Y, w, h;
	MNW_help_bubble(stl.help_message, mnw.mx, mnw.my, mnw.win_x, mnw.win_y, &X, &Y, &w, &h);
	// Solid: the help reads over whatever control or picture lies under it.
	BTN_frame2_solid(14, X - 10.0f, Y - 10.0f, w + 20.0f, h + 20.0f);
	OGL_string(40, X + 3.0f, Y + h - 10.0f, stl.help_message, w - 6.0f, 100);
}

// Atlas cell of each software cursor kind 2 to 11 (the second pair while dragging).
static const int cursor_cell[12][4] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 0, 1, 0},
    {2, 1, 2, 1}, {3, 1, 3, 1}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 1, 5, 1}, {4, 0, 5, 0}};

static void draw_cursor()
{
	if (mnw.real_time - mnw.m_move_time > 10.0f) mnw.cursor_type = 1;
	if (mnw.cursor_type != 0 && OS_mouse_showing) {
		SYS_ShowCursor(0);
		OS_mouse_showing = 0;
	} else if (mnw.cursor_type == 0 && !OS_mouse_showing) {
		SYS_ShowCursor(1);
		OS_mouse_showing = 1;
	}
	// Kinds above 11 have no cell: they only hide the system cursor.
	if (mnw.cursor_type < 2 || mnw.cursor_type > 11) return;
	const int* c = cursor_cell[mnw.cursor_type];
	float cx = (float)(mnw.now_dragging ? c[2] : c[0]);
	float cy = (float)(mnw.now_dragging ? c[3] : c[1]);
	float s1 = (32.0f * cx + 200.0f) / 512.0f, s2 = s1 + 30.0f / 512.0f;
	float t1 = (32.0f * cy + 293.0f) / 512.0f, t2 = t1 + 30.0f / 512.0f;
	float x = mnw.mx, y = mnw.my;
	OGL_2dquad(468, 43, 1.0f, x - 15, y - 15, s1, t1, x - 15, y + 15, s1, t2, x + 15, y + 15, s2,
	           t2, x + 15, y - 15, s2, t1, 1, 5);
}

// ---------------------------------------------------------------- the pass

void MACIBM_pump_messages()
{
	SYS_Message m;
	while (SYS_PeekMessage(&m)) IBM_handlewin(m.window, m.msg, m.wparam, m.lparam);
}

// End-to-end tests drive a program by window-system input and must know when it has drawn the
// frame that took that input. With VOLARIN_TEST_FRAME_FILE naming a file, the file holds the
// number of frames this loop has drawn, rewritten after each (fixed width, so a reader never
// sees a shorter number's leftovers). Without it nothing is written.
static void mark_frame_drawn()
{
	static std::FILE* file = nullptr;
	static int asked = 0;
	static unsigned long drawn = 0;
	if (!asked) {
		asked = 1;
		const char* path = std::getenv("VOLARIN_TEST_FRAME_FILE");
		if (path && *path) file = std::fopen(path, "w");
	}
	if (!file) return;
	drawn++;
	std::rewind(file);
	std::fprintf(file, "%12lu\n", drawn);
	std::fflush(file);
}

static int special_window(int w)
{
	return w == 996 || w == 997 || w == 998 || w == 999;
}

static void (*frame_end_hook)() = nullptr;

void MACIBM_SetFrameEndHook(void (*hook)())
{
	frame_end_hook = hook;
}

void MACIBM_event_proc()
{
	int sim = app_kind == APP_VOLARIN;
	MNW_interval_flags();
	if (mnw.track_cpu) profile_chart("init", 0);
	return_hit = 0;
	mnw.mouse_clicked = 0;
	mnw.mouse_lifted = 0;
	mnw.key_hit = 0;
	BTN_forget_ended_entry();
	stl.help_message.clear();
	if (mnw.top_win == -1) mnw.top_win = 0;

	MACIBM_pump_messages();
	if (sim && shell_svc.net_listen) shell_svc.net_listen();
	if (sim && mnw.mouse_clicked && shell_svc.sound_play_buffer)
		shell_svc.sound_play_buffer(221, 1.0f, 1.0f);
	if (!have_done_first_update) return;
	if (mnw.track_cpu) profile_chart("event", 0);

	MNW_frame_clock();
	MNW_mouse_timing();

	float v = 0.7f + 0.3f * std::sin(15.0f * mnw.real_time);
	OGL_assigncolor(69, v, v, v);
	OGL_assigncolor(70, v, 0.2f * v, 0.2f * v);
	OGL_assigncolor(71, v, v, 0.2f * v);
	OGL_assigncolor(72, 0.2f * v, v, 0.2f * v);
	mnw.pulse_alpha = v;

	mnw.cursor_type = 0;
	menu_rollover();
	if (mnw.track_cpu) profile_chart("menu", 0);
	// The weather window's changes rebuild the clouds while no world is drawn to do it. That
	// work draws the shadow images in the back buffer's lower-left corner: it goes before the
	// frame, which then covers it, never after the swap into the buffer the next frame starts from.
	if (sim && mnw.top_win == 4 && !mnw.now_dragging && shell_svc.cloud_update_vars)
		shell_svc.cloud_update_vars();
	if (!special_window(mnw.top_win)) {
		APPLICATION_update();
		mnw.first_miss_cycle = 0;
	}
	if (mnw.track_cpu) profile_chart("fill", 0);
	draw_menu_bar();
	if (mnw.menu_up != -1) draw_open_menu();
	MNW_draw_help_bubble();
	if (mnw.track_cpu) profile_chart("help", 0);
	draw_cursor();
	// The movie takes the finished frame before the swap: after it the back buffer's contents
	// are undefined on most drivers.
	if (mnw.movie_in_prog) MOV_addframe();
	if (frame_end_hook) frame_end_hook();
	OGL_sbuf();
	mark_frame_drawn();
	if (mnw.track_cpu) profile_chart("end", 1);
}

// ---------------------------------------------------------------- window procedure

// The words are signed: while a drag holds the mouse, positions left of or above the window
// come as negative pixels, which must not turn into the far edge.
static void mouse_position(intptr_t lparam)
{
	float x = (float)(int16_t)(lparam & 0xFFFF);
	float y = (float)(int16_t)((lparam >> 16) & 0xFFFF);
	mnw.mx = x / mnw.xy_scale - mnw.win_x - mnw.x_off;
	mnw.my = ((float)mnw.y_res_now - y) / mnw.xy_scale - mnw.win_y;
}

static int plugin_takes_click(int state)
{
	if (app_kind != APP_VOLARIN) return 0;
	return shell_svc.plugin_click && shell_svc.plugin_click((int)mnw.mx, (int)mnw.my, state) == 0;
}

intptr_t IBM_handlewin(void* wind, int msg, intptr_t wparam, intptr_t lparam)
{
	int sim = app_kind == APP_VOLARIN;
	(void)wind;
	switch (msg) {
	case SYS_MSG_CREATE:
		have_created_ibm_win = 1;
		break;
	case SYS_MSG_DESTROY:
		MACIBM_startwind(0, "from update event");
		break;
	case SYS_MSG_PAINT:
		if (mnw.paused) break;
		MACIBM_startwind(mnw.top_win, "from update event");
		have_done_first_update = 1;
		break;
	case SYS_MSG_KEYDOWN:
		if (!sim || plugin_key(msg, (long)wparam, (long)lparam)) {
			MACIBM_handlekey((unsigned int)wparam);
			mnw.key_hit = 1;
			mnw.any_key_is_down = 1;
		}
		break;
	case SYS_MSG_KEYUP:
		if (!sim) mnw.any_key_is_down = 0;
		else if (plugin_key(msg, (long)wparam, (long)lparam)) {
			if (shell_svc.stop_fire) shell_svc.stop_fire();
			mnw.any_key_is_down = 0;
		}
		break;
	case SYS_MSG_MOUSEMOVE:
		mouse_position(lparam);
		break;
	case SYS_MSG_LBUTTONDOWN:
	case SYS_MSG_RBUTTONDOWN:
		mouse_position(lparam);
		if (!plugin_takes_click(1)) {
			mnw.mouse_clicked = 1;
			MACIBM_handleclick(0);
		}
		break;
	case SYS_MSG_LBUTTONUP:
	case SYS_MSG_RBUTTONUP:
		mouse_position(lparam);
		if (!plugin_takes_click(0)) mnw.mouse_lifted = 1;
		break;
	case SYS_MSG_MOUSEWHEEL:
		mnw.mouse_wheel += MNW_wheel_steps((short)((wparam >> 16) & 0xFFFF));
		break;
	case SYS_MSG_SOCKET:
		if (sim && (lparam == 1 || lparam == 2) && shell_svc.net_interrupt)
			shell_svc.net_interrupt((long)lparam);
		break;
	case SYS_MSG_CLOSE:
		// Closing the window ends the program as Quit does: the entry point then shuts the
		// shell down and writes the preferences. A program with unsaved work asks first; a
		// second close while it asks is the same request and is not asked again.
		if (!shell_svc.close_request) {
			g_done = 1;
		} else if (!close_asking) {
			close_asking = 1;
			shell_svc.close_request();
			close_asking = 0;
		}
		break;
	default:
		break;
	}
	return 0;
}

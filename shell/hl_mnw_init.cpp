// Shell start-up and shutdown: from an empty process to an open window with its OpenGL
// context, colours, language texts and menus (and in the simulator sound, speech, joysticks
// and plug-ins), and back down again.
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "framework/hl_clear.h"
#include "framework/hl_thread.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "shell/hl_shell.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "framework/hl_landuse.h"
#include "framework/hl_menus.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_MOVIE.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_files.h"
#include "platform/sys_rand.h"
#include "platform/sys_window.h"

static int shell_finished;

// Plain records are cleared piece by piece, writing only what is not zero yet: in a fresh
// process they are untouched static storage, and writing tens of megabytes of it would cost
// the start a page fault for every 4 kilobytes.
template <typename T> static void zero(T& x)
{
	if constexpr (std::is_trivially_copyable_v<T>) MEM_clear((void*)&x, sizeof(T));
	else x = T{};
}

static void zero_records()
{
	zero(con);
	zero(mnw);
	zero(ren);
	zero(env);
	zero(atm);
	zero(nav);
	zero(msc);
	zero(stg);
	zero(net);
	for (int i = 0; i < ACF_MAX; i++) {
		zero(veh[i]);
		zero(flt[i]);
	}
	for (int i = 0; i < 200; i++) zero(net_data[i]);
	zero(net_papt);
	zero(net_vehN);
	zero(net_veh1);
	zero(net_vehA);
	zero(net_stat);
	zero(net_snap);
}

static void clear_lists()
{
	REGION_empty_cell_lists();
	vec_awy.clear();
	vec_fix.clear();
	vec_nav.clear();
	vec_apt.clear();
	vec_any_car.clear();
	vec_rwy_geo.clear();
	vec_puf.clear();
	vec_bro.clear();
	vec_mod.clear();
	MEM_clear(landuse, sizeof(landuse));
}

// Draws from the run-time generator a number of times that depends on the clock, so that what
// "rand()" gives after start-up differs from run to run (randrat is filled before this).
static void stir_random()
{
	float t = time_sec();
	while (t > 32000.0f) {
		t *= 0.5f;
		SYS_rand();
	}
	int n = (int)t % 100;
	for (int i = 0; i < n; i++) SYS_rand();
}

static void open_log(std::ofstream& s, const char* name)
{
	if (s.is_open()) s.close();
	s.clear();
	s.open(name, std::ios::out | std::ios::trunc);
	s.setf(std::ios::fixed, std::ios::floatfield);
}

string MNW_log_name(const char* log)
{
	string program = MNW_program_text_name();  // "Craftforge.txt" ...
	program.erase(program.size() - 4);
	return program == "Volarin" ? string(log) : program + " " + log;
}

const char* MNW_general_prefs_name()
{
	switch (app_kind) {
	case APP_CRAFTFORGE: return "Resources:Preferences:Corvane 7 Craftforge.prf";
	case APP_TERRAFORGE: return "Resources:Preferences:Corvane 7 Terraforge.prf";
	case APP_WINGSHAPER: return "Resources:Preferences:Corvane 7 Wingshaper.prf";
	default: return "Resources:Preferences:Corvane 7 Volarin.prf";
	}
}

void MNW_set_paths(const string& program_folder)
{
	// Every file of the program is found below its folder through 500-character buffers: a
	// folder that does not fit leaves nothing to run with.
	if (program_folder.size() >= 500)
		__MACIBM_alert(0, "The path of this program's folder is too long!", program_folder.substr(0, 200) + "...",
		               "Every file of the program lies below it, and no path of 500 characters or more fits.",
		               "Move the Corvane folder to a folder with a shorter path.", 17, "hl_mnw", __LINE__);
	HL_set_paths(program_folder);
	gen_path = app_path + MNW_general_prefs_name();
}

static void fill_gamma()
{
	for (int i = 0; i < 256; i++)
		win_gamma[i] = (unsigned char)(std::pow(i / 255.0, 0.81818181818181812) * 255.0 + 0.5);
}

static void graphics_failure()
{
	PRF_reset_resolution(res_path);
	__MACIBM_alert(0, "I could not set up the graphics for Volarin! I hope your monitor is at 1024x768 or higher! It must be!",
	             "You do not meet the system requirements or you do not have OpenGL drivers or you entered a bad resolution in Volarin!",
	             "You need at least 256 meg of RAM, 16 meg of VRAM, and OpenGl drivers for your 3-D accelerator card!",
	               "If you reset the resolution, you can try launching Volarin again, since I am resetting Volarin to default resolution now.",
	               17, "hl_mnw", 2621);
}

static void check_interface_image()
{
	string path = bmp_path + "interface.png";
	set_dir_chars(&path);
	if (SYS_PathKind(path) != 1)
		__MACIBM_alert(0, "I cannot open the graphics interface file!",
		               "It seems that you have moved Volarin out of the Corvane folder!",
		               "NO! NO! Create a shortcut if you want, but do not move the Volarin application itself out of the Corvane folder that it came in!",
		               path, 17, "hl_mnw", 2635);
}

static void start_devices()
{
	MACIBM_showinit("Will init sound.");
	mnw.sound_avail = mnw.sound_on = shell_svc.sound_init ? shell_svc.sound_init() : 0;
	MACIBM_showinit("Will init speech.");
	mnw.voice_avail = mnw.voice_on = shell_svc.speech_init ? shell_svc.speech_init() : 0;
	MACIBM_showinit("Will init joy.");
	if (shell_svc.joy_init) shell_svc.joy_init();
	if (mnw.sound_avail == 0)
		__MACIBM_alert(0, "Sound init failure!", "I cannot init your computer's sound system.",
		               "This would indicate lack of a sound card or drivers for the sound card.",
		               "You need to fix this before flying Volarin", 17, "hl_mnw", 2903);
}

void MACIBM_init()
{
	// First of all, for every program: a write past a file-size limit the program was started
	// under fails (a save is then told, the work kept) and does not end the program.
	SYS_FailWritesPastSizeLimit();
	int sim = app_kind == APP_VOLARIN;
	shell_finished = 0;
	ALERT_finishup = MACIBM_finishup;
	ALERT_window = MACIBM_alert_window;
	ALERT_credit_lines = MNW_credit_lines;
	OGL_init_scratch();
	HL_init_image_blocks();
	zero_records();
	clear_lists();
	init_rand_rat();
	stir_random();
	// The simulator's logs keep their bare names; a companion program keeps an error log of its
	// own and no data log (it writes no data rows), so that starting it never empties the
	// simulator's logs that a user may be about to send.
	if (sim) {
		open_log(cyc, "Volarin.out");
		open_log(dat, "Data.out");
	}
	open_log(xer, MNW_log_name("Error.out").c_str());
	inf_use = 0;
	MNW_set_paths(SYS_ProgramFolder());
	THREAD_Init();
	BTN_file_dialog = dialog_opensave;
	MENU_text_width = str_dx;

	ins_size = 1;
	CON_set_conversions();
	ren.current_alpha = 1.0f;
	OGL_init_colors();
	fill_gamma();

	MNW_set_startup_values(&mnw);
	handle_prefs(0, 6, res_path);
	MNW_set_geometry(&mnw, mnw.x_res_now, mnw.y_res_now);
	// Opening the window keeps one processor busy for a while: other threads meanwhile open the
	// sound device and decode pictures that the start-up loads later.
	if (sim && shell_svc.sound_open_ahead) shell_svc.sound_open_ahead();
	if (sim && shell_svc.prefetch_images) shell_svc.prefetch_images();
	if (!MACIBM_setres(1) || !MACIBM_getcontext()) graphics_failure();
	mnw.first_miss_cycle = 1;

	check_interface_image();
	OGL_probe_and_report();
	OGL_texbmp(-100, 468, -110, "interface.png");
	OGL_colors_from_interface(scratch_array);

	MACIBM_startwind(-1, "initial init");
	g_OGL_inited = 1;
	g_done = 0;

	if (mnw.lang < 0) {
		mnw.lang = 0;
		MACIBM_alert(-1, "", "", "", "", 13);
	}
	MACIBM_setupforlang(0);
	MOV_init();
	OGL_texbmp(-100, 478, -107, "blank.bmp");
	if (sim || app_kind == APP_TERRAFORGE) LANDUSE_read_and_check();
	if (sim) start_devices();
	MACIBM_showinit("Will init plugins.");
	if (sim) {
		char folder[500];
		C_to_C(app_path.c_str(), folder);
		if (shell_svc.plugins_init) shell_svc.plugins_init(folder);
	}
	MACIBM_showinit("Starting application.");
	// The simulator reads its own after its start-up defaults, which the file then replaces.
	if (app_kind != APP_PREPDESK && app_kind != APP_VOLARIN) MNW_read_general_prefs();
}

// Whether shutdown may write the general preferences back. Until they are read, a run that
// never reads them (a test's shell) may write them.
static int general_prefs_writable = 1;

int MNW_read_general_prefs()
{
	string path = gen_path;
	set_dir_chars(&path);
	int read = handle_prefs(1, 6, gen_path);
	// A file that is still there but could not be read (damaged, cut short, another version or
	// a record this program does not own) is the user's: never overwrite it. One the reader has
	// set aside leaves the place to a fresh file.
	general_prefs_writable = read || SYS_PathKind(path) == 0;
	return read;
}

void MACIBM_finishup(int is_normal_exit)
{
	if (shell_finished) return;  // a fatal alert during shutdown must not run it twice
	shell_finished = 1;
	int sim = app_kind == APP_VOLARIN;
	THREAD_Cleanup();
	MOV_close();
	if (is_normal_exit) {
		handle_prefs(0, 7, res_path);
		if (app_kind != APP_PREPDESK && general_prefs_writable) handle_prefs(1, 7, gen_path);
	}
	if (sim) {
		if (shell_svc.plugins_shutdown) shell_svc.plugins_shutdown();
		if (shell_svc.close_hardware_out) shell_svc.close_hardware_out(1);
	}
	MACIBM_setres(0);
	if (sim) {
		if (shell_svc.net_close) shell_svc.net_close();
		if (shell_svc.joy_close) shell_svc.joy_close();
		if (shell_svc.sound_close) shell_svc.sound_close();
	}
	SYS_DestroyGLWindow();
	g_OGL_inited = 0;
	xer.close();
	if (sim) {
		cyc.close();
		dat.close();
	}
}

int MNW_run_program(int kind, void (*own_startup)())
{
	app_kind = kind;
	try {
		MACIBM_init();
		if (own_startup) own_startup();
		while (!g_done) MACIBM_event_proc();
		MACIBM_finishup(1);
	} catch (const XException& e) {
		e.ReportAndQuit();
	} catch (...) {
		xer << "catch anything else\n";
		xer.flush();
		return 1;
	}
	return 0;
}

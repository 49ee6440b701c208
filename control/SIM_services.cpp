// The simulator's services that the shell and the widgets call at fixed points, handed over
// once before start-up (by the program's entry, and by in-process runs of the start-up).
#include "control/EVENT.h"
#include "control/SIM_MAIN.h"
#include "devices/HL_HARDWARE.h"
#include "devices/HL_JOY.h"
#include "devices/HL_NET.h"
#include "devices/HL_SOUND.h"
#include "devices/HL_SPEECH.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_MOVIE.h"
#include "plugins/VLPluginGlue.h"
#include "framework/hl_landuse.h"
#include "render/hl_clouds.h"
#include "render/hl_terrain.h"
#include "render/hl_world_render.h"
#include "render/tex_set.h"
#include "shell/hl_shell.h"
#include "render/pan_zoom.h"
#include "aircraft/IO_ACF.h"
#include "aircraft/OLD_IO_ACF.h"
#include "atc/DO_ATC.h"
#include "control/INITFLT.h"
#include "control/LOGBOOK_WIN.h"
#include "control/SIM_MENU.h"
#include "flight/ENG_levers.h"
#include "flight/FLT_calls.h"
#include "net/HL_NET_LINK.h"
#include "scenery/APT_RWY.h"
#include "scenery/SHIP.h"
#include "panel/hl_tapes.h"
#include "panel/old_gl3.h"
#include "panel/p_hud.h"
#include "panel/p_update.h"
#include "panel/p_instruments.h"
#include "panel/p_radio.h"
#include "render/hl_scene.h"
#include "scenery/hl_scenery_hooks.h"
#include "windows/DATA_IO.h"
#include "windows/WIN_ACF.h"
#include "windows/WIN_APT.h"
#include "windows/WIN_DATA.h"
#include "windows/WIN_ENV.h"
#include "windows/WIN_FDR.h"
#include "windows/WIN_INS.h"
#include "windows/WIN_JOY.h"
#include "windows/WIN_MAP.h"
#include "windows/WIN_PLN.h"
#include "windows/WIN_REL.h"
#include "windows/WIN_REN.h"
#include "windows/WIN_SND.h"
#include "windows/WIN_THR.h"
#include "windows/WIN_WGT.h"
#include "windows/WIN_WRL.h"
#include "windows/WIN_WRN.h"
#include "windows/WIN_WXR.h"
#include "windows/WORLD_DATA.h"
#include "world/REGION.h"
#include "world/OBJ_BUILD.h"

// The rendering set-up's preference read and flight restart go through the start-up calls,
// so that a run that replaces those sees the rendering's calls too.
static int render_prefs(int type, int mode, std::string path)
{
	// The pointer is looked up at each call, so a replacement made after connecting still takes
	// effect. An empty entry returns 0, which the menu's file loading also takes as a failed read.
	return sim_calls.prefs ? sim_calls.prefs(type, mode, path) : 0;
}
static void render_restart_flight(int command, int kind)
{
	// With no start-up call set, the restart is silently skipped.
	if (sim_calls.init_flt_0) sim_calls.init_flt_0(command, kind);
}
// An aircraft's cockpit object: read from its own folder, never placed in the region.
static int build_cockpit_obs(std::string path)
{
	// Fixes every argument but the path, so that the function fits the hook acf_build_cockpit.
	return build_obs(0, 0, 0, 0, path, 106, 13);
}

void SIM_connect_subsystems()
{
	// This goes straight to init_flt_0, unlike the rendering's restart, which passes through
	// sim_calls; a test that replaces sim_calls.init_flt_0 does not catch restarts made from here.
	flt_calls.restart_flight = init_flt_0;
	flt_calls.panel_switch = update_dashbool;
	flt_calls.atc_plan = handle_plan;
	flt_calls.atc_respond = controller_respond;
	flt_calls.lso_respond = LSO_respond;
	flt_calls.data_output = WORLD_data_output;
	flt_calls.vessels = SHIP_world_work;
	// Some hooks are single global pointers rather than members of a call table, so a test that
	// replaces the tables has to set these separately.
	REGION_render_setup = init_world_rendering;
	acf_panel_specs = init_tapes_specs;
	acf_old_reader = OLD_IO_acf;
	scn_calls.cover_terrain = APPLICATION_cover_terrain;
	scn_calls.net_objects = plot_OBJ7;
	scn_calls.fill_sky = APPLICATION_fill_sky;
	scn_calls.fill_screen = APPLICATION_fill_screen;
	scn_calls.panel = APPLICATION_update_panel;
	scn_calls.hud_slot = HUD_reg_plot;
	OLD_runway_plot = plot_runway_static;
	scn_calls.atc_options = plot_atc_options;
	scn_calls.data_row = in_out_dat;
	scn_calls.part_report = part_rep;
	joy_calls.set_thro = set_thro;
	joy_calls.set_prop = set_prop;
	joy_calls.set_mixt = set_mixt;
	joy_calls.update_trims = update_trims;
	joy_calls.update_rocket = update_rocket;
	// update_dashbool is handed out three times, to the flight, the joystick and the hardware
	// tables; a replacement has to go into all three.
	joy_calls.update_dashbool = update_dashbool;
	// Filled by position, so the entries must keep the order in which the table declares its
	// members. The first takes no arguments and starts on the runway (601), whatever
	// stg.start_ramp says, where opening an aircraft from the menu chooses between ramp and
	// runway.
	hw_calls = {[] { init_flt_0(608, 601); }, NAVinc, COMinc, XPNinc, update_XPNDR, update_GPS,
	            set_thro, set_thro_prop, update_dashbool};
	NET_connect_handlers();
	// A situation sent by a peer thus runs through the same loading code as the menu's open
	// command, but a refusal is logged instead of shown.
	NET_load_situation = MENU_load_peer_situation;
	// The setting windows built so far; the others' menu items stay disabled.
	EVENT_window_proc[2] = manage_apt;
	// The index is the window's number, so the order of these lines does not matter. Numbers 2 to
	// 24 are filled except 12; 0, 1 and 12 are left as they were.
	EVENT_window_proc[3] = manage_dat;
	EVENT_window_proc[4] = manage_wxr;
	EVENT_window_proc[5] = manage_tim;
	EVENT_window_proc[9] = manage_qfl;
	EVENT_window_proc[10] = manage_snd;
	EVENT_window_proc[11] = manage_ren;
	EVENT_window_proc[14] = manage_joy;
	EVENT_window_proc[15] = manage_wrn;
	EVENT_window_proc[21] = manage_ins;
	EVENT_window_proc[13] = manage_fdr;
	EVENT_window_proc[20] = manage_log;
	EVENT_window_proc[6] = manage_wgt;
	EVENT_window_proc[7] = manage_rel;
	EVENT_window_proc[8] = manage_acf;
	EVENT_window_proc[22] = manage_env;
	// One procedure serves windows 16, 19 and 23, so a change to manage_map reaches all three.
	EVENT_window_proc[16] = manage_map;  // the local maps
	EVENT_window_proc[17] = manage_thr;
	EVENT_window_proc[18] = manage_wrl;
	EVENT_window_proc[19] = manage_map;
	EVENT_window_proc[23] = manage_map;
	EVENT_window_proc[24] = manage_pln;
}

void SIM_connect_services()
{
	// The subsystems' hooks come first, and a test may make this call alone; the shell's services,
	// the map zoom, the rendering calls, the cockpit builder and the border paths set below then
	// stay as they were.
	SIM_connect_subsystems();
	// A reference to the global record, so each assignment takes effect at once; entries a test
	// has replaced are overwritten if this function runs again.
	shell_services& s = shell_svc;
	s.sound_init = SOUND_init;
	s.sound_close = SOUND_close;
	s.sound_play_buffer = SOUND_play_buffer;
	s.sound_start_stop = SOUND_start_stop;
	s.speech_init = SPEECH_init;
	s.joy_init = JOY_init;
	s.joy_close = JOY_close;
	s.stop_fire = stop_fire;
	s.net_listen = NET_listen;
	s.net_interrupt = net_interrupt;
	s.net_close = NET_close;
	s.close_hardware_out = close_hardware_out;
	s.plugin_key = VLPKeyPressHook;
	s.plugin_click = VLPMouseClickHook;
	// This entry goes to the simulator's own function, while the plug-in entries around it go
	// straight to the plug-in layer.
	s.plugin_menu_enabled = SIM_menu_enabled;  // windows not built yet show disabled
	s.plugin_check_menu = VLPCheckMenu;
	s.plugin_menu = VLPHandleMenu;
	s.plugins_init = VLPInitializePlugins;
	s.plugins_shutdown = VLPShutdownPlugins;
	s.cloud_update_vars = cloud_update_vars;
	s.window_closing = SIM_window_closing;
	s.language_reload = SIM_language_reload;
	s.prefetch_images = TEX_prefetch_world_set;
	s.sound_open_ahead = SOUND_open_ahead;
	BTN_map_zoom = handle_pan_zoom;
	// The two wrappers above stand here instead of handle_prefs and init_flt_0, which keeps the
	// rendering's calls in the sequence a test follows through sim_calls.
	ren_calls.prefs = render_prefs;
	ren_calls.restart_flight = render_restart_flight;
	acf_build_cockpit = build_cockpit_obs;
	LANDUSE_border_paths = border_get_tex_paths;  // the start-up image check asks the terrain
}


// Volarin, the flight simulator: its entry point and the hooks the shell calls.
#include "aircraft/INITPLN.h"
#include "control/EVENT.h"
#include "control/LOGBOOK.h"
#include "control/SIM_MAIN.h"
#include "devices/HL_HARDWARE.h"
#include "devices/HL_NET.h"
#include "devices/HL_SOUND.h"
#include "devices/HL_SPEECH.h"
#include "devices/HL_JOY.h"
#include "framework/io_prf.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_MOVIE.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_clouds.h"
#include "render/hl_world_render.h"
#include "shell/hl_shell.h"
#include "windows/DO_MAPS.h"

#define MENU_QUIT 308
#define MENU_MOVIE_SETTINGS 913
#define MENU_MOVIE_TOGGLE 1806

void APPLICATION_handlekey(int kind, int code)
{
	(void)kind;
	(void)code;
}

void APPLICATION_handlemenu(int code)
{
	if (code == MENU_QUIT) SIM_quit();
	if (SIM_view_item(code)) return;
	if (code == MENU_MOVIE_SETTINGS) MACIBM_startwind(12, "movie settings");
	if (code == MENU_MOVIE_TOGGLE) MOV_toggle();
}

int handle_prefs(int type, int mode, string path)
{
	return PRF_sim_prefs(type, mode, path);
}

// The simulator's check marks on its menu items.
int APPLICATION_menu_check(int code)
{
	if (code == 616) return env.planet == 0;
	if (code == 617) return env.planet == 1;
	if (code >= 1500 && code <= 1525) return ren.view_type_act == code;
	switch (code) {
	case 1530: return ren.trans_panel != 0;
	case 1531: return flt[0].smoking != 0;
	case 1532: return ren.sunglasses_on != 0;
	case 1533: return ren.night_vision_on != 0;
	case 1534: return mnw.replay_mode != 0;
	case 1535: return ren.show_path > 0;
	case 1539: return ren.view_type_act == 1539;
	case 1806: return mnw.movie_in_prog != 0;  // the only sign on screen that a movie records
	case 1807: return msc.show_hotspots != 0;
	case 1810: return stl.show_text_disp != 0;
	case 1813: return stl.show_checklist != 0;
	case 1815: return msc.ai_flys != 0;
	case 1816: return msc.ai_views != 0;
	default: return -1;
	}
}

// Hands the shell and the widgets the simulator's services they call at fixed points.
static void connect_services()
{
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
	s.plugin_menu_enabled = SIM_menu_enabled;  // windows not built yet show disabled
	s.plugin_check_menu = VLPCheckMenu;
	s.plugin_menu = VLPHandleMenu;
	s.plugins_init = VLPInitializePlugins;
	s.plugins_shutdown = VLPShutdownPlugins;
	s.cloud_update_vars = cloud_update_vars;
	s.window_closing = SIM_window_closing;
	s.language_reload = SIM_language_reload;
	BTN_map_zoom = handle_pan_zoom;
	ren_calls.prefs = handle_prefs;
	ren_calls.restart_flight = init_flt_0;
}

int main()
{
	connect_services();
	return SIM_main();
}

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
#include "windows/DO_MAPS.h"
#include "aircraft/IO_ACF.h"
#include "world/OBJ_BUILD.h"

// The rendering set-up's preference read and flight restart go through the start-up calls,
// so that a run that replaces those sees the rendering's calls too.
static int render_prefs(int type, int mode, std::string path)
{
	return sim_calls.prefs ? sim_calls.prefs(type, mode, path) : 0;
}
static void render_restart_flight(int command, int kind)
{
	if (sim_calls.init_flt_0) sim_calls.init_flt_0(command, kind);
}
// An aircraft's cockpit object: read from its own folder, never placed in the region.
static int build_cockpit_obs(std::string path)
{
	return build_obs(0, 0, 0, 0, path, 106, 13);
}

void SIM_connect_services()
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
	s.prefetch_images = TEX_prefetch_world_set;
	s.sound_open_ahead = SOUND_open_ahead;
	BTN_map_zoom = handle_pan_zoom;
	ren_calls.prefs = render_prefs;
	ren_calls.restart_flight = render_restart_flight;
	acf_build_cockpit = build_cockpit_obs;
	LANDUSE_border_paths = border_get_tex_paths;  // the start-up image check asks the terrain
}


// Weak stand-ins: each answers as its subsystem does when it has nothing to do or no plug-in
// handles the event. The display stand-ins open the window plainly so that a program runs
// before the display module is linked.
#include "framework/hl_pending.h"

#include "framework/hl_mnw.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_window.h"

#define WEAK __attribute__((weak))

WEAK int SOUND_init() { return 0; }
WEAK void SOUND_close() {}
WEAK void SOUND_play_buffer(int, float, float) {}
WEAK void SOUND_start_stop(int) {}
WEAK int SPEECH_init() { return 0; }
WEAK void JOY_init() {}
WEAK void JOY_close() {}
WEAK void stop_fire() { mnw.fire_key_is_down = 0; }

WEAK void NET_listen() {}
WEAK void net_interrupt(long) {}
WEAK void NET_close() {}
WEAK void close_hardware_out(int) {}

WEAK int VLPKeyPressHook(long, long, long) { return 1; }
WEAK int VLPMouseClickHook(int, int, int) { return 1; }
WEAK int VLPMenuItemEnabled(int, int) { return 1; }
WEAK int VLPCheckMenu(int, int, int*) { return 1; }
WEAK int VLPHandleMenu(int) { return 1; }
WEAK void VLPInitializePlugins(char*) {}
WEAK void VLPShutdownPlugins() {}

WEAK void cloud_update_vars() {}
WEAK void MOV_init() {}
WEAK void MOV_addframe() {}
WEAK void MOV_close() {}
// Until the map view is linked, the zoom alone changes (the view is not brought in line).
WEAK void handle_pan_zoom(int code)
{
	int w = mnw.top_win;
	if (w != 16 && w != 19 && w != 23) return;
	if (code == 31745 && mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.1f;
	if (code == 31746 && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.1f;
}

WEAK int MACIBM_setres(int) { return 1; }
WEAK int MACIBM_getcontext()
{
	return SYS_CreateGLWindow("Volarin", mnw.x_res_now, mnw.y_res_now, mnw.col_res_now) != nullptr;
}
WEAK void MACIBM_showinit(string) {}
WEAK void MACIBM_update_back_texes() {}
WEAK void OGL_probe_and_report() {}

WEAK void MACIBM_read_menus(string) {}
WEAK void LANDUSE_read_and_check() {}

WEAK void SIM_window_closing(int, int, const string&) {}
WEAK void SIM_language_reload(int) {}

WEAK int APPLICATION_menu_check(int) { return -1; }

// Engine levers, panel switches, trims, rockets and the serial console output: the joystick
// commands call them; the flight model, panel and console fill them.
WEAK void set_thro(int, float) {}
WEAK void set_prop(int, float) {}
WEAK void set_mixt(int, float) {}
WEAK void update_dashbool(int, int) {}
WEAK void update_trims(int, int) {}
WEAK void update_rocket(int, int, float) {}
WEAK void update_hardware_out() {}

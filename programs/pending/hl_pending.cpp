// Stand-ins for services whose subsystems are not built yet: each answers as its subsystem does
// when it has nothing to do or no plug-in handles the event. Only functions that have no real
// definition anywhere stand here: a weak stand-in met by the linker before the real function's
// library would silently replace it. Delete a stand-in in the change that builds the real one.
#include <string>

#include "control/SIM_MAIN.h"
#include "devices/HL_HARDWARE.h"
#include "devices/HL_NET.h"
#include "flight/ENG_levers.h"
#include "framework/hl_types.h"
#include "panel/p_update.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_clouds.h"
#include "windows/DO_MAPS.h"

using std::string;

#define WEAK __attribute__((weak))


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
// Until the map view is linked, the zoom alone changes (the view is not brought in line).
WEAK void handle_pan_zoom(int code)
{
	int w = mnw.top_win;
	if (w != 16 && w != 19 && w != 23) return;
	if (code == 31745 && mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.1f;
	if (code == 31746 && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.1f;
}


WEAK void SIM_window_closing(int, int, const string&) {}
WEAK void SIM_language_reload(int) {}

// Engine levers, panel switches, trims, rockets and the serial console output: the joystick
// commands call them; the flight model, panel and console fill them.
WEAK void set_thro(int, float) {}
WEAK void set_prop(int, float) {}
WEAK void set_mixt(int, float) {}
WEAK void update_dashbool(int, int) {}
WEAK void update_trims(int, int) {}
WEAK void update_rocket(int, int, float) {}
WEAK void update_hardware_out() {}

// The later steps of the navigation database load: the region loader, the world rendering
// and simulation control. Until they are built, the load reads the lists and places nothing.
#include "control/SIM_MENU.h"
#include "render/hl_world_render.h"
#include "world/REGION.h"

WEAK void load_region(int) {}
WEAK void init_world_rendering(int) {}
WEAK void get_basic_specs_with_apt_ID() {}

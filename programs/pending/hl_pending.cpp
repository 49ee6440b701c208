// Stand-ins for services whose subsystems are not built yet: each answers as its subsystem does
// when it has nothing to do or no plug-in handles the event. Only functions that have no real
// definition anywhere stand here: a weak stand-in met by the linker before the real function's
// library would silently replace it. Delete a stand-in in the change that builds the real one.
#include <cmath>
#include <string>

#include "atc/DO_ATC.h"
#include "control/SIM_MAIN.h"
#include "control/SNAP.h"
#include "control/INITFLT.h"
#include "control/INITFLT_special.h"
#include "devices/HL_HARDWARE.h"
#include "devices/HL_NET.h"
#include "flight/ENG_kind.h"
#include "flight/ENG_levers.h"
#include "flight/PROPEL.h"
#include "flight/AUTOPILOT.h"
#include "flight/INTEG_acf.h"
#include "framework/hl_types.h"
#include "panel/p_update.h"
#include "panel/p_instruments.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_clouds.h"
#include "render/hl_puffs.h"
#include "render/hl_scene.h"
#include "render/pan_zoom.h"
#include "control/SIM_MENU.h"
#include "scenery/CARS.h"
#include "scenery/SHIP.h"
#include "control/INITGEN.h"
#include "graphics/HL_GRAPH.h"
#include "world/INITNAV.h"
#include "scenery/WPN.h"
#include "windows/DO_MAPS.h"

using std::string;

#define WEAK __attribute__((weak))


WEAK void close_hardware_out(int) {}

WEAK int VLPKeyPressHook(long, long, long) { return 1; }
WEAK int VLPMouseClickHook(int, int, int) { return 1; }
WEAK int VLPMenuItemEnabled(int, int) { return 1; }
WEAK int VLPCheckMenu(int, int, int*) { return 1; }
WEAK int VLPHandleMenu(int) { return 1; }
WEAK void VLPInitializePlugins(char*) {}
WEAK void VLPShutdownPlugins() {}

WEAK void cloud_update_vars() {}



// The serial console output: the joystick commands call it; the console fills it.
WEAK void update_hardware_out() {}

// ---------------------------------------------------------------- flight model services
// Stages and services the flight state, the force build-up and the motion step call, built
// with their own parts (engines, propellers, wings, bodies, contact, lines, weapons, control
// step, instruments, audio, effects, ATC, traffic, network, replay, snapshots). Each does
// nothing until then: no force, no change of state.

WEAK void force_weapons() {}
WEAK void integ_weapons(int) {}

WEAK void update_with_AI(int) {}
WEAK void update_with_net(int) {}
WEAK void update_with_replay() {}
WEAK void PLANE_smoke_and_wash(int) {}
WEAK void PLANE_lights_and_discs(int) {}
WEAK void PLANE_morse_and_chatter() {}
WEAK void PLANE_alerts_and_tones() {}
WEAK void PLANE_stall_warning() {}
WEAK void PLANE_gpws_flags() {}

WEAK void handle_plan(int) {}
WEAK void controller_respond(std::string) {}
WEAK void LSO_respond() {}
// The controller calls start without a call sign until the controller phrases are built.
WEAK void start_command_string(std::string*, int) {}

// Aircraft load: no plug-in to tell.
WEAK void VLPUpdatePlaneNameAndPath(int, char*, char*) {}
WEAK int VLPEventHook(int, float, float, long, long) { return 1; }
// Smoke, dust and spray puffs: nothing is drawn until the particle list exists.
WEAK void spawn_puff(float, float, float, float, float, float, float, int, float) {}

// The later steps of the navigation database load: the region loader and the world
// rendering. Until they are built, the load reads the lists and loads no region.
#include "render/hl_world_render.h"
#include "world/REGION.h"


// Snapshot restore: carried weapons are not re-placed until the weapon placing is built.
WEAK void attach_weapon(int, int) {}

// Flight start: the special starts (none placed: each falls back to a runway start), the
// flight record, logbook, data output, network peers and engine computers.
WEAK void SPECIAL_scene_switches(int) {}
WEAK int SPECIAL_aircraft_to_load(int) { return -1; }
WEAK void SPECIAL_start_states(int) {}
WEAK void SPECIAL_nearest_runway(int*, int*) {}
WEAK void SPECIAL_place_companion(int) {}
WEAK void SPECIAL_place_user(int* command, int* kind)
{
	*command = 608;
	*kind = 601;
}
WEAK void SPECIAL_tow_plane(int) {}
// ---------------------------------------------------------------- start-up and frame driver
// Start-up steps and frame work of later subsystems.
WEAK void init_hardware_out() {}
WEAK int VLPGetNumberPlanesToHandle(int count, int) { return count; }
WEAK void build_a_carr() {}
WEAK void build_a_frig() {}
WEAK void build_a_opla() {}
WEAK void build_a_orig() {}
WEAK void init_a_car_geo(int) {}
WEAK void read_key_map() {}


// ---- added by render22 ----
// Stages of the scene that later subsystems draw, the plug-in drawing and camera hooks, and
// the region texture set-up: each draws nothing and lets the simulator go on.
#include "atc/DO_ATC.h"
#include "panel/p_hud.h"
#include "render/hl_effects.h"
#include "render/hl_instr_light.h"
#include "render/hl_terrain.h"
#include "scenery/hl_scenery_hooks.h"
#include "windows/hl_data_out.h"
WEAK int VLPDoDrawingHook(int) { return 1; }
WEAK int VLPCameraHook(float*, float*, float*, float*, float*, float*, float*) { return 1; }
WEAK void APPLICATION_cover_terrain() {}
WEAK void APPLICATION_fill_sky() {}
WEAK void APPLICATION_fill_screen() {}
WEAK void cloud_plot() {}
WEAK void plot_puffs() {}
WEAK void OGL_rain() {}
WEAK void OGL_windshield_effects(int, float, float) {}
WEAK void set_lit_ins(int) {}
WEAK void HUD_reg_plot(int) {}
WEAK void plot_atc_options(int) {}
WEAK void in_out_dat(int, int, int) {}

// ---- added by panel26 ----
// Instrument routines of the panel loop whose instruments are not built yet: they draw
// nothing and leave the mouse alone. The legacy layered panel draws nothing until it lands.
WEAK void OLD_ins_loop() {}
WEAK void update_annunciator(int) {}
WEAK void update_AOA() {}
WEAK void update_compass() {}
WEAK void update_baro_pressdig() {}
WEAK void update_EFIS_element() {}
WEAK void update_EFIS_map() {}
WEAK void update_orb_prim() {}
WEAK void update_orb_horz() {}
WEAK void update_orb_vert() {}
WEAK void update_HITS() {}
WEAK void update_EFIS_mode() {}
WEAK void update_ECAM_display() {}
WEAK void update_ECAM_mode() {}
WEAK void update_audiopanel() {}
WEAK void update_markers() {}
WEAK void update_NAV_COM_ADF(int, int, int, int, int, int) {}
WEAK void update_GPS(int) {}
WEAK void update_XPNDR(int) {}
WEAK void update_FMS() {}
WEAK void update_avidyne_PFD() {}
WEAK void update_avidyne_MFD() {}
WEAK void update_otto() {}
WEAK void update_Gmeter() {}
WEAK void update_stormscope() {}
WEAK void update_radalt() {}
WEAK void update_totenergy() {}
WEAK void update_suction() {}
WEAK void update_stall() {}
WEAK void update_clock() {}
WEAK void update_HM_chrono() {}
WEAK void update_timer() {}
WEAK void update_cabin_press() {}
WEAK void update_water_quan() {}
WEAK void update_dme_dig_disp() {}
WEAK void update_engine_sync() {}



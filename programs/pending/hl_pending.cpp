// Stand-ins for services whose subsystems are not built yet: each answers as its subsystem does
// when it has nothing to do or no plug-in handles the event. Only functions that have no real
// definition anywhere stand here: a weak stand-in met by the linker before the real function's
// library would silently replace it. Delete a stand-in in the change that builds the real one.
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
#include "flight/FLTSTAGE.h"
#include "flight/FLTREPORT.h"
#include "flight/PROPEL.h"
#include "flight/AUTOPILOT.h"
#include "flight/INTEG_acf.h"
#include "framework/hl_types.h"
#include "panel/p_update.h"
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
// Until the map view is linked, the zoom alone changes (the view is not brought in line).
WEAK void handle_pan_zoom(int code)
{
	int w = mnw.top_win;
	if (w != 16 && w != 19 && w != 23) return;
	if (code == 31745 && mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.1f;
	if (code == 31746 && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.1f;
}



// Panel switches, trims, rockets and the serial console output: the joystick commands call
// them; the panel and console fill them.
WEAK void update_dashbool(int, int) {}
WEAK void update_trims(int, int) {}
WEAK void update_rocket(int, int, float) {}
WEAK void update_hardware_out() {}

// ---------------------------------------------------------------- flight model services
// Stages and services the flight state, the force build-up and the motion step call, built
// with their own parts (engines, propellers, wings, bodies, contact, lines, weapons, control
// step, instruments, audio, effects, ATC, traffic, network, replay, snapshots). Each does
// nothing until then: no force, no change of state.

WEAK void cyc_report_header(float, float, float, float, float) {}
WEAK void cyc_report_totals() {}
WEAK void stab_deriv_report() {}
WEAK void aero_forcerep(std::string) {}
WEAK void prop_forcerep(std::string) {}
WEAK void gear_forcerep(std::string) {}

WEAK void force_weapons() {}
WEAK void integ_weapons(int) {}

WEAK void update_with_fullsim1(int) {}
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

// Aircraft load: no plug-in to tell, no instrument spec files to read yet.
WEAK void VLPUpdatePlaneNameAndPath(int, char*, char*) {}
WEAK int VLPEventHook(int, float, float, long, long) { return 1; }
WEAK void init_tapes_specs() {}
// Smoke, dust and spray puffs: nothing is drawn until the particle list exists.
WEAK void spawn_puff(float, float, float, float, float, float, float, int, float) {}

// The later steps of the navigation database load: the region loader and the world
// rendering. Until they are built, the load reads the lists and loads no region.
#include "render/hl_world_render.h"
#include "world/REGION.h"

WEAK void load_region(int) {}
WEAK void init_world_rendering(int) {}

// Snapshot restore: the region stays where it is and carried weapons are not re-placed
// until the region following and the weapon placing are built.
WEAK void check_for_shift(double, double) {}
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
// Until the scene is drawn, the simulation view is an empty field.
WEAK void WORLD_scene_all_cases()
{
	OGL_fillrect(0, 1.0f, mnw.x1_pix - mnw.win_x, mnw.y1_pix - mnw.win_y,
	             mnw.x2_pix - mnw.x1_pix, mnw.y2_pix - mnw.y1_pix);
}
WEAK void WORLD_math_in_flight() {}
WEAK void init_hardware_out() {}
WEAK int VLPGetNumberPlanesToHandle(int count, int) { return count; }
WEAK void build_a_carr() {}
WEAK void build_a_frig() {}
WEAK void build_a_opla() {}
WEAK void build_a_orig() {}
WEAK void init_a_car_geo(int) {}
WEAK void read_key_map() {}

// ---- added by prop18 ----
// Propeller and disc lines of the one-cycle report: nothing written until the report is built.
WEAK void cyc_engine_blocks() {}
WEAK void cyc_disc_block(int, const cyc_disc_air&) {}
WEAK void cyc_disc_element_head(int, int) {}
WEAK void cyc_hub_moment_lines(float, float) {}
WEAK void cyc_centrifugal_lines(float, float, float) {}
WEAK void cyc_hub_force_lines(float, float, float) {}
WEAK void cyc_disc_moment_lines(int, const cyc_disc_moments&) {}
// ---- end prop18 ----

// ---- added by net28 ----
// Object models for the network-placed objects: none is built or drawn until the world
// objects exist.
#include "world/OBJ_BUILD.h"
WEAK int build_obs(float, float, float, float, std::string, int, int) { return 0; }
WEAK void plot_build_obj(int, int, float, float, float, float, float, float, int, int, int) {}

// ---- added by inst19 ----
// The region-curvature turn: no turn until the world rendering defines it.
WEAK void axis_shift_to_quat(float, float, float q[4])
{
	q[0] = 1.0f;
	q[1] = q[2] = q[3] = 0.0f;
}
// ---- end inst19 ----

// Stand-ins for services whose subsystems are not built yet: each answers as its subsystem does
// when it has nothing to do or no plug-in handles the event. Only functions that have no real
// definition anywhere stand here: a weak stand-in met by the linker before the real function's
// library would silently replace it. Delete a stand-in in the change that builds the real one.
#include <cmath>
#include <string>

#include "control/SIM_MAIN.h"
#include "flight/SNAP.h"
#include "control/INITFLT.h"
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
#include "world/PUFFS.h"
#include "render/hl_scene.h"
#include "render/pan_zoom.h"
#include "control/SIM_MENU.h"
#include "scenery/CARS.h"
#include "control/INITGEN.h"
#include "graphics/HL_GRAPH.h"
#include "world/INITNAV.h"

using std::string;

#define WEAK __attribute__((weak))


// ---------------------------------------------------------------- flight model services
// Stages and services the flight state, the force build-up and the motion step call, built
// with their own parts (engines, propellers, wings, bodies, contact, lines, weapons, control
// step, instruments, audio, effects, ATC, traffic, network, replay, snapshots). Each does
// nothing until then: no force, no change of state.



// The later steps of the navigation database load: the region loader and the world
// rendering. Until they are built, the load reads the lists and loads no region.
#include "render/hl_world_render.h"
#include "world/REGION.h"


// ---------------------------------------------------------------- start-up and frame driver
// Start-up steps and frame work of later subsystems.


// ---- added by render22 ----
// Stages of the scene that later subsystems draw, the plug-in drawing and camera hooks, and
// the region texture set-up: each draws nothing and lets the simulator go on.
#include "panel/p_hud.h"
#include "render/hl_effects.h"
#include "render/hl_instr_light.h"
#include "render/hl_terrain.h"
#include "scenery/hl_scenery_hooks.h"

// The planet environment window (window 22). The flight model and the atmosphere read the
// constants every frame, so an edit flies from the next frame on.
#include "windows/WIN_ENV.h"

#include "framework/hl_math_fun.h"
#include "framework/hl_planet_limits.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "world/INITNAV.h"

// The limits that keep the constants usable: the radius divides the gravity and the orbital
// speeds of the maps, the density and the absolute temperature divide in the atmosphere. The
// preferences reader holds a file to the same ranges.
#define RAD_MIN_KM (PLANET_RAD_MIN / 1000.0f)

void manage_env()
{
	BTN_fillwin(1, 19);
	BTN_subwin(0, 13, -1, -1, -1, -1, "", nullptr, nullptr);

	// A stored radius below the limit is held before it divides.
	if (!(con.planet_rad >= RAD_MIN_KM * 1000.0f)) con.planet_rad = RAD_MIN_KM * 1000.0f;
	con.lcl_g = con.planet_mu / (con.planet_rad * con.planet_rad);

	if (BTN_action(300, 365, 0, 0, "Set to Earth Standard")) set_planet_specs(0);
	if (BTN_action(300, 315, 0, 0, "Set to Mars Standard")) set_planet_specs(1);
	// Shown only: the next frame computes it again from mu and the radius.
	BTN_flt_range(250, 265, &con.lcl_g, 8, 4, 0, 9999.9999f, "G|(m/s, controlled by planet mu and radius)");

	// Edited in the fields' units; written back only when edited, so that a value shown is
	// never moved by the round trip through the field's unit.
	const float mu_shown = con.planet_mu / 1e14f, rad_shown = con.planet_rad / 1000.0f;
	float mu = mu_shown, rad = rad_shown;
	BTN_flt_range(100, 365, &mu, 6, 5, 0, PLANET_MU_MAX / 1e14f, "planet mu|(x10^14)");
	BTN_flt_range(100, 315, &rad, 6, 0, RAD_MIN_KM, PLANET_RAD_MAX / 1000.0f, "planet radius|(km)");
	BTN_flt_range(100, 265, &con.planet_mu_air, 8, 7, 0, PLANET_MU_AIR_MAX, "viscosity of air");
	BTN_flt_range(100, 215, &con.planet_rho_water, 4, 0, 0, PLANET_RHO_WATER_MAX, "density of water|(kg/mmm)");
	BTN_flt_range(100, 165, &con.sl_T_cel, 4, 0, PLANET_T_MIN_CEL, PLANET_T_MAX_CEL, "temperature at sea level|(deg C)");
	BTN_flt_range(100, 115, &con.sl_P_pas, 8, 0, 0, PLANET_P_MAX_PAS, "pressure at sea level|(pascals)");
	BTN_flt_range(100, 65, &con.sl_r_met, 8, 4, PLANET_RHO_MIN, PLANET_RHO_MAX, "density of air at sea level|(kg/mmm)");
	if (mu != mu_shown) con.planet_mu = mu * 1e14f;
	if (rad != rad_shown) con.planet_rad = rad * 1000.0f;
}

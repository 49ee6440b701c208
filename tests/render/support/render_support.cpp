/*
 * Puts the global records into one known state, so that a rendering test does not inherit values
 * from the test before it. All records are zeroed first and the non-zero values filled in after.
 */
#include "tests/render/support/render_support.h"

#include <cstring>

#include "framework/hl_types.h"
#include "render/scene_vals.h"
#include "world/INITNAV.h"

const double RT_KSBD_LAT = 34.0954, RT_KSBD_LON = -117.2349;

void RT_reset_records()
{
	memset(&ren, 0, sizeof(ren));
	memset(&atm, 0, sizeof(atm));
	memset(&env, 0, sizeof(env));
	memset(&mnw, 0, sizeof(mnw));
	memset(&rv, 0, sizeof(rv));
	memset(&msc, 0, sizeof(msc));
	memset(&net, 0, sizeof(net));
	memset(&flt[0], 0, sizeof(flt_struct));
	memset(&veh[0], 0, sizeof(veh_struct));
	CON_set_conversions();
	set_planet_specs(0);
	env.lat_sou = 33.0f;
	env.lon_wes = -119.0f;
	env.lo_x = -140000, env.hi_x = 140000, env.lo_z = -111000, env.hi_z = 111000;
	flt[0].dob_lat = RT_KSBD_LAT;
	flt[0].dob_lon = RT_KSBD_LON;
	// Needs con, so it stands after CON_set_conversions.
	atm.vis_rep = 20.0f * con.nmtomtrs;
	atm.vis_frmult = 1.0f;
	atm.vis_sky = atm.vis_ground = atm.vis_rep;
	mnw.x_res_now = 1024, mnw.y_res_now = 768, mnw.xy_scale = 1.0f;
	mnw.x1_pix = 0, mnw.y1_pix = 0, mnw.x2_pix = 1024, mnw.y2_pix = 768;
	mnw.prd_FM = 0.05f;
	ren.FOV = 45.0f;
	ren.zoom_req = ren.zoom_act = 1.0f;
	ren.current_alpha = 1.0f;
	// Zero would be a valid weapon slot, so -1 stands for none.
	ren.wpn_to_track = -1;
	rv.d = rv.d0 = 1.0f;
	rv.v = 20.0f;
}

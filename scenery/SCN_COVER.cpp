// The world-drawing hook of what lies on the ground: roads, airports, objects, explosions, fires,
// ships, cars and the hot-air balloons, with the plug-in drawing phases 8 and 9. (A file of its
// own, so that a program may supply its own ground stage and still use the other hooks.)
#include <cmath>

#include "world/GROUND_Y.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_cus_spec.h"
#include "render/hl_path3d.h"
#include "render/view_volume.h"
#include "scenery/APT_DRAW.h"
#include "scenery/CARS.h"
#include "scenery/SCN_VECTORS.h"
#include "scenery/SHIP.h"
#include "scenery/WASH.h"
#include "scenery/WPN.h"
#include "scenery/hl_scenery_hooks.h"

namespace {

const float NM_SQR = 3429904.0f;  // one nautical mile, squared (m²)

// A sphere round everything a balloon draws (envelope, basket, burner and crew) in its own
// frame: the envelope reaches 8.8 m out and from 13.6 m below its origin to 6.5 m above, the
// basket 17 m below.
const float BALLOON_MID_Y = -5.0f, BALLOON_RAD = 20.0f;

int balloon_cull = 1;  // balloons wholly outside the view are moved but not drawn
int balloons_culled;   // balloons passed over in the last drawing

void balloons()
{
	float max_dis = 3.0f * con.nmtomtrs;
	double clip[16];
	VV_clip_matrix(clip);
	balloons_culled = 0;
	for (int b = 0; b < 4; b++) {
		float &x = scn.balloon_x[b], &y = scn.balloon_y[b], &z = scn.balloon_z[b];
		float dx = x - (float)flt[0].dob_x, dz = z - (float)flt[0].dob_z;
		float dis = std::sqrt(dx * dx + dz * dz);
		if ((x == 0.0f && z == 0.0f) || dis > max_dis) {
			float brg = (float)(SYS_rand() % 32768) * 360.0f / 32767.0f * con.degtorad;
			x = (float)flt[0].dob_x + max_dis * std::sin(brg);
			z = (float)flt[0].dob_z - max_dis * std::cos(brg);
			scn.balloon_i[b] = scn.balloon_j[b] = 0;
		}
		x += atm.wind_X_msc * mnw.prd_FM;
		z += atm.wind_Z_msc * mnw.prd_FM;
		float vx, vy, vz;
		y = find_local_y(x, z, &vx, &vy, &vz, &scn.balloon_i[b], &scn.balloon_j[b], 0) + 100.0f;
		const float mid[3] = {x, y + BALLOON_MID_Y, z};
		if (balloon_cull && !VV_sphere_may_show(clip, mid, BALLOON_RAD)) {
			balloons_culled++;
			continue;
		}
		OGL_setstate(0, 1, 2, 4, 8, 10);
		OGL_setcolorINDEX(43, 1.0f);
		OGL_bind(199 + b, 0);
		glPushMatrix();
		glTranslatef(x, y, z);
		if (ren.DL_balloon) glCallList((GLuint)ren.DL_balloon);
		OGL_person(0.0f, -17.0f, -0.6f, 0.0f, 1);
		OGL_person(0.6f, -17.0f, 0.0f, 90.0f, 2);
		OGL_person(0.0f, -17.0f, 0.6f, 180.0f, 3);
		OGL_person(-0.6f, -17.0f, 0.0f, 270.0f, 4);
		glPopMatrix();
	}
}

}  // namespace

void SCN_set_balloon_cull(int on) { balloon_cull = on; }
int SCN_balloons_culled() { return balloons_culled; }

int SCN_balloons_fly()
{
	return stg.drawobjects && con.sl_T_cel >= 15.0f && con.sl_T_cel <= 25.0f && ren.lite_rat_on < 0.01f &&
	       atm.vis_rep * con.mtrstonm > 5.0f;
}

void APPLICATION_cover_terrain()
{
	if (!ren.ground_is_vis) return;
	ren.car_size = 0;
	scn.sqr_max_dis_moving = ren.lite_rat_on > 0.3f ? sqr_max_dis_lite : NM_SQR;
	scn.sqr_max_dis_parked = NM_SQR;
	if (stg.drawvectors || stg.drawtlines) {
		// A plug-in may take the vector pass; lines alone are not offered to it.
		if (!stg.drawvectors || VLPDoDrawingHook(6)) plot_vectors1();
		VLPDoDrawingHook(7);
	}
	plot_airports();
	if (stg.drawvectors || stg.drawtlines) plot_vectors2();
	if (VLPDoDrawingHook(8)) {
		plot_cus_spec();
		plot_explosions();
		if (scn.fire_avail && con.sl_T_cel > 0.0f && atm.rain_set < 0.01f && stg.drawfires) plot_fires();
		manage_ships();
		plot_cars();
		balloons_culled = 0;
		if (SCN_balloons_fly()) balloons();
	}
	VLPDoDrawingHook(9);
}


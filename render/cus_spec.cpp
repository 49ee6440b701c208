// What stands on the terrain cells besides airports, roads, ships and aircraft: the 3-D object
// instances the scenery placed in the region grid and the automatic scenery of the land
// textures' rules, drawn in every scene pass; the vehicles and people it places go into the
// car list that the traffic drawing reads later in the same pass.
#include "render/hl_cus_spec.h"

#include "render/auto_scenery.h"
#include "render/auto_traffic.h"

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "world/OBJ_BUILD.h"

int CUS_night_flag()
{
	if (ren.lite_rat_on > 0.0f) return 1;
	if (atm.vis_rep < 5.0f * con.nmtomtrs) return 1;
	float h = (msc.loc_apt_wrl >= 0 && msc.loc_apt_wrl < (int)vec_apt.size()) ? vec_apt[msc.loc_apt_wrl].h : 0.0f;
	return atm.cld_type[0] == 5 && atm.base_h_MSL[0] < h + 2000.0f * con.fttomtrs;
}

namespace {

void unit1_mode(int mode)
{
	if (!glActiveTextureARB_ptr || ren.num_tex_units < 2) return;
	glActiveTextureARB_ptr(GL_TEXTURE1_ARB);
	glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
	glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
}

void placed_instances(int nite)
{
	int i1 = intlim(ren.i1_plot, 0, REGION_IDIM - 1), i2 = intlim(ren.i2_plot, 0, REGION_IDIM - 1);
	int j1 = intlim(ren.j1_plot, 0, REGION_JDIM - 1), j2 = intlim(ren.j2_plot, 0, REGION_JDIM - 1);
	for (int i = i1; i <= i2; i++)
		for (int j = j1; j <= j2; j++) {
			if (!ter_inrange[i][j]) continue;
			for (const vec_ins_struct& s : buc[i][j].vec_ins)
				plot_build_obj(s.mod, 0, s.xyzpsi[0], s.xyzpsi[1], s.xyzpsi[2], s.xyzpsi[3], 0.0f, 0.0f, nite, 1, 1);
		}
}

}  // namespace

void plot_cus_spec()
{
	int nite = CUS_night_flag();
	auto_window w = AUTO_window();
	OGL_poly_offset(1);
	if (nite) unit1_mode(GL_ADD);
	glShadeModel(GL_FLAT);
	placed_instances(nite);
	if (w.level) AUTO_objects(w, nite);
	if (nite) unit1_mode(GL_MODULATE);
	glShadeModel(GL_SMOOTH);
	if (w.level) {
		if (nite) AUTO_lights(w);
		AUTO_trees(w);
		AUTO_cars(w);
		AUTO_forests(w);
		AUTO_move_cars();
	}
	OGL_poly_offset(0);
	if (stg.drawobjects && env.planet == 0) AUTO_airport_edges();
}

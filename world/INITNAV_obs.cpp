// The region's custom object list.
#include "world/INITNAV_obs.h"

#include "framework/hl_types.h"
#include "world/OBJ_BUILD.h"

std::vector<obs_lis_struct> obs_lis;
const obs_lis_struct zero_obs_lis{};
std::string cus_tex_path[CUS_TEX_MAX];

int MPSP_manage_obs_lis(float x, float z, float psi, float dh, const std::string& name, int typ,
                        int mode)
{
	if (mode == 0) {
		obs_lis.clear();
	} else if (mode == 1) {
		obs_lis_struct o = zero_obs_lis;
		o.x_cent = x;
		o.z_cent = z;
		o.psi = psi;
		o.dh = dh;
		o.typ = typ;
		o.basic_path = name;
		o.scene_path = stl.custom_scene_path;
		obs_lis.push_back(o);
	} else if (mode == 2) {
		// Each object is built with the package of the tile that named it, so its object file
		// and textures resolve there.
		for (const obs_lis_struct& o : obs_lis) {
			stl.custom_scene_path = o.scene_path;
			build_obs(o.x_cent, o.z_cent, o.psi, o.dh, o.basic_path, o.typ, 10);
		}
	}
	return 1;
}

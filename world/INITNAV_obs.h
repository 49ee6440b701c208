// The region's custom object list and its custom terrain texture table: producers append
// objects while the region loads, and the load builds them all on the main thread at its end.
#pragma once
#include <string>
#include <vector>

// One object to build.
struct obs_lis_struct {
	int typ;                 // object kind for build_obs (1 to 106)
	std::string basic_path;  // object file path (kinds 8, 106) or generated object's name
	std::string scene_path;  // scenery package current when it was appended
	float x_cent, z_cent;    // local position, m
	float psi;               // heading, degrees
	float dh;                // height offset, m
};

#define CUS_TEX_MAX 6000  // custom terrain texture slots: slot n is texture number 1000 + n

extern std::vector<obs_lis_struct> obs_lis;
extern const obs_lis_struct zero_obs_lis;
extern std::string cus_tex_path[CUS_TEX_MAX];  // image path per slot, empty when free

// Mode 0 empties the list, 1 appends one object (with stl.custom_scene_path), 2 builds every
// entry in order with build_obs in build mode 10; other modes do nothing. Returns 1.
int MPSP_manage_obs_lis(float x, float z, float psi, float dh, const std::string& name, int typ,
                        int mode);

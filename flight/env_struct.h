// The aircraft's environment: planet and the loaded scenery region's frame.
// Fields are added by the modules that fill them.
#pragma once

struct env_struct {
	int planet;              // 0 Earth, 1 Mars
	float lat_sou, lon_wes;  // south-west corner of the loaded region, degrees
	float lo_x, hi_x;        // region bounds in local metres
	float lo_z, hi_z;
	int surf_tex;            // surface code under the aircraft
};

// Flight state of one aircraft. Fields are added by the modules that fill them.
#pragma once

struct flt_struct {
	float q[4];  // attitude quaternion, scalar first
	float sin_psi, cos_psi, sin_the, cos_the, sin_phi, cos_phi;
	char fail_stat[170];  // failure state per system; 6 failed (62 + i engine i, 126 + slot parts 8 to 43)
	float vert_disc_cant_vector[8], vert_nace_cant_vector[8];  // current vectoring tilt, degrees
	float swdi_rat, vect_rat;  // sweep-and-dihedral and vectoring settings, 0 to 1
};

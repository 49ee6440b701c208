// Flight state of one aircraft. Fields are added by the modules that fill them.
#pragma once

struct flt_struct {
	float q[4];  // attitude quaternion, scalar first
	float sin_psi, cos_psi, sin_the, cos_the, sin_phi, cos_phi;
};

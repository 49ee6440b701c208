// Instrument readings for the control step and the autopilot: the indicated fields of flt[0].
#include "flight/AP_read.h"

#include "framework/hl_types.h"

namespace {
// Gyro set 0 or 1; anything else reads set 0.
int gyro_set(int set) { return set == 1 ? 1 : 0; }
}  // namespace

float AP_kias() { return flt[0].v_ind_kts; }

float AP_alt_ft() { return flt[0].h_ind_ft; }

float AP_vvi_fpm() { return flt[0].vvi_ind_fpm; }

float AP_the_ind(int set) { return flt[0].the_ind[gyro_set(set)]; }

float AP_phi_ind(int set) { return flt[0].phi_ind[gyro_set(set)]; }

float AP_psi_ind_mag(int set) { return flt[0].psi_ind_mag[gyro_set(set)]; }

// The electrical power the aircraft's instruments and powered systems draw on.
#include "flight/ELEC_bus.h"

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

float tot_volt_avail()
{
	const flt_struct& f = flt[0];
	if (f.fail_stat[44] == 6) return 0.0f;
	int n = intlim(veh[0].num_engines, 1, 8);  // at least one pass with no engine
	float sum = 0.0f;
	for (int i = 0; i < n; i++) {
		if (stg.battery) {
			sum += f.ENGN_bat_volt[i];
		} else if (stg.generator[i]) {
			int t = veh[0].engn_type[i];
			if (t == 2 || t == 4 || t == 5 || t == 8) sum += f.ENGN_N1_[i] / 15.0f;
		}
	}
	return fltlim(sum, 0.0f, 1.0f);
}

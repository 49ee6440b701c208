// One instrument slot drawn on its own (see gauge_slot.h).
#include "tests/panel/support/gauge_slot.h"

#include <cmath>
#include <cstring>

#include "framework/hl_types.h"
#include "panel/p_instruments.h"

void GSLOT_clear(float layer_w)
{
	std::memset(&veh[0], 0, sizeof(veh_struct));
	std::memset(&flt[0], 0, sizeof(flt_struct));
	std::memset(&stg, 0, sizeof(stg));
	stg.battery = 1;
	flt[0].ENGN_bat_volt[0] = 1.0f;
	mnw.win_x = 200.0f;
	mnw.win_y = 300.0f;
	ins_index = 0;
	ins_size = 1.0f;
	for (int tex : {7942, 8242, 8542, 8842}) {  // the overlay layers of slot 0
		ren.tex_dx_vis[tex] = ren.tex_dx_tot[tex] = layer_w;
		ren.tex_dy_vis[tex] = ren.tex_dy_tot[tex] = 40.0f;
	}
}

// The quad's bottom edge runs from corner 0 to corner 3.
float GSLOT_angle(const PANEL_quad& q) { return -std::atan2(q.y[3] - q.y[0], q.x[3] - q.x[0]) * 180.0f / 3.14159265f; }

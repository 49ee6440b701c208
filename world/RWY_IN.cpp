// Whether a ground point lies on one of an airport's runways (the region's finishing task and
// the light builder ask; kept apart from the geometry builder so either can be replaced).
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "world/RWY_OBJ.h"

int in_runway(int apt, int skip_geo, int include_x, float x, float z)
{
	for (const vec_rwy_struct& r : vec_apt[(size_t)apt].rwy) {
		if ((r.num_str[0] == 'x' && !include_x) || r.geo_ind == skip_geo) continue;
		if (r.geo_ind < 0 || r.geo_ind >= (int)vec_rwy_geo.size()) continue;
		const std::vector<vec_rwy_pol_struct>& rows = vec_rwy_geo[(size_t)r.geo_ind].vec_rwy_pol;
		if (rows.empty()) continue;  // a runway without rows holds no point
		const float* FL = rows.front().xyz[0];
		const float* FR = rows.front().xyz[1];
		const float* EL = rows.back().xyz[0];
		const float* ER = rows.back().xyz[1];
		const float* edge[4][2] = {{EL, ER}, {ER, FR}, {FR, FL}, {FL, EL}};
		int inside = 1;
		for (auto& e : edge)
			if (!inside_cw_reg(e[0][0], e[0][2], e[1][0], e[1][2], x, z, 5.0f)) {
				inside = 0;
				break;
			}
		if (inside) return 1;
	}
	return 0;
}

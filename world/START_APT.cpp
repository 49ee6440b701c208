// The start airport of a navigation database load: the user's latitude and longitude on its
// first runway and the scenery region's corner around it. Kept in its own file,
// so that the database readers link without the rest of the simulator.
#include <cstring>

#include "world/INITNAV.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

void get_basic_specs_with_apt_ID()
{
	int n = (int)vec_apt.size();
	// The first byte is compared in line: the library call is made only for the few ids that
	// can match.
	const char first = msc.apt_id_str[0];
	for (apt_wrl = 0; apt_wrl < n; apt_wrl++)
		if (vec_apt[apt_wrl].apt_id[0] == first && strncmp(vec_apt[apt_wrl].apt_id, msc.apt_id_str, 4) == 0)
			msc.loc_apt_wrl = apt_wrl;
	// Without airports, or with an airport of no runway, the user and the region stay where
	// they were; a stale index is held within the list first.
	if (n == 0) return;
	if (msc.loc_apt_wrl < 0 || msc.loc_apt_wrl >= n) msc.loc_apt_wrl = 0;
	const vec_apt_struct& a = vec_apt[msc.loc_apt_wrl];
	if (a.rwy.empty()) return;
	flt[0].dob_lat = a.rwy[0].lat;
	flt[0].dob_lon = a.rwy[0].lon;
	int pl = env.planet == 1 ? 1 : 0;
	env.lat_sou = (float)intround((float)flt[0].dob_lat - lat_secs_os[pl]);
	env.lon_wes = (float)intround((float)flt[0].dob_lon - lon_secs_os[pl]);
}

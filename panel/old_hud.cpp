// The legacy pathway display's two head-up styles: tapes and readouts over the picture, and
// runway outlines with fading approach goalposts inside its 3-D view.
#include <cmath>

#include "flight/ELEC_bus.h"
#include "framework/con_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_fms.h"
#include "panel/old_gl3.h"
#include "panel/old_kit.h"
#include "panel/old_text.h"
#include "panel/p_hud.h"

// Draws flight symbology in two separate ways. The first routine works in flat window units and
// fits two moving scales, their readouts and centre marks into the rectangle it is given. The
// second must run while the 3-D projection is active: it picks runways near the aircraft, outlines
// them and adds goalposts to each end within six miles of the view point. All its lines go into
// one batch, which the small helpers expect to find open.
void OLD_plot_nrml_hud(float HUD_x1, float HUD_y1, float HUD_x2, float HUD_y2, int)
{
	if (tot_volt_avail() <= 0.1f) return;
	float cx = (HUD_x1 + HUD_x2) * 0.5f, cy = (HUD_y1 + HUD_y2) * 0.5f;
	float half = (HUD_y2 - HUD_y1) / 2 - 16;
	float kts = flt[0].v_ind_kts, hft = flt[0].h_ind_ft * 0.01f;
	OLD_plot_clear_tape(43, -1, HUD_x1 + 1, HUD_x1 + 23, cy, half, -999, kts, 5, 10, 2, 1, 1, 109);
	OLD_plot_clear_tape(43, -1, HUD_x2 - 19, HUD_x2 - 24, cy, half, -999, hft, 1, 5, 10, 1, 2, 109);
	OLD_number(43, HUD_x1 + 33, cy - 3, kts, 3, 0, 0, 109);
	// The altitude with its sign cell: below sea level it reads as such, not as its magnitude.
	OLD_number(43, HUD_x2 - 57, cy - 3, hft, 4, 0, 1, 109);
	OLD_clip(HUD_x1 + 27, HUD_y1 + 16, HUD_x2 - HUD_x1 - 54, HUD_y2 - HUD_y1 - 32);
	OLD_text(43, HUD_x1 + 27, cy - 3, "<", 9999, 109);
	OLD_text(43, HUD_x2 - 33, cy - 3, ">", 9999, 109);
	OLD_text(43, cx - 3, cy - 3, "+", 9999, 109);
	OLD_clip_end();
}

namespace {

bool inside(const float* p, float x1, float z1, float x2, float z2)
{
	return p[0] >= x1 - 2000 && p[0] <= x2 + 2000 && p[2] >= z1 - 2000 && p[2] <= z2 + 2000;
}

void line(const float* a, const float* b)
{
	OLD3_vertex(a[0], a[1], a[2]);
	OLD3_vertex(b[0], b[1], b[2]);
}

// Fifteen goalposts climbing back along the approach to the end centre C on heading h1.
void goalposts(const float C[3], float h1)
{
	float s = std::sin(h1 * con.degtorad), c = std::cos(h1 * con.degtorad);
	for (int n = 0; n < 15; n++) {
		// The posts stand from 0.1 to 2.9 nm out, 0.2 nm apart.
		float distance = (0.1f + 0.2f * n) * con.nmtomtrs;
		// The half height is 1 percent of the distance but at least 10 m, so posts within 1000 m
		// share one size; the half width is twice that.
		float dy = std::fmax(0.01f * distance, 10.0f), dx = 2 * dy * c, dz = 2 * dy * s;
		// North is negative z, so backing away from heading h1 subtracts the sine in x and adds
		// the cosine in z. The path climbs 5 m per 100 m.
		float x = C[0] - distance * s, y = C[1] + 0.05f * distance, z = C[2] + distance * c;
		// Alpha falls from about 0.48 at the nearest post to 0.02 at the farthest.
		OLD3_color_index(49, fltlim(0.5f - distance * con.mtrstonm / 6.0f, 0.0f, 0.5f));
		const float a[3] = {x - dx, y + dy, z - dz}, b[3] = {x - dx, y - dy, z - dz};
		const float p[3] = {x + dx, y + dy, z + dz}, q[3] = {x + dx, y - dy, z + dz};
		line(a, b);
		line(p, q);
		// Joins the lower ends, leaving the goalpost open at the top.
		line(b, q);
	}
}

}  // namespace

void OLD_plot_cool_hud(int)
{
	if (tot_volt_avail() <= 0.1f) return;
	int i1, j1, i2, j2;
	float x1, z1, x2, z2;
	double px = std::isfinite(flt[0].dob_x) ? fltlim((float)flt[0].dob_x, -1e9f, 1e9f) : 0.0;
	double pz = std::isfinite(flt[0].dob_z) ? fltlim((float)flt[0].dob_z, -1e9f, 1e9f) : 0.0;
	HUD_view_dims(ren.ic_plot, ren.jc_plot, (int)px, (int)pz, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, flt[0].psi,
	              10 * con.nmtomtrs);
	OLD3_setstate(1, 0, 3, 5, 9, 11);
	OLD3_begin(OLD3_LINES);
	for (apt_lcl = 0; apt_lcl <= apt_lcl_max; apt_lcl++) {
		// The local list and its indices come from the region load: anything out of range is
		// no airport.
		if (apt_lcl >= 300) break;
		apt_wrl = apt_lcl_to_wrl[apt_lcl];
		if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size()) continue;
		const vec_apt_struct& apt = vec_apt[apt_wrl];
		for (rwy_wrl = 0; rwy_wrl < (int)apt.rwy.size(); rwy_wrl++) {
			const vec_rwy_struct& r = apt.rwy[rwy_wrl];
			if (r.num_str[0] == 'x') continue;
			rwy_geo = r.geo_ind;
			if (rwy_geo < 0 || rwy_geo >= (int)vec_rwy_geo.size()) continue;
			const auto& pol = vec_rwy_geo[rwy_geo].vec_rwy_pol;
			int pol_lo = 0, pol_hi = (int)pol.size() - 1;
			if (pol_hi < 0) continue;
			if (!inside(pol[pol_lo].xyz[0], x1, z1, x2, z2) && !inside(pol[pol_hi].xyz[1], x1, z1, x2, z2)) continue;
			OLD3_color_index(43, 1.0f);
			// The outline uses only the outer edges of the first and last polygons, so a runway
			// cut into many pieces still gets four lines.
			line(pol[pol_hi].xyz[0], pol[pol_hi].xyz[1]);
			line(pol[pol_hi].xyz[1], pol[pol_lo].xyz[1]);
			line(pol[pol_lo].xyz[1], pol[pol_lo].xyz[0]);
			line(pol[pol_lo].xyz[0], pol[pol_hi].xyz[0]);
			for (int dir = 0; dir < 2; dir++) {
				const auto& e = pol[dir ? pol_hi : pol_lo];
				float C[3];
				for (int k = 0; k < 3; k++) C[k] = (e.xyz[0][k] + e.xyz[1][k]) / 2;
				float d = std::hypot(C[0] - ren.view_xyz[0], C[2] - ren.view_xyz[2]);
				// Each end is judged by its own horizontal distance. The far end is approached on
				// the opposite heading, hence the half turn; a sum above 360 does no harm to sine
				// and cosine.
				if (d < 6 * con.nmtomtrs) goalposts(C, r.psi_true + (dir ? 180.0f : 0.0f));
			}
		}
	}
	OLD3_end();
}

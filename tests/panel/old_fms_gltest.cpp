// The legacy pathway display, bomb camera and flight-management unit in a real window (Xvfb,
// software renderer) over a flat test region with one runway ahead: pictures against reviewed
// references, the sky under night vision and the runway surface over the terrain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "aircraft/IO_ACF.h"
#include "aircraft/OLD_IO_ACF.h"
#include "devices/HL_JOY.h"
#include "flight/WPN_pose.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_core.h"
#include "panel/old_fms.h"
#include "panel/old_gl3.h"
#include "panel/old_panel.h"
#include "panel/p_update.h"
#include "platform/sys_gl.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/panel/support/legacy_fixture_fms.h"
#include "tests/panel/support/legacy_window.h"
#include "tests/panel/support/panel_window.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"

namespace {

const char* TRAINER = "Aircraft/General Aviation/172SP/172SP.acf";
const float CELL = 200.0f;  // metres per grid cell of the test region

// The runway surface as a plain dark quad on the terrain's plane, depth-tested like the scenery.
void test_runway(int, int, int rwy_geo, int)
{
	const auto& pol = vec_rwy_geo[rwy_geo].vec_rwy_pol;
	OGL_setstate(1, 0, 3, 4, 8, 10);
	OGL_setcolorRGBA(0.15f, 0.15f, 0.17f, 1, 1);
	glBegin(GL_QUADS);
	glVertex3fv(pol.front().xyz[0]);
	glVertex3fv(pol.back().xyz[0]);
	glVertex3fv(pol.back().xyz[1]);
	glVertex3fv(pol.front().xyz[1]);
	glEnd();
}

class LegacyPathway : public InstalledPanelWindow {
protected:
	void open(const legacy_fixture_slot* s, int n, const char* aircraft = TRAINER, const std::string& install = "")
	{
		open_with(aircraft, "legacy pathway test", install);
		if (IsSkipped() || HasFatalFailure()) return;
		LEGACY_WIN_stock_bitmaps(false);
		if (HasFatalFailure()) return;
		ASSERT_TRUE(OGL_texbmp(-100, 196, -108, "world:HITS1.bmp"));
		ASSERT_TRUE(OGL_texbmp(-100, 197, -108, "world:HITS2.bmp"));
		LEGACY_FIX_apply(0, s, n, "N78LG");
		veh[0].old_cus_layers = 1;
		OLD_hits_reset();
		OLD_fms_reset();
		stg.battery = 1, stg.avionics = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		region();
		// On a 3-degree approach 1 nm out, heading north to the runway, nose 6 degrees down.
		flt[0].dob_x = 0, flt[0].dob_z = 1852.0f, flt[0].dob_y = 97;
		flt[0].i = 225, flt[0].j = 200 - (int)(1852 / CELL);
		ren.ic_plot = flt[0].i, ren.jc_plot = flt[0].j;
		ren.view_xyz[0] = 0, ren.view_xyz[1] = 97, ren.view_xyz[2] = 1852.0f;
		flt[0].psi = 0, flt[0].the = -6, flt[0].phi = 0;
		flt[0].v_ind_kts = 140, flt[0].h_ind_ft = 950, flt[0].vvi_ind_fpm = -700, flt[0].Mach = 0.212f;
		nav.baro_setting_HG = 29.92f;
		OLD_runway_plot = test_runway;
		glFogi(GL_FOG_MODE, GL_LINEAR);  // as the simulator's start-up leaves it
		mnw.prd_FM = 0.05f, mnw.totl_time = 100.0f, mnw.tex_res = 2;
	}
	// A flat region: 200 m cells about the grid's middle, x east, j northward (z south), a lake to the
	// west (land use 14, the second terrain texture) and one 3000 m by 200 m runway north from z 0.
	void region()
	{
		env.planet = 0;
		env.lo_x = -225 * CELL, env.hi_x = 225 * CELL, env.lo_z = -200 * CELL, env.hi_z = 200 * CELL;
		for (int i = 0; i < REGION_IDIM; i++)
			for (int j = 0; j < REGION_JDIM; j++) {
				planexyz[i][j][0] = (i - 225) * CELL, planexyz[i][j][1] = 0, planexyz[i][j][2] = (200 - j) * CELL;
				planenrml[i][j][0] = planenrml[i][j][2] = 0, planenrml[i][j][1] = 1;
				landuse[i][j] = i < 215 ? 14 : 0;
			}
		vec_rwy_geo.assign(1, {});
		for (int k = 0; k < 2; k++) {
			vec_rwy_pol_struct p{};
			p.xyz[0][0] = -100, p.xyz[1][0] = 100;
			p.xyz[0][2] = p.xyz[1][2] = -3000.0f * k;
			vec_rwy_geo[0].vec_rwy_pol.push_back(p);
		}
		vec_apt.assign(1, {});
		vec_rwy_struct r{};
		std::memcpy(r.num_str, "36 ", 3);
		r.geo_ind = 0, r.psi_true = 0, r.surf_tex = 162;
		vec_apt[0].rwy.push_back(r);
		apt_lcl_max = 0, apt_lcl_to_wrl[0] = 0;
	}
	void TearDown() override
	{
		OLD_runway_plot = nullptr;
		vec_apt.clear(), vec_rwy_geo.clear(), apt_lcl_max = -1;
		std::memset(landuse, 0, sizeof landuse);
		InstalledPanelWindow::TearDown();
	}
	void frame()
	{
		mnw.mouse_clicked = mnw.mouse_lifted = 0;
		mnw.totl_time += mnw.prd_FM;
		glClearColor(0.18f, 0.2f, 0.22f, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		APPLICATION_update_panel();
		glFinish();
	}
	// The colour at panel point (x, y), y up.
	void pixel(float x, float y, unsigned char out[3])
	{
		glReadBuffer(GL_BACK);
		glReadPixels((int)x, (int)y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, out);
	}
};

}  // namespace

TEST_F(LegacyPathway, ApproachPictureWithTypedPlanNightVisionAndRunwayOverTerrain)
{
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_fms_airliner_slots(&n);
	open(s, n);
	if (IsSkipped() || HasFatalFailure()) return;
	// A typed two-entry plan: a position 3 nm ahead, then one beyond.
	nav.fms_type[0] = nav.fms_type[1] = 13;
	std::strcpy(nav.fms_idstr[0], "+34.05 -117.00");
	std::strcpy(nav.fms_idstr[1], "+34.30 -117.00");
	std::strcpy(nav.fms_altstr[0], "2000");
	nav.fms_lat[0] = 34.05f, nav.fms_lon[0] = -117;
	nav.fms_lat[1] = 34.30f, nav.fms_lon[1] = -117;
	flt[0].dob_lat = 34.0, flt[0].dob_lon = -117.0, flt[0].V_msc = 72;
	env.lat_sou = 34, env.lon_wes = -118, con.planet_rad = 6378145.0f;
	mnw.puff1 = 1;
	frame();
	mnw.puff1 = 0;
	frame();
	REF_expect_picture(LEGACY_WIN_reference("legacy_pathway_approach.png"), GL_read_picture(0, 0, PANEL_W, PANEL_H));
	// Up the picture's middle column from its centre: the runway's dark surface shows, not the
	// terrain it lies on in the same plane.
	float px = s[1].x, py = s[1].y;
	unsigned char rw[3], sky[3];
	int darkest = 3 * 255;
	for (int dy = 0; dy <= 20; dy++)
		for (int dx = -2; dx <= 2; dx++) {
			pixel(px + dx, py + 64 + dy, rw);
			darkest = std::min(darkest, rw[0] + rw[1] + rw[2]);
		}
	EXPECT_LT(darkest, 3 * 70);
	// Night vision: the sky tube green; the far terrain keeps its light-blue fog.
	ren.night_vision_on = 1;
	frame();
	pixel(px, py + 130, sky);
	ren.night_vision_on = 0;
	EXPECT_GT(sky[1], sky[0] + 40);
	EXPECT_GT(sky[1], sky[2] + 40);
	frame();
	pixel(px, py + 130, sky);
	EXPECT_GT(sky[2], sky[0]);
	// The sky is the light blue it asks for, not that colour tinted by the panel texture drawn
	// last, whatever count of texture units the driver gives (0: it cannot say).
	const int units_were = ren.num_tex_units;
	const int want[3] = {178, 204, 255};
	for (int units : {0, 1, 4}) {
		ren.num_tex_units = units;
		frame();
		pixel(px, py + 130, sky);
		for (int c = 0; c < 3; c++) EXPECT_NEAR(sky[c], want[c], 3) << units << " units, channel " << c;
	}
	ren.num_tex_units = units_were;
}

TEST_F(LegacyPathway, BombCameraAfterARelease)
{
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_fms_bomb_slots(&n);
	open(s, n);
	if (IsSkipped() || HasFatalFailure()) return;
	stg.bom_armed = 1;
	auto& b = veh[0].wpn[3];
	b.type = 21, b.free_flyer = 1, b.action_mode = 1;
	b.x = 0, b.y = 600, b.z = 2500, b.i = 225, b.j = 200 - (int)(2500 / CELL);
	b.psi_wrl = 0, b.the_wrl = -25, b.phi_wrl = 0;
	frame();
	frame();
	REF_expect_picture(LEGACY_WIN_reference("legacy_bomb_camera.png"), GL_read_picture(0, 0, PANEL_W, PANEL_H));
}

// The bomb fixture built with its weapon files and loaded as the simulator loads it: each pull
// of the trigger releases the next real bomb, the camera looks from the one last released as
// it falls, and the pad steers that one: held right or left it turns the bomb's heading that
// way, centred it leaves the heading alone.
TEST_F(LegacyPathway, BombCameraFollowsAndSteersReleasedBombs)
{
	int n = 0, nb = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_fms_bomb_slots(&n);
	const legacy_fixture_weapon* bombs = LEGACY_FIX_fms_bombs(&nb);
	struct cleanup {
		std::string install;
		legacy_fixture_built built;
		~cleanup()
		{
			LEGACY_remove(built);
			LEGACY_remove_installation(install);
		}
	} c{LEGACY_make_installation("bomb_camera"), {}};
	legacy_fixture_request req{LEGACY_TRAINER, s, n, "N78BC", "172SP_bombs", 626, bombs, nb};
	std::string why;
	ASSERT_EQ(LEGACY_build(req, c.install, &c.built, &why), 1) << why;
	acf_old_reader = OLD_IO_acf;  // as the simulator connects it
	open(s, n, c.built.acf.c_str(), c.install);
	if (IsSkipped() || HasFatalFailure()) return;
	for (int k = 0; k < nb; k++) {
		const wpn_struct& w = veh[0].wpn[bombs[k].slot];
		ASSERT_EQ(w.type, 21) << "slot " << bombs[k].slot << " read no weapon file";
		ASSERT_TRUE(WPN_design_sound(w)) << bombs[k].slot;
	}
	// Level at 600 m, 60 m/s northward, over the flat test region; sea-level air.
	stg.numacf = 1, stg.bom_armed = 1, stg.fire_mode = 0;
	flt[0].dob_y = 600, flt[0].vx = flt[0].vy = 0, flt[0].vz = -60;
	flt[0].sin_psi = flt[0].sin_the = flt[0].sin_phi = 0;
	flt[0].cos_psi = flt[0].cos_the = flt[0].cos_phi = 1;
	flt[0].Prad = flt[0].Qrad = flt[0].Rrad = 0;
	con.sl_P_pas = 101325, con.sl_T_cel = 15, con.planet_rad = 6378145.0f;
	stop_fire();
	in_single_fire();  // no pull left over
	integ_weapons(0);  // the bombs on their mounts
	// Pad offset (units right of its centre) while held after the release, the slot released,
	// the way the heading turns (+1 right, -1 left, 0 held).
	struct {
		float dx;
		int slot, turn;
	} cases[] = {{9, 3, 1}, {-9, 5, -1}, {0, 7, 0}};
	std::vector<OLD_rec3> rec3;
	for (auto& k : cases) {
		const wpn_struct& w = veh[0].wpn[k.slot];
		start_fire();
		force_weapons();
		stop_fire();
		ASSERT_EQ(w.action_mode, 1) << "slot " << k.slot << " not released";
		float psi0 = w.psi_wrl, y0 = w.y;
		for (int step = 0; step < 40; step++) {  // 2 s of flight, the pad held the whole time
			mnw.now_dragging = 1;
			mnw.mx = s[0].x + k.dx, mnw.my = s[0].y - 62;
			force_weapons();
			integ_weapons(0);
			rec3.clear();
			OLD_recorder3 = &rec3;
			frame();
			OLD_recorder3 = nullptr;
			mnw.now_dragging = 0;
			// The camera looks from this bomb where it now is.
			const OLD_rec3* eye = nullptr;
			for (auto& r : rec3)
				if (r.op == OLD3_TRANSLATE && !eye) eye = &r;
			ASSERT_NE(eye, nullptr) << "slot " << k.slot << " step " << step;
			EXPECT_FLOAT_EQ(-eye->v[0], w.x) << k.slot;
			EXPECT_FLOAT_EQ(-eye->v[1], w.y) << k.slot;
			EXPECT_FLOAT_EQ(-eye->v[2], w.z) << k.slot;
		}
		EXPECT_EQ(w.action_mode, 1) << "slot " << k.slot << " ended its flight early";
		EXPECT_LT(w.y, y0 - 10) << "slot " << k.slot << " does not fall";
		EXPECT_FLOAT_EQ(w.rudd_rat, (float)k.turn) << k.slot;
		float d = std::remainder(w.psi_wrl - psi0, 360.0f);
		if (k.turn) EXPECT_GT(d * k.turn, 1.0f) << "slot " << k.slot << " heading change " << d;
		else EXPECT_LT(std::fabs(d), 0.5f) << "slot " << k.slot << " heading change " << d;
	}
}

// The airliner's flight management computer and pathway display in a real window (Xvfb,
// software renderer). Keys clicked through the window system's event pump type an airport's
// identifier, which is looked up and becomes the GPS destination; the page is checked against
// its reviewed picture. The pathway display draws a flat grid of land and water with a runway
// ahead, on a final, against its reviewed picture; the slots drawn after it land in place. On a
// test panel the two cameras draw, and a drag in the weapon camera's box steers the bomb.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_fms.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "render/hl_scene.h"
#include "tests/panel/support/panel_frames.h"
#include "tests/panel/support/panel_window.h"
#include "tests/support/reference_picture.h"
#include "tests/support/rgb_png.h"

namespace {

const int H = PANEL_H;
const char* AIRLINER = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";
const float CELL = 200.0f;       // the test region's grid, metres
const int AI = 200, AJ = 200;    // the aircraft's cell

class ComputerAirliner : public InstalledPanelWindow {
protected:
	void SetUp() override
	{
		open_with(AIRLINER, "computer test");
		if (IsSkipped() || HasFatalFailure()) return;
		kept_env = env, kept_atm = atm, kept_brt = ren.ins_brt;
		std::memset(&nav, 0, sizeof(nav));
		FMS_reset_state();
		PWIN_powered_avionics();
		ren.ins_brt = 1.0f;
		env.lat_sou = 34, env.lon_wes = -118, env.planet = 0, env.mag_var = 0;
		flt[0].dob_lat = 34.0, flt[0].dob_lon = -117.3;
		flt[0].V_msc = 70.0f;
		vec_apt.clear(), vec_nav.clear(), vec_fix.clear(), vec_rwy_geo.clear();
		apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
		vec_apt_struct a{};
		a.apt_type = 1;
		std::strncpy(a.apt_id, "KSBD", 5);
		a.apt_name = "SAN BERNARDINO INTL";
		vec_rwy_struct r{};
		r.lat = 34.09f, r.lon = -117.23f;
		std::memcpy(r.num_str, "06 ", 3);
		r.len = 3000, r.width = 45, r.surf_tex = 162, r.geo_ind = 0;
		a.rwy.push_back(r);
		vec_apt.push_back(a);
	}
	void TearDown() override
	{
		if (!IsSkipped()) {
			vec_apt.clear(), vec_nav.clear(), vec_fix.clear(), vec_rwy_geo.clear();
			apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
			std::memset(&nav, 0, sizeof(nav));
			std::memset(planexyz, 0, sizeof(planexyz));
			std::memset(landuse, 0, sizeof(landuse));
			env = kept_env, atm = kept_atm, ren.ins_brt = kept_brt;
		}
		InstalledPanelWindow::TearDown();
	}
	env_struct kept_env{};
	atm_struct kept_atm{};
	float kept_brt = 0.0f;
};

TEST_F(ComputerAirliner, KeysTypeAnAirportThatIsLookedUp)
{
	int fms = PWIN_slot_of(374);
	ASSERT_GE(fms, 0) << "no computer on the airliner";
	std::strcpy(nav.fms_idstr[0], "XXXX");
	PWIN_frame();
	PWIN_click(fms, -56, 12);   // clear plan
	EXPECT_EQ(nav.fms_idstr[0][0], 0);
	PWIN_click(fms, -56, -6);   // APT
	EXPECT_EQ(nav.fms_type[0], 1);
	// K, S, B, D from the pad: K column 3 row 2, S column 6 row 3, B column 4 row 0, D column 6 row 0.
	const int keys[4][2] = {{3, 2}, {6, 3}, {4, 0}, {6, 0}};
	for (auto& k : keys) PWIN_click(fms, -60.0f + 17.0f * k[0], -26.0f - 15.0f * k[1]);
	EXPECT_STREQ(nav.fms_idstr[0], "KSBD");
	EXPECT_FLOAT_EQ(nav.fms_lat[0], 34.09f);
	EXPECT_FLOAT_EQ(nav.fms_lon[0], -117.23f);
	EXPECT_STREQ(nav.nav_id[4], "KSBD") << "entry 0 is the GPS destination";
	// The altitude key, then 5, 0, 0, 0: the entry flies at 5000 ft.
	PWIN_click(fms, 76, 39);
	const int digits[4][2] = {{1, 1}, {1, 3}, {1, 3}, {1, 3}};
	for (auto& k : digits) PWIN_click(fms, -60.0f + 17.0f * k[0], -26.0f - 15.0f * k[1]);
	EXPECT_STREQ(nav.fms_altstr[0], "5000");
	PWIN_frame();
	PWIN_expect_reviewed("airliner_fms_page", PWIN_grab_slot(374, 90, 100));
}

// A flat region of 200 m cells, water from 600 m east of the aircraft, a runway 0.6 to 3.6 km
// ahead, the aircraft 80 m up.
class PathwayAirliner : public ComputerAirliner {
protected:
	void SetUp() override
	{
		ComputerAirliner::SetUp();
		if (IsSkipped() || HasFatalFailure()) return;
		env.lo_x = env.lo_z = 0;
		env.hi_x = regn_imax[0] * CELL, env.hi_z = regn_jmax[0] * CELL;
		for (int i = 0; i < REGION_IDIM; i++)
			for (int j = 0; j < REGION_JDIM; j++) {
				planexyz[i][j][0] = i * CELL, planexyz[i][j][1] = 0, planexyz[i][j][2] = (regn_jmax[0] - j) * CELL;  // north is -z
				planenrml[i][j][0] = planenrml[i][j][2] = 0, planenrml[i][j][1] = 1;
				landuse[i][j] = i > AI + 2 ? 15 : 0;
			}
		const float x = AI * CELL, z = (regn_jmax[0] - AJ) * CELL;
		flt[0].i = AI, flt[0].j = AJ;
		flt[0].dob_x = x, flt[0].dob_z = z, flt[0].dob_y = 80;
		ren.view_xyz[0] = x, ren.view_xyz[1] = 80, ren.view_xyz[2] = z;
		flt[0].psi = 0, flt[0].the = -3, flt[0].phi = 0;
		atm.vis_sky = 20 * con.nmtomtrs;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		vec_rwy_pol_struct near{}, far{};
		near.xyz[0][0] = far.xyz[0][0] = x - 22, near.xyz[1][0] = far.xyz[1][0] = x + 22;
		near.xyz[0][2] = near.xyz[1][2] = z - 600;
		far.xyz[0][2] = far.xyz[1][2] = z - 3600;
		vec_rwy_geo.assign(1, vec_rwy_geo_struct{});
		vec_rwy_geo[0].vec_rwy_pol = {near, far};
		apt_lcl_max = 0, apt_lcl_to_wrl[0] = 0;
		// The world textures the display draws with: land, water, runway and picture noise.
		OGL_texbmp(BMP_KIND_TEXTURE, 196, -108, bmp_path + "world:HITS1.bmp");
		OGL_texbmp(BMP_KIND_TEXTURE, 197, -108, bmp_path + "world:HITS2.bmp");
		OGL_texbmp(BMP_KIND_TEXTURE, 163, -107, bmp_path + "runways:concrete:rway_line.bmp");
	}
};

TEST_F(PathwayAirliner, FinalOverLandAndWaterWithTheRunwayAhead)
{
	int path = PWIN_slot_of(191);
	ASSERT_GE(path, 0) << "no pathway display on the airliner";
	for (int i = 0; i < 3; i++) PWIN_frame();
	rgb_picture shot = PWIN_grab_slot(191, 74, 80);
	PWIN_expect_reviewed("airliner_pathway", shot);
	// The slots drawn after the display stand where they stood without it: the 2-D projection
	// and the drawing state are put back.
	ASSERT_GT(PWIN_slot_of(371), path) << "the map is drawn after the display";
	rgb_picture after = PWIN_grab_slot(371, 80, 99);
	veh[0].ins_type[path] = -1;
	PWIN_frame();
	EXPECT_LT(compare_pictures(after, PWIN_grab_slot(371, 80, 99)).share, 0.0005);
	veh[0].ins_type[path] = 191;
}

// At night (22:56 on the same final, the cockpit's red flood on the panel) the display shows the
// night outside: sky, ground and runway dark, not the day's blue sky and grey runway.
TEST_F(PathwayAirliner, AtNightThePictureIsDark)
{
	ASSERT_GE(PWIN_slot_of(191), 0);
	auto mean_light = [](const rgb_picture& p) {
		double sum = 0;
		for (unsigned char c : p.rgb) sum += c;
		return sum / (double)p.rgb.size() / 255.0;
	};
	for (int i = 0; i < 3; i++) PWIN_frame();
	const double day = mean_light(PWIN_grab_slot(191, 70, 76));
	ren.cockpit_lite_on = 1;
	ren.pan_brt = 0.75f;
	for (int i = 0; i < 3; i++) {
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.04f;  // the night's own light
		SCN_flood_panel_light();
		PWIN_frame();
	}
	rgb_picture night = PWIN_grab_slot(191, 70, 76);
	if (const char* dir = std::getenv("VL_KEEP_PICTURES")) write_png(std::string(dir) + "/pathway_night.png", night);
	ren.cockpit_lite_on = 0;
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
	EXPECT_GT(day, 0.3) << "by day the display is bright";
	EXPECT_LT(mean_light(night), 0.06) << "at night the display is dark";
}

// Standing still, the display's picture is kept and put back; each change of what it is drawn
// from draws it anew rather than showing the kept picture, and going back shows the first one.
TEST_F(PathwayAirliner, AKeptPictureGivesWayToAnyChangeOfTheView)
{
	ASSERT_GE(PWIN_slot_of(191), 0);
	for (int i = 0; i < 3; i++) PWIN_frame();
	rgb_picture still = PWIN_grab_slot(191, 74, 80);
	struct change {
		const char* what;
		float* value;
		float by;
	} cases[] = {
	    {"turned", &flt[0].psi, 10.0f},
	    {"pitched", &flt[0].the, 4.0f},
	    {"moved east", &ren.view_xyz[0], 150.0f},
	    {"climbed", &ren.view_xyz[1], 60.0f},
	    {"a hill ahead", &planexyz[AI][AJ + 6][1], 300.0f},
	};
	for (const change& c : cases) {
		*c.value += c.by;
		for (int i = 0; i < 3; i++) PWIN_frame();
		EXPECT_GT(compare_pictures(still, PWIN_grab_slot(191, 74, 80)).share, 0.002) << c.what;
		*c.value -= c.by;
		for (int i = 0; i < 3; i++) PWIN_frame();
		EXPECT_LT(compare_pictures(still, PWIN_grab_slot(191, 74, 80)).share, 0.0005) << c.what << ", back";
	}
}

}  // namespace

namespace {

// A test panel of the forward camera and the weapon camera over the same region, a guided bomb
// flying 300 m up ahead of the aircraft and another carried.
class CameraPanel : public PathwayAirliner {
protected:
	void SetUp() override
	{
		PathwayAirliner::SetUp();
		if (IsSkipped() || HasFatalFailure()) return;
		for (int s = 0; s < 300; s++) veh[0].ins_type[s] = -1, veh[0].ins_size[s] = 1.0f;
		veh[0].ins_type[0] = 435, veh[0].ins_x[0] = 300, veh[0].ins_y[0] = 400;
		veh[0].ins_type[1] = 589, veh[0].ins_x[1] = 600, veh[0].ins_y[1] = 400;
		INITPLN_panel_and_sounds();
		OGL_texbmp(BMP_KIND_TEXTURE, 223, -110, bmp_path + "world:overlays:static.bmp");
		stg.bom_armed = 1;
		std::memset(veh[0].wpn, 0, sizeof veh[0].wpn);
		veh[0].wpn[3].type = 14;  // carried
		auto& w = veh[0].wpn[1];  // released, flying
		w.type = 14, w.free_flyer = 1, w.action_mode = 1;
		w.x = AI * CELL, w.y = 300, w.z = (regn_jmax[0] - AJ) * CELL - 800;
		w.i = AI, w.j = AJ + 4, w.psi_wrl = 0, w.the_wrl = -30, w.phi_wrl = 0;
	}
	void TearDown() override
	{
		if (!IsSkipped()) std::memset(veh[0].wpn, 0, sizeof veh[0].wpn);
		PathwayAirliner::TearDown();
	}
};

TEST_F(CameraPanel, WeaponCameraDrawsAndIsSteeredByADragInItsBox)
{
	std::srand(1);  // the picture noise
	for (int i = 0; i < 2; i++) PWIN_frame();
	// Both cameras show a picture in their windows: not the clear panel behind.
	for (int s : {0, 1}) {
		rgb_picture mid = PWIN_grab((int)veh[0].ins_x[s] - 10, (int)veh[0].ins_y[s], 20, 20);
		int lit = 0;
		for (size_t k = 0; k < mid.rgb.size(); k++) lit += mid.rgb[k] > 30;
		EXPECT_GT(lit, 200) << "kind " << veh[0].ins_type[s] << " shows nothing";
	}
	// Pressed in the steering box, dragged to (9, -71): full right rudder and full up elevator
	// on the flying bomb; the carried one is not steered.
	float bx = veh[0].ins_x[0], by = veh[0].ins_y[0] - 62;
	SYS_InjectMouseMove((int)bx, H - (int)by);
	SYS_InjectMouseButton((int)bx, H - (int)by, 1, 0);
	PWIN_frame();
	SYS_InjectMouseMove((int)bx + 9, H - ((int)by - 9));
	PWIN_frame();
	EXPECT_FLOAT_EQ(veh[0].wpn[1].rudd_rat, 1.0f);
	EXPECT_FLOAT_EQ(veh[0].wpn[1].elev_rat, 1.0f);
	EXPECT_EQ(veh[0].wpn[3].rudd_rat, 0.0f);
	// Dragged out of the box the commands stay; let go, nothing more moves.
	SYS_InjectMouseMove((int)bx + 40, H - (int)by);
	PWIN_frame();
	EXPECT_FLOAT_EQ(veh[0].wpn[1].rudd_rat, 1.0f);
	SYS_InjectMouseButton((int)bx + 40, H - (int)by, 0, 0);
	PWIN_frame();
}

}  // namespace

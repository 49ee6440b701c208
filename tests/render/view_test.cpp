// The view volume, the camera's view codes and actions, zoom, the pitch fold, the chase blend,
// the tower fallbacks, pan and zoom, and the level-frame quaternion.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "render/camera.h"
#include "framework/hl_world_fun.h"
#include "render/pan_zoom.h"
#include "render/scene_vals.h"
#include "render/view_volume.h"
#include "tests/render/support/render_support.h"

namespace {

// Gives each test fresh records, camera state and an empty airport list. The tests then set only
// the fields they depend on.
class View : public ::testing::Test {
protected:
	void SetUp() override
	{
		RT_reset_records();
		CAM_reset_state();
		vec_apt.clear();
	}
	// The airport list is global and RT_reset_records does not touch it, so it is emptied here for
	// whatever test runs next.
	void TearDown() override { vec_apt.clear(); }
};

TEST_F(View, OvercastMarginsAndStars)
{
	atm.cld_type[0] = 5;
	atm.base_h_MSL[0] = 2000.0f;
	atm.tops_h_MSL[0] = 3000.0f;
	atm.prim_layer = 0;
	float outside = atm.vis_rep;
	// Half of the 182.88 m margin below the cloud base, where the visibility should be midway
	// between the clear value and the 100 m found inside the cloud.
	ren.view_ele = 2000.0f - 182.88f * 0.5f;
	VV_visibility();
	EXPECT_NEAR(atm.vis_ground, 0.5f * (outside + 100.0f), 1.0f);
	EXPECT_EQ(ren.stars_are_vis, 0);
	ren.view_ele = 2000.0f;
	VV_visibility();
	EXPECT_EQ(atm.vis_ground, 100.0f);
	EXPECT_EQ(atm.vis_sky, 100.0f);
	// One metre below the tops is still inside the layer, so the stars stay hidden until the eye
	// is above it.
	ren.view_ele = 2999.0f;
	VV_visibility();
	EXPECT_EQ(ren.stars_are_vis, 0);
	ren.view_ele = 3500.0f;
	VV_visibility();
	EXPECT_EQ(ren.stars_are_vis, 1);
}

TEST_F(View, NearDistanceNeverBelowOneMetre)
{
	stg.numacf = 2;
	ren.view_is_external = 1;
	veh[0].size_tot = 10.0f;
	ren.view_xyz[1] = 1000.0f;
	rv.h = 1000.0f;
	flt[1].dob_y = 1003.0;  // another aircraft 3 m from the camera
	VV_distances();
	EXPECT_EQ(rv.N, 1.0f);
	// Both aircraft are moved far off, so that only the height above the ground decides the near
	// distance.
	flt[1].dob_y = 1e6;
	flt[0].dob_y = 1e6;
	rv.h = 0.0f;  // on the ground: a quarter of zero
	VV_distances();
	EXPECT_EQ(rv.N, 1.0f);
	// A quarter of 400 would be 100, which is above the limit of 50.
	rv.h = 400.0f;
	VV_distances();
	EXPECT_EQ(rv.N, 50.0f) << "held to the low-level upper limit";
	// RT_reset_records does not clear stg, so the count is put back by hand for the tests that
	// follow.
	stg.numacf = 1;
}

TEST_F(View, FogEndAtLowHeightAndDiagonalField)
{
	rv.h = 100.0f;
	ren.off_lat_rat = 0.0f;
	VV_distances();
	EXPECT_NEAR(rv.E, atm.vis_ground, 1e-2f);
	EXPECT_GE(rv.F, atm.vis_ground);
	VV_footprint();
	// The 1024 x 768 screen has a diagonal of 1280, 1.25 times its width, and 45 * 1.25 = 56.25
	// degrees.
	EXPECT_NEAR(rv.A, 56.25f, 1e-3f);
	ren.final_psi = 100.0f;
	VV_footprint();
	EXPECT_EQ(ren.view_oct, 3);
}

// A 90-degree square view looking down -z from the origin, near 1 m and far 1000 m, as a clip
// transform: which spheres may reach the window.
TEST(ViewVolume, SpheresOutsideOnePlaneCannotShow)
{
	const double n = 1.0, f = 1000.0;
	double m[16] = {};
	m[0] = 1.0, m[5] = 1.0;  // column-major: x and y over -z
	// These terms map the near plane to -1 and the far plane to +1 after division by w: at z =
	// -1000 the clip z is (1001000 - 2000) / 999 = 1000, and w is also 1000.
	m[10] = -(f + n) / (f - n), m[11] = -1.0;
	m[14] = -2.0 * f * n / (f - n);
	struct sphere_case {
		float c[3], r;
		int shows;
	} cases[] = {
	    {{0.0f, 0.0f, -100.0f}, 1.0f, 1},      // ahead
	    {{0.0f, 0.0f, 100.0f}, 20.0f, 0},      // behind the eye
	    {{0.0f, 0.0f, 10.0f}, 20.0f, 1},       // behind, but reaching past the eye
	    {{-120.0f, 0.0f, -100.0f}, 10.0f, 0},  // left of the side plane by 14 m
	    {{-120.0f, 0.0f, -100.0f}, 15.0f, 1},  // ... touching it
	    {{0.0f, 130.0f, -100.0f}, 20.0f, 0},   // above the top plane by 21 m
	    {{0.0f, 0.0f, -1030.0f}, 20.0f, 0},    // beyond the far plane
	    {{0.0f, 0.0f, -1010.0f}, 20.0f, 1},    // reaching over it
	};
	// The side planes stand at 45 degrees, so a centre 20 m past one sideways is 20 / sqrt(2) =
	// 14.1 m from it. That is why radius 10 is hidden and radius 15 shows.
	for (const sphere_case& k : cases)
		EXPECT_EQ(VV_sphere_may_show(m, k.c, k.r), k.shows)
		    << "centre " << k.c[0] << " " << k.c[1] << " " << k.c[2] << ", radius " << k.r;
}

// For the turned panel views the image number is the heading in steps of 45 degrees, counted
// modulo 8: -45 gives 7, 90 gives 2 and 180 gives 4. The views raised by 30 degrees share the
// images of the level ones, and -1 means that the code has no panel image.
TEST_F(View, ViewCodeTables)
{
	struct c { int code, external, image, selectable; float dpsi, dthe; } cases[] = {
	    {1500, 0, 0, 1, 0, 0},    {1505, 0, 7, 1, -45, 0},  {1506, 0, 1, 1, 45, 0},  {1507, 0, 6, 1, -90, 0},
	    {1508, 0, 2, 1, 90, 0},   {1509, 0, 5, 1, -135, 0}, {1510, 0, 3, 1, 135, 0}, {1511, 0, 4, 1, 180, 0},
	    {1512, 0, 7, 1, -45, 30}, {1513, 0, 1, 1, 45, 30},  {1514, 0, -1, 1, 0, 0},  {1515, 1, -1, 1, 0, 0},
	    {1516, 1, -1, 1, 0, 0},   {1517, 0, -1, 1, 0, 0},   {1518, 1, -1, 1, 0, 0},  {1519, 1, -1, 1, 0, 0},
	    {1520, 1, 0, 1, 0, 0},    {1521, 1, -1, 1, 0, 0},   {1522, 1, -1, 1, 0, 0},  {1523, 0, -1, 1, 0, 0},
	    {1524, 0, -1, 1, 0, 0},   {1525, 0, -1, 1, 0, 0},   {1539, 1, -1, 1, 0, 0},  {1504, 0, -1, 0, 0, 0},
	    {1526, 0, -1, 0, 0, 0},   {1538, 0, -1, 0, 0, 0}};
	for (auto& k : cases) {
		EXPECT_EQ(CAM_is_external(k.code), k.external) << k.code;
		EXPECT_EQ(CAM_panel_image(k.code), k.image) << k.code;
		EXPECT_EQ(CAM_is_selectable(k.code), k.selectable) << k.code;
		EXPECT_EQ(CAM_panel_psi(k.code), k.dpsi) << k.code;
		EXPECT_EQ(CAM_panel_the(k.code), k.dthe) << k.code;
	}
	// With the cockpit light on and image 8 available, the forward view changes from image 0 to
	// image 8.
	ren.cockpit_lite_on = 1;
	ren.view_bmp_avail[8] = 1;
	EXPECT_EQ(CAM_panel_image(1500), 8);
}

// The actions change settings and not the selected view. Toggles are run twice to show that the
// second call restores the first state.
TEST_F(View, ViewActions)
{
	ren.view_type_act = 1500;
	mnw.look_down_deg_req = 0.0f;
	CAM_view_action(1501);
	EXPECT_EQ(mnw.look_down_deg_req, -10.0f);
	CAM_view_action(1501);
	EXPECT_EQ(mnw.look_down_deg_req, 0.0f);
	ren.view_type_act = 1519;
	CAM_view_action(1501);
	EXPECT_EQ(mnw.look_down_deg_req, 0.0f) << "not in the outside views";
	// Starts from 7 to show that a value other than 1 is also switched to 0.
	ren.show_path = 7;
	CAM_view_action(1535);
	EXPECT_EQ(ren.show_path, 0);
	struct toggle { int code; int* field; } toggles[] = {
	    {1530, &ren.trans_panel}, {1531, &flt[0].smoking}, {1532, &ren.sunglasses_on}, {1533, &ren.night_vision_on}};
	for (auto& t : toggles) {
		CAM_view_action(t.code);
		EXPECT_EQ(*t.field, 1) << t.code;
		CAM_view_action(t.code);
		EXPECT_EQ(*t.field, 0) << t.code;
	}
	for (int code : {1502, 1503, 1529, 1536, 1537}) CAM_view_action(code);  // nothing happens
	ren.view_type_act = 1500;
	// The steps in and out are not inverses: 2 becomes 3, and one step back gives 2.25.
	ren.zoom_req = 2.0f;
	CAM_view_action(1527);
	EXPECT_EQ(ren.zoom_req, 3.0f);
	CAM_view_action(1528);
	EXPECT_EQ(ren.zoom_req, 2.25f);
}

// The request is clamped in the record itself, to 1 at the bottom and 5000 at the top, while the
// actual zoom follows gradually: one step of 0.05 s takes it from 1 to 1.3.
TEST_F(View, ZoomClampsAndRate)
{
	ren.zoom_req = 9000.0f;
	ren.zoom_act = 1.0f;
	CAM_zoom_step(0.05f);
	EXPECT_EQ(ren.zoom_req, 5000.0f);
	EXPECT_NEAR(ren.zoom_act, 1.0f + 6.0f * 0.05f, 1e-6f);
	ren.zoom_req = 0.1f;
	CAM_zoom_step(0.05f);
	EXPECT_EQ(ren.zoom_req, 1.0f);
	for (int i = 0; i < 100; i++) CAM_zoom_step(0.05f);
	// Exact equality is meant: the zoom must land on the request and not swing about it.
	EXPECT_EQ(ren.zoom_act, 1.0f);
}

// A pitch past the vertical is the same attitude seen from the opposite heading with the roll
// reversed. So 100 becomes 180 - 100 = 80, heading 10 becomes 190 and roll 20 becomes 180 - 20 =
// 160.
TEST_F(View, PitchFoldBeyondNinety)
{
	ren.basic_the = 100.0f, ren.basic_psi = 10.0f, ren.basic_phi = 20.0f;
	CAM_normalise();
	EXPECT_NEAR(ren.basic_the, 80.0f, 1e-4f);
	EXPECT_NEAR(ren.basic_psi, 190.0f, 1e-4f);
	EXPECT_NEAR(ren.basic_phi, 160.0f, 1e-4f);
	ren.basic_the = -120.0f, ren.basic_psi = 300.0f, ren.basic_phi = 0.0f;
	CAM_normalise();
	// Downwards the fold is -180 + 120 = -60, and heading 300 + 180 = 480 wraps to 120.
	EXPECT_NEAR(ren.basic_the, -60.0f, 1e-4f);
	EXPECT_NEAR(ren.basic_psi, 120.0f, 1e-4f);
	EXPECT_NEAR(ren.basic_phi, 180.0f, 1e-4f);
}

// The third argument picks between the first two: the first value up to 10, the midpoint at 15 and
// the second value by 25. The last case checks that this also works when the second value is the
// smaller.
TEST_F(View, ChaseBlend)
{
	EXPECT_EQ(CAM_chase_blend(10.0f, 30.0f, 5.0f), 10.0f);
	EXPECT_EQ(CAM_chase_blend(10.0f, 30.0f, 10.0f), 10.0f);
	EXPECT_EQ(CAM_chase_blend(10.0f, 30.0f, 15.0f), 20.0f);
	EXPECT_EQ(CAM_chase_blend(10.0f, 30.0f, 25.0f), 30.0f);
	EXPECT_EQ(CAM_chase_blend(30.0f, 10.0f, 25.0f), 10.0f);
}

// Adds one airport that has a start position but no beacon or tower, with the tower view already
// active.
class Tower : public View {
protected:
	void SetUp() override
	{
		// Must come first, because it zeroes the records and empties the airport list that the
		// lines below fill.
		View::SetUp();
		vec_apt_struct a{};
		a.h = 300.0f;
		vec_sta_struct s{};
		s.lat = 34.0f, s.lon = -117.0f;
		a.sta.push_back(s);
		vec_apt.push_back(a);
		msc.loc_apt_wrl = 0;
		env.boat_x[0] = 1e7f;  // the carrier far away
		ren.view_type_act = 1515;
		ren.view_is_external = 1;
		mnw.prd_FM = 1.0f;  // the eye reaches the tower in one step
	}
	void expect_eye_at(double lat, double lon, double ele)
	{
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele);
		WORLD_view_per_frame();
		EXPECT_NEAR(ren.view_xyz[0], x, 1.0);
		EXPECT_NEAR(ren.view_xyz[2], z, 1.0);
		// Height is tested only from below, so an eye lifted higher than the expected point still
		// passes.
		EXPECT_GE(ren.view_xyz[1], (float)y - 0.1f);
	}
};

// Each stage adds a better position and leaves the earlier ones in place, so it also proves the
// precedence. Above the field at 300 m the eye is expected at 1.8 m for the start, 20 m for the
// beacon and the tower's own 40 m.
TEST_F(Tower, TowerThenBeaconThenFirstStart)
{
	expect_eye_at(34.0, -117.0, 301.8);
	vec_apt[0].bcn_lat = 34.01f, vec_apt[0].bcn_lon = -117.01f;
	expect_eye_at(34.01, -117.01, 320.0);
	vec_apt[0].twr_lat = 34.02f, vec_apt[0].twr_lon = -117.02f, vec_apt[0].twr_hgt = 40.0f;
	expect_eye_at(34.02, -117.02, 340.0);
}

TEST_F(Tower, NoAirportKeepsTheEye)
{
	// loc_apt_wrl still holds 0 while the list is empty, so this also covers an index with no
	// airport behind it.
	vec_apt.clear();
	ren.view_xyz[0] = 12.0f, ren.view_xyz[1] = 34.0f, ren.view_xyz[2] = 56.0f;
	WORLD_view_per_frame();
	EXPECT_EQ(ren.view_xyz[0], 12.0f);
	EXPECT_EQ(ren.view_xyz[2], 56.0f);
}

// A menu request is taken up by the next frame and then reset to -1, so it acts once. Taking it up
// also drops the old zoom of 30 back to 1.
TEST_F(View, SelectionResetsZoomAndWeaponTracking)
{
	ren.zoom_req = ren.zoom_act = 30.0f;
	ren.view_menu_TYPE = 1539;
	veh[0].size_tot = 10.0f;
	WORLD_view_per_frame();
	EXPECT_EQ(ren.view_type_act, 1539);
	EXPECT_EQ(ren.view_is_external, 1);
	EXPECT_EQ(ren.zoom_act, 1.0f);
	EXPECT_EQ(ren.wpn_to_track, -1) << "no weapon in flight: the aircraft is followed";
	EXPECT_EQ(ren.view_menu_TYPE, -1);
	// Both slots hold a weapon in flight, and the higher one is expected to be followed.
	for (int s : {3, 9}) {
		veh[0].wpn[s].type = 1, veh[0].wpn[s].free_flyer = 1, veh[0].wpn[s].action_mode = 1;
	}
	WORLD_view_per_frame();
	EXPECT_EQ(ren.wpn_to_track, 9);
	EXPECT_GE(ren.circ_dist, 15.0f) << "orbit distance at least 1.5 times the aircraft's size";
	ren.view_menu_TYPE = 1526;  // ignored
	WORLD_view_per_frame();
	EXPECT_EQ(ren.view_type_act, 1539);
}

TEST_F(View, OutsideEyeStaysAboveTheGround)
{
	// The ground is set at 500 m while the aircraft's height is left at 0, so the orbit would put
	// the eye underground. The expected floor is 1.7 m above the ground, and the frames give the
	// eye time to settle.
	ren.view_type_act = 1519;
	ren.view_is_external = 1;
	ren.local_y_vp = 500.0f;
	ren.circ_dist = 50.0f;
	ren.circ_the_rad = -1.0f;
	for (int i = 0; i < 50; i++) WORLD_view_per_frame();
	EXPECT_GE(ren.view_xyz[1], 501.7f - 1e-3f);
}

class PanZoom : public View {};

TEST_F(PanZoom, OrbitLimitsAndShift)
{
	mnw.top_win = 0;
	ren.view_type_act = 1519;
	ren.circ_dist = 100.0f;
	mnw.prd_FM = 1.0f;
	// Ten steps of one second run into the limit of 0.45 pi, or 81 degrees, which stops the orbit
	// short of straight overhead.
	for (int i = 0; i < 10; i++) handle_pan_zoom(32256);
	EXPECT_NEAR(ren.circ_the_rad, 0.45f * (float)M_PI, 1e-6f);
	ren.circ_psi_rad = 6.2f;
	handle_pan_zoom(31488);  // left: +0.4 rad, wraps past 2 pi
	EXPECT_NEAR(ren.circ_psi_rad, 6.6f - 2.0f * (float)M_PI, 1e-5f);
	ren.circ_psi_rad = 1.0f;
	mnw.prd_FM = 0.01f;
	// 0.4 rad/s for 0.01 s, times ten, is 0.04 rad.
	handle_pan_zoom(50001);  // Shift: ten times faster
	EXPECT_NEAR(ren.circ_psi_rad, 1.04f, 1e-6f);
	float z = ren.zoom_req = 1.0f;
	handle_pan_zoom(31745);
	EXPECT_NEAR(ren.circ_dist, 96.0f, 1e-4f);
	EXPECT_EQ(ren.zoom_req, z) << "zoom keys move the orbit, not the zoom";
}

TEST_F(PanZoom, OrbitWindowsAndPanelScroll)
{
	mnw.top_win = 17;
	ren.plan_zoom = 7.0f;
	// A hundred presses are more than enough to reach either end, so the checks see the limits of
	// 70 and 7 and not the step size.
	for (int i = 0; i < 100; i++) handle_pan_zoom(31745);
	EXPECT_EQ(ren.plan_zoom, 70.0f);
	for (int i = 0; i < 100; i++) handle_pan_zoom(31746);
	EXPECT_EQ(ren.plan_zoom, 7.0f);
	mnw.top_win = 0;
	ren.view_type_act = 1500;
	mnw.look_up_mode = 1;
	// Five presses from mode 1 must stop at 2, and five the other way at 0.
	for (int i = 0; i < 5; i++) handle_pan_zoom(32000);
	EXPECT_EQ(mnw.look_up_mode, 2);
	for (int i = 0; i < 5; i++) handle_pan_zoom(32256);
	EXPECT_EQ(mnw.look_up_mode, 0);
}

TEST_F(PanZoom, RunwayAndFreeCameraSteps)
{
	mnw.top_win = 0;
	mnw.prd_FM = 1.0f;
	// Heading zero and level pitch line the camera up with the world axes, so a key moves one
	// coordinate. The cosines have to be set because the reset left them at 0.
	ren.sin_final_psi = 0.0f, ren.cos_final_psi = 1.0f, ren.cos_final_the = 1.0f;
	ren.view_type_act = 1516;
	handle_pan_zoom(31744);
	EXPECT_EQ(ren.spot_x, 4.0f);
	handle_pan_zoom(50002);
	EXPECT_EQ(ren.spot_z, 8.0f);
	ren.view_type_act = 1521;
	ren.spot_x = ren.spot_z = 0.0f;
	handle_pan_zoom(31488);
	EXPECT_EQ(ren.spot_x, -50.0f);
	handle_pan_zoom(32256);
	EXPECT_EQ(ren.spot_y, 50.0f);
}

TEST_F(PanZoom, MapZoomAndPanLimits)
{
	mnw.top_win = 16;
	mnw.map_x1_pix = 0, mnw.map_x2_pix = 600, mnw.map_y1_pix = 0, mnw.map_y2_pix = 480;
	mnw.map_zoom = 1.05f;
	mnw.map_pix_per_meter = 0.002f;
	mnw.map_os_x = 1000.0f, mnw.map_os_z = 2000.0f;
	handle_pan_zoom(31746);  // 1.05 / 1.1 falls below 1: back to the whole region
	EXPECT_EQ(mnw.map_zoom, 1.0f);
	EXPECT_EQ(mnw.map_os_x, env.lo_x);
	EXPECT_EQ(mnw.map_os_z, env.hi_z);
	// D is 222000 m and W is 280000 m here. A normal pan step is a tenth of D, 22200 m, and the
	// Shift step below is a hundredth, 2220 m.
	float D = env.hi_z - env.lo_z, W = env.hi_x - env.lo_x;
	handle_pan_zoom(31744);
	EXPECT_NEAR(mnw.map_os_x, env.lo_x + 0.1f * D, 1.0f);
	handle_pan_zoom(50003);
	EXPECT_NEAR(mnw.map_os_x, env.lo_x + 0.11f * D, 1.0f);
	for (int i = 0; i < 100; i++) handle_pan_zoom(31744);
	// The map may be pushed one region width past the east edge: 140000 + 280000 = 420000.
	EXPECT_EQ(mnw.map_os_x, env.hi_x + W);
	for (int i = 0; i < 100; i++) handle_pan_zoom(32000);
	EXPECT_EQ(mnw.map_os_z, env.hi_z + D);
	// The limit is tested before the step, so the first press still goes through to 5498.9 and the
	// second does nothing.
	mnw.map_zoom = 4999.0f;
	handle_pan_zoom(31745);
	handle_pan_zoom(31745);
	EXPECT_NEAR(mnw.map_zoom, 4999.0f * 1.1f, 0.1f) << "refused once above 5000";
}

TEST_F(PanZoom, AxisShiftQuaternionIdentities)
{
	float q[4];
	axis_shift_to_quat(0.0f, 0.0f, q);
	EXPECT_NEAR(q[0], 1.0f, 1e-7f);
	EXPECT_NEAR(q[1], 0.0f, 1e-7f);
	EXPECT_NEAR(q[2], 0.0f, 1e-7f);
	EXPECT_NEAR(q[3], 0.0f, 1e-7f);
	axis_shift_to_quat(1.0f, 0.0f, q);  // pure turn about the y component by dlat
	EXPECT_NEAR(q[0], std::cos(0.5 * M_PI / 180.0), 1e-6);
	EXPECT_NEAR(q[2], std::sin(0.5 * M_PI / 180.0), 1e-6);
	EXPECT_NEAR(q[1], 0.0f, 1e-7f);
	EXPECT_NEAR(q[3], 0.0f, 1e-7f);
	// The product Ry(lat_c) Rx(-dlon) Ry(-lat) it equals.
	float dlat = 0.7f, dlon = -1.2f, lat_c = env.lat_sou + 1.0f, lat = lat_c - dlat;
	// Builds a turn about one axis from its half angle; axis 1 to 3 is the index of the quaternion
	// component that receives the sine.
	auto rot = [](int axis, float deg, float* r) {
		float h = deg * 0.5f * (float)M_PI / 180.0f;
		r[0] = std::cos(h), r[1] = r[2] = r[3] = 0.0f;
		r[axis] = std::sin(h);
	};
	float a[4], b[4], c[4], ab[4], abc[4];
	rot(2, lat_c, a), rot(1, -dlon, b), rot(2, -lat, c);
	mul_quat(a, b, ab);
	mul_quat(ab, c, abc);
	axis_shift_to_quat(dlat, dlon, q);
	for (int k = 0; k < 4; k++) EXPECT_NEAR(q[k], abc[k], 1e-5f) << k;
	// The centre is then 33 + 2.5 = 35.5 degrees, and a dlon of 2 has a half angle of 1 degree.
	// The next reset clears the planet again.
	env.planet = 1;  // the Mars region centre lies 2.5 degrees north of its south edge
	axis_shift_to_quat(0.0f, 2.0f, q);
	EXPECT_NEAR(q[1], -std::sin(M_PI / 180.0) * std::cos((env.lat_sou + 2.5) * M_PI / 180.0), 1e-6);
}

}  // namespace

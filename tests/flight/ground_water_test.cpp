// The ground and water stage: steering, water or ground under the aircraft, friction by
// surface and hydroplaning, brakes, the contact flags; hull panels, waves, the anchor. And the
// drag of bodies, gear and chute.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "flight/FLTGEAR.h"
#include "flight/FLTGRND.h"
#include "flight/FLTSTAGE.h"
#include "framework/hl_types.h"
#include "flight/DEF_angles.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/ground_support.h"

namespace {

struct GroundWater : ::testing::Test {
	void SetUp() override
	{
		fh::reset_world();
		gs::make_trainer_on_wheels(&veh[0]);
		fh::place(0, 0, 1.3, 0, 0, 0, 0, 0, 1);
		GEAR_reset_gains();
		GRND_reset();
	}
	flt_struct& f = flt[0];
	float drag_of(void (*stage)())
	{
		f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = f.L = f.M = f.N = 0.0f;
		stage();
		return f.faxil_aero_acf;
	}
};

TEST_F(GroundWater, NoseWheelSteersTailWheelOpposesCastorFollowsSideslip)
{
	mnw.YK_roll = 0.5f;
	steering_stage();
	EXPECT_FLOAT_EQ(f.tire_steer[67], 10.0f);  // nose gear ahead of the centre of gravity
	// Above the cut-off wheel speed the smaller range.
	f.tire_omega[67] = 50.0f;
	steering_stage();
	EXPECT_FLOAT_EQ(f.tire_steer[67], 2.5f);
	// The same leg as a tail wheel: opposite.
	f.tire_omega[67] = 0.0f;
	veh[0].gear_znodef[67] = 4.0f;
	steering_stage();
	EXPECT_FLOAT_EQ(f.tire_steer[67], -10.0f);
	// With rudder pedals the yaw input steers.
	mnw.eq_ped_nobrk = 1;
	mnw.YK_hdng = -1.0f;
	steering_stage();
	EXPECT_FLOAT_EQ(f.tire_steer[67], 20.0f);
	// Without a steering range it castors with the sideslip, whatever the pilot does.
	veh[0].nw_steerdeg1 = 0.0f;
	f.beta = 7.0f;
	steering_stage();
	EXPECT_FLOAT_EQ(f.tire_steer[67], -7.0f);
	EXPECT_EQ(f.tire_steer[68], 0.0f);
}

TEST_F(GroundWater, WaterAtOneCornerButNotOverADeck)
{
	f.i = 100;
	f.j = 120;
	EXPECT_EQ(GRND_over_water(), 0);
	landuse[101][121] = 15;
	EXPECT_EQ(GRND_over_water(), 1);
	env.over_carr = 1;
	EXPECT_EQ(GRND_over_water(), 0);
	EXPECT_EQ(GRND_cell_is_water(), 1);
	// A cell past the grid is clamped to the last one.
	env.over_carr = 0;
	f.i = 9999;
	f.j = 9999;
	landuse[REGION_IDIM - 1][REGION_JDIM - 1] = 14;
	EXPECT_EQ(GRND_over_water(), 1);
}

TEST_F(GroundWater, FrictionBySurfaceAndHydroplaning)
{
	struct Case {
		int tex, code;
		float speed, mco, rco, bco;
	};
	const float r = 0.025f, b = 0.5f;
	f.m_total = 1000.0f;
	float vh = GRND_hydroplane_v();
	EXPECT_NEAR(vh, 0.0116f * sqrtf(1000.0f * con.lcl_g / 0.01f), 1e-3);
	const Case cases[] = {
	    {49, 0, 0, 0.8f, 4 * r, 0.75f * b},   {164, 0, 0, 0.2f, 2 * r, 0.75f * b},
	    {171, 0, 0, 0.8f, 4 * r, 0.75f * b},  {166, 0, 0, 0.8f, 4 * r, 0.75f * b},
	    {167, 0, 0, 0.4f, r, 0.75f * b},      {156, 2, vh, 0.4f, 0.01f, 0.01f},
	    {156, 2, vh - 1, 0.4f, r, b},         {162, 1, vh + 5, 0.4f, r, b},
	    {300, 0, 0, 0.4f, r, b}};
	for (const Case& c : cases) {
		env.surf_tex = c.tex;
		atm.rway_fric_code = c.code;
		f.V_msc = c.speed;
		float m, ro, br;
		GRND_surface_friction(&m, &ro, &br);
		EXPECT_FLOAT_EQ(m, c.mco) << c.tex;
		EXPECT_FLOAT_EQ(ro, c.rco) << c.tex << " " << c.speed;
		EXPECT_FLOAT_EQ(br, c.bco) << c.tex;
	}
	// No contact area: no hydroplaning rather than a division by zero.
	veh[0].tire_s_contact = 0.0f;
	EXPECT_GT(GRND_hydroplane_v(), 1e6f);
}

TEST_F(GroundWater, AntiSkidAndAutoBrake)
{
	f.parkbrake = 1.0f;
	EXPECT_NEAR(GRND_part_brake(68), 1.001f, 1e-5);
	EXPECT_NEAR(GRND_part_brake(67), 0.001f, 1e-6);  // the steering gear
	// Spinning fast but sliding 0.5 m/s: a quarter.
	f.tire_omega[68] = 20.0f;
	f.term_omega[68] = 22.0f;
	EXPECT_NEAR(GRND_part_brake(68), 0.25f * 1.001f, 1e-5);
	f.term_omega[68] = 20.0f;
	// Level 3 auto-brake: decelerating at 0.3 g releases the brakes gradually.
	veh[0].fbrk_on_td_EQ = 1;
	stg.auto_brake_lvl = 3;
	f.g_axil = 0.3f;
	float prev = 2.0f;
	for (int k = 0; k < 40; k++) {
		float pb = GRND_part_brake(68);
		EXPECT_LE(pb, prev);
		prev = pb;
	}
	EXPECT_LT(prev, 0.01f);
	// Below the target the release winds back.
	f.g_axil = 0.1f;
	for (int k = 0; k < 200; k++) GRND_part_brake(68);
	EXPECT_NEAR(GRND_part_brake(68), 1.0f, 1e-5);
	// Differential brakes by side.
	stg.auto_brake_lvl = 0;
	f.l_brake_add = 0.3f;
	f.parkbrake = 0.0f;
	EXPECT_NEAR(GRND_part_brake(68), 0.301f, 1e-5);  // left main gear
	EXPECT_NEAR(GRND_part_brake(69), 0.001f, 1e-5);
}

TEST_F(GroundWater, ContactFlags)
{
	fh::place(0, 0, 30, 0, 0, 0, 0, 0, 1);
	steering_stage();
	surface_contact_stage();
	EXPECT_EQ(f.onground_any, 0);
	EXPECT_EQ(f.onground_all, 0);
	fh::place(0, 0, 1.4, 0, 0, 0, 0, 0, 1);
	steering_stage();
	surface_contact_stage();
	EXPECT_EQ(f.onground_any, 1);
	EXPECT_EQ(f.onground_all, 1);
	// Nose high: the nose wheel leaves the ground, a skid in the air never clears the flag.
	fh::place(0, 0, 1.4, 0, 0, 8, 0, 0, 1);
	steering_stage();
	surface_contact_stage();
	EXPECT_EQ(f.onground_any, 1);
	EXPECT_EQ(f.onground_all, 0);
	veh[0].gear_type[67] = 1;
	steering_stage();
	surface_contact_stage();
	EXPECT_EQ(f.onground_all, 1);
}

TEST_F(GroundWater, WavesUnderATenthOfAFootAreFlat)
{
	atm.wave_height = 0.03f;
	atm.wave_length = 20.0f;
	atm.wave_speed = 5.0f;
	EXPECT_EQ(wave_h(13.0f, 2.0f, 7.0f), 2.0f);
	atm.wave_height = 1.0f;
	atm.wave_dir = 0;
	float lo = 99, hi = -99;
	for (int k = 0; k < 80; k++) {
		mnw.totl_time = 0.05f * k;  // one period is 4 s
		float y = wave_h(0.0f, 2.0f, 0.0f);
		lo = fminf(lo, y);
		hi = fmaxf(hi, y);
	}
	EXPECT_NEAR(hi, 2.5f, 0.01f);
	EXPECT_NEAR(lo, 1.5f, 0.01f);
	mnw.totl_time = 1.3f;
	float y0 = wave_h(0.0f, 2.0f, 0.0f);
	mnw.totl_time = 1.3f + 4.0f;
	EXPECT_NEAR(wave_h(0.0f, 2.0f, 0.0f), y0, 1e-3);
}

struct Hull : GroundWater {
	void SetUp() override
	{
		GroundWater::SetUp();
		gs::make_box_hull(&veh[0], 44, 1.2f, 1.0f, 6.0f);
		f.m_total = 1000.0f;
		f.terrain_y_cg = 0.0f;
		f.dob_x = f.dob_z = 0.0;
	}
	void clear() { f.faxil_gear_acf = f.fside_gear_acf = f.fnrml_gear_acf = f.L = f.M = f.N = 0.0f; }
	float panel_wet_area(int s, int r)
	{
		const veh_struct& v = veh[0];
		float dX = (v.body_X[44][s][r - 1] - v.body_X[44][s][r + 1]) / 2.0f;
		return fabsf((v.body_Z[44][s + 1][r] - v.body_Z[44][s][r]) * dX);
	}
};

TEST_F(Hull, AtRestOnlyBuoyancyAndNothingAboveTheWater)
{
	f.dob_y = 0.2;
	clear();
	EXPECT_EQ(handle_float_point(44, 10, 9, 0.0f, -0.19f, 0.0f), 0);  // 1 cm above
	EXPECT_EQ(f.fnrml_gear_acf, 0.0f);
	EXPECT_EQ(handle_float_point(44, 10, 9, 0.0f, -0.2f, 0.0f), 1);  // at the level: wet, no lift
	EXPECT_NEAR(f.fnrml_gear_acf, 0.0f, 1e-3);
	clear();
	EXPECT_EQ(handle_float_point(44, 10, 9, 0.0f, -0.5f, 0.0f), 1);
	EXPECT_NEAR(f.fnrml_gear_acf, 0.3f * panel_wet_area(10, 9) * 1000.0f * con.g, 0.5f);
	EXPECT_NEAR(f.faxil_gear_acf, 0.0f, 1e-3);
	EXPECT_NEAR(f.fside_gear_acf, 0.0f, 1e-3);
}

TEST_F(Hull, PlaningLiftGrowsWithTheSquareOfSpeed)
{
	f.dob_y = 0.0;
	float lift[2];
	const float speeds[2] = {5.0f, 10.0f};
	for (int k = 0; k < 2; k++) {
		f.vz = -speeds[k];  // straight ahead: no side force
		clear();
		ASSERT_EQ(handle_float_point(44, 0, 9, 0.0f, -0.05f, -3.0f), 1);
		lift[k] = f.fnrml_gear_acf - 0.05f * panel_wet_area(0, 9) * 1000.0f * con.g;
		EXPECT_NEAR(f.fside_gear_acf, 0.0f, 1e-2);
		EXPECT_GT(f.faxil_gear_acf, 0.0f);  // drag against the motion
	}
	EXPECT_GT(lift[0], 0.0f);
	EXPECT_NEAR(lift[1] / lift[0], 4.0f, 0.01f);
}

// A float plane moored with the parking brake while drifting stays within a few metres for 10 minutes.
TEST_F(Hull, FloatPlaneAtAnchorStaysPut)
{
	fh::grid_spec g;
	g.water = 1;
	fh::build_grid(g);
	for (int n = 67; n <= 69; n++) veh[0].part_eq[n] = 0;
	veh[0].m_displaced = 0.0f;
	fh::place(0, 0, 0.3, 0, 0, 0, 0, 0, 0);
	GRND_reset();
	f.parkbrake = 1.0f;
	f.vx = 1.0f;  // drifting east at 1 m/s when the brake is set
	fh::run_seconds(600.0f);
	EXPECT_LT(sqrt(f.dob_x * f.dob_x + f.dob_z * f.dob_z), 5.0);
	EXPECT_EQ(f.onground_any, 1);
	// Swung round to the south, the anchor still holds.
	fh::place(0, 0, 0.3, 0, 180, 0, 0, 0, 0);
	GRND_reset();
	f.parkbrake = 1.0f;
	f.vx = 1.0f;
	fh::run_seconds(600.0f);
	EXPECT_LT(sqrt(f.dob_x * f.dob_x + f.dob_z * f.dob_z), 5.0);
}

TEST_F(GroundWater, GearDragByDeploymentAndKind)
{
	f.Qstatic = 1000.0f;
	veh[0].gear_leglen[68] = 0.6f;
	for (int n : {67, 69}) veh[0].part_eq[n] = 0;
	veh[0].gear_deploy[68] = 0.01f;
	EXPECT_EQ(drag_of(gear_drag_stage), 0.0f);
	veh[0].gear_deploy[68] = 1.0f;
	// Fixed: strut 0.05 and a faired tyre, no doors.
	float s_strut = 0.6f * 0.25f * 0.5f, s_tire = 2 * 0.25f * 0.25f * 0.7f;
	EXPECT_NEAR(drag_of(gear_drag_stage), (0.05f * s_strut + 0.25f * 0.1f * s_tire) * 1000.0f, 1e-2);
	// Retractable: actuating struts and doors.
	veh[0].gear_retract = 1;
	EXPECT_NEAR(drag_of(gear_drag_stage),
	            (0.3f * 1.5f * s_strut + 0.25f * s_tire + 0.5f * 0.25f * s_strut) * 1000.0f, 1e-2);
}

TEST_F(GroundWater, ChuteOpensFromZeroToFullDragInTwoSeconds)
{
	fh::place(0, 0, 500, 0, 0, 0, 0, 50, 0);
	veh[0].chute_area = 10.0f;
	stg.chute_on = 1;
	mnw.prd_FM = 0.025f;
	EXPECT_EQ(drag_of(speedbrake_chute_stage), 0.0f);
	for (int k = 0; k < 79; k++) speedbrake_chute_stage();
	float full = 10.0f * 1.2f * con.lcl_r_met * 50.0f * 50.0f * 0.5f;
	EXPECT_NEAR(drag_of(speedbrake_chute_stage), full, 0.01f * full);
	EXPECT_FLOAT_EQ(stg.chute_deploy_rat, 1.0f);
	EXPECT_GT(stg.chute_vector_wrl[2], 0.5f);  // trailing aft of a northbound aircraft
	stg.chute_on = 0;
	EXPECT_EQ(drag_of(speedbrake_chute_stage), 0.0f);
	EXPECT_EQ(stg.chute_deploy_rat, 0.0f);
}

TEST_F(GroundWater, BodiesNacellesAndSupersonicMach)
{
	fh::place(0, 0, 500, 0, 0, 0, 0, 0, 0);
	veh[0].part_eq[44] = 0;
	veh[0].fuse_cd = 0.1f;
	// A jet nacelle has no zero-lift drag; a piston nacelle twice the fuselage's.
	veh[0].part_eq[53] = 1;
	veh[0].s[53][0] = 1.0f;
	veh[0].engn_type[0] = 5;
	f.vz_air_on_acf = 50.0f;
	EXPECT_NEAR(drag_of(body_stage), 0.0f, 1e-3);
	veh[0].engn_type[0] = 0;
	veh[0].semilen_SEG[0] = 1.0f;
	veh[0].body_r[53] = 0.5f;
	float piston = drag_of(body_stage);
	EXPECT_GT(piston, 0.0f);
	// Supersonic: just above Mach 1 acts as 1.1; an all-zero grid adds nothing.
	veh[0].part_eq[53] = 0;
	gs::make_box_hull(&veh[0], 45, 1.0f, 1.0f, 6.0f);
	veh[0].s[45][0] = 1.0f;
	f.vz_air_on_acf = 1.001f * con.lcl_a;
	float d1 = drag_of(body_stage) / (f.vz_air_on_acf * f.vz_air_on_acf);
	f.vz_air_on_acf = 1.1f * con.lcl_a;
	float d2 = drag_of(body_stage) / (f.vz_air_on_acf * f.vz_air_on_acf);
	EXPECT_NEAR(d1, d2, 1e-3f * d2);
	EXPECT_TRUE(std::isfinite(d1));
	f.vz_air_on_acf = 5.0f * con.lcl_a;
	float d5 = drag_of(body_stage) / (f.vz_air_on_acf * f.vz_air_on_acf);
	f.vz_air_on_acf = 3.0f * con.lcl_a;
	float d3 = drag_of(body_stage) / (f.vz_air_on_acf * f.vz_air_on_acf);
	EXPECT_NEAR(d5, d3, 1e-3f * d3);
	std::memset(veh[0].body_X[45], 0, sizeof veh[0].body_X[45]);
	std::memset(veh[0].body_Y[45], 0, sizeof veh[0].body_Y[45]);
	std::memset(veh[0].body_Z[45], 0, sizeof veh[0].body_Z[45]);
	EXPECT_EQ(drag_of(body_stage), 0.0f);
}

// The trainer dropped on a flat runway settles on its gear carrying its weight, rolls when
// pushed and stops under its brakes.
TEST_F(GroundWater, TrainerRestsOnItsGearAndStopsUnderItsBrakes)
{
	fh::place(0, 0, 1.5, 0, 0, 0, 0, 0, 1);
	fh::run_seconds(10.0f);
	float w = f.m_total * con.lcl_g;
	EXPECT_NEAR(f.fnrml_gear_acf, w, 0.02f * w);
	double y = f.dob_y;
	fh::run_seconds(2.0f);
	EXPECT_NEAR(f.dob_y, y, 0.005);
	EXPECT_EQ(f.onground_all, 1);
	// Pushed to 5 m/s northwards, it rolls on.
	f.vz = -5.0f;
	fh::run_seconds(2.0f);
	EXPECT_GT(f.V_msc, 4.0f);
	EXPECT_LT(f.dob_z, -8.0);
	// Brakes: it stops.
	f.parkbrake = 1.0f;
	fh::run_seconds(5.0f);
	EXPECT_LT(f.V_msc, 0.1f);
}

}  // namespace

namespace {

// Sliding forward at 5 m/s on a paved surface: wheels roll with the rolling coefficient, skids
// take the surface's static coefficient in every role (the kinetic 0.7 of it while sliding).
TEST_F(GroundWater, SkidsUseTheStaticCoefficient)
{
	veh[0].part_eq[67] = 0;
	struct Case {
		int type;
		float ratio;
	};
	const Case cases[] = {{2, 0.025f}, {1, 0.7f * 0.4f}};
	for (const Case& c : cases) {
		veh[0].gear_type[68] = veh[0].gear_type[69] = c.type;
		fh::place(0, 0, 1.4, 0, 0, 0, 0, 5, 1);
		for (int n = 67; n <= 69; n++) f.tire_omega[n] = 0.0f;
		f.faxil_gear_acf = f.fnrml_gear_acf = 0.0f;
		steering_stage();
		surface_contact_stage();
		ASSERT_GT(f.fnrml_gear_acf, 1000.0f);
		EXPECT_NEAR(f.faxil_gear_acf / f.fnrml_gear_acf, c.ratio, 1e-3) << c.type;
	}
}

TEST_F(GroundWater, ScoopFillsInTwelveSecondsDumpEmptiesInFour)
{
	veh[0].jett_is_water = 1;
	veh[0].m_jettison = 600.0f;
	stg.water_scoop = 1;
	f.onground_any = 1;
	f.V_msc = 30.0f;
	f.i = f.j = 50;
	scoop_dump_stage();  // on land: nothing
	EXPECT_EQ(f.m_jettison, 0.0f);
	landuse[50][51] = 14;
	f.faxil_aero_acf = 0.0f;
	scoop_dump_stage();
	EXPECT_NEAR(f.faxil_aero_acf, 50.0f * 30.0f, 1e-3);  // scoop drag
	for (int k = 0; k < 300; k++) scoop_dump_stage();
	EXPECT_FLOAT_EQ(f.m_jettison, 600.0f);
	stg.water_scoop = 0;
	f.is_dumping_water = 1;
	for (int k = 0; k < 79; k++) scoop_dump_stage();
	EXPECT_EQ(f.is_dumping_water, 1);
	scoop_dump_stage();
	scoop_dump_stage();
	EXPECT_EQ(f.is_dumping_water, 0);
	EXPECT_EQ(f.m_jettison, 0.0f);
}

TEST_F(GroundWater, SpeedbrakeDragAndBodyInTheFullSlipstream)
{
	fh::place(0, 0, 500, 0, 0, 0, 0, 40, 0);
	veh[0].brake_area = 2.0f;
	f.sbrk_rat = 0.5f;
	EXPECT_NEAR(drag_of(speedbrake_chute_stage), 2.0f * 1.23f * 0.5f * 1600.0f * con.lcl_r_met * 0.5f, 0.1f);
	f.sbrk_rat = 0.0f;
	// A body behind the propeller, off its axis but inside its radius, sees all of its
	// slipstream: the same drag as flying faster by the increment.
	veh[0].fuse_cd = 0.1f;
	veh[0].s[44][0] = 1.0f;
	veh[0].Z_body_aero[44] = 1.0f;
	veh[0].X_body_aero[44] = 0.9f;
	veh[0].semilen_SEG[0] = 1.0f;
	veh[0].prop_type[0] = 0;
	float plain = drag_of(body_stage);
	f.POINT_DVinc[0] = 10.0f;
	float blown = drag_of(body_stage);
	EXPECT_NEAR(blown / plain, (50.0f * 50.0f) / (40.0f * 40.0f), 0.01f);
	veh[0].X_body_aero[44] = 1.1f;  // outside the disc
	EXPECT_NEAR(drag_of(body_stage), plain, 1e-3f * plain);
}

}  // namespace

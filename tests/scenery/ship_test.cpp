// Vessels on a stubbed ground: steering away from land and the region's edge, waves, the ship
// navaids and the landing reference, pause and replay, decks, wires, the catapult, helidecks,
// wakes and vessels with positions that are not numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "scenery/SHIP.h"
#include "scenery/SHIP_MODELS.h"

namespace {

const float DEG = 0.017453292f;

// The stubbed ground: water at height 2 m everywhere, in one fixed grid cell.
int ground_i = 200, ground_j = 200;
float stub_ground(float, float, int* i, int* j)
{
	*i = ground_i;
	*j = ground_j;
	return 2.0f;
}

void set_cell(int i, int j, unsigned short use) { landuse[i][j] = use; }

class Ships : public ::testing::Test {
protected:
	void SetUp() override
	{
		for (int i = 0; i < REGION_IDIM; i++)
			for (int j = 0; j < REGION_JDIM; j++) landuse[i][j] = 14;
		ground_i = ground_j = 200;
		SHIP_set_ground(stub_ground);
		SHIP_set_cull(0);
		SHIP_wake_reset();
		env = env_struct{};
		env.lo_x = env.lo_z = -100000.0f;
		env.hi_x = env.hi_z = 100000.0f;
		env.lat_sou = 33.0f;
		env.lon_wes = -118.0f;
		con.planet_rad = 6378145.0f;
		con.degtorad = DEG;
		con.radtodeg = 1.0f / DEG;
		for (int k = 0; k < 6; k++) env.boat_x[k] = env.boat_z[k] = -9.9e9f;
		flt[0] = flt_struct{};
		flt[0].dob_x = flt[0].dob_z = 5.0e5;
		stg.drawboats = 1;
		stg.wired = stg.cat_waiting = stg.cat_inprog = stg.arrest_gear = 0;
		stg.trap_accel = 0.0f;
		mnw.paused = mnw.replay_mode = 0;
		mnw.prd_FM = 1.0f;
		mnw.totl_time = 0.0f;
		atm.wave_height = 0.0f;
		vec_nav.assign(6, vec_nav_struct{});
		saved_alpha_ = ren.current_alpha;
	}
	void TearDown() override
	{
		SHIP_set_ground(nullptr);
		SHIP_set_cull(1);
		SHIP_wake_reset();
		vec_nav.clear();
		memset(landuse, 0, sizeof landuse);
		ren.current_alpha = saved_alpha_;
	}
	// A frame's deck flags start cleared, as the renderer leaves them.
	void Frame()
	{
		env.over_carr = env.over_frig = env.over_obs = 0;
		SHIP_world_work();
		manage_ships();
	}
	float saved_alpha_ = 0.0f;
	void Place(int k, float x, float z, float psi)
	{
		env.boat_x[k] = x;
		env.boat_z[k] = z;
		env.boat_psi[k] = psi;
	}
	// The user's aircraft at model point (mx, mz) of vessel k turned by its heading.
	void AircraftAt(int k, float mx, float mz)
	{
		float s = sinf(env.boat_psi[k] * DEG), c = cosf(env.boat_psi[k] * DEG);
		flt[0].dob_x = env.boat_x[k] + mx * c - mz * s;
		flt[0].dob_z = env.boat_z[k] + mx * s + mz * c;
	}
};

TEST_F(Ships, SteeringTurnsToStarboardAwayFromLandAndTheRegionsEdge)
{
	struct {
		const char* what;
		int i, j;
		int dry_di, dry_dj;  // a dry cell relative to (i, j); 0, 0: none
		float psi, v, rate;
	} cases[] = {
	    {"open water", 200, 200, 0, 0, 45, 15, 0},
	    {"land east, heading NE", 200, 200, 2, 0, 45, 15, 3},
	    {"land east, heading SW", 200, 200, 2, 0, 225, 15, 0},
	    {"land west, heading W", 200, 200, -2, 0, 270, 15, 3},
	    {"land west, heading E", 200, 200, -2, 0, 90, 15, 0},
	    {"land north, heading NNW", 200, 200, 0, 2, 350, 10, 2},
	    {"land north, heading S", 200, 200, 0, 2, 180, 10, 0},
	    {"land south, heading S", 200, 200, 0, -2, 180, 10, 2},
	    {"land three cells east", 200, 200, 3, 0, 90, 15, 0},
	    {"6 cells from the east edge", 444, 200, 0, 0, 90, 15, 3},
	    {"7 cells from the east edge", 443, 200, 0, 0, 90, 15, 0},
	    {"6 cells from the west edge", 6, 200, 0, 0, 270, 15, 3},
	    {"6 cells from the north edge", 200, 394, 0, 0, 0, 15, 3},
	    {"6 cells from the south edge", 200, 6, 0, 0, 180, 15, 3},
	    {"7 cells from the south edge", 200, 7, 0, 0, 180, 15, 0},
	};
	for (auto& c : cases) {
		for (int i = 190; i < 210; i++)
			for (int j = 190; j < 210; j++) landuse[i][j] = 14;
		if (c.dry_di || c.dry_dj) {
			// All four corners of the cell dry, so that no wet corner rescues it.
			int i = c.i + c.dry_di, j = c.j + c.dry_dj;
			set_cell(i, j, 1), set_cell(i + 1, j, 1), set_cell(i, j + 1, 1), set_cell(i + 1, j + 1, 1);
		}
		EXPECT_FLOAT_EQ(SHIP_turn_rate(c.psi, c.v, c.i, c.j), c.rate) << c.what;
	}
}

TEST_F(Ships, SailingTurnsThroughNorthAndKeepsHeadingWithinACircle)
{
	set_cell(200, 202, 1), set_cell(201, 202, 1), set_cell(200, 203, 1), set_cell(201, 203, 1);
	Place(0, 0.0f, 0.0f, 359.0f);
	Place(1, 3000.0f, 0.0f, 359.0f);
	mnw.prd_FM = 0.0f;
	Frame();  // finds the grid cell the steering reads
	mnw.prd_FM = 1.0f;
	Frame();
	EXPECT_NEAR(env.boat_psi[0], 2.0f, 1e-3f);  // 359 + 3, wrapped
	EXPECT_NEAR(env.boat_psi[1], 1.0f, 1e-3f);  // 359 + 2
	EXPECT_FLOAT_EQ(env.boat_vpsi[0], 3.0f);
	EXPECT_NEAR(env.boat_x[0], 15.0f * sinf(359.0f * DEG), 1e-3f);
	EXPECT_NEAR(env.boat_z[0], -15.0f * cosf(359.0f * DEG), 1e-3f);
	EXPECT_NEAR(env.boat_x[1], 3000.0f + 10.0f * sinf(359.0f * DEG), 1e-3f);
	EXPECT_FLOAT_EQ(env.boat_y[0], 2.0f);
}

TEST_F(Ships, WavesPitchAndRollInPhaseByVessel)
{
	Place(0, 0, 0, 0);
	Place(1, 3000, 0, 0);
	atm.wave_height = 2.0f;
	struct {
		int k;
		float t, w, a_the, a_phi;
	} cases[] = {{0, 1.0f, 0.7f, 1.0f, 3.0f}, {0, 4.0f, 0.7f, 1.0f, 3.0f}, {1, 1.0f, 1.5f, 3.0f, 6.0f}};
	for (auto& c : cases) {
		mnw.totl_time = c.t;
		mnw.prd_FM = 0.0f;
		Frame();
		EXPECT_NEAR(env.boat_the[c.k], c.a_the * sinf(c.w * c.t), 1e-4f) << c.k << " " << c.t;
		EXPECT_NEAR(env.boat_vthe[c.k], c.a_the * c.w * cosf(c.w * c.t), 1e-4f) << c.k;
		EXPECT_NEAR(env.boat_phi[c.k], c.a_phi * sinf(c.w * c.t), 1e-4f) << c.k;
		EXPECT_NEAR(env.boat_vphi[c.k], c.a_phi * c.w * cosf(c.w * c.t), 1e-4f) << c.k;
	}
}

TEST_F(Ships, NavaidsOnTheAngledDeckAndTheHelipadAndTheLandingReference)
{
	Place(0, 1000, -2000, 5);
	Place(1, -3000, 4000, 120);
	ren.view_xyz[0] = 1100, ren.view_xyz[1] = 300, ren.view_xyz[2] = -1500;
	mnw.prd_FM = 0.0f;
	Frame();
	EXPECT_FLOAT_EQ(vec_nav[0].psi_true, 357.0f);  // 5 - 8, wrapped
	EXPECT_FLOAT_EQ(vec_nav[1].psi_true, 400357.0f);
	EXPECT_FLOAT_EQ(vec_nav[2].psi_true, 0.0f);
	EXPECT_FLOAT_EQ(vec_nav[3].psi_true, 120.0f);
	EXPECT_FLOAT_EQ(vec_nav[4].psi_true, 400120.0f);
	for (int n = 0; n < 6; n++) EXPECT_EQ(vec_nav[n].inreg, 1) << n;

	float s = sinf(5 * DEG), c = cosf(5 * DEG);
	double lat, lon, ele;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, 1000 + -12.057f * c - 54.295f * s, 2 + 21,
	                       -2000 + 54.295f * c + -12.057f * s);
	for (int n = 0; n < 3; n++) {
		EXPECT_NEAR(vec_nav[n].lat, lat, 1e-5) << n;
		EXPECT_NEAR(vec_nav[n].lon, lon, 1e-5) << n;
		EXPECT_NEAR(vec_nav[n].h, ele, 0.01) << n;
	}
	xdob_latlonel_with_xyz(&lat, &lon, &ele, -3000 - 55 * sinf(120 * DEG), 2 + 7, 4000 + 55 * cosf(120 * DEG));
	EXPECT_NEAR(vec_nav[5].lat, lat, 1e-5);
	EXPECT_NEAR(vec_nav[5].lon, lon, 1e-5);
	EXPECT_NEAR(vec_nav[5].h, ele, 0.01);

	EXPECT_FLOAT_EQ(atc.carr_dxyz[0], 100.0f);
	EXPECT_FLOAT_EQ(atc.carr_dxyz[1], 300.0f - 2.0f - 17.0f);
	EXPECT_FLOAT_EQ(atc.carr_dxyz[2], 500.0f);

	// On Mars the first navaids are ordinary ones and keep their data.
	env.planet = 1;
	vec_nav[0].psi_true = 42.0f;
	Frame();
	EXPECT_FLOAT_EQ(vec_nav[0].psi_true, 42.0f);
}

TEST_F(Ships, PausedTheVesselsHoldStillAndAReplayMovesThemOnlyThroughItsWaves)
{
	Place(0, 0, 0, 90);
	Place(1, 3000, 0, 90);
	atm.wave_height = 1.0f;
	mnw.totl_time = 1.0f;
	mnw.paused = 1;
	Frame();
	EXPECT_FLOAT_EQ(env.boat_x[0], 0.0f);
	EXPECT_FLOAT_EQ(env.boat_x[1], 3000.0f);

	mnw.paused = 0;
	mnw.replay_mode = 1;
	Frame();
	EXPECT_FLOAT_EQ(env.boat_x[0], 0.0f);
	EXPECT_FLOAT_EQ(env.boat_psi[0], 90.0f);
	EXPECT_NEAR(env.boat_the[0], 0.5f * sinf(0.7f), 1e-5f);

	mnw.replay_mode = 0;
	Frame();
	EXPECT_NEAR(env.boat_x[0], 15.0f, 1e-3f);
}

TEST_F(Ships, DecksAtEveryHeading)
{
	struct {
		const char* what;
		int k;
		float mx, mz;
		int on;
	} points[] = {
	    {"deck A mid", 0, 0, 0, 1},          {"deck A bow", 0, 0, -150, 1},
	    {"deck B overhang", 0, -30, 0, 1},   {"deck C by the island", 0, 30, 50, 1},
	    {"beside deck B aft", 0, -30, 140, 0}, {"off the starboard side", 0, 40, 0, 0},
	    {"frigate pad", 1, 0, 55, 1},        {"frigate bow", 1, 0, -20, 0},
	};
	for (float psi : {0.0f, 90.0f, 237.0f})
		for (auto& p : points) {
			Place(0, 0, 0, psi);
			Place(1, 3000, 0, psi);
			mnw.prd_FM = 0.0f;
			AircraftAt(p.k, p.mx, p.mz);
			env.surf_tex = 49;
			Frame();
			int flag = p.k == 0 ? env.over_carr : env.over_frig;
			EXPECT_EQ(flag, p.on) << p.what << " at " << psi;
			EXPECT_EQ(env.surf_tex, p.on ? 156 : 49) << p.what << " at " << psi;
		}
}

TEST_F(Ships, WiresCatchFastTouchdownsWithTheHookDownAndTheCatapultHoldsOnce)
{
	struct {
		float v, beta;
		int hook, wired;
		float accel;
	} cases[] = {
	    {25.0f, 0, 1, 0, 0},      // 10 m/s over the deck: nothing
	    {35.0f, 0, 1, 1, 2.0f},   // (35 - 15)^2 / 200
	    {55.0f, 20, 1, 1, 8.0f},  // (55 - 15)^2 / 200
	    {35.0f, 0, 0, 0, 0},      // hook up
	    {35.0f, 90, 1, 0, 0},     // sideways
	};
	for (auto& c : cases) {
		Place(0, 0, 0, 237);
		mnw.prd_FM = 0.0f;
		AircraftAt(0, -5, 100);
		flt[0].onground_any = 1;
		flt[0].V_msc = c.v;
		flt[0].beta = c.beta;
		stg.arrest_gear = c.hook;
		stg.wired = 0;
		stg.trap_accel = 0;
		Frame();
		EXPECT_EQ(stg.wired, c.wired) << c.v << " " << c.beta << " " << c.hook;
		EXPECT_NEAR(stg.trap_accel, c.accel, 1e-5f) << c.v;
	}
	// Slowed below the deck's speed, the wire lets go.
	flt[0].V_msc = 12.0f;
	stg.wired = 1;
	Frame();
	EXPECT_EQ(stg.wired, 0);

	stg.arrest_gear = 0;
	AircraftAt(0, -12.5f, -55);
	flt[0].onground_all = 1;
	flt[0].V_msc = 15.0f;
	flt[0].parkbrake = 0.0f;
	Frame();
	EXPECT_EQ(stg.cat_waiting, 1);
	EXPECT_FLOAT_EQ(flt[0].parkbrake, 1.0f);
	// Launching, the brake released: not held again.
	stg.cat_waiting = 0;
	stg.cat_inprog = 1;
	flt[0].parkbrake = 0.0f;
	Frame();
	EXPECT_EQ(stg.cat_waiting, 0);
	EXPECT_FLOAT_EQ(flt[0].parkbrake, 0.0f);
	EXPECT_EQ(stg.cat_inprog, 1);
	// Off the bow the launch ends.
	AircraftAt(0, 0, -400);
	Frame();
	EXPECT_EQ(stg.cat_inprog, 0);
}

TEST_F(Ships, AVesselOutOfViewStillCarriesItsAircraft)
{
	SHIP_set_cull(1);
	ren.x0_cone_ground = ren.x1_cone_ground = ren.x2_cone_ground = ren.x3_cone_ground = 50000.0f;
	ren.z0_cone_ground = ren.z1_cone_ground = ren.z2_cone_ground = ren.z3_cone_ground = 50000.0f;
	Place(0, 0, 0, 30);
	Place(1, 3000, 0, 30);
	Place(4, -3000, 0, 0);
	env.boat_y[4] = 0.0f;
	mnw.prd_FM = 0.0f;
	AircraftAt(0, 0, 0);
	Frame();
	EXPECT_EQ(SHIP_drawn(), 0);
	EXPECT_EQ(env.over_carr, 1);
	AircraftAt(1, 0, 55);
	Frame();
	EXPECT_EQ(env.over_frig, 1);
	flt[0].dob_x = -3000, flt[0].dob_z = 65;
	Frame();
	EXPECT_EQ(env.over_obs, 1);
}

TEST_F(Ships, HelidecksReportTheirOwnHeights)
{
	Place(3, 2000, 0, 0);
	Place(4, -2000, 0, 0);
	env.boat_y[3] = 1.0f;
	env.boat_y[4] = 3.0f;
	struct {
		const char* what;
		double x, z;
		int on;
		float top;
	} cases[] = {
	    {"three-legged helideck", -2000, 65, 1, 63.0f},
	    {"three-legged deck house", -2000, 0, 0, 0},
	    {"crane helideck", 2000, 90, 1, 98.0f},
	    {"crane deck", 2000, 0, 0, 0},
	};
	for (auto& c : cases) {
		flt[0].dob_x = c.x, flt[0].dob_z = c.z;
		env.obj_y_top = 0.0f;
		Frame();
		EXPECT_EQ(env.over_obs, c.on) << c.what;
		EXPECT_FLOAT_EQ(env.obj_y_top, c.top) << c.what;
	}
}

TEST_F(Ships, VesselsThatAreNotNumbersAreLeftAlone)
{
	Place(0, NAN, 0, 0);
	Place(1, 3000, 0, INFINITY);
	Place(3, 0, NAN, 0);
	Place(4, INFINITY, 0, 0);
	env.boat_y[0] = env.boat_y[1] = 0.0f;
	vec_nav[0].psi_true = vec_nav[3].psi_true = 7.0f;
	atc.carr_dxyz[0] = 1.0f;
	flt[0].dob_x = 0, flt[0].dob_z = 0;
	Frame();
	EXPECT_EQ(env.over_carr, 0);
	EXPECT_EQ(env.over_frig, 0);
	EXPECT_FLOAT_EQ(vec_nav[0].psi_true, 7.0f);
	EXPECT_FLOAT_EQ(vec_nav[3].psi_true, 7.0f);
	EXPECT_FLOAT_EQ(atc.carr_dxyz[0], 1.0f);
	EXPECT_FLOAT_EQ(env.boat_z[1], 0.0f);
	EXPECT_EQ(SHIP_drawn(), 0);
	for (int n = 0; n < 6; n++) EXPECT_TRUE(std::isfinite(vec_nav[n].lat)) << n;
}

TEST_F(Ships, WakesLayFadeJumpAndStopAtLiftOff)
{
	stg.drawboats = 0;
	// The aircraft on water lays a cross-section every 4 m.
	flt[0].onground_any = 1;
	flt[0].i = flt[0].j = 200;
	flt[0].V_msc = 10.0f;
	flt[0].dob_x = 0, flt[0].dob_z = 0;
	mnw.prd_FM = 0.0f;
	Frame();
	int first = SHIP_wake_newest(2);
	for (double x : {3.0, 4.5, 7.0, 9.0}) {
		flt[0].dob_x = x;
		Frame();
	}
	EXPECT_EQ(SHIP_wake_newest(2), (first + 2) % 30);  // at 4.5 and 9: each more than 4 m on
	EXPECT_EQ(SHIP_wake_connected(2, SHIP_wake_newest(2)), 1);
	// Lift-off: the newest cross-section joins nothing more.
	flt[0].onground_any = 0;
	Frame();
	EXPECT_EQ(SHIP_wake_connected(2, SHIP_wake_newest(2)), 0);

	// Paused, the wake neither ages nor drifts; running, it ages by the frame.
	flt[0].onground_any = 1;
	flt[0].dob_x = 20;
	Frame();
	int e = SHIP_wake_newest(2);
	mnw.paused = 1;
	mnw.prd_FM = 5.0f;
	Frame();
	EXPECT_FLOAT_EQ(SHIP_wake_age(2, e, 0), 0.0f);
	mnw.paused = 0;
	Frame();
	EXPECT_FLOAT_EQ(SHIP_wake_age(2, e, 0), 5.0f);

	// A jump of more than 10 segments drops the whole ring.
	flt[0].dob_x = 200;
	flt[0].onground_any = 0;
	Frame();
	for (int i = 0; i < 30; i++) EXPECT_EQ(SHIP_wake_connected(2, i), 0) << i;
}

TEST_F(Ships, ACarriersWakeFadesOutOverOneHundredAndFiftySeconds)
{
	Place(0, 0, 0, 0);
	mnw.prd_FM = 0.0f;
	env.hi_z = 1.0e6f;
	ren.current_alpha = 1.0f;
	Frame();
	env.boat_z[0] = -76.0f;  // more than one 75 m segment on: a new cross-section
	Frame();
	env.boat_z[0] = -152.0f;
	Frame();
	// Each frame ages the ring; the alphas of the drawn ribbons follow 1 - sqrt(age / 150).
	struct {
		float age, alpha;
	} cases[] = {{37.5f, 0.5f}, {112.5f, 1.0f - sqrtf(0.75f)}, {150.0f, 0.0f}, {200.0f, 0.0f}};
	float aged = 0.0f;
	for (auto& c : cases) {
		mnw.prd_FM = c.age - aged;
		aged = c.age;
		stg.drawboats = 1;
		GLR_record_start();
		plot_wake(0, env.boat_x[0], 0.0f, env.boat_z[0], 15.0f, 0.0f);
		GLR_record_stop();
		int quads = 0;
		float amin = 2, amax = -1;
		for (auto& v : GLR_vertices()) {
			quads++;
			amin = fminf(amin, v.rgba[3]);
			amax = fmaxf(amax, v.rgba[3]);
		}
		ASSERT_GT(quads, 0) << c.age;
		// The oldest cross-section has the age; the newest (laid last frame) is not drawn.
		EXPECT_NEAR(amin, c.alpha, 1e-3f) << c.age;
	}
}

}  // namespace

namespace {

TEST(CarrierModel, LandingAidBallByGlideAngle)
{
	const float DEG = 0.017453292f;
	struct {
		const char* what;
		float angle;  // degrees above the landing reference, seen from 1000 m out
		float offset;
		int red;
	} cases[] = {
	    {"on the glide path", 4, 0, 0}, {"1 high", 5, 2, 0},  {"2 high", 6, 4, 0}, {"3 high", 7, 4, 0},
	    {"1 low", 3, -2, 0},            {"1.5 low", 2.5f, -3, 1}, {"3 low", 1, -4, 1},
	};
	for (auto& c : cases) {
		float d[3] = {600, 1000 * tanf(c.angle * DEG), -800}, o;
		int red;
		SHIP_landing_aid(d, &o, &red);
		EXPECT_NEAR(o, c.offset, 1e-3f) << c.what;
		EXPECT_EQ(red, c.red) << c.what;
	}
	float above[3] = {0, 50, 0}, o;
	int red;
	SHIP_landing_aid(above, &o, &red);
	EXPECT_FLOAT_EQ(o, 4.0f);
	EXPECT_EQ(red, 0);
}

TEST(CarrierModel, NavaidLightOnTheAngledDeckAndTheDatumRowAroundTheBall)
{
	build_a_carr();
	EXPECT_NEAR(carr_lxyz[30][0], -12.057f, 1e-3f);
	EXPECT_NEAR(carr_lxyz[30][1], 21.0f, 1e-6f);
	EXPECT_NEAR(carr_lxyz[30][2], 54.295f, 1e-3f);
	EXPECT_FLOAT_EQ(carr_lxyz[66][0], -35.0f);
	EXPECT_FLOAT_EQ(carr_lxyz[63][0], -39.5f);
	EXPECT_FLOAT_EQ(carr_lxyz[69][0], -30.5f);
	EXPECT_FLOAT_EQ(carr_lxyz[0][2], 158.73f);
	EXPECT_NEAR(carr_lxyz[62][0], -18.39f, 1e-3f);  // the starboard line runs to its far end
	EXPECT_FLOAT_EQ(carr_pxyz[48][0][1], 51.0f);  // the mast top, 30 m over the deck
}

}  // namespace

namespace {

TEST(PlatformModel, LatticeTowersOfTwentyOneSegmentsOfTenVertices)
{
	GLR_record_start();
	build_a_opla();
	GLR_record_stop();
	std::vector<int> strip_sizes;
	std::vector<glr_item> first_of_strip;
	int n = 0;
	for (auto& it : GLR_items()) {
		if (it.kind == GLR_BEGIN) n = 0;
		if (it.kind == GLR_VERTEX && n++ == 0) first_of_strip.push_back(it);
		if (it.kind == GLR_END) strip_sizes.push_back(n);
	}
	EXPECT_EQ(strip_sizes, (std::vector<int>{210, 210, 210, 210, 20}));
	ASSERT_EQ(first_of_strip.size(), 5u);
	// Each strip starts at corner A of its lowest segment's top: legs at scale 1, the derrick at 3.
	const float a[5][3] = {{0, 5, 45}, {-28, 5, -28}, {28, 5, -28}, {0, 66, 15}, {0, 56.5f, 70}};
	for (int k = 0; k < 5; k++)
		for (int c = 0; c < 3; c++) EXPECT_FLOAT_EQ(first_of_strip[k].xyz[c], a[k][c]) << k << " " << c;
	// The helideck top, where the contact report puts the deck.
	EXPECT_FLOAT_EQ(opla_pxyz[0][1][1], 60.0f);
}

}  // namespace

namespace {

TEST(PlatformModel, CraneTipsAndTheHelideckOnItsGirders)
{
	for (int i = 0; i <= 360; i++) {
		lookup_sin[i] = sinf(i * 0.017453292f);
		lookup_cos[i] = cosf(i * 0.017453292f);
	}
	GLR_record_start();
	build_a_orig();
	GLR_record_stop();
	const float tips[3][3] = {{116.20f, 185.14f, 5}, {137.39f, 142.43f, 35}, {-109.95f, 189.95f, 0}};
	for (int c = 0; c < 3; c++)
		for (int k = 0; k < 3; k++) EXPECT_NEAR(crane_tip[c][k], tips[c][k], 0.01f) << c << " " << k;
	// Box 5's upper ring is the helideck outline the contact report tests.
	const float deck[4][2] = {{-14, 104}, {-14, 76}, {14, 76}, {14, 104}};
	for (int c = 0; c < 4; c++) {
		EXPECT_FLOAT_EQ(orig_pxyz[20 + c][1][0], deck[c][0]) << c;
		EXPECT_FLOAT_EQ(orig_pxyz[20 + c][1][2], deck[c][1]) << c;
		EXPECT_FLOAT_EQ(orig_pxyz[20 + c][1][1], 97.0f) << c;
	}
	// Four towers of 21 segments: a derrick and three booms, each boom's top under its tip.
	std::vector<std::vector<glr_item>> strips;
	for (auto& it : GLR_items()) {
		if (it.kind == GLR_BEGIN) strips.emplace_back();
		if (it.kind == GLR_VERTEX) strips.back().push_back(it);
	}
	ASSERT_EQ(strips.size(), 4u);
	for (int t = 0; t < 4; t++) EXPECT_EQ(strips[t].size(), 210u) << t;
	const float foot[3][3] = {{35, 117, 5}, {35, 115, 35}, {-35, 115, 0}};
	for (int c = 0; c < 3; c++) {
		// Corner A at the top of the last segment: on the boom's axis 105 m out, 1 m aside in z,
		// so the axis ends 1 m short of the tip.
		const glr_item& top = strips[c + 1].back();
		for (int k = 0; k < 2; k++)
			EXPECT_NEAR(top.at[k], foot[c][k] + (crane_tip[c][k] - foot[c][k]) * 105.0f / 106.0f, 0.01f) << c;
		EXPECT_NEAR(top.at[2], foot[c][2] + 1.0f, 0.01f) << c;
	}
}

}  // namespace

// Weapons of the user's aircraft: which weapons a press or a held trigger releases in each fire
// mode, the load carried weapons put on the aircraft, the free flight of released weapons,
// bullets and rockets, where weapons end, and the cycle-report lines of a carried weapon.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "design/acf_design.h"
#include "devices/HL_JOY.h"
#include "flight/WPN_pose.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/cycle_log.h"
#include "tests/flight/support/flight_harness.h"

namespace {

// Tests the weapons hung on aircraft 0 from trigger to impact. make fills a slot with one of these
// kinds, integ_weapons(0) updates the weapons' motion, and step works the trigger, runs
// force_weapons and then advances the clock. The action_mode of a weapon tells the outcome: 0
// carried, 1 released and flying, 2 ended, while bullets and rockets live as records in vec_bro.
// The order of the kinds matters, since make uses them as an index into its type table.
enum kind { GUN, ROCKET_POD, AA_MISSILE, TV_MISSILE, BOMB, RETARDED_BOMB, GUIDED_BOMB, DROP_TANK };

// The fixture arms all four weapon groups, empties the slots and sets the clock to 10 s with a
// 0.025 s step. Table tests call SetUp again for each case to get back to this state.
class Weapons : public ::testing::Test {
protected:
	void SetUp() override
	{
		fh::reset_world();
		fh::make_trainer(&veh[0]);
		fh::place(0, 0.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f, 60.0f, 1);
		stg.numacf = 1;
		stg.gun_armed = stg.roc_armed = stg.mis_armed = stg.bom_armed = 1;
		stg.fire_mode = 0;
		stg.fire_rate = 0;
		stg.p_targ = 0;
		mnw.totl_time = 10.0f;
		mnw.prd_FM = 0.025f;
		mnw.cyc_out = 0;
		for (int s = 0; s < 25; s++) veh[0].wpn[s].type = 0;
		vec_bro.clear();
		release_trigger();
	}
	void TearDown() override
	{
		release_trigger();
		vec_bro.clear();
		for (int s = 0; s < 25; s++) veh[0].wpn[s].type = 0;
	}
	// Run at both ends of a test, so that a trigger held or a pull left over from one test does
	// not reach the next.
	static void release_trigger()
	{
		stop_fire();
		in_single_fire();  // forget the last pull
	}
	// A weapon of the given kind in slot s, hung at (x, -1, 0) on the aircraft.
	static wpn_struct& make(int s, kind k, float x = 0.0f)
	{
		// In the order of kind. Both sorts of plain bomb share type 15; a retarded one differs
		// only by its chute area.
		static const int types[] = {3, 4, 8, 14, 15, 15, 21, 22};
		setup_base_wpn(s);
		wpn_struct& w = veh[0].wpn[s];
		w.type = types[k];
		// Types 1 to 4 stay on the aircraft and send out rounds; the others leave it whole.
		w.free_flyer = (w.type >= 1 && w.type <= 4) ? 0 : 1;
		w.action_mode = 0;
		w.total_weapon_mass_max = w.total_weapon_mass_now = 250.0f;
		w.fuel_warhead_mass_max = 100.0f;
		w.Jxx_unitmass = w.Jyy_unitmass = w.Jzz_unitmass = 0.5f;
		w.s_frn = 0.05f;
		w.s_sid = w.s_top = 1.0f;
		w.mis_drag_co = 0.2f;
		w.q[0] = 1.0f;
		if (k == GUN || k == ROCKET_POD) {
			w.bul_rounds = 100.0f;
			w.bul_rounds_per_sec = 10.0f;
			w.bul_muzzle_speed = k == GUN ? 800.0f : 0.0f;
			w.bul_area = 0.001f;
			// For these two the mass is that of one round: the rocket test expects 2000 N on 10 kg
			// to give 200 m/s2.
			w.total_weapon_mass_max = w.total_weapon_mass_now = k == GUN ? 0.1f : 10.0f;
			if (k == ROCKET_POD) w.mis_duration[0] = 1.0f, w.mis_thrust[0] = 2000.0f;
		}
		if (k == AA_MISSILE || k == TV_MISSILE) w.mis_duration[0] = 3.0f, w.mis_thrust[0] = 5000.0f;
		if (k == RETARDED_BOMB) w.mis_drag_chute_S = 1.0f;
		veh[0].x_wpn_att[s] = x;
		veh[0].y_wpn_att[s] = -1.0f;
		veh[0].z_wpn_att[s] = 0.0f;
		veh[0].wpn_att_con[s] = 0;
		return w;
	}
	// One force sub-step with the trigger pulled (press on the first call of a pull) or not.
	static void step(int trigger)
	{
		if (trigger)
			start_fire();
		else
			stop_fire();
		force_weapons();
		// The clock moves after the forces, so the first step of a test still works at 10 s.
		mnw.totl_time += mnw.prd_FM;
	}
	static std::vector<int> fired()
	{
		std::vector<int> out;
		// Slots come out in ascending order, and weapons that have ended, with mode 2, are not
		// listed.
		for (int s = 0; s < 24; s++)
			if (veh[0].wpn[s].type != 0 && veh[0].wpn[s].action_mode == 1) out.push_back(s);
		return out;
	}
	static int live_rounds()
	{
		int n = 0;
		// An ended round keeps its place in the list with type 0, so the size of the list is no
		// count.
		for (const vec_bro_struct& b : vec_bro) n += b.type != 0;
		return n;
	}
};

TEST_F(Weapons, FireModesReleaseTheGroupAsSet)
{
	struct Case {
		int mode;
		float x1;  // slot 1 hangs here; -2 mirrors slot 0
		std::vector<int> released;
	} cases[] = {
	    {0, -2.0f, {0}},          // single: the lowest carried slot
	    {1, -2.0f, {0, 1}},       // twin: the next slot when it is the mirror image
	    {1, -2.5f, {0}},          // twin: not a mirror image, so alone
	    {3, -2.0f, {0, 1, 2, 3}}, // salvo: the whole group
	};
	for (const Case& c : cases) {
		SetUp();
		stg.fire_mode = c.mode;
		make(0, BOMB, 2.0f);
		make(1, BOMB, c.x1);
		// Slots 2 and 3 mirror each other too, which shows that twin mode stops after the first
		// pair.
		make(2, BOMB, 3.0f);
		make(3, BOMB, -3.0f);
		integ_weapons(0);
		step(1);
		EXPECT_EQ(fired(), c.released) << "mode " << c.mode << " x1 " << c.x1;
		// Holding the trigger releases nothing more outside ripple.
		step(1);
		EXPECT_EQ(fired(), c.released) << "mode " << c.mode;
	}
}

TEST_F(Weapons, TwinNeverPairsADifferentKind)
{
	stg.fire_mode = 1;
	make(0, BOMB, 2.0f);
	// It hangs at the mirror position, so only the different type keeps it from going along.
	make(1, DROP_TANK, -2.0f);
	integ_weapons(0);
	step(1);
	EXPECT_EQ(fired(), std::vector<int>{0});
}

TEST_F(Weapons, RippleReleasesOnePerIntervalWhileHeld)
{
	struct Case {
		int rate;
		float interval;
	} cases[] = {{0, 1.0f}, {1, 0.5f}, {2, 0.2f}, {3, 0.1f}};
	for (const Case& c : cases) {
		SetUp();
		EXPECT_FLOAT_EQ(WPN_ripple_interval(c.rate), c.interval);
		stg.fire_mode = 2;
		stg.fire_rate = c.rate;
		for (int s = 0; s < 6; s++) make(s, BOMB, (float)s);
		integ_weapons(0);
		float t0 = mnw.totl_time;
		size_t before = 0;
		float last = t0;
		// 2.6 intervals cover releases at 0, 1 and 2 intervals and end before the one at 3.
		while (mnw.totl_time < t0 + 2.6f * c.interval) {
			step(1);
			size_t now = fired().size();
			ASSERT_LE(now, before + 1) << "at most one per call, rate " << c.rate;
			if (now > before) {
				EXPECT_EQ(fired().back(), (int)now - 1) << "in slot order";
				if (before > 0) EXPECT_NEAR(mnw.totl_time - last, c.interval, 0.03f) << "rate " << c.rate;
				last = mnw.totl_time;
			}
			before = now;
		}
		EXPECT_EQ(before, 3u) << "one at the press, then one per interval, rate " << c.rate;
		// Letting go stops the ripple.
		for (int i = 0; i < 80; i++) step(0);
		EXPECT_EQ(fired().size(), 3u);
	}
	EXPECT_EQ(WPN_ripple_interval(7), 0.0f);
}

TEST_F(Weapons, TvGuidedKindsGoWithEveryPressOneMissilePerPress)
{
	make(0, BOMB);
	make(1, GUIDED_BOMB);
	make(2, TV_MISSILE);
	make(3, GUIDED_BOMB);
	make(4, TV_MISSILE);
	make(5, AA_MISSILE);
	make(6, AA_MISSILE);
	integ_weapons(0);
	step(1);
	// A press releases the lowest carried slot of each group: bomb 0, guided bomb 1, TV missile 2
	// and AA missile 5. The step without trigger below is what makes the next pull a new press.
	EXPECT_EQ(fired(), (std::vector<int>{0, 1, 2, 5}));
	step(0);
	step(1);
	EXPECT_EQ(fired(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Weapons, GunFiresItsLastRoundThenStops)
{
	wpn_struct& g = make(0, GUN);
	g.bul_rounds = 1.0f;
	integ_weapons(0);
	step(1);
	EXPECT_EQ(live_rounds(), 1);
	EXPECT_EQ(g.bul_rounds, 0.0f);
	// Twenty more steps are 0.5 s, in which a gun firing 10 rounds a second would send about 5
	// more.
	for (int i = 0; i < 20; i++) step(1);
	EXPECT_EQ(g.action_mode, 0);
	EXPECT_EQ(g.bul_rounds, 0.0f);
	EXPECT_LE(live_rounds(), 1);
	// A freed record is reused before the list grows.
	size_t size = vec_bro.size();
	// Type 0 marks the records as free; the next round must take record 0 and leave the size
	// alone.
	for (vec_bro_struct& b : vec_bro) b.type = 0;
	g.bul_rounds = 1.0f;
	step(1);
	EXPECT_EQ(vec_bro.size(), size);
	EXPECT_EQ(vec_bro[0].type, 3);
}

TEST_F(Weapons, NothingGoesWhenUnarmed)
{
	stg.gun_armed = stg.roc_armed = stg.mis_armed = stg.bom_armed = 0;
	for (int k = GUN; k <= DROP_TANK; k++) make(k, (kind)k, (float)k);
	integ_weapons(0);
	for (int mode = 0; mode < 4; mode++) {
		stg.fire_mode = mode;
		step(1);
		step(1);
		step(0);
	}
	EXPECT_TRUE(fired().empty());
	EXPECT_EQ(live_rounds(), 0);
}

TEST_F(Weapons, CarriedWeaponsLoadTheAircraftUnlessOnARetractedLeg)
{
	flt_struct& f = flt[0];
	wpn_struct& w = make(0, BOMB, 2.0f);
	integ_weapons(0);
	auto drag_of_one_step = [&] {
		// The step adds to these sums, so they are cleared to leave the share of this one step.
		f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = 0.0f;
		f.L = f.M = f.N = 0.0f;
		step(0);
		return f.faxil_aero_acf;
	};
	float carried = drag_of_one_step();
	EXPECT_GT(std::fabs(carried), 1.0f) << "a store in a 60 m/s stream drags";
	EXPECT_TRUE(std::isfinite(f.L) && std::isfinite(f.M) && std::isfinite(f.N));

	veh[0].wpn_att_con[0] = 12;  // on gear leg 0
	veh[0].gear_deploy[67] = 0.0f;
	EXPECT_EQ(drag_of_one_step(), 0.0f);
	veh[0].gear_deploy[67] = 1.0f;
	EXPECT_FLOAT_EQ(drag_of_one_step(), carried);

	// Its weight counts until it is released; then neither weight nor drag.
	veh[0].wpn_att_con[0] = 0;
	snprintf(veh[0].wpn_name[0], 500, "bomb.wpn");
	fh::run_frame();
	float m_carried = f.m_total;
	w.action_mode = 1;
	EXPECT_EQ(drag_of_one_step(), 0.0f);
	fh::run_frame();
	EXPECT_NEAR(m_carried - f.m_total, 250.0f, 0.5f);
	veh[0].wpn_name[0][0] = 0;
}

TEST_F(Weapons, RocketsPushAlongTheFiringLine)
{
	fh::place(0, 0.0, 1000.0, 0.0, 30.0f, 20.0f, 0.0f, 60.0f, 1);
	wpn_struct& pod = make(0, ROCKET_POD);
	pod.bul_area = 0.0f;  // no drag: only thrust and weight
	integ_weapons(0);
	step(1);
	ASSERT_EQ(live_rounds(), 1);
	const vec_bro_struct& b = vec_bro[0];
	float nose[3];
	// Forward is negative z in the aircraft's axes; with heading and pitch both non-zero all three
	// world components count.
	veh_to_wrl(0.0f, 0.0f, -1.0f, &nose[0], &nose[1], &nose[2], 0);
	EXPECT_NEAR(b.ratx, nose[0], 1e-4);
	EXPECT_NEAR(b.raty, nose[1], 1e-4);
	EXPECT_NEAR(b.ratz, nose[2], 1e-4);
	float v0[3] = {b.vx, b.vy, b.vz};
	step(0);
	// Adding g back to the vertical part removes the weight, so that only the thrust is compared,
	// 200 m/s2 along the nose.
	float a[3] = {(b.vx - v0[0]) / mnw.prd_FM, (b.vy - v0[1]) / mnw.prd_FM + con.g, (b.vz - v0[2]) / mnw.prd_FM};
	float want = 2000.0f / 10.0f;
	for (int i = 0; i < 3; i++) EXPECT_NEAR(a[i], want * nose[i], 0.05f) << "axis " << i;
}

TEST_F(Weapons, RollRateLevelsTheWeaponHeldAtThirtyDegrees)
{
	// The rate opposes the bank at a hundredth of it, 10 degrees giving -0.1, and is limited at 30
	// degrees, so 45 gives -0.3 and not -0.45.
	struct Case {
		float phi, prad;
	} cases[] = {{45.0f, -0.3f}, {30.0f, -0.3f}, {10.0f, -0.1f}, {-45.0f, 0.3f}};
	for (const Case& c : cases) {
		wpn_struct& w = make(0, BOMB);
		w.action_mode = 1;
		w.phi_wrl = c.phi;
		init_quaternion(0.0f, 0.0f, c.phi, w.q);
		integ_weapons(0);
		EXPECT_NEAR(w.Prad, c.prad, 1e-6) << c.phi;
	}
}

TEST_F(Weapons, FlightEndsBelowTheGroundOrOutsideTheRegion)
{
	wpn_struct& low = make(0, BOMB);
	low.action_mode = 1;
	low.x = 10.0f, low.y = -5.0f, low.z = 10.0f;
	wpn_struct& out = make(1, BOMB, 1.0f);
	out.action_mode = 1;
	// Above the ground but 50 m past the region's edge, so the position alone ends it.
	out.x = env.hi_x + 50.0f, out.y = 300.0f, out.z = 0.0f;
	step(0);
	EXPECT_EQ(low.action_mode, 2);
	EXPECT_NEAR(low.y, 0.0f, 1e-3) << "set on the ground";
	EXPECT_FLOAT_EQ(low.impact_time, 10.0f);
	EXPECT_EQ(out.action_mode, 2);
	EXPECT_EQ(out.x, env.hi_x + 50.0f) << "ends where it is";
	EXPECT_EQ(out.y, 300.0f);
}

// An ended weapon ends only its own step: the weapons after it still get their forces.
TEST_F(Weapons, AWeaponThatEndsLeavesTheLaterOnesFlying)
{
	// The ending weapon sits in slot 0, ahead of the missile, so leaving the loop early would
	// show.
	wpn_struct& low = make(0, BOMB);
	low.action_mode = 1;
	low.x = 10.0f, low.y = -5.0f, low.z = 10.0f;
	wpn_struct& missile = make(1, AA_MISSILE, 1.0f);
	integ_weapons(0);
	missile.action_mode = 1;
	missile.fz_axis = 0.0f;
	vec_bro.push_back(zero_bro);
	vec_bro[0].type = 3, vec_bro[0].mass = 0.1f, vec_bro[0].y = 500.0f, vec_bro[0].vx = 100.0f;
	step(0);
	EXPECT_EQ(low.action_mode, 2);
	// The 5000 N motor pushes towards negative z; the bound leaves 1000 N for drag.
	EXPECT_LT(missile.fz_axis, -4000.0f) << "the motor of the later missile still pushes";
	EXPECT_GT(vec_bro[0].x, 0.0f) << "bullets still move";
}

TEST_F(Weapons, ARetardedBombFallsSlowerThanItsPlainTwin)
{
	wpn_struct& plain = make(0, BOMB, 2.0f);
	wpn_struct& chute = make(1, RETARDED_BOMB, -2.0f);
	integ_weapons(0);
	plain.action_mode = chute.action_mode = 1;
	for (int frame = 0; frame < 200; frame++) {
		// Forces run twice at 0.025 s and the motion once at the full 0.05 s, so prd_FM is doubled
		// around integ_weapons and then put back; 200 frames make 10 s.
		float frame_dt = mnw.prd_FM * 2.0f;
		step(0);
		step(0);
		mnw.prd_FM = frame_dt;
		integ_weapons(0);
		mnw.prd_FM = frame_dt * 0.5f;
	}
	ASSERT_EQ(plain.action_mode, 1);
	ASSERT_EQ(chute.action_mode, 1);
	EXPECT_LT(plain.vy, chute.vy - 5.0f);
	EXPECT_LT(plain.y, chute.y);
	EXPECT_TRUE(std::isfinite(plain.x) && std::isfinite(chute.x));
}

TEST_F(Weapons, AnUnsoundDesignStaysOnTheAircraft)
{
	struct Case {
		const char* what;
		void (*spoil)(wpn_struct&);
	} cases[] = {
	    {"zero mass", [](wpn_struct& w) { w.total_weapon_mass_max = w.total_weapon_mass_now = 0.0f; }},
	    {"zero inertia", [](wpn_struct& w) { w.Jxx_unitmass = 0.0f; }},
	    {"NaN drag", [](wpn_struct& w) { w.mis_drag_co = NAN; }},
	    {"infinite fin", [](wpn_struct& w) { w.mis_fin_semilen[1] = INFINITY; }},
	};
	for (const Case& c : cases) {
		SetUp();
		c.spoil(make(0, BOMB));
		integ_weapons(0);
		flt[0].faxil_aero_acf = flt[0].L = flt[0].M = flt[0].N = 0.0f;
		step(1);
		for (int i = 0; i < 10; i++) step(1);
		integ_weapons(0);
		EXPECT_EQ(veh[0].wpn[0].action_mode, 0) << c.what;
		EXPECT_TRUE(std::isfinite(flt[0].faxil_aero_acf) && std::isfinite(flt[0].M)) << c.what;
		EXPECT_TRUE(std::isfinite(veh[0].wpn[0].x)) << c.what;
	}
}

TEST_F(Weapons, CycleReportLinesOfACarriedWeapon)
{
	// The process number keeps test runs side by side from sharing a log.
	std::string log = "/tmp/vl_wpn_cycle_" + std::to_string(getpid()) + ".out";
	CYCLOG_open(log);
	WPN_cycle_lines(1234.5f, -3.256f, 0.0f);
	std::string got = CYCLOG_close_and_read(log);
	std::remove(log.c_str());
	const std::string want =
	    "   carried-weapon aero drag force=   1234.50 N.\n"
	    "   carried-weapon aero side force=     -3.26 N.\n"
	    "   carried-weapon aero lift force=      0.00 N.\n\n";
	// Only the start is compared; more text follows the three lines, which pad each value to ten
	// places with two decimals.
	EXPECT_EQ(got.substr(0, want.size()), want);
	EXPECT_NE(got.find("After weapon:"), std::string::npos);
}

}  // namespace

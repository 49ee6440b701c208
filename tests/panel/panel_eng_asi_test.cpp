// The engine and airspeed gauges as drawn: self-drawn scales (step, numerals, rounding of the
// low end), the airspeed family's curves, ranges and barber pole, and the needles, counters,
// bars and readouts of the engine families.
#include <cmath>

#include "tests/panel/support/gauge_fixture.h"

namespace {

class EngAsi : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		for (int k = 0; k < INS_KIND_MAX; k++) cus_dat_3[k] = cus_dat_4[k] = 0.0f;  // no scales
	}
	// The scale radii of kind k: ticks at 20, numerals at r.
	void scale(int k, float r)
	{
		cus_dat_3[k] = 20.0f;
		cus_dat_4[k] = r;
	}
	// The needle cells of layer 2 (cell 0 of `cells`) in drawing order, as angles.
	std::vector<float> needles(float cells = 1, int cell = 0) const
	{
		std::vector<float> a;
		for (const auto& q : layer(2))
			if (probe_cell(q, cells) == cell) a.push_back(probe_angle(q));
		return a;
	}
	// The scale's numerals, each spelled from its digit glyphs (a point as '.').
	std::vector<std::string> numerals() const
	{
		std::vector<std::string> r;
		std::string cur;
		for (const auto& q : layer(4)) {
			int c = probe_cell(q, 16);
			if (c == 15) continue;  // ticks
			if (c == 10) {
				r.back() += ".";
				continue;
			}
			cur += (char)('0' + c);
			if (probe_row(q, 4) == 0) {  // the units place ends a numeral
				r.push_back(cur);
				cur.clear();
			}
		}
		return r;
	}
	// The angles of the major (row 0) or minor ticks.
	std::vector<float> ticks(int row) const
	{
		std::vector<float> a;
		for (const auto& q : layer(4))
			if (probe_cell(q, 16) == 15 && probe_row(q, 4) == row) a.push_back(probe_angle(q));
		return a;
	}
	void rpm_redline(float rpm) { veh[0].RSC_redline_ENGN = rpm / con.rsctorpm; }
};

TEST_F(EngAsi, RpmScaleStepsAndNumerals)
{
	// 0 to 3,240 RPM on 270 degrees with numeral radius 30: step 100, numerals every 500 in
	// hundreds; a needle at 1,500 RPM points at the tick of "15".
	rpm_redline(2700);
	scale(461, 30);
	flt[0].ENGN_tacrad[0] = 1500.0f / con.rsctorpm;
	draw(461, [] { update_eng_asi(0, 0); });
	std::vector<std::string> want = {"0", "5", "10", "15", "20", "25", "30"};
	EXPECT_EQ(numerals(), want);
	std::vector<float> major = ticks(0);
	ASSERT_EQ(major.size(), 7u);
	EXPECT_EQ(ticks(1).size(), 34u - 7u);  // 0 to 3,300 in hundreds
	ASSERT_EQ(needles().size(), 1u);
	EXPECT_NEAR(probe_turn(needles()[0], major[3]), 0.0f, 0.01f);
	EXPECT_NEAR(major[0], -135.0f, 0.01f);
	// With the avionics on, the scale is lit; the bands are untextured quads.
	for (const auto& q : layer(4)) EXPECT_EQ(q.color, 42);
	EXPECT_FALSE(probe_of(quads, 0).empty());

	// The aircraft's own panel picture carries its scales: only the needle is drawn.
	ren.view_bmp_avail[0] = 1;
	draw(461, [] { update_eng_asi(0, 0); });
	ren.view_bmp_avail[0] = 0;
	EXPECT_TRUE(layer(4).empty());
	EXPECT_EQ(needles().size(), 1u);
}

TEST_F(EngAsi, EprNumeralsCarryAPoint)
{
	veh[0].EPR_max = 1.6f;  // scale 1.0 to 1.7
	scale(297, 30);
	draw(297, [] { update_eng_asi(0, 0); });
	std::vector<std::string> n = numerals();
	ASSERT_FALSE(n.empty());
	EXPECT_EQ(n[0], "100.");
	// The point stands between the first two digits: 1.00.
	std::vector<PANEL_quad> g = layer(4);
	std::vector<PANEL_quad> digits;
	for (const auto& q : g)
		if (probe_cell(q, 16) != 15) digits.push_back(q);
	ASSERT_GE(digits.size(), 4u);
	EXPECT_GT(digits[3].x[0], digits[0].x[0]);
	EXPECT_LT(digits[3].x[0], digits[1].x[0]);
}

TEST_F(EngAsi, LowEndRoundedToMajorTicksExceptOnVerticalSpeed)
{
	// Adaptive airspeed from 30 kt with major ticks every 20: the scale and the needle start
	// at 40, so 40 kt stands at the scale's first angle.
	veh[0].asi_is_kts = 1;
	veh[0].Vso_kts = 50;
	veh[0].Vne_kts = 160;
	scale(80, 36);
	cus_dat_3[80] = 46;
	flt[0].v_ind_kts = 40;
	draw(80, [] { update_eng_asi(0, 0); });
	ASSERT_EQ(needles(3).size(), 1u);
	EXPECT_NEAR(needles(3)[0], 0.0f, 0.01f);
	ASSERT_FALSE(numerals().empty());
	EXPECT_EQ(numerals()[0], "40");

	// A vertical speed indicator keeps its low end: -1,800 stays at the low angle (rounded to
	// the major ticks it would become -2,000).
	veh[0].cus_rnd_use[2] = 1;
	veh[0].cus_rnd_lo_val[2] = -1800;
	veh[0].cus_rnd_hi_val[2] = 1800;
	veh[0].cus_rnd_lo_ang[2] = 110;
	veh[0].cus_rnd_hi_ang[2] = 430;
	scale(440, 36);
	flt[0].vvi_ind_fpm = -1800;
	nav.vvi_hold_fpm = 1800;
	draw(440, [] { update_eng_asi(0, 0); });
	ASSERT_EQ(needles(3, 0).size(), 1u);
	EXPECT_NEAR(probe_turn(needles(3, 0)[0], 110), 0.0f, 0.01f);
	EXPECT_NEAR(probe_turn(needles(3, 2)[0], 430), 0.0f, 0.01f);  // the target marker
	EXPECT_NEAR(needles(3, 1)[0], -90.0f, 0.01f);
	ASSERT_FALSE(numerals().empty());
	EXPECT_EQ(numerals()[0], "15");  // magnitudes only
}

TEST_F(EngAsi, AdaptiveAndMachRanges)
{
	struct {
		int kind, kts, vect;
		float Vso, Vne, Mmo, lo, hi;
	} cases[] = {
	    {80, 1, 0, 45, 180, 0, 30, 200},
	    {83, 0, 0, 45, 200, 0, 30, 250},  // miles per hour: 230.2 + 20 rounds to 250
	    {85, 1, 1, 45, 180, 0, 0, 200},   // vectored thrust: from 0
	    {81, 1, 0, 5, 20000, 0, 0, 9999}, // held within 0..9999
	    {86, 1, 0, 0, 0, 0.82f, 0, 0.9f},
	};
	for (auto c : cases) {
		veh[0].asi_is_kts = c.kts;
		veh[0].vect_EQ = c.vect;
		veh[0].Vso_kts = c.Vso;
		veh[0].Vne_kts = c.Vne;
		veh[0].Mmo = c.Mmo;
		ins_type = c.kind;
		GAUGE_desc g = {-1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
		float v;
		ASI_fill(g, &v);
		EXPECT_EQ(g.cus_sel, c.kind == 86 ? 1 : 0);
		EXPECT_NEAR(g.lo_val_ned, c.lo, 1e-4f) << c.kind;
		EXPECT_NEAR(g.hi_val_ned, c.hi, 1e-4f) << c.kind;
		EXPECT_FLOAT_EQ(g.hi_ang_ned, 330.0f);
	}
}

TEST_F(EngAsi, BarberPoleHeldAtNeverExceedAndLowerWhenThin)
{
	veh[0].asi_is_kts = 1;
	veh[0].Vne_kts = 160;
	flt[0].v_ind_kts = 100;
	struct {
		float Mmo, sig, barber_kts;
	} cases[] = {
	    {2.0f, 1.0f, 160},                                  // held at Vne
	    {0.15f, 1.0f, 0.15f * 340 / 0.514444f},             // below Vne at sea level
	    {0.15f, 0.25f, 0.5f * 0.15f * 340 / 0.514444f},     // half that where the air is thin
	};
	for (auto c : cases) {
		veh[0].Mmo = c.Mmo;
		con.lcl_sig = c.sig;
		draw(74, [] { update_eng_asi(0, 0); });
		ASSERT_EQ(needles(3, 1).size(), 1u);
		ins_type = 74;
		EXPECT_NEAR(probe_turn(needles(3, 1)[0], asi_to_ang(c.barber_kts)), 0.0f, 0.05f)
		    << c.Mmo << " " << c.sig;
		EXPECT_NEAR(probe_turn(needles(3, 0)[0], asi_to_ang(100)), 0.0f, 0.01f);
	}
	// No maximum Mach number: no barber pole.
	veh[0].Mmo = 0;
	draw(74, [] { update_eng_asi(0, 0); });
	EXPECT_TRUE(needles(3, 1).empty());
	EXPECT_EQ(needles(3, 0).size(), 1u);

	// The Mach meter's barber pole stands at the maximum Mach number.
	veh[0].Mmo = 0.82f;
	flt[0].Mach = 0.45f;
	draw(86, [] { update_eng_asi(0, 0); });
	EXPECT_NEAR(needles(3, 1)[0], 330.0f * 0.82f / 0.9f - 360.0f, 0.05f);
	EXPECT_NEAR(needles(3, 0)[0], 330.0f * 0.45f / 0.9f, 0.05f);

	// A counter dial adds three drums of the speed.
	draw(77, [] { update_eng_asi(0, 0); });
	EXPECT_EQ(layer(1).size(), 3u);
}

TEST_F(EngAsi, EngineFamiliesNeedles)
{
	veh[0].num_engines = 2;
	veh[0].cus_rnd_mirror[5] = 1;  // N1 gauges of the second engine read mirror-wise
	flt[0].ENGN_N1_[0] = flt[0].ENGN_N1_[1] = 75;
	veh[0].trq_max_eng = 0.5f;
	flt[0].ENGN_TRQ_nm[0] = 0.4f;
	veh[0].MP_max = 30;
	flt[0].ENGN_MPR[0] = 15.5f;
	veh[0].RSC_redline_PROP = 2000 / con.rsctorpm;
	veh[0].prop_type[1] = 5;
	veh[0].prop_gear_rat[0] = 1;
	veh[0].prop_gear_rat[1] = 2;
	flt[0].POINT_tac_rad[1] = 600 / con.rsctorpm;  // half of the halved top of 1,200
	veh[0].max_OILT = 100;
	veh[0].max_OILP = 80;
	flt[0].ENGN_OILT[0] = 50;
	flt[0].ENGN_OILP[1] = 20;
	struct {
		int kind, en, side;
		float want;
	} cases[] = {
	    {295, 0, 0, 67.5f}, {295, 1, 0, -67.5f},   // mirror on the odd engine only
	    {298, 0, 0, -27},                          // torque 0.4 over a limit below 1: 40 %
	    {296, 0, 0, 0},                            // manifold pressure scale 0 to 31
	    {294, 1, 0, 0},                            // geared propeller: half the usual top
	    {607, 0, 0, 260}, {607, 1, 1, 130},        // the double gauge's two halves
	};
	for (auto c : cases) {
		draw(c.kind, [&] { update_eng_asi(c.en, c.side); });
		ASSERT_EQ(needles().size(), 1u) << c.kind;
		EXPECT_NEAR(probe_turn(needles()[0], c.want), 0.0f, 0.01f) << c.kind << " engine " << c.en;
	}
}

TEST_F(EngAsi, CountersTapesAndReadouts)
{
	// EPR tape, three digits with two decimals: 1.52.
	veh[0].EPR_max = 1.9f;
	flt[0].ENGN_EPR[0] = 1.52f;
	draw(311, [] { update_eng_asi(0, 0); });
	EXPECT_EQ(layer(1).size(), 1u);  // the bar
	EXPECT_EQ(layer(2).size(), 1u);  // the cover
	EXPECT_EQ(probe_text(layer(3)), "1.52");

	// Jet with afterburner: a scale top above 9,999 lb/h reads hundreds, 12,000 as 0120.
	veh[0].engn_type[0] = 4;
	veh[0].burner_inc = 2;
	veh[0].SFC[0] = 0.00002f;
	veh[0].thrust_max = 100000;
	flt[0].ENGN_FF_kgs[0] = 12050.0f / 3600.0f / con.kgstolbs;
	draw(313, [] { update_eng_asi(0, 0); });
	EXPECT_EQ(probe_text(layer(3)), "0120");
	// The counter dial of the same family rolls the hundreds.
	draw(306, [] { update_eng_asi(0, 0); });
	EXPECT_EQ(layer(1).size(), 4u);

	// A custom readout too large for its cells shows all nines.
	veh[0].cus_dig_use[10] = 1;
	veh[0].cus_dig_scale[10] = 1;
	veh[0].cus_dig_dig[10] = 4;
	draw(313, [] { update_eng_asi(0, 0); });
	EXPECT_EQ(probe_text(layer(3)), "9999");

	// Unpowered, a tape shows no bar, cover or readout; its numerals stay.
	unpower();
	draw(311, [] { update_eng_asi(0, 0); });
	EXPECT_TRUE(layer(1).empty());
	EXPECT_TRUE(layer(2).empty());
	EXPECT_TRUE(layer(3).empty());
	EXPECT_FALSE(layer(4).empty());
}

TEST_F(EngAsi, GlassGaugesNeedPowerAndTheEnginePage)
{
	flt[0].ENGN_N1_[0] = 50;
	draw(198, [] { update_eng_asi(0, 0); });
	ASSERT_EQ(needles().size(), 1u);
	EXPECT_EQ(layer(2)[0].color, 42);
	nav.mode_ecam = 1;
	draw(198, [] { update_eng_asi(0, 0); });
	EXPECT_TRUE(quads.empty());
	nav.mode_ecam = 0;
	stg.avionics = 0;
	draw(198, [] { update_eng_asi(0, 0); });
	EXPECT_TRUE(quads.empty());
	// A round engine gauge without avionics keeps its needle, in the panel colour.
	draw(295, [] { update_eng_asi(0, 0); });
	ASSERT_EQ(needles().size(), 1u);
	EXPECT_EQ(layer(2)[0].color, 0);
}

TEST_F(EngAsi, RotorGauges)
{
	// Helicopter: its needle twice, then one per engine.
	veh[0].num_engines = 2;
	veh[0].prop_gear_rat[0] = 1;
	draw(322, [] { update_eng_asi(0, 0); });
	EXPECT_EQ(needles().size(), 4u);

	// Gyroplane with its rotor at thrust point 1: one rotor needle at ten times that point's RPM.
	veh[0].num_engines = 1;
	veh[0].num_thrustpoints = 2;
	veh[0].prop_type[1] = 3;
	rpm_redline(2500);  // scale 0 to 3,000
	flt[0].POINT_tac_rad[0] = 0;
	flt[0].POINT_tac_rad[1] = 150 / con.rsctorpm;
	draw(323, [] { update_eng_asi(0, 0); });
	ASSERT_EQ(needles().size(), 3u);
	EXPECT_NEAR(needles()[2], 0.0f, 0.01f);  // 1,500 on 0..3,000
	// A second rotor reads its own point, not point 1.
	veh[0].num_thrustpoints = 3;
	veh[0].prop_type[2] = 7;
	flt[0].POINT_tac_rad[2] = 300 / con.rsctorpm;
	draw(323, [] { update_eng_asi(0, 0); });
	ASSERT_EQ(needles().size(), 4u);
	EXPECT_NEAR(needles()[3], 135.0f, 0.01f);
	// A failed rotor has no needle.
	flt[0].fail_stat[63] = 6;
	draw(323, [] { update_eng_asi(0, 0); });
	EXPECT_EQ(needles().size(), 3u);
}

TEST_F(EngAsi, SharedAircraftWithBrokenCustomScales)
{
	// Custom scales come with aircraft that users share: a needle and a bounded scale whatever
	// the settings, never an endless loop or an angle that is not a number.
	const float NaN = std::nanf("");
	struct {
		float lo, hi, a_lo, a_hi;
		int non_lin;
		float D;
	} cases[] = {
	    {-1e30f, 1e30f, -135, 135, 0, 0}, {1e8f, 1e8f + 8, -135, 135, 0, 0}, {NaN, 100, -135, 135, 0, 0},
	    {0, 100, NaN, 135, 0, 0},         {50, 50, -135, 135, 1, 20},        {0, 100, -135, 135, 1, NaN},
	    {0, 100, 135, 135, 0, 0},
	};
	scale(295, 30);
	flt[0].ENGN_N1_[0] = 60;
	for (auto c : cases) {
		veh[0].cus_rnd_use[5] = 1;
		veh[0].cus_rnd_lo_val[5] = c.lo;
		veh[0].cus_rnd_hi_val[5] = c.hi;
		veh[0].cus_rnd_lo_ang[5] = c.a_lo;
		veh[0].cus_rnd_hi_ang[5] = c.a_hi;
		veh[0].cus_non_lin[5] = c.non_lin;
		veh[0].cus_doub_val[5] = c.D;
		draw(295, [] { update_eng_asi(0, 0); });
		ASSERT_EQ(needles().size(), 1u) << c.lo << ".." << c.hi;
		EXPECT_TRUE(std::isfinite(needles()[0])) << c.lo << ".." << c.hi;
		EXPECT_LT(layer(4).size(), 2000u) << c.lo << ".." << c.hi;
	}
}

}  // namespace

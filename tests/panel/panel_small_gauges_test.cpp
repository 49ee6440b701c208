// Flap handles, indicators and lamps; trims by mouse, key and joystick; thruster buttons; the
// engine digital readouts; square gauges; fuel gauges and thermometers.
#include <cmath>
#include <limits>

#include "flight/ENG_levers.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

class SmallGauges : public GaugeTest {
protected:
	void flaps_0_10_20_40()
	{
		veh[0].flap_detents = 3;
		veh[0].flap_dn[0] = 0;
		veh[0].flap_dn[1] = 10;
		veh[0].flap_dn[2] = 20;
		veh[0].flap_dn[3] = 40;
	}
	// Cell shown by the single layer-1 quad (of `cells`).
	int cell1(float cells) const
	{
		std::vector<PANEL_quad> l = layer(1);
		EXPECT_EQ(l.size(), 1u);
		return l.empty() ? -1 : probe_cell(l[0], cells);
	}
};

TEST_F(SmallGauges, FlapHandleSnapsToTheNearestDetent)
{
	flaps_0_10_20_40();
	cus_dat_1[62] = -60;
	cus_dat_2[62] = 60;
	struct {
		float rqst, want;
	} cases[] = {{0.3f, 0.25f}, {0.375f, 0.25f}, {0.376f, 0.5f}, {0.9f, 1.0f}, {0.1f, 0.0f}};
	for (auto c : cases) {
		flt[0].flap_rqst = c.rqst;
		draw(62, [] { update_flaps(); });
		EXPECT_FLOAT_EQ(flt[0].flap_rqst, c.want) << c.rqst;
	}
	// Equal first and last deflections: every detent is the middle.
	veh[0].flap_dn[3] = 0;
	flt[0].flap_rqst = 0.9f;
	draw(62, [] { update_flaps(); });
	EXPECT_FLOAT_EQ(flt[0].flap_rqst, 0.5f);
}

TEST_F(SmallGauges, FlapLampsAndIndicators)
{
	flaps_0_10_20_40();
	struct {
		float rat, rqst;
		int transit, up, approach, down;
	} cases[] = {
	    {0.0f, 0.0f, 0, 1, 0, 0},  {0.25f, 0.25f, 0, 0, 1, 0}, {0.2495f, 0.25f, 0, 0, 1, 0},
	    {0.1f, 0.25f, 1, 0, 0, 0}, {1.0f, 1.0f, 0, 0, 0, 1},
	};
	for (auto c : cases) {
		flt[0].flap_rat = c.rat;
		flt[0].flap_rqst = c.rqst;
		int want[4] = {c.transit, c.up, c.approach, c.down};
		for (int k = 601; k <= 604; k++) {
			draw(k, [] { update_flaps(); });
			EXPECT_EQ(cell1(2), want[k - 601]) << "lamp " << k << " at " << c.rat;
			EXPECT_FLOAT_EQ((layer(1)[0].x[0] + layer(1)[0].x[2]) / 2, mnw.win_x - 29);
		}
	}
	// The linear pointer moves from its flaps-up height to its fully-down height.
	cus_dat_1[65] = 40;
	cus_dat_2[65] = -40;
	flt[0].flap_rat = 0.25f;
	draw(65, [] { update_flaps(); });
	EXPECT_FLOAT_EQ((layer(1)[0].y[0] + layer(1)[0].y[1]) / 2, mnw.win_y + 20);
	// The round indicator, and its custom scale of index 22 (equal values: the mean angle).
	cus_dat_1[453] = -90;
	cus_dat_2[453] = 90;
	draw(453, [] { update_flaps(); });
	EXPECT_NEAR(probe_angle(layer(1)[0]), -45.0f, 0.01f);
	veh[0].cus_rnd_use[22] = 1;
	veh[0].cus_rnd_lo_val[22] = veh[0].cus_rnd_hi_val[22] = 0.5f;
	veh[0].cus_rnd_lo_ang[22] = 0;
	veh[0].cus_rnd_hi_ang[22] = 100;
	draw(453, [] { update_flaps(); });
	EXPECT_NEAR(probe_angle(layer(1)[0]), 50.0f, 0.01f);
}

TEST_F(SmallGauges, TrimStepsByTapHoldAndJoystick)
{
	veh[0].elev_trim_speedrat = 2;
	veh[0].rudd_trim_speedrat = 1;
	veh[0].ailn_trim_speedrat = 0.5f;
	// A key tap: one small step. Auto-repeat and held buttons: 0.05 a second times the factor.
	update_trims(24, 0);
	EXPECT_NEAR(flt[0].elev_trim, 0.0005f * 2, 1e-7f);
	EXPECT_EQ(ins_type, 66);
	struct {
		int command;
		float prd, *field, sign, factor;
	} cases[] = {
	    {24, 1 / 20.0f, &flt[0].elev_trim, 1, 2},  {26, 1 / 75.0f, &flt[0].elev_trim, -1, 2},
	    {31, 1 / 40.0f, &flt[0].rudd_trim, 1, 1},  {29, 1 / 40.0f, &flt[0].rudd_trim, -1, 1},
	    {34, 1 / 60.0f, &flt[0].ailn_trim, 1, 0.5f}, {32, 1 / 60.0f, &flt[0].ailn_trim, -1, 0.5f},
	};
	for (auto c : cases) {
		*c.field = 0;
		mnw.prd_FM = c.prd;
		int frames = (int)std::lround(1.0f / c.prd);
		for (int i = 0; i < frames; i++) update_trims(c.command, 1);
		EXPECT_NEAR(*c.field, c.sign * 0.05f * c.factor, 1e-5f) << "command " << c.command;
	}
	// The rotor trim moves 0.2 a second and is held within 0..1.
	mnw.prd_FM = 0.02f;
	flt[0].rotr_trim = 1;
	update_trims(27, 1);
	EXPECT_FLOAT_EQ(flt[0].rotr_trim, 1.0f);
	update_trims(28, 0);
	EXPECT_FLOAT_EQ(flt[0].rotr_trim, 1.0f - 0.004f);
}

TEST_F(SmallGauges, TrimWheelByMouse)
{
	veh[0].elev_trim_speedrat = 1;
	// A click on the upper hot spot lowers the elevator trim by one step and turns the wheel.
	mnw.mouse_clicked = 1;
	mouse(0, 15);
	draw(66, [] { update_trims(-1, 0); });
	EXPECT_FLOAT_EQ(flt[0].elev_trim, -0.0005f);
	EXPECT_EQ(mnw.cursor_type, 10);
	EXPECT_EQ(cell1(10), 0);  // phase 0.4: still cell 0
	// Held past a quarter second on the lower hot spot: continuous, upward.
	mnw.mouse_clicked = 0;
	mnw.delay_dragging = mnw.now_dragging = 1;
	mouse(0, -15);
	for (int i = 0; i < 50; i++) draw(66, [] { update_trims(-1, 1); });
	EXPECT_NEAR(flt[0].elev_trim, -0.0005f + 0.05f, 1e-5f);
	// The rotor wheel's lower hot spot at 0.5 raises it by 0.2 x the frame period.
	flt[0].rotr_trim = 0.5f;
	mnw.delay_dragging = mnw.now_dragging = 0;
	mnw.mouse_clicked = 1;
	draw(72, [] { update_trims(-1, 0); });
	EXPECT_FLOAT_EQ(flt[0].rotr_trim, 0.5f + 0.2f * mnw.prd_FM);
	// Outside both hot spots nothing moves.
	mouse(0, 40);
	draw(72, [] { update_trims(-1, 0); });
	EXPECT_FLOAT_EQ(flt[0].rotr_trim, 0.5f + 0.2f * mnw.prd_FM);

	// The indicators show the trims against their limits on each side.
	veh[0].max_trim_elev = 0.5f;
	veh[0].min_trim_elev = 0.25f;
	flt[0].elev_trim = 0.2f;
	draw(67, [] { update_trims(-1, 0); });
	EXPECT_FLOAT_EQ((layer(1)[0].y[0] + layer(1)[0].y[1]) / 2, mnw.win_y - 10.0f);
	flt[0].elev_trim = -0.25f;
	draw(67, [] { update_trims(-1, 0); });
	EXPECT_FLOAT_EQ((layer(1)[0].y[0] + layer(1)[0].y[1]) / 2, mnw.win_y + 25.0f);
	flt[0].rotr_trim = 0.25f;
	draw(73, [] { update_trims(-1, 0); });
	EXPECT_FLOAT_EQ((layer(1)[0].y[0] + layer(1)[0].y[1]) / 2, mnw.win_y + 10.0f);
}

TEST_F(SmallGauges, ThrusterFiresWhileHeld)
{
	mouse(5, 5);
	mnw.now_dragging = 1;
	draw(382, [] { update_rocket(0, -1, 2 * mnw.prd_FM); });
	EXPECT_EQ(flt[0].rocket_mode, 382);
	EXPECT_FLOAT_EQ(flt[0].rocket_timeout, mnw.totl_time + 2 * mnw.prd_FM);
	EXPECT_EQ(cell1(2), 1);
	// Released: nothing renewed, so it stops two frame periods later.
	mnw.now_dragging = 0;
	flt[0].rocket_timeout = 0;
	draw(382, [] { update_rocket(0, -1, 2 * mnw.prd_FM); });
	EXPECT_FLOAT_EQ(flt[0].rocket_timeout, 0.0f);
	EXPECT_EQ(cell1(2), 0);
	// The joystick fires by kind and draws nothing.
	draw(0, [] { update_rocket(0, 385, 0.04f); });
	EXPECT_EQ(flt[0].rocket_mode, 385);
	EXPECT_EQ(ins_type, 385);
	EXPECT_FLOAT_EQ(flt[0].rocket_timeout, mnw.totl_time + 0.04f);
	EXPECT_TRUE(quads.empty());
}

TEST_F(SmallGauges, EngineReadouts)
{
	const float inf = std::numeric_limits<float>::infinity();
	struct {
		int kind;
		float* field;
		float value;
		const char* want;
	} cases[] = {
	    {317, &flt[0].ENGN_MPR[0], 29.92f, "29.92"},
	    {406, &flt[0].ENGN_MPR[0], 5.04f, "z5.04"},
	    {318, &flt[0].ENGN_EPR[0], 1.05f, "1.05"},
	    {407, &flt[0].ENGN_EPR[0], 0.95f, "0.95"},
	    {320, &flt[0].ENGN_FF_kgs[0], 0, "zzz0"},
	    {320, &flt[0].ENGN_FF_kgs[0], 12000 / 3600.0f / 2.2046226f, "9999"},  // too large: nines
	    {316, &flt[0].ENGN_N1_[0], std::numeric_limits<float>::quiet_NaN(), "zzz"},
	    {536, &flt[0].ENGN_EGT[0], inf, "zzzz"},
	    {536, &flt[0].ENGN_EGT[0], 654.9f, "z654"},
	};
	for (auto c : cases) {
		*c.field = c.value;
		draw(c.kind, [] { update_num_eng(0); });
		EXPECT_EQ(probe_text(layer(4)), c.want) << c.kind << " at " << c.value;
	}
	// A custom negative offset: the minus sign one cell left of the first digit cell.
	veh[0].cus_dig_use[12] = 1;
	veh[0].cus_dig_scale[12] = 1;
	veh[0].cus_dig_offset[12] = -700;
	veh[0].cus_dig_dig[12] = 4;
	flt[0].ENGN_EGT[0] = 650;
	draw(536, [] { update_num_eng(0); });
	std::vector<PANEL_quad> g = layer(4);
	EXPECT_EQ(probe_text(g), "-zz50");
	EXPECT_FLOAT_EQ(g[1].x[0] - g[0].x[0], 8.0f);
	EXPECT_FLOAT_EQ(g[1].x[0], 400.0f - 16.0f);  // four cells centred on the slot
	// Six digits, three decimals: the point before digit 2.
	veh[0].cus_dig_dig[12] = 6;
	veh[0].cus_dig_dec[12] = 3;
	veh[0].cus_dig_offset[12] = 0;
	flt[0].ENGN_EGT[0] = 123.456f;
	draw(536, [] { update_num_eng(0); });
	EXPECT_EQ(probe_text(layer(4)), "123.456");
	// Avionics off or no power: nothing at all.
	stg.avionics = 0;
	draw(536, [] { update_num_eng(0); });
	EXPECT_TRUE(quads.empty());
	stg.avionics = 1;
	unpower();
	draw(536, [] { update_num_eng(0); });
	EXPECT_TRUE(quads.empty());
	// A kind outside the table is a dispatch fault.
	draw(300, [] { update_num_eng(0); });
	ASSERT_EQ(alerts().size(), 1u);
	EXPECT_EQ(alerts()[0], "Bad update_num_eng type!");
}

TEST_F(SmallGauges, SquareGauges)
{
	veh[0].num_engines = 2;
	veh[0].max_EGT = 800;
	flt[0].ENGN_EGT[0] = 600;
	flt[0].ENGN_EGT[1] = 600;
	flt[0].ENGN_bat_amp[0] = -0.5f;
	flt[0].ENGN_bat_volt[0] = 1.0f;
	cus_dat_1[324] = 0;
	cus_dat_2[324] = -30;
	struct {
		int kind, en;
		float want;
	} cases[] = {
	    {324, 0, 15}, {324, 1, 15}, {328, 0, -15}, {412, 0, 30}, {325, 0, -30},
	};
	for (auto c : cases) {
		draw(c.kind, [&] { update_sqr_eng(c.en); });
		ASSERT_EQ(layer(2).size(), 1u);
		EXPECT_NEAR(probe_angle(layer(2)[0]), c.want, 0.01f) << c.kind;
		EXPECT_EQ(layer(3).size(), 1u);  // the glass
	}
	// The battery ammeter reads volts while its timeout lies ahead.
	stg.amm_is_volt_timeout[0] = mnw.totl_time + 1;
	draw(328, [] { update_sqr_eng(0); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), 30.0f, 0.01f);
	// Custom settings with mirroring: engine 1 turns from 360 - a_lo to 360 - a_hi.
	veh[0].cus_rnd_use[12] = 1;
	veh[0].cus_rnd_mirror[12] = 1;
	veh[0].cus_rnd_lo_val[12] = 0;
	veh[0].cus_rnd_hi_val[12] = 800;
	veh[0].cus_rnd_lo_ang[12] = -40;
	veh[0].cus_rnd_hi_ang[12] = 40;
	draw(324, [] { update_sqr_eng(1); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), -20.0f, 0.01f);  // 380 - 60 = 340
	draw(324, [] { update_sqr_eng(0); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), 20.0f, 0.01f);
	// Equal custom values: the mid-angle.
	veh[0].cus_rnd_hi_val[12] = 0;
	draw(324, [] { update_sqr_eng(0); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), 0.0f, 0.01f);
	// Unpowered: the needle rests at the table's low end.
	veh[0].cus_rnd_use[12] = 0;
	unpower();
	draw(324, [] { update_sqr_eng(0); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), -30.0f, 0.01f);
	draw(313, [] { update_sqr_eng(0); });
	ASSERT_EQ(alerts().size(), 1u);
	EXPECT_EQ(alerts()[0], "Bad update_sqr_eng type!");
}

TEST_F(SmallGauges, FuelGaugesTakeTheTanksInTurn)
{
	veh[0].num_tanks = 2;
	veh[0].m_fuel_tot = 400;
	veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
	flt[0].m_fuel[0] = 100;
	flt[0].m_fuel[1] = 150;
	// Two internal tanks, no drop tanks, four gauges: 1, 2, 1, 2.
	int fen = 0;
	float want_a[] = {0.5f, 0.75f, 0.5f, 0.75f};
	int want_en_a[] = {18, 19, 18, 19};
	for (int i = 0; i < 4; i++) {
		draw(348, [&] { update_fuel(&fen); });
		EXPECT_FLOAT_EQ(crt_fuel_rat, want_a[i]) << i;
		EXPECT_EQ(crt_fuel_en, want_en_a[i]) << i;
	}
	// Two drop tanks (the second released), five gauges: 1, 2, drop 1, drop 2 (empty), none.
	for (int w : {3, 7}) {
		veh[0].wpn[w].type = 23;
		veh[0].wpn[w].fuel_warhead_mass_max = 200;
		veh[0].wpn[w].fuel_warhead_mass_now = 50;
	}
	veh[0].wpn[7].free_flyer = veh[0].wpn[7].action_mode = 1;
	fen = 0;
	float want_b[] = {0.5f, 0.75f, 0.25f, 0.0f, 0.0f};
	int want_en_b[] = {18, 19, 21, 21, 21};
	for (int i = 0; i < 5; i++) {
		draw(348, [&] { update_fuel(&fen); });
		EXPECT_FLOAT_EQ(crt_fuel_rat, want_b[i]) << i;
		EXPECT_EQ(crt_fuel_en, want_en_b[i]) << i;
	}
	// The round needle: -135 empty to +135 full.
	fen = 1;
	draw(348, [&] { update_fuel(&fen); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), 67.5f, 0.01f);
	// A twin gauge then a single one on three tanks: the twin shows 1 and 2, the single 3.
	veh[0].num_tanks = 3;
	veh[0].tank_rat[0] = veh[0].tank_rat[1] = veh[0].tank_rat[2] = 0.25f;
	flt[0].m_fuel[2] = 25;
	cus_dat_1[349] = 20;
	fen = 0;
	draw(349, [&] { update_fuel(&fen); });
	EXPECT_EQ(fen, 2);
	std::vector<PANEL_quad> n = layer(2);
	ASSERT_EQ(n.size(), 2u);
	EXPECT_NEAR(probe_angle(n[0]), 135 - 90 * 1.0f, 0.01f);  // tank 1 full
	EXPECT_NEAR(probe_angle(n[1]), -135 + 90 * 1.0f, 0.01f); // tank 2 over full: held
	draw(347, [&] { update_fuel(&fen); });
	EXPECT_FLOAT_EQ(crt_fuel_rat, 0.25f);
	EXPECT_EQ(crt_fuel_en, 20);
	// A tank without capacity: the twin's right needle at -90, a single gauge mid-scale.
	veh[0].tank_rat[1] = 0;
	fen = 0;
	draw(349, [&] { update_fuel(&fen); });
	EXPECT_NEAR(probe_angle(layer(2)[1]), -90.0f, 0.01f);
	fen = 1;
	draw(348, [&] { update_fuel(&fen); });
	EXPECT_FLOAT_EQ(crt_fuel_rat, 0.5f);
	EXPECT_NEAR(probe_angle(layer(2)[0]), 0.0f, 0.01f);
}

TEST_F(SmallGauges, DigitalFuelAndLinearGaugesUnpowered)
{
	veh[0].num_tanks = 1;
	veh[0].m_fuel_tot = 2000;
	veh[0].tank_rat[0] = 1;
	flt[0].m_fuel[0] = 2721.8f / 2.2046226f;
	int fen = 0;
	draw(350, [&] { update_fuel(&fen); });
	EXPECT_EQ(probe_text(layer(4)), "zz2721");
	EXPECT_FLOAT_EQ(layer(4)[0].x[0], 400.0f - 20.0f);
	flt[0].m_fuel[0] = 1000;
	fen = 0;
	draw(347, [&] { update_fuel(&fen); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), 0.0f, 0.01f);
	unpower();
	fen = 0;
	draw(350, [&] { update_fuel(&fen); });
	EXPECT_TRUE(quads.empty());
	draw(347, [&] { update_fuel(&fen); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), -30.0f, 0.01f);  // empty
	con.lcl_T_cel = 20;
	draw(352, [] { update_thermo(); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), -30.0f, 0.01f);  // -40
}

TEST_F(SmallGauges, Thermometers)
{
	con.lcl_T_cel = 20;  // 68 F
	draw(352, [] { update_thermo(); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), 0.0f, 0.01f);
	draw(353, [] { update_thermo(); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), 30.0f * (68 - 20) / 60.0f, 0.01f);

	con.lcl_T_cel = -5;  // 23 F
	draw(351, [] { update_thermo(); });
	EXPECT_EQ(probe_text(layer(4)), "z23");
	EXPECT_EQ(probe_cell(layer(1).back(), 4), 1);  // the Fahrenheit cell
	// A click toggles once; holding shows the pressed button cell and toggles no more.
	mouse(30, 0);
	mnw.mouse_clicked = mnw.now_dragging = 1;
	draw(351, [] { update_thermo(); });
	EXPECT_EQ(metric_units, 1);
	EXPECT_EQ(probe_cell(layer(1)[0], 4), 3);
	mnw.mouse_clicked = 0;
	draw(351, [] { update_thermo(); });
	EXPECT_EQ(metric_units, 1);
	std::vector<PANEL_quad> g = layer(4);
	EXPECT_EQ(probe_text(g), "-zz5");
	EXPECT_FLOAT_EQ(g[1].x[0], 400.0f - 15.0f);
	EXPECT_FLOAT_EQ(g[0].x[0], 400.0f - 15.0f - 8.0f);
	EXPECT_EQ(probe_cell(layer(1).back(), 4), 0);  // Celsius
	unpower();
	draw(351, [] { update_thermo(); });
	EXPECT_EQ(layer(1).size(), 1u);  // the button only
	EXPECT_TRUE(layer(4).empty());
}

}  // namespace

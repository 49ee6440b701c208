// Flight instrument values: turn needles, altimeter setting, failed and blocked instruments,
// compass errors, gyro power; and the instruments in flight.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/INSTRUMENTS.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

const float DT = 0.025f;  // one sub-step of a 0.05 s frame

struct Instruments : ::testing::Test {
	flt_struct& f = flt[0];

	void SetUp() override
	{
		fh::reset_world();
		fh::make_trainer(&veh[0]);
		fh::place(0, 0.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f, 50.0f, 0);
		fh::instruments_ready();
		nav.baro_setting_HG = standard_hg();
		f.AV_sig_kts = 100.0f;
		f.g_nrml = 1.0f;
		mnw.prd_FM = DT;
	}
	void TearDown() override
	{
		for (int s = 0; s < 170; s++) f.fail_stat[s] = 0;
	}
	static float standard_hg() { return con.sl_P_pas * con.pasto_hg; }
	static void steps(float seconds)
	{
		int n = (int)lroundf(seconds / DT);
		for (int k = 0; k < n; k++) update_instruments(DT);
	}
	float elevation_ft() const { return (float)f.dob_ele * con.mtrstoft; }
};

// Angular distance of two headings, degrees.
float heading_gap(float a, float b) { return fabsf(fltwrap(a - b, -180.0f, 180.0f)); }

TEST_F(Instruments, TurnNeedlesFollowRatesWithPowerAndCentreWithout)
{
	struct Case {
		const char* name;
		float P, R;
		int bus_failed;
		float roll_needle, hdng_needle;
	} cases[] = {
		{"standard-rate turn", 0.0f, 3.0f, 0, 16.52f, 16.52f},
		{"roll rate alone", 10.0f, 0.0f, 0, 8.696f, 0.0f},
		{"rate past the stop", 0.0f, 30.0f, 0, 60.0f, 60.0f},
		{"bus failed", 0.0f, 3.0f, 1, 0.0f, 0.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		f.TR_roll_ind_deg = f.TR_hdng_ind_deg = 25.0f;
		f.P = c.P;
		f.R = c.R;
		f.fail_stat[44] = c.bus_failed ? 6 : 0;
		steps(0.5f);  // one time constant: part of the way
		float left = powf(1.0f - 2.0f * DT, 20.0f);
		EXPECT_NEAR(f.TR_hdng_ind_deg, c.hdng_needle + (25.0f - c.hdng_needle) * left, 0.01f);
		steps(10.0f);
		EXPECT_NEAR(f.TR_roll_ind_deg, c.roll_needle, 0.05f);
		EXPECT_NEAR(f.TR_hdng_ind_deg, c.hdng_needle, 0.05f);
	}
}

TEST_F(Instruments, FailedTurnIndicatorHoldsItsNeedles)
{
	f.TR_hdng_ind_deg = 7.0f;
	f.R = 3.0f;
	f.fail_stat[4] = 6;
	steps(5.0f);
	EXPECT_EQ(f.TR_hdng_ind_deg, 7.0f);
}

TEST_F(Instruments, AltimeterSettingAddsAThousandFeetPerInch)
{
	steps(0.1f);
	EXPECT_NEAR(f.h_ind_ft, elevation_ft(), 0.5f);
	nav.baro_setting_HG = standard_hg() + 1.0f;
	steps(0.1f);
	EXPECT_NEAR(f.h_ind_ft, elevation_ft() + 1000.0f, 0.5f);
	nav.baro_setting_HG = standard_hg() - 0.5f;
	steps(0.1f);
	EXPECT_NEAR(f.h_ind_ft, elevation_ft() - 500.0f, 0.5f);
}

TEST_F(Instruments, FailedAltimeterHoldsItsReading)
{
	steps(0.1f);
	float held = f.h_ind_ft;
	f.fail_stat[3] = 6;
	nav.baro_setting_HG = standard_hg() + 1.0f;
	f.dob_ele += 300.0;
	steps(1.0f);
	EXPECT_EQ(f.h_ind_ft, held);
	f.fail_stat[3] = 0;  // mended: it reads again at once
	steps(DT);
	EXPECT_NEAR(f.h_ind_ft, elevation_ft() + 1000.0f, 0.5f);
}

TEST_F(Instruments, BlockedPortsTurnTheAirspeedIndicatorIntoAnAltimeter)
{
	// A blocked pitot holds the last speed and adds 50 kt per 1000 ft climbed; a blocked static
	// port takes 50 kt per 1000 ft from the live speed.
	struct Case {
		const char* name;
		int slot;
		float reading;
	} cases[] = {{"pitot blocked", 52, 100.0f + 50.0f}, {"static port blocked", 53, 80.0f - 50.0f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		f.Vh_fpm = 500.0f;
		steps(2.0f);
		float h = f.h_ind_ft, vvi = f.vvi_ind_fpm;
		f.fail_stat[c.slot] = 6;
		f.dob_ele += 1000.0 * con.fttomtrs;  // a climb of 1000 ft
		f.AV_sig_kts = 80.0f;                 // and a real speed that no longer reaches the dial
		f.Vh_fpm = 0.0f;
		steps(2.0f);
		EXPECT_NEAR(f.v_ind_kts, c.reading, 0.5f);
		if (c.slot == 53) {
			// Altimeter and vertical speed frozen; the altimeter still takes its setting.
			EXPECT_NEAR(f.h_ind_ft, h, 0.5f);
			EXPECT_EQ(f.vvi_ind_fpm, vvi);
			nav.baro_setting_HG = standard_hg() + 1.0f;
			steps(DT);
			EXPECT_NEAR(f.h_ind_ft, h + 1000.0f, 0.5f);
		} else {
			EXPECT_NEAR(f.h_ind_ft, elevation_ft(), 0.5f);
			EXPECT_LT(f.vvi_ind_fpm, 20.0f);
		}
		f.fail_stat[c.slot] = 0;  // cleared: live again at once
		nav.baro_setting_HG = standard_hg();
		steps(DT);
		EXPECT_NEAR(f.v_ind_kts, 80.0f, 0.01f);
	}
}

TEST_F(Instruments, IcedPitotOrFailedIndicatorHoldsTheAirspeed)
{
	steps(0.1f);
	f.AV_sig_kts = 60.0f;
	f.pitot_ice = 0.1f;
	steps(0.1f);
	EXPECT_NEAR(f.v_ind_kts, 100.0f, 0.01f);
	f.pitot_ice = 0.0f;
	f.fail_stat[1] = 6;
	steps(0.1f);
	EXPECT_NEAR(f.v_ind_kts, 100.0f, 0.01f);
	f.fail_stat[1] = 0;
	steps(DT);
	EXPECT_NEAR(f.v_ind_kts, 60.0f, 0.01f);
}

TEST_F(Instruments, CompassShowsAccelerationErrorOnlyOffNorthSouth)
{
	struct Case {
		const char* name;
		float psi, ax, speed, reading;
	} cases[] = {
		{"east, accelerating", 90.0f, 1.0f, 50.0f, 72.0f},
		{"east, steady", 90.0f, 0.0f, 50.0f, 90.0f},
		{"east, slowing", 90.0f, -1.0f, 50.0f, 108.0f},
		{"north, accelerating", 0.0f, 1.0f, 50.0f, 0.0f},
		{"south, accelerating", 180.0f, 1.0f, 50.0f, 180.0f},
		{"north-east, accelerating", 45.0f, 1.0f, 50.0f, 36.0f},
		{"east, standing", 90.0f, 1.0f, 0.0f, 90.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		f.psi = f.psi_mag_act = c.psi;
		f.ax = c.ax;
		f.V_msc = c.speed;
		steps(15.0f);
		EXPECT_LT(heading_gap(f.com_ind_mag, c.reading), 0.05f) << f.com_ind_mag;
		EXPECT_GE(f.com_ind_mag, 0.0f);
		EXPECT_LE(f.com_ind_mag, 360.0f);
	}
}

TEST_F(Instruments, CompassTurningErrorDependsOnLatitude)
{
	// Banked 30 degrees right on north: the card swings by the latitude's factor.
	f.psi = f.psi_mag_act = 0.0f;
	f.phi = 30.0f;
	f.dob_lat = 0.0;  // equator: T = 1
	steps(15.0f);
	float at_equator = atan2f(-sinf(30.0f * con.degtorad), 1.0f) * con.radtodeg;
	EXPECT_LT(heading_gap(f.com_ind_mag, at_equator), 0.05f) << f.com_ind_mag;
	f.dob_lat = 90.0;  // pole: T = 0, only the bank's cosine acts, and on north it has no effect
	steps(15.0f);
	EXPECT_LT(heading_gap(f.com_ind_mag, 0.0f), 0.05f) << f.com_ind_mag;
}

TEST_F(Instruments, SlipBallAndVerticalSpeedLag)
{
	f.g_side = 0.1f;
	f.Vh_fpm = 600.0f;
	steps(2.0f);  // one slip time constant, four of the vertical speed
	float slip = atan2f(0.1f, 1.0f) * con.radtodeg;
	EXPECT_NEAR(f.slip_ind_deg, slip * (1.0f - expf(-1.0f)), 0.1f);
	EXPECT_NEAR(f.vvi_ind_fpm, 600.0f * (1.0f - expf(-4.0f)), 5.0f);
	f.fail_stat[6] = 6;
	float held = f.vvi_ind_fpm;
	f.Vh_fpm = -900.0f;
	steps(1.0f);
	EXPECT_EQ(f.vvi_ind_fpm, held);
	f.g_side = 5.0f;  // the ball stops at 8 degrees
	steps(30.0f);
	EXPECT_NEAR(f.slip_ind_deg, 8.0f, 0.01f);
}

TEST_F(Instruments, GyroPowerNeedsVacuumOrAWorkingInverter)
{
	struct Case {
		const char* name;
		int inv0, inv1, inv0_failed, bus_failed;
		float electric;
	} cases[] = {
		{"inverter 1", 1, 0, 0, 0, 1.0f},
		{"inverter 2", 0, 1, 0, 0, 1.0f},
		{"inverter 1 failed", 1, 0, 1, 0, 0.0f},
		{"no inverter", 0, 0, 0, 0, 0.0f},
		{"bus failed", 1, 1, 0, 1, 0.0f},
	};
	f.vacuum = 0.6f;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		stg.inverter[0] = c.inv0;
		stg.inverter[1] = c.inv1;
		f.fail_stat[50] = c.inv0_failed ? 6 : 0;
		f.fail_stat[44] = c.bus_failed ? 6 : 0;
		steps(DT);
		EXPECT_EQ(f.gyro_force[0], 0.6f);
		EXPECT_EQ(f.gyro_force[1], c.electric);
	}
}

TEST_F(Instruments, DirectionalGyroDriftWandersAndFollowsYawRate)
{
	f.R = 0.0f;
	steps(20.0f);
	float wander = f.dg_drift[0];
	EXPECT_LT(fabsf(wander), 5.0f);  // a random walk of about 0.1 degree per root second
	f.R = -20.0f;                    // 1 degree per second of drift from the yaw rate
	steps(10.0f);
	EXPECT_NEAR(f.dg_drift[0] - wander, 10.0f, 2.0f);
}

// In flight with the engines running: the vacuum and electric gyros stay spun up and show the
// attitude, the instruments the air data.
TEST(InstrumentsInFlight, GyrosAndDialsFollowTheAirliner)
{
	fh::reset_world();
	fh::make_airliner(&veh[0]);
	fh::place(0, 0.0, 1000.0, 0.0, 30.0f, 2.0f, 0.0f, 120.0f, 0);
	fh::engines_running();
	fh::instruments_ready();
	nav.baro_setting_HG = con.sl_P_pas * con.pasto_hg;
	EXPECT_EQ(flt[0].vacuum, 1.0f);  // no propeller engine: full vacuum
	EXPECT_FLOAT_EQ(rel.hyd_rat, 0.75f);
	fh::run_seconds(5.0f);
	const flt_struct& f = flt[0];
	for (int s = 0; s < 2; s++) {
		SCOPED_TRACE(s);
		EXPECT_GT(f.gyro_spin[s], 0.98f);
		EXPECT_NEAR(f.the_ind[s], f.the, 0.5f);
		EXPECT_NEAR(f.phi_ind[s], f.phi, 0.5f);
	}
	EXPECT_LT(heading_gap(f.psi_ind_mag[0], f.psi + env.mag_var + f.dg_drift[0]), 0.5f);
	EXPECT_NEAR(f.h_ind_ft, (float)f.dob_ele * con.mtrstoft, 20.0f);
	EXPECT_NEAR(f.v_ind_kts, f.AV_sig_kts * f.cos_alph, 2.0f);
	EXPECT_GT(f.v_ind_kts, 150.0f);
}

}  // namespace

// The start-up defaults: the table of values, the sixteen draws in their order, and the
// general preferences replacing only the fields they store.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "control/INITGEN.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "shell/hl_shell.h"
#include "tests/support/temp_folders.h"

namespace {

// Maps a draw r from 0..32767 linearly onto lo..hi, so 0 gives lo and 32767 gives hi. DrawOrder
// uses it to work out the expected values independently.
float flt_rand_at(int r, float lo, float hi) { return lo + (float)r * (hi - lo) / 32767.0f; }

int fixed_r;
int draws;
// Stands in for the random source: it returns whatever the test put in fixed_r and counts the
// call, which makes the defaults repeatable.
int fixed_draw()
{
	draws++;
	return fixed_r;
}

// INITGEN_draw is a global function pointer, so the fixture swaps in the stub before each test and
// puts the saved one back afterwards; otherwise later tests in the same program would draw from
// the stub.
class Defaults : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Must be set before INITGEN_defaults runs, because the aircraft path checked in
		// FirstStartTable begins with it.
		app_path = "/nowhere/";
		CON_set_conversions();
		draws = 0;
		saved = INITGEN_draw;
		INITGEN_draw = fixed_draw;
	}
	void TearDown() override { INITGEN_draw = saved; }
	int (*saved)() = nullptr;
};

TEST_F(Defaults, FirstStartTable)
{
	// Just above the middle of the range: 16384 / 32767 is about 0.50002.
	fixed_r = 16384;
	INITGEN_defaults();
	// Three layers of five draws each, plus one for the weather seed.
	EXPECT_EQ(draws, 16);
	EXPECT_STREQ(stg.def_apt_idst, "KSBD");
	EXPECT_STREQ(msc.apt_id_str, "KSBD");
	EXPECT_EQ(std::string(veh[0].path), app_path + stg.def_pln_path);
	EXPECT_STREQ(veh[0].name, stg.def_pln_file);
	EXPECT_STREQ(msc.log_pilot, "Volarin Pilot.txt");
	EXPECT_EQ(mnw.locl_date_jan1, 90);
	EXPECT_FLOAT_EQ(mnw.locl_time, 28800.0f);
	EXPECT_FLOAT_EQ(mnw.zulu_time, 57600.0f);
	EXPECT_EQ(env.planet, 0);
	EXPECT_NEAR(atm.vis_rep, 18520.0f, 0.1f);
	EXPECT_EQ(atm.cld_type[0], 1);
	EXPECT_EQ(atm.cld_type[1], 0);
	EXPECT_NEAR(atm.base_h_MSL[0], 2590.8f, 0.01f);
	EXPECT_NEAR(atm.tops_h_MSL[1], 3657.6f, 0.01f);
	EXPECT_NEAR(atm.set_wind_alt_mtrs[2], 7620.0f, 0.01f);
	EXPECT_NEAR(atm.wave_length, 18.288f, 0.001f);
	// Dividing by con.ktstomsc turns the speed back into knots. The 60 is the wave length in feet:
	// 18.288 m / 0.3048 = 60, giving about 10.4 knots.
	EXPECT_NEAR(atm.wave_speed / con.ktstomsc, 1.34f * std::sqrt(60.0f), 0.01f);
	EXPECT_FLOAT_EQ(atm.therm_alt_ft, 10000.0f);
	EXPECT_EQ(nav.Nfreq[0], 11170);
	EXPECT_EQ(nav.NfreqSTDBY[1], 11170);
	EXPECT_EQ(nav.Cfreq[1], 12100);
	EXPECT_EQ(nav.Nfreq[3], 210);
	EXPECT_EQ(nav.Nfreq[5], 11170);
	EXPECT_EQ(nav.transponder, 1200);
	EXPECT_EQ(nav.audio_sel, 10);
	EXPECT_EQ(nav.gps_vor_index, 2100);
	EXPECT_FLOAT_EQ(nav.baro_setting_HG, 29.92f);
	EXPECT_EQ(net.mp_dig[3], 128);
	EXPECT_EQ(stg.numacf, 1);
	EXPECT_EQ(stg.start_running, 1);
	EXPECT_NEAR(stg.cus_v, 102.889f, 0.001f);
	EXPECT_FLOAT_EQ(rel.real_MTBF_hours, 1000.0f);
	EXPECT_FLOAT_EQ(ren.hud_brt, 0.75f);
	EXPECT_EQ(ren.ground_is_vis, 1);
	EXPECT_EQ(flt[0].i, 225);
	EXPECT_EQ(flt[0].j, 200);
	EXPECT_EQ(mnw.joy_AXIS_use[0], 2);
	EXPECT_EQ(mnw.joy_rev_axis[3], 1);
	// The range starts inverted, with the minimum far above the maximum.
	EXPECT_FLOAT_EQ(mnw.PFC_thro_min[8], 9999.9f);
	EXPECT_FLOAT_EQ(mnw.PFC_thro_max[0], -9999.9f);
}

// The draws at both ends of the generator's range give the ends of each default's range.
TEST_F(Defaults, DrawsAtTheEnds)
{
	struct Case {
		int r;
		float dir, shear_dir, spd, shear_spd, turb;
		int seed;
	} cases[] = {{0, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0}, {32767, 60.0f, 20.0f, 10.0f, 5.0f, 1.0f, 127}};
	for (const Case& c : cases) {
		fixed_r = c.r;
		INITGEN_defaults();
		for (int i = 0; i < 3; i++) {
			EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[i], c.dir) << c.r;
			EXPECT_FLOAT_EQ(atm.set_shear_dir[i], c.shear_dir) << c.r;
			EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[i], c.spd) << c.r;
			EXPECT_FLOAT_EQ(atm.set_shear_spd_kts[i], c.shear_spd) << c.r;
			EXPECT_FLOAT_EQ(atm.set_turb_inc[i], c.turb) << c.r;
		}
		EXPECT_EQ(atm.weather_seed, c.seed) << c.r;
	}
}

// The draws are taken layer by layer, five per layer, the weather seed last.
int sequence_n;
// Returns 0, 1000, 2000 and so on, so each value reveals which draw a field came from. Sixteen
// draws end at 15000, well inside the range.
int counting_draw() { return (sequence_n++) * 1000; }

TEST_F(Defaults, DrawOrder)
{
	sequence_n = 0;
	INITGEN_draw = counting_draw;
	INITGEN_defaults();
	for (int i = 0; i < 3; i++) {
		// Direction is the first draw of its layer and turbulence the fifth: layer 2 takes 10000
		// for direction and 14000 for turbulence.
		EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[i], 30.0f + 30.0f * flt_rand_at((5 * i) * 1000, -1, 1));
		EXPECT_FLOAT_EQ(atm.set_turb_inc[i], flt_rand_at((5 * i + 4) * 1000, 0, 1));
	}
	// The sixteenth draw is 15000, which gives 58 after integer division.
	EXPECT_EQ(atm.weather_seed, 15000 * 128 / 32768);
}

// A general preferences file replaces the stored fields and leaves the others at their defaults.
TEST_F(Defaults, PreferencesReplaceOnlyWhatTheyStore)
{
	namespace fs = std::filesystem;
	fs::path dir = vl_test::make_temp_folder("vl_control_prefs");
	std::string path = (dir / "general.prf").string();
	// A constant draw makes both INITGEN_defaults calls below produce the same values.
	fixed_r = 100;
	INITGEN_defaults();
	// Every default changed, then written: the file holds the stored ones.
	stg.numacf = 4;
	mnw.locl_date_jan1 = 200;
	nav.Nfreq[0] = 10900;
	rel.real_MTBF_hours = 5.0f;
	C_to_C("Other.txt", msc.log_pilot);
	mnw.locl_time = 100.0f;
	atm.therm_alt_ft = 1.0f;
	nav.marker_aud = 0;
	ren.hud_brt = 0.1f;
	stg.cus_alt = 1.0f;
	ASSERT_EQ(PRF_sim_prefs(1, 7, path), 1);
	// Wipes the changes from memory, so any changed value seen after the read must have come from
	// the file.
	INITGEN_defaults();
	ASSERT_EQ(PRF_sim_prefs(1, 6, path), 1);
	EXPECT_EQ(stg.numacf, 4);
	EXPECT_EQ(mnw.locl_date_jan1, 200);
	EXPECT_EQ(nav.Nfreq[0], 10900);
	EXPECT_FLOAT_EQ(rel.real_MTBF_hours, 5.0f);
	EXPECT_STREQ(msc.log_pilot, "Other.txt");
	// From here on, fields that were changed before the write are back at their defaults, which
	// shows the file doesn't carry them.
	EXPECT_FLOAT_EQ(mnw.locl_time, 28800.0f);
	EXPECT_FLOAT_EQ(atm.therm_alt_ft, 10000.0f);
	EXPECT_EQ(nav.marker_aud, 1);
	EXPECT_FLOAT_EQ(ren.hud_brt, 0.75f);
	EXPECT_NEAR(stg.cus_alt, 1524.0f, 0.01f);
	EXPECT_STREQ(stg.def_apt_idst, "KSBD");
}

}  // namespace

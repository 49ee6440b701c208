// The legacy instruments of older aircraft under the whole simulator, each run on a copied
// installation with a fixture aircraft written into it and loaded by a "VEHN" datagram (the
// steps are in legacy_e2e_run.h). The airliner engages heading hold from its autopilot panel,
// turns its HSI's bug and changes its ECAM page; the trainer tunes NAV1 to a VOR of the shipped
// navigation data and sets a transponder code by clicks on its radio stack, and drags its
// throttle, sets its flaps and its altimeter's setting. Each run keeps a screenshot before and
// after, compared with the reviewed references in tests/panel/references (VL_WRITE_REFERENCES=1
// writes them, VL_KEEP_PICTURES=<folder> copies them there for a look), and checks that the
// faces clicked changed between them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "tests/panel/e2e/legacy_e2e_run.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/panel/support/legacy_fixture_core.h"
#include "tests/panel/support/legacy_fixture_flight.h"
#include "tests/panel/support/legacy_fixture_radio.h"
#include "tests/support/private_install.h"
#include "tests/support/reference_picture.h"
#include "tests/support/sim_driver.h"

namespace {

std::vector<legacy_fixture_slot> joined(const legacy_fixture_slot* a, int na, const legacy_fixture_slot* b, int nb)
{
	std::vector<legacy_fixture_slot> v(a, a + na);
	v.insert(v.end(), b, b + nb);
	return v;
}

// The trainer's own layout with another group of instruments after it.
std::vector<legacy_fixture_slot> trainer_with(const legacy_fixture_slot* b, int nb)
{
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_slots(&n);
	return joined(s, n, b, nb);
}

// The share of a face's pixels (about (dx, dy) from its slot) that changed between two kept
// screenshots.
float changed(const rgb_picture& before, const rgb_picture& after, int slot, int side, float dx = 0, float dy = 0)
{
	return compare_pictures(LEGACY_E2E_part(before, slot, side, dx, dy), LEGACY_E2E_part(after, slot, side, dx, dy)).share;
}

// Buses up: the battery, the avionics and the inverters switched on, a few frames to settle.
void power_up()
{
	stg.battery = 1, stg.avionics = 1;
	for (int i = 0; i < 2; i++) stg.inverter[i] = 1;
	pass(5);
}

// ---------------------------------------------------------------- the airliner's autopilot
const char* kAirStem = "B747-400_legacy";
const char* const kAirPictures[] = {"legacy_e2e_airliner_before", "legacy_e2e_airliner_after"};

void airliner_in_child()
{
	LEGACY_E2E_load(LEGACY_AIRLINER, kAirStem);
	if (::testing::Test::HasFatalFailure()) return;
	power_up();
	int hdg = LEGACY_E2E_slot_of(246), hsi = LEGACY_E2E_slot_of(116), ecam = LEGACY_E2E_slot_of(199);
	int page3 = LEGACY_E2E_slot_of(209);
	ASSERT_TRUE(hdg >= 0 && hsi >= 0 && ecam >= 0 && page3 >= 0);
	nav.mode_hdng = 9, nav.mode_ecam = 0, nav.hdg_hold_mag = 90;
	pass(3);
	rgb_picture before = LEGACY_E2E_keep(kAirPictures[0]);

	LEGACY_E2E_click(hdg, 0, 0);
	EXPECT_EQ(nav.mode_hdng, 11) << "heading hold engaged by the HDG button";
	for (int i = 0; i < 30; i++) LEGACY_E2E_click(hsi, 58, -56, 0);  // the bug knob's raising half
	pass(2);
	EXPECT_NEAR(nav.hdg_hold_mag, 120, 0.01f) << "thirty clicks on the bug knob";
	LEGACY_E2E_click(page3, 0, 0);
	EXPECT_EQ(nav.mode_ecam, 3) << "the fourth page button";
	rgb_picture after = LEGACY_E2E_keep(kAirPictures[1]);
	EXPECT_EQ(nav.mode_hdng, 11) << "still engaged";
	EXPECT_GT(changed(before, after, hdg, 24), 0.05f) << "the HDG lamp";
	EXPECT_GT(changed(before, after, hsi, 120), 0.02f) << "the HSI's bug";
	EXPECT_GT(changed(before, after, ecam, 120), 0.05f) << "the ECAM's page";
}

// ---------------------------------------------------------------- the trainer's radios
const char* kRadioStem = "172SP_legacy_radio";
const char* const kRadioPictures[] = {"legacy_e2e_radios_before", "legacy_e2e_radios_after"};

// The VOR of the shipped navigation data nearest the aircraft.
const vec_nav_struct* nearest_vor()
{
	const vec_nav_struct* best = nullptr;
	double best_d = 1e30, c = std::cos(flt[0].dob_lat * 3.14159265358979 / 180.0);
	for (const vec_nav_struct& n : vec_nav) {
		if (n.type != 3 || n.frq < 10800 || n.frq > 11795) continue;
		double dy = n.lat - flt[0].dob_lat, dx = (n.lon - flt[0].dob_lon) * c, d = dx * dx + dy * dy;
		if (d < best_d) best_d = d, best = &n;
	}
	return best;
}

void radios_in_child()
{
	LEGACY_E2E_load(LEGACY_TRAINER, kRadioStem);
	if (::testing::Test::HasFatalFailure()) return;
	power_up();
	stg.tran_mode = 1;
	int navcom = LEGACY_E2E_slot_of(223), xpdr = LEGACY_E2E_slot_of(239);
	ASSERT_TRUE(navcom >= 0 && xpdr >= 0);
	const vec_nav_struct* vor = nearest_vor();
	ASSERT_NE(vor, nullptr) << "no VOR in the shipped navigation data";
	int target = vor->frq, code = 4352;
	std::printf("tuning NAV1 from %d to %s on %d\n", nav.Nfreq[0], vor->nav_id, target);
	pass(2);
	rgb_picture before = LEGACY_E2E_keep(kRadioPictures[0]);

	// NAV1's knob pair: the outer ring's upper right raises the MHz, the inner knob's a channel.
	const float kx = 51, ky = -15;
	for (int i = 0; i < 12 && nav.Nfreq[0] / 100 != target / 100; i++) LEGACY_E2E_click(navcom, kx + 8, ky + 8, 0);
	for (int i = 0; i < 60 && nav.Nfreq[0] != target; i++) LEGACY_E2E_click(navcom, kx + 3, ky + 3, 0);
	// The transponder's four digit knobs, right halves raising their digit.
	const float digit_x[4] = {-37, -14, 9, 32};
	const int place[4] = {1000, 100, 10, 1};
	for (int d = 0; d < 4; d++)
		for (int i = 0; i < 8 && nav.transponder / place[d] % 10 != code / place[d] % 10; i++)
			LEGACY_E2E_click(xpdr, digit_x[d] + 3, -11 + 3, 0);
	pass(10);
	EXPECT_EQ(nav.Nfreq[0], target) << "NAV1 tuned by clicks";
	EXPECT_STREQ(nav.nav_id[0], vor->nav_id) << "the VOR received";
	EXPECT_EQ(nav.transponder, code);
	rgb_picture after = LEGACY_E2E_keep(kRadioPictures[1]);
	EXPECT_GT(changed(before, after, navcom, 36, 40, 13), 0.01f) << "the NAV window";
	EXPECT_GT(changed(before, after, xpdr, 40, -2, 10), 0.01f) << "the code window";
}

// ---------------------------------------------------------------- the trainer's levers
const char* kFlightStem = "172SP_legacy_flight";
const char* const kFlightPictures[] = {"legacy_e2e_levers_before", "legacy_e2e_levers_after"};

void levers_in_child()
{
	LEGACY_E2E_load(LEGACY_TRAINER, kFlightStem);
	if (::testing::Test::HasFatalFailure()) return;
	power_up();
	int thro = LEGACY_E2E_slot_of(48), flap = LEGACY_E2E_slot_of(62), alt = LEGACY_E2E_slot_of(95);
	ASSERT_TRUE(thro >= 0 && flap >= 0 && alt >= 0);
	flt[0].CONT_thro_ref[0] = 0, flt[0].flap_rqst = 0, nav.baro_setting_HG = 29.92f;
	pass(3);
	rgb_picture before = LEGACY_E2E_keep(kFlightPictures[0]);

	// The throttle pressed near the bottom of its travel and dragged to the top, a step a frame.
	mouse_move(LEGACY_E2E_X(thro, 0), LEGACY_E2E_Y(thro, -28));
	mouse_button(LEGACY_E2E_X(thro, 0), LEGACY_E2E_Y(thro, -28), 1);
	pass();
	for (int i = 1; i <= 8; i++) {
		mouse_move(LEGACY_E2E_X(thro, 0), LEGACY_E2E_Y(thro, -28 + 7.5f * (float)i));
		pass();
	}
	mouse_button(LEGACY_E2E_X(thro, 0), LEGACY_E2E_Y(thro, 32), 0);
	pass(2);
	EXPECT_GT(flt[0].CONT_thro_ref[0], 0.9f) << "dragged to full throttle";
	// The flap lever pressed two thirds down its travel.
	LEGACY_E2E_click(flap, 0, 28 - 56 * 2.0f / 3.0f);
	EXPECT_GT(flt[0].flap_rqst, 0.3f) << "a lower flap detent";
	// The altimeter's knob right of and above its diagonal: 0.01 inch a click.
	for (int i = 0; i < 30; i++) LEGACY_E2E_click(alt, -42, -50, 0);
	pass(10);
	EXPECT_NEAR(nav.baro_setting_HG, 30.22f, 1e-3f);
	rgb_picture after = LEGACY_E2E_keep(kFlightPictures[1]);
	EXPECT_GT(changed(before, after, thro, 60), 0.02f) << "the throttle lever";
	EXPECT_GT(changed(before, after, flap, 60), 0.02f) << "the flap lever";
	EXPECT_GT(changed(before, after, alt, 100), 0.02f) << "the altimeter's needles";
}

template <size_t N>
std::vector<std::string> names(const char* const (&p)[N])
{
	return std::vector<std::string>(p, p + N);
}

}  // namespace

TEST(LegacyInstrumentsInTheSimulator, AirlinerHeadingHoldBugAndEcamPageByClicks)
{
	if (DS_is_child()) return airliner_in_child();
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_core_airliner_slots(&n);
	LEGACY_E2E_run("legacy_e2e_air", LEGACY_AIRLINER, std::vector<legacy_fixture_slot>(s, s + n), kAirStem,
	               "LegacyInstrumentsInTheSimulator.AirlinerHeadingHoldBugAndEcamPageByClicks", names(kAirPictures));
}

TEST(LegacyInstrumentsInTheSimulator, TrainerTunesAVorAndSetsACodeByClicks)
{
	if (DS_is_child()) return radios_in_child();
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_radio_slots(LEGACY_FIX_TRAINER, &n);
	LEGACY_E2E_run("legacy_e2e_rad", LEGACY_TRAINER, trainer_with(s, n), kRadioStem,
	               "LegacyInstrumentsInTheSimulator.TrainerTunesAVorAndSetsACodeByClicks", names(kRadioPictures));
}

TEST(LegacyInstrumentsInTheSimulator, TrainerThrottleFlapsAndBaroByTheMouse)
{
	if (DS_is_child()) return levers_in_child();
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_trainer_flight_slots(&n);
	LEGACY_E2E_run("legacy_e2e_flt", LEGACY_TRAINER, trainer_with(s, n), kFlightStem,
	               "LegacyInstrumentsInTheSimulator.TrainerThrottleFlapsAndBaroByTheMouse", names(kFlightPictures));
}

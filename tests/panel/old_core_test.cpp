// The legacy panel's heading and navigation indicators, ECAM, autopilot panel, small gauges,
// timer, radio altimeter, stormscope and variometer through the kit's recording, with the
// mouse set in mnw and the key presses and tones recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "devices/HL_JOY.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_core.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/p_gauges.h"
#include "support/legacy_fixture_core.h"
#include "support/legacy_recording.h"
#include "support/panel_hooks.h"

namespace {

// One call to a sound hook. A stop carries no pitch, so its ratio is stored as 0; the last float
// that the play and tune hooks receive is dropped.
struct tone {
	char what;  // 'p' play, 's' stop, 't' tune
	int slot;
	float ratio;
};
// Grows over all the frames of a test until it is cleared. A check of what one frame did must
// clear it first, as the variometer test does, while the radio altimeter tests count over many
// frames.
std::vector<tone> tones;
void rec_play(int slot, float f, float) { tones.push_back({'p', slot, f}); }
void rec_stop(int slot) { tones.push_back({'s', slot, 0}); }
void rec_tune(int slot, float f, float) { tones.push_back({'t', slot, f}); }

// The arguments of one call through OLD_ecam_gauge. With rec_gauge in that hook the gauges
// themselves draw nothing, so the engine page is judged by which gauges it asks for, where and in
// what order.
struct gauge_call {
	int type;
	float x, y;
	int en, ecam;
};
std::vector<gauge_call> gauges;
void rec_gauge(int type, float x, float y, int en, int ecam) { gauges.push_back({type, x, y, en, ecam}); }

// The autopilot's own handling of its mode keys, as the key handler does it.
void autopilot_keys(int kind, int code)
{
	// Other kinds of key event also arrive here and must not change a mode, or one press could
	// toggle it twice.
	if (kind != 2) return;
	// SetUp gives keys 10 to 20 the codes 'a' to 'k', and the key's index doubles as the mode
	// number it engages. The cast keeps a char above 127 comparable with the non-negative code.
	for (int f = 10; f <= 20; f++) {
		if ((unsigned char)mnw.key[f] != code) continue;
		int* m = nullptr;
		// By default this equals f, so the second comparison below adds nothing. Keys 18 and 20
		// also have a following mode, 19 or 21, which the same key must switch off.
		int off_too = f;
		if (f == 10) m = &nav.mode_thro;
		if (f == 11 || f == 12) m = &nav.mode_hdng;
		if (f >= 13 && f <= 17) m = &nav.mode_alt_;
		if (f == 18) m = &nav.mode_hnav, off_too = 19;
		if (f == 20) m = &nav.mode_vnav, off_too = 21;
		// 9 stands for off. Modes that share a variable replace one another: with mode_hdng at 11,
		// key 12 gives 12 and a second press gives 9. With mode_hnav at 19, key 18 gives 9 and not
		// 18. Key 19 has no variable, so it changes nothing.
		if (m) *m = (*m == f || *m == off_too) ? 9 : f;
	}
}

// A needle as drawn: type, hub (slot units) and angle.
using needle = legacy_needle;

// Base of the recorded tests. The panel routines work on global state, so SetUp rebuilds what they
// read, puts recorders in the sound, gauge and key hooks, and collects the drawing in recs. A test
// then sets its inputs, calls frame() and reads recs through the decoding helpers.
class OldCore : public ::testing::Test {
protected:
	void SetUp() override
	{
		OGL_init_colors();
		// These are globals shared by every test in the program, so values left by an earlier test
		// would otherwise leak into this one. Only vehicle 0 is rebuilt.
		std::memset(&veh[0], 0, sizeof(veh_struct));
		std::memset(&flt[0], 0, sizeof(flt_struct));
		std::memset(&stg, 0, sizeof(stg));
		std::memset(&nav, 0, sizeof(nav));
		// Has to come after the whole vehicle is zeroed, which would wipe it. All bits set reads
		// as -1 in a signed integer, so no slot holds kind 0 by accident.
		std::memset(&veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
		std::memset(&atm, 0, sizeof(atm));
		// 9 is the off value, so the zeroes left by clearing nav would not do; this must follow
		// that clearing.
		nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
		veh[0].num_engines = 1;
		stg.battery = stg.avionics = 1;
		// Well above the supply limit: the tests below find the instruments dark at 0.1 and the
		// autopilot panel lit at 0.11. A test of an unpowered panel lowers this value.
		flt[0].ENGN_bat_volt[0] = 1.0f;
		LEGACY_REC_start_window(300, 200);
		mnw.timr_time = mnw.locl_time = 0, mnw.timer_running = 0;
		con.lcl_T_cel = 15;
		// Clears the other key assignments first, so that keys 10 to 20 alone carry a code and a
		// recorded key press can be traced to one function.
		for (int f = 0; f < 97; f++) mnw.key[f] = 0;
		for (int f = 10; f <= 20; f++) mnw.key[f] = (char)('a' + f - 10);
		ren.tex_dx_tot[472] = 512;
		// con is not cleared here, and some tests overwrite g, msctofpm or mtrstoft to get round
		// numbers. Setting them again for each test undoes that.
		con.mtrstoft = 3.2808399f, con.mtrstonm = 1.0f / 1852.0f, con.degtorad = (float)M_PI / 180.0f;
		con.g = 9.8f, con.msctofpm = 196.850394f, con.kgstolbs = 2.2046226f, con.msctokts = 1.9438445f;
		con.rsctorpm = 9.5492966f, con.nm_to_sm = 1.15078f;
		// The panel modules remember things between frames, such as the strikes on the stormscope.
		// Without these resets the outcome would depend on the order in which the tests run.
		OLD_nav_reset();
		OLD_small_reset();
		OLD_alerts_reset();
		tones.clear();
		gauges.clear();
		OLD_sound_play = rec_play, OLD_sound_stop = rec_stop, OLD_sound_tune = rec_tune;
		OLD_ecam_gauge = rec_gauge;
		panel_keys.clear();
		panel_key_action = autopilot_keys;
		recs.clear();
		// The recorder keeps the address of a member of this fixture, so recording must end before
		// the fixture object is destroyed.
		OLD_recorder = &recs;
	}
	void TearDown() override
	{
		LEGACY_REC_stop();
		panel_key_action = nullptr;
		// The hook is global; left as it is, later tests in the same program would go on recording
		// gauges instead of drawing them.
		OLD_ecam_gauge = OLD_update_eng_asi;
	}
	// Runs one frame of kind k through its routine with the origin at (300, 200); the press
	// edge is cleared afterwards.
	void frame(int k, void (*routine)())
	{
		// After the call recs holds the drawing of this one frame, which is why the tests can
		// compare exact counts.
		recs.clear();
		ins_type = k;
		// A routine may move the origin: the course indicator leaves it 47 units to the left for
		// kind 131. Putting it back lets several frames in one test start from the same place.
		// ins_type needs no such care, as it is set on each call.
		float wx = mnw.win_x, wy = mnw.win_y;
		routine();
		mnw.win_x = wx, mnw.win_y = wy;
		// A click must count for one frame only. Otherwise a second frame() in the same test would
		// step a knob or toggle a button again.
		mnw.mouse_clicked = 0;
	}
	// Mouse at (x, y) slot units from the origin; a press edge unless held.
	void press(float x, float y, bool held = false) { LEGACY_REC_press(x, y, held); }
	void release() { LEGACY_REC_release(); }
	std::vector<OLD_rec> of(int kind) const { return LEGACY_REC_of(recs, kind); }
	std::vector<std::string> texts() const { return LEGACY_REC_texts(recs); }
	std::vector<float> numbers() const { return LEGACY_REC_numbers(recs); }
	// The needles drawn, decoded from their quads.
	std::vector<needle> needles() const { return LEGACY_REC_needles(recs); }
	std::vector<needle> needles_of(int type) const { return LEGACY_REC_needles_of(recs, type); }
	// The states of kind k's handle sprites drawn, in order (the first state of the same art
	// and colour: an annunciator strip reads 0 whatever its state).
	std::vector<int> handles(int k) const
	{
		std::vector<int> out;
		for (const legacy_handle& h : LEGACY_REC_handles(recs, k)) out.push_back(h.state);
		return out;
	}
	std::vector<OLD_rec> recs;
};

float angle_diff(float a, float b)
{
	// Folds the difference into -180 to 180 before taking its size, so angles on both sides of
	// north compare as close. For 10 and 350: 10 - 350 + 540 = 200, the remainder is 200, less 180
	// is 20. The 540 keeps the sum positive as long as a is not more than 540 below b.
	float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
	return std::fabs(d);
}

}  // namespace

// ================================================================ heading and navigation

TEST_F(OldCore, GyroBugSitsOnTheCardAndItsKnobHalvesTurnIt)
{
	nav.hdg_hold_mag = 90;
	frame(109, OLD_update_DG_HSI);
	auto bug = needles_of(21);
	ASSERT_EQ(bug.size(), 1u);
	EXPECT_NEAR(bug[0].x, 56.0f, 0.01f);  // rose half size 59, three units inside
	EXPECT_NEAR(bug[0].y, 0.0f, 0.01f);
	EXPECT_NEAR(bug[0].angle, 90.0f, 0.01f);
	ASSERT_EQ(needles_of(19).size(), 1u);  // the lubber mark
	// Offsets from the knob's centre at (48, -56). The knob is split along a diagonal: up and to
	// the right adds a degree, down and to the left takes one off, and (3, -3) lies on the
	// dividing line and changes nothing.
	struct { float dx, dy, bug; } cases[] = {{3, 3, 91}, {-3, -3, 89}, {3, -3, 90}};
	for (auto c : cases) {
		nav.hdg_hold_mag = 90;
		press(48 + c.dx, -56 + c.dy);
		frame(109, OLD_update_DG_HSI);
		EXPECT_FLOAT_EQ(nav.hdg_hold_mag, c.bug) << c.dx << " " << c.dy;
	}
}

TEST_F(OldCore, EachKindReactsOnlyToItsOwnKnobs)
{
	// Presses on the upper-right half of the left and right knob of each face.
	struct { int kind; float x, y; bool drift, course, bug; } cases[] = {
	    {479, 49, -56, true, false, false},  {109, 48, -56, true, false, true},
	    {110, 55, -59, false, true, true},   {114, 55, -57, false, true, true},
	    {118, 55, -72, false, true, true},   {119, 55, -59, false, false, false},
	};
	for (auto c : cases) {
		// Side 0 presses the left knob and side 1 the right. The table gives the right knob's
		// centre, so its x is negated for the left one.
		for (int side = 0; side < 2; side++) {
			// Set again before each press, since the press before may have moved any of them. All
			// start at 10, so an unwanted change shows up as well as a missing one.
			flt[0].dg_drift[0] = 10, nav.OBS_mag[0] = nav.OBS_mag[1] = 10, nav.hdg_hold_mag = 10;
			nav.HSIsel = 0;
			press(side == 0 ? -c.x + 3 : c.x + 3, c.y + 3);
			frame(c.kind, OLD_update_DG_HSI);
			if (side == 0) {
				// The press is on the half that steps upwards, yet the drift falls from 10 to 9:
				// the drift knob works against the step, while course and bug go up to 11.
				EXPECT_FLOAT_EQ(flt[0].dg_drift[0], c.drift ? 9 : 10) << c.kind;
				// Kinds 113 to 115 set the second course, OBS_mag[1], and the others the first. In
				// this table kind 114 is the one that takes the second.
				int w = c.kind >= 113 && c.kind <= 115 ? 1 : 0;
				EXPECT_FLOAT_EQ(nav.OBS_mag[w], c.course ? 11 : 10) << c.kind;
			} else {
				EXPECT_FLOAT_EQ(nav.hdg_hold_mag, c.bug ? 11 : 10) << c.kind;
			}
		}
	}
}

TEST_F(OldCore, DriftKnobHeldTwoSecondsTurnsSixtyDegreesAgainstTheStep)
{
	flt[0].dg_drift[0] = 0;
	// The step is positive but the drift goes down, and it wraps below 0: 60 degrees back from 0
	// is 300. Over 40 frames that is 1.5 degrees a frame.
	press(-48 + 3, -56 + 3, true);  // upper-right half: a positive step
	for (int i = 0; i < 40; i++) frame(109, OLD_update_DG_HSI);
	EXPECT_NEAR(flt[0].dg_drift[0], 300.0f, 0.01f);
}

TEST_F(OldCore, HsiWindowsFollowTheSourceSelector)
{
	// Selector 2 reads index 4, not index 2, so distinct values are put at 4 and at 0 to show
	// which one was used.
	nav.OBS_mag[4] = 123, nav.dme_dist_nm[4] = 150, nav.OBS_mag[0] = 45;
	// The distance comes before the course and is capped: 150 reads as 99. Selectors 3 and -1 have
	// no source, so neither window shows a number, even with a distance available.
	struct { int sel, dme; std::vector<float> shown; } cases[] = {
	    {2, 0, {123}}, {2, 1, {99, 123}}, {0, 0, {45}}, {3, 1, {}}, {-1, 1, {}},
	};
	for (const auto& c : cases) {
		nav.HSIsel = c.sel, nav.has_dme[4] = nav.has_dme[0] = c.dme;
		frame(117, OLD_update_DG_HSI);
		EXPECT_EQ(numbers(), c.shown) << c.sel << " " << c.dme;
	}
}

TEST_F(OldCore, HeadingTapeMarkersShowWithinTheirWindow)
{
	flt[0].psi_ind_mag[1] = 0;
	// The marker moves 1.2 units a degree, so 40 degrees lies at 48. A bug at 320 is 40 degrees to
	// the left after wrapping and gives -48, the same as -40. At 50 degrees it is outside the tape
	// and left out altogether.
	struct { float bug; bool shown; float x; } cases[] = {{40, true, 48}, {50, false, 0}, {-40, true, -48}, {320, true, -48}};
	for (auto c : cases) {
		// The course is kept far from the heading so that its marker, needle type 49, has no
		// reason to appear in any of the cases.
		nav.hdg_hold_mag = c.bug, nav.OBS_mag[0] = 200;
		frame(167, OLD_update_DG_HSI);
		auto m = needles_of(22);
		ASSERT_EQ(m.size(), c.shown ? 1u : 0u) << c.bug;
		if (c.shown) {
			EXPECT_NEAR(m[0].x, c.x, 0.01f) << c.bug;
		}
		EXPECT_TRUE(needles_of(49).empty());  // the course 200 degrees away
	}
	stg.avionics = 0;  // a glass kind without avionics draws nothing
	frame(167, OLD_update_DG_HSI);
	EXPECT_TRUE(recs.empty());
}

TEST_F(OldCore, ArcShowsTheUpperHalfBelowTheSlotWithItsReadout)
{
	// Past a full turn on purpose: the readout must fold it, 372 - 360 = 12.
	flt[0].psi_ind_mag[1] = 372;
	frame(168, OLD_update_DG_HSI);
	auto clip = of(OLD_CLIP);
	ASSERT_EQ(clip.size(), 1u);
	// The clipping box reaches from 30 below the origin to 70 above it, that is 100 high. The
	// drawing is moved down by 30, and the readout moves with it from 60 to 30 above the origin.
	EXPECT_FLOAT_EQ(clip[0].x[0], 300 - 100);
	EXPECT_FLOAT_EQ(clip[0].y[0], 200 - 30);
	EXPECT_FLOAT_EQ(clip[0].y[1], 200 + 70);
	EXPECT_EQ(of(OLD_CLIP_END).size(), 1u);
	auto n = of(OLD_NUMBER);
	ASSERT_EQ(n.size(), 1u);
	EXPECT_FLOAT_EQ(n[0].value, 12);
	EXPECT_FLOAT_EQ(n[0].y[0], 200 + 60 - 30);
}

TEST_F(OldCore, CourseIndicatorKnobLeavesTheKindAndOrigin)
{
	// Kinds 131 and 483 leave ins_type at 42 and 43 with the origin 47 units to the left, while
	// 480 and 481 leave both alone. Whatever runs after this routine sees those changes.
	struct { int kind, w, after; float dx; } cases[] = {{480, 0, 480, 0}, {481, 1, 481, 0}, {131, 0, 42, -47}, {483, 1, 43, -47}};
	for (auto c : cases) {
		ins_type = c.kind;
		// Called directly and not through frame(), which would put the origin back and hide what
		// is being checked.
		mnw.win_x = 300, mnw.win_y = 200;
		OLD_update_VOR_GS(c.w);
		EXPECT_EQ(ins_type, c.after) << c.kind;
		EXPECT_FLOAT_EQ(mnw.win_x, 300 + c.dx) << c.kind;
	}
}

TEST_F(OldCore, TwoDotsOfDeviationSlideOrTiltTheNeedle)
{
	nav.hdef_dots[0] = 2, nav.vdef_dots[0] = -1;
	// Two dots move the sliding needle 20.4 units, 10.2 a dot. Kind 482 hangs its needle from a
	// hub at y 34 and swings it instead: 144 is 36 degrees short of straight down at 180, so the
	// tip also goes to the right.
	struct { int kind; float x, y, a; } cases[] = {{131, 20.4f, -34, 0}, {480, 20.4f, -34, 0}, {482, 0, 34, 144}};
	for (auto c : cases) {
		ins_type = c.kind;
		recs.clear();
		OLD_update_VOR_GS(0);
		// Kind 131, the first case, leaves the origin shifted; without this the next case would be
		// drawn from the wrong place.
		mnw.win_x = 300, mnw.win_y = 200;
		auto n = needles_of(48);
		ASSERT_EQ(n.size(), 2u) << c.kind;
		EXPECT_NEAR(n[0].x, c.x, 0.01f) << c.kind;
		EXPECT_NEAR(n[0].y, c.y, 0.01f) << c.kind;
		EXPECT_NEAR(angle_diff(n[0].angle, c.a), 0.0f, 0.01f) << c.kind;
	}
}

TEST_F(OldCore, CourseIndicatorFlags)
{
	// The first state follows ntf: 1 gives 1, 2 gives 0 and 0 gives 2. The two cases with nav_type
	// 3 draw a second flag, state 4, as well.
	struct { int ntf, type; std::vector<int> states; } cases[] = {
	    {1, 4, {1}}, {2, 3, {0, 4}}, {0, 3, {2, 4}},
	};
	for (const auto& c : cases) {
		nav.ntf[0] = c.ntf, nav.nav_type[0] = c.type;
		frame(480, [] { OLD_update_VOR_GS(0); });
		EXPECT_EQ(handles(480), c.states) << c.ntf;
	}
}

TEST_F(OldCore, RmiNeedleTurnsThroughNorthNeverFasterThanItsRate)
{
	nav.rel_bearing[2] = 350;
	// Lets the needle settle on 350 first, because it moves at a limited rate and does not jump to
	// its bearing.
	for (int i = 0; i < 100; i++) frame(142, OLD_update_RMI_ADF);
	// From 350 to 10 is 20 degrees through north but 340 the other way. Plain subtraction gives
	// -340, so this catches a needle that forgets to wrap.
	nav.rel_bearing[2] = 10;
	float last = 350;
	for (int i = 0; i < 200; i++) {
		frame(142, OLD_update_RMI_ADF);
		auto n = needles_of(16);
		ASSERT_EQ(n.size(), 1u);
		float a = std::fmod(n[0].angle + 360.0f, 360.0f);
		// 45 degrees a second times the frame's length is the most a single frame may add; the
		// margin is for rounding.
		EXPECT_LE(angle_diff(a, last), 45.0f * mnw.prd_FM + 0.01f);
		EXPECT_TRUE(a >= 349.9f || a <= 10.1f) << a;  // through north, never round by 180
		last = a;
	}
	EXPECT_NEAR(angle_diff(last, 10), 0.0f, 0.05f);
}

TEST_F(OldCore, SlavedCardFollowsOnlyWithPowerAndAnInverter)
{
	// Either inverter is enough, but each has its own failure entry: 50 for the first and 51 for
	// the second, with 6 meaning failed here. The fifth case has a running inverter and too little
	// battery voltage, and the card still stays at 5.
	struct { float volt; int inv0, fail50, inv1, fail51; bool follows; } cases[] = {
	    {1, 1, 0, 0, 0, true},  {1, 0, 0, 1, 0, true},  {1, 1, 6, 0, 0, false},
	    {1, 0, 0, 1, 6, false}, {0.1f, 1, 0, 1, 0, false}, {1, 0, 0, 0, 0, false},
	};
	for (auto c : cases) {
		nav.card_psi_mag[0] = 5, flt[0].psi_ind_mag[1] = 77;
		flt[0].ENGN_bat_volt[0] = c.volt;
		stg.inverter[0] = c.inv0, stg.inverter[1] = c.inv1;
		flt[0].fail_stat[50] = (char)c.fail50, flt[0].fail_stat[51] = (char)c.fail51;
		frame(145, OLD_update_RMI_ADF);
		EXPECT_FLOAT_EQ(nav.card_psi_mag[0], c.follows ? 77 : 5) << c.volt << c.inv0 << c.fail50 << c.inv1 << c.fail51;
	}
}

TEST_F(OldCore, RmiDmeWindowsAndSourceButtons)
{
	nav.RMI_L_adf = 1, nav.RMI_R_adf = 0;
	// The left window has no distance to show and gets dashes; the right one has 120 and is capped
	// at 99.
	nav.has_dme[2] = 0, nav.has_dme[1] = 1, nav.dme_dist_nm[1] = 120;
	frame(156, OLD_update_RMI_ADF);
	auto t = of(OLD_TEXT);
	ASSERT_EQ(t.size(), 1u);
	EXPECT_STREQ(t[0].text, "---");
	EXPECT_FLOAT_EQ(t[0].x[0], 300 - 56);
	EXPECT_EQ(numbers(), std::vector<float>{99});
	EXPECT_EQ(handles(156), std::vector<int>{4});
	// The button is a logical not, so any non-zero value, 5 or -2 alike, goes to 0 and only 0 goes
	// to 1.
	struct { int before, after; } cases[] = {{5, 0}, {0, 1}, {1, 0}, {-2, 0}};
	for (auto c : cases) {
		nav.RMI_L_adf = c.before;
		press(-55, -58);
		frame(156, OLD_update_RMI_ADF);
		EXPECT_EQ(nav.RMI_L_adf, c.after) << c.before;
		EXPECT_EQ(mnw.cursor_type, 10);
	}
}

TEST_F(OldCore, SelectorsOutOfRangeDrawTheCardWithoutTheirNeedle)
{
	// The selector picks an entry of the bearing array, so a value outside its range must be
	// caught before it is used as an index. The card does not depend on it and is still drawn.
	for (int sel : {3, -1, 1000}) {
		nav.RMIsel = sel;
		frame(151, OLD_update_RMI_ADF);
		EXPECT_TRUE(needles().empty()) << sel;
		EXPECT_EQ(of(OLD_QUAD).size(), 1u) << sel;  // the card alone
	}
	// Selector 2 is the last valid one and, as on the HSI, it reads index 4.
	nav.RMIsel = 2, nav.rel_bearing[4] = 30;
	frame(151, OLD_update_RMI_ADF);
	EXPECT_EQ(needles_of(16).size(), 1u);
}

// ================================================================ ECAM

TEST_F(OldCore, EcamThirdButtonSetsThePageForEverySlot)
{
	veh[0].num_engines = 2;
	// Pages count from 0, so the third button gives page 2. The page is one value shared by all
	// the displays: it is set here through kind 195, and kinds 204 and 197 then show it, each with
	// its own texts.
	press(0, -70);
	frame(195, OLD_update_ECAM_display);
	EXPECT_EQ(nav.mode_ecam, 2);
	EXPECT_EQ(mnw.cursor_type, 10);
	release();
	frame(204, OLD_update_ECAM_display);
	auto t = texts();
	ASSERT_FALSE(t.empty());
	EXPECT_EQ(t[2], "Spindle F/A       ");
	frame(197, OLD_update_ECAM_display);
	EXPECT_EQ(texts(), (std::vector<std::string>{"AILERON ", "RUDDER  ", "ELEVATOR"}));
}

TEST_F(OldCore, EcamCustomFaceHasAnEmptyEnginePage)
{
	veh[0].num_engines = 2;
	// Both lists must be empty, as a page could ask for gauges through the hook and still leave
	// nothing in recs.
	nav.mode_ecam = 0;
	frame(205, OLD_update_ECAM_display);
	EXPECT_TRUE(recs.empty());
	EXPECT_TRUE(gauges.empty());
	nav.mode_ecam = 1;
	frame(205, OLD_update_ECAM_display);
	EXPECT_FALSE(texts().empty());
}

TEST_F(OldCore, EcamEnginePagePlacesTheGauges)
{
	// Each entry is type, x, y, engine and the ecam argument. A twin gets two gauges an engine, at
	// -36 and 36. Three engines share one scale, their pointers 6 units apart, and the last is
	// passed 1 where the others get 2. A single engine gets two different gauges side by side.
	struct { int kind, engines; std::vector<gauge_call> want; } cases[] = {
	    {196, 2, {{461, -36, 30, 0, 1}, {298, -36, -35, 0, 1}, {461, 36, 30, 1, 1}, {298, 36, -35, 1, 1}}},
	    {193, 3, {{463, -40, -10, 0, 2}, {463, -34, -10, 1, 2}, {463, -28, -10, 2, 1}}},
	    {203, 1, {{311, -60, -10, 0, 1}, {309, 0, -10, 0, 1}}},
	};
	nav.mode_ecam = 0;
	for (const auto& c : cases) {
		veh[0].num_engines = c.engines;
		gauges.clear();
		frame(c.kind, OLD_update_ECAM_display);
		ASSERT_EQ(gauges.size(), c.want.size()) << c.kind;
		for (size_t i = 0; i < gauges.size(); i++) {
			EXPECT_EQ(gauges[i].type, c.want[i].type) << c.kind << " " << i;
			EXPECT_FLOAT_EQ(gauges[i].x, c.want[i].x) << c.kind << " " << i;
			EXPECT_FLOAT_EQ(gauges[i].y, c.want[i].y) << c.kind << " " << i;
			EXPECT_EQ(gauges[i].en, c.want[i].en) << c.kind << " " << i;
			EXPECT_EQ(gauges[i].ecam, c.want[i].ecam) << c.kind << " " << i;
		}
	}
}

TEST_F(OldCore, EcamFuelPageOfATwin)
{
	veh[0].num_engines = 2;
	nav.mode_ecam = 1;
	flt[0].m_fuel[0] = 100, flt[0].m_fuel[1] = 200;
	flt[0].ENGN_FF_kgs[0] = 0.05f, flt[0].ENGN_FF_kgs[1] = 0.05f;
	frame(199, OLD_update_ECAM_display);
	auto t = of(OLD_TEXT);
	std::vector<float> ys;
	for (const auto& r : t) ys.push_back(r.y[0] - 200);
	// Nine lines, 10 units apart, with a gap of 20 between the fourth and the fifth, so index 4 is
	// the first line of the lower block.
	EXPECT_EQ(ys, (std::vector<float>{48, 38, 28, 18, -2, -12, -22, -32, -42}));
	EXPECT_EQ(std::string(t[4].text).substr(0, 6), "FF #1:");
	EXPECT_EQ(std::string(t[6].text).substr(0, 10), "ENDURANCE:");
	auto n = of(OLD_NUMBER);
	// Endurance in hours: 300 kg over a total flow of 0.1 kg a second is 3000 seconds, or about
	// 0.83 hours.
	EXPECT_NEAR(n[6].value, 300.0f / 0.1f / 3600.0f, 1e-4f);
	// No fuel flow: the divisor is held, the endurance is large and finite.
	flt[0].ENGN_FF_kgs[0] = flt[0].ENGN_FF_kgs[1] = 0;
	frame(199, OLD_update_ECAM_display);
	n = of(OLD_NUMBER);
	// With the flow held at 0.000001 the result is about 83333 hours, hence the wide tolerance.
	// The number after it is checked only for being finite.
	EXPECT_NEAR(n[6].value, 300.0f / 0.000001f / 3600.0f, 1.0f);
	EXPECT_TRUE(std::isfinite(n[7].value));
}

TEST_F(OldCore, EcamGearTexts)
{
	nav.mode_ecam = 0;
	// The middle word appears only at the two ends of the travel; at 0.5 the gear is between them
	// and the word is left out.
	struct { float g; std::vector<std::string> want; } cases[] = {
	    {1.0f, {"FLAP", "DOWN", "GEAR"}}, {0.0f, {"FLAP", " UP ", "GEAR"}}, {0.5f, {"FLAP", "GEAR"}},
	};
	for (const auto& c : cases) {
		for (int i = 67; i <= 69; i++) veh[0].gear_deploy[i] = c.g;
		frame(203, OLD_update_ECAM_display);
		EXPECT_EQ(texts(), c.want) << c.g;
	}
}

TEST_F(OldCore, EcamFailurePageOfASkidAircraftWithoutHydraulics)
{
	nav.mode_ecam = 4;
	veh[0].is_skid_gear = 1, veh[0].ff_hydraulic = 0, veh[0].num_engines = 1;
	// A failed system is written in colour 51 and a working one in 61. Entry 18 belongs to the
	// ailerons, so the first line changes colour and the elevators below it do not.
	flt[0].fail_stat[18] = 6;
	frame(195, OLD_update_ECAM_display);
	EXPECT_EQ(texts(), (std::vector<std::string>{"AILERONS", "ELEVATORS", "RUDDERS", "L FLAP", "R FLAP", "SLATS",
	                                             "ANTI-ICE", "S.A.S.", "ENGINE #1", "OIL PRES #1", "REVERSE #1"}));
	auto t = of(OLD_TEXT);
	EXPECT_EQ(t[0].color, 51);
	EXPECT_EQ(t[1].color, 61);
	EXPECT_FLOAT_EQ(t[7].y[0] - 215, -22);  // kind 195 raises the origin by 15
}

TEST_F(OldCore, EcamHydraulicPumps)
{
	nav.mode_ecam = 3;
	// N1 must be above 10 for a pump to count as running: 10 gives 51 and 11 gives 61. With one
	// engine both pumps follow it, so the 50 on the second is ignored; a twin has one pump an
	// engine. Engine type 6 and an aircraft without engines show 61 even at zero N1.
	struct { int engines, type; float n1a, n1b; int c1, c2; } cases[] = {
	    {1, 0, 10, 50, 51, 51}, {1, 0, 11, 0, 61, 61}, {2, 0, 50, 5, 61, 51}, {1, 6, 0, 0, 61, 61}, {0, 0, 0, 0, 61, 61},
	};
	for (auto c : cases) {
		veh[0].num_engines = c.engines, veh[0].engn_type[0] = c.type;
		flt[0].ENGN_N1_[0] = c.n1a, flt[0].ENGN_N1_[1] = c.n1b;
		frame(205, OLD_update_ECAM_display);
		auto t = of(OLD_TEXT);
		ASSERT_EQ(t.size(), 3u);
		EXPECT_EQ(t[0].color, c.c1) << c.engines << " " << c.n1a;
		EXPECT_EQ(t[1].color, c.c2) << c.engines << " " << c.n1a;
	}
}

TEST_F(OldCore, EcamPageLampAndPower)
{
	// Kind 206 belongs to page 0 and 207 to another page, so with page 0 showing only the first
	// has its lamp lit.
	nav.mode_ecam = 0;
	frame(206, OLD_update_ECAM_mode);
	EXPECT_EQ(handles(206), std::vector<int>{0});
	frame(207, OLD_update_ECAM_mode);
	EXPECT_TRUE(handles(207).empty());
	flt[0].ENGN_bat_volt[0] = 0.1f;  // no power: nothing drawn, a press changes nothing
	press(0, 0);
	frame(207, OLD_update_ECAM_mode);
	EXPECT_EQ(nav.mode_ecam, 0);
	EXPECT_TRUE(recs.empty());
	press(0, -70);
	frame(195, OLD_update_ECAM_display);
	EXPECT_EQ(nav.mode_ecam, 0);
	EXPECT_TRUE(recs.empty());
}

TEST_F(OldCore, RotorcraftMuNearZeroTipSpeed)
{
	nav.mode_ecam = 1;
	flt[0].V_msc = 5;
	veh[0].semilen_SEG[1] = 5;
	// Mu is the speed divided by the tip speed, here 5 / (2 * 5) = 0.5. Near zero the tip speed is
	// held at 0.1 in size with its sign kept, so 0.01 gives 5 / 0.1 = 50, -0.01 gives -50, and
	// exactly 0 counts as positive.
	struct { float tac; float mu; } cases[] = {{0, 50}, {0.01f, 50}, {-0.01f, -50}, {2, 0.5f}};
	for (auto c : cases) {
		flt[0].POINT_tac_rad[1] = c.tac;
		frame(204, OLD_update_ECAM_display);
		ASSERT_GE(recs.size(), 2u);
		EXPECT_STREQ(recs[1].text, "Mu                ");
		EXPECT_NEAR(recs[1].value, c.mu, 1e-4f) << c.tac;
	}
}

// ================================================================ autopilot

TEST_F(OldCore, AutopilotPowerGate)
{
	// With a mode engaged there is something to draw, so an empty recording can only come from the
	// power check.
	nav.mode_thro = 10;
	struct { float volt; bool drawn; } cases[] = {{0.1f, false}, {0.11f, true}};
	for (auto c : cases) {
		flt[0].ENGN_bat_volt[0] = c.volt;
		nav.hdg_hold_mag = 10.4f;
		frame(242, OLD_update_otto);
		EXPECT_EQ(!recs.empty(), c.drawn) << c.volt;
		// The rounding of the dialled heading is behind the same power check: 10.4 stays as it is
		// until the panel has power.
		EXPECT_FLOAT_EQ(nav.hdg_hold_mag, c.drawn ? 10 : 10.4f) << c.volt;
	}
}

TEST_F(OldCore, APressOnTheHeadingButtonIsThePanelsNotTheMouseSticks)
{
	// Heading hold's button (kind 245), pressed on it and beside it.
	struct {
		float x;
		int taken;
	} cases[] = {{0, 1}, {40, 0}};
	for (const auto& c : cases) {
		JOY_click_on_panel = 0;
		press(c.x, 0);
		frame(245, OLD_update_otto);
		EXPECT_EQ(JOY_click_on_panel, c.taken) << c.x;
	}
	// SetUp does not reset this global, so it is put back here for the tests that follow.
	JOY_click_on_panel = 0;
}

TEST_F(OldCore, EngageButtonLightsItsLampInTheSameFrame)
{
	// The press goes out as a key press, the key action sets the mode, and the lamp is drawn after
	// that. Drawing the lamp before handling the press would leave it a frame behind.
	press(0, 0);
	frame(243, OLD_update_otto);
	ASSERT_EQ(panel_keys.size(), 1u);
	EXPECT_EQ(panel_keys[0].kind, 2);
	EXPECT_EQ(panel_keys[0].code, 'a');
	EXPECT_EQ(nav.mode_thro, 10);
	EXPECT_EQ(handles(243), (std::vector<int>{0, 2}));
	press(0, 0);
	frame(243, OLD_update_otto);
	EXPECT_EQ(nav.mode_thro, 9);
	EXPECT_TRUE(handles(243).empty());
	nav.loc_is_back = 7;  // the back course is toggled directly
	press(0, 0);
	frame(264, OLD_update_otto);
	EXPECT_EQ(nav.loc_is_back, 0);
	// Still the two presses of the throttle button: the back course changed without sending a key.
	// Its start value of 7 shows that any non-zero value is switched to 0.
	EXPECT_EQ(panel_keys.size(), 2u);
}

TEST_F(OldCore, CouplingArmedAndCapturedAndTheLampTest)
{
	// State 1 is armed (mode 18) and state 2 captured (19). The lamp test lights the button as
	// captured when the mode is off, leaves an armed lamp as it is, and does not light the strip.
	struct { int hnav; bool test; std::vector<int> button, strip; } cases[] = {
	    {18, false, {0, 1}, {0}}, {19, false, {0, 2}, {0}}, {9, true, {0, 2}, {}}, {18, true, {0, 1}, {0}}, {9, false, {}, {}},
	};
	for (const auto& c : cases) {
		nav.mode_hnav = c.hnav;
		// The lamp test runs while its end time lies ahead of the clock; 0 is already past.
		nav.auto_test_timeout = c.test ? mnw.totl_time + 0.2f : 0;
		frame(252, OLD_update_otto);
		EXPECT_EQ(handles(252), c.button) << c.hnav << c.test;
		frame(275, OLD_update_otto);
		EXPECT_EQ(handles(275), c.strip) << c.hnav << c.test;
	}
}

TEST_F(OldCore, SelectorKnobsStepWrapClampAndRound)
{
	// "during" is read while the knob is held and "after" on a later frame without the mouse.
	// Going up, 359 gives 360 and then 1; going down from 0 gives 359. The vertical speed stops at
	// -9999 while held and rounds to -10000 on release. In Mach mode 12 is clamped to 9.99 with no
	// press at all; -5000 marks that case.
	struct { int kind; float* v; int mach; float start; float x, y; bool held; int frames; float during, after; } cases[] = {
	    {291, &nav.hdg_hold_mag, 0, 359, 29, 1, false, 1, 360, 360},
	    {291, &nav.hdg_hold_mag, 0, 360, 29, 1, false, 1, 1, 1},
	    {283, &nav.hdg_hold_mag, 0, 0, -5, -5, false, 1, 359, 359},
	    {285, &nav.vvi_hold_fpm, 0, -9950, -5, -5, true, 10, -9999, -10000},
	    {292, &nav.alt_hold_ft_dial, 0, 99900, 29, 1, false, 1, 99900, 99900},
	    {282, &nav.asi_hold_kts_mac, 1, 12, -5000, -5000, false, 1, 9.99f, 9.99f},
	    {290, &nav.asi_hold_kts_mac, 0, 250, 29, 1, true, 20, 300, 300},
	};
	for (auto c : cases) {
		nav.km_is_mach = c.mach;
		*c.v = c.start;
		if (c.x > -1000) press(c.x, c.y, c.held);
		for (int i = 0; i < c.frames; i++) frame(c.kind, OLD_update_otto);
		if (c.held) {
			EXPECT_NEAR(*c.v, c.during, 0.01f) << c.kind << " " << c.start;
		}
		// The dialled value is rounded once the knob is let go, so an extra frame without the
		// mouse is needed. Rounding during the hold would swallow the small steps of each frame.
		release();
		frame(c.kind, OLD_update_otto);
		EXPECT_NEAR(*c.v, c.after, 0.001f) << c.kind << " " << c.start;
	}
}

TEST_F(OldCore, KindsWithoutAnElementStillRoundAndAMenuBlocksTheBoxes)
{
	for (int k : {248, 249, 250, 274}) {
		// 1249 goes to 1200, the nearest hundred. The upkeep of the dialled values runs for every
		// one of these kinds, although none of them draws anything.
		nav.alt_hold_ft_dial = 1249;
		frame(k, OLD_update_otto);
		EXPECT_TRUE(recs.empty()) << k;
		EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 1200) << k;
	}
	// An open menu takes the mouse from the panel: no key is sent and the cursor stays unchanged.
	// The outline of the hot spot is still drawn, as it does not depend on the mouse.
	mnw.menu_up = 3;
	msc.show_hotspots = 1;
	press(0, 0);
	frame(242, OLD_update_otto);
	EXPECT_TRUE(panel_keys.empty());
	EXPECT_EQ(mnw.cursor_type, 0);
	EXPECT_EQ(of(OLD_FRAME).size(), 1u);
}

TEST_F(OldCore, AutopilotReadouts)
{
	nav.hdg_hold_mag = 7, nav.vvi_hold_fpm = -700, nav.asi_hold_kts_mac = 0.78f, nav.km_is_mach = 1;
	frame(291, OLD_update_otto);
	EXPECT_EQ(numbers(), std::vector<float>{7});
	frame(293, OLD_update_otto);
	EXPECT_EQ(numbers(), std::vector<float>{-700});
	frame(290, OLD_update_otto);
	auto n = of(OLD_NUMBER);
	ASSERT_EQ(n.size(), 1u);
	EXPECT_FLOAT_EQ(n[0].x[0], 300 - 10);
}

// ================================================================ small gauges

TEST_F(OldCore, OilQuantityReadsInItsWindow)
{
	flt[0].ENGN_OILQ[0] = 0.5f;
	veh[0].cus_rnd_use[12] = 1;  // another gauge's entry changes nothing here
	frame(325, [] { OLD_update_mini_eng(0); });
	ASSERT_EQ(of(OLD_CLIP).size(), 1u);
	auto n = needles_of(55);
	ASSERT_EQ(n.size(), 1u);
	// The hub is 40 units below the origin and the drawing is clipped to the window. Half full is
	// mid-scale, so the needle stands upright.
	EXPECT_NEAR(n[0].y, -40, 0.01f);
	EXPECT_NEAR(n[0].angle, 0, 0.01f);
}

TEST_F(OldCore, SquareGaugeLaws)
{
	veh[0].max_EGT = 1000;
	veh[0].cus_rnd_use[12] = 0;
	// The custom range maps 0 to 100 onto 200 to 300 degrees. On engine 1 it is mirrored, 360 -
	// 300 = 60 and 360 - 200 = 160, while engine 0 keeps 300 although the mirror flag is set. The
	// last two rows show one gauge reading amperes, 0.5 at 15 degrees, then volts while the
	// timeout runs, 1.0 at 30.
	struct { int kind, en, custom, mirror; float value, volt_timeout, angle; } cases[] = {
	    {324, 1, 1, 1, 0, 0, 160},  {324, 1, 1, 1, 100, 0, 60},  {324, 0, 1, 1, 100, 0, 300},
	    {324, 0, 0, 0, 500, 0, 0},  {328, 0, 0, 0, 0.5f, 0, 15}, {328, 0, 0, 0, 0.5f, 200, 30},
	};
	for (auto c : cases) {
		veh[0].cus_rnd_use[12] = c.custom, veh[0].cus_rnd_mirror[12] = c.mirror;
		veh[0].cus_rnd_lo_val[12] = 0, veh[0].cus_rnd_hi_val[12] = 100;
		veh[0].cus_rnd_lo_ang[12] = 200, veh[0].cus_rnd_hi_ang[12] = 300;
		flt[0].ENGN_EGT[c.en] = c.value;
		flt[0].ENGN_bat_amp[c.en] = c.value;
		flt[0].ENGN_bat_volt[c.en] = 1.0f;
		stg.amm_is_volt_timeout[c.en] = c.volt_timeout;
		frame(c.kind, [] { OLD_update_mini_eng(ins_index); });
		ins_index = c.en;
		// The gauge is drawn again with ins_index and the argument both naming the engine under
		// test; only this second drawing is judged.
		recs.clear();
		OLD_update_mini_eng(c.en);
		auto n = needles_of(55);
		ASSERT_EQ(n.size(), 1u);
		EXPECT_NEAR(angle_diff(n[0].angle, c.angle), 0, 0.01f) << c.kind << " " << c.en << " " << c.value;
	}
	// A global that SetUp leaves alone, so it is returned to 0 for the next test.
	ins_index = 0;
}

TEST_F(OldCore, FuelGaugesWalkTheTanksThenTheDropTanks)
{
	veh[0].num_tanks = 2, veh[0].m_fuel_tot = 400, veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
	flt[0].m_fuel[0] = 50, flt[0].m_fuel[1] = 150;
	// Draws several gauges in a row as one panel would. The counter carries over from call to call
	// and tells each gauge which tank is next.
	auto run = [&](int gauges_n) {
		std::vector<std::pair<int, float>> seen;
		int fen = 0;
		ins_type = 348;
		for (int i = 0; i < gauges_n; i++) {
			OLD_update_fuel(&fen);
			fen = fen >= 0 && fen < 8 ? fen : 0;
			seen.push_back({crt_fuel_en, crt_fuel_rat});
		}
		return seen;
	};
	auto a = run(3);
	// Each tank holds 400 * 0.5 = 200, so 50 reads 0.25 and 150 reads 0.75. The gauge numbers
	// start at 18, and with no drop tank the third gauge begins again at the first tank.
	EXPECT_EQ(a, (std::vector<std::pair<int, float>>{{18, 0.25f}, {19, 0.75f}, {18, 0.25f}}));
	// A weapon of type 23 counts as a tank after the built-in ones: 20 of 80 is 0.25, under gauge
	// number 21.
	veh[0].wpn[5].type = 23, veh[0].wpn[5].fuel_warhead_mass_max = 80, veh[0].wpn[5].fuel_warhead_mass_now = 20;
	a = run(3);
	EXPECT_EQ(a[2], (std::pair<int, float>{21, 0.25f}));
	// Once the drop tank flies free its fuel is no longer the aircraft's; the gauge stays assigned
	// to it and reads empty.
	veh[0].wpn[5].free_flyer = veh[0].wpn[5].action_mode = 1;
	a = run(3);
	EXPECT_EQ(a[2], (std::pair<int, float>{21, 0.0f}));
	// A tank without capacity reads mid-scale.
	veh[0].m_fuel_tot = 0;
	a = run(1);
	EXPECT_FLOAT_EQ(a[0].second, 0.5f);
	recs.clear();
	int fen = 0;
	OLD_update_fuel(&fen);
	EXPECT_NEAR(needles_of(51).at(0).angle, 0, 0.01f);
}

TEST_F(OldCore, TwinFuelGaugeAndEmptyCustomRange)
{
	veh[0].num_tanks = 2, veh[0].m_fuel_tot = 200, veh[0].tank_rat[0] = 0.5f, veh[0].tank_rat[1] = 0;
	flt[0].m_fuel[0] = 50;
	int fen = 0;
	ins_type = 349;
	OLD_update_fuel(&fen);
	// One twin gauge uses up two tanks, so the counter moves on by two.
	EXPECT_EQ(fen, 2);
	auto n = needles_of(36);
	ASSERT_EQ(n.size(), 2u);
	EXPECT_NEAR(n[0].angle, 90, 0.01f);
	// The second tank has no capacity and reads mid-scale, which on this side is -90. Once it has
	// capacity and is full, it reads -45.
	EXPECT_NEAR(n[1].angle, -90, 0.01f);
	veh[0].tank_rat[1] = 0.5f, flt[0].m_fuel[1] = 100;
	recs.clear();
	OLD_update_fuel(&fen);
	n = needles_of(36);
	EXPECT_NEAR(n[0].angle, 90, 0.01f);
	EXPECT_NEAR(n[1].angle, -45, 0.01f);
	// Equal custom values give the mean angle.
	veh[0].cus_rnd_use[18] = 1, veh[0].cus_rnd_lo_val[18] = veh[0].cus_rnd_hi_val[18] = 3;
	// With both values at 3 there is no range to divide by, so the middle is used: (-100 + 40) / 2
	// = -30.
	veh[0].cus_rnd_lo_ang[18] = -100, veh[0].cus_rnd_hi_ang[18] = 40;
	ins_type = 348, fen = 0;
	recs.clear();
	OLD_update_fuel(&fen);
	EXPECT_NEAR(needles_of(51).at(0).angle, -30, 0.01f);
}

TEST_F(OldCore, Thermometers)
{
	// Half a degree of needle for each degree Celsius around 20, which is mid-scale. The needle
	// stops at 30, so 120 reads the same as 80.
	struct { int kind; float cel, angle; } cases[] = {{352, -40, -30}, {352, 80, 30}, {352, 120, 30}, {353, -40, -30}, {352, 20, 0}};
	for (auto c : cases) {
		con.lcl_T_cel = c.cel;
		frame(c.kind, OLD_update_thermo);
		auto n = needles_of(55);
		ASSERT_EQ(n.size(), 1u);
		EXPECT_NEAR(n[0].angle, c.angle, 0.01f) << c.kind << " " << c.cel;
	}
	con.lcl_T_cel = -5;
	frame(351, OLD_update_thermo);
	// -5 * 1.8 + 32 = 23. The readout starts in Fahrenheit, and the press further down switches it
	// to Celsius.
	EXPECT_NEAR(numbers().at(0), 23, 1e-4f);
	EXPECT_EQ(texts(), std::vector<std::string>{"F"});
	press(25, 0);
	frame(351, OLD_update_thermo);
	EXPECT_NEAR(numbers().at(0), -5, 1e-4f);
	EXPECT_EQ(texts(), std::vector<std::string>{"C"});
}

// ================================================================ timer

TEST_F(OldCore, TimerTexts)
{
	// Seconds are cut off, not rounded: 59.9 shows 59. Minutes run on past 59 instead of becoming
	// hours, so 3600 shows 60:00. A negative time puts the sign on both parts.
	struct { float timer; std::string want; } cases[] = {{59.9f, "00:59"}, {61, "01:01"}, {3600, "60:00"}, {0, "00:00"}, {-61, "-01:-01"}};
	for (const auto& c : cases) {
		mnw.timr_time = c.timer;
		frame(343, OLD_update_timer);
		EXPECT_EQ(texts(), std::vector<std::string>{c.want}) << c.timer;
	}
	press(-15, -10);  // to the local time
	frame(344, OLD_update_timer);
	release();
	// Local time shows hours and minutes, and the seconds are dropped: 59 seconds past 13:05 is
	// still 13:05.
	struct { float local; std::string want; } local[] = {{0, "00:00"}, {13 * 3600 + 5 * 60 + 59, "13:05"}};
	for (const auto& c : local) {
		mnw.locl_time = c.local;
		frame(346, OLD_update_timer);  // one mode for every timer and chronometer
		EXPECT_EQ(texts(), std::vector<std::string>{c.want}) << c.local;
		EXPECT_EQ(of(OLD_TEXT).at(0).font, 113);
	}
}

TEST_F(OldCore, TimerButtonRunsStartStopReset)
{
	mnw.timr_time = 0, mnw.timer_running = 0;
	// One button goes round three actions: start from zero, stop and keep the time, then reset
	// when stopped at a time other than zero. A set value of -1 leaves the time as the step before
	// left it.
	struct { float set; int running; float time; } steps[] = {{-1, 1, 0}, {12, 0, 12}, {-1, 0, 0}, {-1, 1, 0}};
	for (auto st : steps) {
		if (st.set >= 0) mnw.timr_time = st.set;
		press(15, -10);
		frame(343, OLD_update_timer);
		EXPECT_EQ(mnw.timer_running, st.running);
		EXPECT_FLOAT_EQ(mnw.timr_time, st.time);
	}
	press(-15, -25);  // local time on the chronometer: the timer button does nothing
	frame(345, OLD_update_timer);
	press(15, -10);
	frame(343, OLD_update_timer);
	EXPECT_EQ(mnw.timer_running, 1);
	flt[0].ENGN_bat_volt[0] = 0;  // no power: nothing drawn, no button
	press(-15, -10);
	frame(343, OLD_update_timer);
	EXPECT_TRUE(recs.empty());
	flt[0].ENGN_bat_volt[0] = 1;
	// The press without power was on the button that changes the mode. Local time still showing
	// proves that the press was ignored.
	mnw.locl_time = 3600;
	frame(343, OLD_update_timer);
	EXPECT_EQ(texts(), std::vector<std::string>{"01:00"});
}

// ================================================================ radio altimeter

TEST_F(OldCore, RadioAltimeterHeightAndPower)
{
	nav.radalt_bug_ft = 200;
	// The dial gives 0.33 degrees a foot up to 500 ft, so 100 ft is 33 and 500 ft is 165. Above
	// that it turns 74 degrees for 1500 ft and stops at 2500, hence the 2000 in the first case. At
	// that height the digital face shows only the decision height, and without power it shows
	// nothing.
	struct { float agl_m; int avionics; float volt; std::vector<float> digital; float dial; } cases[] = {
	    {1000, 1, 1, {200}, 165 + 2000.0f * 74 / 1500},
	    {100 / 3.2808399f, 1, 1, {100, 200}, 33},
	    {100, 0, 1, {}, 0},
	    {100, 1, 0.1f, {}, 0},
	};
	for (const auto& c : cases) {
		flt[0].y_agl_mtr = c.agl_m, stg.avionics = c.avionics, flt[0].ENGN_bat_volt[0] = c.volt;
		frame(336, OLD_update_radalt);
		auto n = numbers();
		ASSERT_EQ(n.size(), c.digital.size()) << c.agl_m;
		for (size_t i = 0; i < n.size(); i++) EXPECT_NEAR(n[i], c.digital[i], 0.01f);
		frame(334, OLD_update_radalt);
		EXPECT_NEAR(angle_diff(needles_of(56).at(0).angle, c.dial), 0, 0.01f) << c.agl_m;
	}
	EXPECT_EQ(tones.size(), 1u);  // the one descent through the decision height, while powered
}

TEST_F(OldCore, DecisionHeightKnobRates)
{
	flt[0].y_agl_mtr = 1000;
	// One held frame adds 5 ft below 500 and 25 ft from 500 up, so the start value decides the
	// rate. The case at 10 presses the lower-left half and goes down. 2490 would pass the top of
	// the range and stops at 2500.
	struct { float start; float after; } cases[] = {{480, 485}, {500, 525}, {10, 5}, {2490, 2500}};
	for (auto c : cases) {
		nav.radalt_bug_ft = c.start;
		bool down = c.start == 10;
		press(down ? 41 : 47, down ? -50 : -44, true);
		frame(334, OLD_update_radalt);
		EXPECT_NEAR(nav.radalt_bug_ft, c.after, 0.01f) << c.start;
	}
	nav.radalt_bug_ft = 3;
	press(41, -50, true);
	for (int i = 0; i < 10; i++) frame(334, OLD_update_radalt);
	EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 0);
	press(47, -44);
	frame(334, OLD_update_radalt);
	// A single click steps by 10 ft, unlike a held knob, and the value had stopped at 0 before it.
	EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 10);
	EXPECT_EQ(mnw.cursor_type, 3);
}

TEST_F(OldCore, DecisionHeightToneOncePerDescent)
{
	nav.radalt_bug_ft = 200;
	// Starting below 200 makes no tone, as nothing has descended through it. 300 arms it and 190
	// sounds it at index 3. 150 and 120 stay silent, the climb to 250 arms it again, and 199
	// sounds it at index 7.
	float path[] = {100, 300, 250, 190, 150, 120, 250, 199, 100};
	int plays = 0;
	std::vector<int> at;
	for (int i = 0; i < 9; i++) {
		flt[0].y_agl_mtr = path[i] / 3.2808399f;
		frame(335, OLD_update_radalt);
		frame(336, OLD_update_radalt);  // a second radio altimeter on the panel
		int now = 0;
		for (auto& t : tones) now += t.what == 'p' && t.slot == 50;
		if (now > plays) at.push_back(i);
		plays = now;
	}
	EXPECT_EQ(at, (std::vector<int>{3, 7}));
	EXPECT_EQ(plays, 2);
}

TEST_F(OldCore, TapeMarkerWithin216Feet)
{
	// Metres and feet are made equal, so the height is exactly 500 and the limits fall on whole
	// numbers: 716 and 284 are 216 away and shown, one foot more is not.
	con.mtrstoft = 1;
	flt[0].y_agl_mtr = 500;
	struct { float bug; bool shown; } cases[] = {{716, true}, {717, false}, {284, true}, {283, false}};
	for (auto c : cases) {
		nav.radalt_bug_ft = c.bug;
		frame(335, OLD_update_radalt);
		EXPECT_EQ(of(OLD_FILL).size(), c.shown ? 1u : 0u) << c.bug;
	}
}

// ================================================================ stormscope

TEST_F(OldCore, StormscopeRemembersThirtyStrikes)
{
	auto strike = [&](float x, float z) {
		atm.strike_xyz[0][0][0] = x, atm.strike_xyz[0][0][2] = z;
		// The flash is still on during the first three frames, at 0, 0.2 and 0.4 seconds, and must
		// be stored once, not three times. The fourth frame comes at 0.6, after its end, so the
		// next call counts as a new strike.
		atm.strike_stop_time = mnw.totl_time + 0.5f;
		for (int i = 0; i < 3; i++) frame(332, OLD_update_stormscope), mnw.totl_time += 0.2f;  // lasts frames
		frame(332, OLD_update_stormscope);
	};
	strike(0, -1852 * 100);  // 100 nm ahead
	auto t = of(OLD_TEXT);
	ASSERT_EQ(t.size(), 1u);
	EXPECT_NEAR(t[0].x[0] - 300, -2, 0.01f);
	// Ahead is negative z. 100 nm is drawn 25 units up, a quarter of a unit a mile, and the text
	// starts 2 units left of and below the point.
	EXPECT_NEAR(t[0].y[0] - 200, 25 - 2, 0.01f);
	for (int i = 0; i < 29; i++) strike(1852.0f * (float)(i + 1), 0);
	EXPECT_EQ(of(OLD_TEXT).size(), 30u);
	strike(-1852 * 10, 0);  // the 31st overwrites the oldest
	EXPECT_EQ(of(OLD_TEXT).size(), 30u);
	// The first strike was the only one ahead, drawn at y 223. The others have z 0 and lie level
	// with the origin, so nothing near 223 means it was the one replaced.
	for (const auto& r : of(OLD_TEXT)) EXPECT_GT(std::fabs(r.y[0] - 223), 0.5f);  // the first is gone
	mnw.totl_time += 121;
	frame(332, OLD_update_stormscope);
	EXPECT_TRUE(of(OLD_TEXT).empty());
	struct { float nm; bool shown; } far[] = {{175, true}, {177, false}};
	for (auto c : far) {
		OLD_alerts_reset();
		strike(1852.0f * c.nm, 0);
		EXPECT_EQ(of(OLD_TEXT).size(), c.shown ? 1u : 0u) << c.nm;
	}
	flt[0].ENGN_bat_volt[0] = 0;  // unpowered: blank and records nothing
	OLD_alerts_reset();
	strike(1852, 0);
	flt[0].ENGN_bat_volt[0] = 1;
	frame(332, OLD_update_stormscope);
	EXPECT_TRUE(of(OLD_TEXT).empty());
}

// ================================================================ variometer

TEST_F(OldCore, VariometerTones)
{
	// Climb rates of energy height, one frame each; units chosen so that the rates are exact.
	con.g = 1, con.msctofpm = 1, mnw.prd_FM = 0.5f;
	auto rate = [&](int kind, float fpm) {
		// With both factors at 1 and the speed at zero, energy height is plain height. A rate of
		// 290 raises it by 145 in a frame of 0.5, which the gauge reads back as 290.
		flt[0].dob_y += fpm / con.msctofpm * mnw.prd_FM;
		// The clock must advance with each frame, because the gauge uses it to notice that it was
		// not drawn for a while.
		mnw.totl_time += mnw.prd_FM;
		tones.clear();
		frame(kind, OLD_update_totenergy);
	};
	flt[0].dob_y = 1000;
	frame(337, OLD_update_totenergy);  // the first frame: no spike, no tone
	EXPECT_TRUE(tones.empty());
	EXPECT_NEAR(needles_of(58).at(0).angle, -90, 0.01f);
	rate(337, 290);
	ASSERT_EQ(tones.size(), 2u);
	EXPECT_EQ(tones[0].what, 'p');
	EXPECT_EQ(tones[0].slot, 38);
	// The climb tone's pitch is the rate plus 10, over 600: 300 / 600 = 0.5. The first recorded
	// call starts the tone and the second tunes it.
	EXPECT_NEAR(tones[1].ratio, 0.5f, 0.01f);
	rate(337, 10);  // exactly 10 ft/min: silent
	ASSERT_EQ(tones.size(), 1u);
	EXPECT_EQ(tones[0].what, 's');
	// Kind 337 raises the pitch with the sink: (20 + 10) / 600, held at 2 for -1500. Kind 397
	// lowers it: (600 - 20) / 600, held at 0.01 for -900.
	struct { int kind; float fpm, ratio; } sink[] = {{337, -20, 30.0f / 600}, {397, -20, 580.0f / 600}, {397, -900, 0.01f}, {337, -1500, 2.0f}};
	for (auto c : sink) {
		rate(c.kind, c.fpm);
		ASSERT_FALSE(tones.empty());
		EXPECT_EQ(tones.back().slot, 37);
		EXPECT_NEAR(tones.back().ratio, c.ratio, 0.01f) << c.kind << " " << c.fpm;
	}
	press(44, -45);  // audio off: the sink tone stops in the same call
	rate(337, -1500);
	EXPECT_EQ(tones.size(), 1u);
	EXPECT_EQ(tones[0].what, 's');
	EXPECT_EQ(tones[0].slot, 37);
	EXPECT_TRUE(handles(337).empty());
	rate(337, 900);
	EXPECT_TRUE(tones.empty());
	// After frames without the gauge the first rate is 0 again.
	press(44, -45);
	rate(337, -500);
	tones.clear();
	// A 30-second gap with 3000 more height would look like a strong climb if it were taken as one
	// frame; the old height has to be discarded instead.
	mnw.totl_time += 30;
	flt[0].dob_y += 3000;
	frame(337, OLD_update_totenergy);
	EXPECT_EQ(tones.size(), 1u);  // the sink tone stops; nothing starts
	EXPECT_EQ(tones[0].what, 's');
}

// ================================================================ fixture layouts

TEST_F(OldCore, AirlinerFixtureWorksUnderTheMouse)
{
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_core_airliner_slots(&n);
	LEGACY_FIX_core_layout(s, n);
	veh[0].num_engines = 2;
	// The panel loop places each slot itself from the window's origin, so the recording's offset
	// of (300, 200) must go. The mouse positions below are then window positions.
	mnw.win_x = mnw.win_y = 0;
	nav.hdg_hold_mag = 100;
	// One press each on the heading button, the upper-right half of the HSI's bug knob and a page
	// key. The results are checked after all three, so each press must also leave the other two
	// settings alone.
	struct { float x, y; } presses[] = {{240, 720}, {300 + 58, 520 - 56}, {820, 380}};
	for (auto p : presses) {
		mnw.mx = p.x, mnw.my = p.y, mnw.mouse_clicked = 1, mnw.now_dragging = 1;
		recs.clear();
		OLD_ins_loop();
		mnw.mouse_clicked = 0;
	}
	EXPECT_EQ(nav.mode_hdng, 11);
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 101);
	EXPECT_EQ(nav.mode_ecam, 2);
	release();
	recs.clear();
	OLD_ins_loop();
	EXPECT_EQ(mnw.win_x, 0);
	EXPECT_EQ(handles(246), (std::vector<int>{0, 2}));  // the HDG lamp
	EXPECT_EQ(handles(208), std::vector<int>{0});       // the page lamp
}

TEST_F(OldCore, TrainerFixtureDrawsEveryInstrument)
{
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_core_trainer_slots(&n);
	LEGACY_FIX_core_layout(s, n);
	LEGACY_FIX_trainer_dials();
	mnw.win_x = mnw.win_y = 0;
	flt[0].dob_y = 500;
	OLD_ins_loop();
	std::vector<std::string> routines;
	for (const auto& r : recs)
		if (r.kind == OLD_CALL) routines.push_back(r.text);
	// The calls come in slot order, so changing the trainer's slot table means changing this list
	// as well.
	EXPECT_EQ(routines, (std::vector<std::string>{"DG_HSI", "VOR_GS", "RMI_ADF", "timer", "mini_eng", "mini_eng",
	                                              "mini_eng", "fuel", "thermo", "totenergy", "dashbool", "dashbool"}));
	EXPECT_EQ(needles_of(58).size(), 1u);
	EXPECT_EQ(needles_of(36).size(), 2u);
	EXPECT_EQ(needles_of(55).size(), 3u);
	// The timer's place in the layout plus the same offset, (15, -10), that works its button in
	// the tests above.
	mnw.mx = 780 + 15, mnw.my = 600 - 10, mnw.mouse_clicked = 1;  // the timer starts
	OLD_ins_loop();
	EXPECT_EQ(mnw.timer_running, 1);
}

// The digit cells of the small read-out fonts keep their own art: no sprite rectangle of the
// table reaches into them (the DME heads' unit labels stop at their fourth).
TEST(OldCoreAtlas, ReadoutDigitsShareNoTexelsWithSprites)
{
	for (int font : {112, 113, 115}) {
		for (int k = 0; k < 14; k++) {
			// Each font is one row of 14 cells, 6 wide and 11 high, starting at s 1. Cell 3 of
			// font 112 covers s 19 to 25 and t 178 to 189.
			float s1 = 1.0f + 6.0f * (float)k, t1 = font == 112 ? 178.0f : font == 113 ? 158.0f : 138.0f;
			for (int i = 0; i < OLD_atlas_count(); i++) {
				const old_atlas_rect& r = *OLD_atlas_at(i);
				// Coordinates in another atlas cannot collide with these, and the glyph entries
				// are the fonts themselves, which would report an overlap with their own cells.
				if (r.atlas != OLD_AT_NEAREST || r.art == OLD_ART_GLYPHS) continue;
				// The comparisons are strict, so a sprite that only shares an edge with a cell
				// does not count as overlapping.
				bool overlap = r.s1 < s1 + 6 && s1 < r.s2 && r.t1 < t1 + 11 && t1 < r.t2;
				EXPECT_FALSE(overlap) << "font " << font << " cell " << k << ": kind " << r.owner << " state " << r.state;
			}
		}
	}
}

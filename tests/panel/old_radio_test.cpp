// The legacy radio heads through the recording layer, each on a one-slot panel with the mouse set
// in the window record: the audio selector, the knob test, the NAV, COM and ADF heads, the GPS
// head on a small database built here, the DME heads and the transponder heads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_atlas.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_radio.h"
#include "tests/panel/support/legacy_fixture_radio.h"
#include "tests/panel/support/legacy_recording.h"

namespace {

const float X0 = 400, Y0 = 300;  // where the one slot sits

// Each test runs one path: slot() puts a head in slot 0, mouse() or press() fills the window
// record, frame() runs the loop, and the readers lamps(), text_at() and numbers() decode what recs
// then holds. Slot, mouse and head state carry over from one frame to the next, so the order of
// calls within a test matters.
class OldRadio : public ::testing::Test {
protected:
	// The panel state lives in globals that outlast a test, so the window, power and failure
	// fields the heads read are put back here. No nav field is written directly, so a test sets
	// the frequencies, codes and selectors it depends on.
	void SetUp() override
	{
		OGL_init_colors();
		// Bytes of 0xff read as -1 in a signed integer, so no slot holds a kind until slot() fills
		// the first one.
		std::memset(&veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
		veh[0].num_engines = 1;
		mnw.win_x = mnw.win_y = 0, mnw.look_up = 0;
		// Far from the slot at (400, 300), so no button or knob is hit before a test moves the
		// mouse.
		mnw.mx = mnw.my = -5000;
		mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
		// A menu_up of -1 means no menu is open; a value of 2 makes the knob test ignore the
		// mouse. With puff1 at 0 the once-a-second GPS look-up stays off until a test sets it.
		mnw.menu_up = -1, mnw.cursor_type = 0, mnw.prd_FM = 0.05f, mnw.puff1 = 0;
		mnw.tex_res = 1;
		ren.cockpit_lite_on = 0;
		msc.show_hotspots = 0;
		stg.battery = 1, stg.avionics = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		flt[0].fail_stat[44] = 0;
		OLD_radio_reset();
		OLD_GPS_reset();
		// The recorder points into this fixture object, and gtest builds a new object for each
		// test, so TearDown has to stop the recording while recs still exists.
		OLD_recorder = &recs;
	}
	void TearDown() override
	{
		LEGACY_REC_stop();
		// The three databases are globals too; emptied here, they cannot feed airports or navaids
		// of one test to the next.
		vec_apt.clear(), vec_nav.clear(), vec_fix.clear();
	}
	// One slot of kind k at (X0, Y0).
	void slot(int k, float size = 1.0f)
	{
		// Calling this again replaces the head in the same slot but resets nothing inside the
		// radio code. A selection made on the earlier head survives unless the test calls
		// OLD_radio_reset() or OLD_GPS_reset().
		veh[0].ins_type[0] = k;
		veh[0].ins_x[0] = X0, veh[0].ins_y[0] = Y0, veh[0].ins_size[0] = size;
		// Kept for the helpers: lamps() looks up the sprites of this kind, and mouse() multiplies
		// its offsets by this size.
		kind = k, scale = size;
	}
	// One pass of the loop; the record of the loop's own hand-over is left out.
	void frame()
	{
		// Emptied first, so the readers see only the latest pass. After press() they therefore see
		// the frame of the press itself, which can differ from the frame after it.
		recs.clear();
		OLD_ins_loop();
		std::erase_if(recs, [](const OLD_rec& q) { return q.kind == OLD_CALL; });
	}
	// The mouse at (dx, dy) slot units from the slot origin.
	void mouse(float dx, float dy)
	{
		// Offsets grow with the slot size: with size 1.5, a dx of 10 puts the mouse at 400 + 15 =
		// 415. The window origin is left out, which holds only while win_x and win_y are 0.
		mnw.mx = X0 + dx * scale;
		mnw.my = Y0 + dy * scale;
	}
	// A press at (dx, dy): the frame of the press, then the mouse is let go where it is.
	void press(float dx, float dy)
	{
		mouse(dx, dy);
		// Both flags are up for exactly one frame, so a press counts once. The mouse stays where
		// it was, so a later frame() hovers over the same spot, and setting the drag flags again
		// continues the hold.
		mnw.mouse_clicked = 1, mnw.now_dragging = 1;
		frame();
		mnw.mouse_clicked = 0, mnw.now_dragging = 0, mnw.delay_dragging = 0;
	}
	// The sprite states of the slot's kind drawn in the last frame, with their centres.
	struct lamp {
		// The state is the index that OLD_handle_rect() takes. The centre is measured from the
		// slot origin in window units, so a scaled slot gives scaled offsets.
		int state;
		float x, y;
	};
	std::vector<lamp> lamps() const
	{
		std::vector<lamp> out;
		for (const auto& q : recs) {
			if (q.kind != OLD_QUAD) continue;
			// Twice the centre times 256 is the centre in a 512-texel atlas: edges at 0.25 and
			// 0.3125 give 0.5625 * 256 = 144, halfway between texels 128 and 160. Corners 0 and 2
			// differ in s, corners 0 and 1 in t.
			float s = (q.s[0] + q.s[2]) * 256, t = (q.t[0] + q.t[1]) * 256;
			for (int st = 0; st <= 15; st++) {
				old_handle h;
				// The rectangle is read only if the lookup succeeds, so states a kind lacks are
				// passed over. Half a texel of tolerance absorbs float rounding. A quad that
				// matches no state is left out of the result.
				if (OLD_handle_rect(kind, st, &h) && std::fabs(h.s - s) < 0.5f && std::fabs(h.t - t) < 0.5f) {
					out.push_back({st, (q.x[0] + q.x[2]) / 2 - X0, (q.y[0] + q.y[1]) / 2 - Y0});
					break;
				}
			}
		}
		return out;
	}
	std::vector<int> lamp_states() const
	{
		// The order is the order of drawing, and tests compare the whole list, so a lamp that is
		// drawn twice or out of turn fails them.
		std::vector<int> s;
		for (const lamp& l : lamps()) s.push_back(l.state);
		return s;
	}
	std::vector<std::string> texts() const { return LEGACY_REC_texts(recs); }
	// The text drawn at (dx, dy) from the origin (window units), or "(none)".
	std::string text_at(float dx, float dy) const
	{
		// The first match wins. An empty result means a text was drawn there with nothing in it,
		// which the GPS tests tell apart from "(none)", where no text was drawn at all.
		for (const auto& q : recs)
			if (q.kind == OLD_TEXT && std::fabs(q.x[0] - X0 - dx) < 0.01f && std::fabs(q.y[0] - Y0 - dy) < 0.01f)
				return q.text;
		return "(none)";
	}
	std::vector<float> numbers() const { return LEGACY_REC_numbers(recs); }
	int kind = 0;
	float scale = 1;
	std::vector<OLD_rec> recs;
};

using IV = std::vector<int>;
using FV = std::vector<float>;

}  // namespace

// ---------------------------------------------------------------- audio selector

TEST_F(OldRadio, AudioPanelDarkAndInertWithoutBusPower)
{
	// The presses land on live controls: (10, 6) is NAV1 on 211 and the fifth button on 212, and
	// (76, 2) is the marker toggle of 212. With 0.1 volts on the bus they must neither change a
	// field nor draw.
	for (int k : {211, 212}) {
		slot(k);
		flt[0].ENGN_bat_volt[0] = 0.1f;
		nav.audio_sel = 10, nav.marker_aud = 1;
		press(10, 6);
		press(64, -6);
		press(76, 2);
		EXPECT_TRUE(recs.empty()) << k;
		EXPECT_EQ(nav.audio_sel, 10) << k;
		EXPECT_EQ(nav.marker_aud, 1) << k;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		stg.avionics = 0;  // the audio panel does not need the avionics switch
		frame();
		EXPECT_EQ(lamp_states(), (IV{0, 7})) << k << ": COM1 and marker lit at the start values";
		stg.avionics = 1;
	}
}

TEST_F(OldRadio, AudioPanelLayoutsSelectAlike)
{
	// The button number is also the lamp state, while audio_sel uses its own numbering: buttons 0
	// and 1 store 10 and 11, buttons 2 to 5 store 0 to 3, and button 6 stores 5.
	struct {
		int button;
		float ga_x, ga_y, bc_x, bc_y;
		int audio_sel;
	} cases[] = {{0, -17, 6, -78, 2, 10}, {1, -17, -6, -56, 2, 11}, {2, 10, 6, -34, 2, 0}, {3, 10, -6, -12, 2, 1},
	             {4, 37, 6, 10, 2, 2},    {5, 37, -6, 32, 2, 3},    {6, 64, 6, 54, 2, 5}};
	for (const auto& c : cases)
		for (int k : {211, 212}) {
			slot(k, 1.5f);
			nav.audio_sel = 4, nav.marker_aud = 0;  // 4: no button carries it, no lamp
			frame();
			EXPECT_TRUE(lamps().empty());
			// Kind 211 has two rows of buttons at y 6 and -6, kind 212 a single row at y 2. The
			// press goes 7.9 units away from the middle: button 0 of 211 is hit at (-9.1, 13.9),
			// which the lower row cannot claim.
			float x = k == 211 ? c.ga_x : c.bc_x, y = k == 211 ? c.ga_y : c.bc_y;
			press(x + 7.9f, y + (y > 0 ? 7.9f : -7.9f));  // near the outer corner: the GA rows' boxes overlap
			EXPECT_EQ(nav.audio_sel, c.audio_sel) << k << " button " << c.button;
			EXPECT_EQ(mnw.cursor_type, 10);
			frame();
			ASSERT_EQ(lamps().size(), 1u);
			EXPECT_EQ(lamps()[0].state, c.button);
			EXPECT_NEAR(lamps()[0].x, x * 1.5f, 0.01f) << "lamp at the button centre, scaled";
			EXPECT_NEAR(lamps()[0].y, y * 1.5f, 0.01f);
		}
}

// Pins down that a button is tested and its lamp drawn before the next button has its turn. A
// press on a later button therefore shows the old and the new lamp together for one frame, while a
// press on the first button changes the selection before a lamp is drawn.
TEST_F(OldRadio, AudioPanelLampsFollowInTheClickFrameByTestOrder)
{
	slot(211);
	nav.audio_sel = 10, nav.marker_aud = 1;
	press(10, -6);  // NAV2, tested after COM1, COM2 and NAV1
	EXPECT_EQ(nav.audio_sel, 1);
	EXPECT_EQ(lamp_states(), (IV{0, 3, 7})) << "COM1's lamp was drawn before NAV2's test";
	frame();
	EXPECT_EQ(lamp_states(), (IV{3, 7}));
	nav.audio_sel = 5;
	press(-17, 6);  // COM1, the first tested: no stale lamp
	EXPECT_EQ(lamp_states(), (IV{0, 7}));
}

TEST_F(OldRadio, AudioPanelMarkerToggle)
{
	// Any non-zero value counts as on, so 2 goes to 0 at the first press and to 1 at the second.
	// Flipping a single bit would turn 2 into 3 and fail.
	struct {
		int start, after1, after2;
	} cases[] = {{1, 0, 1}, {0, 1, 0}, {2, 0, 1}};
	for (const auto& c : cases) {
		slot(212);
		nav.marker_aud = c.start;
		frame();
		IV lit = lamp_states();
		// audio_sel is not set here, so a selector lamp may come first in the list. The marker
		// lamp, state 7, is drawn last, which is why only the last entry is looked at.
		EXPECT_EQ(!lit.empty() && lit.back() == 7, c.start != 0);
		press(76, 2);
		EXPECT_EQ(nav.marker_aud, c.after1) << c.start;
		press(76, 2);
		EXPECT_EQ(nav.marker_aud, c.after2) << c.start;
	}
}

// ---------------------------------------------------------------- knob test

TEST_F(OldRadio, ButScrollSplitsAndCursors)
{
	// The function is called outside the loop, so the slot globals it reads are set by hand. With
	// the window origin at (100, 50) and size 2, the centre (30, 40) lies at window point (160,
	// 130).
	ins_type = 219, ins_size = 2.0f;
	mnw.win_x = 100, mnw.win_y = 50;
	// The side is the sign of dx + dy for type 0, of dy for type 1 and of dx for type 2; a sum of
	// zero, as at (4, -4), gives nothing. The box reaches s times the slot size: 10 * 2 = 20, so
	// dx 20 counts and 21 does not.
	struct {
		const char* proves;
		int typ;
		float s, dx, dy;  // mouse from the centre, window units
		int clicked, delay, keep;
		float result;
		int cursor;  // -1: untouched
	} cases[] = {
	    {"diagonal, lower left, small knob", 0, 10, -3, -1, 1, 0, 0, -2, 2},
	    {"diagonal, upper right, small knob", 0, 10, 3, 1, 1, 0, 0, 2, 3},
	    {"diagonal, half-size 15: large-knob cursors", 0, 15, -3, -1, 1, 0, 0, -2, 4},
	    {"diagonal, half-size 15, upper", 0, 15, 3, -1, 1, 0, 0, 2, 5},
	    {"on the dividing line: nothing, cursor kept", 0, 10, 4, -4, 1, 0, 0, 0, -1},
	    {"vertical, lower", 1, 10, 5, -1, 1, 0, 0, -2, 6},
	    {"vertical, upper", 1, 10, -5, 1, 1, 0, 0, 2, 7},
	    {"vertical, on the line", 1, 10, 5, 0, 1, 0, 0, 0, -1},
	    {"horizontal, left", 2, 10, -1, 5, 1, 0, 0, -2, 8},
	    {"horizontal, right", 2, 10, 1, 5, 1, 0, 0, 2, 9},
	    {"hover: no amount, cursor set", 0, 10, 3, 1, 0, 0, 0, 0, 3},
	    {"held past the delay without keep_going: nothing", 0, 10, 3, 1, 0, 1, 0, 0, 3},
	    {"held past the delay with keep_going: rate2 x period", 0, 10, 3, 1, 0, 1, 1, 7 * 0.05f, 3},
	    {"outside the box: nothing, cursor untouched", 0, 10, 21, 0, 1, 0, 0, 0, -1},
	    {"edge of the box counts", 0, 10, 20, 0, 1, 0, 0, 2, 3},
	};
	for (const auto& c : cases) {
		// The value 99 is none of the cursors in the table, so a call that leaves the cursor alone
		// can be told from one that sets it.
		mnw.cursor_type = 99;
		mnw.mx = 100 + 30 * 2 + c.dx, mnw.my = 50 + 40 * 2 + c.dy;
		mnw.mouse_clicked = c.clicked, mnw.delay_dragging = c.delay, mnw.now_dragging = c.delay;
		// The 2 is the amount for a click, the 7 a rate per second used while the mouse is held
		// with keep_going: 7 * 0.05 = 0.35 for one frame. The sign follows the side of the knob.
		float r = OLD_but_scroll(c.typ, 30, 40, c.s, 2, 7, c.keep);
		EXPECT_NEAR(r, c.result, 1e-5f) << c.proves;
		EXPECT_EQ(mnw.cursor_type, c.cursor < 0 ? 99 : c.cursor) << c.proves;
	}
	// The same point gave 2 in the table above; only the open menu makes it 0 now.
	mnw.mx = 160 + 3, mnw.my = 130 + 1, mnw.mouse_clicked = 1, mnw.menu_up = 2;
	EXPECT_EQ(OLD_but_scroll(0, 30, 40, 10, 2, 7, 0), 0.0f) << "a menu is open";
	// With the menu closed and hotspots shown, the call records one thing, the outline of its
	// mouse box.
	mnw.menu_up = -1, msc.show_hotspots = 1;
	recs.clear();
	OLD_but_scroll(0, 30, 40, 10, 2, 7, 0);
	ASSERT_EQ(recs.size(), 1u);
	EXPECT_EQ(recs[0].kind, OLD_FRAME);
	EXPECT_EQ(recs[0].color, 52);
}

// ---------------------------------------------------------------- NAV, COM and ADF heads

TEST_F(OldRadio, UnpoweredHeadsDrawAndTakeNothing)
{
	// Each row takes away one condition only: avionics off with a live bus, then a weak bus with
	// avionics on. A head that checked just one of them would fail the other row.
	struct {
		int avionics;
		float volts;
	} power[] = {{0, 1.0f}, {1, 0.1f}};
	for (const auto& p : power)
		for (int k : {216, 219, 224, 227, 228, 231, 474, 232, 233, 234, 235, 236, 237, 238, 454, 239, 240, 241, 475}) {
			slot(k);
			stg.avionics = p.avionics, flt[0].ENGN_bat_volt[0] = p.volts;
			nav.Nfreq[0] = nav.Nfreq[5] = 11030, nav.NfreqSTDBY[0] = 11390, nav.Cfreq[0] = 12345;
			nav.Nfreq[2] = 350, nav.gps_type = 1, nav.DME_mode = 1, nav.DME_01 = 0, nav.transponder = 1200;
			stg.tran_mode = 2, stg.tran_alpha = 1;
			// The sweep makes 21 by 12 presses over the head. The odd fractions add up to 0.4, so
			// with knob centres at whole numbers no press falls on a diagonal dividing line, where
			// it would do nothing even with power.
			for (float dx = -70; dx <= 70; dx += 7)
				for (float dy = -40; dy <= 40; dy += 7) press(dx + 0.3f, dy + 0.1f);
			// The record checks cover just the last press of the sweep, since each frame empties
			// recs; the field checks below cover the whole sweep. The sweep may turn the mode knob
			// of these four kinds, so tran_mode is not compared.
			bool only_knob = k == 239 || k == 240 || k == 241 || k == 475;  // the transponder's mode knob works without power
			if (only_knob) {
				for (const auto& q : recs) EXPECT_EQ(q.kind, OLD_QUAD) << k << ": only the mode knob";
			} else {
				EXPECT_TRUE(recs.empty()) << k;
			}
			EXPECT_EQ(nav.Nfreq[0], 11030) << k;
			EXPECT_EQ(nav.NfreqSTDBY[0], 11390) << k;
			EXPECT_EQ(nav.Cfreq[0], 12345) << k;
			EXPECT_EQ(nav.Nfreq[2], 350) << k;
			EXPECT_EQ(nav.Nfreq[5], 11030) << k;
			EXPECT_EQ(nav.gps_type, 1) << k;
			EXPECT_EQ(nav.DME_mode, 1) << k;
			EXPECT_EQ(nav.transponder, 1200) << k;
		}
}

TEST_F(OldRadio, BcNavSwapTwice)
{
	// The first press of a case lands 5 units off the button centre and the second right on it, so
	// both the reach of the button and the swap back are covered. Here w is the receiver the head
	// serves.
	struct {
		int k, w;
		float bx, by;  // transfer button
		float ax, ay;  // active window
	} cases[] = {{216, 0, 24, 20, -31, 23}, {218, 1, 24, 20, -31, 23}, {224, 0, 65, 20, 10, 23}, {226, 1, 65, 20, 10, 23}};
	for (const auto& c : cases) {
		slot(c.k);
		nav.Nfreq[c.w] = 11030, nav.NfreqSTDBY[c.w] = 11390;
		nav.Cfreq[c.w] = 12000, nav.CfreqSTDBY[c.w] = 13000;
		frame();
		press(c.bx + 5, c.by - 5);
		EXPECT_EQ(nav.Nfreq[c.w], 11390) << c.k;
		EXPECT_EQ(nav.NfreqSTDBY[c.w], 11030) << c.k;
		EXPECT_EQ(nav.Cfreq[c.w], 12000) << c.k << ": COM stays";
		frame();
		ASSERT_GE(numbers().size(), 2u);
		bool shown = false;
		for (const auto& q : recs)
			if (q.kind == OLD_NUMBER && std::fabs(q.x[0] - X0 - c.ax) < 0.01f && std::fabs(q.y[0] - Y0 - c.ay) < 0.01f) {
				// Frequencies are stored in hundredths of a MHz, so 11390 has to appear as 113.90
				// in the active window after the swap.
				EXPECT_NEAR(q.value, 113.90f, 1e-4f);
				EXPECT_EQ(q.font, 113);
				shown = true;
			}
		EXPECT_TRUE(shown) << c.k;
		press(c.bx, c.by);
		EXPECT_EQ(nav.Nfreq[c.w], 11030) << c.k;
		EXPECT_EQ(nav.NfreqSTDBY[c.w], 11390) << c.k;
	}
	// The COM button of a NAV and COM head swaps only COM.
	slot(224);
	// This relies on what the loop left for receiver 0: its case with kind 224 stored COM 12000
	// and standby 13000 and swapped NAV back to 11030. The case after it touched receiver 1 only.
	press(-15, 20);
	EXPECT_EQ(nav.Cfreq[0], 13000);
	EXPECT_EQ(nav.CfreqSTDBY[0], 12000);
	EXPECT_EQ(nav.Nfreq[0], 11030);
}

TEST_F(OldRadio, KnobClicksTuneTheHeads)
{
	// An offset of 8 reaches the outer ring, 3 the inner knob. The ring moves the value by 100.
	// The inner results fit a step of 2.5 with the fraction dropped: 12345 - 2.5 gives 12342, and
	// 11030 + 2.5 gives 11032.
	struct {
		const char* proves;
		int k;
		float dx, dy;  // from the knob centre
		int* field;
		int start, after;
		int cursor;
	} cases[] = {
	    {"GA COM: outer upper right raises the MHz of the active", 219, 8, 8, &nav.Cfreq[0], 12345, 12445, 5},
	    {"GA COM: inner lower left lowers one channel", 219, -3, -3, &nav.Cfreq[0], 12345, 12342, 2},
	    {"GA NAV2: inner upper right raises one channel", 217, 3, 3, &nav.Nfreq[1], 11030, 11032, 3},
	    {"GA NAV/COM: NAV knob tunes NAV active", 223, -8, -8, &nav.Nfreq[0], 11030, 10930, 4},
	    {"GA NAV/COM: COM knob at its own centre", 223, -82 + 8, 8, &nav.Cfreq[0], 12345, 12445, 5},
	    {"BC COM: tunes the standby", 220, 8, 8, &nav.CfreqSTDBY[0], 12345, 12445, 5},
	    {"BC NAV/COM 2: NAV standby", 226, 3, 3, &nav.NfreqSTDBY[1], 11390, 11392, 3},
	    {"on the diagonal: nothing", 219, 4, -4, &nav.Cfreq[0], 12345, 12345, 0},
	};
	for (const auto& c : cases) {
		slot(c.k);
		float kx, ky;
		// This holds for the kinds in the table: from 223 up a head has NAV and COM knobs, and
		// even kinds use the BC layout. Kind 219 gives the centre (10, -15), so its first case
		// presses at (18, -7). The COM knob of 223 sits 82 units left of its NAV knob.
		bool both = c.k >= 223, bc = c.k % 2 == 0;
		kx = bc ? (both ? 56 : 15) : (both ? 51 : 10);
		ky = bc ? -22 : -15;
		*c.field = c.start;
		mnw.cursor_type = 0;
		press(kx + c.dx, ky + c.dy);
		EXPECT_EQ(*c.field, c.after) << c.proves;
		EXPECT_EQ(mnw.cursor_type, c.cursor) << c.proves;
	}
	// A held press changes once: the frames after the press change nothing.
	slot(219);
	nav.Cfreq[0] = 12345;
	press(10 + 8, -15 + 8);
	// The flags now say the mouse is held past the delay, and 20 frames of 0.05 make a full
	// second. A knob that repeated while held would move on from 12445.
	mnw.now_dragging = 1, mnw.delay_dragging = 1;
	for (int i = 0; i < 20; i++) frame();
	EXPECT_EQ(nav.Cfreq[0], 12445);
	// Resting on the inner knob shows its cursor although the outer ring is tested after it.
	mnw.now_dragging = mnw.delay_dragging = 0;
	mouse(10 + 2, -15 + 3);
	frame();
	EXPECT_EQ(mnw.cursor_type, 3);
}

TEST_F(OldRadio, AdfHeads)
{
	// BC: three outer clicks to the right from the hundreds come back to the hundreds; the
	// inner knob then changes only that digit, 9 wrapping to 0.
	slot(228);
	// The standby starts with a 9 in the hundreds so that one step up has to wrap: 950 becomes 50,
	// with no carry and the other digits unchanged.
	nav.Nfreq[2] = 350, nav.NfreqSTDBY[2] = 950;
	frame();
	EXPECT_EQ(text_at(-15, 10), "_");
	IV marks;
	for (int i = 0; i < 3; i++) {
		press(16 + 8, -21 + 8);
		frame();
		// The underscore marks the selected digit. Digit d sits at 6 * d - 21, so hundreds, tens
		// and units are at -15, -9 and -3.
		for (int d = 1; d <= 3; d++)
			if (text_at((float)(d * 6) - 21, 10) == "_") marks.push_back(d);
	}
	EXPECT_EQ(marks, (IV{2, 3, 1}));
	press(16 + 2, -21 + 2);
	EXPECT_EQ(nav.NfreqSTDBY[2], 50);
	EXPECT_EQ(nav.Nfreq[2], 350);
	press(25, 18);  // transfer
	EXPECT_EQ(nav.Nfreq[2], 50);
	EXPECT_EQ(nav.NfreqSTDBY[2], 350);

	// GA: one box per digit, the active frequency changed directly.
	struct {
		float cx;
		float dx, dy;
		int after;
	} ga[] = {{-18, 3, 3, 450}, {-18, -3, -3, 250}, {0, 3, 3, 360}, {18, -3, -3, 359}, {18, 4, -4, 350}};
	// The boxes at -18, 0 and 18 change hundreds, tens and units, each without a borrow: stepping
	// the units of 350 down gives 359, not 349. The last row lies on the dividing line and changes
	// nothing.
	for (const auto& c : ga) {
		slot(229);
		nav.Nfreq[3] = 350;
		press(c.cx + c.dx, -10 + c.dy);
		EXPECT_EQ(nav.Nfreq[3], c.after) << c.cx << " " << c.dx;
	}
}

TEST_F(OldRadio, GaAdfHeadKeepsFourDigitFrequencyWhileDrawn)
{
	slot(227);
	// This head has a box for only three digits, so a head that took the value apart and stored it
	// again on each frame would lose the thousands of 1350.
	nav.Nfreq[2] = 1350;
	frame();
	mouse(0, -10 + 3);  // hovering over a box changes nothing either
	frame();
	EXPECT_EQ(nav.Nfreq[2], 1350);
	EXPECT_EQ(numbers(), (FV{1350}));
}

TEST_F(OldRadio, CombinedHeadSelectsAndSwaps)
{
	struct {
		int k;
		float com2_x, com2_y, xfer_x, xfer_y, knob_x, knob_y;
	} cases[] = {{231, -18, -27, 0, 18, 54, -18}, {474, -14, -10, 0, 14, 37, 0}};
	for (const auto& c : cases) {
		// The selected radio is kept inside the radio code, not in the slot. Without this reset
		// the second case would start with COM2 still selected from the first.
		OLD_radio_reset();
		slot(c.k);
		nav.Nfreq[0] = 11030, nav.NfreqSTDBY[0] = 11390;
		nav.Cfreq[1] = 12000, nav.CfreqSTDBY[1] = 13000;
		frame();
		EXPECT_EQ(lamp_states(), c.k == 231 ? (IV{0, 10}) : (IV{0})) << "NAV1 at the start";
		press(c.com2_x, c.com2_y);
		// Kind 231 lights two sprites for a selection, state n and state n + 10, the second 9
		// units above the first; kind 474 lights one. As on the audio panel, the old lamp is still
		// there in the frame of the press.
		EXPECT_EQ(lamp_states(), c.k == 231 ? (IV{0, 10, 3, 13}) : (IV{0, 3})) << "NAV1's lamp was drawn before COM2's test";
		frame();
		EXPECT_EQ(lamp_states(), c.k == 231 ? (IV{3, 13}) : (IV{3}));
		if (c.k == 231) {
			EXPECT_NEAR(lamps()[1].y - lamps()[0].y, 9, 0.01f);
		}
		press(c.xfer_x, c.xfer_y);
		EXPECT_EQ(nav.Cfreq[1], 13000) << c.k;
		EXPECT_EQ(nav.CfreqSTDBY[1], 12000) << c.k;
		EXPECT_EQ(nav.Nfreq[0], 11030) << c.k;
		EXPECT_EQ(nav.NfreqSTDBY[0], 11390) << c.k;
		press(c.knob_x + 8, c.knob_y + 8);
		EXPECT_EQ(nav.CfreqSTDBY[1], 12100) << "the knob tunes the selected standby";
		for (const auto& q : recs)
			if (q.kind == OLD_NUMBER) {
				EXPECT_EQ(q.font, 114);
			}
	}
	// ADF mode: the combined heads' digit selection is their own.
	slot(231);
	// Three nines show which digit moved: one outer click goes from hundreds to tens, and one
	// inner click up wraps that 9 to 0, giving 909. The mark then stands one character, 6 units,
	// right of the first digit.
	nav.NfreqSTDBY[3] = 999;
	press(9, -27);  // ADF2
	press(54 + 8, -18 + 8);  // digit 2
	press(54 + 2, -18 + 2);
	EXPECT_EQ(nav.NfreqSTDBY[3], 909);
	frame();
	EXPECT_EQ(text_at(20 + 6, 13), "_");
	// Kind 230 keeps its mark on the hundreds although the combined head has just moved to the
	// tens, so the two selections must be stored separately.
	slot(230);
	frame();
	EXPECT_EQ(text_at(-15, 10), "_") << "the ADF heads' selection did not move";
}

// ---------------------------------------------------------------- GPS

namespace {

// Copies a short test text into a fixed field, terminated.
template <size_t N>
void put(char (&field)[N], const char* text)
{
	// At most N - 1 characters are copied, so a text that is too long is cut and the terminator
	// still fits. Bytes after the terminator are left alone.
	size_t i = 0;
	for (; text[i] && i + 1 < N; i++) field[i] = text[i];
	field[i] = 0;
}

// The coordinates go into a single runway; they are the only position given to the airport, so a
// distance look-up has to find them there.
vec_apt_struct airport(const char* id, const char* name, float lat, float lon)
{
	vec_apt_struct a;
	put(a.apt_id, id);
	a.apt_name = name;
	vec_rwy_struct r{};
	r.lat = lat, r.lon = lon;
	a.rwy.push_back(r);
	return a;
}
vec_nav_struct navaid(int type, const char* id, const char* name, float lat, float lon)
{
	vec_nav_struct n{};
	n.type = type, n.lat = lat, n.lon = lon;
	put(n.nav_id, id);
	n.nav_name = name;
	return n;
}
vec_fix_struct fix(const char* name, float lat, float lon)
{
	vec_fix_struct f{};
	f.lat = lat, f.lon = lon;
	put(f.fix_name, name);
	return f;
}

// Adds a small database and an aircraft position to the radio fixture. The base SetUp() runs
// first, because it resets the GPS head and installs the recorder. The identifier under test is
// entry 4 of nav.nav_id, which id() returns.
class OldGps : public OldRadio {
protected:
	void SetUp() override
	{
		OldRadio::SetUp();
		// Two airports share the identifier KAAA, at index 0 and 2, so a look-up has to choose by
		// distance. NDBs at 0 and 2 alternate with VORs at 1 and 3, so stepping through one type
		// has to skip the other.
		vec_apt = {airport("KAAA", "Alpha Field", 40, -100), airport("KBBB", "Bravo Regional Airport Far Away", 41, -101),
		           airport("KAAA", "Alpha Twin", 45, -105)};
		vec_nav = {navaid(2, "AB", "Able NDB", 40, -100), navaid(3, "BAC", "Baker VOR", 40.5f, -100.5f),
		           navaid(2, "CD", "Charlie NDB", 41, -99), navaid(3, "DEF", "Dog VOR", 42, -98)};
		vec_fix = {fix("ECHO1", 40, -100), fix("FOXTR", 41, -100)};
		nav.gps_type = 1, nav.gps_use_index = 0;
		nav.gps_apt_index = 0, nav.gps_vor_index = 0, nav.gps_ndb_index = 0, nav.gps_fix_index = 0;
		std::strcpy(nav.nav_id[4], "KAAA");
		// About a tenth of a degree from the airport at index 2 and almost five degrees from its
		// twin at index 0.
		flt[0].dob_lat = 44.9, flt[0].dob_lon = -104.9;
		flt[0].V_msc = 0, con.msctokts = 1.9438445f;
		env.mag_var = 0, nav.gps_crnt_course_true = 0, nav.dme_dist_nm[4] = 0, nav.hdef_dots[4] = 0;
	}
	std::string id() const { return nav.nav_id[4]; }
};

// Button centres of one head in slot units, plus the point its screen texts are measured from: the
// name, for example, is at (osx - 66, osy + 20).
struct gps_buttons {
	int k;
	float apt[2], vor[2], ndb[2], fix[2], mode_l[2], mode_r[2], up[2], down[2];
	float osx, osy;
};
const gps_buttons kGps[] = {
    {232, {64, 11}, {64, -4}, {64, -19}, {64, -34}, {53, 30}, {73, 30}, {63, 40}, {63, 20}, -7, -4},
    {233, {-64, 25}, {-64, 10}, {-64, -5}, {-64, -20}, {15, -45}, {35, -45}, {-25, -45}, {-5, -45}, 17, -6},
    {234, {-50, -16}, {-25, -16}, {-50, -33}, {-25, -33}, {0, -16}, {50, -16}, {25, -16}, {25, -33}, 10, -3},
};

}  // namespace

TEST_F(OldGps, TypeButtonsRememberTheirIndex)
{
	for (const auto& g : kGps) {
		// Run again by hand so that each head starts from fresh indices and a fresh type; gtest
		// calls it only once for the whole test.
		SetUp();
		slot(g.k);
		press(g.apt[0], g.apt[1]);
		press(g.down[0], g.down[1]);
		EXPECT_EQ(nav.gps_use_index, 1) << g.k;
		EXPECT_EQ(id(), "KBBB");
		press(g.ndb[0], g.ndb[1]);
		EXPECT_EQ(nav.gps_type, 2);
		// Nothing has been chosen among the NDBs yet, so the first step lands on the first of
		// them, index 0, instead of going on to index 2. The VOR below does the same with the up
		// button, reaching index 1 and not the last one.
		press(g.down[0], g.down[1]);
		EXPECT_EQ(nav.gps_use_index, 0) << "the first NDB";
		EXPECT_EQ(id(), "AB");
		press(g.vor[0], g.vor[1]);
		press(g.up[0], g.up[1]);
		EXPECT_EQ(nav.gps_use_index, 1) << "the first VOR, whichever button";
		EXPECT_EQ(id(), "BAC");
		EXPECT_EQ(text_at(g.osx - 66, g.osy + 20), "Baker VOR");
		press(g.apt[0], g.apt[1]);
		EXPECT_EQ(nav.gps_type, 1);
		EXPECT_EQ(nav.gps_use_index, 1) << g.k;
		EXPECT_EQ(id(), "KBBB");
		EXPECT_EQ(text_at(g.osx - 66, g.osy + 20), "Bravo Regional Airp") << "cut to 19 characters";
		// From index 1 the first press goes to 0 and the second wraps to 2, the last of three
		// airports.
		press(g.up[0], g.up[1]);
		press(g.up[0], g.up[1]);
		EXPECT_EQ(nav.gps_use_index, 2) << "up from 0 wraps to the last airport";
		EXPECT_EQ(id(), "KAAA");
		press(g.fix[0], g.fix[1]);
		press(g.down[0], g.down[1]);
		EXPECT_EQ(id(), "FOXTR");
		EXPECT_EQ(text_at(g.osx - 66, g.osy + 20), "");
		EXPECT_EQ(lamp_states(), (IV{3}));
		if (g.k == 234) {
			EXPECT_NEAR(lamps()[0].x, -40, 0.01f) << "the 234 lamp sits apart";
			EXPECT_NEAR(lamps()[0].y, 28, 0.01f);
		} else {
			EXPECT_NEAR(lamps()[0].x, g.fix[0], 0.01f);
			EXPECT_NEAR(lamps()[0].y, g.fix[1], 0.01f);
		}
	}
}

TEST_F(OldGps, ModeButtonsCycle)
{
	const auto& g = kGps[0];
	slot(g.k);
	IV seen;
	// The underscore at (osx - 65, osy + 18) is shown in index mode only. Each press is read from
	// its own frame, so the list shows the mode right after the click.
	for (int i = 0; i < 5; i++) press(g.mode_r[0], g.mode_r[1]), seen.push_back(text_at(g.osx - 65, g.osy + 18) == "_" ? 0 : -1);
	EXPECT_EQ(seen, (IV{-1, -1, -1, -1, 0})) << "four character positions, then index mode";
	press(g.fix[0], g.fix[1]);
	frame();
	EXPECT_EQ(text_at(g.osx - 65, g.osy + 18), "_") << "FIX in index mode stays in index mode";
	IV pos;
	// For fixes the cycle is five characters long and does not pass through index mode again: the
	// sixth press goes from 5 straight to 1. A stop in index mode would leave only five entries in
	// the list.
	for (int i = 0; i < 6; i++) {
		press(g.mode_r[0], g.mode_r[1]);
		for (int p = 1; p <= 5; p++)
			if (text_at(g.osx - 65 + 6.0f * (float)(p - 1), g.osy + 8) == "_") pos.push_back(p);
	}
	EXPECT_EQ(pos, (IV{1, 2, 3, 4, 5, 1}));
	press(g.mode_l[0], g.mode_l[1]);
	EXPECT_EQ(text_at(g.osx - 65 + 24, g.osy + 8), "_") << "5 left of 1 for fixes";
}

TEST_F(OldGps, CharacterModeEditsTheIdentifier)
{
	const auto& g = kGps[1];
	// The rows fix the order of the wheel as blank, 0 to 9, A to Z and back to blank. Select down
	// goes forward, so 9 becomes A and Z becomes blank; select up goes back, so 0 becomes blank.
	struct {
		const char* start;
		int position;  // character mode 1 to 4
		int down;      // 1 select down, 0 up
		const char* after;
	} cases[] = {
	    {"KAA", 4, 1, "KAA1"},  // the end reads as the digit 0
	    {"KAAZ", 4, 1, "KAA "},  // Z, then blank
	    {"KAA ", 4, 0, "KAAZ"},
	    {"K9AA", 2, 1, "KAAA"},
	    {"KAAA", 1, 0, "JAAA"},
	    {"0AAA", 1, 0, " AAA"},
	    {"a", 1, 1, "1"},  // not on the wheel: read as the digit 0
	};
	for (const auto& c : cases) {
		OLD_GPS_reset();
		slot(g.k);
		// No frame may run between this copy and the first mode press, because in index mode a
		// frame writes the identifier of the database entry over it.
		std::strcpy(nav.nav_id[4], c.start);
		for (int i = 0; i < c.position; i++) press(g.mode_r[0], g.mode_r[1]);
		const float* b = c.down ? g.down : g.up;
		press(b[0], b[1]);
		EXPECT_EQ(id(), c.after) << c.start << " " << c.position;
	}
}

TEST_F(OldGps, LookUpFindsTheNearerTwinOnceASecond)
{
	const auto& g = kGps[0];
	slot(g.k);
	nav.gps_use_index = 1;
	std::strcpy(nav.nav_id[4], "KBBB");
	press(g.mode_r[0], g.mode_r[1]);
	press(g.mode_r[0], g.mode_r[1]);  // the second character
	// Each edit turns one B into A, so KBBB passes through KABB to KAAA. Character mode changes
	// the text alone; the index stays at 1 until a look-up runs.
	press(g.up[0], g.up[1]);          // B -> A
	EXPECT_EQ(id(), "KABB");
	press(g.mode_r[0], g.mode_r[1]);
	press(g.up[0], g.up[1]);
	press(g.mode_r[0], g.mode_r[1]);
	press(g.up[0], g.up[1]);
	EXPECT_EQ(id(), "KAAA");
	EXPECT_EQ(nav.gps_use_index, 1) << "no look-up outside the once-a-second frame";
	// The flag stays up for both frames that follow, so the ZZZZ below is really looked up and
	// fails to match, rather than not being looked up at all.
	mnw.puff1 = 1;
	frame();
	EXPECT_EQ(nav.gps_use_index, 2) << "the twin nearer the aircraft";
	EXPECT_EQ(nav.gps_apt_index, 2);
	std::strcpy(nav.nav_id[4], "ZZZZ");
	frame();
	EXPECT_EQ(nav.gps_use_index, 2) << "nothing matches: the index stays";
	EXPECT_EQ(id(), "ZZZZ");
}

TEST_F(OldGps, HeldSelectStepsTwoHundredASecond)
{
	vec_fix.clear();
	// A thousand entries leave room: the largest case ends at 100 + 2 * 200 = 500, so no step
	// reaches the end and wraps.
	for (int i = 0; i < 1000; i++) vec_fix.push_back(fix("F", 0, 0));
	const auto& g = kGps[2];
	slot(g.k);
	press(g.fix[0], g.fix[1]);
	// The step is 200 times the frame period, held between 1 and 200: 0.05 gives 10, 0.001 would
	// give 0.2 and is raised to 1, and 2.0 would give 400 and is cut to 200.
	struct {
		float period;
		int step;
	} cases[] = {{0.05f, 10}, {0.001f, 1}, {2.0f, 200}, {0.1f, 20}};
	for (const auto& c : cases) {
		nav.gps_use_index = 100;
		mnw.prd_FM = c.period;
		mouse(g.down[0], g.down[1]);
		mnw.now_dragging = 1, mnw.delay_dragging = 0;
		frame();
		EXPECT_EQ(nav.gps_use_index, 100) << "held, before the delay";
		mnw.delay_dragging = 1;
		frame();
		frame();
		EXPECT_EQ(nav.gps_use_index, 100 + 2 * c.step) << c.period;
		mnw.now_dragging = mnw.delay_dragging = 0;
	}
}

TEST_F(OldGps, ReadOuts)
{
	// The course adds the variation and wraps: 350 + 15 gives 5, 10 - 15 gives 355. Minutes are
	// distance over speed times 60, with at least 1 knot as divisor: 0.5 / 1 * 60 = 30. 50 miles
	// at rest would give 3000 and stop at 999. The fourth row divides the limited values, 9999 by
	// 9999, and so gives 60.
	struct {
		float course_true, mag_var, dist, speed_kt, dots;
		float course, shown_dist, speed, minutes, o_x;
	} cases[] = {
	    {350, 15, 10, 120, 0, 5, 10, 120, 5, 0},
	    {10, -15, 0.5f, 0.2f, 1, 355, 0.5f, 0.2f, 30, 10},
	    {0, 0, 50, 0, -4, 0, 50, 0, 999, -25},
	    {0, 0, 12000, 20000, 9, 0, 9999, 9999, 60, 25},
	    {0, 0, -3, 100, 0, 0, 0, 100, 0, 0},
	};
	for (const auto& k : {232, 234})
		for (const auto& c : cases) {
			slot(k);
			const auto& g = kGps[k == 232 ? 0 : 2];
			nav.gps_crnt_course_true = c.course_true, env.mag_var = c.mag_var;
			// Speed is stored in metres per second, so the knots are divided by the factor the
			// head multiplies by. The bar moves 10 units per dot and stops at 25, so -4 dots give
			// -25.
			nav.dme_dist_nm[4] = c.dist, flt[0].V_msc = c.speed_kt / con.msctokts, nav.hdef_dots[4] = c.dots;
			frame();
			FV n = numbers();
			ASSERT_EQ(n.size(), 4u);
			EXPECT_NEAR(n[0], c.course, 0.01f) << c.course_true;
			EXPECT_NEAR(n[1], c.shown_dist, 0.01f);
			EXPECT_NEAR(n[2], c.speed, 0.05f);
			EXPECT_NEAR(n[3], c.minutes, 0.05f) << c.dist << " " << c.speed_kt;
			bool bar = false;
			for (const auto& q : recs)
				if (q.kind == OLD_TEXT && std::string(q.text) == "o") {
					bar = true;
					EXPECT_NEAR(q.x[0] - X0, g.osx + c.o_x, 0.01f);
				}
			EXPECT_EQ(bar, k == 232) << "no deviation bar on 234";
			EXPECT_EQ(text_at(g.osx - 18, g.osy + 10), "mag");
		}
}

TEST_F(OldGps, UserFixAndIndexOutsideTheList)
{
	const auto& g = kGps[0];
	slot(g.k);
	nav.gps_type = 13, nav.gps_use_index = 3;
	std::strcpy(nav.nav_id[4], "USR");
	frame();
	EXPECT_EQ(text_at(g.osx - 66, g.osy + 20), "User-Defined Fix");
	EXPECT_EQ(id(), "DEF") << "index mode shows the navaid at the index";
	EXPECT_TRUE(lamps().empty());
	// The start-up index with a smaller database: nothing is read.
	struct {
		// The indices lie far past the end, below zero and, for type 3, exactly one past the four
		// navaids. In each case the identifier must stay and the name must be empty.
		int type, index;
	} cases[] = {{1, 1600}, {2, 1600}, {11, 1600}, {1, -5}, {3, 4}};
	for (const auto& c : cases) {
		nav.gps_type = c.type, nav.gps_use_index = c.index;
		std::strcpy(nav.nav_id[4], "KEEP");
		frame();
		EXPECT_EQ(text_at(g.osx - 66, g.osy + 20), "") << c.type << " " << c.index;
		EXPECT_EQ(id(), "KEEP");
	}
	nav.gps_type = 1, nav.gps_apt_index = 1600;
	press(g.apt[0], g.apt[1]);
	EXPECT_EQ(id(), "KEEP");
	// With no entries there is no length to wrap by, so the step must leave the index as it is.
	vec_apt.clear();
	press(g.up[0], g.up[1]);
	EXPECT_EQ(nav.gps_use_index, 1600) << "an empty list is not wrapped";
}

TEST_F(OldGps, LongNamesAndUnterminatedFieldsAreCut)
{
	// The names are far longer than the screen line, and the identifiers fill their fields without
	// a terminator, so the head has to stop at a length of its own instead of searching for the
	// end.
	vec_apt[0].apt_name = std::string(500, 'N');
	std::memset(vec_apt[0].apt_id, 'X', sizeof vec_apt[0].apt_id);  // no terminator
	std::memset(vec_nav[0].nav_id, 'Y', sizeof vec_nav[0].nav_id);
	vec_nav[0].nav_name = std::string(2000, 'M');
	const auto& g = kGps[0];
	slot(g.k);
	frame();
	EXPECT_EQ(id(), "XXXXXX");
	EXPECT_EQ(text_at(g.osx - 66, g.osy + 20), std::string(19, 'N'));
	press(g.ndb[0], g.ndb[1]);
	press(g.down[0], g.down[1]);
	EXPECT_EQ(id(), "YYYYY");
	EXPECT_EQ(text_at(g.osx - 66, g.osy + 20), std::string(19, 'M'));
	// A 500-character identifier arriving from outside: only its first five are edited.
	std::memset(nav.nav_id[4], 'Q', sizeof nav.nav_id[4]);
	// From index mode one step to the left reaches the last of the four character positions, and Q
	// then steps to R. The checks look at single characters, because id() would run past a buffer
	// that has no terminator.
	press(g.mode_l[0], g.mode_l[1]);  // the fourth character
	press(g.down[0], g.down[1]);
	EXPECT_EQ(nav.nav_id[4][3], 'R');
	EXPECT_EQ(nav.nav_id[4][499], 'Q') << "the buffer is left as it came";
}

// ---------------------------------------------------------------- DME

namespace {
struct dme_text {
	float x, y;
	std::string text;
};
}  // namespace

TEST_F(OldRadio, DmeReadoutsByKindAndPage)
{
	// The values probe rounding and limits: 7.46 shows as 007.4 and 5.9 as 005, so digits are cut,
	// not rounded. A distance of 1234.5 stops at 999.9 and -2 at 000.0, and a time of 3e20 stops
	// at 1000000000.
	nav.Nfreq[5] = 11030;
	nav.Nfreq[0] = 11100, nav.Nfreq[1] = 11200;
	for (int e = 0; e < 6; e++) nav.has_dme[e] = 1;
	nav.dme_dist_nm[5] = 7.46f, nav.dme_sped[5] = 5.9f, nav.dme_time[5] = 12.7f;
	nav.dme_dist_nm[0] = 1234.5f, nav.dme_sped[0] = 180, nav.dme_time[0] = 1;
	nav.dme_dist_nm[1] = -2, nav.dme_sped[1] = 2000, nav.dme_time[1] = 3e20f;
	struct {
		// Page 1 of kind 454 reads receiver 5, while its pages 0 and 2 read the one DME_01 names.
		// Kinds 235 and 236 read receiver 5 whatever DME_01 says. Kinds 237 and 238 read the
		// receiver DME_01 names.
		int k, mode, d01;
		std::vector<dme_text> shown;
	} cases[] = {
	    {454, 1, 0, {{-76, 2, "110.30"}, {-76, -8, "007.4"}, {-22, 2, "012"}}},
	    {454, 0, 0, {{-76, -8, "999.9"}, {-76, 2, "180"}, {-22, 2, "001"}}},
	    {454, 2, 1, {{-76, -8, "000.0"}, {-76, 2, "2000"}, {-22, 2, "1000000000"}}},
	    {235, 1, 1, {{-76, -1, "110.30"}, {-22, -1, "007.4"}}},
	    {235, 2, 1, {{-76, -1, "005"}, {-22, -1, "012"}}},
	    {235, 0, 1, {}},
	    {236, 0, 1, {}},
	    {236, 2, 0, {{-35, 20, "005"}, {-35, 10, "012"}}},
	    {237, 0, 0, {{-76, -1, "999.9"}, {-30, -1, "180"}, {0, -1, "001"}}},
	    {238, 1, 1, {{-35, 20, "000.0"}, {-35, 10, "2000"}, {0, 10, "1000000000"}}},
	    {454, 3, 0, {}},   // selectors outside their ranges select nothing
	    {454, -1, 0, {}},
	    {454, 0, 2, {}},
	    {237, 0, -7, {}},
	    {238, 0, 600, {}},
	};
	// Widths of frequency, distance, speed and time, at 6 units a character: 110.30 takes 36,
	// 007.4 takes 30 and three digits take 18. Label state n belongs to entry n - 1, and its
	// centre is 8 units past that width.
	static const float width[4] = {36, 30, 18, 18};
	for (const auto& c : cases) {
		slot(c.k, 2.0f);
		nav.DME_mode = c.mode, nav.DME_01 = c.d01;
		frame();
		std::vector<dme_text> got;
		for (const auto& q : recs)
			if (q.kind == OLD_TEXT) {
				EXPECT_EQ(q.font, c.k == 236 || c.k == 238 ? 113 : 112);
				// Divided by the slot size of 2, so the table can hold slot units.
				got.push_back({(q.x[0] - X0) / 2, (q.y[0] - Y0) / 2, q.text});
			}
		ASSERT_EQ(got.size(), c.shown.size()) << c.k << " page " << c.mode << " nav " << c.d01;
		for (size_t i = 0; i < got.size(); i++) {
			EXPECT_EQ(got[i].text, c.shown[i].text) << c.k << " page " << c.mode;
			EXPECT_NEAR(got[i].x, c.shown[i].x, 0.01f);
			EXPECT_NEAR(got[i].y, c.shown[i].y, 0.01f);
		}
		// Each readout carries its unit label right of it.
		std::vector<lamp> units;
		// State 0 is a lever handle on kind 454, not a unit label, so it is left out before the
		// labels are paired with the readouts.
		for (const lamp& l : lamps())
			if (l.state >= 1) units.push_back(l);
		ASSERT_EQ(units.size(), got.size()) << c.k;
		for (size_t i = 0; i < units.size(); i++) {
			int n = units[i].state;
			EXPECT_NEAR(units[i].x / 2, got[i].x + width[n - 1] + 8, 0.01f);
			EXPECT_NEAR(units[i].y / 2, got[i].y + 3, 0.01f);
		}
	}
}

TEST_F(OldRadio, DmeDashesWithoutDme)
{
	slot(454);
	nav.DME_mode = 0, nav.DME_01 = 1, nav.has_dme[1] = 0;
	frame();
	EXPECT_EQ(texts(), (std::vector<std::string>{"-----", "---", "---"}));
	// A tuned frequency is still shown without DME; only distance and time turn to dashes. The
	// labels 1, 2 and 4 stay lit, after the two lever handles.
	nav.DME_mode = 1, nav.has_dme[5] = 0, nav.Nfreq[5] = 10800;
	frame();
	EXPECT_EQ(texts(), (std::vector<std::string>{"108.00", "-----", "---"}));
	EXPECT_EQ(lamp_states(), (IV{0, 0, 1, 2, 4}));
}

TEST_F(OldRadio, DmeSwitches)
{
	// Boxes that touch are tested one after another without stopping at the first hit, so a shared
	// edge goes to the later one. The point (36, 0) lies on a corner of both levers and sets both.
	// The button of 236 never returns to page 0, and on 238 any non-zero receiver becomes 0.
	struct {
		const char* proves;
		int k;
		float x, y;
		int mode0, d010, mode, d01;
	} cases[] = {
	    {"236 from page 0: page 1", 236, 24, 20, 0, 0, 1, 0},
	    {"236 page 1 to 2", 236, 24, 20, 1, 0, 2, 0},
	    {"236 page 2 to 1", 236, 24, 20, 2, 0, 1, 0},
	    {"238 toggles the receiver", 238, 22, -20, 0, 0, 0, 1},
	    {"238 from an outside value", 238, 22, -20, 0, 5, 0, 0},
	    {"237 right half", 237, 66, -1, 0, 0, 0, 1},
	    {"237 shared edge: the later box wins", 237, 60, -1, 0, 0, 0, 1},
	    {"235 left box", 235, 30, 0, 2, 0, 1, 0},
	    {"235 gap between the boxes", 235, 36.5f, 0, 0, 0, 0, 0},
	    {"454 mode lever, left", 454, 15, 4, 2, 0, 0, 0},
	    {"454 shared edge 24: the later box wins", 454, 24, 4, 0, 0, 1, 0},
	    {"454 shared corner of the mode and receiver levers", 454, 36, 0, 0, 0, 2, 1},
	    {"454 receiver lever", 454, 30, -6, 0, 1, 0, 0},
	};
	for (const auto& c : cases) {
		slot(c.k);
		nav.DME_mode = c.mode0, nav.DME_01 = c.d010;
		press(c.x, c.y);
		EXPECT_EQ(nav.DME_mode, c.mode) << c.proves;
		EXPECT_EQ(nav.DME_01, c.d01) << c.proves;
	}
	// Lever handles follow their fields.
	slot(454);
	nav.DME_mode = 2, nav.DME_01 = 1;
	frame();
	std::vector<lamp> h;
	for (const lamp& l : lamps())
		if (l.state == 0) h.push_back(l);
	ASSERT_EQ(h.size(), 2u);
	EXPECT_NEAR(h[0].x, 42, 0.01f);
	EXPECT_NEAR(h[0].y, 4, 0.01f);
	EXPECT_NEAR(h[1].x, 42, 0.01f);
	EXPECT_NEAR(h[1].y, -6, 0.01f);
}

TEST_F(OldRadio, DmeKnobTunesTheDmeReceiver)
{
	// Both knobs wrap within their own part: 108.00 less one channel is 108.97, with the MHz kept,
	// and less one MHz is 117.00. Kind 237 takes no tuning at that spot, so its row expects the
	// start value.
	struct {
		int k;
		float kx, ky, dx, dy;
		int after;
	} cases[] = {
	    {454, 63, -1, -2, -2, 10897}, {454, 63, -1, -8, -8, 11700}, {235, 63, -8, -2, -2, 10897},
	    {236, 17, -22, -8, -8, 11700}, {236, 17, -22, 8, 8, 10900},  {237, 63, -8, -8, -8, 10800},
	};
	for (const auto& c : cases) {
		slot(c.k);
		nav.Nfreq[5] = 10800, nav.Nfreq[0] = 11030;
		press(c.kx + c.dx, c.ky + c.dy);
		EXPECT_EQ(nav.Nfreq[5], c.after) << c.k << " " << c.dx;
		EXPECT_EQ(nav.Nfreq[0], 11030);
	}
}

// ---------------------------------------------------------------- transponder

TEST_F(OldRadio, TransponderModeKnobAndIdent)
{
	struct {
		int k;
		float ix, iy, kx, ky;
	} heads[] = {{239, -68, 8, 62, -2}, {240, -3, -12, -19, -20}, {241, 17, -15, 50, -17}, {475, 4, -9, 27, -5}};
	for (const auto& h : heads) {
		slot(h.k);
		stg.tran_mode = 4;
		// The knob stops at its ends and does not wrap: up from 4 stays at 4, and down from 0
		// stays at 0. One step down from 4 gives 3.
		press(h.kx + 3, h.ky + 3);
		EXPECT_EQ(stg.tran_mode, 4) << h.k;
		press(h.kx - 3, h.ky - 3);
		EXPECT_EQ(stg.tran_mode, 3) << h.k;
		EXPECT_EQ(mnw.cursor_type, 2);
		stg.tran_mode = 0;
		press(h.kx - 3, h.ky - 3);
		EXPECT_EQ(stg.tran_mode, 0) << h.k;
		stg.tran_mode = 9;  // from outside: held within the knob
		frame();
		EXPECT_EQ(stg.tran_mode, 4);
		// IDENT works with the avionics off and the knob at off.
		stg.avionics = 0, stg.tran_mode = 0, stg.tran_ID = 0, stg.tran_wink_time_left = 0;
		press(h.ix + 7, h.iy - 7);
		EXPECT_EQ(stg.tran_ID, 1) << h.k;
		EXPECT_FLOAT_EQ(stg.tran_wink_time_left, 5.0f);
		EXPECT_EQ(lamp_states(), (IV{0})) << "only the mode knob";
		stg.avionics = 1;
	}
	// A non-zero argument is IDENT and nothing else.
	ins_type = 239, stg.tran_ID = 0, stg.tran_wink_time_left = 0;
	recs.clear();
	OLD_update_xpndr(1);
	EXPECT_EQ(stg.tran_ID, 1);
	EXPECT_TRUE(recs.empty());
}

TEST_F(OldRadio, TransponderDigitKnobs)
{
	// The knobs at -37, -14, 9 and 32 turn thousands to units, each from 0 to 7 without a carry:
	// 7200 goes up to 0200 and 1277 to 1207. The result for 1890 fits digits taken modulo 8: 8
	// reads as 0 and 9 as 1, which one step down makes 0.
	struct {
		int start;
		float kx, dx;
		int after;
	} cases[] = {{7200, -37, 3, 200}, {1200, 32, -3, 1207}, {1200, -14, 3, 1300}, {1277, 9, 3, 1207}, {1890, 9, -3, 1000}};
	for (const auto& c : cases) {
		slot(239);
		stg.tran_mode = 1;
		nav.transponder = c.start;
		press(c.kx + c.dx, -11 + c.dx);
		EXPECT_EQ(nav.transponder, c.after) << c.start << " " << c.kx;
	}
	// The concentric knob: four outer steps one way bring the selection back.
	slot(240);
	stg.tran_mode = 2, nav.transponder = 1200;
	std::vector<float> under;
	// The underscore is the only text this head draws, so each pass adds one position. It starts
	// under the thousands at -25 and moves 10 units a step until it wraps back there.
	for (int i = 0; i < 4; i++) {
		press(16 + 8, -21 + 8);
		frame();
		for (const auto& q : recs)
			if (q.kind == OLD_TEXT) under.push_back(q.x[0] - X0);
	}
	EXPECT_EQ(under, (FV{-15, -5, 5, -25}));
	// One outer step to the left from the thousands wraps to the units. There 1200 goes up to
	// 1201, then down to 1200 and on to 1207.
	press(16 - 8, -21 - 8);  // back to the units
	press(16 + 2, -21 + 2);
	EXPECT_EQ(nav.transponder, 1201);
	press(16 - 2, -21 - 2);
	press(16 - 2, -21 - 2);
	EXPECT_EQ(nav.transponder, 1207);
}

TEST_F(OldRadio, TransponderKeypad)
{
	struct {
		int k;
		float r, col[3], row[3];
	} pads[] = {{241, 7, {-30, -16, -2}, {11, -4, -19}}, {475, 5, {-41, -27, -13}, {10, 0, -10}}};
	for (const auto& p : pads) {
		OLD_radio_reset();
		slot(p.k);
		stg.tran_mode = 3, nav.transponder = 1200;
		auto key = [&](int n) {  // 1 to 7, 0, or -1 reset
			// Keys run left to right and top to bottom: 1 to 7 fill places 0 to 6, 0 is place 7
			// and reset place 8. Key 0 is thus in the middle of the bottom row. The press lands
			// just inside the corner, which checks the half-size r as well.
			int b = n == 0 ? 7 : n < 0 ? 8 : n - 1;
			press(p.col[b % 3] + p.r - 0.1f, p.row[b / 3] + p.r - 0.1f);
		};
		key(7);
		EXPECT_EQ(numbers(), (FV{7, 2, 0, 0})) << "the digit shows in its own frame";
		key(7);
		EXPECT_EQ(nav.transponder, 7700) << p.k;
		// Reset moves the entry back to the thousands but keeps the code: the 1 that follows turns
		// 7700 into 1700.
		key(-1);
		key(1);
		EXPECT_EQ(nav.transponder, 1700) << p.k;
		key(2);
		EXPECT_EQ(nav.transponder, 1200) << "the next digit went to the hundreds";
		key(-1);
		for (int n : {7, 7, 0, 0}) key(n);
		EXPECT_EQ(nav.transponder, 7700);
		key(4);
		EXPECT_EQ(nav.transponder, 4700) << "back at the thousands";
	}
	// Two keypad heads share one entry position.
	slot(241);
	// Continues from the end of the loop, which left 4700 with the entry at the hundreds. The 2
	// gives 4200, and the 4 pressed on the other head gives 4240, which works only if the entry
	// position carries over.
	press(-16 + 6, 11);  // 2 at the hundreds
	slot(475);
	press(-41, 0);  // 4 at the tens
	EXPECT_EQ(nav.transponder, 4240);
}

TEST_F(OldRadio, TransponderReplyLamp)
{
	// The lamp needs an alpha above a limit between 0.01 and 0.02, a mode other than 0 and the
	// avionics on; each dark row misses one of these. An alpha of 5 is drawn at no more than 1.
	struct {
		float alpha;
		int mode, avionics;
		bool lamp;
	} cases[] = {{0.01f, 1, 1, false}, {0.02f, 1, 1, true}, {1, 0, 1, false}, {1, 4, 0, false}, {5, 2, 1, true}};
	for (const auto& c : cases) {
		slot(241);
		stg.tran_alpha = c.alpha, stg.tran_mode = c.mode, stg.avionics = c.avionics;
		frame();
		int lamps_drawn = 0;
		// The lamp is recognised by the left edge of its sprite, 0.3125 or texel 160 of 512.
		for (const auto& q : recs)
			if (q.kind == OLD_QUAD && std::fabs(q.s[0] - 0.3125f) < 1e-6f) {
				lamps_drawn++;
				EXPECT_NEAR(q.t[0], 0.634765625f, 1e-6f);
				EXPECT_NEAR((q.x[0] + q.x[2]) / 2 - X0, -16, 0.01f);
				EXPECT_NEAR(q.x[2] - q.x[0], 8, 0.01f);
				EXPECT_LE(q.alpha, 1.0f);
				EXPECT_EQ(q.color, 43);
			}
		EXPECT_EQ(lamps_drawn, c.lamp ? 1 : 0) << c.alpha << " " << c.mode;
	}
}

TEST_F(OldRadio, StoredValuesFromOutsideAreHeld)
{
	struct {
		int k;
		int code;
		float dist, speed;
	} cases[] = {
	    {239, -2147483647 - 1, NAN, INFINITY}, {240, -1200, -INFINITY, -5}, {475, 99999, 1e30f, NAN},
	    {241, 2147483647, NAN, 1e20f},
	};
	for (const auto& c : cases) {
		slot(c.k);
		stg.tran_mode = 1, stg.tran_alpha = NAN;
		nav.transponder = c.code;
		frame();
		// The remainder of a negative number is negative in C++, so a code such as -1200 would
		// give digits below zero if it were split without being brought into range first.
		for (float d : numbers()) {
			EXPECT_GE(d, 0) << c.code;
			EXPECT_LE(d, 9) << c.code;
		}
		slot(237);
		nav.DME_01 = 0, nav.has_dme[0] = 1;
		nav.dme_dist_nm[0] = c.dist, nav.dme_sped[0] = c.speed, nav.dme_time[0] = c.speed;
		frame();
		ASSERT_EQ(texts().size(), 3u);
		EXPECT_LE(texts()[0].size(), 5u) << "the distance stays within 000.0 to 999.9";
		// Eleven characters is the longest a 32-bit int can print, as in -2147483648, so NaN and
		// infinity have to be limited before they are converted.
		EXPECT_LE(texts()[1].size(), 11u);
	}
}

// ---------------------------------------------------------------- fixture faces

TEST_F(OldRadio, FixtureFacesSitWhereTheHeadsTest)
{
	stg.tran_mode = 2;
	nav.DME_mode = 1, nav.DME_01 = 0;
	int n = 0;
	const legacy_face_part* parts = LEGACY_FIX_radio_faces(&n);
	int kinds_with_faces = 0;
	for (int stack : {LEGACY_FIX_TRAINER, LEGACY_FIX_AIRLINER}) {
		int m = 0;
		const legacy_fixture_slot* slots = LEGACY_FIX_radio_slots(stack, &m);
		for (int i = 0; i < m; i++) {
			bool has_face = false;
			// Every kind placed in either stack needs a bezel among the face parts, and the count
			// at the end guards against a stack list that has come back short.
			for (int j = 0; j < n; j++) has_face |= parts[j].kind == slots[i].kind && parts[j].shape == FACE_BEZEL;
			kinds_with_faces += has_face;
			EXPECT_TRUE(has_face) << slots[i].kind;
		}
	}
	EXPECT_EQ(kinds_with_faces, 14);
	// The cursor each part shows at points where the head takes the mouse.
	auto cursor_at = [&](float x, float y) {
		// The mouse only hovers, so no field changes between points. The cursor is cleared first,
		// so 0 comes back where the head does not take the mouse.
		mouse(x, y);
		mnw.cursor_type = 0;
		frame();
		return mnw.cursor_type;
	};
	for (int j = 0; j < n; j++) {
		const legacy_face_part& p = parts[j];
		slot(p.kind, 1.5f);
		if (p.shape == FACE_KEY) {
			EXPECT_EQ(cursor_at(p.x, p.y), 10) << p.kind << " key " << p.legend;
		} else if (p.shape == FACE_KNOB) {
			// Just off the centre the cursors are 3 for upper right and 2 for lower left. Nine
			// units out on a knob pair, the outer ring answers with the large-knob cursor 4.
			EXPECT_EQ(cursor_at(p.x + 2, p.y + 2), 3) << p.kind << " knob " << p.x;
			EXPECT_EQ(cursor_at(p.x - 2, p.y - 2), 2) << p.kind << " knob " << p.x;
		} else if (p.shape == FACE_KNOB_PAIR) {
			EXPECT_EQ(cursor_at(p.x + 2, p.y + 2), 3) << p.kind << " inner knob " << p.x;
			EXPECT_EQ(cursor_at(p.x - 9, p.y - 9), 4) << p.kind << " outer ring " << p.x;
		} else if (p.shape == FACE_SLOT) {
			for (int k = 0; k < p.positions; k++) {
				// A slot part is given by its left and lower edges, unlike keys and knobs, which
				// are given by their centres. Each stop is tried in its middle: a width of 36 with
				// 3 stops gives offsets of 6, 18 and 30.
				float x = p.x + p.w * ((float)k + 0.5f) / (float)p.positions;
				EXPECT_EQ(cursor_at(x, p.y + p.h / 2), 10) << p.kind << " lever stop " << k;
			}
		}
	}
}

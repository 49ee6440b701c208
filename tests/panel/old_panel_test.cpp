// The legacy layered panel through its recording: glyph cells, sprites cut from the atlases,
// drums, levers, roses, the airspeed law, the clear tape, the instrument loop with its counters
// and inline instruments, and the switches under the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "tests/panel/support/legacy_recording.h"
#include "panel/old_text.h"

namespace {

// Allocation count while a pass is watched.
bool watch_new = false;
// Counts allocations made while watch_new is true. The replaced operator new below adds to it for
// the whole test binary, so a test must zero it and raise the flag right before the pass it
// measures.
int news = 0;

std::vector<std::string> alerts;
// Keeps only alerts of type 17, stored as the first text line, an "@" and the line number the
// alert passed along, so a test can pin both the wording and the place. Alerts of other types are
// dropped here, so an empty list says nothing about them.
void record_alert(int, const std::string lines[4], int type, const char*, int line)
{
	if (type == 17) alerts.push_back(lines[0] + "@" + std::to_string(line));
}

class OldPanel : public ::testing::Test {
protected:
	void SetUp() override
	{
		OGL_init_colors();
		// Filling with 0xff bytes makes each slot's int -1. Zero could not mark an empty slot,
		// because kind 0 is a real instrument, the tail number text.
		std::memset(&veh[0].ins_type, 0xff, sizeof veh[0].ins_type);  // every slot empty
		veh[0].num_engines = 2;
		for (int e = 0; e < 8; e++) veh[0].engn_type[e] = 0;
		LEGACY_REC_start_window(0, 0);
		con.mtrstoft = 3.2808399f;
		stg.battery = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		flt[0].fail_stat[44] = 0;
		alerts.clear();
		ALERT_SetTestHook(record_alert);
		recs.clear();
		// The recorder writes into this fixture's own vector, so the pointer is good only while
		// the fixture lives. Tests empty recs with clear(), which leaves the vector where the
		// recorder expects it.
		OLD_recorder = &recs;
	}
	void TearDown() override
	{
		LEGACY_REC_stop();
		ALERT_SetTestHook(nullptr);
	}
	std::vector<OLD_rec> of(int kind) const { return LEGACY_REC_of(recs, kind); }
	// Lays slots out: kind and position per slot, from slot 0.
	void layout(std::initializer_list<int> kinds, float size = 1.0f)
	{
		// Only as many slots as there are kinds are written; later slots keep what they held. A
		// second, shorter layout in one test therefore still runs the tail of the first unless the
		// table is refilled with 0xff before it.
		int n = 0;
		for (int k : kinds) {
			veh[0].ins_type[n] = k;
			veh[0].ins_x[n] = 0, veh[0].ins_y[n] = 0, veh[0].ins_size[n] = size;
			n++;
		}
	}
	// The engines the loop handed to the routines, in slot order.
	std::vector<int> engines_of(const char* routine) const
	{
		// Reads the call records rather than the drawn quads: text holds the routine's name and
		// value the engine, or gear part, index it was given. An instrument that draws nothing
		// still shows up here.
		std::vector<int> e;
		for (const auto& q : recs)
			if (q.kind == OLD_CALL && std::string(q.text) == routine) e.push_back((int)q.value);
		return e;
	}
	// With held at 0 this is the frame of the press, with both the clicked flag and the dragging
	// flag set. With held at 1 the button was already down, so only dragging is set. The flags
	// stay until they are written again, so two updates after one call both see a click.
	void click_at(float x, float y, int held = 0)
	{
		mnw.mx = x, mnw.my = y;
		mnw.mouse_clicked = held ? 0 : 1;
		mnw.now_dragging = 1;
	}
	std::vector<OLD_rec> recs;
};

// Takes the extent over all four corners, so it does not depend on which corner comes first. It
// gives the true width or height only for a quad that is not turned.
float span(const float* v) { return *std::max_element(v, v + 4) - *std::min_element(v, v + 4); }
// The middle between the smallest and largest corner. Applied to s or t and multiplied by the 512
// texel atlas side, it gives the centre of the cut in texels.
float mid(const float* v) { return (*std::max_element(v, v + 4) + *std::min_element(v, v + 4)) / 2; }

}  // namespace

// Replaces the global allocator of the test program, and the default array form ends up here too.
// Growth of the recording vector is counted like any other allocation.
void* operator new(std::size_t n)
{
	if (watch_new) news++;
	// malloc(0) may return null, which the next line would turn into bad_alloc, so an empty
	// request asks for one byte.
	void* p = std::malloc(n ? n : 1);
	if (!p) throw std::bad_alloc();
	return p;
}
// Both forms of delete must end in free, because the memory came from malloc above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// ---------------------------------------------------------------- glyphs

TEST_F(OldPanel, GlyphCellsAndSizes)
{
	// Cell position and size are in atlas texels, while W, H and dx are in window units. The two
	// part ways at size 2, where the 6 by 11 cell stays and the quad becomes 12 by 22 with an
	// advance of 12. Size 0.5 does not shrink anything.
	struct {
		const char* proves;
		int charset, c;
		float size, x;
		float s, t, w, h;  // cell texels
		float W, H, dx;    // drawn size, shift of x
		int advance;
	} cases[] = {
	    {"110 'A': cell 11", 110, 'A', 1, 10, 67, 387, 6, 11, 6, 11, 0, 6},
	    {"110 'Z': cell 61, row 2, column 19", 110, 'Z', 1, 10, 115, 409, 6, 11, 6, 11, 0, 6},
	    {"117 '5': moved one unit right", 117, '5', 1, 10, 55.5f, 130, 6, 11, 6, 11, 1, 6},
	    {"116 '5': moved one unit left", 116, '5', 1, 10, 55.5f, 148, 6, 11, 6, 11, -1, 6},
	    {"size 0.5 keeps the pixel size", 110, 'A', 0.5f, 10, 67, 387, 6, 11, 6, 11, 0, 6},
	    {"size 2 doubles the quad, not the cell", 110, 'A', 2, 10, 67, 387, 6, 11, 12, 22, 0, 12},
	};
	for (const auto& c : cases) {
		recs.clear();
		ins_size = c.size;
		OLD_char_begin(470, 0, 1);
		int adv = OLD_OGL_char(c.x, 20, c.c, c.charset);
		OLD_char_end();
		ASSERT_EQ(recs.size(), 1u) << c.proves;
		const OLD_rec& q = recs[0];
		EXPECT_EQ(adv, c.advance) << c.proves;
		EXPECT_FLOAT_EQ(q.x[0], c.x + c.dx) << c.proves;
		EXPECT_FLOAT_EQ(span(q.x), c.W) << c.proves;
		EXPECT_FLOAT_EQ(span(q.y), c.H) << c.proves;
		// Recorded texture coordinates run from 0 to 1 over a 512 texel atlas. Corner 0 holds the
		// low s and t and corner 2 the opposite end, so for 'A' they read 67, 387 and 73, 398.
		EXPECT_FLOAT_EQ(q.s[0] * 512, c.s) << c.proves;
		EXPECT_FLOAT_EQ(q.t[0] * 512, c.t) << c.proves;
		EXPECT_FLOAT_EQ(q.s[2] * 512, c.s + c.w) << c.proves;
		EXPECT_FLOAT_EQ(q.t[2] * 512, c.t + c.h) << c.proves;
	}
	EXPECT_TRUE(alerts.empty());
}

// Charsets 100 and 101 draw the cells the legacy font table chose for them; 101 always
// advances 6.
TEST_F(OldPanel, Charsets100And101TakeTheFontTableCells)
{
	for (int cs : {100, 101}) {
		for (int ch : {'W', 'a', '7'}) {
			float s, t, w, h;
			// The expected cell is taken from the glyph table itself, so this test ties the
			// drawing to the table and does not pin the table's numbers.
			ASSERT_EQ(OLD_glyph_cell(cs, ch, &s, &t, &w, &h), 1);
			for (float size : {1.0f, 2.0f}) {
				recs.clear();
				ins_size = size;
				int adv = OLD_OGL_char(0, 0, ch, cs);
				ASSERT_EQ(recs.size(), 1u);
				EXPECT_FLOAT_EQ(recs[0].s[0] * 512, s) << cs << " " << (char)ch;
				EXPECT_FLOAT_EQ(recs[0].t[0] * 512, t) << cs << " " << (char)ch;
				EXPECT_FLOAT_EQ(recs[0].s[2] * 512, s + w) << cs << " " << (char)ch;
				// Charset 101 has a fixed pitch that ignores the size, so it advances 6 at size 2
				// as well. Charset 100 advances by the cell width times the size, cut to a whole
				// number.
				if (cs == 101) EXPECT_EQ(adv, 6);
				else EXPECT_EQ(adv, (int)(w * size));
			}
		}
	}
}

TEST_F(OldPanel, UnknownCharsetIsTheFontAlert)
{
	for (int cs : {105, 0, 119}) {
		alerts.clear();
		OLD_OGL_char(0, 0, 'A', cs);
		ASSERT_EQ(alerts.size(), 1u) << cs;
		// The number after "@" is the line argument passed with the alert, so the test fails if
		// either the text or that argument changes.
		EXPECT_EQ(alerts[0], "Asked for a font that does not set it's specs!@180");
	}
}

TEST_F(OldPanel, TailNumberIsReadWithinItsFortyCharacters)
{
	// With all 40 bytes filled, only a read bounded by the field's size can stop at the right
	// place. One that waited for a zero byte would run on into the next member.
	std::memset(veh[0].tailnum, 'N', sizeof veh[0].tailnum);  // no terminator
	layout({0});
	veh[0].ins_x[0] = 50;
	OLD_ins_loop();
	auto t = of(OLD_TEXT);
	ASSERT_EQ(t.size(), 1u);
	EXPECT_EQ(std::string(t[0].text), std::string(40, 'N'));
	EXPECT_EQ(t[0].font, 100);
	EXPECT_EQ(t[0].color, 6);
	EXPECT_FLOAT_EQ(t[0].x[0], 50 - 16);
}

// ---------------------------------------------------------------- sprites

TEST_F(OldPanel, NeedlesTurnAboutTheirHub)
{
	// Type 0 is 98 units long with its hub a third of the way up, so the tail ends 32.66 below the
	// hub and the tip 65.34 above it. A positive angle turns clockwise: at 90 degrees the tip at
	// (0, 65.34) moves to (65.34, 0). Averaging the two corners of an edge takes the needle's
	// width out of the check.
	struct {
		const char* proves;
		int type;
		float angle;
		float tip_x, tip_y;  // the middle of the tip edge
		float tail_x, tail_y;
	} cases[] = {
	    {"type 0 up, hub a third of the way", 0, 0, 0, 65.34f, 0, -32.66f},
	    {"type 0 at 90 points right", 0, 90, 65.34f, 0, -32.66f, 0},
	    {"type 0 at -90 points left", 0, -90, -65.34f, 0, 32.66f, 0},
	    {"type 61 hangs below its hub", 61, 0, 0, 0, 0, -36},
	    {"type 62 stands above its hub", 62, 0, 0, 36, 0, 0},
	};
	for (const auto& c : cases) {
		recs.clear();
		OLD_plot_INS_needle(0, 0, c.angle, c.type);
		ASSERT_EQ(recs.size(), 1u) << c.proves;
		const OLD_rec& q = recs[0];
		// Corners 1 and 2 carry the tip, 0 and 3 the tail.
		EXPECT_NEAR((q.x[1] + q.x[2]) / 2, c.tip_x, 0.01f) << c.proves;
		EXPECT_NEAR((q.y[1] + q.y[2]) / 2, c.tip_y, 0.01f) << c.proves;
		EXPECT_NEAR((q.x[0] + q.x[3]) / 2, c.tail_x, 0.01f) << c.proves;
		EXPECT_NEAR((q.y[0] + q.y[3]) / 2, c.tail_y, 0.01f) << c.proves;
	}
	recs.clear();
	OLD_plot_INS_needle(0, 0, 0, 0);
	// The cut from s 88 to 99 is 11 texels wide, so the upright needle reaches 5.5 units to each
	// side of the hub.
	EXPECT_NEAR(recs[0].x[0], -5.5f, 1e-4f);
	EXPECT_NEAR(recs[0].x[2], 5.5f, 1e-4f);
	EXPECT_FLOAT_EQ(recs[0].s[0] * 512, 88);
	EXPECT_FLOAT_EQ(recs[0].s[2] * 512, 99);
	EXPECT_FLOAT_EQ(recs[0].t[1] * 512, 98);
	EXPECT_EQ(recs[0].tex, 472);
	recs.clear();
	OLD_plot_INS_needle(0, 0, 0, 69);
	OLD_plot_INS_needle(0, 0, 0, -1);
	EXPECT_TRUE(recs.empty()) << "types without a rectangle draw nothing";
}

TEST_F(OldPanel, SpriteColoursAlphaAndLitAtlases)
{
	// The lit atlases need both the cockpit lights and texture resolution 2; either one alone
	// leaves the plain ones. The see-through panel lowers the alpha of needles and handles to 0.4,
	// but not that of solid tapes.
	struct {
		const char* proves;
		int lite, res, trans;
		int needle_tex, handle_tex;
		float alpha;
	} cases[] = {
	    {"day", 0, 2, 0, 472, 470, 1.0f},
	    {"cockpit lights at texture resolution 1: plain atlases", 1, 1, 0, 472, 470, 1.0f},
	    {"cockpit lights at resolution 2: lit atlases", 1, 2, 0, 473, 471, 1.0f},
	    {"see-through panel", 0, 1, 1, 472, 470, 0.4f},
	};
	for (const auto& c : cases) {
		recs.clear();
		ren.cockpit_lite_on = c.lite, mnw.tex_res = c.res, ren.trans_panel = c.trans;
		OLD_plot_INS_needle(0, 0, 0, 19);
		OLD_plot_INS_needle(0, 0, 0, 20);
		// The handle routine takes its kind from the global ins_type and not from an argument, so
		// it has to be set before the call.
		ins_type = 29;
		OLD_plot_INS_handle(0, 0, 0);
		OLD_plot_solid_tape(0, 0, 0, 3);
		// The checks below go by drawing order: needle 19, needle 20, the battery handle, then the
		// tape.
		ASSERT_EQ(recs.size(), 4u) << c.proves;
		EXPECT_EQ(recs[0].color, 0) << "19 dims with the panel lights";
		EXPECT_EQ(recs[1].color, 43) << "20 is drawn at full brightness";
		EXPECT_EQ(recs[0].tex, c.needle_tex) << c.proves;
		EXPECT_EQ(recs[2].tex, c.handle_tex) << c.proves;
		EXPECT_FLOAT_EQ(recs[0].alpha, c.alpha) << c.proves;
		EXPECT_FLOAT_EQ(recs[2].alpha, c.alpha) << c.proves;
		EXPECT_FLOAT_EQ(recs[3].alpha, 1.0f) << "solid tapes stay opaque";
	}
}

TEST_F(OldPanel, HandlesByKindAndState)
{
	// At size 2 the selector grows from 22 to 44 units, while the throttle knob stays at its 32
	// atlas texels. The autopilot button's centre sits 9 units above the origin, so its cy is 9.
	// Rows that are not drawn carry zeros which are never compared.
	struct {
		const char* proves;
		int kind, state;
		float size;
		bool drawn;
		float cx, cy, w, h;  // drawn centre and size
		float s, t, ds, dt;  // atlas centre and half size
		int col, tex;
	} cases[] = {
	    {"selector 5 state 2", 5, 2, 1, true, 0, 0, 22, 22, 263, 318, 11, 11, 0, 470},
	    {"selector 5 state 2 at size 2", 5, 2, 2, true, 0, 0, 44, 44, 263, 318, 11, 11, 0, 470},
	    {"throttle knob keeps its atlas size", 47, 0, 2, true, 0, 0, 32, 32, 203, 218, 16, 16, 0, 472},
	    {"kind 58 has no state 2", 58, 2, 1, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
	    {"autopilot button lit, shifted up 9", 242, 1, 1, true, 0, 9, 30, 8, 112, 192, 15, 4, 45, 470},
	    {"battery face", 29, 0, 1, true, 0, 0, 30, 30, 15, 15, 15, 15, 0, 470},
	    {"gear lamp part 67 green", 22, 1, 1, true, 0, 0, 8, 8, 164, 357, 4, 4, 43, 470},
	    {"fuel selector 394 state 4", 394, 4, 1, true, 0, 0, 22, 22, 242, 318, 11, 11, 0, 470},
	    {"a kind without sprites", 700, 0, 1, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
	};
	for (const auto& c : cases) {
		recs.clear();
		ins_type = c.kind, ins_size = c.size;
		OLD_plot_INS_handle(0, 0, c.state);
		ASSERT_EQ(recs.size(), c.drawn ? 1u : 0u) << c.proves;
		if (!c.drawn) continue;
		const OLD_rec& q = recs[0];
		EXPECT_FLOAT_EQ(mid(q.x), c.cx) << c.proves;
		EXPECT_FLOAT_EQ(mid(q.y), c.cy) << c.proves;
		EXPECT_FLOAT_EQ(span(q.x), c.w) << c.proves;
		EXPECT_FLOAT_EQ(span(q.y), c.h) << c.proves;
		EXPECT_FLOAT_EQ(mid(q.s) * 512, c.s) << c.proves;
		EXPECT_FLOAT_EQ(mid(q.t) * 512, c.t) << c.proves;
		// The table gives half sizes, so the span is multiplied by 256, half of the atlas's 512
		// texels.
		EXPECT_FLOAT_EQ(span(q.s) * 256, c.ds) << c.proves;
		EXPECT_FLOAT_EQ(span(q.t) * 256, c.dt) << c.proves;
		EXPECT_EQ(q.color, c.col) << c.proves;
		EXPECT_EQ(q.tex, c.tex) << c.proves;
	}
}

TEST_F(OldPanel, SolidTapesAndDrumRows)
{
	OLD_plot_solid_tape(0, 0, 0, 9.5f);
	ASSERT_EQ(recs.size(), 1u);
	// Digit k sits at texel 271 + 9 * k, so 9.5 gives 271 + 85.5 = 356.5. The strip has a second 0
	// after the 9, which lets the drum roll over without a jump.
	EXPECT_FLOAT_EQ(mid(recs[0].t) * 512, 356.5f) << "halfway from the 9 to the second 0";
	EXPECT_FLOAT_EQ(recs[0].x[0], 0.5f) << "half a unit for texel-exact placement";

	// A drum takes on the fraction of the one to its right only while that one is past 9. In 99.5
	// the ones stand at 9.5, so the tens roll to 9.5, and as they too are past 9 the hundreds roll
	// to 0.5. In -45.25 the ones stand at 5.25, so the tens stay at exactly 4. A negative value
	// shows its absolute digits and a minus bar.
	struct {
		const char* proves;
		float fnum;
		int dig;
		std::vector<float> drums;
		bool minus;
	} cases[] = {
	    {"99.5 rolls the tens and hundreds", 99.5f, 3, {0.5f, 9.5f, 9.5f}, false},
	    {"39.5", 39.5f, 3, {0, 3.5f, 9.5f}, false},
	    {"-45.25 with a minus bar", -45.25f, 3, {0, 4, 5.25f}, true},
	    {"123456 on four drums", 123456, 4, {3, 4, 5, 6}, false},
	    {"1234567 on six: the leftmost shows 12", 1234567, 6, {12, 3, 4, 5, 6, 7}, false},
	};
	for (const auto& c : cases) {
		recs.clear();
		OLD_plot_solid_tape_group(0, 0, c.fnum, c.dig);
		// The minus bar is one more record, drawn after the drums, which is why the last check
		// looks at recs.back().
		ASSERT_EQ(recs.size(), c.drums.size() + (c.minus ? 1 : 0)) << c.proves;
		for (size_t i = 0; i < c.drums.size(); i++) {
			// Solves the strip's law for the digit: the centre texel less 271, divided by the 9
			// texels between digits. Neighbouring drums stand 7 units apart.
			EXPECT_NEAR((mid(recs[i].t) * 512 - 271) / 9, c.drums[i], 1e-3f) << c.proves << " drum " << i;
			EXPECT_FLOAT_EQ(recs[i].x[0], 7.0f * (float)i + 0.5f) << c.proves;
		}
		if (c.minus) EXPECT_FLOAT_EQ(recs.back().s[0] * 512, 81) << c.proves;
	}
}

TEST_F(OldPanel, LeverUnderTheMouse)
{
	// The travel runs from -40 to 40, so the value is (my + 40) / 80: 30 gives 0.875, and -20
	// gives 0.25. At 60 it would be 1.25 and is held at 1. The box reaches 12 units times the size
	// of 2, which puts x = 24 inside and 25 outside. A grabbed lever follows the mouse without the
	// box or the button, and leaves the cursor alone.
	struct {
		const char* proves;
		float mx, my;
		int held, graball;
		int ret;
		float val;
		int cursor;
	} cases[] = {
	    {"edge of the box, held", 24, 30, 1, 0, 1, 0.875f, 11},
	    {"just outside", 25, 30, 1, 0, 0, 0.5f, 0},
	    {"past the top travel: held at the top", 0, 60, 1, 0, 1, 1.0f, 11},
	    {"outside but grabbed", 100, -20, 0, 1, 1, 0.25f, 0},
	    {"inside with the button up: only the cursor", 0, 0, 0, 0, 0, 0.5f, 11},
	};
	for (const auto& c : cases) {
		ins_type = 47, ins_size = 2;
		mnw.mx = c.mx, mnw.my = c.my, mnw.now_dragging = c.held, mnw.cursor_type = 0;
		float v = 0.5f;
		EXPECT_EQ(OLD_plot_econ(1, 0, &v, 40, -40, 12, c.graball), c.ret) << c.proves;
		EXPECT_FLOAT_EQ(v, c.val) << c.proves;
		EXPECT_EQ(mnw.cursor_type, c.cursor) << c.proves;
	}
}

TEST_F(OldPanel, RosesAndTheAirspeedLaw)
{
	ren.tex_dx_tot[472] = 512, ren.tex_dx_tot[475] = 256;
	ins_size = 2;
	// The returned width is that of the cut in texels, 118 and 256, and does not grow with the
	// instrument size of 2 set above.
	EXPECT_FLOAT_EQ(OLD_plot_DG(0, 1, 0), 118);
	EXPECT_FLOAT_EQ(OLD_plot_DG(0, 3, 1), 256);
	EXPECT_EQ(recs[1].tex, 475);
	EXPECT_EQ(recs[1].color, 43);
	recs.clear();
	ins_size = 1;
	OLD_plot_DG(90, 2, 0);  // a quarter turn counter-clockwise: the top-left corner goes down-left
	EXPECT_NEAR(recs[0].x[1], -59, 1e-3f);
	EXPECT_NEAR(recs[0].y[1], -59, 1e-3f);

	// The kind picks the airspeed dial, so the same speed gives different angles. The expected
	// angles are in degrees with half a degree of slack.
	struct {
		int kind;
		float vel, ang;
	} cases[] = {{74, 20, 13.06f}, {74, 40, 30}, {74, 120, 206}, {74, 250, 360}, {75, 60, 42},
	             {75, 140, 172},   {76, 200, 180}, {77, 400, 330}, {78, 40, 0}, {79, 250, 244}};
	for (const auto& c : cases) {
		ins_type = c.kind;
		EXPECT_NEAR(OLD_a_of_v(c.vel), c.ang, 0.5f) << c.kind << " at " << c.vel;
	}
	ins_type = 80;
	OLD_a_of_v(100);
	// Exactly one alert also shows that none of the kinds 74 to 79 above raised one.
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "Bad OLD_a_of_v ins_type!@1206");
}

// ---------------------------------------------------------------- clear tape

namespace {
// The numbers of a tape as read: label text by label y (glyph quads of three digits).
std::map<int, std::string> labels(const std::vector<OLD_rec>& recs, int* ticks)
{
	// Rebuilds readable labels from single glyph quads. Ticks are counted apart; other characters
	// are grouped by their rounded y and then sorted by x, so the order of drawing does not
	// matter. A horizontal tape has its numbers on one line, so they all join into one string.
	std::map<int, std::string> m;
	std::map<int, std::vector<std::pair<float, char>>> rows;
	*ticks = 0;
	for (const auto& q : recs) {
		if (q.kind != OLD_QUAD) continue;
		char c = (char)(int)q.value;
		if (c == '_' || c == '|') {
			(*ticks)++;
			continue;
		}
		rows[(int)std::lround(q.y[0])].push_back({q.x[0], c});
	}
	for (auto& r : rows) {
		std::sort(r.second.begin(), r.second.end());
		std::string s;
		for (auto& p : r.second) s += p.second;
		m[r.first] = s;
	}
	return m;
}
}  // namespace

TEST_F(OldPanel, ClearTapeNumbersAndTicks)
{
	OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, 123, 2, 10, 2, 1, 0, 110);
	int ticks = 0;
	auto m = labels(recs, &ticks);
	// These heights fit (v - 123) * 2 - 4.5 cut toward zero. 120 comes to -10.5 and lands at -10,
	// 130 comes to 9.5 and lands at 9. That is why this one gap is 19 while the others are 20.
	std::map<int, std::string> want = {{-70, "090"}, {-50, "100"}, {-30, "110"}, {-10, "120"},
	                                   {9, "130"},   {29, "140"},  {49, "150"},  {69, "160"}};
	EXPECT_EQ(m, want);
	// Ticks run 16 units past the 58 unit half window, so (58 + 16) / 2 = 37 values to each side
	// of 123. That is 86 to 160 in steps of 2, or 38 ticks, some of them beyond the window's edge.
	EXPECT_EQ(ticks, (160 - 86) / 2 + 1);
	auto clip = of(OLD_CLIP);
	ASSERT_EQ(clip.size(), 1u);
	EXPECT_FLOAT_EQ(clip[0].x[0], -91);
	EXPECT_FLOAT_EQ(clip[0].y[0], -58);
	auto line = of(OLD_LINE);
	ASSERT_EQ(line.size(), 1u);
	// The second argument is the colour of the line; the calls that pass -1 get no line at all.
	EXPECT_EQ(line[0].color, 1);

	struct {
		const char* proves;
		float input, step, ppu;
		int modnum, dir, delyexc_on, font;
		std::map<int, std::string> some;  // labels that must be there
		std::vector<int> absent;          // label ys that must not
	} cases[] = {
	    {"read-out window leaves out 120", 123, 2, 2, 10, 2, 1, 110, {{-30, "110"}, {9, "130"}}, {-10}},
	    {"thousands read as k", 2345, 100, 0.1f, 5, 2, 0, 110, {{-79, "1.6k"}}, {}},
	    {"vertical speed without signs", -3.3f, 1, 5, 10, 2, 0, 110, {{-38, "010"}, {12, "000"}, {62, "010"}}, {}},
	};
	for (const auto& c : cases) {
		recs.clear();
		// -999 turns the read-out window off, and 10 leaves out numbers closer than that to the
		// value. Around 123 at 2 units per step of one, 120 is only 6 units away and disappears,
		// while 130 is 14 away and stays.
		OLD_plot_clear_tape(0, -1, -13, 9, 0, 58, c.delyexc_on ? 10 : -999, c.input, c.step, c.modnum,
		                    c.ppu, c.dir, 0, c.font);
		auto got = labels(recs, &ticks);
		for (auto& s : c.some) {
			// '.' sits one unit lower: fold it into its row for reading
			std::string row = got[s.first];
			// Reading a map with [] adds an empty entry for a missing key. A height listed as
			// absent must therefore never equal a height in some, or the one just below it, or the
			// count further down would find it.
			std::string dot = got[s.first - 1];
			if (!dot.empty()) row.insert(1, dot);
			EXPECT_EQ(row, s.second) << c.proves << " at " << s.first;
		}
		for (int y : c.absent) EXPECT_EQ(got.count(y), 0u) << c.proves << " at " << y;
		EXPECT_TRUE(of(OLD_LINE).empty()) << c.proves;
	}
}

TEST_F(OldPanel, ClearTapeHorizontalAndFloor)
{
	// A horizontal tape around heading 355 has to go past north: the numbers read 350, 360, 010,
	// with north shown as 360 and nothing above it.
	OLD_plot_clear_tape(43, -1, 20, 10, 0, 60, -999, 355, 5, 10, 5, 0, 0, 109);
	auto clip = of(OLD_CLIP);
	ASSERT_EQ(clip.size(), 1u);
	EXPECT_FLOAT_EQ(clip[0].x[0], -60);
	EXPECT_FLOAT_EQ(clip[0].y[0], -90);
	int ticks = 0;
	auto m = labels(recs, &ticks);
	// Horizontal numbers share one y: read their digits left to right.
	EXPECT_NE(m[20].find("340350360010"), std::string::npos) << m[20];
	recs.clear();
	// The value 3 at 5 units each puts zero 15 units below the origin, and a tick's glyph is drawn
	// 2 lower still. No tick may therefore start below -17.
	OLD_plot_clear_tape(0, -1, -13, 9, 0, 58, -999, 3, 1, 10, 5, 1, 0, 110);
	for (const auto& q : recs)
		if (q.kind == OLD_QUAD && (char)(int)q.value == '_') EXPECT_GE(q.y[0], -15 - 2 - 0.01f) << "no tick below 0";
}

TEST_F(OldPanel, ClearTapeGroundBand)
{
	struct {
		float agl;
		bool brown;
		float line;
	} cases[] = {{100, true, -32.8f}, {1000, false, -58}, {-50, true, 16.4f}};
	for (const auto& c : cases) {
		recs.clear();
		flt[0].y_agl_mtr = c.agl;
		OLD_plot_clear_tape(0, -1, -13, 9, 0, 58, -999, 0, 1, 10, 10, 2, 2, 110);
		auto f = of(OLD_FILL);
		// The brown band, if there is one, is filled first and the other fill last, so f.back() is
		// the right one to read in either case.
		ASSERT_EQ(f.size(), c.brown ? 2u : 1u) << c.agl;
		if (c.brown) {
			EXPECT_EQ(f[0].color, 54);
			EXPECT_FLOAT_EQ(f[0].y[0], -58);
			EXPECT_NEAR(f[0].y[1], c.line, 0.01f) << c.agl;
		}
		EXPECT_EQ(f.back().color, 64);
		EXPECT_NEAR(f.back().y[0], c.line, 0.01f) << c.agl;
		EXPECT_FLOAT_EQ(f.back().y[1], 58);
		EXPECT_FLOAT_EQ(f.back().x[0], -14);
	}
}

// Arguments no tape means: no ticks at all, and a tiny step is bounded by the window.
TEST_F(OldPanel, ClearTapeBadArgumentsDrawNoTicks)
{
	struct {
		const char* proves;
		float input, step;
		int modnum;
		float ppu;
		size_t most_glyphs;
	} cases[] = {
	    {"NaN value", NAN, 2, 10, 2, 0},
	    {"step 0", 100, 0, 10, 2, 0},
	    {"negative step", 100, -1, 10, 2, 0},
	    {"modnum 0", 100, 2, 0, 2, 0},
	    {"infinite value", INFINITY, 2, 10, 2, 0},
	    {"a step of a millionth", 100, 1e-6f, 10, 2, 4 * (2 * 58 + 32)},
	};
	for (const auto& c : cases) {
		recs.clear();
		OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, c.input, c.step, c.modnum, c.ppu, 2, 0, 110);
		int ticks = 0;
		labels(recs, &ticks);
		size_t glyphs = 0;
		for (const auto& q : recs) glyphs += q.kind == OLD_QUAD;
		EXPECT_LE(glyphs, c.most_glyphs) << c.proves;
		if (c.most_glyphs == 0) EXPECT_EQ(ticks, 0) << c.proves;
		// The clip must be closed even when no tick is drawn, or whatever is drawn next would
		// still be cut to the tape's window.
		EXPECT_EQ(of(OLD_CLIP_END).size(), 1u) << c.proves;
	}
	EXPECT_TRUE(alerts.empty());
}

// ---------------------------------------------------------------- the loop

TEST_F(OldPanel, SlotOriginIsExactAndRestored)
{
	layout({101});
	veh[0].ins_x[0] = 100.25f, veh[0].ins_y[0] = 300, veh[0].ins_size[0] = 1.5f;
	mnw.win_x = 7, mnw.win_y = 9, mnw.look_up = 40;
	flt[0].TR_roll_ind_deg = -90;  // needle upright
	OLD_ins_loop();
	ASSERT_EQ(recs.size(), 1u);
	EXPECT_FLOAT_EQ(mid(recs[0].x), 107.25f) << "moved by exactly 100.25";
	// The terms are the window origin 9, the slot's 300, less the look-up shift of 40, less the 44
	// units from hub to tail at size 1.5, which makes 203. With the needle upright, corner 0 is at
	// its lower end.
	EXPECT_FLOAT_EQ(recs[0].y[0], 9 + 300 - 40 - 44 * 1.5f) << "40 units down";
	// The loop moves these globals for each slot because the drawing routines read their origin
	// and size from them. Left unrestored, they would shift every later pass.
	EXPECT_FLOAT_EQ(mnw.win_x, 7);
	EXPECT_FLOAT_EQ(mnw.win_y, 9);
	EXPECT_FLOAT_EQ(ins_size, 1.0f);
	EXPECT_EQ(ins_index, 0);
}

TEST_F(OldPanel, SlotsPast199AndUnlistedKindsAreSilent)
{
	// Kinds 101 and 29 both draw in lower slots, so an empty recording means the loop never
	// reached slots 200 and 250.
	veh[0].ins_type[250] = 101;
	veh[0].ins_type[200] = 29;
	OLD_ins_loop();
	EXPECT_TRUE(recs.empty());
	layout({700, 310, 157, 612, 585, 606, -7});
	OLD_ins_loop();
	EXPECT_TRUE(recs.empty()) << "kinds without a row draw nothing";
	EXPECT_TRUE(alerts.empty());
}

TEST_F(OldPanel, EngineCounters)
{
	// Counters wrap at the number of engines, so a third generator on a twin works engine 0 again.
	// With no engines they wrap at the eight entries of the arrays instead, so the ninth throttle
	// returns to 0. Keys and the starter share one counter; gear lamps count parts 67 to 72 and
	// start over.
	struct {
		const char* proves;
		int engines;
		std::vector<int> kinds;
		const char* routine;
		std::vector<int> want;
	} cases[] = {
	    {"three generators on a twin", 2, {31, 31, 31}, "dashbool", {0, 1, 0}},
	    {"keys then starter on a twin", 2, {34, 35, 36}, "dashbool", {0, 1}},
	    {"gear lamps share a counter", 2, {22, 22, 22, 23}, "dashbool", {67, 68, 69, 70}},
	    {"gear parts wrap after 72", 2, {22, 22, 22, 22, 22, 22, 22}, "dashbool", {67, 68, 69, 70, 71, 72, 67}},
	    {"HITS indexes 0, 1, 0", 2, {191, 191, 191}, "HITS", {0, 1, 0}},
	    {"no engines: throttles 0, 1, 2", 0, {47, 47, 47}, "econs", {0, 1, 2}},
	    {"no engines: ten throttles stay in eight entries", 0, {47, 47, 47, 47, 47, 47, 47, 47, 47, 47},
	     "econs", {0, 1, 2, 3, 4, 5, 6, 7, 0, 1}},
	    {"cowl flaps and mixtures count apart", 2, {55, 51, 55, 51}, "econs", {0, 0, 1, 1}},
	    {"square engine gauges", 2, {324, 324, 324}, "mini_eng", {0, 1, 0}},
	};
	for (const auto& c : cases) {
		recs.clear();
		// Without this refill a case with few kinds would also run the slots left by a longer one
		// before it.
		std::memset(&veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
		veh[0].num_engines = c.engines;
		int n = 0;
		for (int k : c.kinds) veh[0].ins_type[n] = k, veh[0].ins_size[n] = 1, veh[0].ins_x[n] = veh[0].ins_y[n] = 0, n++;
		OLD_ins_loop();
		EXPECT_EQ(engines_of(c.routine), c.want) << c.proves;
	}
}

TEST_F(OldPanel, StarterCranksTheNextIgnitionEngine)
{
	layout({34, 36});
	veh[0].num_engines = 2;
	stg.start_time[0] = stg.start_time[1] = 0;
	// Both slots lie at the origin, so the held button is over the key and the starter at once.
	// Only the engine the starter was handed may get a start time.
	click_at(0, 0, 1);
	OLD_ins_loop();
	EXPECT_FLOAT_EQ(stg.start_time[1], 100 + 2 * 0.05f) << "the key took engine 0, the starter 1";
	EXPECT_FLOAT_EQ(stg.start_time[0], 0);
}

TEST_F(OldPanel, ClockAt130530)
{
	layout({342});
	// 47130 seconds is 13 hours (46800) plus 330 seconds, so 13:05:30. As 13.0917 hours at 30
	// degrees each, it puts the hour hand at 392.75 degrees.
	mnw.locl_time = 47130;
	// Days count from 0 on January 1st: 45 less January's 31 leaves 14, which is February 15th.
	mnw.locl_date_jan1 = 45;
	OLD_ins_loop();
	auto n = of(OLD_NUMBER);
	ASSERT_EQ(n.size(), 4u);
	EXPECT_FLOAT_EQ(n[0].value, 2) << "February";
	EXPECT_FLOAT_EQ(n[1].value, 15 - 0.5f) << "the 15th by the calendar";
	EXPECT_NEAR(n[2].value, 13.0917f - 0.5f, 1e-3f);
	EXPECT_NEAR(n[3].value, 5.5f - 0.5f, 1e-3f);
	auto q = of(OLD_QUAD);
	ASSERT_EQ(q.size(), 3u);
	// The hour hand at 392.75 degrees: its tip lies that far clockwise from up.
	float tx = (q[0].x[1] + q[0].x[2]) / 2, ty = (q[0].y[1] + q[0].y[2]) / 2;
	// With x as the first argument atan2 measures clockwise from up, as a clock hand turns. Its
	// result stops at 180, so the full turn is taken off the expected angle.
	EXPECT_NEAR(std::atan2(tx, ty) * 180 / M_PI, 392.75 - 360, 0.05);
	mnw.locl_date_jan1 = 364;
	recs.clear();
	OLD_ins_loop();
	EXPECT_FLOAT_EQ(of(OLD_NUMBER)[0].value, 12) << "no 13th month";
}

TEST_F(OldPanel, TrendLineStartsAtZero)
{
	// Each slot draws two lines, so entries 0 and 1 belong to the first slot and 2 and 3 to the
	// second.
	layout({445, 445});
	flt[0].v_ind_kts = 100;
	OLD_ins_loop();
	auto l = of(OLD_LINE);
	ASSERT_EQ(l.size(), 4u);
	for (const auto& x : l) EXPECT_FLOAT_EQ(x.y[1], 0);
	recs.clear();
	flt[0].v_ind_kts = 101;
	OLD_ins_loop();
	l = of(OLD_LINE);
	EXPECT_FLOAT_EQ(l[0].y[1], 62) << "20 kt/s is held at 62";
	// The last speed is shared by the slots: the first one has already stored 101, so the second
	// sees no change.
	EXPECT_FLOAT_EQ(l[2].y[1], 0) << "the second slot in the same frame";
}

TEST_F(OldPanel, InlineInstruments)
{
	layout({106, 213, 339, 338, 354});
	// The dark middle marker leaves only the outer lamps, at -11 and 11, which the centre checks
	// below rely on.
	nav.OM_lit = 1, nav.MM_lit = 0, nav.IM_lit = 1;
	flt[0].stall_warning = 1;
	OLD_ins_loop();
	auto q = of(OLD_QUAD);
	// Compass card and glass, two marker lamps, stall lamp, suction needle, four drums.
	ASSERT_EQ(q.size(), 2u + 2 + 1 + 1 + 4);
	EXPECT_EQ(q[1].tex, 474);
	EXPECT_FLOAT_EQ(span(q[1].x), 42);
	EXPECT_FLOAT_EQ(mid(q[2].x), -11);
	EXPECT_FLOAT_EQ(mid(q[3].x), 11);
	stg.battery = 0;
	recs.clear();
	OLD_ins_loop();
	EXPECT_EQ(of(OLD_QUAD).size(), 2u + 2 + 1 + 4) << "no stall lamp without power";
}

TEST_F(OldPanel, OnePassAllocatesNothing)
{
	layout({0, 29, 31, 34, 36, 47, 101, 103, 106, 213, 330, 338, 342, 354, 394, 445, 22});
	// The recorder appends to this vector during the watched pass. Without room set aside its
	// growth would be counted as an allocation of the loop, and clear() keeps that room.
	recs.reserve(4096);
	OLD_ins_loop();  // statics settle
	recs.clear();
	news = 0;
	watch_new = true;
	OLD_ins_loop();
	// Counting stops before the checks, since the test framework may allocate memory of its own.
	watch_new = false;
	EXPECT_EQ(news, 0);
	EXPECT_FALSE(recs.empty());
}

TEST_F(OldPanel, NominalEnergyHeights)
{
	for (int i = 0; i < 8; i++) {
		double v = OLD_nomin_vel[i];
		// The sum is worked out in double and narrowed once at the end, so the table is compared
		// with the closest float and not with one that gathered rounding on the way.
		EXPECT_FLOAT_EQ(OLD_nomin_enr[i], (float)(v * v / 64.23 + OLD_nomin_alt[i])) << i;
	}
	EXPECT_NEAR(OLD_nomin_enr[0], 10703217.0f, 2.0f);
}

// ---------------------------------------------------------------- switches

namespace {
// Maps a switch kind to the int it flips. The engine index matters only for kinds 9, 31, 32, 33,
// 411 and 447, the same set the test below names; the others ignore it. A kind added to the test's
// list needs a case here, or the test stops at the null.
int* toggle_field(int k, int en)
{
	switch (k) {
	case 1: return &flt[0].lan_lite;
	case 2: return &stg.HUD_on;
	case 3: return &stg.ice_pitot_heat;
	case 4: return &stg.ice_all;
	case 7: return &stg.yaw_damper_on;
	case 8: return &stg.prop_sync_on;
	case 9: return &stg.fadec_on[en];
	case 10: return &stg.arrest_gear;
	case 12: return &stg.dumping_fuel;
	case 13: return &stg.chute_on;
	case 15: return &stg.pre_rotating;
	case 16: return &stg.pre_rotate_level;
	case 29: return &stg.battery;
	case 30: return &stg.avionics;
	case 31: return &stg.generator[en];
	case 32: return &stg.inverter[en];
	case 33: return &stg.fuel_pump[en];
	case 387: return &flt[0].nav_lite;
	case 388: return &flt[0].bea_lite;
	case 389: return &stg.art_stab_on;
	case 411: return &stg.idle_speed[en];
	case 436: return &flt[0].str_lite;
	case 446: return &stg.clutch_trq_engag;
	case 447: return &stg.igniter[en];
	case 450: return &stg.puffers_on;
	case 456: return &flt[0].tax_lite;
	case 459: return &stg.water_scoop;
	case 466: return &stg.ice_auto_ignite;
	case 467: return &stg.ice_inert_sep;
	case 468: return &stg.ice_inlet_heat;
	case 469: return &stg.ice_prop_heat;
	case 470: return &stg.ice_surf_heat;
	case 471: return &stg.ice_surf_boot;
	case 472: return &stg.ice_window_heat;
	default: return nullptr;
	}
}
}  // namespace

// Every on/off switch: a click inside (edges included, at size 2) toggles its own field and
// shows the on face; a click just outside, or with a menu open, changes nothing.
TEST_F(OldPanel, EveryToggleUnderTheMouse)
{
	const int kinds[] = {1, 2, 3, 4, 7, 8, 9, 10, 12, 13, 15, 16, 29, 30, 31, 32, 33, 387, 388, 389,
	                     411, 436, 446, 447, 450, 456, 459, 466, 467, 468, 469, 470, 471, 472};
	// The box reaches 12 units times the size of 2 around (100, 200), so 124 and the corner (76,
	// 176) still count and 124.5 does not.
	struct {
		const char* proves;
		float mx, my;
		int menu;
		bool toggles;
	} cases[] = {
	    {"centre", 100, 200, -1, true},
	    {"right edge at size 2", 124, 200, -1, true},
	    {"lower left corner at size 2", 76, 176, -1, true},
	    {"past the right edge", 124.5f, 200, -1, false},
	    {"a menu is open", 100, 200, 3, false},
	};
	for (int k : kinds) {
		int en = (k == 9 || k == 31 || k == 32 || k == 33 || k == 411 || k == 447) ? 1 : 0;
		int* f = toggle_field(k, en);
		ASSERT_NE(f, nullptr) << k;
		for (const auto& c : cases) {
			recs.clear();
			*f = 0;
			stg.battery = 1;
			// The battery is its own field: the line above, which gives the other switches power,
			// has just set it to 1, so it has to be cleared again to start from off.
			if (k == 29) *f = 0;
			ins_type = k, ins_size = 2;
			mnw.win_x = 100, mnw.win_y = 200, mnw.menu_up = c.menu, mnw.cursor_type = 0;
			click_at(c.mx, c.my);
			OLD_update_dashbool(-1, en);
			EXPECT_EQ(*f, c.toggles ? 1 : 0) << k << ": " << c.proves;
			EXPECT_EQ(mnw.cursor_type, c.toggles ? 10 : 0) << k << ": " << c.proves;
			EXPECT_EQ(of(OLD_QUAD).size(), c.toggles ? 1u : 0u) << k << ": on face only while on";
			// Nothing else of the panel's state moved: the same field of the other engine is off.
			if (en == 1) EXPECT_EQ(*toggle_field(k, 0), 0) << k;
		}
		click_at(100, 200);
		OLD_update_dashbool(-1, en);
		EXPECT_EQ(*f, 0) << k << " toggles back";
	}
	stg.battery = 1;
}

TEST_F(OldPanel, HotSpotsAreOutlinedWhereverTheMouseIs)
{
	msc.show_hotspots = 1;
	ins_type = 29, ins_size = 2;
	OLD_update_dashbool(-1, 0);
	auto f = of(OLD_FRAME);
	// Cleared before the assertion, because a failing ASSERT returns at once and would leave the
	// outlines on for later tests.
	msc.show_hotspots = 0;
	ASSERT_EQ(f.size(), 1u);
	EXPECT_EQ(f[0].color, 52);
	EXPECT_FLOAT_EQ(f[0].alpha, 0.5f);
	// The outline is the mouse box itself, 12 units times the size of 2 to each side.
	EXPECT_FLOAT_EQ(f[0].x[0], -24);
	EXPECT_FLOAT_EQ(f[0].x[1], 24);
}

TEST_F(OldPanel, InverterPastTheTwoWritesNothing)
{
	stg.inverter[0] = stg.inverter[1] = 0;
	stg.inverter_EQ = 0, stg.fuel_pump[0] = 0;  // the fields beside the two inverters
	ins_type = 32;
	click_at(0, 0);
	OLD_update_dashbool(-1, 2);
	OLD_update_dashbool(-1, 7);
	EXPECT_EQ(stg.inverter[0] + stg.inverter[1], 0);
	EXPECT_EQ(stg.inverter_EQ + stg.fuel_pump[0], 0);
	// All four switches lie at the origin under the click set above, so the loop hands each a
	// different engine and works all of them in one pass. Only indices 0 and 1 have an inverter.
	layout({32, 32, 32, 32});
	veh[0].num_engines = 4;
	OLD_ins_loop();
	EXPECT_EQ(stg.inverter[0], 1);
	EXPECT_EQ(stg.inverter[1], 1);
	EXPECT_EQ(stg.inverter_EQ + stg.fuel_pump[0], 0) << "the third and fourth switches wrote nothing";
}

// Rotary selectors turned by clicks on either side of the falling diagonal.
TEST_F(OldPanel, RotarySelectors)
{
	// Each list goes on from the value the last click left, and a repeated last value shows a
	// clamp. Kind 394 steps through 0, 1, 4, 2, which is not numeric order. Kind 415 subtracts, so
	// an upper click from 0 stays at 0 and a lower one gives 1.
	struct {
		const char* proves;
		int kind;
		int* field;
		int start;
		std::vector<int> ups;    // values after each click on the upper right
		std::vector<int> downs;  // then after each click on the lower left
	} cases[] = {
	    {"auto brake clamps at both ends", 5, &stg.auto_brake_lvl, 3, {4, 4}, {3, 2, 1, 0, -1, -1}},
	    {"HSI source 24 wraps", 24, &nav.HSIsel, 1, {0, 1}, {0, 1}},
	    {"RMI source 27 wraps over three", 27, &nav.RMIsel, 2, {0, 1}, {0, 2}},
	    {"map range clamps at 6", 28, &nav.map_range_sel, 5, {6, 6}, {5}},
	    {"fuel selector 394 turns 0, 1, 4, 2", 394, &stg.fuel_tank_sel, 0, {1, 4, 2, 2}, {4, 1, 0, 0}},
	    {"fuel selector 38 has two positions", 38, &stg.fuel_tank_sel, 0, {4, 4}, {0, 0}},
	    {"fuel selector 393 runs 0 to 2", 393, &stg.fuel_tank_sel, 0, {1, 2, 2}, {1, 0}},
	    {"map mode subtracts its step", 415, &nav.map_mode_is_HSI, 0, {0}, {1, 1}},
	    {"EFIS source wraps over three", 369, &nav.EFIS_1_sel, 2, {0, 1}, {0, 2}},
	};
	for (const auto& c : cases) {
		*c.field = c.start;
		ins_type = c.kind, ins_size = 1;
		// Kind 369 has its knob off the slot's centre, so its clicks are measured from (4, -1).
		float cx = c.kind == 369 ? 4 : 0, cy = c.kind == 369 ? -1 : 0;
		for (int v : c.ups) {
			// The side is decided by the sum of the offsets from the knob: 5 + 5 is above the
			// falling diagonal and turns up, -5 - 5 turns down, and 5 - 5 = 0 belongs to neither.
			click_at(cx + 5, cy + 5);
			OLD_update_dashbool(-1, 0);
			EXPECT_EQ(*c.field, v) << c.proves << " up";
			EXPECT_EQ(mnw.cursor_type, 5) << c.proves;
		}
		for (int v : c.downs) {
			click_at(cx - 5, cy - 5);
			OLD_update_dashbool(-1, 0);
			EXPECT_EQ(*c.field, v) << c.proves << " down";
			EXPECT_EQ(mnw.cursor_type, 4) << c.proves;
		}
		click_at(cx + 5, cy - 5);  // on the diagonal: nothing
		int before = *c.field;
		OLD_update_dashbool(-1, 0);
		EXPECT_EQ(*c.field, before) << c.proves << " on the diagonal";
	}
	stg.auto_brake_lvl = 9;
	// The mouse is far away, so the value can only be corrected by the drawing itself.
	mnw.mx = mnw.my = -5000;
	ins_type = 5;
	OLD_update_dashbool(-1, 0);
	EXPECT_EQ(stg.auto_brake_lvl, 4) << "a stored value out of range is held when drawn";
}

TEST_F(OldPanel, FireRateAndArming)
{
	ins_type = 439;
	stg.fire_rate = 5;
	click_at(5, 5);
	OLD_update_dashbool(-1, 0);
	EXPECT_EQ(stg.fire_rate, 10);
	// The click is still set, so this is a second step up, and it must stay at the top rate of 10.
	OLD_update_dashbool(-1, 0);
	EXPECT_EQ(stg.fire_rate, 10);
	click_at(-5, -5);
	OLD_update_dashbool(-1, 0);
	EXPECT_EQ(stg.fire_rate, 5);

	// The armed flags follow from the selector's position and the kind whenever the switch is
	// drawn, with no click. The same position means different things: 3 arms bombs on kind 432 but
	// missiles on 429.
	struct {
		int kind, sel;
		int gun, roc, mis, bom;
	} cases[] = {{422, 1, 1, 1, 1, 1}, {422, 0, 0, 0, 0, 0}, {433, 4, 0, 0, 0, 1}, {423, 2, 0, 1, 0, 0},
	             {428, 1, 0, 0, 1, 0}, {432, 3, 0, 0, 0, 1}, {429, 3, 0, 0, 1, 0}};
	mnw.mx = mnw.my = -5000;
	mnw.mouse_clicked = 0;
	for (const auto& c : cases) {
		OLD_arm_sel = c.sel;
		ins_type = c.kind;
		OLD_update_dashbool(-1, 0);
		EXPECT_EQ(stg.gun_armed, c.gun) << c.kind << " at " << c.sel;
		EXPECT_EQ(stg.roc_armed, c.roc) << c.kind << " at " << c.sel;
		EXPECT_EQ(stg.mis_armed, c.mis) << c.kind << " at " << c.sel;
		EXPECT_EQ(stg.bom_armed, c.bom) << c.kind << " at " << c.sel;
	}
	// Kinds share one selector value. Position 4 is valid on kind 433, but 422 ends at 1, so
	// drawing it pulls the value back.
	OLD_arm_sel = 4;
	ins_type = 422;
	OLD_update_dashbool(-1, 0);
	EXPECT_EQ(OLD_arm_sel, 1) << "held within the selector's positions";
	OLD_arm_sel = 0;
}

TEST_F(OldPanel, IgnitionKeyHoldAndTurbine)
{
	ins_type = 34;
	flt[0].CONT_ignition[0] = 3;
	stg.start_time[0] = 0;
	// A long hold is dragging with the delay flag set and no fresh click. It works the starter but
	// must not step the key.
	mnw.mx = 5, mnw.my = 5, mnw.mouse_clicked = 0, mnw.now_dragging = 1, mnw.delay_dragging = 1;
	OLD_update_dashbool(-1, 0);
	EXPECT_FLOAT_EQ(stg.start_time[0], 100 + 2 * 0.05f);
	EXPECT_EQ(flt[0].CONT_ignition[0], 3) << "a hold does not turn the key";
	ASSERT_EQ(of(OLD_QUAD).size(), 1u);
	// The key's faces lie 15 texels apart with the first centred on 8, so the start face, number
	// 4, is at 68.
	EXPECT_FLOAT_EQ(mid(recs[0].s) * 512, 8 + 15 * 4) << "the start position";

	stg.battery = 0;
	stg.start_time[0] = 0;
	OLD_update_dashbool(-1, 0);
	EXPECT_FLOAT_EQ(stg.start_time[0], 0) << "no starter without power";
	stg.battery = 1;

	// The face check below reads record 0, which must come from the turbine pass and not from the
	// holds above.
	recs.clear();
	veh[0].engn_type[0] = 2;
	flt[0].CONT_ignition[0] = 0;
	mnw.delay_dragging = 0;
	click_at(5, 5);
	OLD_update_dashbool(-1, 0);
	EXPECT_EQ(flt[0].CONT_ignition[0], 3) << "a turbine's key goes from off to both";
	EXPECT_FLOAT_EQ(mid(recs[0].s) * 512, 8 + 15 * 1) << "the click frame still shows position 1";
	veh[0].engn_type[0] = 0;
}

TEST_F(OldPanel, GearHandleAndLamps)
{
	veh[0].gear_retract = 1;
	flt[0].gear_handle = 0;
	ins_type = 21;
	click_at(20, 70);
	OLD_update_dashbool(-1, 0);
	EXPECT_EQ(flt[0].gear_handle, 1) << "corner of the big handle's box";
	veh[0].gear_retract = 0;
	click_at(0, 0);
	OLD_update_dashbool(-1, 0);
	EXPECT_EQ(flt[0].gear_handle, 1) << "fixed gear: no handle";

	// The lamp compares the handle with the gear part: green when down and fully out, the other
	// face while they disagree, dark when up and stowed. Holding the mouse on the lamp lights it
	// green whatever the gear does.
	struct {
		const char* proves;
		int handle;
		float deploy;
		int held;
		int state;  // -1 dark
	} cases[] = {
	    {"down and locked", 1, 1.0f, 0, 1},
	    {"in transit down", 1, 0.5f, 0, 0},
	    {"up and stowed: dark", 0, 0.0f, 0, -1},
	    {"up and stowed, lamp test", 0, 0.0f, 1, 1},
	    {"in transit up", 0, 0.5f, 0, 0},
	};
	for (const auto& c : cases) {
		recs.clear();
		flt[0].gear_handle = c.handle;
		veh[0].gear_deploy[68] = c.deploy;
		ins_type = 22;
		mnw.mx = c.held ? 6 : 50, mnw.my = 0, mnw.now_dragging = c.held, mnw.mouse_clicked = 0;
		OLD_update_dashbool(-1, 68);
		auto q = of(OLD_QUAD);
		ASSERT_EQ(q.size(), c.state < 0 ? 0u : 1u) << c.proves;
		// The lamp's faces are 7 texels apart, with state 0 at 364 and state 1 at 357.
		if (c.state >= 0) EXPECT_FLOAT_EQ(mid(q[0].t) * 512, 364 - 7 * c.state) << c.proves;
	}
	OLD_update_dashbool(-1, 500);  // a part past the gear table draws nothing
}

TEST_F(OldPanel, ButtonsAndTheirTimers)
{
	struct {
		const char* proves;
		int kind, en;
		float mx, my;
		int held;
		float* field;
		float want;
	} cases[] = {
	    {"ammeter to volts, held", 413, 1, 12, 12, 1, &stg.amm_is_volt_timeout[1], 100.1f},
	    {"overspeed test, held", 414, 0, -10, 10, 1, &flt[0].prop_ospeed_test_timeout, 100.1f},
	    {"pressure test, click", 417, 0, 16, -13, 0, &stg.press_test_timeout, 100.2f},
	    {"autopilot test, held", 455, 0, -8, 11, 1, &nav.auto_test_timeout, 100.2f},
	    {"rudder trim reset", 17, 0, 0, 0, 0, &flt[0].rudd_trim, 0.0f},
	};
	// Each field starts at 0.5, which is neither zero nor a wanted time, so a button that did
	// nothing fails its row.
	for (const auto& c : cases) {
		*c.field = 0.5f;
		ins_type = c.kind;
		mnw.mx = c.mx, mnw.my = c.my, mnw.now_dragging = 1, mnw.mouse_clicked = c.held ? 0 : 1;
		OLD_update_dashbool(-1, c.en);
		EXPECT_NEAR(*c.field, c.want, 1e-4f) << c.proves;
	}
	ins_type = 377;
	// Both audio switches lie at the origin, so one click at (10, -10) reaches both, and each must
	// clear only its own flag.
	layout({377, 379});
	nav.marker_audio_working = nav.gear_audio_working = 1;
	click_at(10, -10);
	OLD_ins_loop();
	EXPECT_EQ(nav.marker_audio_working, 0);
	EXPECT_EQ(nav.gear_audio_working, 0);
}

// The battery switch and fuel selector through whole loop passes, as the mouse would work them.
TEST_F(OldPanel, BatteryAndFuelSelectorThroughTheLoop)
{
	layout({29, 394});
	veh[0].ins_x[0] = 300, veh[0].ins_y[0] = 100;
	veh[0].ins_x[1] = 400, veh[0].ins_y[1] = 100;
	stg.battery = 0, stg.fuel_tank_sel = 0;
	click_at(300, 100);
	OLD_ins_loop();
	EXPECT_EQ(stg.battery, 1);
	// This is 5 right and 5 up from the second slot's origin, the upper side of its diagonal, so
	// the selector steps from 0 to 1. The battery switch, 105 units to the left, is out of reach.
	click_at(405, 105);
	OLD_ins_loop();
	EXPECT_EQ(stg.fuel_tank_sel, 1);
	// Only the clicked flag ends while dragging stays set. The selector has to step once per
	// press, not once for every frame the button is down.
	mnw.mouse_clicked = 0;  // the next frame: the button is still down
	OLD_ins_loop();
	EXPECT_EQ(stg.fuel_tank_sel, 1);
}

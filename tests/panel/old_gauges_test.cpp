// The legacy gauges and controls through the recording: the dial model and its scales, the
// engine gauges and dial faces, the knobs, levers, flaps and trims, the airspeed tapes, the
// horizons and director, the course needles, the altimeters and the vertical speed indicators.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_dial.h"
#include "panel/old_eng.h"
#include "panel/old_flight.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "tests/panel/support/legacy_recording.h"

namespace {

// First lines of the alerts the code under test raised, oldest first. SetUp empties it, and a test
// that expects one alert per call empties it again before that call.
std::vector<std::string> alerts;
// Test hook that stands in for the alert display. It keeps only alerts of type 17, so any other
// type passes without a trace and does not disturb the counts.
void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	if (type == 17) alerts.push_back(lines[0]);
}

// Fixture for the gauge and control tests. A test sets the global vehicle, flight and nav values,
// picks a kind with slot(), may place the mouse with press(), and calls one update function. What
// was drawn is then read back from recs through the filters below. Records pile up over calls, so
// a loop that counts them must clear recs first.
class OldGauges : public ::testing::Test {
protected:
	// The structures are zeroed first and then given the few values the gauges divide by or test,
	// such as the unit factors, the engine count and the power switches. A new test that needs
	// another nonzero value must set it itself.
	void SetUp() override
	{
		OGL_init_colors();
		std::memset(&veh[0], 0, sizeof veh[0]);
		std::memset(&flt[0], 0, sizeof flt[0]);
		// Every byte becomes 0xff, which reads as -1 in a signed integer, so the slots do not hold
		// the zeros left by the memset above. A test that runs the whole slot loop then gives real
		// kinds just to the slots it wants drawn.
		std::memset(&veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
		veh[0].num_engines = 2;
		// The window origin is placed at 0, 0, so mouse positions and recorded coordinates can be
		// read directly as offsets from the slot centre.
		LEGACY_REC_start_window(0, 0);
		ren.view_bmp_avail[0] = 0;
		// Radians per second to revolutions per minute, about 9.549. Speeds are stored in radians
		// per second, so tests write a wanted rpm as rpm / con.rsctorpm.
		con.rsctorpm = 60.0f / (2.0f * (float)M_PI);
		con.kgstolbs = 2.2046f, con.sl_P_pas = 101325, con.mtrstoft = 3.2808399f;
		con.hg_tomil = 33.8639f, con.metric_press = 0;
		con.lcl_a = 340, con.lcl_sig = 1, con.msctokts = 1.9438f;
		stg.battery = 1, stg.avionics = 1;
		stg.inverter[0] = stg.inverter[1] = 0;
		stg.thro_x_ctr = stg.prop_x_ctr = stg.mixt_x_ctr = stg.heat_x_ctr = stg.cowl_x_ctr = 0;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		nav = nav_struct{};
		nav.HSIsel = 0;
		// 9 is the value the director test below uses for these modes when the director is off,
		// and 1 when it is on.
		nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
		net.getting_FD = 0;
		alerts.clear();
		ALERT_SetTestHook(record_alert);
		// The engine, flight and trim modules keep state between calls, such as director bars and
		// wheel timing. Without these resets a test would start from whatever the one before it
		// left behind.
		OLD_eng_reset();
		OLD_flight_reset();
		OLD_trims_reset();
		recs.clear();
		// The recorder is attached last, after recs is emptied, so nothing from the setup is
		// counted. It points at a member of this fixture and so must not stay attached after the
		// test ends.
		OLD_recorder = &recs;
	}
	void TearDown() override
	{
		LEGACY_REC_stop();
		ALERT_SetTestHook(nullptr);
	}
	std::vector<OLD_rec> of(int kind) const { return LEGACY_REC_of(recs, kind); }
	// The quads of needle sprite type n, in drawing order.
	std::vector<OLD_rec> needles(int n) const
	{
		// A needle is recognised by its place in the 512-texel texture: corner 0 gives the left
		// and base edges, corner 2 the right edge. The tolerance of 1e-6 is far below one texel
		// (about 0.002), so neighbouring sprites are not mixed up. An unknown sprite type gives an
		// empty list.
		old_needle nd;
		std::vector<OLD_rec> r;
		if (!OLD_needle_rect(n, &nd)) return r;
		for (const auto& q : recs)
			if (q.kind == OLD_QUAD && q.font == 0 && std::fabs(q.s[0] - nd.s1 / 512) < 1e-6f &&
			    std::fabs(q.t[0] - nd.t1 / 512) < 1e-6f && std::fabs(q.s[2] - nd.s2 / 512) < 1e-6f)
				r.push_back(q);
		return r;
	}
	// The ticks of a scale (major ones when major is 1).
	std::vector<OLD_rec> ticks(int major) const
	{
		// Scale ticks are recorded as quads with font -1, and their value field holds the major
		// flag, so 0 asks for the minor ones.
		std::vector<OLD_rec> r;
		for (const auto& q : recs)
			if (q.kind == OLD_QUAD && q.font == -1 && (int)q.value == major) r.push_back(q);
		return r;
	}
	// The glyph characters of the scale numbers, in order.
	std::string glyphs() const
	{
		// Scale numbers are quads in font 116 or 117 whose value field is the character code.
		// Joining them in drawing order gives one string without separators.
		std::string g;
		for (const auto& q : recs)
			if (q.kind == OLD_QUAD && (q.font == 116 || q.font == 117)) g += (char)q.value;
		return g;
	}
	// Sets the two globals the update functions read to know which instrument to draw and how
	// large. The window position is left as it is.
	void slot(int kind, float size = 1.0f)
	{
		ins_type = kind, ins_size = size;
	}
	// Places the mouse for the next update call. With held 0 the button went down in this frame
	// (clicked, no delayed drag); with held 1 it has been down for a while (no click, delayed drag
	// set). now_dragging is set in both cases, so a test for a bare click has to set the mouse
	// fields itself.
	void press(float x, float y, int held = 0)
	{
		mnw.mx = x, mnw.my = y;
		mnw.mouse_clicked = held ? 0 : 1;
		mnw.now_dragging = 1;
		mnw.delay_dragging = held;
	}
	void release() { LEGACY_REC_release(); }
	// Declared in the fixture so that both the global recorder and the const filters above work on
	// the same list.
	std::vector<OLD_rec> recs;
};

// Needle angle, degrees clockwise from up, from the sprite's base to its tip.
float angle_of(const OLD_rec& q)
{
	// Corners 0 and 3 form the base edge and corners 1 and 2 the tip edge. atan2 gets x before y,
	// so up is 0 and right is 90: a tip at (1, 0) from its base gives atan2(1, 0) = 90. The window
	// offset cancels out in the differences.
	float bx = (q.x[0] + q.x[3]) / 2, by = (q.y[0] + q.y[3]) / 2;
	float tx = (q.x[1] + q.x[2]) / 2, ty = (q.y[1] + q.y[2]) / 2;
	return (float)(std::atan2(tx - bx, ty - by) * 180 / M_PI);
}
// The same angle brought into -180..180.
float wrapped(float a)
{
	while (a > 180) a -= 360;
	while (a <= -180) a += 360;
	// The result lies above -180 and up to 180. For example 900 comes down by 360 twice to 180,
	// and -180 goes up to 180. Tests subtract the wanted angle before wrapping, so full turns and
	// the seam at 180 do not matter.
	return a;
}
float mid_y(const OLD_rec& q) { return (q.y[0] + q.y[1] + q.y[2] + q.y[3]) / 4; }
float mid_x(const OLD_rec& q) { return (q.x[0] + q.x[1] + q.x[2] + q.x[3]) / 4; }

}  // namespace

// ---------------------------------------------------------------- dial model and scales

TEST_F(OldGauges, ScaleTable)
{
	// Each row gives the dial's range, travel and size, then the tick steps, number divisor and
	// first tick it should get. In the first row 3240 over 270 degrees with a major step of 500
	// and a divisor of 100 prints 0, 5, 10 up to 30, run together as one string.
	struct {
		const char* proves;
		float lo, hi, p0, p1;
		int circular, undivided;
		float s;
		float minor, major, divisor, first, snapped_lo;
		// Null skips the number check. Numbers run together without separators and without a sign:
		// -1000 to 1000 in steps of 500 over divisor 100 reads 10, 5, 0, 5, 10. In the Mach row
		// the point goes in after the first character of 0, 20, 40, 60, 80 and 100.
		const char* numbers;  // scale glyphs in order
	} cases[] = {
	    {"RPM 0-3240 over 270", 0, 3240, -135, 135, 1, 0, 1, 100, 500, 100, 0, 0, "051015202530"},
	    {"EPR 1-2.6: ticks to 2.00 with a point", 1, 2.6f, -135, 135, 1, 1, 1, 0.05f, 0.2f, 1, 1, 1,
	     "1.001.201.401.601.802.00"},
	    {"airspeed 30-180 snapped to 40", 30, 180, 0, 330, 1, 1, 1, 5, 20, 1, 40, 40,
	     "406080100120140160180"},
	    {"Mach 0-1", 0, 1, 0, 330, 1, 1, 1, 0.05f, 0.2f, 1, 0, 0, "0.2.04.06.08.01.00"},
	    {"vertical speed -1000..1000 over 110..440", -1000, 1000, 110, 440, 1, 0, 1, 100, 500, 100, -1000, -1000,
	     "1050510"},
	    {"size 2 halves the span: finer rows", 0, 3240, -135, 135, 1, 0, 2, 50, 200, 100, 0, 0, nullptr},
	    {"a span under the last row's still takes that row", 0, 1, 0, 100, 1, 0, 1, 0.05f, 0.2f, 0.1f, 0, 0,
	     nullptr},
	};
	for (const auto& c : cases) {
		old_dial d;
		OLD_dial_setup(&d, c.lo, c.hi, c.p0, c.p1, -1, c.circular, 0, c.s);
		old_scale sc;
		OLD_dial_scale(&d, c.undivided, c.s, &sc);
		// The scale call takes the dial by pointer because it may move the low end. In the
		// airspeed row 30 is not a multiple of the major step 20, so the low end rises to 40 and
		// later positions are measured from there.
		EXPECT_FLOAT_EQ(sc.minor, c.minor) << c.proves;
		EXPECT_FLOAT_EQ(sc.major, c.major) << c.proves;
		EXPECT_FLOAT_EQ(sc.divisor, c.divisor) << c.proves;
		EXPECT_FLOAT_EQ(sc.first, c.first) << c.proves;
		EXPECT_FLOAT_EQ(d.lo_val, c.snapped_lo) << c.proves;
		if (!c.numbers) continue;
		// The numbers as the gauge prints them.
		old_tick t[500];
		int n = OLD_dial_ticks(&d, &sc, t, 500);
		std::string g;
		for (int i = 0; i < n; i++) {
			if (!t[i].major) continue;
			std::string digits = t[i].text;
			// The tick text holds digits alone, and the point is a separate flag. It belongs after
			// the first digit, so 120 becomes 1.20.
			if (t[i].point) digits.insert(1, ".");
			g += digits;
		}
		EXPECT_EQ(g, c.numbers) << c.proves;
	}
}

TEST_F(OldGauges, AirspeedSnapAndTheUnscaledFace)
{
	veh[0].Vso_kts = 47, veh[0].Vne_kts = 164;
	float lo, hi;
	OLD_asi_range(&lo, &hi);
	EXPECT_FLOAT_EQ(lo, 30);
	EXPECT_FLOAT_EQ(hi, 180);
	veh[0].vect_EQ = 1;
	OLD_asi_range(&lo, &hi);
	EXPECT_FLOAT_EQ(lo, 0) << "vectored thrust starts the face at 0";
	veh[0].vect_EQ = 0;
	// With its own scale the face puts 40 knots at 0 degrees; without (panel picture loaded) 30.
	struct {
		// bmp 1 means a panel picture is loaded. The range is 30 to 180 in both rows; the snap to
		// 40 comes with the drawn scale, so without one the needle's zero stays at 30 knots.
		int bmp;
		float kts;
	} cases[] = {{0, 40}, {1, 30}};
	for (const auto& c : cases) {
		recs.clear();
		ren.view_bmp_avail[0] = c.bmp;
		flt[0].v_ind_kts = c.kts;
		slot(80);
		OLD_update_airspeed();
		auto n = needles(0);
		ASSERT_EQ(n.size(), 1u) << c.bmp;
		EXPECT_NEAR(wrapped(angle_of(n[0])), 0, 0.01f) << c.bmp;
		EXPECT_EQ(ticks(1).empty(), c.bmp == 1) << "no scale over the panel picture";
	}
}

TEST_F(OldGauges, CustomEntriesCompressionAndMirroring)
{
	// Entry 4 turns a range of 3000 into 240 degrees, 0.08 a unit, so 1500 lands at -120 + 120 =
	// 0. The 0 to 9999 and -135 to 135 passed to the setup would give a different angle, which
	// shows they are ignored.
	veh[0].cus_rnd_use[4] = 1;
	veh[0].cus_rnd_lo_val[4] = 0, veh[0].cus_rnd_hi_val[4] = 3000;
	veh[0].cus_rnd_lo_ang[4] = -120, veh[0].cus_rnd_hi_ang[4] = 120;
	old_dial d;
	OLD_dial_setup(&d, 0, 9999, -135, 135, 4, 1, 0, 1);
	EXPECT_FLOAT_EQ(OLD_dial_pos(&d, 1500), 0) << "the entry replaces range and travel";
	// With a knee at 2000 the 1000 units above it count half, as 500, so the travel is shared
	// among 2000 + 500 = 2500. At 3000 that gives 192 + 48 = 240 degrees, so the top of the dial
	// is still reached exactly.
	veh[0].cus_non_lin[4] = 1, veh[0].cus_doub_val[4] = 2000;
	OLD_dial_setup(&d, 0, 9999, -135, 135, 4, 1, 0, 1);
	// k = 240 / (500 + 2000) = 0.096 a unit below the knee, half above it.
	EXPECT_NEAR(OLD_dial_pos(&d, 1000), -120 + 96, 1e-3f);
	EXPECT_NEAR(OLD_dial_pos(&d, 2500), -120 + 192 + 24, 1e-3f) << "half rate above the knee";
	veh[0].cus_rnd_mirror[4] = 1;
	OLD_dial_setup(&d, 0, 9999, -135, 135, 4, 1, 1, 1);
	EXPECT_NEAR(OLD_dial_pos(&d, 1000), 360 - (-24), 1e-3f) << "an odd engine mirrors";
	// An odd engine's mirrored RPM gauge: red mark and needle at 360 minus, no green arc.
	veh[0].cus_non_lin[4] = 0;
	veh[0].RSC_redline_ENGN = 2700 / con.rsctorpm;
	veh[0].RSC_mingreen_ENGN = 1000 / con.rsctorpm, veh[0].RSC_maxgreen_ENGN = 2500 / con.rsctorpm;
	// 1500 rpm is the middle of entry 4's range, at 0 degrees, and its mirror image is 360, which
	// wraps to 0 again. On the uncustomised 0 to 3240 dial the needle would stand near -10, so
	// this also shows that the tachometer uses entry 4.
	flt[0].ENGN_tacrad[1] = 1500 / con.rsctorpm;
	slot(461);
	OLD_update_eng_asi(461, 0, 0, 1, 0);
	auto n = needles(53);
	ASSERT_EQ(n.size(), 1u);
	EXPECT_NEAR(wrapped(angle_of(n[0])), 0, 0.05f);
	int greens = 0, reds = 0;
	for (const auto& q : of(OLD_QUAD))
		if (q.tex == 0) (q.color == 13 ? greens : reds)++;
	EXPECT_EQ(greens, 0) << "mirroring puts the green arc's ends past each other";
	EXPECT_GT(reds, 0);
	recs.clear();
	OLD_update_eng_asi(461, 0, 0, 0, 0);
	greens = 0;
	for (const auto& q : of(OLD_QUAD))
		if (q.tex == 0 && q.color == 13) greens++;
	EXPECT_GT(greens, 0) << "engine 0 keeps its green arc";
}

TEST_F(OldGauges, BadDialInputHeldWithinLimits)
{
	// Rows with limits the dial cannot divide by. Equal or non-number values give the middle of
	// -100 and 100. In the last row the compressed span is (100 + 100) / 2 + (-100 - 0) = 0, so
	// the plain rule is used: 25 of 100 over 200 degrees is 50 above -100.
	struct {
		const char* proves;
		float lo_val, hi_val, knee;
		int non_lin;
		float v, want;
	} cases[] = {
	    {"equal values: mean angle", 50, 50, 0, 0, 80, 0},
	    {"NaN value: mean angle", NAN, 100, 0, 0, 80, 0},
	    {"compressed with a zero divisor falls back to linear", 0, 100, -100, 1, 25, -50},
	};
	for (const auto& c : cases) {
		veh[0].cus_rnd_use[9] = 1;
		veh[0].cus_rnd_lo_val[9] = c.lo_val, veh[0].cus_rnd_hi_val[9] = c.hi_val;
		veh[0].cus_rnd_lo_ang[9] = -100, veh[0].cus_rnd_hi_ang[9] = 100;
		veh[0].cus_non_lin[9] = c.non_lin, veh[0].cus_doub_val[9] = c.knee;
		old_dial d;
		OLD_dial_setup(&d, 0, 100, -135, 135, 9, 1, 0, 1);
		EXPECT_NEAR(OLD_dial_pos(&d, c.v), c.want, 1e-3f) << c.proves;
	}
	// Zero gear ratio, zero jet face, non-finite limits: the minimum span and finite needles.
	veh[0].cus_rnd_use[9] = 0;
	// For propeller type 5 the dial's top is multiplied by gear ratio 0 over gear ratio 1. A zero
	// in the second makes the top infinite, and the setup then has to fall back to a span of 1.
	veh[0].prop_type[1] = 5, veh[0].prop_gear_rat[0] = 1, veh[0].prop_gear_rat[1] = 0;
	veh[0].RSC_redline_PROP = 200, veh[0].face_jet = 0, veh[0].thrust_max = 1000;
	flt[0].POINT_tac_rad[1] = 100, flt[0].ENGN_EPR[0] = NAN;
	veh[0].num_engines = 3;
	old_dial d;
	ASSERT_TRUE(OLD_gauge_dial(294, 1, 0, 1, &d));
	EXPECT_FLOAT_EQ(d.hi_val, d.lo_val + 1) << "an unbounded top leaves the minimum span";
	ASSERT_TRUE(OLD_gauge_dial(297, 0, 0, 1, &d));
	EXPECT_FLOAT_EQ(d.hi_val, 2) << "EPR of a zero face";
	// Runs the whole drawing path with the same broken inputs, because a finite dial range is not
	// enough: needles, marks and arcs must come out finite too.
	for (int k : {294, 297, 322}) {
		recs.clear();
		OLD_update_eng_asi(k, 0, 0, 1, 0);
		for (const auto& q : of(OLD_QUAD))
			for (int i = 0; i < 4; i++) ASSERT_TRUE(std::isfinite(q.x[i]) && std::isfinite(q.y[i])) << k;
	}
	// Tick stepping that cannot advance, or that would pass 500 ticks, stops.
	old_dial big;
	OLD_dial_setup(&big, 1.0e12f, 1.0e12f + 1.0e9f, -135, 135, -1, 1, 0, 1);
	old_scale sc;
	OLD_dial_scale(&big, 0, 1, &sc);
	// Near 1.0e12 neighbouring floats lie 65536 apart, so adding 1 gives the same value back. A
	// loop that waited for the value to reach the top would never end.
	sc.minor = 1;  // far below the values' resolution
	static old_tick t[500];
	EXPECT_LE(OLD_dial_ticks(&big, &sc, t, 500), 2);
	old_dial many;
	OLD_dial_setup(&many, 0, 1.0e6f, -135, 135, -1, 1, 0, 1);
	OLD_dial_scale(&many, 0, 1, &sc);
	sc.minor = 1;
	// A range of a million in steps of 1 asks for far more ticks than fit. The array has 500
	// elements although the call says 10000, so the function's own limit of 500 is what keeps the
	// write in bounds. Raising that limit means enlarging the array here.
	EXPECT_EQ(OLD_dial_ticks(&many, &sc, t, 10000), 500);
	// The altimeter entry with equal values keeps its 0.36 degrees a foot.
	veh[0].cus_rnd_use[3] = 1;
	// Equal values would make the slope a division by zero. The fallback of 0.36 degrees a foot
	// turns 1000 ft into 360 degrees, one full turn of the first needle.
	veh[0].cus_rnd_lo_val[3] = veh[0].cus_rnd_hi_val[3] = 100;
	veh[0].cus_rnd_lo_ang[3] = 0, veh[0].cus_rnd_hi_ang[3] = 360;
	float a[3];
	OLD_alt_needles(1000, a);
	EXPECT_FLOAT_EQ(a[0], 360);
}

// ---------------------------------------------------------------- engine gauges

TEST_F(OldGauges, TwinSlotsTakeTheirEngines)
{
	for (int e = 0; e < 2; e++) veh[0].engn_type[e] = 0, veh[0].prop_type[e] = 1;
	veh[0].num_thrustpoints = 2;
	// The propeller dial tops out at 1.2 times the redline, so 2700 rpm gives 3240, the speed set
	// for engine 1 on the next line. Engine 0 stays at 0, which puts the needles at opposite ends
	// of the travel.
	veh[0].RSC_redline_PROP = 2700 / con.rsctorpm;
	flt[0].POINT_tac_rad[0] = 0, flt[0].POINT_tac_rad[1] = 3240 / con.rsctorpm;
	// Both slots carry the same kind, and nothing in them names an engine. The slot loop has to
	// count them and give the first to engine 0 and the second to engine 1.
	veh[0].ins_type[0] = 294, veh[0].ins_type[1] = 294;
	veh[0].ins_x[1] = 200;
	veh[0].ins_size[0] = veh[0].ins_size[1] = 1;
	OLD_ins_loop();
	auto n = needles(53);
	ASSERT_EQ(n.size(), 2u);
	EXPECT_NEAR(angle_of(n[0]), -135, 0.05f) << "engine 0 at rest";
	EXPECT_NEAR(angle_of(n[1]), 135, 0.05f) << "engine 1 at the top";
}

TEST_F(OldGauges, EcamTapeCaptionsAndScale)
{
	// Type 1 draws the caption, the scale and the bar; type 2 draws just the bar. The last column
	// is 1 where major ticks are expected. Drums are counted separately and must be absent in
	// both.
	struct {
		int ec_type;
		size_t texts, drums_or_ticks;
	} cases[] = {{1, 1, 1}, {2, 0, 0}};
	flt[0].ENGN_EPR[0] = 1.5f;
	veh[0].thrust_max = 101325, veh[0].face_jet = 1;
	for (const auto& c : cases) {
		recs.clear();
		slot(311);
		OLD_update_eng_asi(311, 0, 0, 0, c.ec_type);
		auto t = of(OLD_TEXT);
		EXPECT_EQ(t.size(), c.texts) << c.ec_type;
		if (!t.empty()) {
			EXPECT_STREQ(t[0].text, "EPR");
		}
		EXPECT_EQ(!ticks(1).empty(), c.drums_or_ticks == 1) << c.ec_type;
		int bars = 0, drums = 0;
		for (const auto& q : of(OLD_QUAD)) {
			// The bar and the drums are told apart by their left edge in the texture, 85 for the
			// bar and 246 for a drum.
			if (q.tex == 470 && std::fabs(q.s[0] - 85.0f / 512) < 1e-6f) bars++;
			if (std::fabs(q.s[0] - 246.0f / 512) < 1e-6f) drums++;
		}
		EXPECT_EQ(bars, 1) << c.ec_type;
		EXPECT_EQ(drums, 0) << "no drum inside the display";
	}
}

TEST_F(OldGauges, EngineValues)
{
	veh[0].MP_max = 40;
	flt[0].ENGN_MPR[0] = 29.9f;
	// Manifold 29.9 on the drum gauge feeds 299: drums 2, 9, 9.
	slot(303);
	OLD_update_eng_asi(303, 0, 0, 0, 0);
	// Each drum shows a strip of digits 9 texels high, with digit 0 at 271. A drum quad starts 5
	// texels before its digit, so adding 5 gives 271 + 9 x digit: 289 for a 2 and 352 for a 9.
	std::vector<float> drums;
	for (const auto& q : of(OLD_QUAD))
		if (std::fabs(q.s[0] - 246.0f / 512) < 1e-6f) drums.push_back(q.t[0] * 512 + 5);
	ASSERT_EQ(drums.size(), 3u);
	EXPECT_NEAR(drums[0], 271 + 9 * 2, 0.01f);
	EXPECT_NEAR(drums[1], 271 + 9 * 9, 0.01f);
	EXPECT_NEAR(drums[2], 271 + 9 * 9, 0.3f);
	// The digital style shows 29.9 while powered, nothing without power.
	struct {
		int battery;
		size_t numbers;
	} power[] = {{1, 1}, {0, 0}};
	for (const auto& c : power) {
		recs.clear();
		stg.battery = c.battery;
		slot(317);
		OLD_update_eng_asi(317, 0, 0, 0, 0);
		auto n = of(OLD_NUMBER);
		ASSERT_EQ(n.size(), c.numbers);
		if (c.numbers) {
			EXPECT_FLOAT_EQ(n[0].value, 29.9f);
		}
		EXPECT_EQ(of(OLD_QUAD).size(), 0u) << "digits only";
	}
	stg.battery = 1;
	// Propeller type 5 scales the propeller dial's top by the gear ratios; others do not.
	veh[0].RSC_redline_PROP = 100, veh[0].prop_gear_rat[0] = 2, veh[0].prop_gear_rat[1] = 1;
	// With a redline of 100 rad/s the top is 100 x 9.549 x 1.2, about 1146 rpm. Ratios of 2 and 1
	// double it to about 2292 for type 5 and are ignored for type 1.
	old_dial d;
	for (int type : {5, 1}) {
		veh[0].prop_type[1] = type;
		OLD_gauge_dial(294, 1, 0, 1, &d);
		EXPECT_NEAR(d.hi_val, 100 * con.rsctorpm * 1.2f * (type == 5 ? 2 : 1), 0.01f) << type;
	}
	// A zero torque limit shows ENGN_TRQ_nm x 100 on 0-100: 0.5 is mid-dial.
	veh[0].trq_max_eng = 0, flt[0].ENGN_TRQ_nm[0] = 0.5f;
	recs.clear();
	slot(298);
	OLD_update_eng_asi(298, 0, 0, 0, 0);
	ASSERT_EQ(needles(53).size(), 1u);
	EXPECT_NEAR(angle_of(needles(53)[0]), 0, 0.05f);
	// The top fuel flow by engine type.
	struct {
		int type;
		float burner, want;  // kg/s before the lbs/h factor
	} ff[] = {{0, 0, 0.5f * 200}, {4, 2, 0.5f * 1000 * 3}, {5, 0, 0.5f * 1000}, {6, 0, 0.5f * 50}, {9, 0, 0.001f}};
	// The consumption factor is multiplied by power, thrust or rocket maximum depending on the
	// engine type. Type 4 also adds the burner: 0.5 x 1000 x (1 + 2) = 1500. A type with no rule
	// of its own gets the small floor of 0.001, so the dial never has an empty range.
	veh[0].SFC[0] = 0.5f, veh[0].power_max = 200, veh[0].thrust_max = 1000, veh[0].rock_max_opt = 50;
	for (const auto& c : ff) {
		veh[0].engn_type[0] = c.type, veh[0].burner_inc = c.burner;
		OLD_gauge_dial(299, 0, 0, 1, &d);
		// Compared as a ratio, since the wanted tops run from 0.001 to 1500 and no single absolute
		// tolerance would suit both.
		EXPECT_NEAR(d.hi_val / (c.want * con.kgstolbs * 3600), 1, 1e-5f) << c.type;
	}
}

TEST_F(OldGauges, AirspeedAndMachFaces)
{
	// The Mach face spreads 0 to 1 over 330 degrees, so the pole at 0.8 stands at 264 and the
	// needle at 0.5 at 165. The speeds in knots are set as well, so a face that used them by
	// mistake would show different angles.
	veh[0].Vso_kts = 47, veh[0].Vne_kts = 164, veh[0].Mmo = 0.8f;
	flt[0].Mach = 0.5f;
	slot(86);
	OLD_update_airspeed();
	auto bar = needles(2), nd = needles(0);
	ASSERT_EQ(bar.size(), 1u);
	ASSERT_EQ(nd.size(), 1u);
	EXPECT_NEAR(wrapped(angle_of(bar[0]) - 0.8f * 330), 0, 0.05f) << "barber pole at Mmo";
	EXPECT_NEAR(wrapped(angle_of(nd[0]) - 0.5f * 330), 0, 0.05f);
	int plates = 0;
	for (const auto& q : of(OLD_QUAD))
		if (std::fabs(q.s[0] - 26.0f / 512) < 1e-6f) plates++;
	EXPECT_EQ(plates, 0) << "the Mach face has no caption plate";
	// Fixed-scale faces print no scale.
	recs.clear();
	slot(74);
	OLD_update_airspeed();
	EXPECT_TRUE(ticks(1).empty());
	EXPECT_EQ(needles(0).size(), 1u);
}

TEST_F(OldGauges, TriplePropellerTachometerDrawsFourNeedles)
{
	veh[0].num_engines = 3;
	veh[0].RSC_redline_ENGN = 300, veh[0].prop_gear_rat[0] = 1;
	slot(322);
	OLD_update_eng_asi(322, 0, 0, 0, 0);
	// One needle more than there are engines.
	EXPECT_EQ(needles(53).size(), 4u);
}

TEST_F(OldGauges, KindsWithoutAGaugeRaiseTheAlert)
{
	// The engine gauge function has no drawing for these kinds and must say so with one alert a
	// call, instead of drawing nothing in silence.
	for (int k : {87, 88, 310}) {
		alerts.clear();
		OLD_update_eng_asi(k, 0, 0, 0, 0);
		ASSERT_EQ(alerts.size(), 1u) << k;
		EXPECT_EQ(alerts[0], "Bad OLD_update_eng_asi argument!");
	}
}

// ---------------------------------------------------------------- knobs

TEST_F(OldGauges, Knobs)
{
	// Knobs turn up when the mouse is above the falling diagonal through their centre and down
	// below it, so (3, 3) raises, (-3, -3) lowers and (3, -3) does nothing. Twenty frames make one
	// second at 0.05 s a frame, which is how 100 ft a second takes the bug from 300 to 400.
	struct {
		const char* proves;
		int kind;
		float* value;
		float start;
		float mx, my;  // relative to the knob centre
		int held, frames;
		float want;
	} cases[] = {
	    {"baro knob stops at 35", 41, &nav.baro_setting_HG, 35, 3, 3, 0, 1, 35},
	    {"baro knob stops at 0", 41, &nav.baro_setting_HG, 0, -3, -3, 0, 1, 0},
	    {"course 359 -> 360", 42, &nav.OBS_mag[0], 359, 3, 3, 0, 1, 360},
	    {"course 359 -> 360 -> 1", 42, &nav.OBS_mag[0], 359, 3, 3, 0, 2, 1},
	    {"HUD brightness: one click to the top", 40, &ren.hud_brt, 0.5f, 3, 3, 0, 1, 1},
	    {"HUD brightness: one click to the bottom", 40, &ren.hud_brt, 0.5f, -3, -3, 0, 1, 0.1f},
	    {"bug below 500 ft: 100 ft/s", 46, &nav.radalt_bug_ft, 300, 3, 3, 1, 20, 400},
	    {"bug from 500 ft: 500 ft/s", 46, &nav.radalt_bug_ft, 500, 3, 3, 1, 20, 1000},
	    {"ADF card turns the other way", 44, &nav.card_psi_mag[2], 10, 3, 3, 0, 1, 9},
	    {"on the diagonal nothing changes", 42, &nav.OBS_mag[0], 100, 3, -3, 0, 1, 100},
	    {"selector 2 is the GPS course", 375, &nav.OBS_mag[4], 20, 3, 3, 0, 1, 21},
	};
	for (const auto& c : cases) {
		*c.value = c.start;
		slot(c.kind);
		// Just the last row depends on this: its knob turns the course of the selected source, and
		// selector 2 maps to element 4, not 2. The other knobs write their own fixed fields
		// whatever the selector says.
		nav.HSIsel = 2;
		for (int f = 0; f < c.frames; f++) {
			// Repeated each frame, so with held 0 each one counts as a new click. Two of them
			// carry the course from 359 to 360 and then to 1; 360 is shown as such and 0 is
			// skipped.
			press(c.mx, c.my, c.held);
			OLD_update_rhe();
		}
		release();
		EXPECT_NEAR(*c.value, c.want, 1e-3f) << c.proves;
	}
	// A selector outside 0..2 turns nothing, and nothing beside the course arrays.
	for (int sel : {-1, 3, 7}) {
		nav.HSIsel = sel;
		nav.OBS_mag[0] = 50;
		// The copy must be taken after the selector and course are set, or the comparison would
		// report those writes. Comparing the whole structure also catches a write that lands in a
		// neighbouring field.
		nav_struct before = nav;
		slot(375);
		press(3, 3);
		OLD_update_rhe();
		release();
		EXPECT_EQ(std::memcmp(&before, &nav, sizeof nav), 0) << sel;
	}
}

// ---------------------------------------------------------------- levers

class OldLevers : public OldGauges {
protected:
	void SetUp() override
	{
		// The base setup zeroes the vehicle and flight data, so it has to run before the lever
		// values below are set.
		OldGauges::SetUp();
		veh[0].num_engines = 2;
		veh[0].engn_type[0] = veh[0].engn_type[1] = 2;
		veh[0].rev_thrust_EQ = 1, veh[0].beta_prop_EQ = 1;
		veh[0].throt_max_FWD = 1, veh[0].throt_max_REV = 1;
		for (int e = 0; e < 2; e++) flt[0].CONT_prop_mode[e] = 1, flt[0].CONT_thro_ref[e] = 0.5f;
	}
	// Mouse height of lever ratio r on kind 48 (full travel 76 at size 1: sdim 33).
	float throttle_y(float r) { return -33 + 66 * r; }
};

TEST_F(OldLevers, ThrottleQuickVersusHeldIntoBeta)
{
	// Forward thrust takes the lever from 0.3 to 1, and 0.27 lies just under that, in the beta
	// range. A fresh drag is caught at idle with throttle 0 and mode still 1, so one fast pull
	// cannot slip into beta; holding the button lets it through to mode 2.
	struct {
		const char* proves;
		int held;
		int mode;
	} cases[] = {{"a quick pull stops at forward idle", 0, 1}, {"a held pull reaches beta", 1, 2}};
	for (const auto& c : cases) {
		flt[0].CONT_prop_mode[0] = 1, flt[0].CONT_thro_ref[0] = 0.5f;
		slot(48);
		press(0, throttle_y(0.27f), c.held);
		OLD_update_econs(0, 76);
		EXPECT_EQ(flt[0].CONT_prop_mode[0], c.mode) << c.proves;
		if (c.mode == 1) {
			EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0) << c.proves;
		}
		release();
	}
	// A plain forward drag sets the throttle and the handle follows.
	flt[0].CONT_prop_mode[0] = 1;
	recs.clear();
	press(0, throttle_y(0.65f));
	OLD_update_econs(0, 76);
	// The part of the lever above 0.3 is stretched over the full throttle range: 0.35 / 0.7 = 0.5.
	EXPECT_NEAR(flt[0].CONT_thro_ref[0], (0.65f - 0.3f) / 0.7f, 1e-3f);
	EXPECT_EQ(mnw.cursor_type, 11);
}

TEST_F(OldLevers, GroupStripAndVectoredThrust)
{
	stg.thro_x_ctr = 100;
	// Two throttle slots at x 80 and 120; the strip lies at x 100.
	struct {
		const char* proves;
		float mx;
		int vect;
		float want0, want1;
	} cases[] = {
	    {"the strip moves both", 100, 0, 1, 1},
	    {"one lever moves its own engine", 80, 0, 1, 0.5f},
	    {"vectored thrust: one lever drives all", 80, 1, 1, 1},
	};
	for (const auto& c : cases) {
		veh[0].vect_EQ = c.vect;
		for (int e = 0; e < 2; e++) flt[0].CONT_thro_ref[e] = 0.5f, flt[0].CONT_prop_mode[e] = 1;
		// The mouse is set once and both slots are then updated in the same frame, as on a real
		// panel. The top of the travel gives full throttle, so an engine still at 0.5 was not
		// touched.
		press(c.mx, throttle_y(1));
		slot(48);
		for (int e = 0; e < 2; e++) {
			mnw.win_x = e == 0 ? 80 : 120;
			OLD_update_econs(e, 76);
		}
		// The window is put back to 0 so that the next test row, and the release, start from the
		// origin that press() assumes.
		mnw.win_x = 0;
		release();
		EXPECT_NEAR(flt[0].CONT_thro_ref[0], c.want0, 1e-3f) << c.proves;
		EXPECT_NEAR(flt[0].CONT_thro_ref[1], c.want1, 1e-3f) << c.proves;
	}
}

TEST_F(OldLevers, Speedbrake)
{
	// Kind 56 travel: top sdim - 8 = 25 (value -0.5) to bottom 28 - sdim = -5 (value 1).
	auto y_of = [](float v) { return 25 + (v + 0.5f) * (-30) / 1.5f; };
	// The lever has stops at half steps. Measured as value, 0.7 is nearer 0.5, while 0.75 is
	// exactly between 0.5 and 1 and goes to 1. The region down to -0.5 is the armed position;
	// without that option the result is held at 0.
	struct {
		const char* proves;
		int engines, arm;
		float at, want;
	} cases[] = {
	    {"0.7 snaps to 0.5", 2, 0, 0.7f, 0.5f},
	    {"0.75 snaps to 1", 2, 0, 0.75f, 1},
	    {"the top is 0 without arming", 2, 0, -0.5f, 0},
	    {"armed with the option", 2, 1, -0.5f, -0.5f},
	    {"a glider's lever is continuous", 0, 0, 0.7f, 0.7f},
	};
	for (const auto& c : cases) {
		veh[0].num_engines = c.engines, veh[0].sbrk_on_td_EQ = c.arm;
		flt[0].sbrk_rqst = 0;
		slot(56);
		press(0, y_of(c.at));
		OLD_update_econs(0, 76);
		release();
		EXPECT_NEAR(flt[0].sbrk_rqst, c.want, 1e-3f) << c.proves;
	}
}

TEST_F(OldLevers, AClickOnAFlapDetentMovesTheLever)
{
	// Pressed and let go within one frame (no drag), dragged, or only hovered.
	struct {
		const char* proves;
		int clicked, dragging;
		float want;
	} cases[] = {
	    {"a click moves it", 1, 0, 1},
	    {"a drag moves it", 0, 1, 1},
	    {"hovering leaves it", 0, 0, 0},
	};
	// Detents sit at each deflection divided by the largest one: 0, 10, 20 and 40 degrees give 0,
	// 0.25, 0.5 and 1. They are not evenly spaced, so the nearest one must be found by position
	// and not by counting steps.
	veh[0].flap_dn[0] = 0, veh[0].flap_dn[1] = 10, veh[0].flap_dn[2] = 20, veh[0].flap_dn[3] = 40;
	veh[0].flap_detents = 3;
	for (const auto& c : cases) {
		flt[0].flap_rqst = 0;
		recs.clear();
		slot(63);
		// The handle runs from y 28 at 0 to y -28 at 1, so this point is 0.9 of the way, which is
		// nearest to the last detent.
		mnw.mx = 0, mnw.my = 28 - 56 * 0.9f;
		// Set by hand because press() turns dragging on in every case, and here a click without a
		// drag has to be told from a drag without a click.
		mnw.mouse_clicked = c.clicked;
		mnw.now_dragging = c.dragging;
		mnw.delay_dragging = 0;
		OLD_update_flaps();
		release();
		EXPECT_FLOAT_EQ(flt[0].flap_rqst, c.want) << c.proves;
	}
}

TEST_F(OldLevers, FlapDetents)
{
	// With stops at 0, 0.25, 0.5 and 1, a position of 0.6 is 0.1 from 0.5, and 0.8 is 0.2 from 1
	// but 0.3 from 0.5. With no detents the request is 0.5 wherever the mouse is.
	struct {
		const char* proves;
		int detents;
		float at, want;
	} cases[] = {
	    {"0.6 of the travel lands on 0.5", 3, 0.6f, 0.5f},
	    {"0.8 lands on 1", 3, 0.8f, 1},
	    {"0.1 lands on 0", 3, 0.1f, 0},
	    {"no detents: 0.5", 0, 0.9f, 0.5f},
	};
	veh[0].flap_dn[0] = 0, veh[0].flap_dn[1] = 10, veh[0].flap_dn[2] = 20, veh[0].flap_dn[3] = 40;
	for (const auto& c : cases) {
		veh[0].flap_detents = c.detents;
		flt[0].flap_rqst = 0;
		recs.clear();
		slot(63);
		press(0, 28 - 56 * c.at);
		OLD_update_flaps();
		release();
		EXPECT_FLOAT_EQ(flt[0].flap_rqst, c.want) << c.proves;
		auto q = of(OLD_QUAD);
		ASSERT_FALSE(q.empty()) << c.proves;
		old_handle h;
		ASSERT_TRUE(OLD_handle_rect(63, 0, &h));
		// The sprite's own shift is taken off to get the lever position. It must match the detent
		// and not the mouse: for 0.6 the mouse is at y -5.6 while the handle is drawn at 0.
		EXPECT_NEAR(mid_y(q[0]) - h.shift, 28 - 56 * c.want, 1e-3f) << "the handle sits on the detent";
	}
}

TEST_F(OldLevers, TrimWheelsAndIndicators)
{
	veh[0].elev_trim_speedrat = 2;
	slot(66);
	press(0, 15);  // the decrease box
	OLD_update_trims(-1, 0);
	release();
	// One click moves the trim by 0.0005 times the speed ratio of 2.
	EXPECT_NEAR(flt[0].elev_trim, -0.0005f * 2, 1e-7f) << "one click";
	flt[0].elev_trim = 0;
	for (int f = 0; f < 20; f++) {  // one second held in the increase box
		press(0, -15, 1);
		OLD_update_trims(-1, 1);
		// The clock is advanced by hand, one frame period at a time, because no main loop runs
		// here and the wheel's motion is timed from it.
		mnw.totl_time += mnw.prd_FM;
	}
	release();
	EXPECT_NEAR(flt[0].elev_trim, 0.05f * 2, 1e-4f) << "held: 0.05 a second";
	// The wheel keeps turning half a second after the last change, through states 0, 1 and blank.
	std::vector<int> states;
	for (int f = 0; f < 20; f++) {
		recs.clear();
		OLD_update_trims(-1, 0);
		auto q = of(OLD_QUAD);
		// Packs the picture's left and base texels into one number so that pictures can be
		// compared; the texture is 512 wide, so the factor of 1000 keeps the two parts apart. -1
		// stands for a frame with nothing drawn.
		states.push_back(q.empty() ? -1 : (int)(std::lround(q[0].s[0] * 512) * 1000 + std::lround(q[0].t[0] * 512)));
		mnw.totl_time += mnw.prd_FM;
	}
	// The 20 frames cover one second and the wheel runs on for half of it, so the last two frames
	// must be the same.
	EXPECT_EQ(states[19], states[18]) << "stopped";
	std::vector<int> seen = states;
	std::sort(seen.begin(), seen.end());
	seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
	EXPECT_EQ(seen.size(), 3u) << "two pictures and the blank phase";
	// Rotor trim: 0.2 x the frame a click, held within 0..1.
	struct {
		// A click is 0.2 x 0.05 s = 0.01. That takes 0.5 to 0.49, while 0.005 and 0.995 would pass
		// the ends and are held at 0 and 1.
		float start, y, want;
	} rotor[] = {{0.5f, 15, 0.49f}, {0.005f, 15, 0}, {0.995f, -15, 1}};
	for (const auto& c : rotor) {
		flt[0].rotr_trim = c.start;
		slot(72);
		press(0, c.y);
		OLD_update_trims(-1, 0);
		release();
		EXPECT_NEAR(flt[0].rotr_trim, c.want, 1e-5f);
	}
	// Indicators: a zero limit leaves the picture at the centre.
	struct {
		// The picture moves 25 units at the limit for the trim's own sign: 0.1 of 0.2 is half, so
		// 12.5. Negative trim is divided by the lower limit and positive by the upper, and each
		// zero row would divide by zero without a guard.
		float trim, mx, mn, want_y;
	} ind[] = {{0.1f, 0.2f, 0.3f, -12.5f}, {-0.1f, 0.2f, 0, 0}, {0.1f, 0, 0.3f, 0}};
	for (const auto& c : ind) {
		recs.clear();
		flt[0].elev_trim = c.trim, veh[0].max_trim_elev = c.mx, veh[0].min_trim_elev = c.mn;
		slot(67);
		OLD_update_trims(-1, 0);
		auto q = of(OLD_QUAD);
		ASSERT_EQ(q.size(), 1u);
		EXPECT_TRUE(std::isfinite(mid_y(q[0])));
		old_handle h;
		ASSERT_TRUE(OLD_handle_rect(67, 0, &h));
		EXPECT_NEAR(mid_y(q[0]) - h.shift, c.want_y, 1e-3f);
	}
}

// ---------------------------------------------------------------- airspeed tape

TEST_F(OldGauges, GlassSpeedMarksAndReadout)
{
	// Marks appear for speeds within 30 knots of the current one, at 2 units a knot. With 100
	// shown, 70 is exactly on the edge and is drawn at y -60 plus 3; 131 is one knot too far, and
	// 130 is drawn in the second half.
	veh[0].Vso_kts = 70, veh[0].Vs_kts = 131, veh[0].Vno_kts = -1, veh[0].Vne_kts = -1;
	flt[0].v_ind_kts = 100;
	slot(170);
	OLD_update_airspeed();
	auto fills = of(OLD_FILL);
	ASSERT_EQ(fills.size(), 1u) << "Vso 30 kt below is drawn, Vs 31 kt above is not";
	EXPECT_FLOAT_EQ(fills[0].y[0], -60 + 3);
	veh[0].Vs_kts = 130;
	recs.clear();
	OLD_update_airspeed();
	EXPECT_EQ(of(OLD_FILL).size(), 2u);
	struct {
		// The printed speed is held within 0 to 999, the three digits it has room for, while a
		// value inside passes through with its fraction.
		float v, shown;
	} readout[] = {{-20, 0}, {1500, 999}, {123.4f, 123.4f}};
	for (const auto& c : readout) {
		recs.clear();
		flt[0].v_ind_kts = c.v;
		OLD_update_airspeed();
		auto n = of(OLD_NUMBER);
		ASSERT_EQ(n.size(), 1u);
		EXPECT_FLOAT_EQ(n[0].value, c.shown);
	}
	stg.avionics = 0;
	recs.clear();
	OLD_update_airspeed();
	EXPECT_TRUE(recs.empty()) << "no power: nothing";
}

// ---------------------------------------------------------------- horizons and director

TEST_F(OldGauges, DirectorSettlesParksAndKeepsBarsOnNaN)
{
	// A single-cue symbol has its pitch shifted by 44, both when parked and when following: a
	// command of 5 shows as 49. Commands from outside count even while the local mode is off. Roll
	// is held within 45 and pitch within 20, so 90 and -50 end at 45 and -20.
	struct {
		const char* proves;
		int sc, dc, mode, outside;
		float roll, pitch;
		float want_phi, want_the;
	} cases[] = {
	    {"double cue off: centre", 0, 1, 0, 0, 10, 5, 0, 0},
	    {"single cue off: parked 44 up", 1, 0, 0, 0, 10, 5, 0, 44},
	    {"director on follows the commands", 0, 1, 1, 0, 10, 5, 10, 5},
	    {"outside commands with the director off", 1, 0, 0, 1, 10, 5, 10, 49},
	    {"commands held within 45 and 20", 0, 1, 1, 0, 90, -50, 45, -20},
	};
	for (const auto& c : cases) {
		// The bars keep their position between calls, so each row starts them afresh or it would
		// settle from the last row's end point.
		OLD_flight_reset();
		veh[0].has_SC_fd = c.sc, veh[0].has_DC_fd = c.dc;
		nav.mode_fdir = c.mode, net.getting_FD = c.outside;
		nav.mode_hdng = nav.mode_alt_ = c.mode ? 1 : 9;
		nav.fd_roll = c.roll, nav.fd_ptch = c.pitch;
		slot(90);
		// The bars approach the command gradually; 400 calls bring them within 0.01 of where they
		// stop.
		for (int f = 0; f < 400; f++) OLD_update_flite_dir(0, 0, 0.9f, 0);
		float p, t;
		OLD_flite_dir_state(&p, &t);
		EXPECT_NEAR(p, c.want_phi, 0.01f) << c.proves;
		EXPECT_NEAR(t, c.want_the, 0.01f) << c.proves;
	}
	// Commands that are not numbers leave the bars where they are.
	float p0, t0, p1, t1;
	// The bars still stand at the last row's 45 and -20. A single non-number mixed into their
	// smoothing would stay there for good, so the call must leave them unchanged.
	OLD_flite_dir_state(&p0, &t0);
	nav.fd_roll = NAN, nav.fd_ptch = NAN;
	OLD_update_flite_dir(0, 0, 0.9f, 0);
	OLD_flite_dir_state(&p1, &t1);
	EXPECT_FLOAT_EQ(p1, p0);
	EXPECT_FLOAT_EQ(t1, t0);
}

TEST_F(OldGauges, MechanicalHorizonOffsetKnobAndFlag)
{
	slot(90);
	OLD_update_arthoriz();
	EXPECT_FLOAT_EQ(mnw.win_x, -2) << "drawn 2 left";
	EXPECT_FLOAT_EQ(mnw.win_y, 2) << "and 2 up";
	// The adjust knob: a click on either side moves the symbol one unit; held 10 a second; +-5.
	struct {
		float mx, my;
		int held, frames;
		float start, want;
	} knob[] = {{55, -45, 0, 1, 0, 1}, {45, -55, 0, 1, 0, -1}, {55, -45, 1, 10, 0, 5}, {55, -45, 1, 20, 4, 5}};
	for (const auto& c : knob) {
		nav.ah_adjust = c.start;
		for (int f = 0; f < c.frames; f++) {
			// The update moves the window origin itself, as the two checks above show, so it is
			// put back before each call or the offset would add up frame by frame.
			mnw.win_x = mnw.win_y = 0;
			// Since the instrument is drawn 2 left and 2 up, the mouse is shifted the same way.
			// The two points lie on either side of the diagonal through (50, -50). Held for 10
			// frames of 0.05 s at 10 a second gives 5, and starting from 4 it stops at the limit
			// of 5.
			press(c.mx - 2, c.my + 2, c.held);
			OLD_update_arthoriz();
		}
		release();
		EXPECT_NEAR(nav.ah_adjust, c.want, 1e-4f);
	}
	// The flag of kind 460: out of view with a spinning, fed gyro; back with both inverters off.
	struct {
		// A wanted angle of -45 is the flag out of view and 20 is the flag showing. With fail50 at
		// 6, inverter 0 alone no longer keeps the flag away, but both inverters together do.
		int inv0, inv1;
		char fail50;
		float want;
	} flag[] = {{1, 0, 0, -45}, {0, 0, 0, 20}, {1, 1, 6, -45}, {1, 0, 6, 20}};
	flt[0].gyro_force[1] = 1;
	for (const auto& c : flag) {
		OLD_flight_reset();
		stg.inverter[0] = c.inv0, stg.inverter[1] = c.inv1;
		flt[0].fail_stat[50] = c.fail50;
		mnw.prd_FM = 0.1f;
		// At 0.1 s a frame this is 30 seconds, enough for the flag to finish its swing. Records
		// are cleared every frame, so one needle is left to measure.
		for (int f = 0; f < 300; f++) {
			recs.clear();
			mnw.win_x = mnw.win_y = 0;
			slot(460);
			OLD_update_arthoriz();
		}
		auto n = needles(60);
		ASSERT_EQ(n.size(), 1u);
		EXPECT_NEAR(angle_of(n[0]), c.want, 0.05f);
	}
}

TEST_F(OldGauges, HorizonPitchPicturesAndGlassPower)
{
	flt[0].the_ind[1] = 10, flt[0].phi_ind[1] = 30;
	flt[0].the_ind[0] = 10, flt[0].phi_ind[0] = 30;
	struct {
		// Pitch slides the picture through the texture. For 10 degrees the centre moves 16 texels
		// on kind 91 and 9 on kind 90, that is 1.6 and 0.9 a degree.
		int kind;
		float s_ctr, t_ctr;  // texels of the pitch picture's centre
	} cases[] = {{91, 448, 384 + 16}, {90, 320, 384 + 9}};
	for (const auto& c : cases) {
		recs.clear();
		mnw.win_x = mnw.win_y = 0;
		slot(c.kind);
		OLD_update_arthoriz();
		auto q = of(OLD_QUAD);
		ASSERT_FALSE(q.empty()) << c.kind;
		// The first quad of the pitch picture holds the texture centre in its s and t range.
		const OLD_rec* found = nullptr;
		// Corners may be mirrored, so the ranges are sorted with min and max. Of the quads whose
		// width contains the centre column, the first one whose middle height matches is the pitch
		// picture.
		for (const auto& r : q) {
			float s1 = std::min(r.s[0], r.s[2]) * 512, s2 = std::max(r.s[0], r.s[2]) * 512;
			float t1 = std::min(r.t[0], r.t[1]) * 512, t2 = std::max(r.t[0], r.t[1]) * 512;
			if (!found && s1 <= c.s_ctr && c.s_ctr <= s2 && std::fabs((t1 + t2) / 2 - c.t_ctr) < 0.01f) found = &r;
		}
		ASSERT_TRUE(found) << c.kind;
		// Bank 30: the picture turns 30 degrees anticlockwise.
		const OLD_rec& p = *found;
		// Corners 1 and 2 are the ends of the upper edge. It is level at zero bank, so its slope
		// is the bank angle, counted anticlockwise.
		float ex = p.x[2] - p.x[1], ey = p.y[2] - p.y[1];
		EXPECT_NEAR(std::atan2(ey, ex) * 180 / M_PI, 30, 0.05f) << c.kind;
	}
	struct {
		int avionics;
		char fail7;
	} blank[] = {{0, 0}, {1, 6}};
	for (const auto& c : blank) {
		stg.avionics = c.avionics, flt[0].fail_stat[7] = c.fail7;
		recs.clear();
		slot(91);
		OLD_update_arthoriz();
		EXPECT_TRUE(recs.empty());
	}
}

TEST_F(OldGauges, CourseNeedles)
{
	// Each source gets a different deflection, so the bar's position tells which one was read.
	// Kind 116 moves 8 units a dot and kind 119 moves 11: selector 0 shows 8, and selector 2 reads
	// element 4 with 3 dots, giving 24 and 33.
	nav.hdef_dots[0] = 1, nav.hdef_dots[2] = 2, nav.hdef_dots[4] = 3;
	nav.vdef_dots[2] = 1;
	nav.nav_type[0] = nav.nav_type[4] = 4, nav.ntf[0] = nav.ntf[4] = 1;
	// Kind 168 draws nothing; kind 116 with the selector out of range centres its bar; the
	// glass kind 119 blanks.
	slot(168);
	OLD_update_loc_gls(0);
	EXPECT_TRUE(recs.empty());
	struct {
		int kind, sel;
		size_t bars;
		float bar_x;
	} cases[] = {{116, 0, 1, 8}, {116, 2, 1, 24}, {116, 5, 1, 0}, {119, 5, 0, 0}, {119, 2, 1, 33}};
	for (const auto& c : cases) {
		recs.clear();
		nav.HSIsel = c.sel;
		slot(c.kind);
		OLD_update_loc_gls(0);
		auto b = needles(c.kind == 119 ? 32 : 31);
		ASSERT_EQ(b.size(), c.bars) << c.kind << " " << c.sel;
		if (c.bars) {
			EXPECT_NEAR(mid_x(b[0]), c.bar_x, 0.5f) << c.kind << " " << c.sel;
		}
	}
	// Kind 484's lines read entry HSIsel as it stands: 2 is ADF1's entry, not the GPS.
	for (int sel : {2, 9}) {
		recs.clear();
		nav.HSIsel = sel;
		slot(484);
		OLD_update_arthoriz();
		auto l = of(OLD_LINE);
		// Element 2 holds 2 dots sideways and 1 dot vertically. At 10.2 units a dot that is 20.4
		// and -10.2, where element 4 would have given 30.6. A selector beyond the array draws no
		// line.
		ASSERT_EQ(l.size(), sel == 2 ? 2u : 0u);
		if (sel == 2) {
			EXPECT_FLOAT_EQ(l[0].x[0], 20.4f);
			EXPECT_FLOAT_EQ(l[1].y[0], -10.2f);
		}
	}
}

// ---------------------------------------------------------------- altimeters and vertical speed

TEST_F(OldGauges, AltimeterNeedles)
{
	// The types and angles lists run in parallel. The needles turn 0.36, 0.036 and 0.0036 degrees
	// a foot, so 2500 ft gives 900, 90 and 9. Kind 96 has all three, kind 94 drops the slowest and
	// kind 420 keeps just the middle one.
	struct {
		int kind;
		float h;
		std::vector<int> types;
		std::vector<float> angles;
	} cases[] = {
	    {96, 2500, {5, 4, 3}, {9, 90, 900}},
	    {94, 2500, {4, 3}, {90, 900}},
	    {420, 2500, {4}, {90}},
	};
	for (const auto& c : cases) {
		recs.clear();
		flt[0].h_ind_ft = c.h;
		slot(c.kind);
		OLD_update_altitude();
		for (int t : {3, 4, 5}) {
			auto it = std::find(c.types.begin(), c.types.end(), t);
			auto n = needles(t);
			// A needle type missing from the row must not be drawn at all, so the expected count
			// is 0 there and not skipped.
			ASSERT_EQ(n.size(), it == c.types.end() ? 0u : 1u) << c.kind << " type " << t;
			if (n.empty()) continue;
			float want = c.angles[it - c.types.begin()];
			EXPECT_NEAR(wrapped(angle_of(n[0]) - want), 0, 0.05f) << c.kind << " type " << t;
		}
	}
	float a[3];
	OLD_alt_needles(2500, a);
	EXPECT_FLOAT_EQ(a[0], 900);
	EXPECT_FLOAT_EQ(a[1], 90);
	EXPECT_FLOAT_EQ(a[2], 9);
}

TEST_F(OldGauges, BaroKnobsAndWindows)
{
	// A click changes the setting by 0.01 and holding by 0.1 a second, within 0 to 35. The left
	// knob's diagonal passes through points where mx + my is -102, so (-45, -57) does nothing and
	// (-52, -60) is below it. The last row uses the point that turns the knob on kind 95, so an
	// unchanged value shows there is no knob.
	struct {
		const char* proves;
		int kind;
		float mx, my;
		int held, frames;
		float start, want;
	} cases[] = {
	    {"right knob up", 98, 55, -50, 0, 1, 29.92f, 29.93f},
	    {"left knob down", 98, -52, -60, 0, 1, 29.92f, 29.91f},
	    {"on the diagonal: nothing", 98, -45, -57, 0, 1, 29.92f, 29.92f},
	    {"held one second: 0.1", 95, -42, -50, 1, 20, 29.92f, 30.02f},
	    {"held at 35 stays", 98, 55, -50, 1, 20, 35, 35},
	    {"held at 0 stays", 98, -52, -60, 1, 20, 0, 0},
	    {"the cabin altimeter has no knob", 420, -42, -50, 0, 1, 29.92f, 29.92f},
	};
	for (const auto& c : cases) {
		nav.baro_setting_HG = c.start;
		slot(c.kind);
		for (int f = 0; f < c.frames; f++) {
			press(c.mx, c.my, c.held);
			OLD_update_altitude();
		}
		release();
		EXPECT_NEAR(nav.baro_setting_HG, c.want, 1e-4f) << c.proves;
	}
	// Windows: kind 97 shows inches x 100 and millibars; kind 94 millibars only when metric.
	auto window_values = [&](int kind) {
		// Returns the texture position of each drum in drawing order, shifted by 5 so that digit d
		// reads 271 + 9 x d.
		recs.clear();
		slot(kind);
		OLD_update_altitude();
		std::vector<float> t;
		for (const auto& q : of(OLD_QUAD))
			if (std::fabs(q.s[0] - 246.0f / 512) < 1e-6f) t.push_back(q.t[0] * 512 + 5);
		return t;
	};
	nav.baro_setting_HG = 30;
	flt[0].h_ind_ft = 0;
	auto w97 = window_values(97);
	// Thirteen drums: five for the altitude come first, then four for millibars from index 5 and
	// four for inches from index 9. The indices below depend on this drawing order.
	ASSERT_EQ(w97.size(), 4u + 1 + 4 + 4);
	// Inch window (last four drums): 3000.
	EXPECT_NEAR(w97[9], 271 + 27, 0.01f);
	EXPECT_NEAR(w97[10], 271, 0.01f);
	// Millibar window: 1015.9 -> drums 1, 0, 1, 5.9.
	EXPECT_NEAR(w97[5], 271 + 9, 0.01f);
	EXPECT_NEAR(w97[7], 271 + 9, 0.01f);
	con.metric_press = 0;
	auto w94 = window_values(94);
	ASSERT_EQ(w94.size(), 4u);
	EXPECT_NEAR(w94[0], 271 + 27, 0.01f) << "inches";
	// The first digit is enough to tell the units apart: 3000 starts with a 3 and 1015.9 with a 1.
	con.metric_press = 1;
	w94 = window_values(94);
	EXPECT_NEAR(w94[0], 271 + 9, 0.01f) << "millibars";
	// The cabin altimeter has the simple altimeters' one window, no altitude drums: drums
	// drawn under its needle would show the cabin altitude where no window is.
	con.metric_press = 0;
	// An altitude that is not zero, and a count of exactly four: five more drums would appear if
	// the altitude were drawn as well.
	flt[0].h_ind_ft = 6000;
	auto w420 = window_values(420);
	ASSERT_EQ(w420.size(), 4u);
	EXPECT_NEAR(w420[0], 271 + 27, 0.01f) << "inches";
}

TEST_F(OldGauges, AltitudeTapes)
{
	// The readout rounds to tens and keeps its sign cell: below sea level (the altimeter setting
	// at its knob's low end reads some -28,700 ft) it reads as such, not as its magnitude.
	struct {
		// Halves round away from zero, so 1235 becomes 1240 and -15 becomes -20, while 1234 goes
		// down to 1230. The text is a sign cell, blank for positive values, and five digits.
		float h;
		float shown;
		const char* text;
	} readout[] = {{1235, 1240, " 01240"}, {1234, 1230, " 01230"}, {-15, -20, "-00020"}, {-28740, -28740, "-28740"}};
	for (const auto& c : readout) {
		recs.clear();
		flt[0].h_ind_ft = c.h;
		slot(171);
		OLD_update_altitude();
		auto n = of(OLD_NUMBER);
		ASSERT_EQ(n.size(), 2u);
		// The tape records two numbers, and the altitude is the first.
		EXPECT_FLOAT_EQ(n[0].value, c.shown) << c.h;
		EXPECT_STREQ(n[0].text, c.text) << c.h;
	}
	stg.avionics = 0;
	recs.clear();
	OLD_update_altitude();
	EXPECT_TRUE(recs.empty());
	struct {
		float agl_ft;
		size_t marks;
	} ground[] = {{500, 1}, {600, 0}};
	for (const auto& c : ground) {
		recs.clear();
		// Height above ground is stored in metres, so the feet of the table are converted back. At
		// 500 ft the ground is near enough to get a mark on the tape, and at 600 ft it has left
		// the window.
		flt[0].y_agl_mtr = c.agl_ft / con.mtrstoft;
		slot(100);
		OLD_update_altitude();
		auto f = of(OLD_FILL);
		ASSERT_EQ(f.size(), c.marks) << c.agl_ft;
		if (c.marks) {
			EXPECT_NEAR(f[0].y[0], -53, 1e-3f);
		}
	}
}

TEST_F(OldGauges, VerticalSpeedNeedles)
{
	struct {
		// Kind 123 is not linear: the first 1000 ft/min take 70 degrees and the next 1000 take 40.
		// Beyond the top of the scale the needle stops, so 9000 stays at 150.
		int kind;
		float v, want;  // clockwise from the level position
	} cases[] = {
	    {123, 1000, 70}, {123, 2000, 110}, {123, 9000, 150}, {126, -3500, -130.07f}, {122, 1000, 80},
	};
	for (const auto& c : cases) {
		recs.clear();
		flt[0].vvi_ind_fpm = c.v;
		slot(c.kind);
		OLD_update_VVI();
		auto q = of(OLD_QUAD);
		ASSERT_EQ(q.size(), 1u);
		// These needles point left at zero climb, which angle_of reads as -90, so 90 is added to
		// measure from level.
		EXPECT_NEAR(wrapped(angle_of(q[0]) + 90), c.want, 0.05f) << c.kind << " " << c.v;
	}
	// The drawn dial of 440 through the engine gauge: +1000 at 440 degrees.
	recs.clear();
	flt[0].vvi_ind_fpm = 1000;
	slot(440);
	OLD_update_VVI();
	auto n = needles(11);
	ASSERT_EQ(n.size(), 1u);
	// The dial runs from 110 to 440 degrees for -1000 to 1000, so the top is 440, which is the
	// same direction as 80.
	EXPECT_NEAR(wrapped(angle_of(n[0]) - 80), 0, 0.05f);
	EXPECT_EQ(glyphs(), "1050510");
}

// ---------------------------------------------------------------- needles over the printed scale

TEST_F(OldGauges, NeedlesLieOnThePrintedMarks)
{
	// These values fix the ranges, so the samples chosen below fall on major marks: every 500 rpm,
	// every 20 knots from 40, and every 500 ft/min.
	veh[0].Vso_kts = 47, veh[0].Vne_kts = 164, veh[0].Mmo = 0;
	veh[0].RSC_redline_ENGN = 2700 / con.rsctorpm;
	struct {
		int kind, needle;
		float* value;
		float scale;  // the value field per shown unit
		std::vector<float> samples;
	} cases[] = {
	    {461, 53, &flt[0].ENGN_tacrad[0], 1 / con.rsctorpm, {500, 1500, 2500, 3000}},
	    {80, 0, &flt[0].v_ind_kts, 1, {40, 100, 160}},
	    {440, 11, &flt[0].vvi_ind_fpm, 1, {-1000, -500, 0, 500}},
	};
	for (const auto& c : cases)
		for (float v : c.samples) {
			recs.clear();
			*c.value = v * c.scale;
			slot(c.kind);
			OLD_update_eng_asi(c.kind, 0, 0, 0, 0);
			auto n = needles(c.needle);
			ASSERT_EQ(n.size(), 1u) << c.kind;
			// Starts above any possible angle difference. If no major tick was drawn it stays at
			// 999 and the check fails.
			float best = 999;
			// The window is at 0, 0, so a mark's middle point gives its direction from the dial's
			// centre directly. The difference to the needle is wrapped before its size is taken,
			// and the nearest mark counts.
			for (const auto& t : ticks(1)) best = std::min(best, std::fabs(wrapped(std::atan2(mid_x(t), mid_y(t)) * 180 / (float)M_PI - angle_of(n[0]))));
			EXPECT_LT(best, 0.05f) << c.kind << " at " << v << ": the needle points at a printed major mark";
		}
}

// Readings and commands that are not numbers (a datagram, a broken file) draw finite geometry
// and leave every control value a number.
TEST_F(OldGauges, ValuesThatAreNotNumbersDrawFiniteGeometry)
{
	// The limits and ranges are ordinary numbers here, so a non-number in the drawing can come
	// just from the readings and commands set below.
	veh[0].Vso_kts = 47, veh[0].Vne_kts = 164, veh[0].Mmo = 0.8f, veh[0].has_SC_fd = 1;
	veh[0].RSC_redline_ENGN = veh[0].RSC_redline_PROP = 300, veh[0].MP_max = 40;
	veh[0].num_thrustpoints = 2, veh[0].prop_type[0] = 3;
	veh[0].min_pitch[0] = 10, veh[0].max_pitch[0] = 40, veh[0].flap_detents = 2;
	veh[0].flap_dn[1] = 10, veh[0].flap_dn[2] = 30;
	const float nan = NAN;
	flt_struct& f = flt[0];
	f.v_ind_kts = f.Mach = f.vvi_ind_fpm = f.h_ind_ft = f.y_agl_mtr = nan;
	f.the_ind[0] = f.the_ind[1] = f.phi_ind[0] = f.phi_ind[1] = f.slip_ind_deg = nan;
	// All eight engine elements are filled, not just the one drawn, so a gauge that reads several
	// engines meets them as well.
	for (int e = 0; e < 8; e++) {
		f.POINT_tac_rad[e] = f.ENGN_tacrad[e] = f.ENGN_N1_[e] = f.ENGN_MPR[e] = f.ENGN_EPR[e] = nan;
		f.ENGN_TRQ_nm[e] = f.ENGN_FF_kgs[e] = f.ENGN_ITT[e] = nan;
	}
	f.flap_rat = f.swdi_rat = f.vect_rat = f.flap_rqst = f.sbrk_rqst = nan;
	f.elev_trim = f.rotr_trim = f.rudd_trim = nan;
	nav.baro_setting_HG = nav.ah_adjust = nav.OBS_mag[0] = nav.hdef_dots[0] = nav.vdef_dots[0] = nan;
	nav.mode_fdir = 1, nav.mode_hdng = nav.mode_alt_ = 1, nav.fd_roll = nav.fd_ptch = nan;
	nav.nav_type[0] = 4, nav.ntf[0] = 1;
	mnw.mx = 3, mnw.my = 3;
	for (int k : {74, 80, 86, 87, 88, 170, 90, 91, 460, 94, 96, 98, 100, 171, 122, 126, 130, 181, 440,
	              294, 301, 309, 317, 322, 323, 461, 41, 42, 58, 59, 60, 56, 62, 65, 453, 66, 67, 72, 73, 116}) {
		recs.clear();
		// The horizon kinds shift the window origin when they draw, so it is reset for each kind.
		// The order of the branches below matters, as some ranges of kind numbers overlap and the
		// first match wins.
		mnw.win_x = mnw.win_y = 0;
		slot(k);
		if ((k >= 74 && k <= 88) || k == 170) OLD_update_airspeed();
		else if (k == 90 || k == 91 || k == 460) OLD_update_arthoriz();
		else if ((k >= 94 && k <= 100) || k == 171) OLD_update_altitude();
		else if ((k >= 122 && k <= 130) || k == 181 || k == 440) OLD_update_VVI();
		else if (k >= 294) OLD_update_eng_asi(k, 0, 0, 0, 0);
		else if (k == 41 || k == 42) OLD_update_rhe();
		else if (k >= 56 && k <= 61) OLD_update_econs(0, 76);
		else if ((k >= 62 && k <= 65) || k == 453) OLD_update_flaps();
		else if (k >= 66 && k <= 73) OLD_update_trims(-1, 0);
		else OLD_update_loc_gls(0);
		// Every record is checked at all four corners in position and texture, whatever its kind,
		// because one bad corner is enough to spoil a quad.
		for (const auto& q : recs)
			for (int i = 0; i < 4; i++)
				ASSERT_TRUE(std::isfinite(q.x[i]) && std::isfinite(q.y[i]) && std::isfinite(q.s[i]) && std::isfinite(q.t[i]))
				    << "kind " << k << " record " << q.kind;
	}
	// These five fields were set to NaN above, so being finite now means the update functions
	// replaced them. Leaving them alone would not pass.
	EXPECT_TRUE(std::isfinite(nav.baro_setting_HG));
	EXPECT_TRUE(std::isfinite(nav.OBS_mag[0]));
	EXPECT_TRUE(std::isfinite(nav.ah_adjust));
	EXPECT_TRUE(std::isfinite(f.flap_rqst));
	EXPECT_TRUE(std::isfinite(f.sbrk_rqst));
}

// The faces printed elsewhere from the plain laws (fixed-scale airspeed, altimeter, vertical
// speed) put their marks where the drawn needles point.
TEST_F(OldGauges, PrintedLawsAgreeWithTheNeedles)
{
	// Each row sets one field and draws once; the needle must then agree with the plain function
	// for the same value. If a law and a needle are changed apart from each other, the printed
	// marks and the pointer drift apart and this fails.
	struct {
		int kind, needle;
		float* value;
		float v;
	} cases[] = {
	    {74, 0, &flt[0].v_ind_kts, 60},   {74, 0, &flt[0].v_ind_kts, 135},  {95, 3, &flt[0].h_ind_ft, 350},
	    {95, 4, &flt[0].h_ind_ft, 4200},  {95, 5, &flt[0].h_ind_ft, 23000}, {123, 11, &flt[0].vvi_ind_fpm, 500},
	    {123, 11, &flt[0].vvi_ind_fpm, -2500},
	};
	for (const auto& c : cases) {
		recs.clear();
		*c.value = c.v;
		slot(c.kind);
		float law;
		if (c.kind == 74) OLD_update_airspeed(), law = OLD_a_of_v(c.v);
		else if (c.kind == 95) {
			OLD_update_altitude();
			float a[3];
			OLD_alt_needles(c.v, a);
			// Needle types 3, 4 and 5 match elements 0, 1 and 2 of the altimeter angles. The
			// vertical speed law in the next branch is measured from the level position at the
			// left, so 90 is taken off to compare it with an angle from up.
			law = a[c.needle - 3];
		} else OLD_update_VVI(), law = OLD_vvi_angle(c.kind, c.v) - 90;
		auto n = needles(c.needle);
		ASSERT_EQ(n.size(), 1u) << c.kind << " " << c.v;
		EXPECT_NEAR(wrapped(angle_of(n[0]) - law), 0, 0.05f) << c.kind << " " << c.v;
	}
}

// Radio heads, DME heads, digit readouts, transponder, audio panel and marker lamps: knobs,
// swaps, selectors, keypads and what each head shows, through the recording layer.
#include <limits>
#include <string>

#include "flight/SYSTEMS.h"
#include "panel/p_numbers.h"
#include "panel/p_radios.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

class Radios : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		RADIO_reset_memory();
		for (int& p : nav.power) p = 1;
		stg.tran_mode = 3;
	}
	// One frame of kind k with a click at (x, y) from the slot centre.
	template <class F>
	void click(int k, float x, float y, F f)
	{
		mouse(x, y);
		mnw.mouse_clicked = 1;
		draw(k, f);
		mnw.mouse_clicked = 0;
	}
	static void radio(int k)
	{
		struct { int kind, w, n, c, a, d, ff; } rows[] = {
		    {215, 0, 1, 0, 0, 0, 0}, {216, 0, 1, 0, 0, 0, 1}, {217, 1, 1, 0, 0, 0, 0},
		    {220, 0, 0, 1, 0, 0, 1}, {224, 0, 1, 1, 0, 0, 1}, {226, 1, 1, 1, 0, 0, 1},
		    {227, 2, 0, 0, 1, 0, 0}, {228, 2, 0, 0, 1, 0, 1}, {231, 0, 1, 1, 1, 0, 1},
		    {474, 0, 1, 1, 1, 0, 1}, {235, 5, 0, 0, 0, 1, 0}, {236, 5, 0, 0, 0, 1, 1},
		    {237, nav.DME_01, 0, 0, 0, 1, 0}, {238, nav.DME_01, 0, 0, 0, 1, 1},
		    {454, nav.DME_mode == 1 ? 5 : nav.DME_01, 0, 0, 0, 1, 0},
		};
		for (auto r : rows)
			if (r.kind == k) return update_NAV_COM_ADF(r.w, r.n, r.c, r.a, r.d, r.ff);
		FAIL() << "no row for kind " << k;
	}
	void click_radio(int k, float x, float y) { click(k, x, y, [k] { radio(k); }); }
	void draw_radio(int k) { draw(k, [k] { radio(k); }); }
	std::string digits() const { return probe_text(layer(4)); }
	// Cell of the layer-1 quad centred on (x, y) of the slot, of `cells`; -1 when none.
	int cell_at(int l, float x, float y, float cells) const
	{
		for (const PANEL_quad& q : layer(l))
			if (std::fabs((q.x[0] + q.x[2]) / 2 - (mnw.win_x + x)) < 1 && std::fabs((q.y[0] + q.y[1]) / 2 - (mnw.win_y + y)) < 1)
				return probe_cell(q, cells);
		return -1;
	}
};

TEST_F(Radios, KnobPairStepsOnClicksOnly)
{
	// Inner disc +-2 within 5 units of the centre, outer ring +-1 out to 15; upper right up.
	struct {
		int kind;
		float kx, ky;
		int* field;
		int from;
		float dx, dy;
		int want;
	} cases[] = {
	    {216, 15, -22, &nav.NfreqSTDBY[0], 11030, 2, 2, 11032},
	    {216, 15, -22, &nav.NfreqSTDBY[0], 11030, -2, -2, 11027},
	    {216, 15, -22, &nav.NfreqSTDBY[0], 11097, 2, 2, 11000},
	    {216, 15, -22, &nav.NfreqSTDBY[0], 11750, 10, 10, 10850},
	    {216, 15, -22, &nav.NfreqSTDBY[0], 10850, -10, -10, 11750},
	    {215, 9, -14, &nav.Nfreq[0], 11030, 2, 2, 11032},
	    {220, 15, -22, &nav.CfreqSTDBY[0], 13690, 10, 10, 11890},
	    {226, -24, -22, &nav.CfreqSTDBY[1], 13690, 10, 10, 11890},
	    {226, 55, -22, &nav.NfreqSTDBY[1], 11030, 2, 2, 11032},
	};
	for (auto c : cases) {
		*c.field = c.from;
		click_radio(c.kind, c.kx + c.dx, c.ky + c.dy);
		EXPECT_EQ(*c.field, c.want) << c.kind << " from " << c.from << " at " << c.dx;
	}
	// Hovering: the inner disc's arrows 2 and 3, the outer ring's 4 and 5; held, nothing steps.
	struct { float dx, dy; int cursor; } hover[] = {{-2, -2, 2}, {2, 2, 3}, {-8, -8, 4}, {10, 10, 5}};
	nav.NfreqSTDBY[0] = 11030;
	mnw.now_dragging = mnw.delay_dragging = 1;
	for (auto h : hover) {
		mouse(15 + h.dx, -22 + h.dy);
		draw_radio(216);
		EXPECT_EQ(mnw.cursor_type, h.cursor) << h.dx;
	}
	EXPECT_EQ(nav.NfreqSTDBY[0], 11030);
}

TEST_F(Radios, FrequenciesReadExactly)
{
	nav.Cfreq[0] = 12840;
	nav.CfreqSTDBY[0] = 11800;
	draw_radio(220);
	EXPECT_EQ(digits(), "128.40118.00");
	click_radio(231, -18, -6);  // COM1 on the combined head
	EXPECT_EQ(digits(), "128.40118.00");
	// ADF: three digits, and the underscore under the digit the knob changes.
	nav.Nfreq[2] = 350;
	nav.NfreqSTDBY[2] = 25;
	draw_radio(228);
	EXPECT_EQ(digits(), "350z25?");
}

TEST_F(Radios, CombinedHeadUnpoweredChangesOnlyTheSelection)
{
	stg.avionics = 0;
	nav.Nfreq[1] = 11000, nav.NfreqSTDBY[1] = 11200;
	click_radio(231, -45, -26);  // NAV2
	EXPECT_EQ(RADIO_combined_mode(), 1);
	EXPECT_TRUE(layer(2).empty());
	EXPECT_TRUE(layer(4).empty());
	EXPECT_EQ(cell_at(1, -45, -26, 14), 3);
	click_radio(231, 54 + 2, -18 + 2);  // knob
	click_radio(231, 0, 18);            // transfer
	EXPECT_EQ(nav.NfreqSTDBY[1], 11200);
	EXPECT_EQ(nav.Nfreq[1], 11000);
	stg.avionics = 1;
	click_radio(231, 0, 18);
	EXPECT_EQ(nav.Nfreq[1], 11200);
	EXPECT_EQ(cell_at(2, -45, -26, 1), 0);  // the select lamp
	// The small head has no button art, only the lamp.
	click_radio(474, 9, 1);  // ADF1
	EXPECT_EQ(RADIO_combined_mode(), 4);
	EXPECT_TRUE(layer(1).empty());
}

TEST_F(Radios, FlipFlopSwitchesAndSwap)
{
	// The transfer button swaps even unpowered.
	stg.avionics = 0;
	nav.Nfreq[0] = 11000, nav.NfreqSTDBY[0] = 11500;
	click_radio(216, 26, 19);
	EXPECT_EQ(nav.Nfreq[0], 11500);
	EXPECT_EQ(nav.NfreqSTDBY[0], 11000);
	EXPECT_TRUE(layer(4).empty());
	// The mode switch stops at 0 and 2; a click on its diagonal is inert.
	struct { int from; float dx, dy; int want; } cases[] = {
	    {2, 3, 3, 2}, {2, -3, -3, 1}, {0, -3, -3, 0}, {0, 3, 3, 1}, {1, 3, -3, 1},
	};
	for (auto c : cases) {
		nav.power[0] = c.from;
		click_radio(216, -20 + c.dx, -22 + c.dy);
		EXPECT_EQ(nav.power[0], c.want) << c.from << " " << c.dx << "," << c.dy;
		EXPECT_EQ(cell_at(1, -20, -22, 7), c.want);
	}
}

TEST_F(Radios, ButtonEdgeCountsAsInside)
{
	ins_type = 216;
	struct { float x; int clicked, want; } cases[] = {{6, 1, 1}, {6.01f, 1, 0}, {-6, 1, 1}, {0, 0, 0}};
	for (auto c : cases) {
		mouse(10 + c.x, 10);
		mnw.mouse_clicked = c.clicked;
		EXPECT_EQ(but_bool(10, 10, 6, 0), c.want) << c.x;
	}
	mnw.menu_up = 2;
	mnw.mouse_clicked = 1;
	mouse(10, 10);
	EXPECT_EQ(but_bool(10, 10, 6, 0), 0);
}

TEST_F(Radios, FieldsFromOtherWritersAreHeld)
{
	// A direct ADF head drawn without a click keeps a four-digit frequency whole.
	nav.Nfreq[2] = 1234;
	draw_radio(227);
	EXPECT_EQ(nav.Nfreq[2], 1234);
	click_radio(227, 18 + 3, -10 + 3);  // units up
	EXPECT_EQ(nav.Nfreq[2] % 10, 5);
	// Selectors and switches out of range are held before they pick an entry or a cell.
	nav.DME_01 = 7;
	nav.DME_mode = -4;
	nav.power[5] = 9;
	nav.has_dme[1] = 1;
	nav.dme_dist_nm[1] = 12.3f;
	draw_radio(454);
	EXPECT_EQ(nav.DME_01, 1);
	EXPECT_EQ(nav.DME_mode, 0);
	EXPECT_EQ(nav.power[5], 2);
	EXPECT_EQ(digits().substr(0, 6), "zz12.3");
}

// ---------------------------------------------------------------- DME heads and readouts

TEST_F(Radios, DmeHeadsPlaceTheirReadouts)
{
	const float dist[6] = {12.3f, 13.5f, 0, 0, 0, 15.5f};
	for (int w : {0, 1, 5}) {
		nav.has_dme[w] = 1;
		nav.dme_dist_nm[w] = dist[w];
		nav.dme_sped[w] = 120;
		nav.dme_time[w] = 0;
		nav.Nfreq[w] = 11030 + w;
	}
	struct { int kind, mode, dme01; const char* want; int labels; } cases[] = {
	    {237, 0, 0, "zz12.3120zz0", 3},
	    {238, 0, 1, "zz13.5zz0", 2},
	    {454, 0, 1, "zz13.5120zz0", 3},
	    {454, 1, 0, "110.35zz15.5zz0", 3},
	    {454, 2, 0, "zz12.3120zz0", 3},
	    {235, 1, 0, "110.35zz15.5", 2},
	    {235, 2, 0, "120zz0", 2},
	    {235, 0, 0, "", 0},
	    {236, 2, 0, "120zz0", 2},
	};
	for (auto c : cases) {
		nav.DME_mode = c.mode;
		nav.DME_01 = c.dme01;
		draw_radio(c.kind);
		EXPECT_EQ(digits(), c.want) << c.kind << " mode " << c.mode;
		EXPECT_EQ(layer(2).size(), (size_t)c.labels) << c.kind << " mode " << c.mode;
	}
	// A station without DME: the labels, no digits.
	nav.has_dme[0] = 0;
	nav.DME_01 = 0;
	draw_radio(237);
	EXPECT_EQ(digits(), "");
	EXPECT_EQ(layer(2).size(), 3u);
	// Unpowered DME: nothing shown.
	nav.power[5] = 0;
	draw_radio(237);
	EXPECT_TRUE(layer(2).empty());
}

TEST_F(Radios, DmeSelectors)
{
	// Kind 236's button: 1, 2, 1, and from 0 to 1.
	struct { int from, want; } cycle[] = {{1, 2}, {2, 1}, {0, 1}};
	for (auto c : cycle) {
		nav.DME_mode = c.from;
		click_radio(236, 26, 19);
		EXPECT_EQ(nav.DME_mode, c.want) << c.from;
	}
	// Kind 238 on NAV2 tunes NAV2's active frequency and works NAV2's switch.
	nav.DME_01 = 1;
	nav.Nfreq[1] = 11000;
	nav.power[1] = 1;
	click_radio(238, 15 + 10, -22 + 10);
	EXPECT_EQ(nav.Nfreq[1], 11100);
	click_radio(238, -20 - 3, -22 - 3);
	EXPECT_EQ(nav.power[1], 0);
	EXPECT_EQ(nav.power[5], 1);
	click_radio(238, 26, 19);
	EXPECT_EQ(nav.DME_01, 0);
	// Kind 454: mode boxes and the NAV select; its knob tunes entry 5 whatever the mode.
	click_radio(454, 30, 4);
	EXPECT_EQ(nav.DME_mode, 1);
	click_radio(454, 36, -6);
	EXPECT_EQ(nav.DME_01, 1);
	nav.DME_mode = 0;
	nav.Nfreq[5] = 11000;
	click_radio(454, 64 + 10, -5 + 10);
	EXPECT_EQ(nav.Nfreq[5], 11100);
}

TEST_F(Radios, DigitReadoutsAndNumberText)
{
	struct { float v; int n, d; const char* want; } cases[] = {
	    // Zeros left of every other digit are blank; the units place and the places after
	    // the point always show theirs (0 blanked whole read as nothing, 0.05 as ". 5").
	    {-5, 2, 0, "-z5"}, {0, 3, 0, "zz0"}, {0.05f, 1, 3, "0.050"}, {0.05f, 1, 1, "0.0"},
	    {1234, 3, 0, "234"}, {1034, 3, 0, "034"}, {12.3f, 4, 1, "zz12.3"},
	};
	for (auto c : cases) {
		draw(215, [&] { NUM_plot_value(c.v, 10, 5, c.n, c.d, 0, 5); });
		EXPECT_EQ(digits(), c.want) << c.v;
	}
	// The minus sign stands one cell left of the readout; the digits keep their cells.
	draw(215, [] { NUM_plot_value(-5, 10, 5, 2, 0, 0, 5); });
	EXPECT_FLOAT_EQ(layer(4)[0].x[0], mnw.win_x + 10 - 8);
	EXPECT_FLOAT_EQ(layer(4)[0].y[0], mnw.win_y + 5 - 6);
	// Place p comes from row base_row + p.
	draw(215, [] { NUM_plot_value(123, 0, 0, 3, 0, 1, 5); });
	EXPECT_EQ(probe_row(layer(4)[0], 5), 3);
	EXPECT_EQ(probe_row(layer(4)[2], 5), 1);
	draw(215, [] { NUM_plot_chars(" -.:_|a5", 0, 0, 5); });
	EXPECT_EQ(layer(4).size(), 7u);
	EXPECT_EQ(NUM_fixed_text(7.5f, 2, 1), "07.5");
	EXPECT_EQ(NUM_fixed_text(12.37f, 4, 1), "0012.3");
}

// ---------------------------------------------------------------- transponder

TEST_F(Radios, IdentLightsFiveSecondsAndClears)
{
	stg.tran_mode = 3;
	mouse(17, -15);
	mnw.now_dragging = 1;
	for (int i = 0; i < 50; i++) {
		draw(241, [] { update_XPNDR(0); });
		SYSTEMS_check();
	}
	EXPECT_FLOAT_EQ(stg.tran_wink_time_left, 5.0f - mnw.prd_FM);
	mnw.now_dragging = 0;
	mouse(200, 200);
	int frames = 0;
	while (stg.tran_ID && frames < 1000) {
		draw(241, [] { update_XPNDR(0); });
		SYSTEMS_check();
		frames++;
	}
	EXPECT_NEAR(frames * mnw.prd_FM, 5.0f, 2 * mnw.prd_FM);
	// Off, IDENT sends nothing, so nothing stays set.
	stg.tran_mode = 0;
	update_XPNDR(1);
	EXPECT_EQ(stg.tran_ID, 0);
	// In TEST the reply is held at one second, and IDENT still sets the flag.
	stg.tran_mode = 4;
	mouse(17, -15);
	mnw.now_dragging = 1;
	draw(241, [] { update_XPNDR(0); });
	EXPECT_EQ(stg.tran_ID, 1);
	EXPECT_FLOAT_EQ(stg.tran_wink_time_left, 1.0f);
}

TEST_F(Radios, ModeSwitchArtSkipsMissingPositions)
{
	struct { int kind; float x, y; float cells; int want[5]; } cases[] = {
	    {239, 62, -2, 4, {0, 1, 2, 2, 3}}, {475, 27, -5, 4, {0, 1, 2, 2, 3}},
	    {240, -19, -20, 8, {0, 1, 2, 3, 3}}, {241, 50, -17, 5, {0, 1, 2, 3, 4}},
	};
	for (auto c : cases)
		for (int m = 0; m <= 4; m++) {
			stg.tran_mode = m;
			draw(c.kind, [] { update_XPNDR(0); });
			EXPECT_EQ(cell_at(1, c.x, c.y, c.cells), c.want[m]) << c.kind << " mode " << m;
		}
	// The switch steps within 0 to 4; a value from elsewhere is held first.
	stg.tran_mode = 9;
	click(241, 53, -14, [] { update_XPNDR(0); });
	EXPECT_EQ(stg.tran_mode, 4);
	stg.tran_mode = 0;
	click(241, 47, -20, [] { update_XPNDR(0); });
	EXPECT_EQ(stg.tran_mode, 0);
}

TEST_F(Radios, KeypadKnobAndBoxesSetTheCode)
{
	struct key { float x, y; };
	const key k1 = {-30, 11}, k2 = {-16, 11}, k0 = {-16, -19}, k7 = {-30, -19}, k4 = {-30, -4}, clr = {-2, -19};
	nav.transponder = 0;
	for (key k : {k1, k2, k0, k0}) click(241, k.x, k.y, [] { update_XPNDR(0); });
	EXPECT_EQ(nav.transponder, 1200);
	click(241, k4.x, k4.y, [] { update_XPNDR(0); });
	EXPECT_EQ(nav.transponder, 4200);
	for (key k : {clr, k7, k7, k0, k0}) click(241, k.x, k.y, [] { update_XPNDR(0); });
	EXPECT_EQ(nav.transponder, 7700);
	draw(241, [] { update_XPNDR(0); });
	EXPECT_EQ(digits(), "7700");
	// Kind 240: the outer ring moves the mark and wraps; the inner disc steps 7 up to 0.
	nav.transponder = 7000;
	for (int i = 0; i < 3; i++) click(240, 16 + 10, -21 + 10, [] { update_XPNDR(0); });
	EXPECT_EQ(XPNDR_knob_digit(), 3);
	click(240, 16 + 10, -21 + 10, [] { update_XPNDR(0); });
	EXPECT_EQ(XPNDR_knob_digit(), 0);
	click(240, 16 + 2, -21 + 2, [] { update_XPNDR(0); });
	EXPECT_EQ(nav.transponder, 0);
	// Kind 239: the hundreds box, lower left.
	nav.transponder = 1200;
	click(239, -14 - 3, -11 - 3, [] { update_XPNDR(0); });
	EXPECT_EQ(nav.transponder, 1100);
	// A code from elsewhere out of its four digits shows its four lowest.
	for (int code : {-1200, 123456, std::numeric_limits<int>::min()}) {
		nav.transponder = code;
		draw(240, [] { update_XPNDR(0); });
		EXPECT_EQ(probe_of(layer(4), probe_tex(4)).size(), 5u) << code;  // four digits and the mark
	}
	// The key handler's IDENT changes only the IDENT state and draws nothing.
	stg.tran_mode = 2;
	nav.transponder = 4321;
	draw(241, [] { update_XPNDR(1); });
	EXPECT_TRUE(quads.empty());
	EXPECT_EQ(stg.tran_ID, 1);
	EXPECT_FLOAT_EQ(stg.tran_wink_time_left, 5.0f);
	EXPECT_EQ(nav.transponder, 4321);
	EXPECT_EQ(stg.tran_mode, 2);
}

// ---------------------------------------------------------------- audio panel and markers

TEST_F(Radios, AudioPanelSelectsAndLights)
{
	stg.avionics = 0;
	click(212, -12, 2, [] { update_audiopanel(); });
	EXPECT_EQ(nav.audio_sel, 1);
	EXPECT_EQ(cell_at(1, -12, 2, 16), 6);
	EXPECT_NE(layer(1)[0].color, 42);
	stg.avionics = 1;
	draw(212, [] { update_audiopanel(); });
	EXPECT_EQ(cell_at(1, -12, 2, 16), 7);
	EXPECT_EQ(layer(1)[0].color, 42);
	// The marker audio button toggles.
	click(212, 76, 2, [] { update_audiopanel(); });
	EXPECT_EQ(nav.marker_aud, 1);
	click(212, 76, 2, [] { update_audiopanel(); });
	EXPECT_EQ(nav.marker_aud, 0);
	// Kind 211 adds VOL, the power lamp and ALL; they change nothing outside the panel.
	click(211, -61, -4, [] { update_audiopanel(); });
	EXPECT_EQ(nav.audio_sel, 1);
	EXPECT_EQ(layer(1).size(), 11u);
	EXPECT_EQ(cell_at(1, -61, -4, 22), 17);
	EXPECT_EQ(cell_at(1, -51, -6, 22), 19);
	draw(212, [] { update_audiopanel(); });
	EXPECT_EQ(layer(1).size(), 8u);
	// Marker lamps: each flag its own cell, no power test.
	nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
	stg.avionics = 0;
	for (int k : {213, 214}) {
		draw(k, [] { update_markers(); });
		ASSERT_EQ(layer(2).size(), 3u);
		EXPECT_EQ(cell_at(2, -11, 0, 3), 0);
		EXPECT_EQ(cell_at(2, 0, 0, 3), 1);
		EXPECT_EQ(cell_at(2, 11, 0, 3), 2);
	}
}

}  // namespace

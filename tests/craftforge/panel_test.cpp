// The panel layout editor without a display: the view mapping, zoom and scroll limits, the
// instrument boxes, snapping, the slot operations and default layouts, and every key.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "aircraft/veh_struct.h"
#include "framework/hl_types.h"
#include "programs/craftforge/hl_undo.h"
#include "programs/craftforge/pln_panel.h"
#include "support/cf_support.h"

// Picture sizes of the textures the tests use: the panel and instrument kinds 5, 7 and 554.
#define K_SMALL 5    // 60 x 40 in a 64 x 64 texture
// Kind 7 is twice as wide as it is high, so a mix-up of the two sides would show in the box tests.
#define K_WIDE 7     // 100 x 50 in a 128 x 64 texture

// Runs the editor on the program's own globals: mnw, ren, veh[0], the view and the selection.
// SetUp rebuilds them for each test: a 1024 by 768 window at zoom 1, where window and panel units
// agree, 300 empty slots, no selection and no undo steps. Tests fill slots with put, change the
// view with view, call the editor and read the globals back. A test that depends on any other
// global must set it itself, as the layout test does with cockpit_type and engn_type.
class PanelEditor : public ::testing::Test {
protected:
	void SetUp() override
	{
		cf_record_alerts();
		mnw.top_win = 602;
		mnw.x_res_now = 1024;
		mnw.y_res_now = 768;
		mnw.mx = mnw.my = 0.0f;
		// Only 768 of the texture's 1024 rows are visible. The scroll limits go by the full height
		// and BIG_PANEL_CHANGE by the visible one, so the two numbers must stay different here.
		panel_size(768.0f, 1024.0f);
		tex(7942 + K_SMALL, 60, 40, 64, 64);
		tex(7942 + K_WIDE, 100, 50, 128, 64);
		// Type -1 marks an empty slot. Instruments left by another test would change the free slot
		// counts and what select all finds.
		for (int s = 0; s < 300; s++) {
			veh[0].ins_type[s] = -1;
			veh[0].ins_size[s] = 1.0f;
			veh[0].ins_x[s] = veh[0].ins_y[s] = 0.0f;
		}
		glo_ins_sel.clear();
		view(1.0f, 0.0f, 0.0f);
		// Tests compare UNDO_undo_count with plain numbers, so the history has to start at zero.
		UNDO_PurgeUndo();
	}
	void TearDown() override
	{
		UNDO_PurgeUndo();
		glo_ins_sel.clear();
		for (int t : {499, 7942 + K_SMALL, 7942 + K_WIDE}) tex(t, 0, 0, 0, 0);
		mnw.top_win = 0;
	}
	static void tex(int t, float w, float h, float tw, float th)
	{
		ren.tex_dx_vis[t] = w;
		ren.tex_dy_vis[t] = h;
		ren.tex_dx_tot[t] = tw;
		ren.tex_dy_tot[t] = th;
	}
	static void panel_size(float vis_h, float tot_h) { tex(499, 1024, vis_h, 1024, tot_h); }
	// Sets the view directly, without applying the scroll limits, so a test can start outside
	// them. The offsets are subtracted after zooming about the middle: with the window's left at
	// 0, window x is (p - 512) * zoom + 512 - dx. A larger dx therefore shows more of the panel's
	// right side.
	static void view(float zoom, float dx, float dy)
	{
		screen_l = screen_b = 0.0f;
		screen_r = 1024.0f;
		screen_t = 768.0f;
		panel_scroll_zoom = zoom;
		panel_scroll_dx = dx;
		panel_scroll_dy = dy;
	}
	// Writes the slot behind the editor's back, so no undo step is made. x and y are the
	// instrument's centre, and s must lie in 0 to 299 as nothing checks it.
	static void put(int s, int kind, float x, float y, float size = 1.0f)
	{
		veh[0].ins_type[s] = kind;
		veh[0].ins_x[s] = x;
		veh[0].ins_y[s] = y;
		veh[0].ins_size[s] = size;
	}
};

// ---------------------------------------------------------------- view

TEST_F(PanelEditor, PanelAndWindowUnitsAgreeAtZoomOneAndRoundTripAtEveryZoom)
{
	for (float x : {0.0f, 1.0f, 333.25f, 1023.0f}) {
		EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(x), x);
		EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_Y(x), x);
	}
	const struct { float zoom, dx, dy, l, b; } views[] = {
	    {1.0f, 0, 0, 0, 0}, {1.5f, -37.5f, 12, 0, 0}, {2.0f, 100, -50, 10, 20},
	    {4.0f, -900, 700, 0, 0}, {8.0f, 3000, -2500, 5, 5}, {3.3f, 17.25f, 8.5f, 0, 0}};
	for (const auto& v : views) {
		// view puts the window's origin back at 0, so the row's own left and bottom can only be
		// set after it.
		view(v.zoom, v.dx, v.dy);
		screen_l = v.l;
		screen_b = v.b;
		for (float p : {-20.0f, 0.0f, 1.0f, 511.5f, 1024.0f}) {
			EXPECT_NEAR(SCREEN_TO_PANEL_X(PANEL_TO_SCREEN_X(p)), p, 1e-3f) << "zoom " << v.zoom;
			EXPECT_NEAR(SCREEN_TO_PANEL_Y(PANEL_TO_SCREEN_Y(p)), p, 1e-3f) << "zoom " << v.zoom;
		}
	}
	// The zoom centre is the panel point at half the view size.
	view(2.0f, 0, 0);
	EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(512.0f), 512.0f);
	EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_Y(384.0f), 384.0f);
}

TEST_F(PanelEditor, ZoomKeepsThePointUnderTheMouseAndStaysWithinOneAndEight)
{
	const float mx = 300.0f, my = 200.0f;
	// Taken once before the loop, so an error that grew from one zoom to the next would show.
	const float px = SCREEN_TO_PANEL_X(mx), py = SCREEN_TO_PANEL_Y(my);
	const float expect[4] = {2.0f, 4.0f, 8.0f, 8.0f};
	for (float z : expect) {
		// The arguments are the lowest zoom, the factor, the highest zoom and the mouse. The
		// fourth call would reach 16 and is held at 8, and the point under the mouse must stay put
		// then too.
		do_panel_zoom(1.0f, 2.0f, 8.0f, mx, my);
		EXPECT_FLOAT_EQ(panel_scroll_zoom, z);
		EXPECT_NEAR(PANEL_TO_SCREEN_X(px), mx, 1e-3f);
		EXPECT_NEAR(PANEL_TO_SCREEN_Y(py), my, 1e-3f);
	}
	// The zoom runs 4, 2, 1 and is then held at 1 for the last two calls.
	for (int i = 0; i < 5; i++) do_panel_zoom(1.0f, 0.5f, 8.0f, mx, my);
	EXPECT_FLOAT_EQ(panel_scroll_zoom, 1.0f);
	// Back at zoom 1 the limits bring the panel's width home.
	EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(0.0f), 0.0f);
}

TEST_F(PanelEditor, APanelSmallerThanTheViewSitsAtItsLeftAndBottomEdges)
{
	for (float d : {-300.0f, 0.0f, 450.0f}) {
		view(1.0f, d, -d);
		screen_l = 10.0f;
		screen_b = 20.0f;
		// The window is now 1990 by 1480, larger than the 1024 by 1024 panel in both directions,
		// so no offset can fill it.
		screen_r = 2000.0f;
		screen_t = 1500.0f;
		do_panel_constrain();
		EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(0.0f), 10.0f);
		EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_Y(0.0f), 20.0f);
	}
	// A panel that fills the view is held with no gap at the right or the top either.
	view(2.0f, 5000.0f, 5000.0f);
	// Before scrolling, the panel's right edge is at (1024 - 512) * 2 + 512 = 1536 and its top at
	// (1024 - 384) * 2 + 384 = 1664. Lining them up with 1024 and 768 holds dx at 512 and dy at
	// 896.
	do_panel_constrain();
	EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_X(1024.0f), 1024.0f);
	EXPECT_FLOAT_EQ(PANEL_TO_SCREEN_Y(1024.0f), 768.0f);  // the texture's height, 1024
}

TEST_F(PanelEditor, ATallPanelRaisesEveryInstrumentBy256)
{
	put(0, K_SMALL, 200, 100);
	put(1, K_WIDE, 700.5f, 333.7f, 1.5f);
	int low[2][4], high[2][4];
	for (int s = 0; s < 2; s++) ASSERT_EQ(calc_instrument_position(s, &low[s][0], &low[s][1], &low[s][2], &low[s][3]), 1);
	panel_size(1024.0f, 1024.0f);
	// The raise is the visible height beyond 768, here 1024 - 768.
	EXPECT_FLOAT_EQ(BIG_PANEL_CHANGE(), 256.0f);
	for (int s = 0; s < 2; s++) {
		ASSERT_EQ(calc_instrument_position(s, &high[s][0], &high[s][1], &high[s][2], &high[s][3]), 1);
		EXPECT_EQ(high[s][0], low[s][0]);
		// The raise is a whole number, so truncation cuts the same fraction: slot 1's lower edge
		// is 333.7 - 37.5 = 296.2 before and 552.2 after, giving 296 and 552.
		EXPECT_EQ(high[s][1], low[s][1] + 256);
		EXPECT_EQ(high[s][2], low[s][2]);
		EXPECT_EQ(high[s][3], low[s][3] + 256);
	}
	panel_size(600.0f, 1024.0f);
	// 600 - 768 would be negative. A short panel does not lower its instruments.
	EXPECT_FLOAT_EQ(BIG_PANEL_CHANGE(), 0.0f);
}

TEST_F(PanelEditor, BoxesTruncateAndASizeTwoBoxIsTwiceTheSizeOneBox)
{
	// Kind 5 is 60 x 40: at (200.7, 100.6) the box runs from trunc(170.7) to 170 + 60.
	put(0, K_SMALL, 200.7f, 100.6f);
	int x1, y1, x2, y2;
	ASSERT_EQ(calc_instrument_position(0, &x1, &y1, &x2, &y2), 1);
	EXPECT_EQ(x1, 170);
	// The centre less half the height is 100.6 - 20 = 80.6, cut to 80.
	EXPECT_EQ(y1, 80);
	EXPECT_EQ(x2, 230);
	EXPECT_EQ(y2, 120);
	const struct { float zoom, x, y; } cases[] = {{1, 200, 100}, {1, 513.3f, 41.9f}, {2, 300, 300}, {4, 77, 500}};
	for (const auto& c : cases) {
		view(c.zoom, 0, 0);
		int a[4], b[4];
		put(0, K_WIDE, c.x, c.y, 1.0f);
		calc_instrument_position(0, &a[0], &a[1], &a[2], &a[3]);
		put(0, K_WIDE, c.x, c.y, 2.0f);
		calc_instrument_position(0, &b[0], &b[1], &b[2], &b[3]);
		EXPECT_NEAR(b[2] - b[0], 2 * (a[2] - a[0]), 1);
		EXPECT_NEAR(b[3] - b[1], 2 * (a[3] - a[1]), 1);
		// The sum of two opposite edges is twice the centre, which size must not move. Truncation
		// toward zero needs the tolerance: for y 41.9 the lower edges are 16.9 and -8.1, cut to 16
		// and -8, so the sums are 82 and 84.
		EXPECT_NEAR(b[0] + b[2], a[0] + a[2], 2 * c.zoom);
		EXPECT_NEAR(b[1] + b[3], a[1] + a[3], 2 * c.zoom);
	}
}

TEST_F(PanelEditor, AnEmptySlotOrAnUnknownKindHasNoBoxAndLeavesTheOutputsAlone)
{
	// Four different values that no box here would give, so a write to any one output is noticed.
	int x1 = -5, y1 = -6, x2 = -7, y2 = -8;
	EXPECT_EQ(calc_instrument_position(3, &x1, &y1, &x2, &y2), 0);
	put(4, 9999, 10, 10);  // a kind no texture stands for
	EXPECT_EQ(calc_instrument_position(4, &x1, &y1, &x2, &y2), 0);
	// Slots end at 299, so an index past the end must be refused like an empty slot.
	EXPECT_EQ(calc_instrument_position(300, &x1, &y1, &x2, &y2), 0);
	EXPECT_EQ(x1, -5);
	EXPECT_EQ(y1, -6);
	EXPECT_EQ(x2, -7);
	EXPECT_EQ(y2, -8);
	// Wild positions from a file give a box held within a million units, never an overflow.
	put(6, K_SMALL, NAN, 1e30f);
	ASSERT_EQ(calc_instrument_position(6, &x1, &y1, &x2, &y2), 1);
	// NaN compares false with both limits, so it needs a defined result of its own, which is 0.
	EXPECT_EQ(x1, 0);
	EXPECT_EQ(y1, 1000000);
	put(6, K_SMALL, -1e30f, -INFINITY);
	ASSERT_EQ(calc_instrument_position(6, &x1, &y1, &x2, &y2), 1);
	// The far edges are held too: they stop at the limit itself, not at the limit plus the box's
	// size.
	EXPECT_EQ(x2, -1000000);
	EXPECT_EQ(y2, -1000000);
}

// ---------------------------------------------------------------- snapping

// Aligns one moving box against the store with fresh offsets and best distances.
struct align_out {
	// The best distances start far beyond the snapping reach, so the first line within reach wins.
	// LOCK_align updates them, and passing the same ones to several calls makes the boxes compete.
	float dx = 0, dy = 0, bestH = 9999, bestV = 9999;
	lock_results xs, ys;
};
// The box is given as left, bottom, right, top, the same order as LOCK_add. The store must be
// filled first.
static align_out align(float l, float b, float r, float t)
{
	align_out o;
	LOCK_align(l, b, r, t, &o.dx, &o.dy, o.xs, o.ys, &o.bestH, &o.bestV);
	return o;
}

TEST_F(PanelEditor, TheFirstLineAtAKeyStays)
{
	LOCK_clear();
	LOCK_add(100, 0, 150, 50);
	LOCK_add(100, 200, 180, 300);  // the same left edge, a later (higher) slot
	// Checked before the lookups below, since operator[] would insert a missing key and also spoil
	// the size count.
	ASSERT_EQ(gLockH.count(100.0f), 1u);
	EXPECT_FLOAT_EQ(gLockH[100.0f].first.first, 0.0f);
	EXPECT_FLOAT_EQ(gLockH[100.0f].first.second, 50.0f);
	EXPECT_EQ(gLockH[100.0f].second, 1);
	EXPECT_EQ(gLockH.size(), 5u);  // 100, 125, 150, 140, 180
	// Nothing is shared in this direction: 0, 25 and 50 from the first box, 200, 250 and 300 from
	// the second.
	EXPECT_EQ(gLockV.size(), 6u);
	const align_out o = align(102, 500, 130, 520);
	ASSERT_EQ(o.xs.size(), 1u);
	EXPECT_FLOAT_EQ(o.xs[0].min, 0.0f);
	EXPECT_FLOAT_EQ(o.xs[0].max, 50.0f);
	EXPECT_FLOAT_EQ(o.dx, -2.0f);
	LOCK_clear();
	EXPECT_TRUE(gLockH.empty() && gLockV.empty());
}

TEST_F(PanelEditor, BothEdgesNearLinesGiveTwoGuidesAndTheLeftEdgesOffset)
{
	LOCK_clear();
	LOCK_add(50, 0, 100, 40);    // right edge at 100
	LOCK_add(203, 0, 260, 40);   // left edge at 203
	// The left edge is 3 above the line at 100 and the right edge 3 below the line at 203. Only
	// one offset can apply, and on this tie it is the left edge's, 100 - 103 = -3, while both
	// guides are kept.
	const align_out o = align(103, 400, 200, 450);
	EXPECT_FLOAT_EQ(o.dx, -3.0f);
	ASSERT_EQ(o.xs.size(), 2u);
	EXPECT_FLOAT_EQ(o.xs[0].pos, 100.0f);
	// The type is that of the stored line: 1 for a left or bottom edge, 2 for a centre, 3 for a
	// right or top edge.
	EXPECT_EQ(o.xs[0].type, 3);
	EXPECT_FLOAT_EQ(o.xs[1].pos, 203.0f);
	EXPECT_EQ(o.xs[1].type, 1);
	EXPECT_FLOAT_EQ(o.xs[0].val, 425.0f);  // the moving box's centre y
	EXPECT_FLOAT_EQ(o.bestH, 3.0f);
	EXPECT_TRUE(o.ys.empty());
	EXPECT_FLOAT_EQ(o.dy, 0.0f);
}

TEST_F(PanelEditor, CentresTakeOnlyCentresAndEdgesOnlyEdges)
{
	LOCK_clear();
	LOCK_add(100, 0, 200, 40);  // edges 100 and 200, centre 150
	// Centre 102 near the edge 100, right edge 152 near the centre 150: nothing snaps.
	align_out o = align(52, 400, 152, 420);
	EXPECT_TRUE(o.xs.empty());
	EXPECT_FLOAT_EQ(o.dx, 0.0f);
	// Centre 149 near the centre 150 does.
	o = align(89, 400, 209, 420);
	ASSERT_EQ(o.xs.size(), 1u);
	EXPECT_EQ(o.xs[0].type, 2);
	EXPECT_FLOAT_EQ(o.dx, 1.0f);
	// Either edge matches either edge, so a left edge can snap to another box's right edge. A
	// centre matches only a centre.
	const int expect[3][3] = {{1, 0, 1}, {0, 1, 0}, {1, 0, 1}};
	for (int a = 1; a <= 3; a++)
		for (int b = 1; b <= 3; b++) EXPECT_EQ(LOCK_match(a, b), expect[a - 1][b - 1]) << a << " " << b;
}

TEST_F(PanelEditor, TheReachIsHalfOpenFourAndAHalfSnapsFiveHigherDoesNotFiveLowerDoes)
{
	const struct { float r; int snaps; float dx; } cases[] = {
	    {209.0f, 1, 4.5f},   // centre 104.5 against the moving centre 100
	    {210.0f, 0, 0.0f},   // centre 105: exactly 5 higher
	    {190.0f, 1, -5.0f},  // centre 95: exactly 5 lower
	};
	for (const auto& c : cases) {
		LOCK_clear();
		// Only centres can meet here: the moving edges 90 and 110 are far from the stored edges 0
		// and r. The stored line less the moving one must be at least -5 and less than 5.
		LOCK_add(0, 1000, c.r, 1040);
		const align_out o = align(90, 0, 110, 20);
		EXPECT_EQ((int)o.xs.size(), c.snaps) << c.r;
		EXPECT_FLOAT_EQ(o.dx, c.dx) << c.r;
	}
	// The moving line is truncated first: a left edge at 97.9 is measured as 97.
	LOCK_clear();
	LOCK_add(100, 1000, 150, 1040);
	// The offset is 100 - 97 = 3, so adding it to the untruncated edge gives 100.9, not 100.
	EXPECT_FLOAT_EQ(align(97.9f, 0, 120.2f, 20).dx, 3.0f);
}

TEST_F(PanelEditor, ALaterBoxReplacesOnlyWithAStrictlyNearerLine)
{
	LOCK_clear();
	LOCK_add(100, 0, 200, 40);
	// Shared by the three calls below, as when several selected boxes move together: offset,
	// guides and best distances carry over.
	align_out o;
	LOCK_align(103, 400, 130, 420, &o.dx, &o.dy, o.xs, o.ys, &o.bestH, &o.bestV);  // 3 from 100
	// An equal distance adds its guide but leaves the offset alone, though this box would want +3.
	LOCK_align(197, 500, 230, 520, &o.dx, &o.dy, o.xs, o.ys, &o.bestH, &o.bestV);  // 3 from 200
	EXPECT_FLOAT_EQ(o.dx, -3.0f);  // the first box's
	EXPECT_EQ(o.xs.size(), 2u);
	// A strictly nearer line drops the guides gathered so far as well as the offset.
	LOCK_align(201, 600, 240, 620, &o.dx, &o.dy, o.xs, o.ys, &o.bestH, &o.bestV);  // 1 from 200
	EXPECT_FLOAT_EQ(o.dx, -1.0f);
	ASSERT_EQ(o.xs.size(), 1u);
	EXPECT_FLOAT_EQ(o.xs[0].pos, 200.0f);
}

TEST_F(PanelEditor, GuidesRunToTheFarEndOnlyWhenTheCentreLiesBelowTheBox)
{
	// In the second row the centre equals min, which does not count as below, so the guide ends at
	// min.
	const struct { float min, max, val, end; } cases[] = {
	    {100, 200, 50, 200}, {100, 200, 100, 100}, {100, 200, 150, 100}, {100, 200, 300, 100}};
	for (const auto& c : cases)
		EXPECT_FLOAT_EQ(LOCK_guide_end(pnl_lockresult(c.min, c.max, c.val, 7, 1)), c.end) << c.val;
}

// ---------------------------------------------------------------- slots and layouts

TEST_F(PanelEditor, AllocationTakesTheFirstEmptySlotAndAFullPanelChangesNothing)
{
	for (int s = 0; s < 5; s++) put(s, K_SMALL, 100, 100);
	veh[0].ins_type[2] = -1;
	// Four of the 300 slots are taken: 0, 1, 3 and 4.
	EXPECT_EQ(count_free_slots(), 296);
	EXPECT_EQ(allocate_instrument(K_WIDE), 2);
	EXPECT_EQ(veh[0].ins_type[2], K_WIDE);
	// The gap at 2 is filled by now, so the next empty slot comes after the first five.
	EXPECT_EQ(allocate_instrument(K_WIDE), 5);
	for (int s = 0; s < 300; s++) veh[0].ins_type[s] = 1;
	EXPECT_EQ(count_free_slots(), 0);
	EXPECT_EQ(allocate_instrument(K_WIDE), -1);
	for (int s = 0; s < 300; s++) ASSERT_EQ(veh[0].ins_type[s], 1);
}

TEST_F(PanelEditor, OrderKeysMoveTheSingleSelectedInstrumentWithinTheSlots)
{
	put(0, K_SMALL, 10, 20);
	put(299, K_WIDE, 30, 40);
	put(5, K_WIDE, 50, 60, 2.0f);
	put(4, K_SMALL, 1, 2);
	// At either end, or with other than one selected, nothing happens and no step is left.
	const struct { std::set<int> sel; int key; } idle[] = {
	    {{0}, '['}, {{299}, ']'}, {{}, ']'}, {{4, 5}, ']'}};
	for (const auto& c : idle) {
		glo_ins_sel = c.sel;
		PANEL_handlekey(0, c.key);
		EXPECT_EQ(UNDO_undo_count(), 0);
		EXPECT_EQ(glo_ins_sel, c.sel);
	}
	EXPECT_EQ(veh[0].ins_type[0], K_SMALL);
	EXPECT_EQ(veh[0].ins_type[299], K_WIDE);
	// Into the empty slot 6.
	glo_ins_sel = {5};
	// The whole slot moves, with kind, position and size, and the selection follows it to the new
	// index.
	PANEL_handlekey(0, ']');
	EXPECT_EQ(veh[0].ins_type[5], -1);
	EXPECT_EQ(veh[0].ins_type[6], K_WIDE);
	EXPECT_FLOAT_EQ(veh[0].ins_x[6], 50.0f);
	EXPECT_FLOAT_EQ(veh[0].ins_y[6], 60.0f);
	EXPECT_FLOAT_EQ(veh[0].ins_size[6], 2.0f);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{6}));
	EXPECT_EQ(UNDO_last_name(), "Change instrument order.");
	// Down over a neighbour: the two exchange.
	glo_ins_sel = {5 + 1};
	PANEL_handlekey(0, '[');
	// The first press goes back into the empty slot 5, the second trades places with the
	// instrument in slot 4, whose x of 1 then shows up in slot 5.
	PANEL_handlekey(0, '[');
	EXPECT_EQ(veh[0].ins_type[4], K_WIDE);
	EXPECT_EQ(veh[0].ins_type[5], K_SMALL);
	EXPECT_FLOAT_EQ(veh[0].ins_x[5], 1.0f);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{4}));
	EXPECT_EQ(UNDO_undo_count(), 3);
}

TEST_F(PanelEditor, AResetGivesTheChosenLayoutInSlotOrderWithSizeOneEverywhere)
{
	// The layout depends on both the cockpit type and the first engine's type, as the first two
	// rows show. Each count is the number of slots filled from slot 0 on, without gaps.
	const struct { int cockpit, engine, count, first_kind; float first_x, first_y; int last_kind; } cases[] = {
	    {3, 0, 39, 0, 290, 364, 39},    // glider with a piston engine: the general layout
	    {3, 8, 66, 0, 512, 417, 39},    // the same with a turbine
	    {2, 6, 68, 206, 192, 329, 209}, // a rocket fighter
	    {2, 2, 63, 0, 512, 440, 39},    // a jet fighter
	    {4, 2, 23, 0, 47, 437, 25},     // a helicopter
	    {1, 8, 82, 165, 186, 155, 108}, // an airliner
	};
	for (const auto& c : cases) {
		veh[0].cockpit_type = c.cockpit;
		veh[0].engn_type[0] = c.engine;
		// Every slot is filled with size 3 beforehand, so slots past the new layout prove that
		// they were emptied and had their size put back.
		for (int s = 0; s < 300; s++) put(s, K_SMALL, 1, 1, 3.0f);
		glo_ins_sel = {1, 250};
		UNDO_PurgeUndo();
		PANEL_reset_layout();
		EXPECT_EQ(300 - count_free_slots(), c.count) << c.cockpit << " " << c.engine;
		EXPECT_EQ(veh[0].ins_type[0], c.first_kind);
		EXPECT_FLOAT_EQ(veh[0].ins_x[0], c.first_x);
		EXPECT_FLOAT_EQ(veh[0].ins_y[0], c.first_y);
		EXPECT_EQ(veh[0].ins_type[c.count - 1], c.last_kind);
		for (int s = 0; s < 300; s++) {
			ASSERT_FLOAT_EQ(veh[0].ins_size[s], 1.0f) << s;
			// Compares two truths: a slot is empty exactly when it lies past the layout's count.
			ASSERT_EQ(veh[0].ins_type[s] == -1, s >= c.count) << s;
		}
		// The selection is kept as it was, even though slot 250 is empty after the reset in every
		// row.
		EXPECT_EQ(glo_ins_sel, (std::set<int>{1, 250}));
		EXPECT_EQ(UNDO_last_name(), "Reset default instruments.");
		// One undo must bring back all 300 slots, so the last slot is checked as well as the
		// first.
		UNDO_Undo();
		EXPECT_EQ(veh[0].ins_type[299], K_SMALL);
		EXPECT_FLOAT_EQ(veh[0].ins_size[0], 3.0f);
	}
}

// ---------------------------------------------------------------- keys

TEST_F(PanelEditor, DeleteEmptiesTheSelectionAsOneStepEvenWhenNothingIsSelected)
{
	for (int key : {8, 46}) {
		UNDO_PurgeUndo();
		put(3, K_SMALL, 100, 100);
		put(4, K_SMALL, 200, 100);
		put(9, K_SMALL, 300, 100);
		glo_ins_sel = {3, 9};
		PANEL_handlekey(0, key);
		EXPECT_EQ(veh[0].ins_type[3], -1);
		EXPECT_EQ(veh[0].ins_type[4], K_SMALL);
		EXPECT_EQ(veh[0].ins_type[9], -1);
		EXPECT_TRUE(glo_ins_sel.empty());
		EXPECT_EQ(UNDO_last_name(), "Delete Instruments");
		PANEL_handlekey(0, key);
		// The second press had nothing to delete and still made a step, which is why two undos
		// follow to reach the first deletion.
		EXPECT_EQ(UNDO_undo_count(), 2);
		EXPECT_EQ(UNDO_last_name(), "Delete Instruments");
		PANEL_handlekey(0, 'z');
		PANEL_handlekey(0, 'Z');
		EXPECT_EQ(veh[0].ins_type[3], K_SMALL);
		// A step holds the selection as well as the slots, so undoing the deletion selects the
		// same instruments again.
		EXPECT_EQ(glo_ins_sel, (std::set<int>{3, 9}));
		PANEL_handlekey(0, 'Y');
		// Redoes the real deletion; the lower case y below redoes the empty one and uses up the
		// redo list.
		EXPECT_TRUE(glo_ins_sel.empty());
		EXPECT_EQ(veh[0].ins_type[9], -1);
		PANEL_handlekey(0, 'y');
		EXPECT_EQ(UNDO_redo_count(), 0);
	}
}

TEST_F(PanelEditor, SelectionKeysClearWithoutAStepAndSelectAllWithOne)
{
	put(2, K_SMALL, 100, 100);
	put(7, K_WIDE, 200, 100);
	put(250, K_WIDE, 300, 100);
	for (int key : {'a', 'A'}) {
		glo_ins_sel = {2};
		PANEL_handlekey(0, key);
		// Empty slots are left out, and the earlier selection is replaced by every filled slot.
		EXPECT_EQ(glo_ins_sel, (std::set<int>{2, 7, 250}));
	}
	EXPECT_EQ(UNDO_undo_count(), 2);
	EXPECT_EQ(UNDO_last_name(), "Total Selection");
	for (int key : {'d', 'D'}) {
		glo_ins_sel = {2, 7};
		PANEL_handlekey(0, key);
		EXPECT_TRUE(glo_ins_sel.empty());
	}
	EXPECT_EQ(UNDO_undo_count(), 2);
	// An undo after d brings back the selection saved when the last step began.
	PANEL_handlekey(0, 'z');
	EXPECT_EQ(glo_ins_sel, (std::set<int>{2}));
}

TEST_F(PanelEditor, ScrollKeysMoveTenOrTwentyPanelUnitsAtAnyZoom)
{
	// The last row has a bit set above the low byte and must still act as w. The x row is a key
	// that does not scroll.
	const struct { int key; float ddx, ddy; } rows[] = {
	    {'w', 0, 10}, {'s', 0, -10}, {'W', 0, 20}, {'S', 0, -20},
	    {'e', 10, 0}, {'q', -10, 0}, {'E', 20, 0}, {'Q', -20, 0}, {'x', 0, 0}, {'w' | 0x100, 0, 10}};
	// Zoom 1 would not do here: the panel is then exactly as wide as the window and the limits
	// hold dx at 0.
	for (float zoom : {2.0f, 4.0f})
		for (const auto& r : rows) {
			view(zoom, 0, 0);
			PANEL_handlekey(0, r.key);
			// The offset is in window units, so ten panel units are 20 at zoom 2 and 40 at zoom 4.
			EXPECT_FLOAT_EQ(panel_scroll_dx, r.ddx * zoom) << (char)r.key << " at " << zoom;
			EXPECT_FLOAT_EQ(panel_scroll_dy, r.ddy * zoom) << (char)r.key << " at " << zoom;
		}
	EXPECT_EQ(UNDO_undo_count(), 0);
	// At the top limit w leaves the view where it was.
	view(1.0f, 0.0f, 256.0f);
	PANEL_handlekey(0, 'w');
	EXPECT_FLOAT_EQ(panel_scroll_dy, 256.0f);
	// Any plain key applies the limits; other classes do not.
	view(1.0f, 500.0f, 0.0f);
	PANEL_handlekey(2, 'x');
	EXPECT_FLOAT_EQ(panel_scroll_dx, 500.0f);
	PANEL_handlekey(0, 'x');
	EXPECT_FLOAT_EQ(panel_scroll_dx, 0.0f);
}

TEST_F(PanelEditor, ZoomKeysDoubleAndHalveWithinOneAndEight)
{
	// The keys carry no position, so the zoom takes the mouse from mnw, which has to be set first.
	mnw.mx = 400.0f;
	mnw.my = 300.0f;
	const float px = SCREEN_TO_PANEL_X(400.0f);
	const float expect[4] = {2, 4, 8, 8};
	for (float z : expect) {
		PANEL_handlekey(0, '=');
		EXPECT_FLOAT_EQ(panel_scroll_zoom, z);
	}
	EXPECT_NEAR(SCREEN_TO_PANEL_X(400.0f), px, 1e-3f);
	// Three presses go from 8 through 4 and 2 to 1. The press after them must stay there.
	for (int i = 0; i < 3; i++) PANEL_handlekey(0, '-');
	EXPECT_FLOAT_EQ(panel_scroll_zoom, 1.0f);
	PANEL_handlekey(0, '-');
	EXPECT_FLOAT_EQ(panel_scroll_zoom, 1.0f);
	EXPECT_EQ(UNDO_undo_count(), 0);
}

TEST_F(PanelEditor, ArrowsNudgeTheSelectionByOneOrTenAsOneStepEach)
{
	// Special keys come with class 1 in the first argument, plain characters with class 0. The
	// first four codes move by one, the last four by ten.
	const struct { int key; float dx, dy; } rows[] = {
	    {0x7E00, 0, 1}, {0x7B00, -1, 0}, {0x7D00, 0, -1}, {0x7C00, 1, 0},
	    {50000, 0, 10}, {50001, -10, 0}, {50002, 0, -10}, {50003, 10, 0}};
	for (const auto& r : rows) {
		UNDO_PurgeUndo();
		put(1, K_SMALL, 100, 200);
		put(2, K_SMALL, 300, 400);
		put(3, K_SMALL, 500, 600);
		glo_ins_sel = {1, 3};
		PANEL_handlekey(1, r.key);
		EXPECT_FLOAT_EQ(veh[0].ins_x[1], 100 + r.dx) << r.key;
		EXPECT_FLOAT_EQ(veh[0].ins_y[1], 200 + r.dy) << r.key;
		EXPECT_FLOAT_EQ(veh[0].ins_x[3], 500 + r.dx) << r.key;
		EXPECT_FLOAT_EQ(veh[0].ins_y[3], 600 + r.dy) << r.key;
		// Slot 2 is filled but not selected, so it must stay where it is.
		EXPECT_FLOAT_EQ(veh[0].ins_x[2], 300);
		EXPECT_EQ(UNDO_undo_count(), 1);
		EXPECT_EQ(UNDO_last_name(), "Nudge instruments.");
	}
	// Nothing selected: a step that changes nothing. Other special keys do nothing.
	UNDO_PurgeUndo();
	glo_ins_sel.clear();
	PANEL_handlekey(1, 0x7E00);
	EXPECT_EQ(UNDO_undo_count(), 1);
	EXPECT_EQ(UNDO_last_name(), "Nudge instruments.");
	// The last row moved slot 1 sideways only, so its y is still 200 + 0. A nudge here would have
	// made it 201.
	EXPECT_FLOAT_EQ(veh[0].ins_y[1], 200 + rows[7].dy);
	PANEL_handlekey(1, 0x7A00);
	// A class other than plain or special keys adds no step either.
	PANEL_handlekey(4, 50);
	EXPECT_EQ(UNDO_undo_count(), 1);
}

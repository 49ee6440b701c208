// The order held panel quads are sent in: quads that may share a pixel keep their order, the
// rest go grouped by texture and blending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "panel/p_hold.h"

namespace {

PANEL_held_box box(float x, float y, float w, float h, int key) { return {x, y, x + w, y + h, key}; }

// Every quad once, and each pair whose bounds come within a pixel of each other in their order.
void expect_sound(const std::vector<PANEL_held_box>& q, const std::vector<int>& order)
{
	ASSERT_EQ(order.size(), q.size());
	std::vector<int> at(q.size(), -1);
	for (size_t k = 0; k < order.size(); k++) {
		ASSERT_GE(order[k], 0);
		ASSERT_LT(order[k], (int)q.size());
		ASSERT_EQ(at[order[k]], -1) << "quad " << order[k] << " sent twice";
		at[order[k]] = (int)k;
	}
	for (size_t i = 0; i < q.size(); i++)
		for (size_t j = i + 1; j < q.size(); j++) {
			bool near = q[i].x0 < q[j].x1 + 1 && q[j].x0 < q[i].x1 + 1 && q[i].y0 < q[j].y1 + 1 &&
			            q[j].y0 < q[i].y1 + 1;
			if (near) EXPECT_LT(at[i], at[j]) << "quads " << i << " and " << j;
		}
}

int switches(const std::vector<PANEL_held_box>& q, const std::vector<int>& order)
{
	int n = 0, key = -1;
	for (int i : order) n += q[i].key != key, key = q[i].key;
	return n;
}

TEST(PanelHold, OrderKeepsOverlapsAndGroupsTheRest)
{
	struct row {
		const char* what;
		std::vector<PANEL_held_box> quads;
		int switches;
	};
	const row rows[] = {
	    // Twenty gauges apart, each a scale (key 0) then a needle (key 1) over it: two groups.
	    {"gauges apart", [] {
		     std::vector<PANEL_held_box> q;
		     for (int g = 0; g < 20; g++) {
			     float x = 60.0f * (g % 4), y = 60.0f * (g / 4);
			     q.push_back(box(x, y, 50, 50, 0));
			     q.push_back(box(x + 20, y + 5, 10, 40, 1));
		     }
		     return q;
	     }(), 2},
	    // One pile: each quad over the one before, keys alternating: nothing can move.
	    {"one pile", {box(0, 0, 10, 10, 0), box(2, 2, 10, 10, 1), box(4, 4, 10, 10, 0), box(6, 6, 10, 10, 1)}, 4},
	    // Bounds half a pixel apart may share a pixel at the edge: kept in order.
	    {"half a pixel apart", {box(0, 0, 10, 10, 0), box(10.5f, 0, 10, 10, 1), box(21, 0, 10, 10, 0)}, 3},
	    // Two pixels apart share none: the later quad of key 0 joins the first.
	    {"two pixels apart", {box(0, 0, 10, 10, 0), box(12, 0, 10, 10, 1), box(24, 0, 10, 10, 0)}, 2},
	    // A quad of another key between two of one key that it overlaps holds the second back.
	    {"bridge", {box(0, 0, 10, 10, 0), box(5, 0, 30, 10, 1), box(30, 0, 10, 10, 0), box(100, 0, 5, 5, 0)}, 3},
	};
	for (const row& r : rows) {
		SCOPED_TRACE(r.what);
		std::vector<int> order;
		PANEL_hold_order(r.quads, &order);
		expect_sound(r.quads, order);
		EXPECT_EQ(switches(r.quads, order), r.switches);
	}
}

TEST(PanelHold, BoundsThatAreNoNumbersKeepTheOrderAsMade)
{
	std::vector<PANEL_held_box> q = {box(0, 0, 10, 10, 0), box(NAN, 0, 10, 10, 1), box(50, 0, 10, 10, 0),
	                                 box(0, 0, INFINITY, 10, 1)};
	std::vector<int> order;
	PANEL_hold_order(q, &order);
	EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
	PANEL_hold_order({}, &order);
	EXPECT_TRUE(order.empty());
}

// Many quads far apart over a wide window (a coarse grid) still find every neighbour.
TEST(PanelHold, WideSpreadsFindEveryNeighbour)
{
	std::vector<PANEL_held_box> q;
	for (int k = 0; k < 300; k++) {
		float x = (float)((k * 7919) % 4000), y = (float)((k * 104729) % 3000);
		q.push_back(box(x, y, 40, 40, k % 5));
	}
	q.push_back(box(-20000, -20000, 5, 5, 0));  // far off: the grid's cells grow
	std::vector<int> order;
	PANEL_hold_order(q, &order);
	expect_sound(q, order);
	EXPECT_LE(switches(q, order), 10);
}

// The remembered order is the order found afresh, frame after frame, as quads move (a few or
// many, onto others or off them), change key, come and go.
TEST(PanelHold, RememberedOrderIsTheOrderFoundAfresh)
{
	std::vector<PANEL_held_box> q;
	for (int g = 0; g < 12; g++) {
		float x = 70.0f * (g % 6), y = 70.0f * (g / 6);
		q.push_back(box(x, y, 60, 60, 0));  // face
		for (int d = 0; d < 8; d++) q.push_back(box(x + 4 + 7 * d, y + 4, 6, 8, 1 + g % 3));  // glyphs
		q.push_back(box(x + 28, y + 10, 4, 40, 4));  // needle
	}
	PANEL_order_memo memo;
	std::vector<int> remembered, fresh;
	unsigned r = 12345;
	auto rnd = [&r](int n) { return (int)((r = r * 1103515245u + 12345u) >> 8) % n; };
	for (int frame = 0; frame < 400; frame++) {
		SCOPED_TRACE(frame);
		int what = rnd(10);
		int moves = what < 6 ? 1 + rnd(4) : what < 8 ? 0 : 40 + rnd(40);  // 6: none
		for (int m = 0; m < moves; m++) {
			PANEL_held_box& b = q[rnd((int)q.size())];
			float dx = (float)(rnd(41) - 20), dy = (float)(rnd(41) - 20);
			b.x0 += dx, b.x1 += dx, b.y0 += dy, b.y1 += dy;
		}
		if (what == 7) {  // two quads moved onto each other, off the rest
			float x = 500.0f + (float)rnd(100), y = (float)rnd(100);
			q[rnd((int)q.size())] = box(x, y, 10, 10, rnd(5));
			q[rnd((int)q.size())] = box(x + 5, y + 5, 10, 10, rnd(5));
		}
		if (what == 8) q[rnd((int)q.size())].key = rnd(5);
		if (what == 9 && rnd(2)) q.push_back(box((float)rnd(400), (float)rnd(140), 10, 10, rnd(5)));
		else if (what == 9 && q.size() > 2) q.pop_back();
		PANEL_hold_order_memo(q, &memo, &remembered);
		PANEL_hold_order(q, &fresh);
		ASSERT_EQ(remembered, fresh);
	}
	// Bounds that are no numbers give the order as made, and forget what was remembered.
	q[3].x1 = NAN;
	PANEL_hold_order_memo(q, &memo, &remembered);
	PANEL_hold_order(q, &fresh);
	EXPECT_EQ(remembered, fresh);
	q[3].x1 = q[3].x0 + 6;
	PANEL_hold_order_memo(q, &memo, &remembered);
	PANEL_hold_order(q, &fresh);
	EXPECT_EQ(remembered, fresh);
}

}  // namespace

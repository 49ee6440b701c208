// The airliner's slower displays in the default start (the pathway display in the windscreen's
// corner, the systems display with its engine page, the map display) are drawn every few frames and put back in
// between: the picture put back is the very one a full draw gives, and a changed value shows
// within the frames between two drawings, as a full draw of the new value shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_keep.h"
#include "panel/p_update.h"
#include "platform/sys_gl.h"
#include "tests/render/start/default_start.h"

namespace {

// The panel stage of a frame alone (background and instruments), finished: the flight does not
// move between two calls.
void draw_panel()
{
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	ren.current_alpha = 1.0f;
	OGL_plot_background();
	APPLICATION_update_panel();
	glFinish();
}

std::vector<unsigned char> read_box(const PANEL_keep_box& b)
{
	std::vector<unsigned char> px((size_t)(b.x1 - b.x0) * (size_t)(b.y1 - b.y0) * 3);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadBuffer(GL_BACK);
	glReadPixels(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, GL_RGB, GL_UNSIGNED_BYTE, px.data());
	return px;
}

int slot_of(int kind)
{
	for (int s = 0; s < 300; s++)
		if (veh[0].ins_type[s] == kind) return s;
	return -1;
}

// Channels more than 8 levels apart: a picture that follows its value differs in many.
int differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
	int n = 0;
	for (size_t i = 0; i < a.size() && i < b.size(); i++) n += std::abs((int)a[i] - (int)b[i]) > 8;
	return n;
}

struct display {
	const char* name;
	int kind;
};
const display kDisplays[] = {{"pathway display", 191}, {"systems display", 194}, {"map display", 371}};
const int kCount = 3;

void run_in_child()
{
	DS_start();
	DS_solar_time(12.0f);
	DS_frames(5, 1.0f / 60.0f);
	int slots[kCount];
	for (int d = 0; d < kCount; d++) {
		slots[d] = slot_of(kDisplays[d].kind);
		ASSERT_GE(slots[d], 0) << kDisplays[d].name << " not in the airliner's panel";
	}

	// Drawn (and kept), then put back: the same pixels as the drawing, and as a full draw with
	// keeping off.
	PANEL_keep_forget();
	PANEL_set_keep_frames(1000);
	mnw.prd_FM = 1.0f / 60.0f;
	draw_panel();
	PANEL_keep_box box[kCount];
	std::vector<unsigned char> drawn[kCount];
	for (int d = 0; d < kCount; d++) {
		EXPECT_FALSE(PANEL_keep_put_back(slots[d])) << kDisplays[d].name;
		ASSERT_TRUE(PANEL_keep_box_of(slots[d], &box[d])) << kDisplays[d].name << " is not kept";
		drawn[d] = read_box(box[d]);
	}
	draw_panel();
	for (int d = 0; d < kCount; d++) {
		EXPECT_TRUE(PANEL_keep_put_back(slots[d])) << kDisplays[d].name;
		EXPECT_EQ(differing(read_box(box[d]), drawn[d]), 0) << kDisplays[d].name << " put back";
	}
	// Round the boxes too: nothing the displays draw lies outside them.
	PANEL_keep_box round[kCount];
	std::vector<unsigned char> put_back[kCount];
	for (int d = 0; d < kCount; d++) {
		const PANEL_keep_box& b = box[d];
		round[d] = {std::max(b.x0 - 16, 0), std::max(b.y0 - 16, 0), std::min(b.x1 + 16, mnw.x_res_now),
		            std::min(b.y1 + 16, mnw.y_res_now)};
		put_back[d] = read_box(round[d]);
	}
	PANEL_set_keep(0);
	draw_panel();
	for (int d = 0; d < kCount; d++) {
		EXPECT_EQ(differing(read_box(box[d]), drawn[d]), 0) << kDisplays[d].name << " drawn in full";
		EXPECT_EQ(differing(read_box(round[d]), put_back[d]), 0) << "round the " << kDisplays[d].name;
	}

	// A changed value: the roll and heading turn the pathway display's terrain and the map,
	// the first engine's N1 moves its dial on the engine page. Within the frames between two drawings the kept
	// picture shows it as a full draw does.
	PANEL_set_keep(1);
	PANEL_set_keep_frames(3);
	for (int i = 0; i < 4; i++) draw_panel();
	std::vector<unsigned char> before[kCount];
	for (int d = 0; d < kCount; d++) before[d] = read_box(box[d]);
	flt[0].phi += 25.0f;
	flt[0].psi += 25.0f;
	flt[0].ENGN_N1_[0] = flt[0].ENGN_N1_[0] > 50.0f ? 20.0f : 90.0f;
	std::vector<unsigned char> shown[kCount];
	for (int i = 0; i < PANEL_keep_frames(); i++) draw_panel();
	for (int d = 0; d < kCount; d++) shown[d] = read_box(box[d]);
	PANEL_set_keep(0);
	draw_panel();
	for (int d = 0; d < kCount; d++) {
		std::vector<unsigned char> full = read_box(box[d]);
		EXPECT_GT(differing(full, before[d]), 50) << kDisplays[d].name << " does not show the change";
		EXPECT_EQ(differing(shown[d], full), 0) << kDisplays[d].name << " kept an old picture";
	}
	PANEL_set_keep(1);
}

}  // namespace

TEST(KeptDisplays, PutBackAsDrawnAndFollowTheirValues)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("kept_displays");
	int status = DS_run_test_copy(dir, "KeptDisplays.PutBackAsDrawnAndFollowTheirValues");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

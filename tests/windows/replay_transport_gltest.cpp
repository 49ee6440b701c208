// The replay bar's transport buttons on a real OpenGL context: the three reverse buttons are
// drawn as the mirror pictures of the three forward ones (their triangles point the other way).
#include <gtest/gtest.h>

#include <string>

#include "control/path_struct.h"
#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "render/overlay.h"
#include "tests/support/kit_screen_gl.h"
#include "tests/windows/support/window_gl.h"

namespace {

// Lit pixels (some channel above 100) in the box of half-size 11 x 7 around a button's centre.
int lit_around(const rgb_picture& p, int cx, int cy)
{
	int n = 0;
	for (int y = cy - 7; y <= cy + 7; y++)
		for (int x = cx - 11; x <= cx + 11; x++) {
			const unsigned char* c = p.at(x, 767 - y);
			if (c[0] > 100 || c[1] > 100 || c[2] > 100) n++;
		}
	return n;
}

}  // namespace

TEST(ReplayTransport, ReverseButtonsAreDrawnLikeTheForwardOnes)
{
	KITGL_use_kit_texts();
	std::string dir;
	ASSERT_TRUE(WINGL_start("windows_replay_gl", &dir));
	pat.lotime = 100, pat.hitime = 200;
	mnw.totl_time = 150;
	mnw.replay_mode = 1;  // stopped: every direction button faint alike
	const rgb_picture p = WINGL_frame(WORLD_scene_2d_overlay, 1024, 768, -100, -100, 0, 0);
	mnw.replay_mode = 0;
	const int y = 768 - 35;
	// Forward and reverse of the same kind: fast, play, step (modes 2 to 4 and 8 to 6).
	const struct {
		int forward_x, reverse_x;
		const char* kind;
	} pairs[] = {{448, 576, "fast"}, {471, 553, "play"}, {489, 535, "step"}};
	for (const auto& b : pairs) {
		const int fwd = lit_around(p, b.forward_x, y), rev = lit_around(p, b.reverse_x, y);
		EXPECT_GT(fwd, 20) << b.kind;
		EXPECT_NEAR(rev, fwd, fwd / 4 + 2) << b.kind;
	}
	MACIBM_releasecontext();
}

// Synthetic vision drawn by the whole simulator: the default start's aircraft moved to a 5 nm
// final of its runway at "KSBD", in the HUD view, draws the terrain grid, the runway's outline
// and the approach hoops in HUD green over the view; the same view without synthetic vision is
// the reference it is compared with.
//
// From 5 nm a runway is small: some 45 m wide and 3 km long, seen 2 to 3 degrees below the eye,
// it covers about 4 by 10 pixels, and its outline is the only line drawn at full strength. The
// hoops stand on the line of sight to the threshold, so they nest around the runway's picture;
// the nearer ones are large but nearly transparent (they fade out towards 3 nm from the
// threshold), the farther ones small. So the outline is found as the pixels that turn brightly
// green, and the hoops as the extra pixels that change around it, against the terrain grid's
// share in boxes beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"

namespace {

// Pixels within (x0, y0)..(x1, y1) that synthetic vision turned greener: lines over the view.
int greener(const rgb_picture& on, const rgb_picture& off, int x0, int y0, int x1, int y1)
{
	int n = 0;
	for (int y = y0; y < y1; y++)
		for (int x = x0; x < x1; x++) {
			const unsigned char *a = on.at(x, y), *b = off.at(x, y);
			n += a[1] > b[1] + 30 && a[1] > a[0] + 30 && a[1] > a[2] + 20;
		}
	return n;
}

// Pixels within the box of half size h about (cx, cy) that synthetic vision changed at all.
int changed(const rgb_picture& on, const rgb_picture& off, int cx, int cy, int h)
{
	int n = 0;
	for (int y = std::max(cy - h, 0); y < std::min(cy + h, on.h); y++)
		for (int x = std::max(cx - h, 0); x < std::min(cx + h, on.w); x++) {
			const unsigned char *a = on.at(x, y), *b = off.at(x, y);
			int d = 0;
			for (int c = 0; c < 3; c++) d = std::max(d, std::abs(a[c] - b[c]));
			n += d > 12;
		}
	return n;
}

// The middle of the pixels that synthetic vision turned brightly green; false when none did.
bool bright_middle(const rgb_picture& on, const rgb_picture& off, int* cx, int* cy, int* n)
{
	long sx = 0, sy = 0;
	*n = 0;
	for (int y = 0; y < on.h; y++)
		for (int x = 0; x < on.w; x++)
			if (greener(on, off, x, y, x + 1, y + 1)) sx += x, sy += y, (*n)++;
	if (*n == 0) return false;
	*cx = (int)(sx / *n), *cy = (int)(sy / *n);
	return true;
}

void hoops_in_child()
{
	DS_start();
	DS_solar_time(12.0f);
	ren.view_menu_TYPE = 1524;  // the HUD view, as key 'u' chooses it
	DS_place final{};
	ASSERT_TRUE(DS_final_of_start_runway(&final)) << "the start's runway and its geometry";
	mnw.paused = 1;  // held on the final while the frames are drawn
	for (int on : {0, 1}) {
		veh[0].has_HOOPS_HUD = on;
		DS_put_aircraft(final);
		DS_frames(40, 0.05f);  // the smoothed camera settles on the final
		rgb_picture p;
		p.rgb = DS_read_rgb(&p.w, &p.h);
		ASSERT_TRUE(write_png(on ? "hoops_on.png" : "hoops_off.png", p));
	}
}

}  // namespace

TEST(KsbdHoops, HoopsAndRunwayOutlineOnAFiveMileFinal)
{
	if (DS_is_child()) {
		hoops_in_child();
		return;
	}
	std::string dir = DS_make_installation("ksbd_hoops");
	std::string args[] = {"self", "--gtest_filter=KsbdHoops.HoopsAndRunwayOutlineOnAFiveMileFinal"};
	char* argv[] = {args[0].data(), args[1].data()};
	int status = DS_run_copy(dir, 2, argv);
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	rgb_picture on, off;
	ASSERT_TRUE(read_png(dir + "hoops_on.png", &on));
	ASSERT_TRUE(read_png(dir + "hoops_off.png", &off));
	// With VL_HUD_SHOT set to a folder, the picture is kept there for review.
	if (const char* to = std::getenv("VL_HUD_SHOT")) {
		write_png(std::string(to) + "/ksbd_hoops.png", on);
		write_png(std::string(to) + "/ksbd_hoops_off.png", off);
	}
	ASSERT_EQ(on.w, off.w);
	ASSERT_EQ(on.h, off.h);
	// The outline: the runway straight ahead, a little below the middle of the view.
	int cx = 0, cy = 0, n = 0;
	EXPECT_TRUE(bright_middle(on, off, &cx, &cy, &n)) << "no runway outline";
	EXPECT_GE(n, 12) << "the runway outline";
	EXPECT_NEAR(cx, on.w / 2, 20) << "the outline's column";
	EXPECT_GT(cy, on.h / 2) << "the outline below the middle";
	EXPECT_LT(cy, on.h * 5 / 8) << "the outline near the horizon";
	EXPECT_EQ(greener(on, off, 0, 0, on.w, cy - 40) + greener(on, off, 0, cy + 40, on.w, on.h), 0)
	    << "bright green away from the runway";
	// The hoops: more pixels change about the runway than in boxes of terrain grid beside it.
	int beside = 0;
	for (int dx : {-150, -100, -50, 50, 100, 150}) beside = std::max(beside, changed(on, off, cx + dx, cy, 25));
	EXPECT_GT(changed(on, off, cx, cy, 25), beside + 120) << "the hoops about the runway";
	DS_remove_installation(dir);
}

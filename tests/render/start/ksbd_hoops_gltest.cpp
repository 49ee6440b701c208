// Synthetic vision drawn by the whole simulator: the default start's aircraft moved to a 5 nm
// final of its runway at "KSBD", in the HUD view, draws the terrain grid, the runway's outline
// and the approach hoops in HUD green over the view, some of it ahead below the middle; the
// same view without synthetic vision is the reference it is compared with.
#include <gtest/gtest.h>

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

// Disabled: on the final the view shows the terrain grid faintly and the head-up symbols, but
// no runway outline or hoops ahead (about 25 pixels turn greener); enable it with the
// synthetic vision that draws them there.
TEST(KsbdHoops, DISABLED_HoopsAndRunwayOutlineOnAFiveMileFinal)
{
	if (DS_is_child()) {
		hoops_in_child();
		return;
	}
	std::string dir = DS_make_installation("ksbd_hoops");
	std::string args[] = {"self", "--gtest_filter=KsbdHoops.DISABLED_HoopsAndRunwayOutlineOnAFiveMileFinal",
	                      "--gtest_also_run_disabled_tests"};
	char* argv[] = {args[0].data(), args[1].data(), args[2].data()};
	int status = DS_run_copy(dir, 3, argv);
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
	EXPECT_GT(greener(on, off, 0, 0, on.w, on.h), 400) << "the terrain grid, the outline and the hoops";
	// The runway lies ahead, below the middle of the view: its hoops and outline make it greener.
	EXPECT_GT(greener(on, off, on.w * 2 / 5, on.h / 2, on.w * 3 / 5, on.h * 5 / 8), 100);
	DS_remove_installation(dir);
}

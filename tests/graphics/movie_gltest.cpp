// Movie recording on a real OpenGL context (Xvfb with the software renderer): frames drawn and
// swapped as the frame loop does, grabbed by MOV_addframe after each swap, and the take read
// back by ffprobe: one MJPEG track at 1/600 with the frame count and durations of the frame
// timing, upright pictures, and the lower-left 1024 x 1024 of a larger window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_MOVIE.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/graphics/support/movie_probe.h"

namespace {

class MovieGL : public ::testing::Test {
protected:
	std::string dir;
	void SetUp() override
	{
		if (!MOVT_have_ffprobe()) GTEST_SKIP() << "ffprobe/ffmpeg not installed";
		OGL_init_scratch();
		dir = MOVT_reset_recorder("movie_gl", 50.0f);
		mnw.win_x = mnw.win_y = 0;
		mnw.col_res_now = 32;
		mnw.set_res_now = 0;
	}
	void TearDown() override
	{
		MOV_close();
		if (mnw.window) MACIBM_releasecontext();
	}
	void open_window(int w, int h)
	{
		mnw.x_res_now = w, mnw.y_res_now = h;
		ASSERT_EQ(MACIBM_getcontext(), 1);
		MOV_init();
		ASSERT_EQ(mnw.has_QT_movie, 1);
	}
	// One frame of the loop: the picture (top half red over a blue bottom, a green strip along
	// the left edge), the swap, then the grab.
	void frame(int w, int h)
	{
		glViewport(0, 0, w, h);
		glDisable(GL_SCISSOR_TEST);
		glClearColor(0, 0, 1, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		glEnable(GL_SCISSOR_TEST);
		glScissor(0, h / 2, w, h - h / 2);
		glClearColor(1, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		glScissor(0, 0, w / 8, h);
		glClearColor(0, 1, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		glDisable(GL_SCISSOR_TEST);
		SYS_SwapBuffers();
		if (mnw.movie_in_prog) MOV_addframe();
	}
	// Records `seconds` of simulated time at `sim_fps` and stops.
	std::string record(int w, int h, float sim_fps, float seconds)
	{
		MOV_toggle();
		EXPECT_EQ(mnw.movie_in_prog, 1);
		int n = (int)std::lround(seconds * sim_fps);
		for (int i = 0; i < n; i++) {
			mnw.real_time += 1.0f / sim_fps;
			frame(w, h);
		}
		MOV_toggle();
		EXPECT_EQ(mnw.movie_in_prog, 0);
		return stl.movie_actual_path;
	}
	static void expect_rgb(const std::vector<unsigned char>& rgb, int w, int x, int y_top, int r,
	                       int g, int b)
	{
		const unsigned char* q = &rgb[((size_t)y_top * w + x) * 3];
		EXPECT_NEAR(q[0], r, 30) << "at " << x << "," << y_top;
		EXPECT_NEAR(q[1], g, 30) << "at " << x << "," << y_top;
		EXPECT_NEAR(q[2], b, 30) << "at " << x << "," << y_top;
	}
};

struct timing_case {
	const char* name;
	float sim_fps, movie_fps;
	int frames, duration;  // frames added in 3 s, each lasting duration / 600 s
};

class MovieTiming : public MovieGL, public ::testing::WithParamInterface<timing_case> {};

// Three seconds recorded: every frame interval of the movie rate gives one frame lasting the
// real time since the last, capped at 0.1 s; the frames are the upright, scaled screen.
TEST_P(MovieTiming, ThreeSecondTakeHasTheTimedFrames)
{
	const timing_case& c = GetParam();
	open_window(640, 480);
	mnw.movie_framerate = c.movie_fps;
	std::string path = record(640, 480, c.sim_fps, 3.0f);
	EXPECT_EQ(path, dir + "untitled take-1.mov");
	EXPECT_TRUE(GFXT_alerts().empty());

	movie_probe p = MOVT_probe(path);
	ASSERT_TRUE(p.ok);
	EXPECT_EQ(p.streams, 1);
	EXPECT_EQ(p.codec_name, "mjpeg");
	EXPECT_EQ(p.time_base, "1/600");
	EXPECT_EQ(p.width, 320);
	EXPECT_EQ(p.height, 240);
	EXPECT_EQ(p.frames, c.frames);
	ASSERT_EQ((int)p.durations.size(), c.frames);
	for (int i = 0; i < c.frames; i++) EXPECT_EQ(p.durations[i], c.duration) << "frame " << i;

	std::vector<unsigned char> rgb = MOVT_frame_rgb(path, c.frames / 2, 320, 240);
	ASSERT_FALSE(rgb.empty());
	expect_rgb(rgb, 320, 160, 40, 255, 0, 0);   // top: red
	expect_rgb(rgb, 320, 160, 200, 0, 0, 255);  // bottom: blue
	expect_rgb(rgb, 320, 10, 180, 0, 255, 0);   // left strip, scaled with the rest
	expect_rgb(rgb, 320, 60, 180, 0, 0, 255);   // beyond the strip's 1/8 of the width
}

INSTANTIATE_TEST_SUITE_P(
    Rates, MovieTiming,
    ::testing::Values(
        // 64 frames a second drawn, 16 recorded: every fourth frame, trunc(600 / 16) = 37 units
        timing_case{"fast_sim", 64.0f, 16.0f, 48, 37},
        // 5 frames a second drawn, 20 wanted: every frame, held at 60 units (0.1 s), not 120
        timing_case{"slow_sim", 5.0f, 20.0f, 15, 60}),
    [](const ::testing::TestParamInfo<timing_case>& i) { return std::string(i.param.name); });

// A window wider than the grab is recorded from its lower-left 1024 x 1024 pixels.
TEST_F(MovieGL, WideWindowIsGrabbedFromItsLowerLeft)
{
	open_window(1280, 1024);
	mnw.movie_dx = 256, mnw.movie_dy = 256;
	mnw.movie_framerate = 10.0f;
	std::string path = record(1280, 1024, 8.0f, 2.0f);  // every frame, 0.125 s each
	movie_probe p = MOVT_probe(path);
	ASSERT_TRUE(p.ok);
	EXPECT_EQ(p.frames, 16);
	ASSERT_EQ(p.durations.size(), 16u);
	EXPECT_EQ(p.durations[0], 60);
	std::vector<unsigned char> rgb = MOVT_frame_rgb(path, 5, 256, 256);
	ASSERT_FALSE(rgb.empty());
	expect_rgb(rgb, 256, 128, 100, 255, 0, 0);
	expect_rgb(rgb, 256, 128, 156, 0, 0, 255);
	// The green strip is 1280 / 8 = 160 pixels, 40 of the 256 movie pixels when 1024 columns
	// are grabbed (it would be 32 if the whole width were squeezed in).
	expect_rgb(rgb, 256, 20, 200, 0, 255, 0);
	expect_rgb(rgb, 256, 36, 200, 0, 255, 0);
	expect_rgb(rgb, 256, 60, 200, 0, 0, 255);
}

}  // namespace

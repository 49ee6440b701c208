// Movie files without OpenGL: the platform writer fed frames directly (track, time scale,
// durations, orientation and scaling as a player reads them back), refusal of unwritable paths
// and bad frames, and the recorder's take files, numbering, notices and stop rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_MOVIE.h"
#include "platform/sys_movie.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/graphics/support/movie_probe.h"

namespace fs = std::filesystem;

namespace {

#define NEED_FFPROBE() \
	if (!MOVT_have_ffprobe()) GTEST_SKIP() << "ffprobe/ffmpeg not installed"

// A frame as OpenGL reads it: rows bottom first, each row padded to 4 bytes. The four
// quadrants are red (top left), green (top right), blue (bottom left) and white (bottom right).
static std::vector<unsigned char> quadrant_frame(int w, int h, int bytes)
{
	int row = (w * bytes + 3) & ~3;
	std::vector<unsigned char> px((size_t)row * h, 0);
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++) {
			int top = y >= h / 2, right = x >= w / 2;
			unsigned char c[3] = {0, 0, 0};
			if (top && !right) c[0] = 255;
			if (top && right) c[1] = 255;
			if (!top && !right) c[2] = 255;
			if (!top && right) c[0] = c[1] = c[2] = 255;
			unsigned char* p = &px[(size_t)y * row + (size_t)x * bytes];
			p[0] = c[0], p[1] = c[1], p[2] = c[2];
			if (bytes == 4) p[3] = 255;
		}
	return px;
}

// ---- The platform writer ----------------------------------------------------------------

struct writer_case {
	const char* name;
	int src_w, src_h, bytes;  // frames handed in
	int dx, dy;               // movie size
	int frames, duration;     // frames added, each lasting duration / 600 s
};

class MovieWriter : public ::testing::TestWithParam<writer_case> {};

// Three seconds of frames come back as one MJPEG track at 1/600 with every frame, upright and
// scaled whole into the movie size.
TEST_P(MovieWriter, ThreeSecondsReadBackAsOneJpegTrack)
{
	NEED_FFPROBE();
	const writer_case& c = GetParam();
	std::string path = MOVT_test_folder("movie_writer") + std::string(c.name) + ".mov";
	int err = 1, stage = -1;
	sys_movie_t* m = SYS_MovieOpen(path.c_str(), c.dx, c.dy, &err, &stage);
	ASSERT_NE(m, nullptr) << err;
	std::vector<unsigned char> px = quadrant_frame(c.src_w, c.src_h, c.bytes);
	for (int i = 0; i < c.frames; i++)
		ASSERT_EQ(SYS_MovieAddFrame(m, px.data(), c.src_w, c.src_h, c.bytes, c.duration, nullptr), 0);
	EXPECT_EQ(SYS_MovieFrames(m), c.frames);
	ASSERT_EQ(SYS_MovieClose(m), 0);

	movie_probe p = MOVT_probe(path);
	ASSERT_TRUE(p.ok);
	EXPECT_EQ(p.streams, 1);
	EXPECT_EQ(p.codec_type, "video");
	EXPECT_EQ(p.codec_name, "mjpeg");
	EXPECT_EQ(p.time_base, "1/600");
	EXPECT_EQ(p.width, c.dx);
	EXPECT_EQ(p.height, c.dy);
	EXPECT_EQ(p.frames, c.frames);
	ASSERT_EQ((int)p.pts.size(), c.frames);
	for (int i = 0; i < c.frames; i++) {
		EXPECT_EQ(p.pts[i], (long)i * c.duration) << "frame " << i;
		EXPECT_EQ(p.durations[i], c.duration) << "frame " << i;
	}

	std::vector<unsigned char> rgb = MOVT_frame_rgb(path, c.frames - 1, c.dx, c.dy);
	ASSERT_FALSE(rgb.empty());
	auto at = [&](int x, int y_from_top) { return &rgb[((size_t)y_from_top * c.dx + x) * 3]; };
	struct { int x, y, r, g, b; } want[] = {
	    {c.dx / 4, c.dy / 4, 255, 0, 0},           {3 * c.dx / 4, c.dy / 4, 0, 255, 0},
	    {c.dx / 4, 3 * c.dy / 4, 0, 0, 255},       {3 * c.dx / 4, 3 * c.dy / 4, 255, 255, 255},
	};
	for (auto& w : want) {
		const unsigned char* q = at(w.x, w.y);
		EXPECT_NEAR(q[0], w.r, 24) << w.x << "," << w.y;
		EXPECT_NEAR(q[1], w.g, 24) << w.x << "," << w.y;
		EXPECT_NEAR(q[2], w.b, 24) << w.x << "," << w.y;
	}
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MovieWriter,
    ::testing::Values(
        // a 60 Hz screen recorded at 20 frames a second
        writer_case{"rgba_20fps", 640, 480, 4, 320, 240, 60, 30},
        // a slow simulator: every frame held at the 0.1 s ceiling, odd RGB rows padded to 4
        writer_case{"rgb_slow_odd", 333, 201, 3, 161, 160, 30, 60},
        // scaled up: a small window into the largest movie
        writer_case{"rgba_up", 200, 150, 4, 1024, 768, 3, 600}),
    [](const ::testing::TestParamInfo<writer_case>& i) { return std::string(i.param.name); });

// A file that cannot be created is reported at the file stage and leaves nothing behind.
TEST(MovieWriterRefusals, UnwritablePathFailsAtTheFileStage)
{
	std::string dir = MOVT_test_folder("movie_refuse");
	std::ofstream(dir + "plain_file") << "x";
	const std::string paths[] = {dir + "plain_file/take.mov", dir + "no_such_folder/take.mov"};
	for (const std::string& path : paths) {
		int err = 0, stage = 0;
		EXPECT_EQ(SYS_MovieOpen(path.c_str(), 320, 240, &err, &stage), nullptr) << path;
		EXPECT_LT(err, 0);
		EXPECT_EQ(stage, SYS_MOVIE_FAIL_FILE);
		EXPECT_FALSE(fs::exists(path));
	}
}

// Bad sizes and frames are refused without harm; the take stays whole and playable.
TEST(MovieWriterRefusals, BadArgumentsAreRefusedAndTheTakeSurvives)
{
	std::string path = MOVT_test_folder("movie_bad") + "bad.mov";
	int err = 0, stage = 0;
	EXPECT_EQ(SYS_MovieOpen(path.c_str(), 0, 240, &err, &stage), nullptr);
	EXPECT_EQ(SYS_MovieOpen(path.c_str(), 320, 99999, &err, &stage), nullptr);
	EXPECT_EQ(SYS_MovieOpen("", 320, 240, &err, &stage), nullptr);

	sys_movie_t* m = SYS_MovieOpen(path.c_str(), 320, 240, &err, &stage);
	ASSERT_NE(m, nullptr);
	std::vector<unsigned char> px = quadrant_frame(64, 48, 4);
	EXPECT_LT(SYS_MovieAddFrame(m, nullptr, 64, 48, 4, 30, nullptr), 0);
	EXPECT_LT(SYS_MovieAddFrame(m, px.data(), 64, 48, 2, 30, nullptr), 0);
	EXPECT_LT(SYS_MovieAddFrame(m, px.data(), 0, 48, 4, 30, nullptr), 0);
	EXPECT_LT(SYS_MovieAddFrame(m, px.data(), 64, 48, 4, 0, nullptr), 0);
	EXPECT_LT(SYS_MovieAddFrame(nullptr, px.data(), 64, 48, 4, 30, nullptr), 0);
	EXPECT_EQ(SYS_MovieAddFrame(m, px.data(), 64, 48, 4, 30, nullptr), 0);
	EXPECT_EQ(SYS_MovieFrames(m), 1);
	EXPECT_EQ(SYS_MovieClose(m), 0);
	if (MOVT_have_ffprobe()) {
		EXPECT_EQ(MOVT_probe(path).frames, 1);
	}
}

// ---- The recorder's takes ---------------------------------------------------------------

class Recorder : public ::testing::Test {
protected:
	std::string dir;
	void SetUp() override
	{
		dir = MOVT_reset_recorder("recorder", 100.0f);
		MOV_init();
	}
	void TearDown() override { MOV_close(); }
	// Starts a take and stops it a simulated 1.5 s later.
	void record_take()
	{
		MOV_toggle();
		ASSERT_EQ(mnw.movie_in_prog, 1);
		mnw.real_time += 1.5f;
		MOV_toggle();
		ASSERT_EQ(mnw.movie_in_prog, 0);
	}
	std::string last_alert(int line = 0) const
	{
		return GFXT_alerts().empty() ? "" : GFXT_alerts().back().lines[line];
	}
};

TEST_F(Recorder, TakesAreNumberedAndRestartAfterANewName)
{
	ASSERT_EQ(mnw.has_QT_movie, 1);
	record_take();
	EXPECT_EQ(stl.movie_actual_path, dir + "untitled take-1.mov");
	record_take();
	EXPECT_EQ(stl.movie_actual_path, dir + "untitled take-2.mov");
	EXPECT_TRUE(fs::exists(dir + "untitled take-1.mov"));
	EXPECT_TRUE(fs::exists(dir + "untitled take-2.mov"));

	// What the file dialog does on a new choice: a full path in the program folder, take 0.
	stl.movie_entered_name = "approach";
	stl.movie_entered_path = dir + "approach";
	mnw.movie_take = 0;
	record_take();
	EXPECT_EQ(stl.movie_actual_path, dir + "approach take-1.mov");
	EXPECT_TRUE(fs::exists(dir + "approach take-1.mov"));
	EXPECT_TRUE(GFXT_alerts().empty());
}

// A first start, with nothing set yet: the takes are "untitled" ones of 320 x 240 at 20 frames
// a second in the program folder.
TEST_F(Recorder, AFirstStartRecordsUntitledTakesAtTheDefaultSize)
{
	MOV_close();
	stl.movie_entered_name.clear();
	stl.movie_entered_path.clear();
	mnw.movie_dx = mnw.movie_dy = 0;
	mnw.movie_framerate = 0.0f;
	mnw.movie_take = 7;
	MOV_init();
	EXPECT_EQ(mnw.movie_dx, 320);
	EXPECT_EQ(mnw.movie_dy, 240);
	EXPECT_EQ(mnw.movie_framerate, 20.0f);
	EXPECT_EQ(stl.movie_entered_name, "untitled");
	record_take();
	EXPECT_EQ(stl.movie_actual_path, dir + "untitled take-1.mov");
	EXPECT_TRUE(fs::exists(dir + "untitled take-1.mov"));
}

// A folder chosen outside the program folder is used as it stands.
TEST_F(Recorder, AFullPathElsewhereIsKept)
{
	std::string other = MOVT_test_folder("recorder_other");
	stl.movie_entered_path = other + "flight";
	record_take();
	EXPECT_EQ(stl.movie_actual_path, other + "flight take-1.mov");
	EXPECT_TRUE(fs::exists(other + "flight take-1.mov"));
}

TEST_F(Recorder, StopWithinOneSecondIsIgnored)
{
	MOV_toggle();
	mnw.real_time += 0.5f;
	MOV_toggle();
	EXPECT_EQ(mnw.movie_in_prog, 1);
	mnw.real_time += 0.5f;
	MOV_toggle();
	EXPECT_EQ(mnw.movie_in_prog, 0);
	EXPECT_TRUE(GFXT_alerts().empty());
}

TEST_F(Recorder, DirectStartWhileRecordingIsANoticeAndCostsATake)
{
	MOV_startrecord();
	MOV_startrecord();
	ASSERT_EQ(GFXT_alerts().size(), 1u);
	EXPECT_EQ(last_alert(0), "Trying to create a movie but one already exists");
	EXPECT_EQ(last_alert(1), dir + "untitled take-2.mov");
	EXPECT_EQ(GFXT_alerts().back().type, 16);
	EXPECT_EQ(mnw.movie_take, 2);
	EXPECT_EQ(mnw.movie_in_prog, 1);  // the first take goes on
	EXPECT_FALSE(fs::exists(dir + "untitled take-2.mov"));
}

TEST_F(Recorder, StopWithNothingOpenIsANotice)
{
	mnw.real_time += 5.0f;
	MOV_stoprecord();
	ASSERT_EQ(GFXT_alerts().size(), 1u);
	EXPECT_EQ(last_alert(0), "Cannot finish record of a movie that was not started!");
	EXPECT_EQ(GFXT_alerts().back().type, 16);
}

// A folder that cannot take the file: the user is told, the program and the take count go on.
TEST_F(Recorder, UnwritableFileIsANoticeNotAnEnd)
{
	std::ofstream(dir + "not_a_folder") << "x";
	stl.movie_entered_path = dir + "not_a_folder/untitled";
	MOV_toggle();
	EXPECT_EQ(mnw.movie_in_prog, 0);
	EXPECT_EQ(mnw.movie_take, 1);
	ASSERT_EQ(GFXT_alerts().size(), 1u);
	const seen_alert& a = GFXT_alerts().back();
	EXPECT_EQ(a.type, 16);
	EXPECT_EQ(a.lines[0], "Could not CreateMovieFile.");
	EXPECT_EQ(a.lines[1], dir + "not_a_folder/untitled take-1.mov");
	EXPECT_EQ(a.lines[2], "(CreateMovieFile failed)");
	EXPECT_EQ(a.lines[3].front(), '(');
	// The next try in a good folder works.
	stl.movie_entered_path = "untitled";
	record_take();
	EXPECT_TRUE(fs::exists(dir + "untitled take-2.mov"));
}

TEST_F(Recorder, TooLongPathIsRefused)
{
	stl.movie_entered_path = dir + std::string(480, 'm');
	MOV_startrecord();
	ASSERT_FALSE(GFXT_alerts().empty());
	EXPECT_EQ(last_alert(0), "String too long!");
	EXPECT_EQ(GFXT_alerts().back().type, 16);  // a notice: the program goes on
	EXPECT_EQ(mnw.movie_in_prog, 0);
}

TEST_F(Recorder, WithoutMovieSupportNothingRecords)
{
	mnw.has_QT_movie = 0;
	MOV_toggle();
	EXPECT_EQ(mnw.movie_in_prog, 0);
	EXPECT_EQ(mnw.movie_take, 0);
	EXPECT_FALSE(fs::exists(dir + "untitled take-1.mov"));
}

// Quitting right after a start still leaves a complete, readable file.
TEST_F(Recorder, ShutdownFinishesEvenAShortTake)
{
	NEED_FFPROBE();
	MOV_toggle();
	mnw.real_time += 0.2f;
	MOV_close();
	EXPECT_EQ(mnw.movie_in_prog, 0);
	EXPECT_EQ(mnw.has_QT_movie, 0);
	// An unfinished file has no index and no player (nor ffprobe) reads it.
	EXPECT_TRUE(MOVT_probe(dir + "untitled take-1.mov").ok);
}

}  // namespace

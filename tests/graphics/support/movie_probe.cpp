// Runs ffprobe / ffmpeg on a movie file and parses what they print.
#include "tests/graphics/support/movie_probe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "framework/hl_types.h"
#include "tests/graphics/support/gfx_support.h"

// Output of a shell command (paths are quoted; test paths hold no single quote).
static std::string run(const std::string& cmd, int* status)
{
	std::string out;
	FILE* p = popen(cmd.c_str(), "r");
	// A shell that can't be started gives -1, so callers need only compare the status with 0:
	// pclose also returns 0 only when the command exited with 0.
	if (!p) {
		*status = -1;
		return out;
	}
	char buf[4096];
	size_t n;
	while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
	*status = pclose(p);
	return out;
}

static std::string quoted(const std::string& path)
{
	return "'" + path + "'";
}

// Must be called while a test runs, as current_test_info is null outside one.
std::string MOVT_test_folder(const char* tag)
{
	const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
	std::string name = std::string("movie_") + tag + "_" + t->test_suite_name() + "_" + t->name();
	// Parameterised tests have slashes in their names, as in "Sizes/Movie.Plays/0", which would
	// otherwise name nested folders.
	for (char& c : name)
		if (c == '/') c = '_';
	return GFXT_temp_folder(name.c_str());
}

// Only the exit statuses count, since the output is discarded; the shell reports a program it
// can't find with a nonzero status.
int MOVT_have_ffprobe()
{
	int s1, s2;
	run("ffprobe -version >/dev/null 2>&1", &s1);
	run("ffmpeg -version >/dev/null 2>&1", &s2);
	return s1 == 0 && s2 == 0;
}

movie_probe MOVT_probe(const std::string& path)
{
	movie_probe r{};
	int status;
	std::string out = run("ffprobe -v error -count_frames -show_entries "
	                      "stream=index,codec_name,codec_type,time_base,width,height,nb_read_frames "
	                      "-of default=noprint_wrappers=1 " + quoted(path) + " 2>/dev/null",
	                      &status);
	// A failed run returns the zeroed record, with ok at 0 and no packets.
	if (status != 0) return r;
	r.ok = 1;
	std::istringstream in(out);
	std::string line;
	while (std::getline(in, line)) {
		size_t eq = line.find('=');
		if (eq == std::string::npos) continue;
		std::string k = line.substr(0, eq), v = line.substr(eq + 1);
		// Each stream's fields start with its index line, so counting those lines also tells which
		// stream the following fields belong to.
		if (k == "index") r.streams++;
		if (r.streams != 1) continue;  // the fields of the first stream
		if (k == "codec_name") r.codec_name = v;
		if (k == "codec_type") r.codec_type = v;
		if (k == "time_base") r.time_base = v;
		if (k == "width") r.width = atoi(v.c_str());
		if (k == "height") r.height = atoi(v.c_str());
		if (k == "nb_read_frames") r.frames = atoi(v.c_str());
	}
	out = run("ffprobe -v error -select_streams v:0 -show_entries packet=pts,duration "
	          "-of csv=p=0 " + quoted(path) + " 2>/dev/null",
	          &status);
	std::istringstream pk(out);
	while (std::getline(pk, line)) {
		long pts = 0, dur = 0;
		// A line counts only when both numbers parse, so pts and durations stay the same length:
		// "30,30" adds one entry to each, "N/A,30" adds none.
		if (sscanf(line.c_str(), "%ld,%ld", &pts, &dur) == 2) {
			r.pts.push_back(pts);
			r.durations.push_back(dur);
		}
	}
	return r;
}

std::vector<unsigned char> MOVT_frame_rgb(const std::string& path, int n, int w, int h)
{
	int status;
	// The backslash keeps the comma inside eq(), as a bare comma would separate two filters; frame
	// 3 gives select=eq(n\,3).
	std::string out = run("ffmpeg -v error -i " + quoted(path) + " -vf 'select=eq(n\\," +
	                      std::to_string(n) + ")' -frames:v 1 -f rawvideo -pix_fmt rgb24 - 2>/dev/null",
	                      &status);
	// The size check also catches a frame past the end or a picture of another size: 320 x 240
	// needs exactly 230400 bytes.
	if (status != 0 || out.size() != (size_t)w * h * 3) return {};
	return std::vector<unsigned char>(out.begin(), out.end());
}

std::string MOVT_reset_recorder(const char* tag, float real_time)
{
	GFXT_capture_alerts();
	GFXT_reset_alerts();
	std::string dir = MOVT_test_folder(tag);
	app_path = dir;
	stl.movie_entered_name = "untitled";
	stl.movie_entered_path = "untitled";
	mnw.movie_take = 0;
	mnw.movie_dx = 320, mnw.movie_dy = 240;
	mnw.movie_framerate = 20.0f;
	mnw.top_win = 0;
	mnw.real_time = real_time;
	return dir;
}

// Movie recording: file naming and take numbers, the frame grab after each swap, the frame
// timing (at most movie_framerate frames a second, each lasting the real time since the last
// one but never more than 0.1 s) and the failure messages. The file itself is written by the
// platform's movie writer.
#include "graphics/HL_MOVIE.h"

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_BITMAP.h"
#include "platform/sys_files.h"
#include "platform/sys_gl.h"
#include "platform/sys_movie.h"
#include "platform/sys_time.h"

#define MOV_GRAB_MAX 1024       // the grab is at most the scratch image's 1024 x 1024 pixels
#define MOV_MIN_DURATION 1      // units of 1/600 s
#define MOV_MAX_DURATION 60     // 0.1 s: a slow simulator gives a movie faster than real time
#define MOV_SETTLE_SECONDS 1.0f // the wait after opening a file, and the least length of a take

static sys_movie_t* g_movie;    // the open take, null when none is open
static float start_time;        // mnw.real_time when the take started
static float prev_time;         // mnw.real_time when the last frame was added

// Alerts return to the window the user was in, unless that is itself an alert or dialog.
static int mov_return_window()
{
	return mnw.top_win >= 996 ? 0 : mnw.top_win;
}

// A movie failure costs the take, never the flight: the user is told and the program goes on.
void MOV_alert(string msg, string file, const char* code, int err)
{
	MACIBM_alert(mov_return_window(), msg, file, code, "(" + std::to_string(err) + ")", 16);
}

// Ends the take at once (after a failure), keeping whatever the writer can still finish.
static void mov_abandon()
{
	sys_movie_t* m = g_movie;
	g_movie = nullptr;
	mnw.movie_in_prog = 0;
	if (m) SYS_MovieClose(m);
}

// "<entered path> take-<n>.mov", inside the program folder unless the path is already there or
// names a folder of its own from the root.
static string mov_take_path(int take)
{
	const string& entered = stl.movie_entered_path;
	string base = entered;
	int is_full = !entered.empty() && entered[0] == '/';
	if (!is_full && entered.compare(0, app_path.size(), app_path) != 0) base = app_path + entered;
	return base + " take-" + std::to_string(take) + ".mov";
}

// Values from the preferences or the settings window, held within the window's limits.
static int mov_side(int v)
{
	return v < 160 ? 160 : (v > 1024 ? 1024 : v);
}

static float mov_rate()
{
	float r = mnw.movie_framerate;
	if (!(r >= 10.0f)) return 10.0f;  // NaN too
	return r > 99.0f ? 99.0f : r;
}

// Runs once at start-up, after the records are zeroed and before the preferences are read,
// so these are the settings of a first start; the preferences replace size and rate.
void MOV_init()
{
	mnw.movie_dx = 320;
	mnw.movie_dy = 240;
	mnw.movie_framerate = 20.0f;
	mnw.movie_take = 0;
	stl.movie_entered_name = "untitled";
	stl.movie_entered_path = "untitled";
	mnw.has_QT_movie = SYS_MovieAvailable();
	mnw.movie_in_prog = 0;
}

void MOV_toggle()
{
	if (!mnw.has_QT_movie) return;
	if (!mnw.movie_in_prog)
		MOV_startrecord();
	else
		MOV_stoprecord();
}

void MOV_startrecord()
{
	mnw.movie_take++;
	stl.movie_actual_path = mov_take_path(mnw.movie_take);
	if (g_movie) {
		MACIBM_alert(mov_return_window(), "Trying to create a movie but one already exists",
		             stl.movie_actual_path, "", "", 16);
		return;
	}
	if (checklen(stl.movie_actual_path.c_str()) >= 500) return;  // after the fatal alert's test hook

	mnw.movie_dx = mov_side(mnw.movie_dx);
	mnw.movie_dy = mov_side(mnw.movie_dy);
	int err = 0, stage = 0;
	string native = SYS_ResolvePath(stl.movie_actual_path);
	g_movie = SYS_MovieOpen(native.c_str(), mnw.movie_dx, mnw.movie_dy, &err, &stage);
	if (!g_movie) {
		if (stage == SYS_MOVIE_FAIL_FILE)
			MOV_alert("Could not CreateMovieFile.", stl.movie_actual_path,
			          "(CreateMovieFile failed)", err);
		else
			MOV_alert("Could not CompressSequenceBegin.", "", "(CompressSequenceBegin failed.)", err);
		return;
	}

	// Let the first frame come from a settled display: the menu or key that started the take
	// has had a second to close.
	float t0 = time_sec();
	while (time_sec() - t0 < MOV_SETTLE_SECONDS) SYS_Sleep(10);

	mnw.movie_in_prog = 1;
	start_time = prev_time = mnw.real_time;
}

// Reads the lower-left part of the frame just shown (at most 1024 x 1024 pixels) into the
// scratch image, bottom row first. 0 when the window has no pixels.
static int mov_grab(int* cap_x, int* cap_y)
{
	*cap_x = mnw.x_res_now < 0 ? 0 : (mnw.x_res_now > MOV_GRAB_MAX ? MOV_GRAB_MAX : mnw.x_res_now);
	*cap_y = mnw.y_res_now < 0 ? 0 : (mnw.y_res_now > MOV_GRAB_MAX ? MOV_GRAB_MAX : mnw.y_res_now);
	if (*cap_x < 1 || *cap_y < 1) return 0;
	if (!scratch_array) OGL_init_scratch();
	// The back buffer: it still holds the frame when the swap copies (as the software renderer
	// does), and it is the frame itself when this runs just before the swap. The front buffer
	// of a window cannot be read back reliably (the software renderer gives black).
	glReadBuffer(GL_BACK);
	glPixelStorei(GL_PACK_ALIGNMENT, 4);
	glReadPixels(0, 0, *cap_x, *cap_y, GL_RGBA, GL_UNSIGNED_BYTE, scratch_array);
	return 1;
}

void MOV_addframe()
{
	if (!g_movie) return;
	float del_time = mnw.real_time - prev_time;
	if (del_time < 1.0f / mov_rate()) return;

	int cap_x, cap_y;
	if (!mov_grab(&cap_x, &cap_y)) return;
	prev_time = mnw.real_time;
	int duration = (int)(del_time * 600.0f);
	if (duration < MOV_MIN_DURATION) duration = MOV_MIN_DURATION;
	if (duration > MOV_MAX_DURATION) duration = MOV_MAX_DURATION;

	int stage = 0;
	int err = SYS_MovieAddFrame(g_movie, scratch_array, cap_x, cap_y, 4, duration, &stage);
	if (err == 0) return;
	// Close first: the alert runs frame-loop passes, which must not add frames to a broken take.
	mov_abandon();
	if (stage == SYS_MOVIE_FAIL_FILE)
		MOV_alert("Could not AddMediaSample.", stl.movie_actual_path, "AddMediaSample failed.", err);
	else
		MOV_alert("Could not CompressSequenceFrame.", "", "(CompressSequenceBegin failed.)", err);
}

// Finishes the open take whatever its length.
static void mov_finish()
{
	sys_movie_t* m = g_movie;
	g_movie = nullptr;
	mnw.movie_in_prog = 0;
	int err = SYS_MovieClose(m);
	if (err != 0)
		MOV_alert("Could not AddMovieResource.", stl.movie_actual_path, "(AddMovieResource failed.)",
		          err);
}

void MOV_stoprecord()
{
	if (mnw.real_time < start_time + MOV_SETTLE_SECONDS) return;
	if (!g_movie) {
		mnw.movie_in_prog = 0;
		MACIBM_alert(mov_return_window(), "Cannot finish record of a movie that was not started!",
		             "", "", "", 16);
		return;
	}
	mov_finish();
}

void MOV_close()
{
	// At shutdown even a take shorter than a second is finished, so its file is playable.
	if (g_movie) mov_finish();
	mnw.movie_in_prog = 0;
	mnw.has_QT_movie = 0;
}

// Aircraft that are not simulated here: network aircraft moved by dead reckoning between
// their snapshots, and the user's aircraft restored from the flight record during a replay.
#include "flight/REPLAY.h"

#include "flight/SNAP.h"
#include "devices/HL_SOUND.h"
#include "devices/HL_SPEECH.h"
#include "flight/INTEG_acf.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

#define LAST_WARNING_SLOT 220  // slots 121 to 220 hold a recorder file's warning sounds

static float prev_time;

void REPLAY_reset() { prev_time = 0.0f; }

void update_with_net(int p)
{
	if (mnw.paused || p < 0 || p >= ACF_MAX) return;
	flt_struct& f = flt[p];
	float prd = mnw.top_win != 0 ? mnw.prd_UI : mnw.prd_FM;
	f.dob_x += f.vx * prd;
	f.dob_y += f.vy * prd;
	f.dob_z += f.vz * prd;
	// The rates are body rates: the increment multiplies on the right.
	float inc[4];
	init_quaternion(f.Rrad * prd * con.radtodeg, f.Qrad * prd * con.radtodeg, f.Prad * prd * con.radtodeg, inc);
	mul_quat(f.q, inc, f.q);
	quat_to_euler(f.q, &f.psi, &f.the, &f.phi);
}

static float clock_change(int mode, float dt)
{
	switch (mode) {
	case 2: return -5.0f * dt;
	case 3: return -dt;
	case 4: return -0.2f * dt;
	case 6: return 0.2f * dt;
	case 7: return dt;
	case 8: return 5.0f * dt;
	default: return 0.0f;
	}
}

static int in_use(int slot) { return pat.snap[slot].chr_dat[0] != 0; }
static float stamp(int slot) { return pat.snap[slot].lcl_tot_time[1]; }

// Scans the whole ring for the record's time span and restores the aircraft from every pair
// of neighbouring snapshots that brackets the clock: 1 when one did.
static int restore_from_record(float clock)
{
	int got_dat = 0;
	pat.lotime = 999999.9f;
	pat.hitime = -999999.9f;
	for (int c = 0; c < PATH_SNAPS; c++) {
		int loc = c, hic = (c + 1) % PATH_SNAPS;
		if (!in_use(loc)) continue;
		float lo = stamp(loc);
		if (lo < pat.lotime) pat.lotime = lo;
		if (lo > pat.hitime) pat.hitime = lo;
		if (!in_use(hic)) continue;
		float hi = stamp(hic);
		if (!(lo <= clock && clock <= hi)) continue;
		float part2 = hi == lo ? 0.5f : (clock - lo) / (hi - lo);
		snap_recall(pat.snap[loc], pat.snap[hic], part2);
		got_dat = 1;
	}
	return got_dat;
}

// Between two clocks, in either order. The earlier end is left out: a pass that ends exactly
// on an event and the next one that starts there would otherwise both play it.
static int crossed(float t, float a, float b)
{
	float lo = a < b ? a : b, hi = a < b ? b : a;
	return lo < t && t <= hi;
}

// Warnings and spoken texts between the last replay clock and this one. A warning whose
// sound would lie past the last warning slot has no sound to play and is passed over.
static void replay_events(float clock)
{
	for (size_t i = 0; i < pat.warn.size(); i++) {
		if (!crossed(pat.warn[i].time, prev_time, clock)) continue;
		if (121 + i > LAST_WARNING_SLOT) continue;
		SOUND_play_buffer(121 + (int)i, 1.0f, 1.0f);
	}
	for (const text_struct& t : pat.text)
		if (crossed(t.time, prev_time, clock)) SPEECH_speakstring(t.text_str, 0);
}

void update_with_replay()
{
	int mode = mnw.replay_mode;
	mnw.totl_time += clock_change(mode, mnw.prd_FM);
	int got_dat = restore_from_record(mnw.totl_time);
	if (mode == 6 || mode == 7) replay_events(mnw.totl_time);
	prev_time = mnw.totl_time;
	if (!got_dat) mnw.replay_mode = 5;
	if (pat.lotime < pat.hitime) {
		if (mode == 1) mnw.totl_time = pat.lotime;
		if (mode == 9) mnw.totl_time = pat.hitime;
		mnw.totl_time = fltlim(mnw.totl_time, pat.lotime, pat.hitime);
	}
}

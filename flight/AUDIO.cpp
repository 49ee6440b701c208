// Cockpit audio of the user's aircraft. Everything plays through the sound slots the aircraft
// load filled; a sound the sound layer refuses (channel busy, sound off) is not retried.
#include "flight/AUDIO.h"

#include <cmath>

#include "devices/HL_SOUND.h"
#include "flight/AUTOPILOT.h"
#include "flight/INTEG_acf.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"

#define MORSE_LEN 24
#define SND_STALL 34
#define SND_GEAR_HORN 35
#define SND_SINK 46
#define SND_PULL 47
#define SND_GEAR_VOICE 48
#define SND_CAUTION 52
#define SND_CALLOUT_1000 53
#define SND_DOT 64
#define SND_DASH 65
#define SND_OUTER 66
#define SND_MIDDLE_DOT 67
#define SND_MIDDLE_DASH 68
#define SND_INNER 69
#define SND_CHATTER 71

static const int callout_ft[11] = {1000, 500, 400, 300, 200, 100, 50, 40, 30, 20, 10};

// International Morse code of A to Z: '.' dot, '-' dash.
static const char* const morse_code[26] = {".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",
                                           "....", "..",   ".---", "-.-",  ".-..", "--",   "-.",
                                           "---",  ".--.", "--.-", ".-.",  "...",  "-",    "..-",
                                           "...-", ".--",  "-..-", "-.--", "--.."};

static int type_snd[MORSE_LEN];
static float time_snd[MORSE_LEN + 1];
static int id_in_prog;
static float next_time;
static int chatter_scheduled;
static int o_blo[11];
static int old_OM_lit, old_MM_lit, old_IM_lit;
static int prev_otto_running;
static int o_stal_warn, o_gear_warn;

void AUDIO_reset()
{
	for (int k = 0; k < MORSE_LEN; k++) type_snd[k] = 0;
	for (int k = 0; k <= MORSE_LEN; k++) time_snd[k] = 0.0f;
	id_in_prog = 0;
	next_time = 0.0f;
	chatter_scheduled = 0;
	for (int& b : o_blo) b = 0;
	old_OM_lit = old_MM_lit = old_IM_lit = 0;
	prev_otto_running = 0;
	o_stal_warn = o_gear_warn = 0;
}

static void play(int slot) { SOUND_play_buffer(slot, 1.0f, 1.0f); }

// ---------------------------------------------------------------- evaluations of the motion step

// The speed gate keeps the warning quiet at rest on the ground. In the air it takes the true
// airspeed as well: deep in a stall the pitot, far off the airflow, reads a fraction of the
// speed (an airliner sinking at thousands of feet a minute read 30 kt), and the warning must not
// go out then.
void PLANE_stall_warning()
{
	const flt_struct& f = flt[0];
	float kts = f.v_ind_kts;
	if (!f.onground_any) kts = fmaxf(kts, f.AV_msc * con.msctokts);
	flt[0].stall_warning = (kts > 0.25f * veh[0].Vs_kts && f.alpha > veh[0].stall_warn_aoa) ? 1 : 0;
}

void PLANE_gpws_flags()
{
	const veh_struct& v = veh[0];
	if (!mnw.puff05 || !(v.warn1_EQ || v.warn2_EQ) || !stg.warn_bb) return;
	stg.BB_pullup = stg.BB_sinkrate = stg.BB_gear = 0;
	float h = flt[0].y_agl_mtr * con.mtrstoft;
	if (!(h < 2500.0f)) return;
	float vs = flt[0].vy * con.mtrstoft * 60.0f;
	float sink = -1000.0f - 1.6f * h, pull = -1500.0f - 2.2f * h;
	if (v.warn2_EQ) {
		sink = -1000.0f - 4.0f * h;
		pull = -1500.0f - 5.5f * h;
	}
	if (vs < pull) stg.BB_pullup = 1;
	else if (vs < sink) stg.BB_sinkrate = 1;
	else if (flt[0].gear_handle == 0 && h < 500.0f && flt[0].vy < 0.0f && flt[0].v_ind_kts < v.Vfe_kts)
		stg.BB_gear = 1;
}

// ---------------------------------------------------------------- Morse and chatter

// Queues the first four characters of an identifier: letters as dots and dashes, and after
// every character (a digit, a small letter or the string's end as well) a gap.
static void queue_identifier(const char* id)
{
	id_in_prog = 1;
	time_snd[0] = mnw.real_time;
	for (int k = 0; k < MORSE_LEN; k++) type_snd[k] = 0;
	int k = 0, ended = 0;
	for (int c = 0; c < 4; c++) {
		char ch = ended ? 0 : id[c];
		if (ch == 0) ended = 1;
		if (ch >= 'A' && ch <= 'Z')
			for (const char* s = morse_code[ch - 'A']; *s && k < MORSE_LEN; s++, k++) {
				type_snd[k] = *s == '.' ? 1 : 2;
				time_snd[k + 1] = time_snd[k] + (*s == '.' ? 0.4f : 0.8f);
			}
		if (k < MORSE_LEN) {
			type_snd[k] = 0;
			time_snd[k + 1] = time_snd[k] + 0.6f;
			k++;
		}
	}
}

static void morse_identifier()
{
	if (veh[0].beaconEQ && !id_in_prog) {
		static const int receivers[5] = {0, 1, 2, 3, 5};
		for (int r : receivers)
			if (nav.nav_type[r] != 0 && r == nav.audio_sel) {
				queue_identifier(nav.nav_id[r]);
				break;
			}
	}
	if (!id_in_prog) return;
	for (int k = 0; k < MORSE_LEN; k++)
		if (type_snd[k] != 0 && time_snd[k] < mnw.real_time) {
			play(type_snd[k] == 1 ? SND_DOT : SND_DASH);
			type_snd[k] = 0;
		}
	if (mnw.real_time > time_snd[0] + 5.0f) id_in_prog = 0;
}

static float unit_draw() { return (float)SYS_rand() / 32767.0f; }

static void radio_chatter()
{
	if (!mnw.radio_chatter_on || (nav.audio_sel != 10 && nav.audio_sel != 11)) return;
	if (env.planet != 0 || !(mnw.real_time > stl.verbal_timeout)) return;
	if (fpl.onfile || fpl.activated || atc.vectors_in_progress) return;
	if (!chatter_scheduled) {
		next_time = 5.0f + 25.0f * unit_draw();
		chatter_scheduled = 1;
	}
	if (!(mnw.real_time > next_time)) return;
	play(SND_CHATTER + 50 * SYS_rand() / 32768);
	float busy = fltlim(msc.radio_busy_fac, 0.0f, 1.0f);
	next_time = mnw.real_time + (60.0f - 58.0f * busy) * (0.5f + 1.5f * unit_draw());
}

void PLANE_morse_and_chatter()
{
	morse_identifier();
	radio_chatter();
}

// ---------------------------------------------------------------- alerts, markers, horns

static void voice_alerts_and_callouts()
{
	if (!mnw.puff05 || !(veh[0].warn1_EQ || veh[0].warn2_EQ) || !stg.warn_bb) return;
	if (stg.BB_pullup) play(SND_PULL);
	else if (stg.BB_sinkrate) play(SND_SINK);
	else if (stg.BB_gear) play(SND_GEAR_VOICE);

	// y_agl_mtr already stands for the gear's height above the ground: the equilibrium height
	// is not taken off a second time, or the call-outs would come late by that much.
	float h = flt[0].y_agl_mtr * con.mtrstoft;
	for (int t = 0; t < 11; t++) {
		int below = h < (float)callout_ft[t];
		if (!flt[0].onground_all && below && !o_blo[t]) play(SND_CALLOUT_1000 + t);
		o_blo[t] = below;
	}
}

// Lights of the three markers on their 0.9 s cycle, and a tone as each light comes on.
static void marker_beacons()
{
	int n = intwrap(intround(10.0f * mnw.totl_time), 0, 8);
	nav.OM_lit = nav.MM_lit = nav.IM_lit = 0;
	if (nav.ovr_OM) nav.OM_lit = n <= 4;
	if (nav.ovr_MM) nav.MM_lit = n <= 1 || (n >= 3 && n <= 7);
	if (nav.ovr_IM) nav.IM_lit = n <= 1 || (n >= 3 && n <= 4) || (n >= 6 && n <= 7);
	if (nav.marker_aud && nav.marker_audio_working) {
		if (nav.OM_lit && !old_OM_lit) play(SND_OUTER);
		if (nav.MM_lit && !old_MM_lit) play(n <= 1 ? SND_MIDDLE_DOT : SND_MIDDLE_DASH);
		if (nav.IM_lit && !old_IM_lit) play(SND_INNER);
	}
	if (!nav.ovr_OM && !nav.ovr_MM && !nav.ovr_IM) nav.marker_audio_working = 1;
	old_OM_lit = nav.OM_lit;
	old_MM_lit = nav.MM_lit;
	old_IM_lit = nav.IM_lit;
}

static void autopilot_disconnect()
{
	int running = otto_running();
	if (prev_otto_running && !running) {
		nav.auto_disc_timeout = mnw.totl_time;
		if (!mnw.eq_pfc_centercon && !mnw.eq_pfc_switches) play(SND_CAUTION);
	}
	prev_otto_running = running;
}

static int gear_warning_condition()
{
	const veh_struct& v = veh[0];
	if (!v.warn_gear_EQ || !v.gear_retract || flt[0].gear_handle != 0) return 0;
	for (int e = 0; e < intlim(v.num_engines, 0, 8); e++)
		if (flt[0].CONT_thro_use[e] < 0.01f) return 1;
	return flt[0].flap_rqst > 0.67f;
}

// A horn starts on the rising edge of its condition and runs until the falling edge.
static void horn(int slot, int now, int* before)
{
	if (now == *before) return;
	if (now) play(slot);
	else SOUND_stop_buffer(slot);
	*before = now;
}

static void horns()
{
	int stall = veh[0].has_stallwarn && flt[0].stall_warning;
	int condition = gear_warning_condition();
	int gear = condition && nav.gear_audio_working;
	// A horn muted in the cockpit stays silent until its condition has ended.
	if (!condition) nav.gear_audio_working = 1;
	horn(SND_STALL, stall ? 1 : 0, &o_stal_warn);
	horn(SND_GEAR_HORN, gear ? 1 : 0, &o_gear_warn);
}

static void low_rotor()
{
	if (!mnw.puff02 || !veh[0].warn_lorot_EQ) return;
	flt[0].lo_rotor_warning = flt[0].POINT_tac_rad[0] < veh[0].RSC_mingreen_PROP ? 1 : 0;
	if (flt[0].lo_rotor_warning) play(SND_CAUTION);
}

void PLANE_alerts_and_tones()
{
	voice_alerts_and_callouts();
	marker_beacons();
	autopilot_disconnect();
	horns();
	low_rotor();
}

// The serial flight console. Every frame the console's bytes are drained and decoded pair by
// pair, and at most 20 times a second the displays and lamps are sent, only the 4-byte windows
// that changed. The console is outside the program: its absence, its disappearance and any
// bytes it sends leave the flight running, with one notice per port and reason.
#include "devices/HL_HARDWARE.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "devices/HL_JOY.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_files.h"
#include "platform/sys_serial.h"
#include "shell/hl_shell.h"

// Turns console bytes into writes on the shared flight, navigation and settings records, and turns
// those records back into display frames. update_hardware_out is the per-frame entry: it sends
// first and reads second, so what a button changes now shows in a later output frame.
// UTIL_cirrus_bytes hands each decoded pair to the yoke, pedal, quadrant and switch sections, as
// far as the equipment settings enable them. Link, panel and decoder state sit in file statics, so
// there is one console, and held buttons and lever positions survive from pair to pair. Actions
// that belong to higher layers go through hw_calls, whose hooks are tested for null before use.
hardware_upward_calls hw_calls;

// ---------------------------------------------------------------- link state
static int win_port_file = -1;
static int serial_open = 0;
// While 0, the next output frame is the set-up frame instead of the displays; the avionics switch
// clears it again.
static int panel_inited = 0;
// The frame being built, the frame the console is taken to show, and the packed bytes last handed
// to the port.
static unsigned char XBYT_ser_new[100], XBYT_ser_old[100], XBYT_ser_res[100];
static unsigned char XBYT_ser_inp[200];
static int last_sent = 0;
static std::string closed_why = "no console equipment is chosen";
static std::string last_notice;  // port and reason of the last notice, shown once
// A lever's address that ended the last read: its value is the next read's first byte.
static int held_lever_addr = -1;

static int adf_bfo = 0, adf_ant = 1, adf_timer_showing = 0, adf_timer_running = 0;
static float adf_timer_sec = 0;
static int show_rad1 = 0, show_rad2 = 0;
static int flash = 0;
static float last_flash_time = 0;

// ---------------------------------------------------------------- decoder state
static float flt_dat[9];
// Press and release arrive as separate bytes, so the held state has to outlive the call that saw
// the press.
static int trimming_dn = 0, trimming_up = 0;
static float trim_prev_time = 0;
static float off_time = 0;
// Stored after translation by the table in fuel_selectors, not as the raw values the console
// sends.
static int lft_sel = 1, rgt_sel = 2;
static int but_testing = 0, up_trimming = 0, dn_trimming = 0;
static int call = 0;
static int old_auto_throt = 0;
// One clock serves all debounced controls; it starts far in the past so the first press is
// accepted.
static float deb_time = -1e9f;  // real time of the last debounced action

static int any_equipment()
{
	return mnw.eq_pfc_yoke || mnw.eq_pfc_pedals || mnw.eq_pfc_throt || mnw.eq_pfc_centercon ||
	       mnw.eq_pfc_switches;
}

static int com_number() { return net.ser_com ? 2 : 1; }

// One notice per port and reason, so the equipment window's reopening each second does not
// repeat it.
static void notice(const std::string& first, const std::string& why)
{
	// Set before the duplicate test, so HARDWARE_port_state reports the newest reason even when no
	// notice is shown.
	closed_why = why;
	std::string key = std::to_string(com_number()) + why;
	if (key == last_notice) return;
	last_notice = key;
	MACIBM_alert(0, first, "COM" + std::to_string(com_number()) + ": " + why,
	             "The flight goes on without the console.", "", 16);
}

void init_hardware_out()
{
	// Makes repeated calls harmless: with the port already open, or no equipment chosen, nothing
	// happens.
	if (!any_equipment() || serial_open) return;
	serial_open = 1;
	if (mnw.track_net) xer << "init_hardware_out!\n";
	std::string settings = SYS_ResolvePath(app_path + "Resources:settings:serial ports.txt");
	std::string device = SYS_SerialDevice(settings, com_number());
	std::string why;
	int fd = SYS_SerialOpen(device, &why);
	if (fd < 0) {
		serial_open = 0;
		// With no device name there is nothing to prefix, so the reason stands alone.
		notice("The serial flight console's port can't be opened!",
		       device.empty() ? why : device + ": " + why);
		return;
	}
	win_port_file = fd;
	// An address held from an earlier connection must not take the first byte of this one as its
	// value.
	held_lever_addr = -1;
	// After a successful open, the same failure counts as new and is announced again.
	last_notice.clear();
	closed_why.clear();
}

void close_hardware_out(int)
{
	if (!serial_open) return;
	serial_open = 0;
	if (mnw.track_net) xer << "close_hardware_out!\n";
	SYS_SerialClose(win_port_file);
	win_port_file = -1;
	closed_why = "closed";
}

// The port failed under us (unplugged, hung up): closed with one log line and one notice. The
// notice goes to the message line, shown as long as a spoken text, not to an alert window:
// the flight goes on while it shows, as it says.
static void port_lost(const std::string& why)
{
	serial_open = 0;
	SYS_SerialClose(win_port_file);
	win_port_file = -1;
	xer << "The serial flight console on COM" << com_number() << " was lost: " << why << "\n";
	closed_why = why;
	std::string key = std::to_string(com_number()) + why;
	if (key == last_notice) return;
	last_notice = key;
	stl.verbal_string = "The serial flight console was lost! COM" + std::to_string(com_number()) + ": " + why +
	                    ". The flight goes on without the console.";
	// Six seconds plus an eighth of a second per character: a text of 80 characters stays for 16
	// seconds.
	stl.verbal_timeout = mnw.real_time + 6.0f + 0.125f * (float)stl.verbal_string.size();
}

int HARDWARE_port_state(std::string* why)
{
	// The reason is optional for the caller and is the empty string while the port is open.
	if (why) *why = serial_open ? "" : closed_why;
	return serial_open;
}

// ---------------------------------------------------------------- output
void UTIL_cirrus_build(int* n, unsigned char a, unsigned char b, unsigned char c, unsigned char d)
{
	// The last window that fits starts at 96 and fills bytes 96 to 99 of the buffer. A position
	// outside the range leaves both the buffer and *n as they are.
	if (*n < 0 || *n > 96) return;  // a frame needs 64 bytes at most
	XBYT_ser_new[*n] = a;
	XBYT_ser_new[*n + 1] = b;
	XBYT_ser_new[*n + 2] = c;
	XBYT_ser_new[*n + 3] = d;
	*n += 4;
}

static void build_byte(int* n, unsigned char a)
{
	if (*n < 0 || *n >= 96) return;
	XBYT_ser_new[(*n)++] = a;
}

// Compares the new frame with the previous one window by window, packs the changed windows without
// their filler and writes them in one call. A negative result from the port closes the link; a
// short write leaves the unsent windows marked for the next frame.
void UTIL_cirrus_send(int len)
{
	if (!serial_open) return;
	len = std::clamp(len, 0, 96);
	int count = 0;
	// For each changed window, starts holds its place in the frame and ends the packed byte count
	// once it is included. Comparing ends with the count sent tells which windows got out whole.
	// 96 bytes make at most 24 windows, so 25 entries are enough.
	int ends[25], starts[25], windows = 0;
	for (int i = 0; i < len; i += 4) {
		if (std::memcmp(XBYT_ser_new + i, XBYT_ser_old + i, 4) == 0) continue;
		// 0xFF is filler and is left out: the window A8 40 FF FF goes out as the two bytes A8 40.
		// A data byte that has to reach the console therefore must not be 0xFF.
		for (int j = 0; j < 4; j++)
			if (XBYT_ser_new[i + j] != 0xFF) XBYT_ser_res[count++] = XBYT_ser_new[i + j];
		starts[windows] = i;
		ends[windows++] = count;
	}
	// The whole frame is taken as shown before the write; the loop after the write takes that back
	// for windows that did not get out.
	std::memcpy(XBYT_ser_old, XBYT_ser_new, len);
	// Nothing changed, so the port is not touched and last_sent keeps its earlier count.
	if (count == 0) return;
	std::string why;
	long sent = SYS_SerialWrite(win_port_file, XBYT_ser_res, count, &why);
	if (mnw.track_net)
		xer << "UTIL_cirrus_send: bytes_to_send=" << count << ", bytes_we_sent=" << sent << "\n";
	if (sent < 0) {
		port_lost(why);
		return;
	}
	last_sent = int(sent);
	// Windows not wholly out are marked changed, so the next output frame sends them again.
	for (int w = 0; w < windows; w++)
		if (ends[w] > sent)
			for (int j = 0; j < 4; j++) XBYT_ser_old[starts[w] + j] = ~XBYT_ser_new[starts[w] + j];
}

// Five digits of v and a flags nibble, after the per-display overrides.
static void display(int* n, unsigned char addr, int which, int v)
{
	if (v < 0) v = 0;
	// d[0] is the lowest digit. The value 11030 with flags 4 becomes the bytes 11 03 04 in
	// hexadecimal after the address.
	int d[5] = {v % 10, (v / 10) % 10, (v / 100) % 10, (v / 1000) % 10, (v / 10000) % 10};
	int flags = 4;
	if (which == 0) flags = show_rad1 ? 0 : 4;
	if (which == 2) flags = show_rad2 ? 0 : 4;
	// Display 8 gets its value times 100, so the two lowest digits are free for the mode codes set
	// here. The nibble 15 is no decimal digit. Even 15 with flags 12 gives 0xFC, which stays clear
	// of the 0xFF that the sender drops.
	if (which == 8) {
		flags = adf_ant ? 0 : 12;
		d[1] = 15;
		d[0] = adf_bfo ? (adf_ant ? 6 : 4) : (adf_ant ? 2 : 15);
	}
	if (which == 9) {
		// The standby value also comes times 100, and its two empty digits are overwritten with
		// 15; the running timer needs all five digits.
		flags = 0;
		if (!adf_timer_showing) d[1] = d[0] = 15;
	}
	if (which == 10) {
		flags = 2;
		d[1] = nav.DME_mode == 1 ? 2 : 0;
		d[0] = nav.DME_mode == 1 ? 2 : 4;
	}
	UTIL_cirrus_build(n, addr, d[4] * 16 + d[3], d[2] * 16 + d[1], d[0] * 16 + flags);
}

static int radial(int r)
{
	// Brought into one turn and cut to whole degrees: 10 + 200 + 180 = 390 gives 30, and a sum of
	// -30 gives 330. A value that isn't finite shows as 0.
	float a = env.mag_var + nav.rel_bearing[r] + 180;
	if (!std::isfinite(a)) return 0;
	a = std::fmod(a, 360.0f);
	if (a < 0) a += 360;
	return int(a);
}

static int display_value(int which)
{
	// Any nonzero DME_mode reads index 5; mode 0 follows the receiver chosen in DME_01, clamped
	// because it is used as an array index.
	int r = nav.DME_mode ? 5 : std::clamp(nav.DME_01, 0, 5);
	// The finite test comes before the conversion to int, which is undefined for NaN or infinity;
	// such values show the low limit.
	auto held = [](float x, int lo, int hi) { return std::isfinite(x) ? std::clamp(int(x), lo, hi) : lo; };
	switch (which) {
	case 0: return show_rad1 ? radial(0) : nav.Nfreq[0];
	case 1: return nav.NfreqSTDBY[0];
	case 2: return show_rad2 ? radial(1) : nav.Nfreq[1];
	case 3: return nav.NfreqSTDBY[1];
	case 4: return nav.Cfreq[0];
	case 5: return nav.CfreqSTDBY[0];
	case 6: return nav.Cfreq[1];
	case 7: return nav.CfreqSTDBY[1];
	case 8: return nav.Nfreq[2] * 100;
	case 9: return adf_timer_showing ? int(adf_timer_sec) : nav.NfreqSTDBY[2] * 100;
	// Tenths of a mile in the upper three digits: 12.5 becomes 125 and then 12500. The two lowest
	// digits are replaced in display by the mode code.
	case 10: return held(nav.dme_dist_nm[r] * 10, 0, 999) * 100;
	default:
		if (nav.DME_mode == 1) return nav.Nfreq[r];
		// Two readings share one display: a speed of 120 and a time of 15 make 12015. The clamps
		// keep the time from spilling into the speed's digits.
		return held(nav.dme_sped[r], 0, 999) * 100 + held(nav.dme_time[r], 0, 99);
	}
}

static void autopilot_lamps(int* n)
{
	float now = mnw.totl_time;
	// The timeouts are compared with later limits too: lamps are all lit until the test timeout,
	// flashing lasts 8 seconds past it, and the sound stops after 4. A disconnect flashes and
	// sounds for 4 seconds past its own timeout.
	int test_lit = nav.auto_test_timeout > now, test8 = nav.auto_test_timeout + 8 > now;
	int test4 = nav.auto_test_timeout + 4 > now, disc4 = nav.auto_disc_timeout + 4 > now;
	if ((test8 || disc4) && now > last_flash_time + 0.4f) {
		last_flash_time = now;
		flash = !flash;
		if (test4 || disc4) SOUND_play_buffer(68, 1.0f, 1.0f);
	}
	// Steady while mode_fdir is above 1; otherwise it follows the flash state during a test or
	// after a disconnect.
	int ap = nav.mode_fdir > 1 || (test8 && flash) || (disc4 && flash);
	int f = 0;
	if ((nav.mode_fdir > 0 && (veh[0].has_SC_fd || veh[0].has_DC_fd)) || test_lit) f |= 0x40;
	if (nav.mode_alt_ == 15 || test_lit) f |= 0x20;
	if (nav.mode_hdng == 11 || test_lit) f |= 0x10;
	if ((nav.mode_hnav == 18 && nav.loc_is_back) || test_lit) f |= 0x08;
	if (nav.mode_vnav == 21 || test_lit) f |= 0x04;
	if (nav.mode_hnav == 18 || nav.mode_hnav == 19 || test_lit) f |= 0x02;
	if (nav.mode_vnav == 20 || nav.mode_vnav == 21 || test_lit) f |= 0x01;
	// With nothing lit, the address B6 goes alone. Otherwise the address carries the autopilot
	// lamp and f the other seven. f is at most 0x7F, so the sender cannot mistake it for filler.
	if (f == 0 && !ap) UTIL_cirrus_build(n, 0xB6, 0xFF, 0xFF, 0xFF);
	else UTIL_cirrus_build(n, ap ? 0xA8 : 0xAA, f, 0xFF, 0xFF);
}

static int gear_bits()
{
	// Two bits per leg: 1 for fully down, 2 for in between, 0 for up. First leg down, second
	// moving and third up give 1 + 8 = 9. The negated comparison makes NaN count as moving.
	int g = 0;
	for (int k = 0; k < 3; k++) {
		float d = veh[0].gear_deploy[67 + k];
		if (d > 0.99f) g |= 1 << (2 * k);
		else if (!(d < 0.01f)) g |= 2 << (2 * k);
	}
	return g;
}

static void build_frame(int* n)
{
	// The set-up windows make a frame of their own, and the displays start with the output frame
	// after it.
	if (!panel_inited) {
		panel_inited = 1;
		UTIL_cirrus_build(n, 0x78, 0xFA, 0xFF, 0xFF);
		for (int a = 0xB0; a <= 0xB7; a++) UTIL_cirrus_build(n, a, 0xFF, 0xFF, 0xFF);
		return;
	}
	// Only one marker lamp is sent; if several are lit, the first in this order wins.
	unsigned char marker = nav.OM_lit ? 0xA2 : nav.MM_lit ? 0xA1 : nav.IM_lit ? 0xA4 : 0xA0;
	UTIL_cirrus_build(n, marker, 0xFF, 0xFF, 0xFF);
	autopilot_lamps(n);
	// Radios in order: power index, active and standby addresses, their values, blank address.
	static const int radios[6][5] = {{0, 0xC1, 0xD1, 0, 0xB1}, {1, 0xC3, 0xD3, 2, 0xB3},
	                                 {0, 0xC0, 0xD0, 4, 0xB0}, {1, 0xC2, 0xD2, 6, 0xB2},
	                                 {2, 0xC5, 0xD5, 8, 0xB5}, {5, 0xC4, 0xD4, 10, 0xB4}};
	for (const auto& r : radios) {
		// The first four rows share two power flags, so displays 0 and 4 go dark together, as do 2
		// and 6.
		if (nav.power[r[0]]) {
			display(n, r[1], r[3], display_value(r[3]));
			display(n, r[2], r[3] + 1, display_value(r[3] + 1));
		} else {
			// An unpowered radio takes one byte, its blank address, in place of its two display
			// windows.
			build_byte(n, r[4]);
		}
	}
	int t = std::abs(nav.transponder);
	// One digit per nibble: 1200 goes out as the bytes 12 00 in hexadecimal, followed by the lamp
	// byte.
	UTIL_cirrus_build(n, 0xC7, ((t / 1000) % 10) * 16 + (t / 100) % 10, ((t / 10) % 10) * 16 + t % 10,
	                  stg.tran_alpha > 0.5f ? 0xE0 : 0x00);
	UTIL_cirrus_build(n, 0xA9, gear_bits(), 0xFF, 0xFF);
}

// ---------------------------------------------------------------- input
void UTIL_cirrus_read()
{
	if (!serial_open) return;
	int k = 0;
	unsigned char chunk[64];
	long got = 0, total = 0;
	std::string why;
	// A console sends some hundred bytes a second; the cap keeps a flood from holding the frame.
	while (total < 4096 && (got = SYS_SerialRead(win_port_file, chunk, sizeof(chunk), &why)) > 0) {
		for (long i = 0; i < got; i++) {
			XBYT_ser_inp[k++] = chunk[i];
			if (k == 200) k = 0;
		}
		total += got;
	}
	if (mnw.track_net)
		xer << "UTIL_cirrus_read: bytes_to_read=" << 1 << ", bytes_we_read=" << std::max(got, 0L) << "\n";
	int i = 0;
	// With no new byte, the address goes on waiting. Once its value has been used, decoding starts
	// behind it, so the value isn't read as an address.
	if (held_lever_addr >= 0 && k > 0) {
		UTIL_cirrus_bytes((unsigned char)held_lever_addr, XBYT_ser_inp[0]);
		held_lever_addr = -1;
		i = 1;
	}
	for (; i < k; i++) {
		unsigned char a = XBYT_ser_inp[i];
		// An analog value byte is a value only, never an address of its own.
		const int lever = a >= 0x80 && a <= 0x8A;
		// A lever's pair cut by the read waits for its value: decoded with 0 it would move the
		// lever to one end of its travel, and the value would be lost.
		if (lever && i == k - 1) {
			held_lever_addr = a;
			break;
		}
		// Apart from levers, a byte is decoded with its successor as value, and that successor is
		// then decoded as an address in turn. 85 40 D5 gives the pairs (85, 40) and (D5, 0). Small
		// button values do no harm as addresses, since the addresses matched by the decoder start
		// at 0x80.
		UTIL_cirrus_bytes(a, i < k - 1 ? XBYT_ser_inp[i + 1] : 0);
		if (lever) i++;
	}
	// Kept until after decoding, so bytes that arrived before the failure still take effect.
	if (got < 0) port_lost(why);
}

void update_hardware_out()
{
	if (adf_timer_running) {
		adf_timer_sec += mnw.prd_FM;
		if (!std::isfinite(adf_timer_sec)) adf_timer_sec = 0;
		// Keeps the count within the display's five digits; the timer runs on whether or not the
		// port is open.
		adf_timer_sec = std::fmod(adf_timer_sec, 99999.0f);
		if (adf_timer_sec < 0) adf_timer_sec += 99999.0f;
	}
	// Only sending waits for the 20 Hz gate and needs a console part with displays; reading goes
	// on each frame for any equipment.
	if ((mnw.eq_pfc_centercon || mnw.eq_pfc_switches) && mnw.puff20 && serial_open) {
		int n = 0;
		build_frame(&n);
		if (n > 0) UTIL_cirrus_send(n);
	}
	// serial_open is tested again because a failed write just above may have closed the port.
	if (any_equipment() && serial_open) UTIL_cirrus_read();
}

// ---------------------------------------------------------------- decoder
static int debounced()
{
	// An accepted call starts a 0.15 second lockout for all debounced controls together. Callers
	// therefore put it last in their conditions, so that only a pair that matches uses up the
	// lockout.
	if (mnw.real_time > deb_time + 0.15f) {
		deb_time = mnw.real_time;
		return 1;
	}
	return 0;
}

static void key_command(int n) { APPLICATION_handlekey(2, (unsigned char)mnw.key[n]); }

static float wrap(float v, float lo, float hi)
{
	// The result includes lo and excludes hi, up to rounding: -10 in 0 to 360 gives 350, and 190
	// in -180 to 180 gives -170. A value that isn't finite becomes lo.
	if (!std::isfinite(v)) return lo;
	float span = hi - lo;
	v = std::fmod(v - lo, span);
	if (v < 0) v += span;
	return v + lo;
}

void HARDWARE_restart_calibration()
{
	// The limits start inside out, beyond any byte value, so the first reading taken while
	// calibrating sets both.
	for (int c = 0; c < 9; c++) {
		mnw.PFC_thro_min[c] = 9999.9f;
		mnw.PFC_thro_max[c] = -9999.9f;
	}
}

static float yoke_norm(int c)
{
	float lo = mnw.PFC_thro_min[c], hi = mnw.PFC_thro_max[c];
	// Equal limits would divide by zero, so the axis is centred. With limits 20 and 220, a reading
	// of 170 gives -1 + 2 * 150 / 200 = 0.5.
	if (lo == hi) return 0;
	return std::clamp(-1 + 2 * (flt_dat[c] - lo) / (hi - lo), -1.0f, 1.0f);
}

static void yoke_section(const int* got, unsigned char addr, unsigned char val)
{
	// Indexed by the value byte; -1 marks values that have no button.
	static const int button_of[13] = {4, 6, 3, 5, -1, 7, -1, 8, -1, -1, 0, 2, 1};
	if (addr == 0xD8) nav.mode_alt_ = 17;
	if (addr == 0xC8) nav.mode_alt_ = 9;
	if (addr == 0x9B && val < 13 && button_of[val] >= 0) mnw.n_button_pressed[button_of[val]] = 1;
	if (addr == 0xD0) trimming_dn = 1;
	if (addr == 0xC0) trimming_dn = 0;
	if (addr == 0xD1) trimming_up = 1;
	if (addr == 0xC1) trimming_up = 0;
	// The step is rate times the time since the previous pair, so trim travel follows elapsed time
	// and not the number of pairs received.
	float dt = mnw.totl_time - trim_prev_time;
	trim_prev_time = mnw.totl_time;
	float step = veh[0].elev_trim_speedrat * dt * 0.05f;
	if (std::isfinite(step)) {
		if (trimming_dn) flt[0].elev_trim -= step;
		if (trimming_up) flt[0].elev_trim += step;
	}
	// Trimming by hand leaves the flight director mode. With mode_fdir then 0, the key command
	// isn't repeated while the switch is held.
	if ((trimming_dn || trimming_up) && nav.mode_fdir > 0) {
		nav.mode_fdir = 0;
		key_command(9);
	}
	auto axis = [](float* target, int c, int n) {
		float v = JOY_curve(yoke_norm(c), n);
		if (std::isfinite(v)) *target = v;
	};
	// Only the axis this pair brought is written, and not while the matching net flag says its
	// value comes from elsewhere.
	if (got[6] && !net.getting_roll) axis(&mnw.YK_roll, 6, 1);
	if (got[7] && !net.getting_ptch) axis(&mnw.YK_ptch, 7, 0);
	if (got[8] && !net.getting_hdng) axis(&mnw.YK_hdng, 8, 2);
}

static void thrust(int e, float x)
{
	float m = flt[0].CONT_prop_mode[e] == 3 ? veh[0].throt_max_REV : veh[0].throt_max_FWD;
	flt[0].CONT_thro_ref[e] = x * m;
}

static void prop(int e, float x)
{
	// x = 0 gives the low end of the green range and x = 1 the redline.
	flt[0].CONT_prop_rsc[e] =
	    veh[0].RSC_mingreen_PROP + x * (veh[0].RSC_redline_PROP - veh[0].RSC_mingreen_PROP);
}

static void power_lever(int e, float x)
{
	if (hw_calls.set_thro_prop) hw_calls.set_thro_prop(x, e, 1);
}

static void reversers(float x)
{
	for (int e = 0; e < 8; e++)
		if (flt[0].fail_stat[78 + e] != 6) flt[0].CONT_prop_mode[e] = x < 0.5f ? 3 : 1;
}

static void quadrant_type11(const int* got, const float* x)
{
	// A pair brings one lever only, so the others are judged by their last positions in flt_dat,
	// which quadrant_section has already scaled to 0 to 1.
	int r0 = flt_dat[1] < 0.1f && flt_dat[2] < 0.9f;
	int r1 = flt_dat[4] < 0.1f && flt_dat[3] < 0.9f;
	// In this mode combination the levers change neither the throttles nor the propeller modes.
	if (nav.mode_thro == 10 && nav.mode_fdir == 2) return;
	if (got[1] && !r0) flt[0].CONT_thro_ref[0] = x[1] * veh[0].throt_max_FWD;
	if (got[2] && r0) flt[0].CONT_thro_ref[0] = 1 - x[2] * veh[0].throt_max_REV;
	if (got[3] && r1) flt[0].CONT_thro_ref[1] = 1 - x[3] * veh[0].throt_max_REV;
	if (got[4] && !r1) flt[0].CONT_thro_ref[1] = x[4] * veh[0].throt_max_FWD;
	flt[0].CONT_prop_mode[0] = r0 ? 3 : 1;
	flt[0].CONT_prop_mode[1] = r1 ? 3 : 1;
}

static void quadrant_section(const int* got)
{
	// Widens the limits only while this window and tab are open. It needs the raw bytes, so it
	// must come before the loop that scales flt_dat, and it also collects the limits of channels 6
	// to 8 that yoke_norm uses.
	if (mnw.top_win == 14 && stg.joyW_tab == 1)
		for (int c = 0; c < 9; c++)
			if (got[c]) {
				mnw.PFC_thro_min[c] = std::min(mnw.PFC_thro_min[c], flt_dat[c]);
				mnw.PFC_thro_max[c] = std::max(mnw.PFC_thro_max[c], flt_dat[c]);
			}
	int ok[6] = {0};
	float x[6] = {0};
	for (int c = 0; c < 6; c++) {
		if (!got[c]) continue;
		float lo = mnw.PFC_thro_min[c], hi = mnw.PFC_thro_max[c];
		// High bytes give 0 and low bytes 1. With limits 0 and 200, a byte of 100 gives 0.5. The
		// factor 1.1 overshoots both ends, so roughly the last 4.5 percent of travel at either end
		// already gives exactly 0 or 1.
		float v = lo == hi ? 0.5f : std::clamp(-0.05f + 1.1f * (hi - flt_dat[c]) / (hi - lo), 0.0f, 1.0f);
		// Written back for later pairs: quadrant_type11 compares levers that arrive one at a time.
		flt_dat[c] = v;
		// A damaged calibration gives no finite value: the lever is left where it is.
		if (std::isfinite(v)) ok[c] = 1, x[c] = v;
	}
	int type = mnw.eq_pfc_throt;
	if (type < 1) return;
	switch (type) {
	case 1: if (ok[0]) flt[0].CONT_thro_ref[0] = x[0] * veh[0].throt_max_FWD;
		if (ok[4]) flt[0].CONT_mixt[0] = x[4];
		break;
	case 2: if (ok[0]) flt[0].CONT_thro_ref[0] = x[0] * veh[0].throt_max_FWD;
		if (ok[2]) prop(0, x[2]);
		if (ok[4]) flt[0].CONT_mixt[0] = x[4];
		break;
	case 3: if (ok[0]) flt[0].CONT_heat[0] = 1 - x[0];
		if (ok[2]) flt[0].CONT_thro_ref[0] = x[2] * veh[0].throt_max_FWD;
		if (ok[4]) flt[0].CONT_mixt[0] = x[4];
		break;
	case 4: case 5: case 6: case 7: {
		// Types 4 and 5 have power on channels 0 and 1 and propellers on 2 and 3; types 6 and 7
		// have them the other way round.
		int pw = type <= 5 ? 0 : 2, pr = type <= 5 ? 2 : 0;
		if (ok[pw]) power_lever(0, x[pw]);
		if (ok[pw + 1]) power_lever(1, x[pw + 1]);
		if (ok[pr]) prop(0, x[pr]);
		if (ok[pr + 1]) prop(1, x[pr + 1]);
		if (ok[4]) flt[0].CONT_mixt[0] = x[4];
		if (ok[5]) flt[0].CONT_mixt[1] = x[5];
		break;
	}
	default:
		if (ok[0]) flt[0].sbrk_rqst = 1 - x[0];
		// Type 11 sets the propeller modes from its own levers, so it must not reach the reverser
		// lever below.
		if (type == 11) {
			quadrant_type11(got, x);
			break;
		}
		if (ok[5]) reversers(x[5]);
		if (type == 8) {
			if (ok[2]) thrust(0, x[2]);
			if (ok[3]) thrust(1, x[3]);
		} else if (type == 9 || type == 10) {
			// Type 9 maps channels 1 to 3 onto engines 0 to 2, type 10 channels 1 to 4 onto
			// engines 0 to 3.
			for (int c = 1; c <= type - 6; c++)
				if (ok[c]) thrust(c - 1, x[c]);
		}
	}
}

static void toggle(int* v) { *v = !*v; }

static void head_radio(unsigned char addr, unsigned char val)
{
	// The low nibble picks the radio: 0 and 2 are com, 1 and 3 are nav, and from 2 on it is the
	// second set. The high nibble E turns up, F turns down; the buttons come only with F.
	int h = addr & 0x0F, up = (addr & 0xF0) == 0xE0;
	int is_com = h == 0 || h == 2, side = h >= 2 ? 1 : 0;
	int* stby = is_com ? &nav.CfreqSTDBY[side] : &nav.NfreqSTDBY[side];
	int* act = is_com ? &nav.Cfreq[side] : &nav.Nfreq[side];
	auto inc = is_com ? hw_calls.com_inc : hw_calls.nav_inc;
	if (!up && val == 0 && debounced()) {
		// The com button switches the power flag that the nav radio of the same side shares; the
		// nav button swaps its display between frequency and radial.
		if (is_com) toggle(&nav.power[side]);
		else toggle(side ? &show_rad2 : &show_rad1);
	}
	if (!up && val == 1 && debounced()) std::swap(*act, *stby);
	if (!up && val == 2 && debounced()) {
		static const int codes[4] = {10, 0, 11, 1};
		// Pressing the button of the source already selected deselects it with 99.
		nav.audio_sel = nav.audio_sel == codes[h] ? 99 : codes[h];
	}
	if (val == 3 && inc) inc(stby, up ? 1 : -1, 1);
	if (val == 4 && inc) inc(stby, up ? 5 : -5, 2);
}

static void head_adf(unsigned char addr, unsigned char val)
{
	int up = addr == 0xE5;
	if (!up) {
		if (val == 0 && debounced()) toggle(&nav.power[2]);
		if (val == 1 && debounced()) std::swap(nav.Nfreq[2], nav.NfreqSTDBY[2]);
		if (val == 2 && debounced()) nav.audio_sel = nav.audio_sel == 2 ? 99 : 2;
		if (val == 5 && debounced()) toggle(&adf_ant);
		if (val == 6 && debounced()) toggle(&adf_bfo);
		if (val == 7 && debounced()) toggle(&adf_timer_running), adf_timer_showing = 1;
		if (val == 8) adf_timer_sec = 0, adf_timer_showing = 1;
	}
	if (val == 3 || val == 4) {
		// The result wraps within 0 to 999: 990 + 20 gives 10, and 5 - 20 gives 985. Tuning also
		// brings the standby frequency back in place of the timer.
		int step = (val == 3 ? 20 : 1) * (up ? 1 : -1);
		int f = nav.NfreqSTDBY[2] + step;
		f %= 1000;
		if (f < 0) f += 1000;
		nav.NfreqSTDBY[2] = f;
		adf_timer_showing = 0;
	}
}

static void head_dme(unsigned char addr, unsigned char val)
{
	int up = addr == 0xE4;
	if (!up && val == 7) nav.DME_mode = 0;
	if (!up && val == 8) nav.DME_mode = 1;
	if (!up && val == 1) nav.DME_mode = 2;
	if (val == 3 && hw_calls.nav_inc) hw_calls.nav_inc(&nav.Nfreq[5], up ? 1 : -1, 1);
	if (val == 4 && hw_calls.nav_inc) hw_calls.nav_inc(&nav.Nfreq[5], up ? 5 : -5, 2);
	// Choosing receiver 0 or 1 also switches the unit on; display_value uses the choice while
	// DME_mode is 0.
	if (!up && (val == 5 || val == 6)) nav.power[5] = 1, nav.DME_01 = val - 5;
	if (!up && val == 0) nav.power[5] = 0;
	if (val == 9) nav.RMIsel = up ? 0 : 1;
}

static void head_transponder(unsigned char addr, unsigned char val)
{
	if ((addr == 0xF7 || addr == 0x94) && val <= 4) stg.tran_mode = val;
	// Values 5 to 8 name digits 1 to 4, and the address gives the direction.
	if ((addr == 0xF7 || addr == 0xE7) && val >= 5 && val <= 8 && hw_calls.xpn_inc)
		hw_calls.xpn_inc(&nav.transponder, addr == 0xE7 ? 1 : -1, val - 4);
	if (addr == 0xF7 && val == 9 && hw_calls.update_xpndr) hw_calls.update_xpndr(1);
}

static void encoders(unsigned char addr, unsigned char val)
{
	// Turns of knobs 1, 4 and 5 are gathered here, because which instrument they move depends on
	// has_hsi further down.
	int d[4] = {0};
	int sgn = addr == 0xE8 ? 1 : -1;
	if (addr == 0xF8 || addr == 0xE8) {
		// Bit 0x10 marks a fast turn and the low nibble names the knob; a value with any of the
		// top three bits set is ignored. E8 with 12 in hexadecimal adds 3 to the heading, so 359
		// becomes 2.
		int big = val & 0x10, which = val & 0x0F;
		if (which == 0 && !(val & 0xE0)) {
			if (veh[0].has_radalt)
				nav.radalt_bug_ft = std::clamp(nav.radalt_bug_ft + sgn * (big ? 10 : 5), 0.0f, 2500.0f);
			else
				nav.card_psi_mag[2] = wrap(nav.card_psi_mag[2] - sgn * (big ? 2 : 1), 0, 360);
		}
		if (which == 2 && !(val & 0xE0))
			nav.hdg_hold_mag = wrap(nav.hdg_hold_mag + sgn * (big ? 3 : 1), 0, 360);
		if (which == 3 && !(val & 0xE0))
			nav.baro_setting_HG = std::clamp(nav.baro_setting_HG + sgn * (big ? 0.01f : 0.005f), 0.0f, 35.0f);
		if (which == 1 && !(val & 0xE0)) d[1] = sgn * (big ? 2 : 1);
		if (which == 4 && !(val & 0xE0)) d[2] = sgn * (big ? 2 : 1);
		if (which == 5 && !(val & 0xE0)) d[3] = sgn * (big ? 2 : 1);
	}
	if (veh[0].has_hsi) {
		nav.OBS_mag[0] = wrap(nav.OBS_mag[0] + d[1], 0, 360);
		nav.OBS_mag[1] = wrap(nav.OBS_mag[1] + d[2], 0, 360);
		nav.OBS_mag[1] = wrap(nav.OBS_mag[1] + d[3], 0, 360);
	} else {
		flt[0].dg_drift[0] = wrap(flt[0].dg_drift[0] - d[1], -180, 180);
		nav.OBS_mag[0] = wrap(nav.OBS_mag[0] - d[2], 0, 360);
		nav.OBS_mag[1] = wrap(nav.OBS_mag[1] - d[3], 0, 360);
	}
}

static float round100(float v)
{
	// The dial lands on whole hundreds: 1234 raised by 100 is 1334, which becomes 1300. A value
	// that isn't finite becomes 0.
	return std::isfinite(v) ? std::round(v / 100.0f) * 100.0f : 0.0f;
}

static void centre_group(unsigned char addr, unsigned char val)
{
	int dn = addr == 0xF9, up = addr == 0xE9;
	if (!mnw.eq_pfc_centercon) {
		// Taking this action starts the debounce lockout, so the same pair's code 17 in
		// autopilot_buttons, which sets full throttle, is held back. With the centre console
		// chosen, this branch is skipped and code 17 can act.
		if (dn && val == 1 && debounced()) nav.HSIsel = (nav.HSIsel + 1) % 3;
		if (dn && val == 7) nav.OBS_mag[4] = nav.gps_crnt_course_true + env.mag_var;
		if (hw_calls.update_gps) {
			if (up && val == 0x0A) hw_calls.update_gps(-3);
			if (dn && val == 0x0A) hw_calls.update_gps(3);
			if (dn && val == 0x0B) hw_calls.update_gps(-2);
			if (up && val == 0x0B) hw_calls.update_gps(2);
			if (dn && val == 0x0C) hw_calls.update_gps(1);
			if (up && val == 0x0C) hw_calls.update_gps(-1);
		}
	} else {
		float s = up ? 1.0f : -1.0f;
		// The coarse knob moves by 0.1 Mach or 10 knots, and the fine one below by a tenth of
		// that.
		if ((dn || up) && val == 0x0B) nav.asi_hold_kts_mac += s * (nav.km_is_mach ? 0.1f : 10.0f);
		if ((dn || up) && val == 0x0C) nav.asi_hold_kts_mac += s * (nav.km_is_mach ? 0.01f : 1.0f);
		if (dn && val == 0x0A) nav.baro_setting_HG = 29.92f;
	}
	veh[0].has_hdg_set = veh[0].has_vvi_set = veh[0].has_alt_set = 1;
	if ((dn || up) && val == 0x0F) {
		nav.alt_hold_ft_dial = round100(nav.alt_hold_ft_dial + (up ? 100 : -100));
		nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
	}
	if ((dn || up) && val == 0x10) nav.vvi_hold_fpm = round100(nav.vvi_hold_fpm + (up ? 100 : -100));
}

static int button_code(unsigned char addr, unsigned char val)
{
	int code = 0;
	if (addr == 0xF6 && val <= 9) code = (int[]){1, 4, 6, 8, 9, 10, 11, 12, 13, 14}[val];
	if (addr == 0xE6 && val == 1) code = 5;
	if (addr == 0xE6 && val == 2) code = 7;
	if (addr == 0xE6 && val == 9) code = 15;
	if (addr == 0xF9 && val == 0x0D) code = 2;
	if (addr == 0xF9 && val == 0x0E) code = 3;
	if (addr == 0xF9 && val == 0) code = 16;
	if (addr == 0xF9 && val == 1) code = 17;
	if (addr == 0xF9 && val == 7) code = 18;
	if (addr == 0xF9 && val == 8) code = 20;
	if (addr == 0xF9 && val == 9) code = 19;
	if (addr == 0x9C) {
		// The value is a set of switches taken off from the highest bit down. Only one code can be
		// returned, so a later one replaces an earlier: 0x0D passes 21 and 22 and ends as 23 if
		// the arm switch has just gone on.
		int v = val;
		if (v >= 8) v -= 8, code = 21;
		if (v >= 4) v -= 4, code = 22;
		if (v >= 2) v -= 2, stg.ice_all = 1;
		else stg.ice_all = 0;
		int arm = v >= 1;
		// Compared with the last state, so a repeated report of the same arm position gives no new
		// code.
		if (!old_auto_throt && arm) code = 23;
		if (old_auto_throt && !arm) code = 24;
		old_auto_throt = arm;
	}
	return code;
}

static void button_action(int code)
{
	switch (code) {
	// 0 and 1 go to 2, and 2 goes back to 1; any other mode stays.
	case 1: nav.mode_fdir = nav.mode_fdir == 2 ? 1 : (nav.mode_fdir == 0 || nav.mode_fdir == 1) ? 2 : nav.mode_fdir; break;
	case 2: nav.mode_alt_ = 14; break;
	case 3: nav.alt_hold_ft_use = nav.alt_hold_ft_dial, nav.mode_alt_ = 15; break;
	case 4: dn_trimming = 1; break;
	case 5: dn_trimming = 0; break;
	case 6: up_trimming = 1; break;
	case 7: up_trimming = 0; break;
	case 8:
		if (veh[0].has_SC_fd || veh[0].has_DC_fd) {
			if (nav.mode_fdir == 0) nav.mode_fdir = 1;
			else if (nav.mode_fdir == 1 || nav.mode_fdir == 2) nav.mode_fdir = 0, key_command(9);
		}
		break;
	// The present indicated altitude is captured before the key command that goes with it.
	case 9: nav.alt_hold_ft_use = flt[0].h_ind_ft, key_command(15); break;
	case 10: key_command(11); break;
	case 11: key_command(18); break;
	case 12: key_command(20); break;
	case 13: toggle(&nav.loc_is_back); break;
	case 14: but_testing = 1; break;
	case 15: but_testing = 0; break;
	case 17:
		for (int e = 0; e < std::clamp(veh[0].num_engines, 0, 8); e++)
			if (hw_calls.set_thro) hw_calls.set_thro(e, veh[0].throt_max_FWD);
		break;
	case 21: if (nav.mode_thro == 10) nav.mode_thro = 9; break;
	case 22: toggle(&stg.yaw_damper_on); break;
	case 23: nav.mode_thro = 10; break;
	case 24: nav.mode_thro = 9; break;
	default: break;
	}
}

static void autopilot_buttons(unsigned char addr, unsigned char val)
{
	// Counts pairs, not time: a held trim button repeats on every 30th pair decoded.
	call = (call + 1) % 10001;
	int code = button_code(addr, val);
	if (code && debounced()) {
		// The last two digits hold the code and the hundreds a running count, so pressing the same
		// button twice gives different numbers. 305 followed by code 9 gives 409; after 905 the
		// count wraps and gives 9.
		int v = (net.last_PFC_auto_button_input / 100) * 100 + 100;
		if (v >= 1000) v = 0;
		net.last_PFC_auto_button_input = v + code;
		button_action(code);
	}
	// Renewed with each pair while the button is held, so the lamp test ends a second after the
	// last renewal.
	if (but_testing) nav.auto_test_timeout = mnw.totl_time + 1;
	if ((up_trimming && call % 30 == 0) || code == 6) {
		nav.alt_hold_ft_dial += 100;
		nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
	}
	if ((dn_trimming && call % 30 == 0) || code == 4) {
		nav.alt_hold_ft_dial -= 100;
		nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
	}
}

static void fuel_selectors(unsigned char addr, unsigned char val)
{
	static const int pos[4] = {0, 1, 4, 2};
	// Both positions are remembered, since the tank choice depends on the two selectors together
	// and a pair reports only one.
	if (addr == 0x93 && val <= 3) lft_sel = pos[val];
	if (addr == 0x97 && val <= 3) rgt_sel = pos[val];
	int a = lft_sel == 1 || lft_sel == 4, b = rgt_sel == 2 || lft_sel == 4;
	stg.fuel_tank_sel = a && b ? 4 : b ? 2 : a ? 1 : 0;
	stg.fuel_tank_xfr = lft_sel == 2 ? 2 : rgt_sel == 1 ? 1 : 0;
	// Must follow the line above, which would otherwise overwrite the directly chosen transfer.
	if (addr == 0x97 && val >= 0x10 && val <= 0x12) stg.fuel_tank_xfr = val - 0x10;
}

static void switch_section(unsigned char addr, unsigned char val)
{
	float now = mnw.totl_time;
	struct onoff { unsigned char on, off; int* field; };
	const onoff sw[] = {{0xDB, 0xCB, &stg.battery},        {0xDD, 0xCD, &stg.generator[0]},
	                    {0xDE, 0xCE, &stg.generator[1]},   {0xDC, 0xCC, &stg.avionics},
	                    {0xD7, 0xC7, &stg.ice_pitot_heat}, {0xD6, 0xC6, &stg.fuel_pump[0]},
	                    {0xD9, 0xC9, &stg.fuel_pump[1]}};
	for (const onoff& s : sw) {
		if (addr == s.on) *s.field = 1;
		if (addr == s.off) *s.field = 0;
	}
	// Either way the switch goes, the panel gets its set-up frame again before the displays.
	if (addr == 0xDC || addr == 0xCC) panel_inited = 0;
	if (addr == 0xD4 || addr == 0xC4)
		for (int e = 0; e < std::clamp(veh[0].num_engines, 0, 8); e++) flt[0].CONT_heat[e] = addr == 0xD4;
	if (!mnw.eq_pfc_centercon) {
		if (addr == 0x92 && (val == 1 || val == 2)) {
			int e = val - 1;
			// Engine types 0 and 1 get a one second start period, other types ten; it runs from
			// the present time.
			stg.start_time[e] = now + (veh[0].engn_type[e] == 0 || veh[0].engn_type[e] == 1 ? 1 : 10);
		}
		if (addr == 0x98 && val <= 3) flt[0].CONT_ignition[0] = val;
		if (addr == 0x99 && val <= 3) flt[0].CONT_ignition[1] = val;
	}
	if (addr == 0x9A) {
		// One byte carries all the lights, so a cleared bit switches its light off: 0x05 leaves
		// beacon, strobe and landing lights on and the others off.
		flt[0].nav_lite = (val & 0x02) != 0;
		flt[0].bea_lite = flt[0].str_lite = (val & 0x01) != 0;
		flt[0].lan_lite = (val & 0x04) != 0;
		flt[0].tax_lite = (val & 0x08) != 0;
	}
	// Called only while the handle disagrees with the switch, so repeated reports do nothing once
	// the handle has followed.
	if (hw_calls.update_dashbool && ((addr == 0xD2 && flt[0].gear_handle) || (addr == 0xC2 && !flt[0].gear_handle)))
		hw_calls.update_dashbool(20, 0);
	if (addr == 0x90 && val == 1) key_command(62);
	if (addr == 0x90 && val == 2) key_command(63);
	if (mnw.eq_pfc_brake_tog) {
		if (addr == 0xD5 && debounced()) flt[0].parkbrake = flt[0].parkbrake > 0.5f ? 0 : 1;
	} else {
		// Without the toggle setting, the address has to keep coming: each one holds the brake for
		// another second, and the first pair decoded after that releases it.
		if (addr == 0xD5) off_time = now + 1;
		flt[0].parkbrake = off_time > now ? 1 : 0;
	}
	if (addr == 0x91 && (val == 1 || val == 2)) flt[0].CONT_cowl[0] = val - 1;
	if (addr == 0x96 && (val == 1 || val == 2)) flt[0].CONT_cowl[1] = val - 1;
	fuel_selectors(addr, val);
	if ((addr == 0xB0 || addr == 0xB1) && debounced()) {
		if (hw_calls.restart_flight) hw_calls.restart_flight();
	}
	if (addr == 0xB5 && debounced()) key_command(0);
	// The same button opens the window and, when it is already on top, closes it.
	if (addr == 0xB3 && debounced()) MACIBM_startwind(mnw.top_win == 16 ? 0 : 16, "PFC");
	if (addr == 0xB4 && debounced()) MACIBM_startwind(mnw.top_win == 4 ? 0 : 4, "PFC");
	if (addr == 0xB2 && debounced()) {
		MACIBM_startwind(0, "PFC");
		APPLICATION_handlemenu(1500);
	}
	encoders(addr, val);
	if (addr == 0xF0 || addr == 0xF1 || addr == 0xF2 || addr == 0xF3 || addr == 0xE0 ||
	    addr == 0xE1 || addr == 0xE2 || addr == 0xE3)
		head_radio(addr, val);
	if (addr == 0xF5 || addr == 0xE5) head_adf(addr, val);
	if (addr == 0xF4 || addr == 0xE4) head_dme(addr, val);
	if (addr == 0xF7 || addr == 0xE7 || addr == 0x94) head_transponder(addr, val);
	if (addr == 0xF9 || addr == 0xE9) centre_group(addr, val);
	else veh[0].has_hdg_set = veh[0].has_vvi_set = veh[0].has_alt_set = 1;
	// Comes after the radio and centre groups, so a debounced action they took blocks a button
	// code from the same pair.
	autopilot_buttons(addr, val);
}

void UTIL_cirrus_bytes(unsigned char addr, unsigned char val)
{
	// The position in this table is the channel number used in flt_dat and the calibration limits:
	// 0 to 5 are quadrant levers, 6 roll, 7 pitch and 8 heading.
	static const unsigned char channel_addr[9] = {0x85, 0x89, 0x84, 0x88, 0x83, 0x87, 0x80, 0x81, 0x82};
	int got[9] = {0};
	for (int c = 0; c < 9; c++) {
		if (addr != channel_addr[c]) continue;
		// On channel 4 this one value is dropped, and the lever keeps its last position.
		if (c == 4 && val == 0x7B) continue;
		if (c == 8 && !mnw.eq_ped_wibrk) continue;
		flt_dat[c] = val;
		got[c] = 1;
	}
	if (mnw.eq_pfc_yoke) yoke_section(got, addr, val);
	if (mnw.eq_pfc_pedals) {
		// Falling values brake harder: 110 and above give 0, 90 gives 0.5, and 70 and below give
		// 1. The result is used only for the two brake addresses.
		float b = std::clamp((val - 110) * -0.025f, 0.0f, 1.0f);
		if (addr == 0x86) flt[0].l_brake_add = b;
		if (addr == 0x8A) flt[0].r_brake_add = b;
	}
	if (mnw.eq_pfc_throt) quadrant_section(got);
	if (mnw.eq_pfc_switches) switch_section(addr, val);
}

// ---------------------------------------------------------------- tests
const unsigned char* HARDWARE_out_new() { return XBYT_ser_new; }

int HARDWARE_last_sent(const unsigned char** bytes)
{
	// The caller gets the file's own buffer, which the next changed frame overwrites.
	if (bytes) *bytes = XBYT_ser_res;
	return last_sent;
}

void HARDWARE_reset()
{
	// Goes first, because closing writes a reason of its own that the start-up text below must
	// replace.
	close_hardware_out(0);
	panel_inited = 0;
	std::memset(XBYT_ser_new, 0, sizeof(XBYT_ser_new));
	std::memset(XBYT_ser_old, 0, sizeof(XBYT_ser_old));
	std::memset(XBYT_ser_res, 0, sizeof(XBYT_ser_res));
	last_sent = 0;
	held_lever_addr = -1;
	closed_why = "no console equipment is chosen";
	last_notice.clear();
	adf_bfo = 0, adf_ant = 1, adf_timer_showing = 0, adf_timer_running = 0, adf_timer_sec = 0;
	show_rad1 = show_rad2 = 0, flash = 0, last_flash_time = 0;
	std::memset(flt_dat, 0, sizeof(flt_dat));
	trimming_dn = trimming_up = 0, trim_prev_time = 0, off_time = 0;
	lft_sel = 1, rgt_sel = 2, but_testing = up_trimming = dn_trimming = 0, call = 0;
	old_auto_throt = 0, deb_time = -1e9f;
}

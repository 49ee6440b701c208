// Handlers of the control datagrams: automatic addressing, data rows and selections,
// failures, settings, airport starts and placements, sounds, situations, remote input,
// messages and quitting.
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "aircraft/INITPLN.h"
#include "flight/FLT_calls.h"
#include "flight/PLACE.h"
#include "devices/HL_NET.h"
#include "net/HL_NET_LINK.h"
#include "devices/HL_NET_WIRE.h"
#include "devices/HL_SOUND.h"
#include "devices/HL_SPEECH.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"
#include "shell/hl_shell.h"
#include "windows/DATA_IO.h"
#include "world/REGION.h"

char sound_string[100][500];

void NET_reset_handlers()
{
	std::memset(sound_string, 0, sizeof sound_string);
}

static string dotted_of(int address)
{
	char t[16];
	ip_int_to_str(address, t);
	return t;
}

// ------------------------------------------------------------------ paths named from outside

int NET_path_inside(const string& folder, const string& rel)
{
	if (rel.empty() || rel.size() >= 500 || folder.empty()) return 0;
	if (is_a_dir_char(rel[0])) return 0;
	// A drive or scheme prefix ("C:" read as a folder) never names a file of ours.
	string part;
	for (size_t i = 0; i <= rel.size(); i++) {
		if (i == rel.size() || is_a_dir_char(rel[i])) {
			if (part == "..") return 0;
			part.clear();
		} else part += rel[i];
	}
	// Links must not lead out: the real file lies under the real folder.
	string real_folder = SYS_RealPath(SYS_ResolvePath(folder));
	string real_file = SYS_RealPath(SYS_ResolvePath(folder + rel));
	if (real_folder.empty()) return 0;
	if (real_file.empty()) return 1;  // missing files are the caller's to refuse
	if (real_folder.back() != '/') real_folder += '/';
	return real_file.compare(0, real_folder.size(), real_folder) == 0;
}

// ------------------------------------------------------------------ automatic addressing

void NET_take_PING(unsigned char*, int, int, int sender)
{
	if (!net.auto_set_mp || NET_is_own_address(sender)) return;
	net.use_ip[21] = 1;
	std::snprintf(net.their_ip_str[21], 16, "%s", dotted_of(sender).c_str());
	update_ip_with_str(21);
	NET_send("ECHO", nullptr, 0, 21);
}

void NET_take_ECHO(unsigned char*, int, int, int sender)
{
	if (!net.auto_set_mp) return;
	// Only the answer to a PING of ours names a partner; a peer's stray ECHO does not.
	if (!NET_pinged_recently(sender))
		return NET_log_refused("ECHO", sender, "no PING was sent to this address in the last seconds");
	string who = dotted_of(sender);
	for (int s = 0; s <= 8; s++)
		if (net.use_ip[s] && who == net.their_ip_str[s]) return;
	// A partner slot in use is never taken over.
	int s = -1;
	for (int k = 8; k >= 0; k--)
		if (!net.use_ip[k]) s = k;
	if (s < 0) return NET_log_refused("ECHO", sender, "every multiplayer slot 0-8 is in use");
	net.use_ip[s] = 1;
	std::snprintf(net.their_ip_str[s], 16, "%s", who.c_str());
	update_ip_with_str(s);
}

// ------------------------------------------------------------------ data rows and selections

void NET_take_DATA(unsigned char* pay, int len, int, int)
{
	int rows = len / 36;
	if (rows > 200) rows = 200;
	NET_get_rows(net_data, rows, pay);
	for (int k = 0; k < rows; k++) {
		const float* v = net_data[k].data;
		v1_global_rcv = v[0], v2_global_rcv = v[1], v3_global_rcv = v[2], v4_global_rcv = v[3];
		v5_global_rcv = v[4], v6_global_rcv = v[5], v7_global_rcv = v[6], v8_global_rcv = v[7];
		if (mnw.track_net) {
			xer << "We have received net UDP input, and will apply the data to index #"
			    << net_data[k].index << ".\n" << "The data is (looked at as floats): ";
			for (int j = 0; j < 8; j++) xer << v[j] << " ";
			xer << "\n";
		}
		in_out_dat(0, net_data[k].index, 0);
	}
}

static void take_selections(const char* label, unsigned char* pay, int len, int sender, int* flags,
                            int set)
{
	int count = len / 4;
	if (mnw.track_net)
		xer << "   OK we will now handle the DSEL message. len=" << len << ", and sizeof(xint)=" << 4
		    << ", so we have " << count << " selections in this message.\n";
	if (count >= 200) {
		NET_log_refused(label, sender, "200 or more selections");
		return;
	}
	for (int i = 0; i < count; i++) {
		int group = pay[4 * i];  // the integer's lowest-order byte, host order
		if (mnw.track_net) xer << "      DSEL #" << i << "=" << group << "\n";
		if (group >= 200) {
			xer << "Refused the " << label << " selection of data group " << group
			    << ": the groups end at 199.\n";
			continue;
		}
		flags[group] = set;
	}
}

void NET_take_DSEL(unsigned char* p, int len, int, int s) { take_selections("DSEL", p, len, s, mnw.Binet, 1); }
void NET_take_USEL(unsigned char* p, int len, int, int s) { take_selections("USEL", p, len, s, mnw.Binet, 0); }
void NET_take_DCOC(unsigned char* p, int len, int, int s) { take_selections("DCOC", p, len, s, mnw.Breal, 1); }
void NET_take_UCOC(unsigned char* p, int len, int, int s) { take_selections("UCOC", p, len, s, mnw.Breal, 0); }

// ------------------------------------------------------------------ failures and settings

static int failure_number(const unsigned char* pay)
{
	int n = pay[0];
	return n > 169 ? 169 : n;
}
void NET_take_FAIL(unsigned char* pay, int, int, int) { flt[0].fail_stat[failure_number(pay)] = 6; }
void NET_take_RECO(unsigned char* pay, int, int, int) { flt[0].fail_stat[failure_number(pay)] = 0; }

void NET_take_GSET(unsigned char* pay, int len, int, int)
{
	if (util_load_struct("GSET", len, 8, &net_gset, pay)) handle_GSET();
}

// A received float as an int: truncated toward zero, held within lo..hi.
static int held_int(float v, int lo, int hi)
{
	if (!(v >= (float)lo)) return lo;
	if (v > (float)hi) return hi;
	return (int)v;
}

// A received float setting: refused with a line when outside lo..hi.
static void take_setting(float* field, float v, float lo, float hi)
{
	if (v >= lo && v <= hi) {
		*field = v;
		return;
	}
	xer << "Refused the GSET setting " << net_gset.index << ": " << v << " is outside " << lo << " to "
	    << hi << ".\n";
}

void handle_GSET()
{
	float v = net_gset.change_it_to;
	if (!std::isfinite(v)) {
		xer << "Refused the GSET setting " << net_gset.index << ": the value is not a number.\n";
		return;
	}
	const int big = 100000;
	switch (net_gset.index) {
	case 0: mnw.tex_res = held_int(v, -big, big); break;
	case 1: mnw.x_res_req = held_int(v, 0, big); break;
	case 2: mnw.y_res_req = held_int(v, 0, big); break;
	case 3: mnw.col_res_req = held_int(v, 0, 64); break;
	case 4: mnw.set_res_req = held_int(v, -big, big); break;
	case 5: stg.numacf = held_int(v, 1, ACF_MAX); break;  // aircraft slots 0-9
	case 6: ren.aglevel = held_int(v, -big, big); break;
	case 7: ren.agdist = held_int(v, -big, big); break;
	case 8: stg.drawvectors = held_int(v, -big, big); break;
	case 9: stg.drawcars = held_int(v, -big, big); break;
	case 10: stg.drawboats = held_int(v, -big, big); break;
	case 11: stg.drawobjects = held_int(v, -big, big); break;
	case 12: stg.drawfires = held_int(v, -big, big); break;
	case 13: stg.drawtexlites = held_int(v, -big, big); break;
	case 14: ren.sel_plot_shadows = held_int(v, -big, big); break;
	case 15: stg.draw_g_load = held_int(v, -big, big); break;
	case 16: stg.drawtlines = held_int(v, -big, big); break;
	// The view's angles and ratios within the ranges the rendering window gives them; the field
	// of view anywhere short of a half turn, where the view's tangent stays finite.
	case 17: take_setting(&ren.off_lat_deg, v, -180.0f, 180.0f); break;
	case 18: take_setting(&ren.off_lat_rat, v, -9.9f, 9.9f); break;
	case 19: take_setting(&ren.off_vrt_deg, v, -180.0f, 180.0f); break;
	case 20: take_setting(&ren.off_vrt_rat, v, -9.9f, 9.9f); break;
	case 21: take_setting(&ren.FOV, v, 1.0f, 179.0f); break;
	case 22: ren.vert1 = held_int(v, -big, big); break;
	case 23: ren.vert2 = held_int(v, -big, big); break;
	default: break;
	}
}

void NET_take_ISET(unsigned char* pay, int len, int, int sender)
{
	if (!util_load_struct("ISET", len, 32, &net_iset, pay)) return;
	int k = net_iset.index;
	if (k < 0 || k >= 40) return NET_log_refused("ISET", sender, "peer slot outside 0-39");
	std::memcpy(net.their_ip_str[k], net_iset.their_ip_str, 16);
	std::memcpy(net.their_port_str[k], net_iset.their_port_str, 6);
	net.use_ip[k] = net_iset.use_ip;
}

// ------------------------------------------------------------------ airport starts and placing

void NET_take_PAPT(unsigned char* pay, int len, int, int)
{
	if (util_load_struct("PAPT", len, 20, &net_papt, pay)) handle_PAPT();
}

static void papt_refused(const char* why)
{
	xer << "Refused a PAPT datagram for airport " << net_papt.apt_ID << ": " << why << ".\n";
}

void handle_PAPT()
{
	int a = -1;
	if (!get_index_from_id(net_papt.apt_ID, 1, &a, (float)flt[0].dat_lat, (float)flt[0].dat_lon) ||
	    a < 0 || a >= (int)vec_apt.size())
		return papt_refused("no such airport");
	int kind = net_papt.type_start, k = net_papt.lcl_rwy_ram;
	if (kind < 600 || kind > 603) return papt_refused("start kind outside 600-603");
	int count = kind == 600 ? (int)vec_apt[a].sta.size() : (int)vec_apt[a].rwy.size();
	if (k < 0 || k >= count) return papt_refused("runway or ramp outside the airport's list");
	if (net_papt.backwards < 0 || net_papt.backwards > 1) return papt_refused("backwards not 0 or 1");
	msc.loc_apt_wrl = a;
	msc.lcl_rwy_ram = k;
	msc.backwards = net_papt.backwards;
	if (mnw.top_win)
		MACIBM_startwind(0, "So we initflt to window 0 as needed for flying, not init with a subwindow up, which would set our background and stuff up for the in-cockpit view with a sub-window still in place!");
	if (!vec_apt[a].rwy.empty()) check_for_shift(vec_apt[a].rwy[0].lat, vec_apt[a].rwy[0].lon);
	if (flt_calls.restart_flight) flt_calls.restart_flight(608, kind);
}

// A fixed-width decimal column of a text payload; -1 when it is not a number.
static int column(const unsigned char* pay, int len, int from, int width)
{
	char t[16] = {0};
	for (int i = 0; i < width && from + i < len; i++) t[i] = (char)pay[from + i];
	return str_to_int(t);
}

void NET_take_PMAP(unsigned char* pay, int len, int, int sender)
{
	int lon = column(pay, len, 0, 7), lat = column(pay, len, 7, 7), psi = column(pay, len, 14, 3);
	int alt = column(pay, len, 17, 6), spd = column(pay, len, 23, 5), p = column(pay, len, 28, 2);
	float flon = (float)lon / 10000.0f - 500.0f, flat = (float)lat / 10000.0f - 500.0f;
	// Only places that exist, and only the ten aircraft slots.
	if (lon < 0 || lat < 0 || flon < -180.0f || flon > 180.0f || flat < -90.0f || flat > 90.0f ||
	    p < 0 || p >= ACF_MAX)
		return NET_log_refused("PMAP", sender, "place or aircraft out of range");
	stg.cus_lon = flon;
	stg.cus_lat = flat;
	stg.cus_psi = (float)psi;
	stg.cus_alt = (float)alt;
	stg.cus_v = (float)spd;
	if (p == 0) {
		if (flt_calls.restart_flight) flt_calls.restart_flight(1200, 0);
		MACIBM_startwind(0, "from net str_map_placement");
		return;
	}
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, flat, flon, (double)alt);
	init_flt_p(p, 0.0f, (float)psi, 0.0f, (float)x, (float)y, (float)z, (float)spd, 0);
}

// ------------------------------------------------------------------ sounds

// 1 when the file is a RIFF WAVE of PCM at 22050 samples a second.
static int playable_wave(const string& native)
{
	std::ifstream f;
	if (!plain_open(f, native)) return 0;  // a named pipe would hold the frame
	unsigned char h[512] = {0};
	f.read((char*)h, sizeof h);
	int n = (int)f.gcount();
	if (n < 36 || std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WAVE", 4) != 0) return 0;
	for (int i = 12; i + 24 <= n; i++)
		if (std::memcmp(h + i, "fmt ", 4) == 0) {
			const unsigned char* fmt = h + i + 8;
			int tag = fmt[0] | fmt[1] << 8;
			unsigned rate = fmt[4] | fmt[5] << 8 | fmt[6] << 16 | (unsigned)fmt[7] << 24;
			return tag == 1 && rate == 22050;
		}
	return 0;
}

// The loader takes network sounds only from a "sounds" folder of the program folder.
static int in_sounds_folder(const string& rel)
{
	string part;
	for (size_t i = 0; i < rel.size(); i++) {
		if (is_a_dir_char(rel[i])) {
			for (char& c : part) c = (char)std::tolower((unsigned char)c);
			if (part == "sounds") return 1;
			part.clear();
		} else part += rel[i];
	}
	return 0;
}

void NET_take_SOUN(unsigned char* pay, int len, int, int)
{
	if (util_load_struct("SOUN", len, 500, &net_soun, pay)) handle_SOUN();
}

void handle_SOUN()
{
	string path = net_soun.path;
	if (mnw.track_net) xer << "OK we have received a request to play the following sound: " << path << "\n";
	int k = -1;
	for (int i = 0; i < 100 && k < 0; i++)
		if (sound_string[i][0] && path == sound_string[i]) k = i;
	if (k >= 0) {
		if (mnw.track_net) xer << "OK the index that already holds this sound is: " << k << "\n";
	} else {
		if (!NET_path_inside(app_path, path) || !in_sounds_folder(path) ||
		    !playable_wave(SYS_ResolvePath(app_path + path))) {
			xer << "Refused the sound " << path
			    << ": it must be a 22050 Hz PCM WAVE file in a sounds folder of the program.\n";
			return;
		}
		for (int i = 0; i < 100 && k < 0; i++)
			if (!sound_string[i][0]) k = i;
		if (k < 0) return;  // the cache is full
		std::snprintf(sound_string[k], 500, "%s", path.c_str());
		SOUND_fill_buffer(121 + k, "", path);
		if (mnw.track_net) xer << "OK we will load this sound: " << path << " into index: " << k << "\n";
	}
	if (mnw.track_net) xer << "OK playing net sound #" << k << "\n\n";
	SOUND_play_buffer(121 + k, 1.0f, 1.0f);
}

// ------------------------------------------------------------------ situations, remote input

static string payload_text(const unsigned char* pay, int len)
{
	string s;
	for (int i = 0; i < len && pay[i]; i++) s += (char)pay[i];
	return s;
}

int (*NET_load_situation)(const string& path, int sender) = nullptr;

// The situation is loaded and its flight started from its snapshot, the region around the
// snapshot's place, as the situation menu's open does it. The session's custom start point
// (0, 0 until a start there) is no place of the situation: a region re-centred there carries
// the aircraft into a frame thousands of kilometres from it, its height above the ground
// millions of feet below, and the flight tumbles.
void NET_take_LSIT(unsigned char* pay, int len, int, int sender)
{
	string name = payload_text(pay, len);
	if (!NET_path_inside(sit_path, name) || (sit_path + name).size() >= 500)
		return NET_log_refused("LSIT", sender, "situation path outside the situations folder");
	if (!NET_load_situation) return NET_log_refused("LSIT", sender, "this program loads no situations");
	NET_load_situation(sit_path + name, sender);
}

// Menu commands that open a window on this machine: the credits box, the file choosers, the
// airport selection, the setting windows, the maps and the logbook, the instructions, and the
// local airports' maps (2100 on, one a local airport). Each holds the flight until someone
// closes it here: from the network it would stop every frame, and with it the link.
int NET_menu_opens_window(int command)
{
	static const int windows[] = {0,   300, 302, 303, 305, 306, 608,  900,  902,  903,  905,  906,  908,  909,  911,
	                              912, 913, 914, 916, 917, 1200, 1201, 1202, 1203, 1205, 1800, 1809, 1812, 1821};
	for (int w : windows)
		if (w == command) return 1;
	return command >= 2100 && command < 2400;
}

// The alerts kept while a peer's datagram is handled, oldest first.
static std::vector<string> kept_alerts;
static int keep_alert(int, const string& l1, const string& l2, const string& l3, const string& l4, int kind)
{
	string t;
	for (const string* l : {&l1, &l2, &l3, &l4})
		if (!l->empty()) t += (t.empty() ? "" : " / ") + *l;
	if (kept_alerts.size() < 100) kept_alerts.push_back(t);
	return kind != 17;
}

NET_alerts_kept::NET_alerts_kept() : shown_(ALERT_window), first_(kept_alerts.size())
{
	ALERT_window = keep_alert;
}

NET_alerts_kept::~NET_alerts_kept()
{
	ALERT_window = shown_;
	kept_alerts.resize(first_);
}

int NET_alerts_kept::raised() const { return kept_alerts.size() > first_; }

string NET_alerts_kept::text() const
{
	string t;
	for (size_t i = first_; i < kept_alerts.size(); i++) t += (t.empty() ? "" : " / ") + kept_alerts[i];
	return t;
}

void NET_take_MENU(unsigned char* pay, int len, int, int sender)
{
	int command = str_to_int(payload_text(pay, len).c_str());
	if (NET_menu_opens_window(command))
		return NET_log_refused("MENU", sender, "command " + std::to_string(command) +
		                                           " opens a window that waits for a click here");
	NET_alerts_kept alerts;
	APPLICATION_handlemenu(command);
	if (alerts.raised()) {
		xer << "An alert of menu command " << command << " from the network (" << dotted_of(sender)
		    << ") was logged, not shown: " << alerts.text() << "\n";
		xer.flush();
	}
}

void NET_take_CHAR(unsigned char* pay, int, int, int)
{
	APPLICATION_handlekey(0, pay[0]);
}

void NET_take_MOUS(unsigned char* pay, int len, int, int)
{
	mnw.mx = column(pay, len, 0, 4);
	mnw.my = column(pay, len, 4, 4);
	MACIBM_handleclick(0);
}

void NET_take_MESS(unsigned char* pay, int len, int, int)
{
	SPEECH_speakstring(payload_text(pay, len), 1);
}

void NET_take_QUIT(unsigned char*, int, int, int)
{
	for (int s = 0; s < 40; s++)
		if (net.use_ip[s] && net.got_ip[s]) NET_send("QUIT", nullptr, 0, s);
	APPLICATION_handlemenu(308);
}

void NET_connect_handlers()
{
	static const struct {
		const char* label;
		net_take_fn take;
	} handlers[] = {
	    {"PING", NET_take_PING}, {"ECHO", NET_take_ECHO}, {"DATA", NET_take_DATA},
	    {"DSEL", NET_take_DSEL}, {"USEL", NET_take_USEL}, {"DCOC", NET_take_DCOC},
	    {"UCOC", NET_take_UCOC}, {"FAIL", NET_take_FAIL}, {"RECO", NET_take_RECO},
	    {"GSET", NET_take_GSET}, {"ISET", NET_take_ISET}, {"PAPT", NET_take_PAPT},
	    {"SOUN", NET_take_SOUN}, {"VEHN", NET_take_VEHN}, {"VEH1", NET_take_VEH1},
	    {"VEHA", NET_take_VEHA}, {"OBJN", NET_take_OBJN}, {"OBJL", NET_take_OBJL},
	    {"STAT", NET_take_STAT}, {"SNAP", NET_take_SNAP}, {"LSIT", NET_take_LSIT},
	    {"PMAP", NET_take_PMAP}, {"MENU", NET_take_MENU}, {"CHAR", NET_take_CHAR},
	    {"MOUS", NET_take_MOUS}, {"MESS", NET_take_MESS}, {"QUIT", NET_take_QUIT},
	};
	for (const auto& h : handlers) NET_set_take(h.label, h.take);
}

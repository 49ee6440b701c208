// Weather report reader (see IO_wxd.h). The file is read whole at every call; the nearest
// station is chosen in a one-degree box by squared degrees, then its one line is decoded group
// by group, every rule tried on every group in a fixed order.
#include "world/IO_wxd.h"

#include <cstring>
#include <string>

#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"
#include "platform/sys_rand.h"
#include "world/IO_apt.h"

#define WXD_LINE_MAX 499  // longest report line taken; longer lines are passed over
#define WXD_GROUP_MAX 40  // groups decoded of one report; later groups are passed over

bool is_space(char test)
{
	return test == ' ';
}

bool find_str(const char* look_for, const char* source_str)
{
	return strstr(source_str, look_for) != nullptr;
}

// Digit value: '0'..'9' their value, '+' 1, '-' -1, anything else 0.
static int wxd_chr_to_int(char c)
{
	if (c >= '0' && c <= '9') return c - '0';
	if (c == '+') return 1;
	if (c == '-') return -1;
	return 0;
}

static bool wxd_str_is_int(const std::string& s)
{
	for (char c : s)
		if (!((c >= '0' && c <= '9') || c == '+' || c == '-')) return false;
	return true;
}

static int wxd_str_to_int(const std::string& s)
{
	if (!wxd_str_is_int(s) || s.empty() || s.size() > 9) return -1;
	int v = 0;
	for (char c : s) v = v * 10 + wxd_chr_to_int(c);
	return v;
}

static float wxd_flt_rand(float lo, float hi)
{
	return lo + (float)SYS_rand() * (hi - lo) / 32767.0f;
}

// One group with bounds-safe access: positions outside it read as the end (zero).
struct wxd_group {
	const std::string& s;
	int len() const { return (int)s.size(); }
	char at(int k) const { return (k >= 0 && k < len()) ? s[k] : 0; }
	int c(int k) const { return wxd_chr_to_int(at(k)); }
	bool ends_with(const char* t) const
	{
		int n = (int)strlen(t);
		return len() >= n && s.compare(len() - n, n, t) == 0;
	}
};

// A further digit of a speed: none at 'G', 'K', 'T' (and 'G' only where it may stand) or the end.
static bool wxd_more_digits(char c, bool gust_letter_ends)
{
	return !(c == 0 || c == 'K' || c == 'T' || (gust_letter_ends && c == 'G'));
}

// The station letters of a report line: after "METAR " or "SPECI ", four characters, the
// first not blank, the next one blank; 0 when the line has no such shape.
static const char* wxd_station_of(const char* line, size_t len)
{
	if (len < 11 || len > WXD_LINE_MAX) return nullptr;
	size_t p = (memcmp(line, "METAR", 5) == 0 || memcmp(line, "SPECI", 5) == 0) ? 6 : 0;
	if (is_space(line[p]) || !is_space(line[p + 4])) return nullptr;
	return line + p;
}

bool WXD_reads_as_reports(const unsigned char* d, size_t n)
{
	bool report = false;
	size_t start = 0;
	for (size_t i = 0; i <= n; i++) {
		unsigned char c = i < n ? d[i] : '\n';
		// Reports are text: a control byte other than a tab or a line end is no report file.
		if (c < 32 && c != '\t' && c != '\r' && c != '\n') return false;
		if (c == 127) return false;
		if (c != '\r' && c != '\n') continue;
		if (wxd_station_of((const char*)d + start, i - start)) report = true;
		start = i + 1;
	}
	return report;
}

// The report file's text; false when there is no file. Read through the mapping layer, which
// takes regular files only and cannot map an empty one: an empty file is a file all the same,
// with no text, so it stands as a file in which no report reads.
static bool wxd_read_file(std::string* text)
{
	std::string path = SYS_ResolvePath(app_path + "metar.wxd");
	text->clear();
	if (SYS_PathKind(path) != 1) return false;
	unsigned char* first = nullptr;
	XMappedFile file(path.c_str(), &first);
	if (file.ok()) text->assign((const char*)file.begin(), file.size());
	return true;
}

// Calls take(airport, line start, line length) for each line of a report's shape whose station
// is an airport of the database with a runway: the reports that can be read.
template <class F>
static void wxd_each_known_report(const std::string& text, F take)
{
	size_t start = 0;
	// The end of the text ends the last line, which may have no line end of its own.
	for (size_t i = 0; i <= text.size(); i++) {
		if (i < text.size() && text[i] != 13 && text[i] != 10) continue;
		size_t len = i - start;
		const char* line = text.data() + start;
		size_t line_start = start;
		start = i + 1;
		const char* station = wxd_station_of(line, len);
		if (!station) continue;
		char id[5] = {station[0], station[1], station[2], station[3], 0};
		auto hit = apt_hash.find(APT_key(id));
		if (hit == apt_hash.end()) continue;
		int a = hit->second;
		if (a < 0 || a >= (int)vec_apt.size() || vec_apt[a].rwy.empty()) continue;
		take(a, line_start, len);
	}
}

int WXD_file_state()
{
	std::string text;
	if (!wxd_read_file(&text)) return 0;
	bool any = false;
	wxd_each_known_report(text, [&](int, size_t, size_t) { any = true; });
	return any ? 1 : -1;
}

// Reads the whole file and picks the line of the nearest station; -1 when none.
static int wxd_choose_station(float lat_des, float lon_des, std::string* chosen, float* h_report)
{
	std::string text;
	if (!wxd_read_file(&text)) return -1;
	int apt_used = -1;
	float min_sqr_dis = 99999.0f;
	wxd_each_known_report(text, [&](int a, size_t line_start, size_t len) {
		float d_lat = lat_des - vec_apt[a].rwy[0].lat;
		if (!(d_lat > -1.0f && d_lat < 1.0f)) return;
		float d_lon = lon_des - vec_apt[a].rwy[0].lon;
		if (!(d_lon > -1.0f && d_lon < 1.0f)) return;
		float s = d_lon * d_lon + d_lat * d_lat;
		if (s < min_sqr_dis) {
			min_sqr_dis = s;
			apt_used = a;
			*h_report = vec_apt[a].h;
			chosen->assign(text, line_start, len);
		}
	});
	return apt_used;
}

// Cuts a line into groups at runs of blanks; at most WXD_GROUP_MAX.
static int wxd_cut_groups(const std::string& line, std::string groups[WXD_GROUP_MAX])
{
	int n = 0;
	size_t i = 0;
	while (i < line.size() && n < WXD_GROUP_MAX) {
		while (i < line.size() && is_space(line[i])) i++;
		if (i >= line.size()) break;
		size_t b = i;
		while (i < line.size() && !is_space(line[i])) i++;
		groups[n++].assign(line, b, i - b);
	}
	return n;
}

// A whole number of one or two digits, as the miles before a fraction are written; -1 for
// any other group.
static int wxd_whole_miles(const std::string& g)
{
	if (g.empty() || g.size() > 2) return -1;
	for (char c : g)
		if (c < '0' || c > '9') return -1;
	return wxd_str_to_int(g);
}

// The visibility of a group ending in "SM", in statute miles; false when it gives none. A
// fraction may carry an 'M' (less than) or 'P' (more than) before it, which is read as the
// value itself, and a whole number in the group before it ("1 1/2SM" is one and a half
// miles). A fraction over zero (1/0SM) says nothing: taking it would give an infinite or
// undefined visibility, so such a group is passed over. A group without a fraction is read
// from its last two figures before "SM" (10SM, P6SM).
static bool wxd_statute_miles(const std::string& s, const std::string* before, float* sm)
{
	const std::string body = s.substr(0, s.size() - 2);
	const size_t slash = body.find('/');
	if (slash == std::string::npos) {
		wxd_group G{s};
		const int len = G.len();
		float v = (float)G.c(len - 3);
		if (len > 3) v = v + 10.0f * (float)G.c(len - 4);
		*sm = v;
		return true;
	}
	size_t from = body[0] == 'M' || body[0] == 'P' ? 1 : 0;
	const int num = wxd_whole_miles(body.substr(from, slash - from));
	const int den = wxd_whole_miles(body.substr(slash + 1));
	if (num < 0 || den <= 0) return false;
	float v = (float)num / (float)den;
	const int whole = from == 0 && before ? wxd_whole_miles(*before) : -1;
	if (whole > 0) v += (float)whole;
	*sm = v;
	return true;
}

// 1 when the group is the temperature / dew point shape; their values through t and d.
static bool wxd_temp_group(const std::string& g, int* t, int* d)
{
	auto dig = [&](size_t k) { return k < g.size() && g[k] >= '0' && g[k] <= '9'; };
	auto val = [&](size_t k) { return (g[k] - '0') * 10 + (g[k + 1] - '0'); };
	size_t k = 0;
	bool t_minus = k < g.size() && g[k] == 'M';
	if (t_minus) k++;
	if (!dig(k) || !dig(k + 1) || k + 2 >= g.size() || g[k + 2] != '/') return false;
	int tv = val(k);
	k += 3;
	bool d_minus = k < g.size() && g[k] == 'M';
	if (d_minus) k++;
	if (!dig(k) || !dig(k + 1) || k + 2 != g.size()) return false;
	*t = t_minus ? -tv : tv;
	*d = d_minus ? -val(k) : val(k);
	return true;
}

int get_METAR(float lat_des, float lon_des, float* z_time, int* cld_type, float* cld_base,
              float* cld_tops, float* vis, int* obs_vis, int* obs_den, float* temp_SL,
              float* dewp_SL, float* wnd_dir_mag, float* wnd_spd_kts, float* wnd_gus,
              float* baro_inhg)
{
	std::string line;
	float h_report = 0.0f;
	int apt_used = wxd_choose_station(lat_des, lon_des, &line, &h_report);
	if (apt_used < 0) return -1;

	static std::string groups[WXD_GROUP_MAX];
	int n = wxd_cut_groups(line, groups);
	const bool prepdesk = app_kind == APP_PREPDESK;

	for (int l = 0; l < 2; l++) {
		cld_type[l] = 0;
		cld_base[l] = 10000.0f * con.fttomtrs;
		cld_tops[l] = 10000.0f * con.fttomtrs;
	}
	*obs_vis = 0;
	*obs_den = 0;
	bool got_remark = false;
	int wnd_seg = -999, vis_seg = -999, cld_lay = 0;

	static const struct { const char* code; int kind, strength; } wx_codes[8] = {
	    {"DZ", 1, 1}, {"RA", 1, 3}, {"SG", 1, 2}, {"SN", 1, 3},
	    {"GS", 2, 2}, {"GR", 2, 3}, {"SQ", 2, 3}, {"TS", 2, 3}};

	for (int g = 0; g < n && !got_remark; g++) {
		const std::string& s = groups[g];
		wxd_group G{s};
		const int len = G.len();
		if (s == "RMK") got_remark = true;
		if (len == 7 && G.at(6) == 'Z')
			*z_time = (float)((10 * G.c(2) + G.c(3)) * 3600 + (10 * G.c(4) + G.c(5)) * 60);
		if (G.ends_with("KT") && len != 8) {
			*wnd_dir_mag = s.compare(0, 3, "VRB") == 0 ? wxd_flt_rand(0.0f, 360.0f)
			                                           : (float)(100 * G.c(0) + 10 * G.c(1) + G.c(2));
			int spd = G.c(3);
			if (wxd_more_digits(G.at(4), true)) {
				spd = 10 * spd + G.c(4);
				if (wxd_more_digits(G.at(5), true)) spd = 10 * spd + G.c(5);
			}
			*wnd_spd_kts = (float)spd;
			*wnd_gus = 0.0f;
			for (int k = 0; k < len; k++) {
				if (G.at(k) != 'G') continue;
				int gust = G.c(k + 1);
				if (wxd_more_digits(G.at(k + 2), false)) {
					gust = 10 * gust + G.c(k + 2);
					if (wxd_more_digits(G.at(k + 3), false)) gust = 10 * gust + G.c(k + 3);
				}
				*wnd_gus = (float)gust - *wnd_spd_kts;
			}
			wnd_seg = g;
		}
		if (G.at(0) == 'W' && G.at(1) == 'S' && G.at(5) == '/') {
			int shear = G.c(9);
			if (wxd_more_digits(G.at(10), false)) {
				shear = 10 * shear + G.c(10);
				if (wxd_more_digits(G.at(11), false)) shear = 10 * shear + G.c(11);
			}
			*wnd_gus = (float)shear - *wnd_spd_kts;
			wnd_seg = g;
		}
		float sm;
		if (G.ends_with("SM") && wxd_statute_miles(s, g > 0 ? &groups[g - 1] : nullptr, &sm)) {
			*vis = sm * con.sm_to_nm * con.nmtomtrs;
			vis_seg = g;
		}
		if (s == "9999") {
			*vis = 15.0f * con.nmtomtrs;
			vis_seg = g;
		}
		if (g == wnd_seg + 1 && len >= 1 && len <= 4 && wxd_str_is_int(s)) {
			*vis = (float)wxd_str_to_int(s);
			vis_seg = g;
		}
		for (const auto& wx : wx_codes) {
			if ((g == vis_seg + 1 && find_str(wx.code, s.c_str())) || s == wx.code) {
				if (wx.kind > *obs_vis) *obs_vis = wx.kind;
				if (wx.strength > *obs_den) *obs_den = wx.strength;
			}
		}
		if (cld_lay < 2 && len == 6) {
			int type = 0;
			if (s.compare(0, 3, "FEW") == 0 || s.compare(0, 3, "SCT") == 0) type = 3;
			if (s.compare(0, 3, "BKN") == 0) type = 4;
			if (s.compare(0, 3, "OVC") == 0) type = 5;
			if (type) {
				int l = cld_lay;
				cld_type[l] = type;
				float height = (float)(10000 * G.c(3) + 1000 * G.c(4) + 100 * G.c(5)) * con.fttomtrs;
				float base = prepdesk ? height : h_report + height;
				if (base < cld_base[l]) cld_base[l] = base;
				float top = cld_base[l] + (prepdesk ? 152.04f : 914.4f) * con.mtrstoft;
				if (top > cld_tops[l]) cld_tops[l] = top;
				cld_lay++;
			}
		}
		if (len == 5 && (G.at(0) == 'A' || G.at(0) == 'Q') && wxd_str_is_int(s.substr(1))) {
			if (G.at(0) == 'A')
				*baro_inhg = 10.0f * G.c(1) + G.c(2) + 0.1f * G.c(3) + 0.01f * G.c(4);
			else
				*baro_inhg = (float)(1000 * G.c(1) + 100 * G.c(2) + 10 * G.c(3) + G.c(4)) * con.milto_hg;
		}
		int t, d;
		if (wxd_temp_group(s, &t, &d)) {
			*temp_SL = prepdesk ? (float)t : (float)t + h_report * con.mtrstoft * 0.001f * 2.0f;
			*dewp_SL = (float)d;
		}
	}
	return apt_used;
}

// The navigation database, flight-plan and GPS callbacks. Navaids are handed to plug-ins as
// references: list * 2^24 + index, list 0 the navaid list, 1 the airports, 2 the fixes; -1
// names nothing. Every index a plug-in passes is checked before it reaches a list or the plan.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <string>

#include "framework/hl_types.h"
#include "host/VLCallbacks.h"

namespace {

const int kAirportBase = 1 << 24;
const int kFixBase = 2 << 24;
const int kPlanEntries = 100;

// Public type bit of each simulator navaid type code 0 to 16.
const int kVLToPublicType[17] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 0, 512, 1024, 2048, 0, 0, 0};

int to_public(int type) { return type >= 0 && type < 17 ? kVLToPublicType[type] : 0; }

int PublicToVLType(int bit)
{
	for (int t = 0; t < 17; t++)
		if (kVLToPublicType[t] != 0 && kVLToPublicType[t] == bit) return t;
	return 0;
}

// First and last navaid-list index of each type 0 to 13, computed for the list as it is now;
// the list's size and storage tell when the database was reloaded (a planet switch).
int gNavStarts[14], gNavEnds[14];
const void* ranges_of_data = nullptr;
size_t ranges_of_size = (size_t)-1;

void VLCalcNavaidLocations()
{
	if (ranges_of_data == (const void*)vec_nav.data() && ranges_of_size == vec_nav.size()) return;
	ranges_of_data = vec_nav.data();
	ranges_of_size = vec_nav.size();
	std::fill(gNavStarts, gNavStarts + 14, -1);
	std::fill(gNavEnds, gNavEnds + 14, -1);
	int prev = -1;
	for (size_t i = 0; i < vec_nav.size(); i++) {
		int t = vec_nav[i].type;
		if (t == prev) continue;
		if (t >= 0 && t < 14) gNavStarts[t] = (int)i;
		if (prev >= 0 && prev < 14) gNavEnds[prev] = (int)i - 1;
		prev = t;
	}
	if (!vec_nav.empty() && prev >= 0 && prev < 14) gNavEnds[prev] = (int)vec_nav.size() - 1;
}

int list_of(int ref) { return (int)((unsigned)ref >> 24); }
int index_of(int ref) { return ref & 0xFFFFFF; }

// Copies text into a caller's buffer of size bytes, cut to fit.
void put_text(char* out, size_t size, const char* text)
{
	if (!out) return;
	size_t n = std::min(std::strlen(text), size - 1);
	std::memcpy(out, text, n);
	out[n] = 0;
}

// Distance in nautical miles as the search measures it: single precision, pi as 3.141592.
float search_distance(float lat, float lon, float at_lat, float at_lon)
{
	float dy = 60.0f * (lat - at_lat);
	float k = (float)std::cos(((lat + at_lat) * 0.5f) * 3.141592f / 180.0f);
	float dx = 60.0f * k * (lon - at_lon);
	return (float)std::sqrt(dx * dx + dy * dy);
}

int contains(const char* hay, const char* fragment)
{
	return !fragment || std::strstr(hay, fragment) != nullptr;
}

int plan_index_ok(const char* callback, int index)
{
	if (index >= 0 && index < kPlanEntries) return 1;
	VLHOST_refuse(callback, "plan entry out of 0 to 99");
	return 0;
}

// An altitude as the plan's 5-character text, held to -9999 to 99999 so that it fits.
void put_altitude(int i, int alt)
{
	std::snprintf(nav.fms_altstr[i], sizeof(nav.fms_altstr[i]), "%d", std::clamp(alt, -9999, 99999));
}

}  // namespace

int VLGetFirstNavAid() noexcept { return 0; }

int VLGetNextNavAid(int ref) noexcept
{
	// A reference that names no entry (negative, past its list, or of no list) has no next
	// one: "none", never a neighbouring number a plug-in would take for a navaid.
	if (ref < 0) return -1;
	int list = list_of(ref), i = index_of(ref);
	if (list > 2) return -1;
	if (list == 0) return i + 1 < (int)vec_nav.size() ? ref + 1 : (i < (int)vec_nav.size() ? kAirportBase : -1);
	if (list == 1) return i + 1 < (int)vec_apt.size() ? ref + 1 : (i < (int)vec_apt.size() ? kFixBase : -1);
	return i + 1 < (int)vec_fix.size() ? ref + 1 : -1;
}

int VLFindFirstNavAidOfType(int type) noexcept
{
	if (type == 512) return vec_fix.empty() ? -1 : kFixBase;
	if (type == 1) return vec_apt.empty() ? -1 : kAirportBase;
	VLCalcNavaidLocations();
	int t = PublicToVLType(type);
	return t < 14 ? gNavStarts[t] : -1;
}

int VLFindLastNavAidOfType(int type) noexcept
{
	if (type == 512) return vec_fix.empty() ? -1 : kFixBase + (int)vec_fix.size() - 1;
	if (type == 1) return vec_apt.empty() ? -1 : kAirportBase + (int)vec_apt.size() - 1;
	VLCalcNavaidLocations();
	int t = PublicToVLType(type);
	return t < 14 ? gNavEnds[t] : -1;
}

int VLFindNavAid(const char* name, const char* id, float* lat, float* lon, int* freq,
                 int types) noexcept
{
	float best = -1.0f;
	int result = -1;
	int near = lat && lon;
	auto offer = [&](int ref, float elat, float elon, int has_position) {
		if (!near) {
			result = ref;
			return;
		}
		if (!has_position) return;
		float d = search_distance(elat, elon, *lat, *lon);
		if (best < 0.0f || d < best) best = d, result = ref;
	};
	if (types & 512)
		for (size_t i = 0; i < vec_fix.size(); i++) {
			const vec_fix_struct& f = vec_fix[i];
			if (contains(f.fix_name, name) && contains(f.fix_name, id))
				offer(kFixBase + (int)i, f.lat, f.lon, 1);
		}
	if (types & ~(1 | 512))
		for (size_t i = 0; i < vec_nav.size(); i++) {
			const vec_nav_struct& n = vec_nav[i];
			if (!(to_public(n.type) & types)) continue;
			if (!contains(n.nav_name.c_str(), name) || !contains(n.nav_id, id)) continue;
			if (freq && n.frq != *freq) continue;
			offer((int)i, n.lat, n.lon, 1);
		}
	if (types & 1)
		for (size_t i = 0; i < vec_apt.size(); i++) {
			const vec_apt_struct& a = vec_apt[i];
			if (!contains(a.apt_name.c_str(), name) || !contains(a.apt_id, id)) continue;
			// An airport without runways has no position: it is found only by name.
			int has = !a.rwy.empty();
			offer(kAirportBase + (int)i, has ? a.rwy[0].lat : 0.0f, has ? a.rwy[0].lon : 0.0f, has);
		}
	return result;
}

void VLGetNavAidInfo(int ref, int* type, float* lat, float* lon, float* height, int* freq,
                     float* heading, char* id, char* name, char* in_region) noexcept
{
	if (ref == -1) {
		put_text(name, VLHM_NAME_BUFFER, "NOT FOUND");
		if (type) *type = 0;
		put_text(id, VLHM_ID_BUFFER, "NTFND");
		return;
	}
	if (ref < 0) return;
	int list = list_of(ref);
	size_t i = (size_t)index_of(ref);
	if (list == 0 && i < vec_nav.size()) {
		const vec_nav_struct& n = vec_nav[i];
		if (type) *type = to_public(n.type);
		if (lat) *lat = n.lat;
		if (lon) *lon = n.lon;
		if (height) *height = n.h;
		if (freq) *freq = n.frq;
		if (heading) *heading = n.psi_true;
		put_text(id, VLHM_ID_BUFFER, n.nav_id);
		put_text(name, VLHM_NAME_BUFFER, n.nav_name.c_str());
		if (in_region) *in_region = n.inreg;
	} else if (list == 1 && i < vec_apt.size()) {
		const vec_apt_struct& a = vec_apt[i];
		if (type) *type = 1;
		if (!a.rwy.empty()) {
			if (lat) *lat = a.rwy[0].lat;
			if (lon) *lon = a.rwy[0].lon;
		}
		if (height) *height = a.h;
		put_text(id, VLHM_ID_BUFFER, a.apt_id);
		put_text(name, VLHM_NAME_BUFFER, a.apt_name.c_str());
		if (in_region) *in_region = a.inreg;
	} else if (list == 2 && i < vec_fix.size()) {
		const vec_fix_struct& f = vec_fix[i];
		if (type) *type = 512;
		put_text(id, VLHM_ID_BUFFER, f.fix_name);
		put_text(name, VLHM_NAME_BUFFER, f.fix_name);
		if (lat) *lat = f.lat;
		if (lon) *lon = f.lon;
		if (in_region) *in_region = f.inreg;
	}
}

int VLCountFMSEntries() noexcept
{
	for (int i = 0; i < kPlanEntries; i++) {
		const char* s = nav.fms_idstr[i];
		size_t n = strnlen(s, sizeof(nav.fms_idstr[i]));
		if (std::all_of(s, s + n, [](char c) { return c == ' '; })) return i;
	}
	return kPlanEntries;
}

int VLGetDisplayedFMSEntry() noexcept { return nav.fms_disp_index; }
int VLGetDestinationFMSEntry() noexcept { return nav.fms_next_index; }

void VLSetDisplayedFMSEntry(int index) noexcept
{
	if (plan_index_ok("VLSetDisplayedFMSEntry", index)) nav.fms_disp_index = index;
}

void VLSetDestinationFMSEntry(int index) noexcept
{
	if (!plan_index_ok("VLSetDestinationFMSEntry", index)) return;
	nav.fms_next_index = index;
	nav.gps_type = nav.fms_type[index];
	nav.gps_use_index = nav.fms_index[index];
}

void VLGetFMSEntryInfo(int index, int* type, char* id, int* ref, int* alt, float* lat,
                       float* lon) noexcept
{
	if (!plan_index_ok("VLGetFMSEntryInfo", index)) return;
	int pub = to_public(nav.fms_type[index]);
	if (type) *type = pub;
	if (id) {
		char text[sizeof(nav.fms_idstr[0]) + 1] = {0};
		std::memcpy(text, nav.fms_idstr[index], sizeof(nav.fms_idstr[0]));
		put_text(id, VLHM_ID_BUFFER, text);
	}
	if (ref) {
		int r = nav.fms_index[index];
		if (pub == 512) r += kFixBase;
		else if (pub == 1) r += kAirportBase;
		else if (pub == 2048) r = -1;
		*ref = r;
	}
	if (alt) *alt = std::atoi(std::string(nav.fms_altstr[index], strnlen(nav.fms_altstr[index], 6)).c_str());
	if (lat) *lat = nav.fms_lat[index];
	if (lon) *lon = nav.fms_lon[index];
}

void VLSetFMSEntryInfo(int index, int ref, int alt) noexcept
{
	if (!plan_index_ok("VLSetFMSEntryInfo", index)) return;
	int type = -1;
	char id[VLHM_ID_BUFFER] = {0};
	float lat = nav.fms_lat[index], lon = nav.fms_lon[index];
	VLGetNavAidInfo(ref, &type, &lat, &lon, nullptr, nullptr, nullptr, id, nullptr, nullptr);
	if (type != -1 && !(lat >= -90.0f && lat <= 90.0f && lon >= -180.0f && lon <= 180.0f)) {
		VLHOST_refuse("VLSetFMSEntryInfo", "latitude or longitude off the earth");
		return;
	}
	if (type != -1) {
		nav.fms_lat[index] = lat;
		nav.fms_lon[index] = lon;
		// A longer identifier than the plan's field holds is cut.
		put_text(nav.fms_idstr[index], sizeof(nav.fms_idstr[index]), id);
	}
	int code = type == 1 ? 1 : type == 2 ? 2 : type == 4 ? 3 : type == 512 ? 11 : 0;
	if (code && ref != -1) {
		nav.fms_type[index] = code;
		nav.fms_index[index] = index_of(ref);
	}
	put_altitude(index, alt);
}

void VLSetFMSEntryLatLon(int index, float lat, float lon, int alt) noexcept
{
	if (!plan_index_ok("VLSetFMSEntryLatLon", index)) return;
	// A place off the earth would reach the plan's legs and the map: refused, the entry kept.
	if (!(lat >= -90.0f && lat <= 90.0f && lon >= -180.0f && lon <= 180.0f)) {
		VLHOST_refuse("VLSetFMSEntryLatLon", "latitude or longitude off the earth");
		return;
	}
	nav.fms_type[index] = 13;
	put_altitude(index, alt);
	nav.fms_lat[index] = lat;
	nav.fms_lon[index] = lon;
	nav.fms_index[index] = 0;
	char text[32];
	std::snprintf(text, sizeof(text), "%+06.2f %+07.2f", (double)lat, (double)lon);
	put_text(nav.fms_idstr[index], sizeof(nav.fms_idstr[index]), text);
}

void VLClearFMSEntry(int index) noexcept
{
	if (!plan_index_ok("VLClearFMSEntry", index)) return;
	// An empty entry as the page's own clear key leaves it: no altitude (five blanks would be
	// a text of no digits, which no plan file holds as a word), and an identifier of blanks to
	// type over, with nothing of the old text after them.
	nav.fms_type[index] = 0;
	std::memset(nav.fms_altstr[index], 0, sizeof(nav.fms_altstr[index]));
	nav.fms_index[index] = 0;
	std::memset(nav.fms_idstr[index], 0, sizeof(nav.fms_idstr[index]));
	put_text(nav.fms_idstr[index], sizeof(nav.fms_idstr[index]), "             ");
}

int VLGetGPSDestinationType() noexcept { return to_public(nav.gps_type); }

int VLGetGPSDestination() noexcept
{
	int pub = to_public(nav.gps_type);
	if (pub == 512) return nav.gps_use_index + kFixBase;
	if (pub == 1) return nav.gps_use_index + kAirportBase;
	return nav.gps_use_index;
}

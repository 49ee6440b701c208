// Byte order of datagram payloads and the field-by-field coding of the wire records.
#include "devices/HL_NET_WIRE.h"

#include <bit>
#include <cstring>

#include "framework/hl_types.h"

namespace {

// Each row tells rev_bytes which byte ranges need something other than a 4-byte swap, and gives
// the size NET_put_record clears. The ranges rest on the offsets in the put and get calls below,
// so moving a field means changing its row, its writer and its reader together. A range of 0, 0
// matches no word.
struct wire_layout {
	const char* label;
	int keep0, keep1;  // bytes never reordered, [keep0, keep1)
	int dbl0, dbl1;    // bytes reversed as 8-byte doubles, [dbl0, dbl1)
	int size;          // record size, -1 for labels without a fixed record
};

// Labels whose payload is text travel unchanged; labels not listed are 4-byte words.
const char* const text_labels[] = {"PMAP", "MESS", "LSIT", "MENU", "MOUS"};
// In SNAP, bytes 8 to 31 are three doubles, 136 to 257 stay as they are, and the other words swap
// in fours. GSET has no special range: its row is there for the size, without which wire_payload
// would not code it field by field.
const wire_layout layouts[] = {
    {"ISET", 4, 26, 0, 0, 32},     {"OBJN", 4, 504, 0, 0, 504},   {"VEHN", 4, 154, 0, 0, 156},
    {"SOUN", 0, 500, 0, 0, 500},   {"PAPT", 0, 5, 0, 0, 20},      {"STAT", 0, 52, 0, 0, 108},
    {"SNAP", 136, 258, 8, 32, 260}, {"OBJL", 0, 0, 4, 28, 48},   {"VEH1", 0, 0, 4, 28, 40},
    {"VEHA", 0, 0, 4, 268, 400},   {"GSET", 0, 0, 0, 0, 8},
};

// Compares exactly four bytes, so the label needs no terminator. Null means a label without a row,
// which rev_bytes swaps as plain words.
const wire_layout* layout_of(const char* label)
{
	for (const wire_layout& l : layouts)
		if (std::memcmp(l.label, label, 4) == 0) return &l;
	return nullptr;
}

// With n of 4 this exchanges bytes 0 and 3, then 1 and 2. A second call restores the order, so
// rev_bytes serves both sending and receiving.
void swap_bytes(unsigned char* p, int n)
{
	for (int i = 0; i < n / 2; i++) {
		unsigned char t = p[i];
		p[i] = p[n - 1 - i];
		p[n - 1 - i] = t;
	}
}

// Field writers and readers at a byte offset, host order.
template <class T> void put(unsigned char* out, int off, const T& v) { std::memcpy(out + off, &v, sizeof v); }
// The field's own type sets how many bytes are read, so changing a type in the struct changes the
// wire format. The memcpy allows offsets that are not aligned for the type, such as doubles at
// offset 4.
template <class T> void get(const unsigned char* in, int off, T& v) { std::memcpy(&v, in + off, sizeof v); }
template <class T> void put_n(unsigned char* out, int off, const T* v, int n)
{
	for (int i = 0; i < n; i++) put(out, off + i * (int)sizeof(T), v[i]);
}
template <class T> void get_n(const unsigned char* in, int off, T* v, int n)
{
	for (int i = 0; i < n; i++) get(in, off + i * (int)sizeof(T), v[i]);
}

// The offsets follow on without gaps: the three doubles at 8 end at 32, nine 4-byte values end at
// 68, ten more at 108. get_snap must mirror them exactly.
void put_snap(const snap_struct& s, unsigned char* o)
{
	put_n(o, 0, s.lcl_tot_time, 2);
	put_n(o, 8, s.lat_lon_ele, 3);
	put_n(o, 32, s.pln_vel_angs, 9);
	put_n(o, 68, s.hi_defs, 10);
	put_n(o, 108, s.radio_frqs, 2);
	put(o, 116, s.int_sit);
	put_n(o, 120, s.boat_loc, 4);
	put_n(o, 136, s.chr_dat, 122);
	put_n(o, 258, s.fill_, 2);
}
void get_snap(snap_struct& s, const unsigned char* i)
{
	get_n(i, 0, s.lcl_tot_time, 2);
	get_n(i, 8, s.lat_lon_ele, 3);
	get_n(i, 32, s.pln_vel_angs, 9);
	get_n(i, 68, s.hi_defs, 10);
	get_n(i, 108, s.radio_frqs, 2);
	get(i, 116, s.int_sit);
	get_n(i, 120, s.boat_loc, 4);
	get_n(i, 136, s.chr_dat, 122);
	get_n(i, 258, s.fill_, 2);
}
// The 30 and 22 single bytes end at 52, the end of the kept range in the STAT row; from there on
// the fields are 4-byte words up to 108.
void put_stat(const stat_struct& s, unsigned char* o)
{
	put_n(o, 0, s.stat_chr_dat, 30);
	put_n(o, 30, s.fail_chr_dat, 22);
	put_n(o, 52, s.tops_h_MSL, 2);
	put_n(o, 60, s.base_h_MSL, 2);
	put_n(o, 68, s.wind_h_MSL, 3);
	put_n(o, 80, s.m_payloads, 5);
	put(o, 100, s.cld_buc00_origin_x);
	put(o, 104, s.cld_buc00_origin_z);
}
void get_stat(stat_struct& s, const unsigned char* i)
{
	get_n(i, 0, s.stat_chr_dat, 30);
	get_n(i, 30, s.fail_chr_dat, 22);
	get_n(i, 52, s.tops_h_MSL, 2);
	get_n(i, 60, s.base_h_MSL, 2);
	get_n(i, 68, s.wind_h_MSL, 3);
	get_n(i, 80, s.m_payloads, 5);
	get(i, 100, s.cld_buc00_origin_x);
	get(i, 104, s.cld_buc00_origin_z);
}
void put_vehA(const vehA_struct& s, unsigned char* o)
{
	put(o, 0, s.num_p);
	// The two-dimensional array goes out as one flat run in memory order: 30 doubles from 4 end at
	// 244, where the view position starts.
	put_n(o, 4, &s.lat_lon_ele[0][0], 30);
	put(o, 244, s.lat_view);
	put(o, 252, s.lon_view);
	put(o, 260, s.ele_view);
	put_n(o, 268, &s.psi_the_phi[0][0], 30);
	put(o, 388, s.psi_view);
	put(o, 392, s.the_view);
	put(o, 396, s.phi_view);
}
void get_vehA(vehA_struct& s, const unsigned char* i)
{
	get(i, 0, s.num_p);
	get_n(i, 4, &s.lat_lon_ele[0][0], 30);
	get(i, 244, s.lat_view);
	get(i, 252, s.lon_view);
	get(i, 260, s.ele_view);
	get_n(i, 268, &s.psi_the_phi[0][0], 30);
	get(i, 388, s.psi_view);
	get(i, 392, s.the_view);
	get(i, 396, s.phi_view);
}

}  // namespace

// Converts in place between host and wire order, the same call for both directions. When len is
// not a multiple of 4 the last swap reaches up to 3 bytes past it, so the buffer needs the spare
// bytes that the callers in the transport keep.
void rev_bytes(unsigned char* payload, int len, const char* label)
{
	// Wire order is big-endian: nothing to do on a big-endian machine.
	if (std::endian::native == std::endian::big) return;
	for (const char* t : text_labels)
		if (std::memcmp(t, label, 4) == 0) return;
	const wire_layout* l = layout_of(label);
	int k0 = l ? l->keep0 : 0, k1 = l ? l->keep1 : 0;
	int d0 = l ? l->dbl0 : 0, d1 = l ? l->dbl1 : 0;
	for (int w = 0; w < len; w += 4) {
		// A word that only partly overlaps a range is skipped whole. For ISET the word at 24 holds
		// the last two port characters and two gap bytes, and stays as it is; the word at 28 is
		// swapped.
		if (w + 4 > k0 && w < k1) continue;
		if (w + 4 > d0 && w < d1) continue;
		swap_bytes(payload + w, 4);
	}
	// Doubles only where the payload holds them; a payload too short for its record is
	// refused by the length check afterwards anyway.
	for (int u = d0; u < d1 && u + 8 <= len; u += 8) swap_bytes(payload + u, 8);
}

// The -1 never equals a length in wire_payload, because NET_send raises negative lengths to 0
// first.
int NET_record_size(const char* label)
{
	const wire_layout* l = layout_of(label);
	return l ? l->size : -1;
}

// The record must be of the struct type that belongs to the label, and o must have room for the
// full record size. The result is in host order; wire_payload calls rev_bytes afterwards.
void NET_put_record(const char* label, const void* record, unsigned char* o)
{
	const wire_layout* l = layout_of(label);
	if (!l) return;
	// Clears the gaps no field writes, such as bytes 5 to 7 of PAPT or 154 and 155 of VEHN, so no
	// stale bytes are sent.
	std::memset(o, 0, (size_t)l->size);
	std::string lab(label, 4);
	if (lab == "GSET") {
		const gset_struct& r = *(const gset_struct*)record;
		put(o, 0, r.index);
		put(o, 4, r.change_it_to);
	} else if (lab == "ISET") {
		const iset_struct& r = *(const iset_struct*)record;
		put(o, 0, r.index);
		put_n(o, 4, r.their_ip_str, 16);
		put_n(o, 20, r.their_port_str, 6);
		put(o, 28, r.use_ip);
	} else if (lab == "PAPT") {
		const papt_struct& r = *(const papt_struct*)record;
		put_n(o, 0, r.apt_ID, 5);
		put(o, 8, r.type_start);
		put(o, 12, r.lcl_rwy_ram);
		put(o, 16, r.backwards);
	} else if (lab == "SOUN") {
		put_n(o, 0, ((const soun_struct*)record)->path, 500);
	} else if (lab == "VEHN") {
		const vehN_struct& r = *(const vehN_struct*)record;
		put(o, 0, r.p);
		put_n(o, 4, r.path, 150);
	} else if (lab == "VEH1") {
		const veh1_struct& r = *(const veh1_struct*)record;
		put(o, 0, r.p);
		// The doubles start at 4 on the wire, where a struct in memory may have padding before
		// them; hence the coding by field.
		put_n(o, 4, r.lat_lon_ele, 3);
		put_n(o, 28, r.psi_the_phi, 3);
	} else if (lab == "VEHA") {
		put_vehA(*(const vehA_struct*)record, o);
	} else if (lab == "OBJN") {
		const objN_struct& r = *(const objN_struct*)record;
		put(o, 0, r.index);
		put_n(o, 4, r.path, 500);
	} else if (lab == "OBJL") {
		const objL_struct& r = *(const objL_struct*)record;
		put(o, 0, r.index);
		put_n(o, 4, r.lat_lon_ele, 3);
		put_n(o, 28, r.psi_the_phi, 3);
		put(o, 40, r.on_ground);
		put(o, 44, r.smoke_size);
	} else if (lab == "STAT") {
		put_stat(*(const stat_struct*)record, o);
	} else if (lab == "SNAP") {
		put_snap(*(const snap_struct*)record, o);
	}
}

// Expects a payload already in host order and checks no length itself: the reads use fixed
// offsets, so a full record must be there. A label with no branch leaves the record untouched.
void NET_get_record(const char* label, void* record, const unsigned char* i)
{
	std::string lab(label, 4);
	if (lab == "GSET") {
		gset_struct& r = *(gset_struct*)record;
		get(i, 0, r.index);
		get(i, 4, r.change_it_to);
	} else if (lab == "ISET") {
		iset_struct& r = *(iset_struct*)record;
		get(i, 0, r.index);
		get_n(i, 4, r.their_ip_str, 16);
		get_n(i, 20, r.their_port_str, 6);
		get(i, 28, r.use_ip);
		// Texts without a terminator end at their field's end.
		r.their_ip_str[15] = 0;
		r.their_port_str[5] = 0;
	} else if (lab == "PAPT") {
		papt_struct& r = *(papt_struct*)record;
		get_n(i, 0, r.apt_ID, 5);
		// The fifth byte is overwritten, so at most four characters of the ID survive.
		r.apt_ID[4] = 0;
		get(i, 8, r.type_start);
		get(i, 12, r.lcl_rwy_ram);
		get(i, 16, r.backwards);
	} else if (lab == "SOUN") {
		soun_struct& r = *(soun_struct*)record;
		get_n(i, 0, r.path, 500);
		r.path[499] = 0;
	} else if (lab == "VEHN") {
		vehN_struct& r = *(vehN_struct*)record;
		get(i, 0, r.p);
		get_n(i, 4, r.path, 150);
		r.path[149] = 0;
	} else if (lab == "VEH1") {
		veh1_struct& r = *(veh1_struct*)record;
		get(i, 0, r.p);
		get_n(i, 4, r.lat_lon_ele, 3);
		get_n(i, 28, r.psi_the_phi, 3);
	} else if (lab == "VEHA") {
		get_vehA(*(vehA_struct*)record, i);
	} else if (lab == "OBJN") {
		objN_struct& r = *(objN_struct*)record;
		get(i, 0, r.index);
		get_n(i, 4, r.path, 500);
		r.path[499] = 0;
	} else if (lab == "OBJL") {
		objL_struct& r = *(objL_struct*)record;
		get(i, 0, r.index);
		get_n(i, 4, r.lat_lon_ele, 3);
		get_n(i, 28, r.psi_the_phi, 3);
		get(i, 40, r.on_ground);
		get(i, 44, r.smoke_size);
	} else if (lab == "STAT") {
		get_stat(*(stat_struct*)record, i);
	} else if (lab == "SNAP") {
		get_snap(*(snap_struct*)record, i);
	}
}

// A row takes 36 bytes, a 4-byte index and eight 4-byte values: row 2 starts at 72 and its values
// at 76.
void NET_put_rows(const data_struct* rows, int n, unsigned char* out)
{
	for (int k = 0; k < n; k++) {
		put(out, 36 * k, rows[k].index);
		put_n(out, 36 * k + 4, rows[k].data, 8);
	}
}

// The caller must keep n within the payload's length divided by 36.
void NET_get_rows(data_struct* rows, int n, const unsigned char* in)
{
	for (int k = 0; k < n; k++) {
		get(in, 36 * k, rows[k].index);
		get_n(in, 36 * k + 4, rows[k].data, 8);
	}
}

int util_load_struct(const std::string& label, int len, int size, void* record,
                     const unsigned char* payload)
{
	// Only an exact match passes: an ISET payload of 31 or 33 bytes against a size of 32 is logged
	// and the record keeps its old contents.
	if (len != size) {
		xer << "I could not apply the " << label << " message! I recieved " << len
		    << " bytes is the length I received after the packaging." << " bytes but needed "
		    << size << " bytes is the size of the structure that I have to fill." << " bytes!\n";
		xer.flush();
		return 0;
	}
	NET_get_record(label.c_str(), record, payload);
	return 1;
}

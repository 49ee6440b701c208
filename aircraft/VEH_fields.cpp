// Field tables of the aircraft and weapon records, the checks that pin their memory image, and
// the two per-field passes over a record read from a file: the byte-order conversion and the
// ending of its texts.
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "aircraft/veh_struct.h"

// The files are memory images written little-endian: a big-endian host would need its own
// conversion of every record it reads or writes.
static_assert(std::endian::native == std::endian::little, "aircraft files need a little-endian host");

// Size of one element of each field kind.
#define VL_KS_I32 4
#define VL_KS_F32 4
#define VL_KS_TXT 1
#define VL_KS_BYT 1
#define VL_KS_PAD 1
#define VL_KS_AFL sizeof(airfoil_struct)
#define VL_KS_WPN sizeof(wpn_struct)

// The size of one text of a text field: the array's last dimension.
template <typename T> constexpr int32_t rec_text_width()
{
	if constexpr (std::rank_v<T> == 0)
		return 1;
	else
		return (int32_t)std::extent_v<T, std::rank_v<T> - 1>;
}

// Every field at its stated offset, every type of its stated width.
#define VEH_ASSERT_OFFSET(name, offset, kind, dims)                          \
	static_assert(offsetof(veh_struct, name) == (offset), #name " offset"); \
	static_assert(sizeof(VL_CT_##kind) == VL_KS_##kind, #name " element size");
#define WPN_ASSERT_OFFSET(name, offset, kind, dims)                          \
	static_assert(offsetof(wpn_struct, name) == (offset), #name " offset"); \
	static_assert(sizeof(VL_CT_##kind) == VL_KS_##kind, #name " element size");

VEH_STORED_FIELDS(VEH_ASSERT_OFFSET)
VEH_TAIL_FIELDS(VEH_ASSERT_OFFSET)
WPN_FIELDS(WPN_ASSERT_OFFSET)
static_assert(offsetof(veh_struct, end_of_data) == VEH_STORED_BYTES);
static_assert(offsetof(veh_struct, pad_after_end) == VEH_STORED_BYTES + 1);
static_assert(sizeof(veh_struct) == VEH_RECORD_BYTES);
static_assert(sizeof(wpn_struct) == WPN_RECORD_BYTES);
static_assert(sizeof(airfoil_struct) == 34784);
static_assert(std::is_standard_layout_v<veh_struct> && std::is_trivially_copyable_v<veh_struct>);
static_assert(std::is_standard_layout_v<wpn_struct> && std::is_trivially_copyable_v<wpn_struct>);

#define VL_RF_I32 RF_I32
#define VL_RF_F32 RF_F32
#define VL_RF_TXT RF_TXT
#define VL_RF_BYT RF_BYT
#define VL_RF_PAD RF_PAD
#define VL_RF_AFL RF_AFL
#define VL_RF_WPN RF_WPN

#define VEH_TABLE_ENTRY(name, offset, kind, dims)                                     \
	{#name, (offset), VL_RF_##kind, (int32_t)(sizeof(veh_struct::name) / VL_KS_##kind), \
	 rec_text_width<decltype(veh_struct::name)>()},
#define WPN_TABLE_ENTRY(name, offset, kind, dims)                                     \
	{#name, (offset), VL_RF_##kind, (int32_t)(sizeof(wpn_struct::name) / VL_KS_##kind), \
	 rec_text_width<decltype(wpn_struct::name)>()},

extern constexpr rec_field veh_fields[] = {VEH_STORED_FIELDS(VEH_TABLE_ENTRY)};
extern constexpr int veh_field_count = sizeof(veh_fields) / sizeof(veh_fields[0]);
extern constexpr rec_field wpn_fields[] = {WPN_FIELDS(WPN_TABLE_ENTRY)};
extern constexpr int wpn_field_count = sizeof(wpn_fields) / sizeof(wpn_fields[0]);

// 1 when the fields follow each other with no gap and no overlap from 0 to end.
static constexpr int rec_tiles(const rec_field* f, int n, int end)
{
	int pos = 0;
	for (int i = 0; i < n; i++) {
		if (f[i].offset != pos) return 0;
		int elem = (f[i].kind == RF_I32 || f[i].kind == RF_F32) ? 4 : 1;
		pos += f[i].count * elem;
	}
	return pos == end;
}
static_assert(rec_tiles(veh_fields, veh_field_count, VEH_STORED_BYTES));
static_assert(rec_tiles(wpn_fields, wpn_field_count, WPN_RECORD_BYTES));

void REC_reverse_words(void* rec, const rec_field* fields, int n)
{
	unsigned char* b = (unsigned char*)rec;
	for (int i = 0; i < n; i++) {
		if (fields[i].kind != RF_I32 && fields[i].kind != RF_F32) continue;
		unsigned char* w = b + fields[i].offset;
		for (int k = 0; k < fields[i].count; k++, w += 4) {
			unsigned char t0 = w[0], t1 = w[1];
			w[0] = w[3];
			w[1] = w[2];
			w[2] = t1;
			w[3] = t0;
		}
	}
}

void REC_end_texts(void* rec, const rec_field* fields, int n)
{
	unsigned char* b = (unsigned char*)rec;
	for (int i = 0; i < n; i++) {
		if (fields[i].kind != RF_TXT || fields[i].width < 1) continue;
		for (int t = 0; t + fields[i].width <= fields[i].count; t += fields[i].width)
			b[fields[i].offset + t + fields[i].width - 1] = 0;
	}
}

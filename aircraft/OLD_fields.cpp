// The older aircraft record's field table, the checks that pin its memory image, and the one
// buffer that every read of an older file fills.
#include <cstddef>
#include <type_traits>

#include "aircraft/OLD_struct.h"

OLD_planestruct old;

#define OLD_KS_I32 4
#define OLD_KS_F32 4
#define OLD_KS_TXT 1
#define OLD_KS_BYT 1

// The size of one text of a text field: the array's last dimension.
template <typename T> constexpr int32_t old_text_width()
{
	if constexpr (std::rank_v<T> == 0)
		return 1;
	else
		return (int32_t)std::extent_v<T, std::rank_v<T> - 1>;
}

#define OLD_ASSERT_OFFSET(name, offset, kind, dims)                               \
	static_assert(offsetof(OLD_planestruct, name) == (offset), #name " offset"); \
	static_assert(sizeof(VL_CT_##kind) == OLD_KS_##kind, #name " element size");
OLD_FIELDS(OLD_ASSERT_OFFSET)
static_assert(sizeof(OLD_planestruct) == OLD_RECORD_BYTES);
static_assert(offsetof(OLD_planestruct, wpn_name) == OLD_V600_BYTES);
static_assert(std::is_standard_layout_v<OLD_planestruct> &&
              std::is_trivially_copyable_v<OLD_planestruct>);

#define OLD_TABLE_ENTRY(name, offset, kind, dims)                                           \
	{#name, (offset), RF_##kind, (int32_t)(sizeof(OLD_planestruct::name) / OLD_KS_##kind), \
	 old_text_width<decltype(OLD_planestruct::name)>()},

extern constexpr rec_field old_fields[] = {OLD_FIELDS(OLD_TABLE_ENTRY)};
extern constexpr int old_field_count = sizeof(old_fields) / sizeof(old_fields[0]);
static_assert(old_field_count == 423);

// 1 when the fields follow each other with no gap and no overlap from 0 to the record's end.
static constexpr int old_tiles()
{
	int pos = 0;
	for (int i = 0; i < old_field_count; i++) {
		if (old_fields[i].offset != pos) return 0;
		int elem = (old_fields[i].kind == RF_I32 || old_fields[i].kind == RF_F32) ? 4 : 1;
		pos += old_fields[i].count * elem;
	}
	return pos == OLD_RECORD_BYTES;
}
static_assert(old_tiles());

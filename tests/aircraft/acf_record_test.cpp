// The aircraft and weapon records as memory images: the field tables tile the stored parts
// exactly, named fields sit where the file format puts them, and the per-field passes convert
// numbers and leave texts whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <set>
#include <string>

#include "aircraft/veh_struct.h"

// Checks the tables veh_fields and wpn_fields against the structs they describe, then runs the two
// passes that walk such a table over a raw record. Tiling is proved by following each field's end
// to the next offset, and fixed offsets and sizes pin the layout to the file format. The
// conversion passes work on patterned memory, so a byte wrongly changed or left alone shows up.
// Lookup by name gives null for an unknown field.
static const rec_field* find_field(const rec_field* f, int n, const char* name)
{
	for (int i = 0; i < n; i++)
		if (strcmp(f[i].name, name) == 0) return &f[i];
	return nullptr;
}

// The count is in elements, four bytes each for numbers and one for other kinds: part_eq at 10952
// takes 73 * 4 = 292 bytes and ends at 11244, where Rafl0 starts.
static int field_bytes(const rec_field& f) { return f.count * ((f.kind == RF_I32 || f.kind == RF_F32) ? 4 : 1); }

TEST(RecordLayout, StoredFieldsTileTheFileBodyWithoutGapOrOverlap)
{
	struct table {
		const rec_field* f;
		int n;
		int end;
	} tables[] = {{veh_fields, veh_field_count, VEH_STORED_BYTES},
	              {wpn_fields, wpn_field_count, WPN_RECORD_BYTES}};
	for (const table& t : tables) {
		int pos = 0;
		std::set<std::string> names;
		for (int i = 0; i < t.n; i++) {
			EXPECT_EQ(t.f[i].offset, pos) << t.f[i].name;
			// A field of count zero would not move pos, so the tiling check alone would let it
			// through.
			EXPECT_GT(t.f[i].count, 0) << t.f[i].name;
			if (t.f[i].kind == RF_I32 || t.f[i].kind == RF_F32) {
				EXPECT_EQ(t.f[i].offset % 4, 0) << t.f[i].name;
			}
			EXPECT_TRUE(names.insert(t.f[i].name).second) << "twice: " << t.f[i].name;
			pos = t.f[i].offset + field_bytes(t.f[i]);
		}
		EXPECT_EQ(pos, t.end);
	}
	EXPECT_EQ(wpn_field_count, 100);
}

TEST(RecordLayout, NamedFieldsSitAtTheirFileOffsets)
{
	struct want {
		const char* name;
		int offset, kind, count;
	} cases[] = {
	    {"is_APL", 0, RF_I32, 1},          {"name", 4, RF_TXT, 500},
	    {"tailnum", 1004, RF_TXT, 40},     {"Vne_kts", 2072, RF_F32, 1},
	    {"ins_type", 2308, RF_I32, 300},   {"num_engines", 9508, RF_I32, 1},
	    {"ringarea", 10288, RF_F32, 80},   {"part_eq", 10952, RF_I32, 73},
	    {"Rafl0", 11244, RF_TXT, 2920},    {"in_downwash", 88784, RF_I32, 53290},
	    {"body_X", 302236, RF_F32, 26280}, {"wpn_name", 625700, RF_TXT, 12000},
	    {"cockpit_M", 638024, RF_I32, 1},  {"is_hm", 646096, RF_BYT, 1},
	    {"ICAO", 646098, RF_TXT, 40},      {"pad_after_ICAO", 646138, RF_PAD, 2},
	    {"part_psi", 646140, RF_F32, 73},  {"rev_con", 647016, RF_BYT, 73},
	    {"xchr_overflow", 647089, RF_BYT, 7},
	};
	for (const want& w : cases) {
		const rec_field* f = find_field(veh_fields, veh_field_count, w.name);
		ASSERT_NE(f, nullptr) << w.name;
		EXPECT_EQ(f->offset, w.offset) << w.name;
		EXPECT_EQ(f->kind, w.kind) << w.name;
		EXPECT_EQ(f->count, w.count) << w.name;
	}
	// The width is the length of one text in an array of them: 2920 bytes at 40 each make 73
	// names.
	EXPECT_EQ(find_field(veh_fields, veh_field_count, "Rafl0")->width, 40);
	EXPECT_EQ(find_field(veh_fields, veh_field_count, "wpn_name")->width, 500);
	EXPECT_EQ(find_field(wpn_fields, wpn_field_count, "mis_afl")->offset, 224);
	EXPECT_EQ(find_field(wpn_fields, wpn_field_count, "xint_overflow")->offset, 4556);
	EXPECT_EQ(find_field(veh_fields, veh_field_count, "end_of_data"), nullptr);
}

TEST(RecordLayout, RecordSizesAndTheUnstoredTail)
{
	EXPECT_EQ(sizeof(veh_struct), 3386576u);
	EXPECT_EQ(sizeof(wpn_struct), 9556u);
	// The stored part ends here: xchr_overflow starts at 647089 and holds 7 bytes.
	EXPECT_EQ(offsetof(veh_struct, end_of_data), 647096u);
	EXPECT_EQ(offsetof(veh_struct, a_xyz), 647100u);
	EXPECT_EQ(offsetof(veh_struct, afl), 1617180u);
	EXPECT_EQ(offsetof(veh_struct, wpn), 3147676u);
}

// A record with distinct values everywhere: every byte of a field holds its offset's low byte.
static void fill_pattern(unsigned char* b, int n)
{
	for (int i = 0; i < n; i++) b[i] = (unsigned char)(i * 7 + 3);
}

TEST(RecordLayout, BigEndianConversionSwapsNumbersAndKeepsTextsAndBytesWhole)
{
	// Static because each record is over 3 MB, too much to put safely on a typical stack.
	static veh_struct a, b;
	fill_pattern((unsigned char*)&a, VEH_STORED_BYTES);
	memcpy(&b, &a, sizeof(a));
	REC_reverse_words(&b, veh_fields, veh_field_count);
	const unsigned char* pa = (const unsigned char*)&a;
	const unsigned char* pb = (const unsigned char*)&b;
	for (int i = 0; i < veh_field_count; i++) {
		const rec_field& f = veh_fields[i];
		int numeric = f.kind == RF_I32 || f.kind == RF_F32;
		for (int k = 0; k < field_bytes(f); k++) {
			// Mirrors the byte within its four-byte word: k = 5 lies in the second word and must
			// come from 4 + 3 - 1 = 6.
			int src = numeric ? f.offset + (k / 4) * 4 + 3 - k % 4 : f.offset + k;
			ASSERT_EQ(pb[f.offset + k], pa[src]) << f.name << " byte " << k;
		}
	}
	// Reversing twice must give back the original bytes.
	REC_reverse_words(&b, veh_fields, veh_field_count);
	EXPECT_EQ(memcmp(&a, &b, VEH_STORED_BYTES), 0);
}

TEST(RecordLayout, EndingTextsZeroesTheLastByteOfEveryTextOnly)
{
	static veh_struct v;
	// With no zero anywhere in the stored bytes, each strlen below stops only at a zero the pass
	// wrote.
	memset(&v, 'A', VEH_STORED_BYTES);
	REC_end_texts(&v, veh_fields, veh_field_count);
	EXPECT_EQ(v.tailnum[39], 0);
	EXPECT_EQ(v.tailnum[38], 'A');
	EXPECT_EQ(strlen(v.author), 499u);
	// Every 40-byte row needs its own end, not just the last byte of the whole field.
	for (int i = 0; i < 73; i++) EXPECT_EQ(strlen(v.Tafl1[i]), 39u);
	for (int w = 0; w < 24; w++) EXPECT_EQ(strlen(v.wpn_name[w]), 499u);
	EXPECT_EQ(v.ICAO[39], 0);
	EXPECT_EQ(v.rev_con[72], 'A');  // one-byte flags are not texts
	EXPECT_EQ(v.xchr_overflow[6], 'A');
}

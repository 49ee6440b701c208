// Clearing large blocks piece by piece gives what memset gives, whatever the start, length and
// place of the bytes that were not zero.
#include <gtest/gtest.h>

#include <vector>

#include "framework/hl_clear.h"

TEST(MemClear, EndsLikeMemsetWhereverTheBytesWere)
{
	struct Case {
		size_t start, len;
		std::vector<size_t> set;  // offsets from the start that hold a byte
	} cases[] = {
	    {0, 4096 * 3, {0, 4095, 4096, 3 * 4096 - 1}},
	    {3, 10000, {0, 7, 8, 4093, 4096, 9999}},  // unaligned start, a short last piece
	    {1, 5, {0, 4}},                           // shorter than one word
	    {0, 20000, {}},                           // clear already: stays clear
	};
	for (const Case& c : cases) {
		std::vector<unsigned char> buf(c.start + c.len + 16, 0xAB);
		for (size_t i = 0; i < c.len; i++) buf[c.start + i] = 0;
		for (size_t s : c.set) buf[c.start + s] = (unsigned char)(s % 255 + 1);
		EXPECT_EQ(MEM_is_clear(&buf[c.start], c.len), c.set.empty() ? 1 : 0) << c.start << " " << c.len;
		MEM_clear(&buf[c.start], c.len);
		EXPECT_EQ(MEM_is_clear(&buf[c.start], c.len), 1) << c.start << " " << c.len;
		// The bytes around the block are left alone.
		for (size_t i = 0; i < c.start; i++) ASSERT_EQ(buf[i], 0xAB);
		for (size_t i = c.start + c.len; i < buf.size(); i++) ASSERT_EQ(buf[i], 0xAB);
	}
}

// A large block of static storage: the pages never touched are skipped, the written ones
// cleared, and the result is the same as memset's.
alignas(4096) static unsigned char g_large[512 * 4096 + 100];

TEST(MemClear, LargeStaticBlockPartlyWritten)
{
	for (size_t at : {(size_t)5, (size_t)4096 * 7 + 3, (size_t)4096 * 300, sizeof(g_large) - 1}) g_large[at] = 7;
	MEM_clear(g_large + 5, sizeof(g_large) - 5);
	EXPECT_EQ(g_large[4096 * 7 + 3], 0);
	EXPECT_EQ(MEM_is_clear(g_large, sizeof(g_large)), 1);
	g_large[0] = 3;  // before the block: left alone
	MEM_clear(g_large + 1, 4096 * 100);
	EXPECT_EQ(g_large[0], 3);
}

// Elements of static storage: those wholly on untouched pages are reported fresh; an element
// on a written page, or one that straddles into it, is not; nor is any element where the
// system cannot tell (a heap block too short for a whole page).
struct cell_of_three_hundred {
	unsigned char bytes[300];
};
alignas(4096) static cell_of_three_hundred g_cells[200];  // 60000 bytes: 14 whole pages and a piece

TEST(MemClear, UntouchedElementsAreThoseOnPagesNeverTouched)
{
	std::vector<unsigned char> fresh(200, 9);
	MEM_untouched_elements(g_cells, sizeof(cell_of_three_hundred), 200, fresh.data());
	EXPECT_EQ(fresh[0], 1);
	EXPECT_EQ(fresh[150], 1);
	EXPECT_EQ(fresh[199], 0) << "the last element runs past the last whole page";

	// Element 27 spans bytes 8100..8399: pages 1 and 2. Writing page 2 spoils 27 and every
	// element on page 2, and leaves page 1's other elements fresh.
	g_cells[28].bytes[100] = 1;  // byte 8500, on page 2
	MEM_untouched_elements(g_cells, sizeof(cell_of_three_hundred), 200, fresh.data());
	EXPECT_EQ(fresh[26], 1);  // 7800..8099: page 1 only
	EXPECT_EQ(fresh[27], 0);  // straddles into page 2
	EXPECT_EQ(fresh[28], 0);
	EXPECT_EQ(fresh[40], 0);  // 12000..12299: still page 2
	EXPECT_EQ(fresh[41], 1);  // 12300..12599: page 3

	std::vector<unsigned char> heap(100, 0);
	std::vector<unsigned char> none(10, 9);
	MEM_untouched_elements(heap.data(), 10, 10, none.data());
	for (unsigned char f : none) EXPECT_EQ(f, 0);
}

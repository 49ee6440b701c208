#include "framework/hl_clear.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sys_pages.h"

// Blocks of fewer pages are only looked at: asking the system costs more than reading them.
static const size_t ASK_FROM_PAGES = 64;

int MEM_is_clear(const void* p, size_t n)
{
	const unsigned char* b = (const unsigned char*)p;
	size_t i = 0;
	// Whole 8-byte words first: memcpy keeps unaligned starts well defined.
	for (; i + 8 <= n; i += 8) {
		uint64_t w;
		memcpy(&w, b + i, 8);
		if (w) return 0;
	}
	for (; i < n; i++)
		if (b[i]) return 0;
	return 1;
}

static void clear_piece(unsigned char* b, size_t n)
{
	if (n && !MEM_is_clear(b, n)) memset(b, 0, n);
}

// Reading memory never touched maps the system's shared zero page, and writing it makes the
// system find, clear and map a page of its own: either costs a fault for every page. Pages
// the system reports as never touched hold zeros and are left alone; the others are read and
// written only where they are not clear.
void MEM_clear(void* p, size_t n)
{
	unsigned char* b = (unsigned char*)p;
	size_t page = SYS_PageSize();
	size_t head = (page - (uintptr_t)b % page) % page;
	if (head > n) head = n;
	size_t pages = (n - head) / page;
	std::vector<unsigned char> untouched(pages, 0);
	if (pages >= ASK_FROM_PAGES) SYS_UntouchedPages(b + head, pages * page, untouched.data());
	clear_piece(b, head);
	for (size_t k = 0; k < pages; k++)
		if (!untouched[k]) clear_piece(b + head + k * page, page);
	clear_piece(b + head + pages * page, n - head - pages * page);
}

void MEM_untouched_elements(const void* p, size_t size, size_t count, unsigned char* fresh)
{
	memset(fresh, 0, count);
	if (size == 0 || count == 0) return;
	size_t page = SYS_PageSize();
	uintptr_t base = (uintptr_t)p;
	size_t n = size * count;
	size_t head = (page - base % page) % page;
	if (head >= n) return;
	size_t pages = (n - head) / page;
	if (pages == 0) return;
	std::vector<unsigned char> untouched(pages, 0);
	if (!SYS_UntouchedPages((const void*)(base + head), pages * page, untouched.data())) return;
	// The page of a byte, or -1 outside the whole pages asked about. Pages are a power of two
	// in size everywhere: a shift then takes the place of two divisions per element, which
	// over a grid of some 180,000 cells cost more than the rest of the pass.
	const bool pow2 = (page & (page - 1)) == 0;
	const int shift = pow2 ? __builtin_ctzll((unsigned long long)page) : 0;
	auto page_of = [&](uintptr_t a) -> long {
		if (a < base + head) return -1;
		size_t off = a - base - head;
		size_t k = pow2 ? off >> shift : off / page;
		return k < pages ? (long)k : -1;
	};
	for (size_t e = 0; e < count; e++) {
		long first = page_of(base + e * size), last = page_of(base + e * size + size - 1);
		if (first < 0 || last < 0) continue;
		int all = 1;
		for (long k = first; k <= last && all; k++) all = untouched[(size_t)k];
		fresh[e] = (unsigned char)all;
	}
}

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

#include "framework/hl_clear.h"

#include <cstdint>
#include <cstring>

// Reading memory never written only maps the system's shared zero page; writing it would
// make the system find, clear and map a page of its own for every 4 kilobytes.
static const size_t PIECE = 4096;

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

void MEM_clear(void* p, size_t n)
{
	unsigned char* b = (unsigned char*)p;
	for (size_t at = 0; at < n; at += PIECE) {
		size_t len = n - at < PIECE ? n - at : PIECE;
		if (!MEM_is_clear(b + at, len)) memset(b + at, 0, len);
	}
}

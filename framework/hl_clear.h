// Clearing large blocks of memory without touching what is clear already.
#pragma once
#include <cstddef>

// Sets n bytes at p to zero, writing only the pages that are not zero yet and skipping those
// the system reports as never touched. Static records that nothing has used since the program
// started stay untouched, so the system never has to give them memory of their own; the
// result is that of memset(p, 0, n).
void MEM_clear(void* p, size_t n);

// 1 when the n bytes at p are all zero.
int MEM_is_clear(const void* p, size_t n);

// For an array of count elements of size bytes each at p: sets fresh[k] to 1 for each element
// that lies wholly on pages the system reports as never touched (it holds zeros: an empty
// list, a cleared record), else 0. Such elements need not even be read, and reading them
// would cost a page fault for every 4 kilobytes. All 0 when the system cannot tell.
void MEM_untouched_elements(const void* p, size_t size, size_t count, unsigned char* fresh);

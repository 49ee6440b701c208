// What the system knows of the pages of the program's own memory.
#pragma once
#include <cstddef>

// The size of one page of memory, bytes.
size_t SYS_PageSize();

// For each whole page from the page-aligned p over n bytes, sets untouched[k] to 1 when page k
// is private memory without a file behind it (static zeroed storage, the heap) that nothing
// has read or written yet: such a page is known to hold zeros without being looked at. Pages
// the system cannot tell about are marked 0. Gives 0 when it could not ask at all.
int SYS_UntouchedPages(const void* p, size_t n, unsigned char* untouched);

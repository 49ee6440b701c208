#include "platform/sys_mmap.h"

#include <cstdint>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

int SYS_MapFile(const std::string& native, unsigned char** view, size_t* size, int* fd)
{
	*view = nullptr;
	*size = 0;
	*fd = -1;
	int f = open(native.c_str(), O_RDONLY | O_CLOEXEC);
	if (f < 0) return 0;
	struct stat st;
	if (fstat(f, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
		close(f);
		return 0;
	}
	// Pages are mapped in one go where the system can: every reader scans its whole file, and
	// taking the pages one fault at a time costs more than scanning them.
#ifdef MAP_POPULATE
	const int flags = MAP_PRIVATE | MAP_POPULATE;
#else
	const int flags = MAP_PRIVATE;
#endif
	void* p = mmap(nullptr, (size_t)st.st_size, PROT_READ, flags, f, 0);
	if (p == MAP_FAILED) {
		close(f);
		return -1;
	}
	*view = (unsigned char*)p;
	*size = (size_t)st.st_size;
	*fd = f;
	return 1;
}

void SYS_UnmapFile(unsigned char* view, size_t size, int fd)
{
	if (view) munmap(view, size);
	if (fd >= 0) close(fd);
}

void SYS_AdviseLargePages(const void* p, size_t n)
{
#ifdef MADV_HUGEPAGE
	const uintptr_t large = (uintptr_t)2 << 20;
	if (!p || n < large) return;
	// Whole small pages only: the system backs with large pages the aligned 2 MB blocks that
	// lie inside, and the ends keep small pages.
	const uintptr_t page = 4096;
	uintptr_t lo = ((uintptr_t)p + page - 1) & ~(page - 1);
	uintptr_t hi = ((uintptr_t)p + n) & ~(page - 1);
	if (hi > lo) madvise((void*)lo, hi - lo, MADV_HUGEPAGE);
#else
	(void)p;
	(void)n;
#endif
}

#include "platform/sys_mmap.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

static const size_t sys_large_page = (size_t)2 << 20;
// Files from this size on are read into a copy rather than mapped (see SYS_MapFile).
static const size_t sys_copy_min_bytes = (size_t)8 << 20;

// The bytes a read copy of n bytes spans: whole large pages.
static size_t SYS_CopySpan(size_t n)
{
	return (n + sys_large_page - 1) & ~(sys_large_page - 1);
}

// Reads the whole open file f of n bytes into fresh memory on large-page bounds, made read-only
// once filled; null when the memory cannot be had or the file does not give n bytes.
static unsigned char* SYS_ReadCopy(int f, size_t n)
{
	const size_t span = SYS_CopySpan(n);
	void* raw = mmap(nullptr, span + sys_large_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	if (raw == MAP_FAILED) return nullptr;
	// Only the aligned span is kept, so that each of its large pages can be backed whole.
	const uintptr_t lo = (uintptr_t)raw, base = (lo + sys_large_page - 1) & ~(uintptr_t)(sys_large_page - 1);
	const uintptr_t top = base + span, hi = lo + span + sys_large_page;
	if (base > lo) munmap(raw, base - lo);
	if (hi > top) munmap((void*)top, hi - top);
	unsigned char* copy = (unsigned char*)base;
#ifdef MADV_HUGEPAGE
	madvise(copy, span, MADV_HUGEPAGE);
#endif
	size_t got = 0;
	while (got < n) {
		ssize_t r = pread(f, copy + got, n - got, (off_t)got);
		if (r < 0 && errno == EINTR) continue;
		if (r <= 0) break;
		got += (size_t)r;
	}
	if (got != n || mprotect(copy, span, PROT_READ) != 0) {
		munmap(copy, span);
		return nullptr;
	}
	return copy;
}

int SYS_MapFile(const std::string& native, unsigned char** view, size_t* size, int* fd)
{
	*view = nullptr;
	*size = 0;
	*fd = -1;
	// Opened without waiting: the open of a named pipe would wait for a program to write to
	// it. Only a regular file is mapped; its reads never wait, whatever the flag.
	int f = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (f < 0) return 0;
	struct stat st;
	if (fstat(f, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
		close(f);
		return 0;
	}
	// A large file is read into a copy on large pages: a mapped file is backed by small pages,
	// and where the first touch of a small page is dear (a guest system whose page tables the
	// host shadows), the first scan of a mapping of ten megabytes and more was measured at two
	// to three times the copy and scan, and erratic. Smaller files map at least as fast. The
	// copy is the mapping's equal for the readers: the whole file, read-only.
	if ((size_t)st.st_size >= sys_copy_min_bytes) {
		unsigned char* copy = SYS_ReadCopy(f, (size_t)st.st_size);
		if (copy) {
			close(f);
			*view = copy;
			*size = (size_t)st.st_size;
			*fd = SYS_READ_COPY;
			return 1;
		}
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
	if (view && fd == SYS_READ_COPY) {
		munmap(view, SYS_CopySpan(size));
		return;
	}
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

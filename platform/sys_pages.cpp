#include "platform/sys_pages.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

size_t SYS_PageSize()
{
	long s = sysconf(_SC_PAGESIZE);
	return s > 0 ? (size_t)s : 4096;
}

// The address ranges of private mappings without a file (no path, or the heap). A page of a
// file mapping that was never touched would show the file's bytes, not zeros.
static std::vector<std::pair<uintptr_t, uintptr_t>> anonymous_ranges()
{
	std::vector<std::pair<uintptr_t, uintptr_t>> out;
	FILE* f = fopen("/proc/self/maps", "r");
	if (!f) return out;
	char line[1024];
	while (fgets(line, sizeof line, f)) {
		unsigned long lo = 0, hi = 0, inode = 0;
		char perms[8] = {0}, dev[16] = {0};
		unsigned long long off = 0;
		int name_at = 0;
		if (sscanf(line, "%lx-%lx %7s %llx %15s %lu %n", &lo, &hi, perms, &off, dev, &inode, &name_at) < 6) continue;
		if (perms[3] != 'p' || inode != 0) continue;
		const char* name = line + name_at;
		if (*name != '\n' && *name != 0 && strncmp(name, "[heap]", 6) != 0) continue;
		out.push_back({(uintptr_t)lo, (uintptr_t)hi});
	}
	fclose(f);
	return out;
}

int SYS_UntouchedPages(const void* p, size_t n, unsigned char* untouched)
{
	size_t page = SYS_PageSize();
	size_t count = n / page;
	memset(untouched, 0, count);
	uintptr_t start = (uintptr_t)p;
	if (count == 0 || start % page != 0) return 0;
	int fd = open("/proc/self/pagemap", O_RDONLY);
	if (fd < 0) return 0;
	std::vector<uint64_t> entry(count);
	ssize_t want = (ssize_t)(count * sizeof(uint64_t));
	ssize_t got = pread(fd, entry.data(), (size_t)want, (off_t)(start / page * sizeof(uint64_t)));
	close(fd);
	if (got != want) return 0;
	std::vector<std::pair<uintptr_t, uintptr_t>> anon = anonymous_ranges();
	for (size_t k = 0; k < count; k++) {
		uintptr_t a = start + k * page;
		// Bit 63: present in memory; bit 62: swapped out. Neither: never materialised.
		if (entry[k] >> 62) continue;
		for (const auto& r : anon)
			if (a >= r.first && a + page <= r.second) {
				untouched[k] = 1;
				break;
			}
	}
	return 1;
}

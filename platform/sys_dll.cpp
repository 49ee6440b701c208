// Shared libraries loaded by full path.
#include "platform/sys_dll.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

#if defined(__x86_64__)
const int sys_machine = EM_X86_64;
#elif defined(__aarch64__)
const int sys_machine = EM_AARCH64;
#elif defined(__i386__)
const int sys_machine = EM_386;
#else
const int sys_machine = -1;  // any machine: the loader tells
#endif

// Reads n bytes at offset at of the open file; 0 when the file does not hold them.
int read_at(int fd, void* to, size_t n, off_t at)
{
	size_t got = 0;
	while (got < n) {
		ssize_t r = pread(fd, static_cast<char*>(to) + got, n - got, at + (off_t)got);
		if (r <= 0) return 0;
		got += (size_t)r;
	}
	return 1;
}

// Why the file at path is no complete shared library of this machine, or null when it is one.
// The loader maps a library's segments without looking at the file's size, and touching a page
// past the end of a cut file ends the process with a bus error: so every segment the program
// headers name must lie within the file, and so must the section table, which a linker puts
// last (a file cut anywhere loses it).
const char* library_problem(const char* path)
{
	int fd = open(path, O_RDONLY | O_CLOEXEC);
	if (fd < 0) return nullptr;  // the loader names what is missing
	const char* why = nullptr;
	struct stat st;
	ElfW(Ehdr) h;
	const unsigned long long size = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? (unsigned long long)st.st_size : 0;
	if (!size) why = "not a library file";
	else if (!read_at(fd, &h, sizeof h, 0) || std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0)
		why = "not a library (no ELF header)";
	else if (h.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
	         (sys_machine >= 0 && h.e_machine != sys_machine))
		why = "a library for another kind of machine";
	else if (h.e_type != ET_DYN)
		why = "not a shared library";
	else if (h.e_phentsize != sizeof(ElfW(Phdr)) || h.e_phnum == 0 ||
	         (unsigned long long)h.e_phoff + (unsigned long long)h.e_phnum * sizeof(ElfW(Phdr)) > size)
		why = "a damaged library (its program headers lie outside the file)";
	else if (h.e_shoff && (unsigned long long)h.e_shoff + (unsigned long long)h.e_shnum * h.e_shentsize > size)
		why = "a library cut short (its section table reaches past the end of the file)";
	for (int i = 0; !why && i < h.e_phnum; i++) {
		ElfW(Phdr) p;
		if (!read_at(fd, &p, sizeof p, (off_t)(h.e_phoff + (unsigned long long)i * sizeof p)))
			why = "a damaged library (its program headers lie outside the file)";
		else if (p.p_filesz > size || p.p_offset > size - p.p_filesz)
			why = "a library cut short (a segment reaches past the end of the file)";
	}
	close(fd);
	return why;
}

}  // namespace

void* SYS_LoadLibrary(const char* path, std::string* err)
{
	if (!path || !*path) {
		if (err) *err = "empty library path";
		return nullptr;
	}
	if (const char* why = library_problem(path)) {
		if (err) *err = why;
		return nullptr;
	}
	void* h = dlopen(path, RTLD_NOW | RTLD_LOCAL);
	if (!h && err) {
		const char* msg = dlerror();
		*err = msg ? msg : "unknown loader failure";
	}
	return h;
}

void* SYS_FindSymbol(void* handle, const char* name)
{
	if (!handle || !name) return nullptr;
	return dlsym(handle, name);
}

int SYS_UnloadLibrary(void* handle)
{
	if (!handle) return 0;
	return dlclose(handle) == 0;
}

// Shared libraries loaded by full path.
#include "platform/sys_dll.h"
#include "platform/sys_files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>
#include <vector>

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

// What a child's load of a library showed. A load that does not finish within the wait is
// refused as one that crashes: loaded in the program, it would hold the program for ever.
enum probe_outcome { probe_loads, probe_crashes, probe_unknown, probe_no_answer };

int checks_run = 0;
int check_wait_ms = 30000;

// The check child's status when a signal raised by the child itself (by the library, or by
// the system for what the library did) would have ended it; the signal follows on the pipe.
const int ended_itself = 121;
int self_signal_pipe = -1;

// Whether a signal came from the check child itself: sent by a process, it names the child
// as the sender; raised by the system, it answers what the child did (a breakpoint's trap, an
// alarm or limit it set), except the keys and hang-up of a terminal, which reach the whole
// process group from outside.
bool raised_by_child(int sig, const siginfo_t* info)
{
	if (info->si_code == SI_USER || info->si_code == SI_QUEUE || info->si_code == SI_TKILL)
		return info->si_pid == getpid();
	if (info->si_code == SI_KERNEL) return sig != SIGINT && sig != SIGQUIT && sig != SIGHUP;
	return true;
}

// In the check child, for each signal whose default ends a process: one the child raised
// itself is written to the pipe and ends the child with ended_itself; one from outside ends
// the child by that signal, as it would have without the handler.
void child_signal(int sig, siginfo_t* info, void*)
{
	if (raised_by_child(sig, info)) {
		unsigned char b = (unsigned char)sig;
		ssize_t w = write(self_signal_pipe, &b, 1);
		(void)w;
		_exit(ended_itself);
	}
	signal(sig, SIG_DFL);
	raise(sig);  // blocked in the handler: it ends the child as the handler returns
}

// The signals, other than the faults, whose default action ends a process and that a handler
// can take. SIGKILL cannot be told apart: the library's own is taken for one from outside.
const int told_signals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTRAP, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                            SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSYS};

// Loads the library in a child process and reports how that went. The child does nothing but
// load it and leave.
probe_outcome probe_in_child(const char* path, int* signal_number)
{
	checks_run++;
	int fds[2];
	if (pipe2(fds, O_CLOEXEC) != 0) return probe_unknown;
	pid_t pid = fork();
	if (pid < 0) {
		close(fds[0]);
		close(fds[1]);
		return probe_unknown;
	}
	if (pid == 0) {
		// A fault ends the child by its signal, whatever handlers the program installed (a
		// crash reporter, a sanitizer), and leaves no core file.
		for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) signal(sig, SIG_DFL);
		close(fds[0]);
		self_signal_pipe = fds[1];
		struct sigaction sa;
		std::memset(&sa, 0, sizeof sa);
		sa.sa_sigaction = child_signal;
		sa.sa_flags = SA_SIGINFO;
		sigemptyset(&sa.sa_mask);
		for (int sig : told_signals) sigaction(sig, &sa, nullptr);
		for (int sig = SIGRTMIN; sig <= SIGRTMAX; sig++) sigaction(sig, &sa, nullptr);
		sigset_t none;
		sigemptyset(&none);
		sigprocmask(SIG_SETMASK, &none, nullptr);
		struct rlimit no_core = {0, 0};
		setrlimit(RLIMIT_CORE, &no_core);
		void* h = dlopen(path, RTLD_NOW | RTLD_LOCAL);
		_exit(h ? 0 : 3);
	}
	close(fds[1]);
	int status = 0;
	probe_outcome timed_out = probe_unknown;
	for (int waited = 0;; waited += 5) {
		pid_t r = waitpid(pid, &status, WNOHANG);
		if (r == pid) break;
		if (r < 0) {
			close(fds[0]);
			return probe_unknown;
		}
		if (waited >= check_wait_ms) {
			kill(pid, SIGKILL);
			waitpid(pid, &status, 0);
			timed_out = probe_no_answer;
			break;
		}
		struct timespec nap = {0, 5 * 1000 * 1000};
		nanosleep(&nap, nullptr);
	}
	unsigned char raised = 0;
	const bool told = read(fds[0], &raised, 1) == 1;
	close(fds[0]);
	if (timed_out == probe_no_answer) {
		*signal_number = 0;
		return probe_no_answer;
	}
	// Loaded (0), or refused cleanly by the loader (3): safe to ask the loader here. A signal
	// the child raised on itself refuses the library under that signal; any other exit is the
	// loader's own, on a library it cannot make sense of.
	if (WIFEXITED(status)) {
		if (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3) return probe_loads;
		*signal_number = WEXITSTATUS(status) == ended_itself && told ? raised : 0;
		return probe_crashes;
	}
	// A fault tells about the library. A child ended from outside (Ctrl-C reaches the whole
	// process group, SIGTERM from another process, the out-of-memory killer) tells nothing:
	// nothing is kept, and the next start checks again.
	const int sig = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
	if (sig == SIGSEGV || sig == SIGBUS || sig == SIGILL || sig == SIGFPE || sig == SIGABRT) {
		*signal_number = sig;
		return probe_crashes;
	}
	return probe_unknown;
}

// A checksum of the file's bytes (64-bit FNV-1a): a copy changed in place that keeps its size
// and time (a restore that keeps times, zeros left by a crash) is not the file that was
// checked. 0 when the file cannot be read through.
unsigned long long file_sum(const char* path)
{
	int fd = open(path, O_RDONLY | O_CLOEXEC);
	if (fd < 0) return 0;
	unsigned long long h = 14695981039346656037ull;
	std::vector<unsigned char> buf(1 << 16);
	for (;;) {
		ssize_t r = read(fd, buf.data(), buf.size());
		if (r < 0) {
			if (errno == EINTR) continue;
			h = 0;
			break;
		}
		if (r == 0) break;
		for (ssize_t i = 0; i < r; i++) {
			h ^= buf[(size_t)i];
			h *= 1099511628211ull;
		}
	}
	close(fd);
	return h;
}

// One kept outcome: the library's path, size, time and checksum, and what its check showed.
struct kept_check {
	std::string path;
	long long size = 0, sec = 0, nsec = 0;
	int crashes = 0, signal_number = 0;
	unsigned long long sum = 0;
};

// The longest line of the checks file that is read: its numbers and the longest path the
// system opens. A longer line is no record of ours and is dropped, never held whole.
const size_t checks_line_max = 4096 + 200;

// Reads the kept records, one a line: size, seconds, nanoseconds, crashes, signal, checksum
// (16 hex digits), then the path to the line end. Lines of another shape are dropped.
std::vector<kept_check> read_checks(const std::string& file)
{
	std::vector<kept_check> all;
	std::ifstream in(file, std::ios::binary);
	std::vector<char> buf(checks_line_max + 2);
	while (in) {
		in.getline(buf.data(), (std::streamsize)buf.size());
		if (in.fail() && !in.bad() && !in.eof() && in.gcount() == (std::streamsize)buf.size() - 1) {
			// Longer than any record: passed over to its line end, a piece at a time.
			in.clear();
			in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
			continue;
		}
		if (in.gcount() == 0) break;
		std::istringstream w(std::string(buf.data()));
		kept_check k;
		if (!(w >> k.size >> k.sec >> k.nsec >> k.crashes >> k.signal_number >> std::hex >> k.sum)) continue;
		w.get();  // the blank before the path, which may hold blanks itself
		if (!std::getline(w, k.path) || k.path.empty()) continue;
		if (!k.path.empty() && k.path.back() == '\r') k.path.pop_back();
		all.push_back(k);
	}
	return all;
}

void write_checks(const std::string& file, const std::vector<kept_check>& all)
{
	// Written beside and put in place only when whole; a record that cannot be written whole
	// leaves the last one, and the libraries it lacks are checked again next time.
	if (!SYS_MayReplace(file)) return;
	std::ofstream out(SYS_BesidePath(file), std::ios::trunc);
	for (const kept_check& k : all)
		out << std::dec << k.size << ' ' << k.sec << ' ' << k.nsec << ' ' << k.crashes << ' '
		    << k.signal_number << ' ' << std::hex << std::setw(16) << std::setfill('0') << k.sum << ' '
		    << k.path << '\n';
	out.close();
	if (out) SYS_ReplaceWithBeside(file);
	else SYS_RemoveBeside(file);
}

}  // namespace

void* SYS_LoadLibraryChecked(const char* path, const std::string& checks_path, std::string* err)
{
	if (!path || !*path) return SYS_LoadLibrary(path, err);
	if (const char* why = library_problem(path)) {
		if (err) *err = why;
		return nullptr;
	}
	struct stat st;
	if (stat(path, &st) != 0) return SYS_LoadLibrary(path, err);
	kept_check now;
	now.path = path;
	now.size = (long long)st.st_size;
	now.sec = (long long)st.st_mtim.tv_sec;
	now.nsec = (long long)st.st_mtim.tv_nsec;
	now.sum = file_sum(path);
	std::vector<kept_check> all = checks_path.empty() ? std::vector<kept_check>() : read_checks(checks_path);
	const kept_check* known = nullptr;
	for (const kept_check& k : all)
		if (k.path == now.path && k.size == now.size && k.sec == now.sec && k.nsec == now.nsec && k.sum == now.sum)
			known = &k;
	if (!known) {
		probe_outcome o = probe_in_child(path, &now.signal_number);
		if (o == probe_unknown) return SYS_LoadLibrary(path, err);
		now.crashes = o == probe_no_answer ? 2 : o == probe_crashes;
		if (!checks_path.empty()) {
			std::vector<kept_check> kept;
			for (const kept_check& k : all)
				if (k.path != now.path) kept.push_back(k);
			kept.push_back(now);
			write_checks(checks_path, kept);
		}
		known = &now;
	}
	if (known->crashes) {
		if (err)
			*err = known->crashes == 2 ? std::string("a library that never finished loading in a test process")
			       : known->signal_number
			           ? "a damaged library (loading it ended a test process with signal " +
			                 std::to_string(known->signal_number) + ")"
			           : std::string("a damaged library (the system's loader gave up on it in a test process)");
		return nullptr;
	}
	return SYS_LoadLibrary(path, err);
}

int SYS_LibraryChecksRun() { return checks_run; }

int SYS_SetLibraryCheckWait(int ms)
{
	const int before = check_wait_ms;
	if (ms > 0) check_wait_ms = ms;
	return before;
}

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

// A library for the tests of the library check. Loaded in a child of the process named by
// VL_PROBE_PARENT, it ends that child as VL_PROBE_END says: "signal N" raises signal N, "exit N"
// leaves with status N (as the system's loader does on a file it cannot make sense of),
// "outside N" has another process send signal N to the child, "trap" stops on a breakpoint
// instruction and "hang" never returns. Loaded anywhere else it does nothing.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

__attribute__((constructor)) static void probe_lib_loaded()
{
	const char* parent = std::getenv("VL_PROBE_PARENT");
	const char* end = std::getenv("VL_PROBE_END");
	if (!parent || !end || std::atol(parent) != (long)getppid()) return;
	int n = 0;
	if (std::sscanf(end, "signal %d", &n) == 1) raise(n);
	if (std::sscanf(end, "exit %d", &n) == 1) _exit(n);
	if (std::sscanf(end, "outside %d", &n) == 1) {
		const pid_t child = getpid();
		if (fork() == 0) {
			kill(child, n);
			_exit(0);
		}
		for (;;) pause();
	}
	if (std::strcmp(end, "trap") == 0) {
#if defined(__x86_64__) || defined(__i386__)
		asm volatile("int3");
#elif defined(__aarch64__)
		asm volatile("brk #0");
#else
		raise(SIGTRAP);
#endif
	}
	if (std::strcmp(end, "hang") == 0)
		for (;;) pause();
}

// A text the tests change in place (same size) to make another file of the same size and time.
extern "C" const char probe_lib_mark[] = "probe library mark 0";

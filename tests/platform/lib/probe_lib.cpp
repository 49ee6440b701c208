// A library for the tests of the library check. Loaded in a child of the process named by
// VL_PROBE_PARENT, it ends that child as VL_PROBE_END says: "signal N" raises signal N, "exit N"
// leaves with status N (as the system's loader does on a file it cannot make sense of).
// Loaded anywhere else it does nothing.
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
}

// A text the tests change in place (same size) to make another file of the same size and time.
extern "C" const char probe_lib_mark[] = "probe library mark 0";

/*
 * Asks Linux how many processors are open to the process, and weakens the calling thread's
 * priority.
 */
#include "platform/sys_cpu.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

int SYS_UsableProcessors()
{
	cpu_set_t set;
	CPU_ZERO(&set);
	if (sched_getaffinity(0, sizeof set, &set) == 0) {
		int n = CPU_COUNT(&set);
		if (n > 0) return n;
	}
	int n = (int)std::thread::hardware_concurrency();
	// hardware_concurrency gives 0 when it cannot tell.
	return n > 0 ? n : 1;
}

void SYS_LowerThreadPriority()
{
	// On this system a thread's own id names the thread alone.
	id_t self = (id_t)syscall(SYS_gettid);
	// -1 is also a valid nice value, so only errno marks failure.
	errno = 0;
	int nice = getpriority(PRIO_PROCESS, self);
	if (nice == -1 && errno != 0) return;
	// 19 is the weakest: 0 becomes 10, 12 becomes 19.
	setpriority(PRIO_PROCESS, self, nice + 10 > 19 ? 19 : nice + 10);
}

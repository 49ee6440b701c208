#include "platform/sys_cpu.h"

#include <sched.h>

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
	return n > 0 ? n : 1;
}

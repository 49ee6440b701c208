#include "platform/sys_time.h"

#include <time.h>

static int64_t now_ns()
{
	timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return (int64_t)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Taken when the program is loaded, so that the clock starts near zero.
static const int64_t start_ns = now_ns();

double SYS_Milliseconds()
{
	return (double)(now_ns() - start_ns) * 1.0e-6;
}

int64_t SYS_PerfCounter()
{
	return now_ns() - start_ns;
}

void SYS_Sleep(int ms)
{
	if (ms <= 0) return;
	timespec ts;
	ts.tv_sec = ms / 1000;
	ts.tv_nsec = (long)(ms % 1000) * 1000000L;
	while (nanosleep(&ts, &ts) != 0) {
	}
}

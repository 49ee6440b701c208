// A program a test starts ends with the test: a test process ended by force (its time-out in
// ctest kills it) would otherwise leave the simulator, an editor or a copy of itself running,
// holding the display and the machine for every run after it.
#pragma once
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

// Called in the child right after fork(), with the parent's id taken before the fork: the
// kernel sends the child SIGKILL when the parent ends (the mark outlives exec). A parent that
// ended between the fork and the mark is seen by its id no longer being the child's parent.
inline void TIED_to_parent(pid_t parent)
{
	prctl(PR_SET_PDEATHSIG, SIGKILL);
	if (getppid() != parent) _exit(99);
}

// A full disk for one call: the process's file-size limit is lowered to a number of bytes
// with SIGXFSZ ignored, so that a write past it fails (EFBIG) as one on a full disk does; the
// limit and the signal's handling are restored afterwards.
#pragma once
#include <signal.h>
#include <sys/resource.h>

#include <sys/types.h>

namespace vl_test {

template <class F>
auto with_disk_full_at(off_t bytes, F&& call)
{
	struct rlimit old_limit;
	getrlimit(RLIMIT_FSIZE, &old_limit);
	struct sigaction ignore = {}, old_action;
	ignore.sa_handler = SIG_IGN;
	sigaction(SIGXFSZ, &ignore, &old_action);
	struct rlimit full = old_limit;
	full.rlim_cur = (rlim_t)bytes;
	setrlimit(RLIMIT_FSIZE, &full);
	struct restore {
		struct rlimit limit;
		struct sigaction action;
		~restore()
		{
			setrlimit(RLIMIT_FSIZE, &limit);
			sigaction(SIGXFSZ, &action, nullptr);
		}
	} back{old_limit, old_action};
	return call();
}

}  // namespace vl_test

// A full disk for one call: the process's file-size limit is lowered to a number of bytes, so
// that a write past it fails (EFBIG) as one on a full disk does; the limit is restored
// afterwards. SIGXFSZ keeps the handling the process has, as the system and the program set
// it: a save that let the signal end the program ends the test with it.
#pragma once
#include <sys/resource.h>

#include <sys/types.h>

namespace vl_test {

template <class F>
auto with_disk_full_at(off_t bytes, F&& call)
{
	struct rlimit old_limit;
	getrlimit(RLIMIT_FSIZE, &old_limit);
	struct rlimit full = old_limit;
	full.rlim_cur = (rlim_t)bytes;
	setrlimit(RLIMIT_FSIZE, &full);
	struct restore {
		struct rlimit limit;
		~restore() { setrlimit(RLIMIT_FSIZE, &limit); }
	} back{old_limit};
	return call();
}

}  // namespace vl_test

// A call run in a child process under a real file-size limit, as `ulimit -f` (a shell's or a
// container's) sets it for a program, and with SIGXFSZ handled as the system handles it in a
// new process (its default ends the process): a write past the limit ends the child unless
// the code it runs keeps it alive. The child's answer comes back as text.
#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/support/tied_child.h"

namespace vl_test {

struct limited_run {
	bool alive = false;  // the child ended of itself, not by a signal
	int signal = 0;      // the signal that ended it
	std::string answer;  // what the call answered, when alive
};

// Runs call (returning a std::string) in a child with a file-size limit of bytes.
template <class F>
limited_run run_under_size_limit(off_t bytes, F&& call)
{
	limited_run r;
	int fds[2];
	if (pipe(fds) != 0) return r;
	const pid_t parent = getpid();
	const pid_t pid = fork();
	if (pid == 0) {
		TIED_to_parent(parent);
		close(fds[0]);
		// The test process may have had its handling changed by what ran in it before.
		struct sigaction system_default = {};
		system_default.sa_handler = SIG_DFL;
		sigaction(SIGXFSZ, &system_default, nullptr);
		sigset_t xfsz;
		sigemptyset(&xfsz);
		sigaddset(&xfsz, SIGXFSZ);
		sigprocmask(SIG_UNBLOCK, &xfsz, nullptr);
		struct rlimit limit;
		getrlimit(RLIMIT_FSIZE, &limit);
		limit.rlim_cur = (rlim_t)bytes;
		if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(98);
		const std::string answer = call();
		for (size_t at = 0; at < answer.size();) {
			const ssize_t n = write(fds[1], answer.data() + at, answer.size() - at);
			if (n <= 0) _exit(97);
			at += (size_t)n;
		}
		_exit(0);
	}
	close(fds[1]);
	if (pid < 0) {
		close(fds[0]);
		return r;
	}
	std::string got;
	char buf[4096];
	for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, (size_t)n);
	close(fds[0]);
	int status = 0;
	waitpid(pid, &status, 0);
	r.alive = WIFEXITED(status) && WEXITSTATUS(status) == 0;
	r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
	if (r.alive) r.answer = got;
	return r;
}

}  // namespace vl_test

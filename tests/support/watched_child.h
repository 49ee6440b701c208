// A call run in a child process whose answer comes back as text, for a call that may wait for
// ever (the open of a named pipe nobody writes to) or read without end (a device): a child
// that has not answered after a generous while is ended and taken as hung, one ended by a
// signal (memory run out) as crashed. The while only turns a hang into a failure: nothing is
// timed by it.
#pragma once
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/tied_child.h"

namespace vl_test {

// The answer of call (what it returned, run in the child), "hung" or "crashed".
inline std::string run_watched(const std::function<std::string()>& call, int seconds = 60)
{
	int fds[2];
	if (pipe(fds) != 0) return "no pipe";
	const pid_t parent = getpid();
	const pid_t pid = fork();
	if (pid == 0) {
		TIED_to_parent(parent);
		close(fds[0]);
		// Bytes without end read into memory end the child here, not the machine.
		struct rlimit mem = {(rlim_t)2 << 30, (rlim_t)2 << 30};
		setrlimit(RLIMIT_AS, &mem);
		std::string answer;
		try {
			answer = call();
		} catch (...) {
			answer = "threw";
		}
		ssize_t ignored = write(fds[1], answer.data(), answer.size());
		(void)ignored;
		_exit(0);
	}
	close(fds[1]);
	if (pid < 0) {
		close(fds[0]);
		return "no child";
	}
	std::string answer;
	bool hung = false;
	for (;;) {
		struct pollfd p = {fds[0], POLLIN, 0};
		int r = poll(&p, 1, seconds * 1000);
		if (r < 0 && errno == EINTR) continue;
		if (r == 0) {
			hung = true;
			break;
		}
		char buf[512];
		ssize_t n = ::read(fds[0], buf, sizeof buf);
		if (n <= 0) break;
		answer.append(buf, (size_t)n);
	}
	close(fds[0]);
	if (hung) kill(pid, SIGKILL);
	int status = 0;
	waitpid(pid, &status, 0);
	if (hung) return "hung";
	if (WIFSIGNALED(status)) return "crashed";
	return answer;
}

// The things that are no file a reader may be handed: kind 0 a named pipe nobody writes to,
// 1 a folder, 2 a link to a device that gives bytes without end.
struct special_kind {
	const char* what;
	int kind;
};
inline constexpr special_kind kSpecialKinds[] = {{"a named pipe", 0}, {"a folder", 1}, {"a device", 2}};

// Puts one of them at path, in place of whatever stood there; false when it cannot be made.
inline bool make_special(const std::filesystem::path& at, int kind)
{
	namespace fs = std::filesystem;
	std::error_code ec;
	fs::remove_all(at, ec);
	fs::create_directories(at.parent_path(), ec);
	if (kind == 0) return mkfifo(at.c_str(), 0600) == 0;
	if (kind == 1) return fs::create_directory(at, ec);
	fs::create_symlink("/dev/zero", at, ec);
	return !ec;
}

}  // namespace vl_test

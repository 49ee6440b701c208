/*
 * Builds a throwaway program folder from links and copies, then runs a copy of the current
 * executable there as a child process. The folder must be made first, may serve several runs and
 * stays until the caller removes it. DS_CHILD, set between fork and execv, tells the new process
 * that it is the copy.
 */
#include "tests/support/private_install.h"

#include "tests/support/tied_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

std::string DS_make_installation(const char* tag)
{
	fs::path src = VL_INSTALL_DIR;
	fs::path dst = fs::temp_directory_path() / (std::string("vl_") + tag + "_" + std::to_string(getpid()) + "_" +
	                                            std::to_string(std::random_device{}() % 100000));
	fs::remove_all(dst);
	fs::create_directories(dst / "Resources" / "Preferences");
	for (const auto& e : fs::directory_iterator(src)) {
		std::string n = e.path().filename().string();
		if (n == "Resources" || e.is_regular_file()) continue;
		// Aircraft are read only from inside the program folder, output is written: both copied.
		if (n == "Aircraft" || n == "Output")
			fs::copy(e.path(), dst / n, fs::copy_options::recursive);
		else
			fs::create_directory_symlink(e.path(), dst / n);
	}
	for (const auto& e : fs::directory_iterator(src / "Resources")) {
		std::string n = e.path().filename().string();
		// Resources is a real folder with its entries linked one by one, so that Preferences
		// inside it can be private.
		if (n != "Preferences") fs::create_directory_symlink(e.path(), dst / "Resources" / n);
	}
	for (const auto& e : fs::directory_iterator(src / "Resources" / "Preferences"))
		if (e.path().filename().string().find("EULA") != std::string::npos)
			fs::copy_file(e.path(), dst / "Resources" / "Preferences" / e.path().filename());
	return dst.string() + "/";
}

void DS_remove_installation(const std::string& dir)
{
	std::error_code ec;
	// remove_all deletes a symbolic link itself and not what it points to, so the linked
	// installation stays whole; the error code keeps a file system error from throwing.
	if (!dir.empty()) fs::remove_all(dir, ec);
}

int DS_run_copy(const std::string& dir, int argc, char** argv)
{
	fs::path self = fs::path(dir) / "ds_child";
	fs::copy_file(fs::read_symlink("/proc/self/exe"), self, fs::copy_options::overwrite_existing);
	pid_t parent = getpid();
	pid_t pid = fork();
	if (pid == 0) {
		TIED_to_parent(parent);
		setenv("DS_CHILD", "1", 1);
		// The program's logs open in the working folder: the copy's own.
		if (chdir(dir.c_str()) != 0) _exit(127);
		std::vector<char*> args(argv, argv + argc);
		args[0] = (char*)self.c_str();
		args.push_back(nullptr);
		execv(self.c_str(), args.data());
		_exit(127);
	}
	// A wait status of 1 reads as ended by signal 1, so a failed fork returns 128, as does a child
	// killed by a signal.
	int status = 1;
	if (pid > 0) waitpid(pid, &status, 0);
	return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

int DS_run_test_copy(const std::string& dir, const std::string& test)
{
	std::string args[] = {"self", "--gtest_filter=" + test};
	char* argv[] = {args[0].data(), args[1].data()};
	return DS_run_copy(dir, 2, argv);
}

int DS_is_child() { return getenv("DS_CHILD") != nullptr; }

#include "tests/render/start/default_start.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "control/SIM_MAIN.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"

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
	if (!dir.empty()) fs::remove_all(dir, ec);
}

int DS_run_copy(const std::string& dir, int argc, char** argv)
{
	fs::path self = fs::path(dir) / "ds_child";
	fs::copy_file(fs::read_symlink("/proc/self/exe"), self, fs::copy_options::overwrite_existing);
	pid_t pid = fork();
	if (pid == 0) {
		setenv("DS_CHILD", "1", 1);
		// The program's logs open in the working folder: the copy's own.
		if (chdir(dir.c_str()) != 0) _exit(127);
		std::vector<char*> args(argv, argv + argc);
		args[0] = (char*)self.c_str();
		args.push_back(nullptr);
		execv(self.c_str(), args.data());
		_exit(127);
	}
	int status = 1;
	if (pid > 0) waitpid(pid, &status, 0);
	return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

int DS_is_child() { return getenv("DS_CHILD") != nullptr; }

void DS_start()
{
	app_kind = APP_VOLARIN;
	HL_set_paths(SYS_ProgramFolder());
	mnw.lang = 0;
	mnw.x_res_req = 1024;
	mnw.y_res_req = 768;
	PRF_resolution(IO_WRITE, res_path);
	SIM_connect_services();
	init_sim();
}

void DS_solar_time(float hour)
{
	float lon = (float)flt[0].dob_lon;
	mnw.zulu_time = fltwrap((hour - lon / 15.0f) * 3600.0f, 0.0f, 86400.0f);
	mnw.locl_time = fltwrap(mnw.zulu_time - mnw.sys_offset_hours * 3600.0f + intround(lon / 15.0f) * 3600.0f,
	                        0.0f, 86400.0f);
}

void DS_frames(int n, float dt)
{
	for (int i = 0; i < n; i++) {
		if (mnw.top_win == -1) mnw.top_win = 0;  // as the frame loop's first pass does
		mnw.prd_FM = dt;
		APPLICATION_update();
		mnw.first_miss_cycle = 0;
	}
	glFinish();
}

std::vector<unsigned char> DS_read_rgb(int* w, int* h)
{
	*w = mnw.x_res_now, *h = mnw.y_res_now;
	std::vector<unsigned char> up((size_t)*w * *h * 3), out(up.size());
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadBuffer(GL_BACK);
	glReadPixels(0, 0, *w, *h, GL_RGB, GL_UNSIGNED_BYTE, up.data());
	size_t row = (size_t)*w * 3;
	for (int y = 0; y < *h; y++) std::copy_n(&up[(size_t)y * row], row, &out[(size_t)(*h - 1 - y) * row]);
	return out;
}

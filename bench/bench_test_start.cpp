// The cost of one test process of the suite: the test runner starts every test in a process of
// its own, so what a process spends on its start and its exit (the global records built and
// torn down, the libraries loaded) is paid once for each test. Each benchmark starts a folder's
// test program running one trivial test and reports the CPU time (user + system) the operating
// system accounts to that process, as the benchmark's time.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// A folder's test program and one of its trivial tests.
struct test_process {
	const char* program;
	const char* test;
};

const test_process processes[] = {
    {TEST_FRAMEWORK_PROGRAM, "Alerts.DefaultExceptionSaysNoException"},
    {TEST_SHELL_PROGRAM, "Shell.FramesOfExactlyThePeriodKeepIt"},
    {TEST_CONTROL_PROGRAM, "FailureClock.TriggersAreStrict"},
    {TEST_RENDER_PROGRAM, "StarCatalogue.NumbersOfARecord"},
};

std::string folder_of(const std::string& path)
{
	size_t slash = path.rfind('/');
	return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Runs the program's one test in the program's folder (as the test runner does), its output
// thrown away; the process's CPU seconds, or -1 when it did not end with status 0.
double run_process(const test_process& p)
{
	std::string filter = std::string("--gtest_filter=") + p.test;
	pid_t pid = fork();
	if (pid < 0) return -1.0;
	if (pid == 0) {
		int null = open("/dev/null", O_WRONLY);
		if (null >= 0) {
			dup2(null, 1);
			dup2(null, 2);
		}
		if (chdir(folder_of(p.program).c_str()) != 0) _exit(126);
		execl(p.program, p.program, filter.c_str(), (char*)nullptr);
		_exit(127);
	}
	int status = 0;
	struct rusage ru {};
	if (wait4(pid, &status, 0, &ru) != pid) return -1.0;
	if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
	return (double)ru.ru_utime.tv_sec + (double)ru.ru_utime.tv_usec * 1e-6 + (double)ru.ru_stime.tv_sec +
	       (double)ru.ru_stime.tv_usec * 1e-6;
}

// Whether the filter names exactly one test of the program.
bool names_one_test(const test_process& p)
{
	std::string cmd = std::string("'") + p.program + "' --gtest_list_tests --gtest_filter=" + p.test;
	FILE* f = popen(cmd.c_str(), "r");
	if (!f) return false;
	int tests = 0;
	char line[512];
	while (fgets(line, sizeof line, f))
		if (line[0] == ' ' && line[1] == ' ') tests++;
	return pclose(f) == 0 && tests == 1;
}

void BM_TestProcessCpu(benchmark::State& state)
{
	const test_process& p = processes[state.range(0)];
	state.SetLabel(std::string(p.program).substr(folder_of(p.program).size() + 1) + " " + p.test);
	if (!names_one_test(p)) {
		state.SkipWithError("the trivial test is not one test of its program");
		return;
	}
	for (auto _ : state) {
		double cpu = run_process(p);
		if (cpu < 0.0) {
			state.SkipWithError("the test process failed");
			return;
		}
		state.SetIterationTime(cpu);
	}
}

}  // namespace

BENCHMARK(BM_TestProcessCpu)
    ->DenseRange(0, (int)(sizeof processes / sizeof processes[0]) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

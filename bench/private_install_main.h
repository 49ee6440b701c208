// The main of a benchmark that runs the simulator: the parent makes a private installation,
// copies this program into it and runs the copy, which runs the benchmarks there; the parent
// then removes the copy. Include once, in the benchmark's source, and call from main.
#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/private_install.h"

inline int BENCH_main_in_private_installation(const char* tag, int argc, char** argv)
{
	if (!DS_is_child()) {
		std::string dir = DS_make_installation(tag);
		int status = DS_run_copy(dir, argc, argv);
		DS_remove_installation(dir);
		return status;
	}
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}

// The panel benchmarks' aircraft: the installation's default aircraft loaded as the user's.
#pragma once

// Loads the installation's default aircraft as the user's, alerts passed over and no menu up;
// false when its file is not installed.
bool BENCH_load_default_aircraft();

// A custom scenery package's airport file, read beside a small database and merged into it as
// at a start: the reader refuses a bad package with a notice, and whatever it takes, the merge
// leaves a database whose index names every airport at its place, with the base airports kept
// (replaced only by a package airport of the same id).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "world/INITNAV.h"
#include "world/IO_apt.h"

static void broken(const char* what)
{
	std::fprintf(stderr, "apt_custom: %s\n", what);
	std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const std::string folder = FZ_program_folder();
	static std::vector<vec_apt_struct> base;
	static bool ready = false;
	FZ_catch_alerts();
	if (!ready) {
		CON_set_conversions();
		env.planet = 0;
		std::ofstream(folder + "Resources/Earth nav data/apt.dat", std::ios::binary)
		    << "I\n715 Version\n\n"
		       "1 1159 1 0 KSBD San Bernardino Intl\n"
		       "10 34.0954 -117.2350 06x 71.6 10001 0 0 200 302302 2 1 3 0.25 1\n\n"
		       "1 477 1 0 KPSP Palm Springs Intl\n"
		       "10 33.8297 -116.5067 13R 140.0 10000 0 0 150 302302 2 1 3 0.25 1\n\n"
		       "99\n";
		IO_apt(0, "");
		base = vec_apt;
		ready = true;
	}
	vec_apt = base;
	APT_rebuild_hash();
	FZ_write(folder + "Custom Scenery/Pack/Earth nav data/apt.dat", data, size);
	NAV_merge_custom_airports();

	if (vec_apt.size() < base.size()) broken("a base airport was lost");
	for (const char* id : {"KSBD", "KPSP"}) {
		auto hit = apt_hash.find(APT_key(id));
		if (hit == apt_hash.end()) broken("a base airport is not in the index");
		if (hit->second < 0 || hit->second >= (int)vec_apt.size()) broken("the index points outside the list");
	}
	for (const auto& [key, at] : apt_hash) {
		if (at < 0 || at >= (int)vec_apt.size()) broken("the index points outside the list");
		if (APT_key(vec_apt[at].apt_id) != key) broken("the index names another airport");
	}
	for (const vec_apt_struct& a : vec_apt)
		if (a.rwy.empty()) broken("an airport without a runway was taken");
	return 0;
}

// Terraforge's scenery tile file, read into the editor and, when it is taken, written back.
// The input changes a sound tile the editor wrote: the first byte holds flags (bit 0: the file
// ends at the first patch; bit 1: what follows the vertices is the input's tail), the second
// the number of patches, then the patches (a 4-byte offset, a length and that many bytes),
// then the tail.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "world/INITNAV.h"

static const size_t VERTICES_END = 5 + 10 * 151 * 201;  // header and the vertices of an Earth tile

static void blank_tile()
{
	env.planet = 0;
	env.lat_sou = 33;
	env.lon_wes = -119;
	stl.custom_scene_path.clear();
	terraforge::refused_path.clear();
	WRL_flat_tile();
	vec_mod.clear();
	buc_struct& b = buc[0][0];
	for (auto* l : {&b.vec_roads, &b.vec_trail, &b.vec_rails, &b.vec_power, &b.vec_taxis, &b.vec_river}) l->clear();
	b.vec_ins.clear();
	for (auto& t : terraforge::texpath) t = "Untitled";
	env.lo_x = -119, env.hi_x = -118, env.lo_z = 33, env.hi_z = 34;
}

static std::string tile_file()
{
	return FZ_program_folder() + "Custom Scenery/New Custom Scenery/Earth nav data/+30-120/+33-119.env";
}

// The tile the editor writes for a blank area.
static const std::vector<uint8_t>& sound_tile()
{
	static std::vector<uint8_t> bytes;
	if (!bytes.empty()) return bytes;
	app_kind = APP_TERRAFORGE;
	g_OGL_inited = 0;
	CON_set_conversions();
	set_planet_specs(0);
	std::memset((void*)&terraforge::stg, 0, sizeof terraforge::stg);
	WRL_defaults();
	blank_tile();
	IO_env(1);
	std::ifstream f(tile_file(), std::ios::binary);
	bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
	return bytes;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	FZ_program_folder();
	FZ_catch_alerts();
	static std::vector<uint8_t> file;
	file = sound_tile();
	if (file.size() < VERTICES_END || size < 2) return 0;
	const int flags = data[0];
	size_t patches = data[1], at = 2, end = file.size();
	for (size_t n = 0; n < patches && at + 5 <= size; n++) {
		uint32_t offset;
		memcpy(&offset, data + at, 4);
		size_t len = data[at + 4];
		at += 5;
		offset %= (uint32_t)file.size();
		if (len > size - at) len = size - at;
		if (len > file.size() - offset) len = file.size() - offset;
		memcpy(&file[offset], data + at, len);
		if ((flags & 1) && n == 0) end = offset;
		at += len;
	}
	if (flags & 2) {
		file.resize(VERTICES_END);
		file.insert(file.end(), data + at, data + size);
		end = file.size();
	}
	if (end > file.size()) end = file.size();
	FZ_write(tile_file(), file.data(), end);

	app_kind = APP_TERRAFORGE;
	blank_tile();
	if (IO_env(0)) IO_env(1);
	return 0;
}

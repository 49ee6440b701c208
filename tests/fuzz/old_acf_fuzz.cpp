// Older aircraft files (versions 600, 626 and 700, and the current 740) through the aircraft
// reader, as Prepdesk reads them. The first input byte picks the version, the byte order and
// whether the file is cut; the rest is a list of 8-byte patches (a 4-byte offset into the
// record and a 4-byte value) laid over a record of zeros, so that every field of the large
// record is in reach. A file the reader takes is written and read back, as a re-save does.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "aircraft/OLD_IO_ACF.h"
#include "aircraft/OLD_struct.h"
#include "aircraft/veh_struct.h"
#include "framework/hl_types.h"
#include "tests/fuzz/support/fuzz_support.h"

static size_t record_bytes(int version)
{
	if (version == 600) return OLD_V600_BYTES;
	if (version == 626) return OLD_RECORD_BYTES;
	return VEH_STORED_BYTES;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const std::string folder = FZ_program_folder();
	static const std::string path = folder + "Aircraft/Fuzzed.acf";
	if (size < 1) return 0;
	static const int versions[4] = {600, 626, 700, 740};
	const int version = versions[data[0] & 3];
	const int big = (data[0] >> 2) & 1;
	const int cut = (data[0] >> 3) & 1;
	const size_t bytes = record_bytes(version);
	static std::vector<uint8_t> file;
	file.assign(5 + bytes, 0);
	file[0] = big ? 'a' : 'i';
	for (int k = 0; k < 4; k++) file[1 + k] = (uint8_t)(version >> (big ? 24 - 8 * k : 8 * k));
	size_t end = file.size();
	for (size_t at = 1; at + 8 <= size; at += 8) {
		uint32_t offset;
		memcpy(&offset, data + at, 4);
		offset = (uint32_t)(offset % bytes) & ~3u;
		memcpy(&file[5 + offset], data + at + 4, 4);
		if (cut && at == 1) end = 5 + offset;
	}
	FZ_write(path, file.data(), end);

	FZ_catch_alerts();
	app_kind = APP_PREPDESK;
	acf_old_reader = OLD_IO_acf;
	CON_set_conversions();
	memset(&veh[1], 0, sizeof veh[1]);
	strcpy(veh[1].path, path.c_str());
	strcpy(veh[1].name, "Fuzzed.acf");
	if (!IO_acf(0, 1, 0)) return 0;
	if (IO_acf(1, 1, 0)) IO_acf(0, 1, 0);
	return 0;
}

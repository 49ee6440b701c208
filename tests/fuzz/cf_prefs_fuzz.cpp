// Craftforge's preferences file, read at the start and followed by the start's steps that use
// it: the aircraft and the weapon of the last run. The first input byte says whether the file
// is cut; the rest is a list of patches (a 2-byte offset into the record, a length and that
// many bytes) laid over a record of zeros, so that every field of the record is in reach.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const std::string folder = FZ_program_folder();
	if (size < 1) return 0;
	static std::vector<uint8_t> file;
	file.assign(CF_PRF_BYTES, 0);
	file[0] = 'i';
	const int32_t version = 760;
	memcpy(&file[1], &version, 4);
	size_t end = file.size();
	for (size_t at = 1; at + 3 <= size;) {
		size_t offset = (size_t)(data[at] | data[at + 1] << 8) % CF_PRF_BODY_BYTES;
		size_t len = data[at + 2];
		at += 3;
		if (len > size - at) len = size - at;
		if (len > CF_PRF_BODY_BYTES - offset) len = CF_PRF_BODY_BYTES - offset;
		memcpy(&file[CF_PRF_REC_AT + offset], data + at, len);
		if ((data[0] & 1) && end == file.size()) end = CF_PRF_REC_AT + offset;
		at += len;
	}
	gen_path = folder + "Resources:Preferences:Corvane 7 Craftforge.prf";
	FZ_write(folder + "Resources/Preferences/Corvane 7 Craftforge.prf", file.data(), end);

	FZ_catch_alerts();
	app_kind = APP_CRAFTFORGE;
	g_OGL_inited = 0;
	CON_set_conversions();
	CF_start_editing();
	return 0;
}

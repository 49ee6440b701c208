// Flight data recorder files: any bytes read as a recorder file end in notices, never in a
// fatal alert, a crash or a position off the earth; every column stays a finite number.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "windows/FDR_READ.h"

namespace {

void no_plane(int) {}
void no_sound(int, std::string, std::string) {}

void set_up(std::string* path)
{
	const std::string& dir = FZ_program_folder();
	CON_set_conversions();
	con.hg_topas = 3386.389f, con.pasto_hg = 1.0f / 3386.389f;
	con.lbhtokgs = 0.45359237f / 3600.0f, con.kgstolbh = 3600.0f / 0.45359237f;
	FZ_catch_alerts();
	fdr_calls = {no_plane, no_sound};
	*path = dir + "in.FDR";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static std::string path;
	if (path.empty()) set_up(&path);
	std::ofstream(path, std::ios::binary | std::ios::trunc).write((const char*)data, (std::streamsize)size);
	FDR_read(path);
	if (!(flt[0].dob_lat >= -90.0 && flt[0].dob_lat <= 90.0 && flt[0].dob_lon >= -180.0 && flt[0].dob_lon <= 180.0))
		std::abort();
	for (int c = 0; c < FDR_COLUMNS; c++)
		if (!std::isfinite(FDR_column_value(c))) std::abort();
	if (!(con.sl_T_cel > -273.15f) || !std::isfinite(con.sl_P_pas) || !(atm.set_wind_spd_kts[0] <= 200.0f)) std::abort();
	return 0;
}

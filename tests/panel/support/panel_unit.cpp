/*
 * Puts the shared panel records into a known resting state and writes samples out as a minimal PCM
 * wave file.
 */
#include "tests/panel/support/panel_unit.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "framework/hl_types.h"

void PNLU_rest_state()
{
	memset(&veh[0], 0, sizeof(veh_struct));
	memset(&flt[0], 0, sizeof(flt_struct));
	memset(&stg, 0, sizeof(stg));
	memset(&nav, 0, sizeof(nav));
	mnw.win_x = 200.0f;
	mnw.win_y = 300.0f;
	mnw.menu_up = -1;
	mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
	mnw.cursor_type = 0;
	mnw.prd_FM = 1.0f / 60.0f;
	mnw.totl_time = 100.0f;
	ins_index = 0;
	ins_size = 1.0f;
}

void PNLU_write_wave(const std::filesystem::path& p, const std::vector<short>& samples)
{
	auto u32 = [](std::ofstream& f, uint32_t v) { f.write((const char*)&v, 4); };
	auto u16 = [](std::ofstream& f, uint16_t v) { f.write((const char*)&v, 2); };
	std::ofstream f(p, std::ios::binary);
	uint32_t data = (uint32_t)(samples.size() * 2);
	// The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36: 100 samples make
	// 200 data bytes, a size of 236 and a file of 244.
	f.write("RIFF", 4), u32(f, 36 + data), f.write("WAVEfmt ", 8), u32(f, 16), u16(f, 1), u16(f, 1);
	u32(f, 22050), u32(f, 44100), u16(f, 2), u16(f, 16), f.write("data", 4), u32(f, data);
	f.write((const char*)samples.data(), data);
}

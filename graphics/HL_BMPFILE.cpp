/*
 * Writes RGB pixels as a 54-byte header and padded rows to a stream; the path version opens a file
 * for it.
 */
#include "graphics/HL_BMPFILE.h"

#include <cstdint>
#include <fstream>
#include <vector>

static void put_le(std::ostream& o, uint32_t v, int width)
{
	for (int k = 0; k < width; k++) o.put((char)((v >> (8 * k)) & 0xFF));
}

int BMP_put_rgb(std::ostream& o, const unsigned char* rgb, int w, int h)
{
	if (w < 1 || h < 1 || !rgb) return 0;
	// Rounds up to a multiple of 4: w = 5 gives 15 bytes, stored as 16.
	uint32_t stride = ((uint32_t)w * 3 + 3) & ~3u;
	put_le(o, 0x4D42, 2);  // "BM"
	put_le(o, 54 + stride * (uint32_t)h, 4);
	put_le(o, 0, 4);
	put_le(o, 54, 4);
	put_le(o, 40, 4);
	put_le(o, (uint32_t)w, 4);
	put_le(o, (uint32_t)h, 4);
	put_le(o, 1, 2);
	put_le(o, 24, 2);
	for (int k = 0; k < 6; k++) put_le(o, 0, 4);
	std::vector<char> row(stride, 0);
	for (int y = 0; y < h; y++) {
		for (int x = 0; x < w; x++) {
			const unsigned char* p = rgb + 3 * ((size_t)y * w + x);
			// Stored blue first; the padding past 3 * w keeps its initial zeros.
			row[3 * x] = (char)p[2], row[3 * x + 1] = (char)p[1], row[3 * x + 2] = (char)p[0];
		}
		o.write(row.data(), stride);
	}
	return o ? 1 : 0;
}

int BMP_write_rgb(const std::string& path, const unsigned char* rgb, int w, int h)
{
	if (w < 1 || h < 1 || !rgb) return 0;
	std::ofstream o(path, std::ios::binary | std::ios::trunc);
	if (!o || !BMP_put_rgb(o, rgb, w, h)) return 0;
	// Closing flushes buffered bytes, so a late write failure still reaches the result.
	o.close();
	return o ? 1 : 0;
}

// The PNG writer that the data generators share.
#pragma once
#include <string>

// Writes w x h RGBA pixels, rows bottom-up in memory, as a PNG whose gAMA chunk says the pixels
// are already display values; false when the file could not be written. `level` is the zlib
// compression level (0 to 9), -1 the library's default.
bool TOOL_write_png(const std::string& path, const unsigned char* rgba, int w, int h, int level = -1);

// The one writer of 24-bit BMP files: screenshots and the generated installation images.
// It needs nothing but the standard library, so the data generators compile it in directly.
#pragma once
#include <string>

// Writes w x h RGB pixels (3 bytes each, row 0 the bottom row) as an uncompressed 24-bit BMP
// with rows padded to 4 bytes. The path is in the system's form. 1 when written in full.
int BMP_write_rgb(const std::string& path, const unsigned char* rgb, int w, int h);

// The one writer of 24-bit BMP files: screenshots and the generated installation images.
// It needs nothing but the standard library, so the data generators compile it in directly.
#pragma once
#include <iosfwd>
#include <string>

// Puts the BMP of w x h RGB pixels (as BMP_write_rgb writes it) on o; 1 when o took it all.
int BMP_put_rgb(std::ostream& o, const unsigned char* rgb, int w, int h);

// Writes w x h RGB pixels (3 bytes each, row 0 the bottom row) as an uncompressed 24-bit BMP
// with rows padded to 4 bytes. The path is in the system's form. 1 when written in full. The
// file is written in place: a file the user keeps is saved with BMP_put_rgb on a kept stream
// (framework/io_utils).
int BMP_write_rgb(const std::string& path, const unsigned char* rgb, int w, int h);

// Helpers of the graphics tests: alert capture, PNG fixtures written with libpng, temp folders.
#pragma once
#include <string>
#include <vector>

// Alerts raised since the last reset (the hook lets the caller go on).
struct seen_alert {
	std::string lines[4];
	int type;
	std::string source;  // the source name the alert records, without extension
	int line = 0;        // and the line it records
};
void GFXT_capture_alerts();
void GFXT_reset_alerts();
const std::vector<seen_alert>& GFXT_alerts();

// A fresh empty folder under the system's temporary folder, ending in '/'.
std::string GFXT_temp_folder(const char* name);

// Fills win_gamma as start-up does.
void GFXT_fill_gamma();

// The image loader's state for a test that reads its own pictures: alerts captured and reset,
// gamma, scratch image, texture resolution 3, and the program's and bitmap folders at a fresh
// temporary folder, which it returns.
std::string GFXT_image_loader_state(const char* folder);

// The drawing state of a fresh start (alerts captured, gamma, scratch image, colours, sine
// tables, no tint or night vision, the installed bitmaps); returns a fresh temporary folder.
std::string GFXT_reset_drawing_state(const char* folder);

// The main window as a 1024 x 768 window of 32-bit colour at scale 1 with no offsets, the
// resolution not being changed.
void GFXT_window_1024x768();

// Writes a PNG with libpng. rows_top_down holds height rows of packed samples as libpng
// expects for the colour type and bit depth; palette/trns may be empty.
struct png_fixture {
	int width, height, bit_depth, color_type, interlace;
	std::vector<unsigned char> data;     // rows top-down, each row_bytes long
	std::vector<unsigned char> palette;  // r g b triples
	std::vector<unsigned char> trns;     // palette alphas, or the 16-bit gray / rgb key
	double gamma;                        // 0: no gAMA chunk
};
bool GFXT_write_png(const std::string& path, const png_fixture& f);
std::vector<unsigned char> GFXT_read_bytes(const std::string& path);
void GFXT_write_bytes(const std::string& path, const std::vector<unsigned char>& bytes);
// A 24-bit BMP of width x height from RGB pixels bottom-up.
std::vector<unsigned char> GFXT_bmp_bytes(int width, int height, const std::vector<unsigned char>& rgb);

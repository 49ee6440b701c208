// The shell's display: display mode, the main window and its OpenGL context, the start-up
// splash and the cockpit background texture. Main thread only.
#pragma once
#include <string>
#include <vector>

using std::string;

// init_call 1 switches the display to the wanted mode, 0 restores the desktop mode.
// 1 when the display is as wanted (or no mode matched), 0 when the switch was refused.
int MACIBM_setres(int init_call);
// Creates the main window and its OpenGL context; 1 when ready.
int MACIBM_getcontext();
// The splash banner: the running program's name and version.
string MACIBM_splash_banner();
// The splash's loading line as the box shows it: whole when its wrapped lines stay above the
// box's foot, else cut where they do and ended with "...".
string MACIBM_splash_line_fit(const string& line);
// Draws one splash frame with init_string as the progress line and swaps the buffers.
void MACIBM_showinit(string init_string);
// Splash frames that drew and showed only the band along the foot again.
int MACIBM_splash_band_frames();
// Loads the cockpit background of the current view into texture 480.
void MACIBM_update_back_texes();
// Texel rows of texture 480, from its foot, that are opaque across its whole width (0 when none).
int MACIBM_back_opaque_rows();
// The rows, from the foot, of a 1024 x 1024 RGBA picture opaque across its whole width.
int MACIBM_opaque_foot_rows(const unsigned char* rgba);

// A rectangle of texels, columns c0 to c1 - 1 and rows r0 to r1 - 1 from the foot.
struct back_rect {
	int c0, r0, c1, r1;
};
// Rectangles that hold every texel of a 1024 x 1024 RGBA picture with some alpha, each
// widened by a texel (what filtering may reach); none for a clear picture, the whole picture
// when it would take more than 64.
std::vector<back_rect> MACIBM_cover_rects(const unsigned char* rgba);
// The rectangles of texture 480 as uploaded last.
const std::vector<back_rect>& MACIBM_back_rects();
// A few large rectangles of fully opaque texels of a 1024 x 1024 RGBA picture above its
// opaque foot (a rectangle standing on the foot reaches down to row 0); none when too small.
std::vector<back_rect> MACIBM_opaque_boxes(const unsigned char* rgba);
// The opaque rectangles of texture 480 as uploaded last.
const std::vector<back_rect>& MACIBM_back_opaque_boxes();
// The window and context are gone (shutdown).
void MACIBM_releasecontext();

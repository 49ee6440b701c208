// The layout check of a drawn screen: the texts that the text routines recorded while it was
// drawn (graphics/HL_GLREC), measured by the ink of their glyphs in the installed font sheet.
// Two texts whose ink meets (on one line, closer than a space) cover each other; a text whose
// ink lies outside its window leaves it. A text clipped by a scissor box counts only where it
// shows.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "graphics/HL_GLREC.h"
#include "tests/support/rgb_png.h"

// Reads the ink of each glyph cell of the font sheet (Resources/bitmaps/interface.png).
bool TL_read_font_ink(const std::string& sheet);

struct tl_box {
	float x0, y0, x1, y1;  // window pixels, inclusive edges
};
// The ink boxes of a recorded text's glyphs, cut to its scissor box.
std::vector<tl_box> TL_ink_of(const glr_text& t);

// 1 when the pair is meant to meet (a listed overlap with its reason).
using tl_allowed = std::function<bool(const glr_text&, const glr_text&)>;

// The texts that cover another or leave their window, one line each, led by `where`; also those
// that cross the edge of a slider's trough kept by the same recording (TL_slider_problems).
std::vector<std::string> TL_problems(const std::vector<glr_text>& texts, const std::string& where,
                                     const tl_allowed& allowed);
// The same with each text's ink given (TL_ink_of, less what the caller knows to be hidden).
std::vector<std::string> TL_problems(const std::vector<glr_text>& texts, const std::vector<std::vector<tl_box>>& ink,
                                     const std::string& where, const tl_allowed& allowed);

// The texts whose ink lies on the border of a slider's trough (GLR_frames of the last
// recording): a value or a label written over the trough's edge is struck through by its line.
std::vector<std::string> TL_slider_problems(const std::vector<glr_text>& texts,
                                            const std::vector<std::vector<tl_box>>& ink, const std::string& where);

// The number fields whose digit arrows (GLR_frames of the last recording) meet or touch another
// field's: with no clear pixel between them, one field's down arrow and the next one's up arrow
// read as one shape.
std::vector<std::string> TL_arrow_problems(const std::string& where);

// The drawn screen (the back buffer's lower-left w x h pixels) as a picture, rows from the top:
// the view the check read, kept for a person to look at.
rgb_picture TL_frame_picture(int w = 1024, int h = 768);

// The numbers of a drawn screen read back from its pixels at 1:1, as a person reads them: each
// text placed in a number font (101 or 102) during the last text recording that holds digits
// and nothing but digits, point, comma, minus and the short form's 'x' (what the number routine
// places) is cut out of the back buffer
// with a blank ring around its ink, read with the glyph reader (the point must be seen: two by
// two pixels with a blank column to each side) and compared with the number the routine
// printed, point and sign included. Anything else of the text's colour inside the ring (another
// text, a tick, a frame's line) is read too and makes the number read wrong.
#pragma once
#include <string>
#include <vector>

#include "graphics/HL_GLREC.h"
#include "tests/support/text_layout.h"

// Loads the reading frames of the number fonts from the installed sheet (interface.png).
bool NR_read_font(const std::string& sheet);
// Whether the glyph reader's standard font is installed (else nothing can be read).
bool NR_ready();
// Whether a recorded text is a number as described above.
bool NR_is_number(const glr_text& t);

// The font of a number word (below): a number set in the proportional font 100 among words,
// read against that font's zero.
const int NR_WORD = 1100;
// The numbers that stand as words in the texts of the proportional font 100 (a briefing's
// "0030 zulu", "2500 scattered," or "1.4 hours", an axis's "-20"): each word between blanks, a
// line's ends or the text's ends, less a closing comma, full stop, colon or semicolon, made of
// digits with a leading minus and a point between digits at most, becomes a text of its own
// in the font NR_WORD, with its ink in `word_ink`. NR_number_problems reads them.
void NR_number_words(const std::vector<glr_text>& texts, std::vector<glr_text>* words,
                     std::vector<std::vector<tl_box>>* word_ink);

// The back buffer's pixels (RGBA, `*w` by `*h`, rows from the bottom) as the interface units
// they show: on a screen drawn larger than 1:1 (xy_scale above 1, 1.25 at 1280 x 1024) each unit
// is the window pixel that holds its centre, so a glyph drawn from the sheet with the nearest
// texel comes back at its own size, as a person sees its shape at the larger size; `*w` and `*h`
// become the units' count. At 1:1 the pixels are returned as they are.
std::vector<unsigned char> NR_interface_pixels(const std::vector<unsigned char>& px, int* w, int* h);

// One finding per number that does not read as printed, led by `where`. `ink` is each text's
// shown ink (TL_ink_of less what the caller knows to be covered); a number partly hidden or
// clipped is skipped. The back buffer's w x h pixels are read (the window's whole size when a
// window is open), as interface units (NR_interface_pixels). `read` counts the
// numbers read.
std::vector<std::string> NR_number_problems(const std::vector<glr_text>& texts, const std::vector<std::vector<tl_box>>& ink,
                                            const std::string& where, int* read = nullptr, int w = 1024, int h = 768);
std::vector<std::string> NR_number_problems(const std::vector<glr_text>& texts, const std::string& where,
                                            int* read = nullptr, int w = 1024, int h = 768);

#if VL_NUMBER_READER
#include "tests/glyphs/support/glyph_reader.h"
// One box of the window read as NR_number_problems reads a number: the ground is the colour most
// seen on the box's edge (its blank ring), the ink the colour most seen off it; `ground` gets the
// share of the ring's pixels near the ground's colour (1 where the ring is wholly blank). `px`
// is the back buffer, RGBA, `w` pixels a row, rows from the bottom; the box's edges are inclusive.
// With `scaled`, glyphs drawn from a picture at another size than their own (their edges blended
// with the ground) take the colour farthest from the ground as the ink's, the halfway tones
// counted with the nearer of the two.
std::string NR_read_box(const std::vector<unsigned char>& px, int w, int x0, int y0, int x1, int y1, const GR_frame& f,
                        const std::string& candidates, GR_image* pic = nullptr, float* ground = nullptr,
                        bool scaled = false);
#endif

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

// One finding per number that does not read as printed, led by `where`. `ink` is each text's
// shown ink (TL_ink_of less what the caller knows to be covered); a number partly hidden or
// clipped is skipped. The back buffer's lower-left w x h pixels are read. `read` counts the
// numbers read.
std::vector<std::string> NR_number_problems(const std::vector<glr_text>& texts, const std::vector<std::vector<tl_box>>& ink,
                                            const std::string& where, int* read = nullptr, int w = 1024, int h = 768);
std::vector<std::string> NR_number_problems(const std::vector<glr_text>& texts, const std::string& where,
                                            int* read = nullptr, int w = 1024, int h = 768);

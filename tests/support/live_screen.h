// A program's screen read frame by frame as a person sees it: while a reading is on, every frame
// the program finishes (its main screen, a dialog's or an alert's loop) is read just before its
// swap, while the back buffer still holds it. The texts the frame recorded are checked as the
// layout check does (no text over another, out of its window or across the edge of a panel or
// a push button drawn with it) and every number the frame printed, those standing as words in
// a text of the proportional font included, is read back from the pixels (number_reader). The
// same finding in many frames is listed once.
#pragma once
#include <string>
#include <vector>

#include "tests/support/text_layout.h"

// Loads the ink and the reading frames of the fonts from the installed sheet; false when it
// cannot be read.
bool LIVE_read_fonts(const std::string& sheet);

// Starts reading the frames, each finding led by `where`; the findings of an earlier reading
// are dropped. `allowed` names the pairs of texts meant to meet.
void LIVE_start(const std::string& where, const tl_allowed& allowed = nullptr);
// Leads the findings of the next frames by `where`.
void LIVE_where(const std::string& where);
// Stops reading (the findings stay until the next start).
void LIVE_stop();

// The findings so far, each once.
const std::vector<std::string>& LIVE_problems();
// The findings as one text, one a line, for a failure message.
std::string LIVE_report();
// Frames read and numbers read back so far.
int LIVE_frames_read();
int LIVE_numbers_read();

// With VL_KEEP_PICTURES set to a folder, the next frame read is also written there as
// `name`.png, for a person to look at; nothing otherwise.
void LIVE_keep_next(const std::string& name);

// Helpers of the panel's unit tests: the cleared records and the resting mouse a control or
// selector test starts from, and the small wave files its sound tests play.
#pragma once
#include <filesystem>
#include <vector>

// Aircraft, flight, settings and radio records cleared; the panel window at (200, 300) with no
// menu up, the mouse at rest, frames of 1/60 s at a clock of 100 s; instrument 0 at scale 1.
void PNLU_rest_state();

// A 16-bit mono wave file of 22050 samples a second holding the samples.
void PNLU_write_wave(const std::filesystem::path& p, const std::vector<short>& samples);

// The rendering options window (window 11): screen mode for the next start, textures,
// language, aircraft count, world detail, clouds, view, and the video memory report.
#pragma once
#include <cstdint>
#include <string>

// Draws the window and applies this frame's click.
void manage_ren();

// Video memory in use: the frame buffer of the running mode plus every texture's bytes.
int64_t REN_vram_bytes();
// Texture numbers in use from first to last (both included) and their whole percentage.
void REN_tex_count(int first, int last, int* count, int* percent);
// A report line from a language format taking `values` float conversions: used only when it
// holds exactly those (besides "%%"); any other format is shown as its text, then the
// numbers. The line is held to 499 characters.
std::string REN_report_line(const std::string& format, int values, float a, float b);

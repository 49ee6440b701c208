// Glass displays and tape instruments: the instrument spec files of the user's aircraft and the
// tables they fill, and the tape and drum drawers that read them.
#pragma once
#include <string>

#include "framework/hl_types.h"

// Per-kind numbers of the gauge spec files (record r of two numbers: entries 2r-1 and 2r).
extern float cus_dat_1[INS_KIND_MAX], cus_dat_2[INS_KIND_MAX], cus_dat_3[INS_KIND_MAX],
    cus_dat_4[INS_KIND_MAX], cus_dat_5[INS_KIND_MAX], cus_dat_6[INS_KIND_MAX],
    cus_dat_7[INS_KIND_MAX], cus_dat_8[INS_KIND_MAX];
// Tape files: pixel rows (from the bottom) and the values they show, per tape and column.
extern float t_bot_tape[21][2], t_top_tape[21][2], v_bot_tape[21][2], v_top_tape[21][2],
    misc1_tape[21][2];
// Drum files: pixel columns and rows of each digit column, and the electronic tapes' ticks.
extern float s_lft_scroll[15][13], s_rgt_scroll[15][13], t_bot_scroll[15][13],
    t_top_scroll[15][13];
extern float sma_tic_scroll[15], scale_scroll[15];
extern int big_tic_scroll[15], num_mod_scroll[15];

void init_tapes_specs();  // reads the spec files of the loaded aircraft (its folder first)
// Opens spec file `name` (relative ':' path) from the aircraft's folder, else the default
// folder, as the current text input left at the first record; 0 when neither place has it.
int open_ins_file(std::string name);
// Reads `count` records of two numbers of the gauge spec file into cus_dat_*[kind].
void init_cus_specs(int kind, std::string name, int count);

// Spec-file names in reading order, shared with the tools that write the files.
extern const char* const SPEC_tape_files[21];
extern const char* const SPEC_drum_files[15];
struct SPEC_gauge_file {
	int kind;
	const char* name;
	int records;
};
extern const SPEC_gauge_file SPEC_gauge_files[110];
int SPEC_drum_records(int i);  // records of drum file i (13, 4 or 3)

// A vertical scale picture sliding behind the window centred at (x, y).
void plot_solid_tape_vert(float x, float y, float value, int col, int cells);
// A horizontal scale picture (compass strip or heading tape) behind a window at (x, y).
void plot_solid_tape_horz(float x, float y, float value, int cell, int cells, int lit);
// The altitude drums roll the magnitude: they are read with a minus sign beside them once the
// indicated altitude reads at least ten feet below zero (an altimeter setting at the knob's low
// end reads some -28,700 ft).
bool TAPE_altitude_below_zero();
// The tape glyph strip's dash as the drums' sign, its cell's left edge at x (instrument units)
// on the drums' row, from a strip of `rows` glyph rows.
void TAPE_drum_sign(float x, float rows);
// An electronic tape of tick and digit glyphs, clipped to its window (twelve arguments).
void plot_clear_tape(float lab_pos, float tic_pos, float ctr, float half_len, float value,
                     int cells, float step, int big_mod, int lab_mod, float scale, int mode,
                     int rows);

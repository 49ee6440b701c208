// Flight data recorder files: a text file (".FDR") of keyword lines that the reader turns into
// the flight record pat, one snapshot per DATA line, with its warnings, texts, marks and events.
#pragma once
#include <string>

#define FDR_COLUMNS 95    // values on a DATA line
#define FDR_KEEP_SNAPS 6000  // DATA lines stored as snapshots

// What the last read took from the file's header lines, and the file chosen; kept for the run.
struct fdr_readback_struct {
	std::string fdr_file, fdr_path;  // name and full path of the chosen file
	std::string acf_name, tail_num, time_str, date_str, pres_str, temp_str, wind_str;
	int version = 1;  // the file version the reader accepts
	int f_max = -1;   // index of the last stored snapshot, -1 when none
};
extern fdr_readback_struct fdr;

// One DATA column: its 11-character label, its target and the factor from the file's unit to
// the target's (null: 1) and back. A value is held within lo..hi (in the file's unit for
// numbers, after conversion for integer targets); where it cannot be held (a position), a
// value outside refuses the whole line (refuse 1).
struct fdr_column {
	const char* label;
	float* f;
	int* i;
	double* d;
	const float* to_state;
	const float* to_file;
	double lo, hi;
	int refuse;
};
// The 95 columns in file order.
const fdr_column* FDR_columns();
// Column c's target now, in the file's unit.
float FDR_column_value(int c);

// The aircraft loader and the sound loader the read calls (load_plane and SOUND_fill_buffer;
// tests record the calls instead).
struct fdr_calls_struct {
	void (*load_plane)(int p);
	void (*fill_sound)(int slot, std::string folder, std::string name);
};
extern fdr_calls_struct fdr_calls;

// Reads the whole file at path, loads the aircraft it names (or reloads the one loaded), then
// stores its DATA lines into pat and the live state of aircraft 0 with that aircraft's scales;
// a file that cannot be opened, or has no "A"/"I" first letter, changes nothing.
void FDR_read(const std::string& path);
// Reads one number field of the file being read: decimal only, 0 for anything else.
float fdr_flt_scan_to_com();
// Seconds of a time text: digits, signs and one point; any character after the point counts
// as a decimal place ("1.5s" is 0.15).
float FDR_time_parse(const std::string& text);
// Seconds of the day of a "hh:mm:ss" text, and the day of the year (0 to 364) of "mm/dd/yy":
// by character position, a missing position counting 0.
float FDR_time_of_day(const std::string& text);
int FDR_day_of_year(const std::string& text);

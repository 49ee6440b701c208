// The flight data recorder window (window 13). Each drawn table row recalls its snapshot into
// the user aircraft's live state and shows that state back in the file's units, so the table
// shows exactly what the replay will restore.
#include "windows/WIN_FDR.h"

#include <cstring>

#include "flight/SNAP.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "windows/FDR_READ.h"

// Counted in screen units and subtracted from every row's starting x, so 40 moves the table by
// exactly one column.
float fdr_x_os = 0.0f;
int fdr_f_cen = 0;

// The size 17 is repeated in draw_help's loop, and its gap test names lines by their position
// here, so a line added or removed means changing both.
static const char* const help_lines[17] = {
    "Create a text file with any name you like that ends in '.FDR'.",
    "This is a flight data recorder file, storing data from an actual Flight Data Recorder, or perhaps just a simulated flight.",
    "See the INSTRUCTIONS fodler for a sample FDR file. Here are the allowable FDR entries:",
    "     COMM : any comment",
    "     ACFT : the aircraft file to use, with directory path from Volarin itself, for example: Aircraft/Reviv Azoro/B747-400/B747-400.acf",
    "     TAIL : the tail number of the aircraft, for example: N8141Q. This line must come AFTER the ACFT line.",
    "     TIME : the time of the beginning of the flight, for example: 18:54:32",
    "     DATE : the date of the flight, for example: 03/05/02",
    "     PRES : the sea-level pressure during the flight in inches HG, for example: 29.92",
    "     TEMP : the sea-level temperature during the flight in degrees F, for example: 65",
    "     WIND : the wind during the flight in degrees then knots, for example: 230,17",
    "     WARN : warning WAV file, with directory path from Volarin itself, at a given time, for example: 10,aural_alarm.wav",
    "     TEXT : spoken text to be read aloud by the computer at a given time, for example: 10,Copilot left the cockpit here",
    "     MARK : text marker to appear in the time slider at a given time, for example: 10,Approach began here",
    "     EVNT : flight path to be hilighted at a given time for the event duration, for example: 10,5",
    "     DATA : a bunch of comma-delimited floating-point numbers, following the labels in the screen below",
    "Once you have clicked below to read in the file, close this windows and play the flight in Volarin with the VCR buttons at the top of the screen.",
};

float fdr_display_dat(int col, float x, float y, const std::string& label, float value)
{
	if (col == -1) {
		// The label is cut to 11 characters: the first five go on the upper line, the character at
		// index 5 is dropped as the separator, and the next five go below.
		C_to_C(label.substr(0, 11).c_str(), C_s);
		std::string l(C_s);
		OGL_string(40, x, 297, l.substr(0, 5), 9999, 101);
		// The length test keeps substr(6, 5) within the string; a position past the end would
		// throw.
		if (l.size() > 6) OGL_string(40, x, 287, l.substr(6, 5), 9999, 101);
	} else {
		OGL_number(40, x, y, value, 4, 1, 101);
	}
	return x + 40.0f;
}

// The help lines from y downwards, an empty line after lines 3, 4, 6, 11, 15 and 16; returns
// the y of the last line.
static float draw_help(float y)
{
	for (int i = 0; i < 17; i++) {
		OGL_string(37, 15, y, help_lines[i], 980, 100);
		int n = i + 1;
		bool gap = n == 3 || n == 4 || n == 6 || n == 11 || n == 15 || n == 16;
		// The last line takes no step, so the returned y is its own. Six steps of 20 and ten of 10
		// put it 220 below the first.
		if (i < 16) y -= gap ? 20.0f : 10.0f;
	}
	return y;
}

static void draw_readback(float T)
{
	struct line {
		const char* label;
		const std::string* value;
	};
	// A null value marks a special row: with a label it prints fdr.version, with an empty label it
	// only leaves a blank line.
	const line lines[] = {{"file version:", nullptr}, {"", nullptr},
	                      {"aircraft:", &fdr.acf_name}, {"tail number:", &fdr.tail_num},
	                      {"", nullptr}, {"time:", &fdr.time_str}, {"date:", &fdr.date_str},
	                      {"pressure:", &fdr.pres_str}, {"temperature:", &fdr.temp_str},
	                      {"wind:", &fdr.wind_str}};
	// Ten rows from 405 down to 315 end just above the grey label band, whose top is at 305.
	float y = T - 25.0f;
	for (const line& l : lines) {
		OGL_string(40, 15, y, l.label, 9999, 101);
		if (l.value) OGL_string(40, 100, y, *l.value, 9999, 101);
		else if (l.label[0]) OGL_number(40, 100, y, (float)fdr.version, 3, 0, 101);
		y -= 10.0f;
	}
}

static void draw_table()
{
	const fdr_column* cols = FDR_columns();
	OGL_scissors(20, 0, 960, 768);
	for (int i = -1; i <= fdr.f_max; i++) {
		// With fdr_f_cen at 10, snapshot 10 gets col 0 at y 275 and snapshot 12 gets col 2 at y
		// 255.
		int col = i < 0 ? -1 : i - fdr_f_cen;
		if (col < -1 || col > 35) continue;
		float y = 275.0f - 10.0f * col;
		// The recall must precede the cells, because FDR_column_value takes a column number and no
		// snapshot. The live aircraft keeps the last recalled state when the table is done.
		if (i >= 0 && pat.snap[i].chr_dat[0] != 0) snap_recall(pat.snap[i], pat.snap[i], 0.0f);
		float x = 20.0f - fdr_x_os;
		// Each cell returns the next one's x, so column c stands at 20 - fdr_x_os + 40 * c.
		for (int c = 0; c < FDR_COLUMNS; c++) x = fdr_display_dat(col, x, y, cols[c].label, FDR_column_value(c));
	}
	OGL_scissors_end();
}

void manage_fdr()
{
	const float T = 430.0f;
	float x_next = 0.0f, U = 0.0f;
	BTN_fillwin(1, 19);
	BTN_subwin(0, 15, 10, 10, 980, 410, "", nullptr, nullptr);
	BTN_subwin(0, 13, 10, T + 20.0f, 980, -1, "", &x_next, &U);
	U -= 10.0f;
	BTN_horz_slider(20, T, 960, 1, 0, 3000, &fdr_x_os, 15, "", "");
	// Written as a negated comparison so that a NaN scroll also becomes 0.
	if (!(fdr_x_os >= 0.0f)) fdr_x_os = 0.0f;
	if (fdr_x_os > 3000.0f) fdr_x_os = 3000.0f;
	BTN_vert_slider(1005, 20, T - 20.0f, 0, fdr.f_max, &fdr_f_cen);

	float y = draw_help(U - 20.0f) - 20.0f;
	wrk_path = app_path;
	// Reading here, ahead of draw_readback and draw_table, lets a newly chosen file show in the
	// same frame.
	if (BTN_select_file(120, y, &fdr.fdr_file, &fdr.fdr_path, 20, 998, "Flight Data Recorder file"))
		FDR_read(fdr.fdr_path);

	draw_readback(T);
	// Drawn before the table so that the labels, at y 297 and 287, land on top of the band.
	OGL_grayrect(15, 285, 985, 305, 0.5f);
	draw_table();
}

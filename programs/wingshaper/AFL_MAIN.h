// Wingshaper, the airfoil editor: one airfoil (slot [0][0] of veh[0].afl[0]) edited through 27
// number fields beside a plot of its lift, drag and moment tables; airfoil files opened and
// saved with the question before unsaved changes are lost; the batch re-save of every older
// airfoil file under "Airfoils:" and "Aircraft:" in the current version. The shell calls the
// hooks APPLICATION_update, APPLICATION_handlemenu, APPLICATION_handlekey and handle_prefs
// defined here. Main thread only.
#pragma once
#include <string>

#include "aircraft/afl_struct.h"

using std::string;

namespace wingshaper {

// Wingshaper's settings record, stored whole in its general preferences file.
struct stg_struct {
	int full_range;    // 0: the plot spans -20..+20 degrees; 1: -180..+180
	int airfoil_mod;   // 1 while the airfoil has changes that are not saved
	char C_file[500];  // file name of the current airfoil ("Untitled.afl" for a new one)
	char C_path[500];  // full stored path of the current airfoil; empty for a new one
};
extern stg_struct stg;

}  // namespace wingshaper

#define AFL_PRF_BYTES 1008  // the settings record as stored, after the file header

// Menu codes of the menu file "Wingshaper.txt".
#define AFL_MENU_CREDITS 0
#define AFL_MENU_NEW 300
#define AFL_MENU_OPEN 301
#define AFL_MENU_SAVE 302
#define AFL_MENU_SAVE_AS 303
#define AFL_MENU_BATCH 305
#define AFL_MENU_QUIT 307
#define AFL_MENU_FULL_RANGE 600

// ---- program, files, batch (AFL_MAIN.cpp) --------------------------------------------------

// The program's own start-up after the shell's: splash, default airfoil, settings of the last
// run, the last airfoil.
void AFL_startup();
// Start-up steps after the splash: default airfoil, preferences from gen_path, last airfoil.
void AFL_start_editing();
// The edited airfoil record (veh[0].afl[0]); every call here uses its slot [0][0].
airfoil_struct* AFL_foil();
// Makes the edited airfoil the default airfoil, named "Untitled.afl", unmodified.
void reset_to_default();
// Carries out New (300), Open (301) or Quit (307) once unsaved changes are dealt with.
void dothing(int code);
// Writes the airfoil to C_path; airfoil_mod follows the result. Returns 1 when written.
int AFL_write_current();
// Save: to C_path, or through the save dialog when the airfoil has no file yet. 1 when saved.
int AFL_save();
// Save As: the save dialog, then the write. 1 when saved.
int AFL_save_as();
// Reads the airfoil file at a stored path into the edited slot and names it; on failure the
// user is told and the editor keeps its airfoil, names and flag. 1 when read.
int AFL_open_path(const string& name, const string& path);
// Re-saves every older airfoil file under the installation's "Airfoils:" and "Aircraft:"
// folders in the current version; the edited airfoil is given back afterwards.
void batch_update();
// Re-saves the old airfoil files of one folder and, recursively, of its sub-folders.
void handle_level(string* folder);
// Reads (mode 6) or writes (mode 7) the 1008-byte settings record on the open preferences
// stream; a read applies it only when complete, with its values held in range.
int AFL_prefs_block(int mode);

// ---- screen and plot (AFL_screen.cpp) ------------------------------------------------------

// The plot rectangle and the full-range x of entries 160 and 560.
extern float screen_x1, screen_y1, screen_x2, screen_y2, screen_x_n160, screen_x_p160;
// Which curve the horizontal grid is labelled for: 0 lift, 1 drag, 2 moment.
extern int scale_type;
// Screen x of the read-out line.
extern float scan_x;

// Wingshaper's range field on the widget grid (columns 75, rows 50 units apart); 1 when a click
// stepped the value this frame.
int BTN_flt_rangeij(float column, float row, float* value, int digits, int decimals, float min,
                    float max, string label);
// Adds the point of table entry i at the scaled value to the line strip being drawn, when it
// lies inside the plot rectangle.
void elementpoint(int i, float value);
// Screen x of table entry i in the normal (0) or full (1) range plot.
float AFL_entry_x(int i, int full_range);
// Screen y of a scaled value: -1 the bottom edge of the plot, +1 the top edge.
float AFL_value_y(float value);
// The table entry (truncated) and the angle under a read-out line at screen x.
int AFL_scan_entry(float x, int full_range);
float AFL_scan_angle(float x, int full_range);
// Sets the plot's right and top edges for the open window's size (every frame).
void AFL_fit_plot();
// Holds the drag minimums and the stall angles within their bounds (every frame).
void AFL_hold_limits(airfoil_struct* f);
// The 27 fields of the screen; returns 1 when a field was stepped this frame (and sets
// scale_type by the field's group).
int AFL_draw_fields(airfoil_struct* f);

// Craftforge's parameter windows for aerodynamics and power: general, limits, engines,
// systems, wings, miscellaneous wings, pylons, airfoils and controls. Each draws its fields on
// veh[0] with the plain widgets (edits are not recorded for undo). Main thread only.
#pragma once
#include <string>

using std::string;

// Draws window win's contents when it is one of these windows; 1 when it was.
int CF_param_window(int win);
// The part the wing windows edit for a window and tab (-1 for other windows).
int CF_wing_part(int win, int tab);
// The labels of engine column i: name[g] is 1 where row group g (0 the rows of every column,
// 1 fuel use, 2 the propeller, 3 clutch and gear ratio) shows its name, the first column that
// shows the group, which named (the groups named so far) records. 1 when the column carries
// the units (the last thrust point).
int CF_engine_labels(int i, int named[4], int name[4]);
// The flap coefficients of the flap kind, scaled by the mean flap chord.
void CF_flap_presets();
// The speed blown flaps add, from the blown span, the thrust and the throttle fraction; 0 when
// no element is blown.
float CF_blown_flap_speed();
// Stores a chosen airfoil into a 40-character name field of part `part` (0 to 43); a name too
// long, a file where the aircraft's reader would not find it (the airfoil folder, or
// "airfoils" beside the aircraft file), or one that reader refuses (its notice) gets a notice
// and changes nothing. side 0 root, 1 tip; table 0 the side's first file (read into the part at
// once), 1 its second (read with the aircraft). 1 when stored.
int CF_choose_foil(char* field, const string& name, const string& path, int part, int side, int table = 0);

// The data input and output table: 113 data groups of eight values each, sent as "DATA" rows,
// written to "Data.out", sampled into the graph, drawn on the screen, and applied when received.
#pragma once
#include <string>

using std::string;

// Visits data group group (0-112; others do nothing) in mode 0-8: 0 apply the received values
// v1_global_rcv..v8_global_rcv, 1 fill network row position of net_data, 2 write a file row,
// 3 write the file header, 4 graph sample in slot position, 5 graph legend at x position,
// 6 and 7 screen values and labels in slot position, 8 the group's name at x*1000+y.
void in_out_dat(int mode, int group, int position);
// Starts a new "Data.out" header and restarts the graph; called at every flight start.
void set_dataoutput_params();
// Sends the user aircraft's attitude, load factors and last key as "MOTI" to peer slot 19.
void motion_platform();
// Draws the blade-element report of one kind (0 propellers, 1 wings, 2 stabilisers) from
// height *y down, leaving *y below it.
void part_rep(int kind, float* y);
// Two lines of the network page: first at (215, y), second indented 10 units below.
void util_inet_string(float y, const string& first, const string& second);
// The range a received value of position j (1-8) of a group must lie in, in the units the row
// carries: 1 and lo, hi for a position that takes a value, 0 for one that takes none. A value
// outside it, or one that is not a number, is refused with a log line and the rest of the row
// applies.
// Columns that are the simulator's own state (the clock, the scenery's reference corner) are
// refused with a line whatever their value; for them it gives 0.
int DATA_input_range(int group, int j, float* lo, float* hi);
// 1 when position j (1-8) of a group is the simulator's own state, refused from peers.
int DATA_input_own_state(int group, int j);
// Forgets when each position's refusal was last logged (tests).
void DATA_forget_refusals();
// The most of a load the user's aircraft takes, kg (0 for none): the fixed load (what the
// maximum mass leaves over the empty mass), all the fuel, tank 0-2's share of it, the
// jettisonable load. Loads received from outside are held to it.
enum { DATA_LOAD_FIXED, DATA_LOAD_FUEL, DATA_LOAD_JETTISON, DATA_LOAD_TANK };
float DATA_load_limit_kg(int load);
// While a peer takes the terrain plane over (data group 111), puts the plane it gave, as held,
// back into env: the scenery's own ground queries in the frame leave another plane there. The
// frame's data output step calls it, before the flight's step.
void DATA_keep_taken_over_plane();
// The most fuel engine e (0-7) of the user's aircraft burns, kg a second: its full rating, the
// afterburner's share twice, at the richest mixture; 0 for an engine it does not have. A fuel
// flow received from outside is held to it.
float DATA_engine_max_flow_kgs(int e);
// How deep the user's aircraft's lowest point would lie in the surface with its reference point
// at local (x, y, z) and heading, pitch and roll psi, the, phi (degrees), metres (negative when
// every point is above it): the wheels' bottoms, the wing tips and the bodies' points that the
// flight puts on the ground. The surface is the scenery's ground there (runway and object tops
// and decks as the last frame found them; plane 0), the terrain plane as env holds it
// (plane 1), or the scenery's terrain alone (plane 2). The plane in env is left as it was.
float DATA_deepest_contact(double x, double y, double z, float psi, float the, float phi, int plane);
// How deep the user's aircraft's lowest point lies in level ground where it stands parked at its
// design's rest (its reference point's height and pitch at rest): its gear's and tyres'
// compression, metres (0 for none).
float DATA_parked_depth();
// Output value of position j (1-8) of a group as the outputs see it (-999 none); for tests
// and the data window.
float DATA_output_value(int group, int j);

// The values of the received row being applied (mode 0).
extern float v1_global_rcv, v2_global_rcv, v3_global_rcv, v4_global_rcv;
extern float v5_global_rcv, v6_global_rcv, v7_global_rcv, v8_global_rcv;
// Graph buffer: 5 slots x 8 positions x 1800 samples, their times and the last sample written.
extern float grf_data[5][8][1800];
extern float grf_time[1800];
extern float grf_time_start;
extern int cntr;

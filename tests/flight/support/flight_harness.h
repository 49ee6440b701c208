// Flight harness: a scenery region grid built in code, aircraft records built in code, an
// aircraft placed in flight, and frames run in the per-frame order on a simulated clock, with
// no window, sound or network. Later flight tests and the flight benchmark build on it.
#pragma once

struct veh_struct;

namespace fh {

// Shape of the region grid: a flat plane, a tilted plane, or a warped grid whose vertices leave
// their straight rows and columns and whose heights undulate.
enum grid_shape { GRID_FLAT, GRID_SLOPED, GRID_WARPED };

struct grid_spec {
	grid_shape shape = GRID_FLAT;
	float y0 = 0.0f;                   // height at the region centre, m
	float slope_x = 0.0f;              // dy/dx and dy/dz of the sloped plane
	float slope_z = 0.0f;
	float warp = 120.0f;               // horizontal vertex offsets of the warped grid, m
	float bump = 30.0f;                // height undulation of the warped grid, m
	int water = 0;                     // 1: every cell is water (land-use 14)
	float spacing = 500.0f;            // distance between vertices, m
};

// Earth (0) or Mars (1) planet constants, a standard day, every record the flight reads set
// to its rest state, the grid built flat at 0 m, prd_FM 0.05 s, the generator restarted.
void reset_world(int planet = 0);
// Builds the region grid of the loaded planet and its bounds: vertex (i, j) near
// x = (i - imax/2) spacing, z = (jmax/2 - j) spacing.
void build_grid(const grid_spec& g);
// Exact height of the built grid's surface function at (x, z) (the triangles interpolate it).
float grid_height(const grid_spec& g, float x, float z);

// A two-seat trainer: one piston engine with a propeller, a straight wing, tricycle gear.
void make_trainer(veh_struct* v);
// A twin-jet airliner: two high-bypass jets, a swept wing with flaps and slats, retractable gear.
void make_airliner(veh_struct* v);

// Places aircraft p at local (x, y, z) with heading, pitch and roll (degrees), flying speed
// m/s along its nose, gear down or up; builds the quaternion and the derived air data.
void place(int p, double x, double y, double z, float psi, float the, float phi, float speed,
           int gear_down);

// A new world with the airliner flying level at 1000 m, 3 degrees nose up, gear up, at its
// reference speed (80 m/s where it has none), on the ground's reset, with its engines running
// and its instruments ready.
void airliner_flying();

// Engines of the user's aircraft running as a running flight start leaves them: ignition on
// both magnetos, mixture rich, igniters, fuel pumps, battery, avionics, inverters and
// generators on, high idle selected, the tank selector on the fullest tank, combustion fully
// up, and each engine at idle speed (at 75 % throttle when already flying faster than 1 m/s).
void engines_running();

// The vacuum and hydraulic pressure of the user's aircraft as the aircraft systems check sets
// them each frame: vacuum from the propeller engines' speed and the air density (1 without a
// propeller engine, 0 with the vacuum failed), hydraulics 0.75 without engine-driven pumps.
void systems_check();
// Instruments ready for flight: battery, avionics and inverter 1 on, both gyro sets spun up,
// then the systems check above.
void instruments_ready();

// One frame in the per-frame order: the clock and interval flags, the air at the aircraft,
// then the per-aircraft update for slots n_acf - 1 down to 0.
void run_frame(int n_acf = 1);
// Frames for the given simulated seconds.
void run_seconds(float seconds, int n_acf = 1);

// The program's key hook APPLICATION_handlekey, which the harness otherwise leaves empty: a
// test that follows the keys the flight passes sets this (nullptr again when done).
extern void (*key_hook)(int kind, int code);

}  // namespace fh

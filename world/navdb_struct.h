// Records of the navigation database lists and of the scenery region's cells.
// Fields are added by the modules that fill them.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

// One runway, taxiway or helipad of an airport; it describes both ends.
struct vec_rwy_struct {
	int geo_ind;          // index of the generated geometry entry (region builder); 0 as read
	float lat, lon;       // runway centre, degrees
	char num_str[3];      // designator of the first end, not terminated: '27L', '09x', 'H1x', 'xxx'
	float psi_true;       // true heading seen from the first end, degrees
	float len;            // length, metres (feet in the file)
	float width;          // width, metres (feet in the file)
	float disp;           // displaced thresholds, feet: first end integer part, far end fraction * 10000
	float blast;          // blast pads, feet, packed like disp
	int code;             // lights code: first end code / 1000, far end code % 1000
	int surf_tex;         // surface as the runway surface texture number (162 asphalt ...)
	int shoulder;         // 0 to 2
	int markings;         // 0 to 3
	float roughness;      // 0 to 1
	char dis_left;        // distance-remaining signs, 0 or 1
};

// One start-up location of an airport.
struct vec_sta_struct {
	float lat, lon;       // degrees
	float psi;            // true heading, 0 to 360
	std::string sta_name;
};

// One windsock of an airport.
struct vec_soc_struct {
	float lat, lon;       // degrees
	char lit;             // not 0 when lit
};

// One airport with its runways, start-up locations and windsocks.
struct vec_apt_struct {
	char inreg;           // 1 while in the loaded scenery region (region builder)
	int apt_type;         // row code that began it: 1 airport, 16 seaplane base, 17 and 20 helipads
	char apt_id[6];       // identifier of up to five characters, NUL-terminated
	std::string apt_name;
	float h;              // elevation, metres (feet in the file)
	char atc_twr;         // 1 when the airport has a control tower
	char def_bld;         // 1 when default buildings are to be placed
	char twr_vis;         // 1 when a tower is to be placed at the tower viewpoint
	float twr_lat, twr_lon;  // tower viewpoint, degrees; 0 when none
	float twr_hgt;        // tower viewpoint height, metres (feet in the file)
	float bcn_lat, bcn_lon;  // rotating beacon, degrees; 0 when none
	int bcn_typ;
	int int_AWOS;       std::string str_AWOS;        // frequencies in 10 kHz units, 0 none
	int int_unicom;     std::string str_unicom;
	int int_clearance;  std::string str_clearance;
	int int_ground;     std::string str_ground;
	int int_tower;      std::string str_tower;
	int int_approach;   std::string str_approach;
	int int_departure;  std::string str_departure;
	std::vector<vec_rwy_struct> rwy;
	std::vector<vec_sta_struct> sta;
	std::vector<vec_soc_struct> soc;
};

// One fix (named en-route point).
struct vec_fix_struct {
	float lat, lon;       // degrees
	char fix_name[6];     // up to five characters, NUL-terminated
	char inreg;           // 1 while in the loaded scenery region (region builder)
};

// One radio navaid.
struct vec_nav_struct {
	int type;             // 2 NDB, 3 VOR, 4 LOC (ILS), 5 LOC, 6 GS, 7 OM, 8 MM, 9 IM, 12 DME
	float lat, lon;       // degrees
	float h;              // elevation: metres in the simulator, feet in the scenery editor
	int frq;              // kHz for NDBs, 10 kHz otherwise; 0 for markers in the simulator
	float sqr_range_deg;  // squared reception radius in degrees (scenery editor: range in nm)
	float psi_true;       // heading field; glide slopes pack angle*100*1000 + course
	char nav_id[5];       // up to four characters, NUL-terminated
	std::string nav_name;
	char inreg;           // 1 while in the loaded scenery region (region lists)
};

// One airway segment between two points.
struct vec_awy_struct {
	float lat[2], lon[2];  // the two end points, degrees
	std::string awy_name;
	char lohi;             // 1 low airway, 2 high airway (as read)
	char inreg;            // 1 when either end lies in the loaded scenery region
};

// One row of a runway's generated pavement: its left and right edge points.
struct vec_rwy_pol_struct {
	int tex;              // texture of the strip from this row to the next; the last row begins none
	float xyz[2][3];      // local x, y, z (metres) of the left, then the right edge point
};

// One generated runway light.
struct vec_apt_lit_struct {
	int color;            // colour code, + 1000 seen only from the first end, + 2000 only from the far end
	float xyz[3];         // local position (metres: x east, y up, z south), at its final height
};

// The generated geometry of one runway record (its geo_ind is the index of the entry).
struct vec_rwy_geo_struct {
	std::vector<vec_rwy_pol_struct> vec_rwy_pol;  // rows from the first end to the far end
	std::vector<vec_apt_lit_struct> vec_apt_lit;  // the runway's lights
};

// One command of a 3-D model's level of detail.
struct vec_act_struct {
	int act;              // command code
	float dat[6];         // its data, meaning by code
};

// One level of detail of a 3-D model.
struct vec_lod_struct {
	int dl_day;           // display list drawn by day; 0 until compiled
	int dl_nit;           // display list drawn at night; 0 until compiled
	float dis_near_sqr;   // square of the level's near distance, m²
	float dis_far_sqr;    // square of its far distance, m²
	std::vector<vec_act_struct> vec_act;  // the commands in drawing order
	std::vector<vec_act_struct> vec_dis;  // a small level's display commands, sent in place of its lists
	int dis_use[2];       // by day [0] and at night [1]: 0 drawn from the list, else 1 + the textures
	                      // in use when it was compiled (1 day, 2 night)
	float dis_rgba[2][4]; // the colour its state changes set when it was compiled
};

// One 3-D model, kept once and drawn wherever it is placed.
struct vec_mod_struct {
	std::string path;     // the cache key it was made under
	int mod_type;         // 1 as created, 2 object file, 3 building with a rooftop helipad
	int tex1;             // day texture id
	int tex2;             // night texture id (479: none)
	std::vector<vec_lod_struct> vec_lod;  // levels of detail; at least one
};

// One placed instance of a model in a region cell.
struct vec_ins_struct {
	int mod;              // the model's index in vec_mod
	float xyzpsi[4];      // world x, ground height y, world z (metres), heading (degrees)
};

// One point of a linear feature (road, trail, railway, power line, taxiway line, river).
struct vec_lin_struct {
	float data[12];       // edge points, heading, length, chain mark and normal (by feature)
};

// A car on a road of a region cell.
struct vec_hwy_car_struct {
	int r;                // index of the road point that starts its segment
	float s;              // position along that segment, 0.01 to 0.99
	float dir;            // lane offset: -1.1, -0.9, 0.9 or 1.1
};

// A vehicle of this frame's car list.
struct any_car_struct {
	int type;                // 0 to 7 cars, 8 police, 9 fire engine
	float xyzpsidissqr[5];   // x, y, z in m, heading in degrees, squared distance from the camera
	char lites;              // lights on: a moving car
	char brakes;             // brake lights on
	char blinker;            // 0 or 2 blinking to one side or the other, 1 none
};
struct vec_puf_struct {
	int unused_;
	// ---- added by region21 ----
	int in_play;                 // not 0 while the puff is alive
	float s_x, s_y, s_z;         // position, local m
	float s_miny;                // the floor it cannot sink below, local m
	float s_vx, s_vy, s_vz;      // own velocity relative to the air, m/s
	float s_size;                // half the side of the drawn square, m
	float s_dsize;               // growth of s_size per metre travelled through the air
	int s_color;                 // colour index, also the behaviour kind
	float s_alpha;               // opacity, may exceed 1 (drawn held to 1)
	float s_rot;                 // spin in the screen plane, degrees
};
// A gun bullet or rocket in flight.
struct vec_bro_struct {
	int type;                    // weapon type that fired it (3 bullet, 4 rocket); 0: slot not in use
	int i, j;                    // region cell hint for the ground lookup
	float S;                     // frontal area, m^2
	float mass;                  // kg
	float burn_duration[3];      // seconds left in each motor stage
	float burn_thrust[3];        // thrust of each stage, N
	float ratx, raty, ratz;      // unit firing direction, world axes; thrust acts along it
	float vx, vy, vz;            // velocity, m/s
	float x, y, z;               // position, local m
};

// The vectors of one region cell. Emptying a list keeps its storage for the next region.
struct buc_struct {
	std::vector<vec_lin_struct> vec_roads;
	std::vector<vec_lin_struct> vec_trail;
	std::vector<vec_lin_struct> vec_rails;
	std::vector<vec_lin_struct> vec_power;
	std::vector<vec_lin_struct> vec_taxis;
	std::vector<vec_lin_struct> vec_river;
	std::vector<vec_hwy_car_struct> vec_hwy_car;
	std::vector<vec_ins_struct> vec_ins;
};

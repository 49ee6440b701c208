// Records of the navigation database lists and of the scenery region's cells.
// Fields are added by the modules that fill them.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

struct vec_rwy_struct {
	float lat, lon;   // this end of the runway
	char num_str[3];  // designator of this end: '27L', '09x', 'H1x'
};

struct vec_apt_struct {
	char apt_id[5];
	std::vector<vec_rwy_struct> rwy;
};

struct vec_fix_struct {
	float lat, lon;
	char fix_name[6];
};

struct vec_nav_struct {
	int type;
	float lat, lon;
	char nav_id[5];
};

struct vec_awy_struct { int unused_; };
struct rwy_geo_struct { int unused_; };
struct vec_mod_struct { int unused_; };
struct any_car_struct { int unused_; };
struct vec_puf_struct { int unused_; };
struct vec_bro_struct { int unused_; };

// Road, rail, river, power-line and taxiway vectors of one region cell.
struct buc_struct { int unused_; };

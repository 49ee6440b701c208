// The local airport, navaid and fix lists of the loaded region and the Location menus built
// from them.
#pragma once
#include <string>

// Marks every airway, fix, airport and navaid of the region (inreg), rebuilds the local lists
// (300 airports, VORs, NDBs, 1200 fixes), the runway geometry of the local airports, the menus
// 7 to 13 and 20 to 1219, and the radio-busy factor. The argument is not used. Returns 1.
int MP_make_airports_and_menus(int code);

// 1 when the point lies in the region box, edges included.
int REGION_in_box(float lat, float lon);

// An airport's name as the Location menus show it: the whole name up to 25 characters, a longer
// one cut and ended with "..." within 25.
std::string LCL_menu_airport_name(const std::string& name);

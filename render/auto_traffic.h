// The vehicles and people of the automatic scenery: parked and road cars into the car list,
// the road cars' movement along their loops, and the figures at the airports' edges.
#pragma once
#include "render/auto_scenery.h"

// Appends a vehicle to the car list unless it lies beyond the distance limit of its kind.
void AUTO_add_car(int type, float x, float y, float z, float psi, int lit, int brakes, int blinker);
// Vehicle type from seed n: n mod 10, police and fire engine kept at 40 % of their places.
int AUTO_car_type(int n);
// The parked cars (list 4) and road cars (list 5) of the cells of the window.
void AUTO_cars(const auto_window& w);
// Moves every road car one step along its loop; a car whose loop is broken or whose segment
// has no length stands still.
void AUTO_move_cars();
// A parked vehicle and a person beside each airport cell's side that borders open land.
void AUTO_airport_edges();

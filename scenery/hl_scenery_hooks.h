// The scenery stages of a render, called by the scene driver.
#pragma once

void APPLICATION_cover_terrain();  // what lies on the ground: roads, airports, objects, cars
void APPLICATION_fill_sky();       // what flies: other aircraft, weapons, effects
void APPLICATION_fill_screen();    // the user's aircraft in its own viewport

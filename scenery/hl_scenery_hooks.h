// The scenery stages of a render, called by the scene driver.
#pragma once

void APPLICATION_cover_terrain();  // what lies on the ground: roads, airports, objects, cars
void APPLICATION_fill_sky();       // what flies: other aircraft, weapons, effects
void APPLICATION_fill_screen();    // the user's aircraft in its own viewport

// The other aircraft (and the user's in outside views) with their attached weapons.
void plot_planes_ext();
// 1 when the hot-air balloons fly: objects on, mild temperature, daylight, good visibility.
int SCN_balloons_fly();
// Balloons wholly outside the view are moved but not drawn (1, the default) or drawn all the
// same (0, for tests); how many the last drawing passed over.
void SCN_set_balloon_cull(int on);
int SCN_balloons_culled();

// The world map (window 18): the planet as a turning globe with its airports, the recorded path
// and the aircraft; a click starts a flight at the nearest airport or in the air.
#pragma once

// Draws the window and applies this frame's click.
void manage_wrl();

// The globe's turn and tilt after a frame of dt seconds towards the target angles (degrees):
// the turn the short way across 180, the tilt held within -90..90; a frame of a tenth of a
// second or longer reaches the targets.
void WRL_follow(float target_lon, float target_lat, float dt, float* lon_angle, float* lat_angle);
// The latitude and longitude under the mouse at (mx, my) of the map area (x1, y1)-(x2, y2).
void WRL_mouse_point(float mx, float my, float x1, float y1, float x2, float y2, float lon_angle,
                     float lat_angle, float* lat, float* lon);
// The airport nearest (lat, lon) in degrees by its first runway, airports without runways
// skipped; -1 when there is none.
int WRL_nearest_airport(float lat, float lon, float* dist);
// How near an airport a click must be to start there, degrees, for the planet.
float WRL_airport_radius(int planet);
// The snapshots drawn as the path: those before the first empty one.
int WRL_path_length();
// A click at (lat, lon): starts at the nearest airport when near enough, else in the air.
void WRL_click(float lat, float lon);

// Pan and zoom commands, and the turn between a point's level frame and the region centre's.
#pragma once

// One pan or zoom step (arrow codes 31488, 31744, 32256, 32000, Shift arrows 50000 to 50003,
// zoom in 31745, zoom out 31746) of the map, the orbit windows or the world view.
void handle_pan_zoom(int code);
// Quaternion (scalar first) between the level frame at a point and at the region centre;
// dlat, dlon: centre minus point, degrees.
void axis_shift_to_quat(float dlat, float dlon, float q[4]);

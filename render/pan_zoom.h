// Pan and zoom commands of the map, the orbit windows and the world view.
#pragma once

// One pan or zoom step (arrow codes 31488, 31744, 32256, 32000, Shift arrows 50000 to 50003,
// zoom in 31745, zoom out 31746) of the map, the orbit windows or the world view.
void handle_pan_zoom(int code);

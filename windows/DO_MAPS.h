// The map windows.
#pragma once

// The map view's zoom: 31745 zooms in, 31746 out, in the map windows 16, 19 and 23.
void handle_pan_zoom(int code);

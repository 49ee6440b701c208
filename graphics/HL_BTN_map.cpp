// The map navigator of the map windows: a disc that pans the view by the click's offset from
// its centre and two buttons that zoom out and in through the map view's zoom operation.
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"

void (*BTN_map_zoom)(int code) = nullptr;

static int mouse_in(float x1, float y1, float x2, float y2)
{
	return mnw.mx >= x1 && mnw.mx <= x2 && mnw.my >= y1 && mnw.my <= y2;
}

void BTN_pan_zoom(float x, float y)
{
	BTN_util_element(x, y, 206, 189, 28, 28, 0);              // the disc
	BTN_util_element(x - 15.0f, y - 45.0f, 225, 115, 15, 9, 0);  // zoom out
	BTN_util_element(x + 15.0f, y - 45.0f, 256, 115, 15, 9, 0);  // zoom in
	if (!mnw.mouse_clicked) return;
	if (mouse_in(x - 30.0f, y - 55.0f, x, y - 35.0f)) if (BTN_map_zoom) BTN_map_zoom(31746);
	if (mouse_in(x, y - 55.0f, x + 30.0f, y - 35.0f)) if (BTN_map_zoom) BTN_map_zoom(31745);
	if (mouse_in(x - 30.0f, y - 30.0f, x + 30.0f, y + 30.0f) && mnw.map_zoom > 0.0f) {
		// One unit of offset moves the view by 0.004 of the loaded area at zoom 1.
		float k = 0.004f * (env.hi_z - env.lo_z) / mnw.map_zoom;
		mnw.map_os_x += (mnw.mx - x) * k;
		mnw.map_os_z -= (mnw.my - y) * k;
	}
}

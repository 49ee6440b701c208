// Small helpers shared by the cloud, puff, rain and path drawing: colours through the recording
// layer, and the frame clock that lets the effects advance once per frame however many times
// the scene is drawn in it.
#pragma once

// Sets the colour of entry index at opacity a (panel tint, global alpha, night vision), opaque
// above 0.99, and keeps it in the recording.
void FX_color_index(int index, float a);
// The same from components; is_light exempts them from the panel tint.
void FX_color_rgba(float r, float g, float b, float a, int is_light);
// Sets the colour exactly as given (no tint, no global alpha, no night vision).
void FX_color_raw(const float rgba[4]);

// Effects that advance with the frame: the smoke puffs, the rain lattice, the hail and the
// automatic scenery's road cars, the highway traffic, the vehicles' light timers, the engine
// wash and the fire frames.
enum {
	FX_PUFFS = 0, FX_RAIN = 1, FX_HAIL = 2, FX_CARS = 3, FX_HWY = 4, FX_CAR_LITES = 5, FX_WASH = 6, FX_FIRE = 7,
	FX_COUNT = 8
};
// Marks the start of a frame (the scene driver, before its renders).
void FX_frame_begin();
// The time effect fx advances by in this render: the frame period on its first render of a
// frame, 0 on the later ones.
float FX_frame_dt(int fx);

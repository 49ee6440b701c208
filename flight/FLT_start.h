// The flight model's memory that outlives a frame, made new for each flight of the user's
// aircraft, so that no flight inherits what the one before it left.
#pragma once

// The air module's drift and turbulence, the tyre slide memory, the line and launch memory, the
// autopilot's memory and the radios' lagged readings back to their program-start values; the
// flight start calls it.
void FLT_reset_for_new_flight();

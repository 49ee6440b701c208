// Stability augmentation, trims and the control-surface commands of the user's aircraft.
#pragma once

struct ap_pass;

// Augmentation outputs, automatic and autopilot trim, trim limits and failures, then the
// three surface commands with authority, tabs, interconnects and control failures.
void AUG_surface_commands(int p, const ap_pass& ap);
// Low-speed share 0..1 of an axis at kias between its low and high blend speeds.
float AUG_low_share(float lo_v, float hi_v, float kias);

// The control step of the user's aircraft: controls, autopilot, stability augmentation,
// touchdown automation and engine automation.
#pragma once

// Control and systems step of the user's aircraft (p must be 0), before the moving parts.
void update_with_fullsim1(int p);

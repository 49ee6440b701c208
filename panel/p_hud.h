// The head-up display of the glass displays.
#pragma once

// Draws the head-up display element of panel slot slot of the user's aircraft.
void HUD_reg_plot(int slot);
// Draws the head-up display's pathway hoops in the 3-D world.
void HUD_HOOPS_plot();

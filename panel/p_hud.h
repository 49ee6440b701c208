// The head-up display of the glass displays.
#pragma once

// Draws the head-up display element of panel slot slot of the user's aircraft.
void HUD_reg_plot(int slot);

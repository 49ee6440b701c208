// The operation flags window (window 15): start options, warnings, crash reset and logs.
#pragma once

// Draws the eleven check boxes and flips the one clicked in this frame.
void manage_wrn();

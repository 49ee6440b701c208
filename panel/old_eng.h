// The legacy engine gauges and dial faces (OLD_update_eng_asi is declared with the loop's
// routines in old_panel.h).
#pragma once

// Clears the dial airspeed faces' working values (tests).
void OLD_eng_reset();

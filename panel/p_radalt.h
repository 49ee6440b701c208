// The radio altimeter's dial law and its alert memory.
#pragma once

float RADALT_angle(float ft);  // dial needle angle of a height, degrees clockwise
void RADALT_reset_memory();    // alert flags back to their start values (tests)
int RADALT_flashing();         // the DH lamp flashes until the lamp button is pressed

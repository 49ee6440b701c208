// The radio altimeter's dial law and alert memory, and the cabin, stormscope and synchroscope
// memory of the small systems displays.
#pragma once

float RADALT_angle(float ft);  // dial needle angle of a height, degrees clockwise
void RADALT_reset_memory();    // alert flags back to their start values (tests)
int RADALT_flashing();         // the DH lamp flashes until the lamp button is pressed
// Stormscope memory and the synchroscope angle back to their start values (tests).
void SYSTEMS_gauges_reset_memory();
float SYNC_angle();            // the synchroscope disc angle, degrees

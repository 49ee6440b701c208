// The memory of the small systems displays: the stormscope's strikes and the synchroscope.
#pragma once

void SYSTEMS_gauges_reset_memory();  // stormscope strikes and synchroscope angle back to start
float SYNC_angle();                  // the synchroscope disc angle, degrees

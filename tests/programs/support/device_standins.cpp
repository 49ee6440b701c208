// The shell tests run without the sound, speech and joystick modules: these answer as those
// modules do on a machine without the devices.
#include "framework/hl_pending.h"
#include "framework/hl_types.h"

int SOUND_init() { return 0; }
void SOUND_close() {}
void SOUND_play_buffer(int, float, float) {}
void SOUND_start_stop(int) {}
int SPEECH_init() { return 0; }
void JOY_init() {}
void JOY_close() {}
void stop_fire() { mnw.fire_key_is_down = 0; }

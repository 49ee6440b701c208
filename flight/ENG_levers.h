// The controls that the joystick commands, keys and the panel move.
#pragma once

void set_thro(int e, float ratio);                 // sets engine e's throttle (e 8: all)
void set_prop(int e, float v);                     // sets engine e's propeller lever
void set_mixt(int e, float v);                     // sets engine e's mixture lever
void update_trims(int command, int held);          // moves the trims by a trim command
void update_rocket(int p, int kind, float duration);  // fires aircraft p's rockets

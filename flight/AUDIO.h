// Cockpit audio of the user's aircraft: Morse identifiers, radio chatter, voice alerts and
// call-outs, marker lights and tones, the autopilot disconnect tone, horns and the low-rotor
// tone. The per-aircraft update runs the steps (declared in INTEG_acf.h); their state is here.
#pragma once

// Forgets the Morse queue, the chatter schedule and every previous-frame state (tests and a
// fresh start).
void AUDIO_reset();

// Speech: every spoken message (controllers, ATIS, network text, plug-ins, replays) is shown on
// screen and spoken by the one synthesiser voice, each new text interrupting the last.
#pragma once
#include <string>

using std::string;

// Starts the voice: 1 when it is ready. Start-up stores it in mnw.voice_avail and voice_on.
int SPEECH_init();

// Shows a text (for 6 s + 0.125 s a character when `show` is set) and, with speech available
// and switched on, speaks it in the background.
void SPEECH_speakstring(string text, int show);

// Releases the voice (called by SOUND_close at shutdown).
void SPEECH_close();

// The text handed to the voice: at most 499 characters, each byte one character code.
extern unsigned short wide_str[500];

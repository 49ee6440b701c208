// Speech synthesis of the platform layer (espeak-ng). One voice for the whole program; texts
// arrive as 8-bit characters (Latin-1) and are spoken as written, with no markup.
#pragma once
#include <string>
#include <vector>

// Starts the voice: normal volume and rate, the default English voice, each read back.
// With `capture` 0 speech plays on the sound device in the background; with `capture` 1 it is
// synthesised at once into memory (SYS_SpeechTakeSamples). Returns 1 when the voice is ready.
int SYS_SpeechInit(int capture);

// Stops whatever is being said: 1 when the voice took the request.
int SYS_SpeechPurge();

// Speaks a Latin-1 text (each byte one character): in the background, or into memory in
// capture mode. Returns 1 when the voice took the request.
int SYS_SpeechSpeak(const char* latin1);

// Hands over the samples synthesised since the last call (capture mode), 16-bit mono.
std::vector<short> SYS_SpeechTakeSamples();

// Samples a second of the voice's output.
int SYS_SpeechRate();

// Releases the voice.
void SYS_SpeechClose();

// The UTF-8 form of a Latin-1 text (each byte is the character of that code).
std::string SYS_Latin1ToUtf8(const char* latin1);

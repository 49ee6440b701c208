// Sound output of the platform layer: one OpenAL buffer and one source per sound slot, played
// at a chosen frequency and level. The sound module above speaks in slots, hertz and
// hundredths of a decibel; nothing here knows what a slot holds.
#pragma once

#define SYS_SOUND_SLOTS 256

// Makes the next SYS_SoundOpen use OpenAL's null output (for machines without sound).
void SYS_SoundUseNullDriver();

// Makes the next SYS_SoundOpen open a loopback device that renders into memory at `rate`
// samples a second, 16-bit stereo (for measuring what was played). 0 turns it off again.
void SYS_SoundUseLoopback(int rate);

// Opens the output device: 1 on success, 0 when no device opens (`*why` 1) or it offers no
// context (`*why` 2).
int SYS_SoundOpen(int* why);

// Starts opening the output device on a thread of its own, with the choices made so far; the
// next SYS_SoundOpen takes what it opened (and opens in place instead when the loopback choice
// changed meanwhile), so it gives the same result and the same reason as an opening in place.
void SYS_SoundOpenAhead();

// Makes the device's context the current one: 1 on success.
int SYS_SoundActivate();

// Frees every slot and closes the device.
void SYS_SoundClose();

// Loads interleaved PCM samples (8-bit unsigned or 16, 24, 32-bit signed little-endian, one or
// two channels) into a slot, replacing what it held. The slot stops and starts at its first
// sample. Returns 0 when the format cannot be played or the device refuses the data.
int SYS_SoundFill(int slot, const unsigned char* data, int bytes, int channels, int bits, int rate);

// Plays a slot from where it stands (a slot paused by SYS_SoundStop resumes; one that played
// to its end starts over), looping when `loop` is set.
void SYS_SoundPlay(int slot, int loop);

// Pauses a slot where it stands, without rewinding.
void SYS_SoundStop(int slot);

// Playback rate in hertz (the recorded rate plays at the recorded pitch).
void SYS_SoundSetFrequency(int slot, int hz);

// Level in hundredths of a decibel, -10000 (silent) to 0 (full).
void SYS_SoundSetVolume(int slot, int millibel);

// Balance in hundredths of a decibel, -10000 (left only) to 10000 (right only).
void SYS_SoundSetPan(int slot, int pan);

// 1 while a slot is playing (not paused, not ended).
int SYS_SoundIsPlaying(int slot);

// The slot's playing position in sample frames from its start.
int SYS_SoundPosition(int slot);

// Renders `frames` stereo frames (16-bit, interleaved) from the loopback device. 0 when no
// loopback device is open.
int SYS_SoundRender(short* out, int frames);

// Keeps the sound libraries' own messages about missing sound hardware off the terminal (the
// system sound library's error printer, OpenAL's log); run before any device is opened. A
// device that fails still fails: its caller's alert tells the user.
void SYS_AudioQuiet();

// 1 when the machine has a sound output: a sound server answers or the system's default
// playback device opens (or is busy).
int SYS_AudioOutputPresent();

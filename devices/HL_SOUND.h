// Sound: 222 numbered sound slots, each holding one WAV file, shared out over 44 playback
// channels; the continuous sounds of the user's aircraft are started, stopped and retuned
// every frame from the flight state.
#pragma once
#include <fstream>
#include <string>

using std::string;

#define SND_SLOTS 222     // slots 0 to 221
#define SND_CHANNELS 44   // channels 0 to 43
#define SND_RATE 22050    // the one sample rate a sound file may have

// Slot state (one entry per slot unless said otherwise).
extern int buffer_inited[SND_SLOTS];   // 1 once the slot holds a sound
extern int buffer_playing[SND_SLOTS];  // 1 after a play request, 0 after a stop
extern int snd_loops[SND_SLOTS];       // 1 for the looping slots
extern float sound_duration[SND_SLOTS];        // seconds the sound plays at its recorded rate
extern float chan_expiration[SND_CHANNELS];    // real time until which a one-shot channel is busy
extern float prev_frq[SND_SLOTS], prev_vol[SND_SLOTS];  // ratios last applied
extern float ext_fac_frq, ext_fac_vol;  // whole-system factors (camera distance, Doppler)
extern std::ifstream inf_snd;           // the one stream the loader reads through

// Opens the sound device: 1 on success, 0 when it cannot be made current; a device that will
// not open at all is a fatal alert. Start-up stores the result in mnw.sound_avail and sound_on.
int SOUND_init();

// Starts opening the sound device on a thread of its own; SOUND_init then takes it, with the
// same result, alerts and order as when it opens the device itself.
void SOUND_open_ahead();

// Releases the speech voice (when speech started), and the sound device when it opened; at
// shutdown.
void SOUND_close();

// Loads a WAV file into a slot: the aircraft's own sound first, then the default folder; slots
// 121-220 take a path under the program folder that must lie in a sounds folder. Every
// failure is the loader's alert.
void SOUND_fill_buffer(int slot, string folder, string name);

// Starts a slot at a frequency ratio (1 recorded pitch) and volume ratio (1 full level).
void SOUND_play_buffer(int slot, float frq_rat, float vol_rat);

// Stops a playing slot where it stands (a looping slot resumes there on its next play).
void SOUND_stop_buffer(int slot);

// Retunes a playing slot; skipped when nothing changed since the last call.
void SOUND_set_frq_vol(int slot, float frq_rat, float vol_rat);

// The channel of a slot.
int snd_to_cha(int slot);

// Device level in hundredths of a decibel for a volume ratio (-5000..0).
int SOUND_volume_mb(float vol);

// Device frequency in hertz for a frequency ratio (100..100000).
int SOUND_frequency_hz(float frq);

// Reads inf_snd on until its last four bytes are a, b, c, d: 1 found, 0 at the stream's end.
int UTIL_find4(char a, char b, char c, char d);

// Builds the aircraft's own path of a sound into *path and opens inf_snd on it.
void UTIL_try_path(int slot, string folder, string name, string* path);

// 0 stops every slot; otherwise starts the continuous sounds of the user's aircraft, silent
// until the next SOUND_maintain.
void SOUND_start_stop(int start);

// One frame of the continuous sounds: pitch and level from the flight state, starters,
// weather and runway switches, distance and Doppler in outside views.
void SOUND_maintain();

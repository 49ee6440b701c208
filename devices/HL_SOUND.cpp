// Sound slots, the WAV loader and the channel rule. Each slot is one buffer and source of the
// platform's sound device; a one-shot slot books its channel for the length of its sound so
// that voices, call-outs and marker tones never talk over each other.
#include "devices/HL_SOUND.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "devices/HL_SPEECH.h"
#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_files.h"
#include "platform/sys_sound.h"

// The start-up splash's progress line (shell).
void MACIBM_showinit(string line);

int buffer_inited[SND_SLOTS];
int buffer_playing[SND_SLOTS];
int snd_loops[SND_SLOTS];
float sound_duration[SND_SLOTS];
float chan_expiration[SND_CHANNELS];
float prev_frq[SND_SLOTS], prev_vol[SND_SLOTS];
float ext_fac_frq = 1.0f, ext_fac_vol = 1.0f;
std::ifstream inf_snd;

static int snd_device_open = 0;  // the device exists (between SOUND_init and SOUND_close)

// Raises the range alert for a slot outside 0..221: 1 when the slot is bad.
static int SOUND_bad_slot(int slot)
{
	if (slot >= 0 && slot < SND_SLOTS) return 0;
	MACIBM_alert(0, "checkrange  sound  out of range hi!", "", "", "", 17);
	return 1;
}

int snd_to_cha(int slot)
{
	if (slot >= 0 && slot <= 38) return slot;
	if (slot >= 39 && slot <= 45) return 39;
	if (slot >= 46 && slot <= 70) return 40;
	if (slot >= 71 && slot <= 120) return 41;
	if (slot >= 121 && slot <= 220) return 42;
	if (slot == 221) return 43;
	MACIBM_alert(0, "Bad sound enum to find a channel for!", "", "", "", 17);
	return 43;
}

// ---------------------------------------------------------------------------------------------
// Device

int SOUND_init()
{
	for (int s = 0; s < SND_SLOTS; s++) {
		buffer_inited[s] = 0;
		buffer_playing[s] = 0;
		snd_loops[s] = 0;
	}
	for (int s = 0; s <= 15; s++) snd_loops[s] = 1;
	for (int s = 24; s <= 28; s++) snd_loops[s] = 1;
	for (int s = 30; s <= 38; s++) snd_loops[s] = 1;

	MACIBM_showinit("Will init sound.");
	MACIBM_showinit("Will create direct sound 8.");
	int why = 0;
	if (!SYS_SoundOpen(&why)) {
		MACIBM_alert(0, "Could not init sound!", why == 1 ? "DSERR_NODRIVER" : "hres!=DS_OK", "", "", 17);
		return 0;
	}
	snd_device_open = 1;
	MACIBM_showinit("Will set coop sound level.");
	return SYS_SoundActivate() ? 1 : 0;
}

void SOUND_open_ahead()
{
	SYS_SoundOpenAhead();
}

void SOUND_close()
{
	// The voice does not depend on the sound device: it is released even when there is none.
	if (mnw.voice_avail) SPEECH_close();
	if (!snd_device_open) return;
	SYS_SoundClose();
	snd_device_open = 0;
	for (int s = 0; s < SND_SLOTS; s++) buffer_inited[s] = 0;
}

// ---------------------------------------------------------------------------------------------
// Loader

int UTIL_find4(char a, char b, char c, char d)
{
	char w[4] = {0, 0, 0, 0};
	int got = 0;
	char ch;
	while (inf_snd.get(ch)) {
		w[0] = w[1];
		w[1] = w[2];
		w[2] = w[3];
		w[3] = ch;
		if (++got >= 4 && w[0] == a && w[1] == b && w[2] == c && w[3] == d) return 1;
	}
	return 0;
}

static void SOUND_open_stream(const string& stored)
{
	// Only a file: a named pipe would hold the frame, a device give bytes without end.
	plain_open(inf_snd, SYS_ResolvePath(stored));
}

static int SOUND_has_dir_char(const string& s)
{
	return s.find_first_of(":/\\") != string::npos;
}

void UTIL_try_path(int slot, string folder, string name, string* path)
{
	string file = name;
	if (slot >= 0 && slot <= 7) file = "engn" + std::to_string(slot + 1) + ".wav";
	if (slot >= 8 && slot <= 15) file = "prop" + std::to_string(slot - 7) + ".wav";
	if (slot >= 16 && slot <= 23) file = "star" + std::to_string(slot - 15) + ".wav";

	// The aircraft record's texts come from a file: never read past their fields.
	string acf_file(veh[0].path, strnlen(veh[0].path, sizeof(veh[0].path)));
	size_t cut = acf_file.find_last_of(":/\\");
	string acf_folder = cut == string::npos ? "" : acf_file.substr(0, cut + 1);
	string acf_name(veh[0].name, strnlen(veh[0].name, sizeof(veh[0].name)));
	*path = acf_folder + "sounds:" + folder + acf_name;
	path->resize(path->size() >= 4 ? path->size() - 4 : 0);  // the ".acf"
	*path += " " + file;

	// An aircraft name with folders in it would point the override elsewhere: no override then.
	if (acf_name.size() < 4 || SOUND_has_dir_char(acf_name) || SOUND_has_dir_char(file)) {
		if (inf_snd.is_open()) inf_snd.close();
		inf_snd.clear();
		inf_snd.setstate(std::ios::failbit);
		return;
	}
	SOUND_open_stream(*path);
}

// A path named from outside (network, recorder files) is taken only when it stays below the
// program folder and lies in a sounds folder (the default one or an aircraft's).
static int SOUND_path_in_sounds(const string& name)
{
	if (name.empty() || is_a_dir_char(name[0])) return 0;
	std::vector<string> parts(1);
	for (char c : name) {
		if (is_a_dir_char(c)) parts.emplace_back();
		else parts.back() += c;
	}
	int in_sounds = 0;
	for (size_t i = 0; i < parts.size(); i++) {
		string p = parts[i];
		if (p == "." || p == ".." || (p.empty() && i + 1 < parts.size())) return 0;
		std::transform(p.begin(), p.end(), p.begin(), ::tolower);
		if (i + 1 < parts.size() && p == "sounds") in_sounds = 1;
	}
	return in_sounds && !parts.back().empty();
}

// The loader's alerts: fatal for the program's own sounds; a notice for the slots named from
// outside, so a bad request from a peer or a recorder file never ends the program.
static void SOUND_load_alert(int slot, string l1, string l2, string l3, string l4)
{
	MACIBM_alert(0, l1, l2, l3, l4, (slot >= 121 && slot <= 220) ? 16 : 17);
	if (inf_snd.is_open()) inf_snd.close();
}

static uint32_t SOUND_le32(const unsigned char* b)
{
	return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
}

static int SOUND_le16(const unsigned char* b)
{
	return b[0] | (b[1] << 8);
}

// Opens the slot's file in the loader's order: 1 when inf_snd is ready.
static int SOUND_open_slot_file(int slot, const string& folder, const string& name, string* path)
{
	if (slot >= 121 && slot <= 220) {
		*path = app_path + name;
		if (!SOUND_path_in_sounds(name)) {
			SOUND_load_alert(slot, "Cannot open a certain sound file!", *path, "", "");
			return 0;
		}
		SOUND_open_stream(*path);
	} else {
		UTIL_try_path(slot, folder, name, path);
		if (!inf_snd.good()) UTIL_try_path(slot, "", name, path);
		if (!inf_snd.good()) {
			*path = wav_path + folder + name;
			SOUND_open_stream(*path);
		}
	}
	if (!inf_snd.good()) {
		SOUND_load_alert(slot, "Cannot open a certain sound file!", *path, "", "");
		return 0;
	}
	return 1;
}

// How long a sound plays: its bytes over the bytes a second of its format. The byte count over
// the rate alone is the length of 8-bit mono only; a 16-bit sound would book its channel for
// twice its length, and every other beat of a marker or Morse tone would be refused.
static float SOUND_play_seconds(uint32_t data_size, uint32_t rate, int channels, int bits)
{
	const int bytes_per_sample = bits > 8 ? (bits + 7) / 8 : 1;
	const double per_second = (double)rate * (double)(channels > 0 ? channels : 1) * bytes_per_sample;
	return (float)((double)data_size / per_second);
}

void SOUND_fill_buffer(int slot, string folder, string name)
{
	if (slot % 50 == 0) MACIBM_showinit("Loading sound " + name + ".");
	if (SOUND_bad_slot(slot)) return;
	string path;
	if (!SOUND_open_slot_file(slot, folder, name, &path)) return;

	// Byte scans, not a chunk walk: whatever lies between the chunks is skipped over.
	if (!UTIL_find4('R', 'I', 'F', 'F')) return SOUND_load_alert(slot, "This is not a RIFF file.", path, "", "");
	if (!UTIL_find4('W', 'A', 'V', 'E')) return SOUND_load_alert(slot, "This is not a WAVE file.", path, "", "");
	if (!UTIL_find4('f', 'm', 't', ' ')) return SOUND_load_alert(slot, "WAVE file has no fmt chunk.", path, "", "");
	unsigned char b4[4];
	if (!inf_snd.read((char*)b4, 4)) return SOUND_load_alert(slot, "Failed to read format size.", path, "", "");
	uint32_t fmt_size = SOUND_le32(b4);

	// The 18-byte wave format header; a shorter chunk leaves the extra size 0, a longer one
	// has its tail skipped.
	unsigned char fmt[18] = {0};
	uint32_t keep = std::min<uint32_t>(fmt_size, 18);
	if (fmt_size < 16 || !inf_snd.read((char*)fmt, keep) ||
	    (fmt_size > keep && !inf_snd.seekg(fmt_size - keep, std::ios::cur)))
		return SOUND_load_alert(slot, "Failed to read format chunk opening sound.", path, "", "");
	int tag = SOUND_le16(fmt);
	int channels = SOUND_le16(fmt + 2);
	uint32_t rate = SOUND_le32(fmt + 4);
	int bits = SOUND_le16(fmt + 14);
	if (tag != 1) return SOUND_load_alert(slot, "The sound file is not a PCM file!", "It must be!", "", path);
	if (rate != SND_RATE)
		return SOUND_load_alert(
		    slot,
		    "This sound is not saved at 22050 hz! WAVs must be saved at 22050 hz! Open this sound with any sound editing program and save it with a frequency of 22050 hz!",
		    "In Windows, you can use SoundRecorder, which comes with windws and can be run from START:PROGRAMS:ACCESSORIES. Mac users SoundEdit or SoundApp.",
		    "Notify the designer of this airplane that their sounds are not all saved at 22050 hz, like they must be!",
		    path);

	if (!UTIL_find4('d', 'a', 't', 'a')) return SOUND_load_alert(slot, "WAVE file has no data chunk.", path, "", "");
	if (!inf_snd.read((char*)b4, 4)) return SOUND_load_alert(slot, "Failed to read data size.", path, "", "");
	uint32_t data_size = SOUND_le32(b4);
	if (data_size == 0) return SOUND_load_alert(slot, "The sound-file data chunk has no data.", path, "", "");

	// A declared size beyond the file's end is a short read, found before any allocation.
	std::streamoff here = inf_snd.tellg();
	inf_snd.seekg(0, std::ios::end);
	std::streamoff end = inf_snd.tellg();
	inf_snd.seekg(here);
	if (here < 0 || end - here < (std::streamoff)data_size)
		return SOUND_load_alert(slot, "Failed to read data chunk opening sound.", path, "", "");
	std::vector<unsigned char> data;
	try {
		data.resize(data_size);
	} catch (const std::bad_alloc&) {
		return SOUND_load_alert(slot, "Out of ret_chan_enmemory opening sound.", path, "", "");
	}
	if (!inf_snd.read((char*)data.data(), data_size))
		return SOUND_load_alert(slot, "Failed to read data chunk opening sound.", path, "", "");
	inf_snd.close();

	buffer_inited[slot] = 0;
	if (!SYS_SoundFill(slot, data.data(), (int)data_size, channels, bits, (int)rate)) {
		MACIBM_alert(0, "Direct Sound Buffer Creation Failed", "", "", "", (slot >= 121 && slot <= 220) ? 16 : 17);
		return;
	}
	buffer_inited[slot] = 1;
	sound_duration[slot] = SOUND_play_seconds(data_size, rate, channels, bits);
}

// ---------------------------------------------------------------------------------------------
// Playing

int SOUND_volume_mb(float vol)
{
	float mb = 5000.0f * std::sqrt(std::max(vol, 0.0f)) - 5000.0f;
	mb = std::clamp(mb, -5000.0f, 0.0f);
	return (int)mb;  // toward zero
}

int SOUND_frequency_hz(float frq)
{
	float hz = frq * (float)SND_RATE;
	hz = std::clamp(hz, 100.0f, 100000.0f);
	return (int)hz;
}

static int SOUND_cockpit_only(int slot)
{
	return (slot >= 34 && slot <= 35) || (slot >= 37 && slot <= 38) || (slot >= 46 && slot <= 120);
}

void SOUND_play_buffer(int slot, float frq_rat, float vol_rat)
{
	if (SOUND_bad_slot(slot)) return;
	int chan = snd_to_cha(slot);
	if (!mnw.sound_on || !mnw.sound_avail || !snd_device_open || !buffer_inited[slot]) return;
	if (snd_loops[slot] && buffer_playing[slot]) return;
	buffer_playing[slot] = 1;
	if (!snd_loops[slot]) {
		if (chan_expiration[chan] > mnw.real_time) return;  // channel busy: refused
		chan_expiration[chan] = mnw.real_time + sound_duration[slot];
	}
	if (ren.view_is_external && SOUND_cockpit_only(slot)) return;
	SOUND_set_frq_vol(slot, frq_rat, vol_rat);
	SYS_SoundPlay(slot, snd_loops[slot]);
}

void SOUND_stop_buffer(int slot)
{
	if (SOUND_bad_slot(slot)) return;
	if (!mnw.sound_avail || !snd_device_open || !buffer_inited[slot] || !buffer_playing[slot]) return;
	buffer_playing[slot] = 0;
	SYS_SoundStop(slot);
}

void SOUND_set_frq_vol(int slot, float frq_rat, float vol_rat)
{
	if (SOUND_bad_slot(slot)) return;
	if (!mnw.sound_on || !mnw.sound_avail || !snd_device_open || !buffer_inited[slot] ||
	    !buffer_playing[slot])
		return;
	// A sound reference of 0 in an aircraft file gives no number: such a slot falls silent.
	if (!std::isfinite(frq_rat)) frq_rat = 0.0f;
	if (!std::isfinite(vol_rat)) vol_rat = 0.0f;
	if (slot <= 45 && mnw.headset_on && !ren.view_is_external) vol_rat *= 0.25f;
	vol_rat = mnw.vol_rat * 0.5f * vol_rat;
	float frq = std::clamp(frq_rat * ext_fac_frq, 0.0f, 100.0f);
	float vol = std::clamp(vol_rat * ext_fac_vol, 0.0f, 100.0f);
	if (!mnw.first_miss_cycle && frq == prev_frq[slot] && vol == prev_vol[slot]) return;
	prev_frq[slot] = frq;
	prev_vol[slot] = vol;
	SYS_SoundSetVolume(slot, SOUND_volume_mb(vol));
	SYS_SoundSetFrequency(slot, SOUND_frequency_hz(frq));
}

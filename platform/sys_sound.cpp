// OpenAL output for the sound slots. Each slot owns one buffer and one source; the listener
// hears every source at full level (no distance model), so level, pitch and balance are set
// per slot only.
#include "platform/sys_sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

struct sys_slot_t {
	ALuint buffer;
	ALuint source;
	int rate;  // recorded samples a second of what the slot holds
	int frames;
};

static ALCdevice* snd_device = nullptr;
static ALCcontext* snd_context = nullptr;
static int snd_loopback_rate = 0;
static int snd_is_loopback = 0;
static sys_slot_t snd_slot[SYS_SOUND_SLOTS];

static LPALCLOOPBACKOPENDEVICESOFT p_LoopbackOpen = nullptr;
static LPALCISRENDERFORMATSUPPORTEDSOFT p_FormatSupported = nullptr;
static LPALCRENDERSAMPLESSOFT p_RenderSamples = nullptr;

void SYS_SoundUseNullDriver()
{
	setenv("ALSOFT_DRIVERS", "null", 1);
}

void SYS_SoundUseLoopback(int rate)
{
	snd_loopback_rate = rate;
}

static int SYS_LoopbackFunctions()
{
	if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return 0;
	p_LoopbackOpen = (LPALCLOOPBACKOPENDEVICESOFT)alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT");
	p_FormatSupported =
	    (LPALCISRENDERFORMATSUPPORTEDSOFT)alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT");
	p_RenderSamples = (LPALCRENDERSAMPLESSOFT)alcGetProcAddress(nullptr, "alcRenderSamplesSOFT");
	return p_LoopbackOpen && p_FormatSupported && p_RenderSamples;
}

static void SYS_ClearSlots()
{
	for (int i = 0; i < SYS_SOUND_SLOTS; i++) snd_slot[i] = sys_slot_t{0, 0, 0, 0};
}

// ALSA's messages go nowhere: a machine without a sound card would print them at every start.
static void SYS_AlsaSilent(const char*, int, const char*, int, const char*, ...) {}

void SYS_AudioQuiet()
{
	snd_lib_error_set_handler(SYS_AlsaSilent);
	setenv("ALSOFT_LOGLEVEL", "0", 0);  // a level the user chose stays
}

static int SYS_ServerSocket(const char* name)
{
	const char* dir = std::getenv("XDG_RUNTIME_DIR");
	if (!dir || !*dir) return 0;
	struct stat st;
	return stat((std::string(dir) + "/" + name).c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

int SYS_AudioOutputPresent()
{
	SYS_AudioQuiet();
	const char* server = std::getenv("PULSE_SERVER");
	if ((server && *server) || SYS_ServerSocket("pulse/native") || SYS_ServerSocket("pipewire-0"))
		return 1;
	snd_pcm_t* pcm = nullptr;
	int err = snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
	if (err == 0) snd_pcm_close(pcm);
	return err == 0 || err == -EBUSY;
}

// An opened device and its context, or why none: what opening gives, on whichever thread.
struct sys_opened {
	ALCdevice* device = nullptr;
	ALCcontext* context = nullptr;
	int is_loopback = 0;
	int why = 0;
};

// Opens the output device (a loopback one at that rate when it is above 0) and its context;
// touches no slot and no current context.
static sys_opened SYS_OpenDevice(int loopback_rate)
{
	sys_opened o;
	std::vector<ALCint> attrs;
	if (loopback_rate > 0) {
		if (!SYS_LoopbackFunctions()) {
			o.why = 1;
			return o;
		}
		o.device = p_LoopbackOpen(nullptr);
		if (o.device && !p_FormatSupported(o.device, loopback_rate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
			alcCloseDevice(o.device);
			o.device = nullptr;
		}
		attrs = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
		         ALC_FREQUENCY, loopback_rate, 0};
		o.is_loopback = 1;
	} else {
		o.device = alcOpenDevice(nullptr);
		attrs = {0};
	}
	if (!o.device) {
		o.why = 1;
		return o;
	}
	o.context = alcCreateContext(o.device, attrs.data());
	if (!o.context) {
		alcCloseDevice(o.device);
		o.device = nullptr;
		o.why = 2;
	}
	return o;
}

// Opening ahead: the device opens on a thread of its own while the caller goes on (creating
// the context costs the sound library tens of milliseconds). Never destroyed, so a program
// that ends before taking it meets no running thread in a destructor.
struct sys_open_ahead {
	std::thread thread;
	int rate = 0;  // the loopback rate it opened with
	sys_opened opened;
};
static sys_open_ahead& snd_ahead = *new sys_open_ahead;

void SYS_SoundOpenAhead()
{
	if (snd_device || snd_ahead.thread.joinable()) return;
	// The library's messages are silenced and its settings made here, before its thread reads them.
	SYS_AudioQuiet();
	snd_ahead.rate = snd_loopback_rate;
	try {
		snd_ahead.thread = std::thread([] { snd_ahead.opened = SYS_OpenDevice(snd_ahead.rate); });
	} catch (const std::exception&) {
		// No thread: SYS_SoundOpen opens the device itself.
	}
}

// What an opening ahead gave, once it has ended; nothing when none ran or it was made for
// another loopback choice (then what it opened is closed again).
static int SYS_TakeOpenedAhead(sys_opened* o)
{
	if (!snd_ahead.thread.joinable()) return 0;
	snd_ahead.thread.join();
	sys_opened got = snd_ahead.opened;
	snd_ahead.opened = sys_opened{};
	if (snd_ahead.rate == snd_loopback_rate) {
		*o = got;
		return 1;
	}
	if (got.context) alcDestroyContext(got.context);
	if (got.device) alcCloseDevice(got.device);
	return 0;
}

int SYS_SoundOpen(int* why)
{
	*why = 0;
	SYS_AudioQuiet();
	if (snd_device) SYS_SoundClose();
	SYS_ClearSlots();
	sys_opened o;
	if (!SYS_TakeOpenedAhead(&o)) o = SYS_OpenDevice(snd_loopback_rate);
	snd_device = o.device;
	snd_context = o.context;
	snd_is_loopback = o.device ? o.is_loopback : 0;
	*why = o.why;
	return snd_device != nullptr;
}

int SYS_SoundActivate()
{
	if (!snd_context || !alcMakeContextCurrent(snd_context)) return 0;
	alDistanceModel(AL_NONE);
	alListenerf(AL_GAIN, 1.0f);
	return alGetError() == AL_NO_ERROR;
}

void SYS_SoundClose()
{
	if (!snd_device) return;
	if (snd_context) {
		alcMakeContextCurrent(snd_context);
		for (int i = 0; i < SYS_SOUND_SLOTS; i++) {
			if (snd_slot[i].source) {
				alSourceStop(snd_slot[i].source);
				alDeleteSources(1, &snd_slot[i].source);
			}
			if (snd_slot[i].buffer) alDeleteBuffers(1, &snd_slot[i].buffer);
		}
		alcMakeContextCurrent(nullptr);
		alcDestroyContext(snd_context);
	}
	alcCloseDevice(snd_device);
	snd_context = nullptr;
	snd_device = nullptr;
	snd_is_loopback = 0;
	SYS_ClearSlots();
}

static int SYS_ValidSlot(int slot)
{
	return snd_context && slot >= 0 && slot < SYS_SOUND_SLOTS;
}

// Samples wider than 16 bits keep their top two bytes: OpenAL plays 8 and 16-bit data only.
static std::vector<unsigned char> SYS_NarrowTo16(const unsigned char* data, int samples, int bytes_per)
{
	std::vector<unsigned char> out((size_t)samples * 2);
	for (int i = 0; i < samples; i++) {
		out[(size_t)i * 2] = data[(size_t)i * bytes_per + bytes_per - 2];
		out[(size_t)i * 2 + 1] = data[(size_t)i * bytes_per + bytes_per - 1];
	}
	return out;
}

int SYS_SoundFill(int slot, const unsigned char* data, int bytes, int channels, int bits, int rate)
{
	if (!SYS_ValidSlot(slot) || !data || bytes <= 0 || rate <= 0) return 0;
	if (channels != 1 && channels != 2) return 0;
	if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return 0;
	int bytes_per = bits / 8;
	int frames = bytes / (bytes_per * channels);  // a torn last frame is dropped
	if (frames <= 0) return 0;
	std::vector<unsigned char> wide;
	const unsigned char* play = data;
	int play_bits = bits;
	if (bits > 16) {
		wide = SYS_NarrowTo16(data, frames * channels, bytes_per);
		play = wide.data();
		play_bits = 16;
	}
	ALenum format = channels == 1 ? (play_bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
	                              : (play_bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
	sys_slot_t* s = &snd_slot[slot];
	alGetError();
	if (s->source) {
		alSourceStop(s->source);
		alSourcei(s->source, AL_BUFFER, 0);
	} else {
		alGenSources(1, &s->source);
		if (alGetError() != AL_NO_ERROR) {
			s->source = 0;
			return 0;
		}
		alSourcei(s->source, AL_SOURCE_RELATIVE, AL_TRUE);
		alSource3f(s->source, AL_POSITION, 0, 0, 0);
	}
	if (s->buffer) alDeleteBuffers(1, &s->buffer);
	s->buffer = 0;
	alGenBuffers(1, &s->buffer);
	alBufferData(s->buffer, format, play, frames * channels * (play_bits / 8), rate);
	if (alGetError() != AL_NO_ERROR) {
		if (s->buffer) alDeleteBuffers(1, &s->buffer);
		s->buffer = 0;
		return 0;
	}
	alSourcei(s->source, AL_BUFFER, (ALint)s->buffer);
	alSourceRewind(s->source);
	s->rate = rate;
	s->frames = frames;
	return alGetError() == AL_NO_ERROR;
}

void SYS_SoundPlay(int slot, int loop)
{
	if (!SYS_ValidSlot(slot) || !snd_slot[slot].buffer) return;
	ALuint src = snd_slot[slot].source;
	alSourcei(src, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
	ALint state = 0;
	alGetSourcei(src, AL_SOURCE_STATE, &state);
	if (state != AL_PLAYING) alSourcePlay(src);
}

void SYS_SoundStop(int slot)
{
	if (!SYS_ValidSlot(slot) || !snd_slot[slot].buffer) return;
	ALint state = 0;
	alGetSourcei(snd_slot[slot].source, AL_SOURCE_STATE, &state);
	if (state == AL_PLAYING) alSourcePause(snd_slot[slot].source);
}

void SYS_SoundSetFrequency(int slot, int hz)
{
	if (!SYS_ValidSlot(slot) || !snd_slot[slot].buffer || hz <= 0) return;
	alSourcef(snd_slot[slot].source, AL_PITCH, (float)hz / (float)snd_slot[slot].rate);
}

void SYS_SoundSetVolume(int slot, int millibel)
{
	if (!SYS_ValidSlot(slot) || !snd_slot[slot].buffer) return;
	if (millibel > 0) millibel = 0;
	float gain = millibel <= -10000 ? 0.0f : std::pow(10.0f, (float)millibel / 2000.0f);
	alSourcef(snd_slot[slot].source, AL_GAIN, gain);
}

// The weaker side is lowered by |pan| hundredths of a decibel; the source is placed at the
// angle whose constant-power gains have that ratio.
void SYS_SoundSetPan(int slot, int pan)
{
	if (!SYS_ValidSlot(slot) || !snd_slot[slot].buffer) return;
	if (pan < -10000) pan = -10000;
	if (pan > 10000) pan = 10000;
	float weak = std::pow(10.0f, -(float)std::abs(pan) / 2000.0f);
	float theta = std::atan(weak);                     // 0 (one side only) .. pi/4 (centre)
	float az = (float)(M_PI / 2) - 2.0f * theta;       // 0 centre .. pi/2 fully to one side
	if (pan < 0) az = -az;
	alSource3f(snd_slot[slot].source, AL_POSITION, std::sin(az), 0.0f, -std::cos(az));
}

int SYS_SoundIsPlaying(int slot)
{
	if (!SYS_ValidSlot(slot) || !snd_slot[slot].buffer) return 0;
	ALint state = 0;
	alGetSourcei(snd_slot[slot].source, AL_SOURCE_STATE, &state);
	return state == AL_PLAYING;
}

int SYS_SoundPosition(int slot)
{
	if (!SYS_ValidSlot(slot) || !snd_slot[slot].buffer) return 0;
	ALint pos = 0;
	alGetSourcei(snd_slot[slot].source, AL_SAMPLE_OFFSET, &pos);
	return pos;
}

int SYS_SoundRender(short* out, int frames)
{
	if (!snd_is_loopback || !snd_device || !p_RenderSamples || frames <= 0) return 0;
	p_RenderSamples(snd_device, out, frames);
	return 1;
}

// espeak-ng voice. Playback mode speaks asynchronously on espeak-ng's own audio thread;
// capture mode synthesises synchronously and keeps the samples for whoever measures them.
#include "platform/sys_speech.h"

#include "platform/sys_sound.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>

static int speech_ready = 0;
static int speech_capture = 0;
static int speech_rate = 0;
static std::vector<short> speech_samples;

static int SYS_SpeechCallback(short* wav, int count, espeak_EVENT*)
{
	if (speech_capture && wav && count > 0) speech_samples.insert(speech_samples.end(), wav, wav + count);
	return 0;  // go on synthesising
}

std::string SYS_Latin1ToUtf8(const char* latin1)
{
	std::string out;
	for (const unsigned char* p = (const unsigned char*)latin1; *p; p++) {
		if (*p < 0x80) {
			out += (char)*p;
		} else {
			out += (char)(0xC0 | (*p >> 6));
			out += (char)(0x80 | (*p & 0x3F));
		}
	}
	return out;
}

int SYS_SpeechInit(int capture)
{
	if (speech_ready) SYS_SpeechClose();
	speech_capture = capture;
	// Spoken aloud, the voice needs an output: without one there is nothing to hear, and the
	// synthesiser would complain on the terminal at every text.
	if (!capture && !SYS_AudioOutputPresent()) return 0;
	espeak_AUDIO_OUTPUT mode = capture ? AUDIO_OUTPUT_SYNCHRONOUS : AUDIO_OUTPUT_PLAYBACK;
	// Without DONT_EXIT a missing voice data folder would end the whole program.
	int rate = espeak_Initialize(mode, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
	if (rate <= 0) return 0;
	speech_rate = rate;
	espeak_SetSynthCallback(SYS_SpeechCallback);
	if (espeak_SetParameter(espeakVOLUME, 100, 0) != EE_OK) return 0;
	if (espeak_SetParameter(espeakRATE, espeakRATE_NORMAL, 0) != EE_OK) return 0;
	if (espeak_SetVoiceByName("en") != EE_OK) return 0;
	if (espeak_GetParameter(espeakVOLUME, 1) != 100) return 0;
	if (espeak_GetParameter(espeakRATE, 1) != espeakRATE_NORMAL) return 0;
	if (!espeak_GetCurrentVoice()) return 0;
	speech_ready = 1;
	return 1;
}

int SYS_SpeechPurge()
{
	if (!speech_ready) return 0;
	return espeak_Cancel() == EE_OK;
}

int SYS_SpeechSpeak(const char* latin1)
{
	if (!speech_ready || !latin1) return 0;
	std::string text = SYS_Latin1ToUtf8(latin1);
	// Plain text: no SSML, no phoneme input; the pause at the end lets the last word finish.
	espeak_ERROR e = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
	                              espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
	return e == EE_OK;
}

std::vector<short> SYS_SpeechTakeSamples()
{
	std::vector<short> out;
	out.swap(speech_samples);
	return out;
}

int SYS_SpeechRate()
{
	return speech_rate;
}

void SYS_SpeechClose()
{
	if (!speech_ready) return;
	espeak_Cancel();
	espeak_Terminate();
	speech_ready = 0;
	speech_samples.clear();
}

// The one speech voice and the routine every spoken text passes through.
#include "devices/HL_SPEECH.h"

#include <cstring>

#include "framework/hl_types.h"
#include "platform/sys_speech.h"

// The start-up splash's progress line (shell).
void MACIBM_showinit(string line);

unsigned short wide_str[500];

int SPEECH_init()
{
	MACIBM_showinit("Will init speech synthesis.");
	if (!SYS_SpeechInit(0)) return 0;
	MACIBM_showinit("Did init speech synthesis.");
	return 1;
}

void SPEECH_speakstring(string text, int show)
{
	stl.verbal_string = text;
	if (show) stl.verbal_timeout = mnw.real_time + 6.0f + 0.125f * (float)text.size();
	if (!mnw.voice_avail || !mnw.voice_on) return;

	// The voice takes 499 characters and the terminator; a longer text is cut there.
	std::memset(wide_str, 0, sizeof(wide_str));
	char narrow[500];
	size_t n = 0;
	for (; n < text.size() && n < 499 && text[n] != 0; n++) {
		wide_str[n] = (unsigned char)text[n];
		narrow[n] = text[n];
	}
	narrow[n] = 0;
	if (!SYS_SpeechPurge()) return;  // a failed purge skips this text
	SYS_SpeechSpeak(narrow);
}

void SPEECH_close()
{
	SYS_SpeechClose();
}

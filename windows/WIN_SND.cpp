// The sound window (window 10). The switches act through the sound and speech code, which
// read them each time they play; the continuous sounds restart on closing only while sound
// is left on.
#include "windows/WIN_SND.h"

#include <cstdio>

#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "windows/WIN_LABEL.h"

void manage_snd()
{
	BTN_fillwin(1, 19);
	BTN_subwin(0, 15, -1, -1, -1, -1, "", nullptr, nullptr);

	BTN_bool(26, 265, &mnw.sound_on, WIN_one_line(stl.text[191]), 0);
	BTN_bool(46, 245, &mnw.headset_on, WIN_one_line(stl.text[192]), 0);
	BTN_bool(26, 225, &stg.warn_bb, WIN_one_line(stl.text[193]), 0);
	BTN_bool(26, 205, &mnw.radio_chatter_on, WIN_one_line(stl.text[194]), 0);
	BTN_bool(26, 185, &mnw.voice_on, WIN_one_line(stl.text[195]), 0);
	BTN_bool(26, 165, &stg.text_out, WIN_one_line(stl.text[196]), 0);

	// A silent master volume would look like a broken sound device: 0.01 is the floor.
	char shown[32];
	snprintf(shown, sizeof shown, "%.2f", mnw.vol_rat);
	BTN_horz_slider(320, 243, 160, 1, 0.01f, 1.0f, &mnw.vol_rat, 43, stl.text[628], shown);
	if (!(mnw.vol_rat >= 0.01f)) mnw.vol_rat = 0.01f;
	if (mnw.vol_rat > 1.0f) mnw.vol_rat = 1.0f;

	if (mnw.voice_avail) {
		OGL_string(40, 20, 130, stl.text[284], 515, 100);
	} else {
		OGL_string(40, 20, 130, stl.text[285], 515, 100);
		OGL_string(40, 20, 110, stl.text[287], 515, 100);
	}
}

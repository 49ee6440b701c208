// The companion programs' save question (window 997): one line naming the data that would be
// lost and the buttons save, discard and, when asked for, cancel.
#include "shell/hl_shell.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"

// Draws one frame of the question; returns the answer given in it, or 0.
static int question_frame(const string& message, int with_cancel)
{
	OGL_plot_background();
	BTN_fillwin(1, 19);
	OGL_string(37, 20, 125, message, mnw.win_dx - 40.0f, 100);
	if (BTN_action(80, 60, 0, 1, stl.text[607])) return 1;
	if (BTN_action(80, 25, 0, 1, stl.text[608])) return 2;
	if (with_cancel && BTN_action(mnw.win_dx - 80.0f, 25, 0, 1, stl.text[609])) return 3;
	return 0;
}

int MACIBM_nuke_alert(string name, int with_cancel)
{
	MACIBM_startwind(997, "from MACIBM_nuke_alert");
	while (mnw.top_win == 997 && !g_done) {
		DLG_frame_hook(997);
		string message = stl.text[610] + name + " " + stl.text[611];
		int answer = question_frame(message, with_cancel);
		if (answer) {
			MACIBM_startwind(0, "from MACIBM_nuke_alert");
			return answer;
		}
		MACIBM_event_proc();
	}
	return 3;
}

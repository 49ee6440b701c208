// The questions of window 997: the companion programs' save question (one line naming the data
// that would be lost and the buttons save, discard and, when asked for, cancel) and the save
// dialog's question before a file of the typed name is replaced (OK and Cancel).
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

// Draws one frame of the replace question; 1 replace, 2 keep the file, 0 no answer yet.
static int replace_frame(const string& name)
{
	OGL_plot_background();
	BTN_fillwin(1, 19);
	const string message = "There is already a file named \"" + name + "\" in this folder. Do you want to replace it?";
	OGL_string(37, 20, 125, message, mnw.win_dx - 40.0f, 100);
	if (BTN_action(80, 25, 0, 1, stl.text[602])) return 1;
	if (BTN_action(mnw.win_dx - 80.0f, 25, 0, 1, stl.text[606])) return 2;
	return 0;
}

int MACIBM_replace_question(const string& name, int return_window)
{
	// The Return that confirmed the typed name is not an answer to this question.
	return_hit = 0;
	MACIBM_startwind(997, "from replace question");
	int answer = 0;
	while (mnw.top_win == 997 && !g_done && !answer) {
		DLG_frame_hook(997);
		answer = replace_frame(name);
		if (!answer) MACIBM_event_proc();
	}
	// Whatever ended the question, the window that asked it comes back (the program's end
	// ends that window too); only OK replaces.
	if (mnw.top_win == 997) MACIBM_startwind(return_window, "from replace question");
	return_hit = 0;
	return answer == 1;
}

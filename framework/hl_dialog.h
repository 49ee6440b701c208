// The framework's modal windows drawn with the widget kit inside the main window: the open and
// save dialog (windows 998 and 999) with the folder listing beneath it, and the companion
// programs' save question (window 997). Each runs passes of the frame loop until it is answered.
// Main thread only.
#pragma once
#include <string>

using std::string;

// Lets the user pick a file (998, open) or type a name (999, save) in a folder chosen by the
// file kind; name holds the proposed name. Returns 1 with the chosen name and full path,
// 0 when cancelled, when another window took over or when the program is closing.
int dialog_opensave(int window, int kind, string* name, string* path);
// The same on 500-character buffers (both are copied back whatever the result).
int dialog_opensave(int window, int kind, char* name, char* path);

// Lists wrk_path (a folder, ending in a separator) into g_file, g_path and g_file_type, only
// the entries shown for the kind, sorted by name; at most 1000. Returns the count (0 when the
// folder cannot be read).
int opensave_getitems(int kind);
// Sets entry index's kind from its extension; 1 when the entry is shown for the kind.
int opensave_takeit(int index, int kind);
// The file kind of a name from its extension (".ACF" 4 ...), or 0.
int opensave_kind_of_name(const string& name);
// The comment of a flight data recorder file: the text after its "COMM" keyword up to a comma,
// "" when it has none, "-Not an FDR file-" when it lacks the text header.
string opensave_fdr_comment(const string& path);

// Asks whether to save name before it is lost: 1 save, 2 discard, 3 cancel (with_cancel) or
// when the question window was closed another way. Returns to the main screen (window 0).
int MACIBM_nuke_alert(string name, int with_cancel);

// Tests only: a function called at the start of every frame of these modal windows (null for
// none), so that a test can give input while the window waits.
void DLG_SetFrameHook(void (*hook)(int window));
// Called by the modal windows at the start of each of their frames.
void DLG_frame_hook(int window);

// The file-name field: shows a file name and runs the program's open/save dialog when its
// folder icon is clicked.
#include "framework/io_utils.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"

int (*BTN_file_dialog)(int window, int kind, string* name, string* path) = nullptr;

int BTN_select_file(float x, float y, string* name, string* path, int file_kind, int window,
                    string label)
{
	string left, right, help;
	label0to12h(label, &left, &right, &help);
	// The label ends clear of the folder icon, whose left edge is at x - 30.
	BTN_util_draw_label(x - 33.0f, y, 0, left);
	BTN_util_element(x - 17.0f, y + 3.0f, 221, 146, 13, 13, 0);  // folder icon
	BTN_frame1(9, x + 142.0f, y + 3.0f, 300.0f, 0);
	int result = 0;
	if (mnw.mx >= x - 28.0f && mnw.mx <= x - 6.0f && mnw.my >= y - 8.0f && mnw.my <= y + 12.0f) {
		stl.help_message = help;
		// Only a file picked counts: a cancelled dialog leaves the field as it was, and its
		// owner must not load the old file again (a program's untitled aircraft, never on
		// disk, gave the alert that it could not be loaded).
		if (mnw.mouse_clicked && BTN_file_dialog) result = BTN_file_dialog(window, file_kind, name, path) ? 1 : 0;
	}
	OGL_string(38, x, y, *name, 9999.0f, 100);
	BTN_util_draw_label(x + 300.0f, y, 1, right);
	return result;
}

int BTN_select_file(float x, float y, char* name, char* path, int file_kind, int window,
                    string label)
{
	string n = name, p = path;
	int result = BTN_select_file(x, y, &n, &p, file_kind, window, label);
	C_to_C(n.c_str(), name);
	C_to_C(p.c_str(), path);
	return result;
}

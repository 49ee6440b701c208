// The program hooks of the shell tests: they record what the shell hands them.
#include "shell_hooks.h"

#include <fstream>

shell_hook_log hook_log;

void APPLICATION_update()
{
	hook_log.updates++;
	if (hook_log.draw_screen)
		OGL_fillrect(28, 1.0f, mnw.x1_pix - mnw.win_x, mnw.y1_pix - mnw.win_y,
		             mnw.x2_pix - mnw.x1_pix, mnw.y2_pix - mnw.y1_pix);
}

void APPLICATION_handlekey(int kind, int code)
{
	hook_log.keys.push_back({kind, code});
}

void APPLICATION_handlemenu(int code)
{
	hook_log.menus.push_back(code);
	if (code == hook_log.quit_code) g_done = 1;
}

// No check marks in the tests' menus.
int APPLICATION_menu_check(int code)
{
	(void)code;
	return -1;
}

// Writing preferences leaves a marker file per type in the current folder.
int handle_prefs(int type, int mode, string path)
{
	(void)path;
	if (mode != 7) return 0;
	std::ofstream f("prefs_written_" + std::to_string(type));
	f << "written\n";
	return 1;
}

// The shell of a companion program whose own screens are not built yet: its window, menus and
// preferences work, its main screen is empty. Each program's CMakeLists names the program
// (VL_APP_KIND) and its Quit command (VL_MENU_QUIT).
#include "framework/io_prf.h"
#include "shell/hl_shell.h"
#include "graphics/HL_GRAPH.h"

static void init_program()
{
	MACIBM_startwind(0, "program start");
}

void APPLICATION_update()
{
	OGL_fillrect(28, 1.0f, mnw.x1_pix - mnw.win_x, mnw.y1_pix - mnw.win_y,
	             mnw.x2_pix - mnw.x1_pix, mnw.y2_pix - mnw.y1_pix);
}

void APPLICATION_handlekey(int kind, int code)
{
	(void)kind;
	(void)code;
}

void APPLICATION_handlemenu(int code)
{
	if (code == VL_MENU_QUIT) g_done = 1;
}

// Type 0: the resolution preferences shared with the other programs. The program owns no
// settings record yet, so its own preferences file is neither read nor written: a file there
// (of a later version of the program) stays as it is.
int handle_prefs(int type, int mode, string path)
{
	if (type == 0) return PRF_resolution(mode, path);
	return 0;
}

// The programs built on this shell have no check marks.
int APPLICATION_menu_check(int code)
{
	(void)code;
	return -1;
}

int main()
{
	return MNW_run_program(VL_APP_KIND, init_program);
}

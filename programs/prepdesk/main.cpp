// Prepdesk: its entry point and the hooks the shell calls. Its own screens, tools and settings
// record are added here as they are built; until then the main screen is empty.
#include "framework/IO_PRF.h"
#include "framework/IO_UTILS.h"
#include "framework/hl_mnw.h"
#include "graphics/HL_GRAPH.h"

#define MENU_QUIT 302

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
	if (code == MENU_QUIT) g_done = 1;
}

// Type 0: the resolution preferences shared with the other programs. Type 1: the program's
// own preferences file, which holds the header until the settings record joins it.
int handle_prefs(int type, int mode, string path)
{
	if (type == 0) return PRF_resolution(mode, path);
	if (type != 1) return 0;
	if (mode == 7) {
		if (!ouf_open(path, 21, PRF_VERSION)) return 0;
		ouf.close();
		return 1;
	}
	if (!inf_open(path, 21, PRF_VERSION, 0)) return 0;
	inf[inf_use].close();
	return 1;
}

// No check marks on this program's menu items.
int APPLICATION_menu_check(int code)
{
	(void)code;
	return -1;
}

int main()
{
	return MNW_run_program(APP_PREPDESK, init_program);
}

#include "tests/support/app_window_gl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "platform/sys_window.h"
#include "shell/hl_shell.h"

bool APPWIN_open(const char* title, int w, int h)
{
	std::memset((void*)&mnw, 0, sizeof(mnw));
	MNW_set_startup_values(&mnw);
	MNW_set_geometry(&mnw, w, h);
	MNW_reset_loop();
	// No menu is placed yet: a click must not land on one left by the last test.
	for (int m = 0; m < MENU_MAX; m++) {
		mnw.menu_prnt[m] = -1;
		mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999;
	}
	void* window = SYS_CreateGLWindow(title, w, h, 32);
	EXPECT_NE(window, nullptr) << "no window";
	if (!window) return false;
	OGL_init_colors();
	g_OGL_inited = 1;
	g_done = 0;
	return true;
}

bool APPWIN_load_interface()
{
	const std::string bitmaps = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";
	EXPECT_TRUE(std::filesystem::exists(bitmaps + "interface.png")) << "the installation folder is assembled";
	if (!std::filesystem::exists(bitmaps + "interface.png")) return false;
	const std::string kept = bmp_path;
	bmp_path = bitmaps;
	OGL_init_scratch();
	// The window's context is new: the bindings kept of an earlier test's context are gone.
	OGL_reset_bind_cache();
	// The driver's texture limits are probed first, or the sheet is loaded shrunk to a blur.
	OGL_probe_and_report();
	const int loaded = OGL_texbmp(-100, 468, -110, "interface.png");
	EXPECT_EQ(loaded, 1) << "the interface sheet loads";
	if (loaded) OGL_colors_from_interface(scratch_array);
	bmp_path = kept;
	return loaded == 1;
}

bool APPWIN_show_first_frame()
{
	MACIBM_startwind(0, "test");
	for (int i = 0; i < 200 && !have_done_first_update; i++) MACIBM_event_proc();
	EXPECT_EQ(have_done_first_update, 1) << "no first frame";
	return have_done_first_update == 1;
}

void APPWIN_close()
{
	ALERT_SetTestHook(nullptr);
	ALERT_window = nullptr;
	SYS_FlushEvents();
	g_OGL_inited = 0;
	g_done = 0;
	SYS_DestroyGLWindow();
}

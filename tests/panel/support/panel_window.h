// A 1024 x 768 window with an installed aircraft loaded, its panel ready to draw: the fixture of
// the panel tests that draw a whole panel and work it with the mouse or the keys.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_sound.h"
#include "platform/sys_window.h"
#include "shell/hl_shell.h"
#include "world/INITNAV.h"

constexpr int PANEL_W = 1024, PANEL_H = 768;  // the window, in pixels

// A panel-size window with the drawing state the panel expects (fails the test when none opens).
inline void PANEL_open_gl_window(const char* title)
{
	ASSERT_NE(SYS_CreateGLWindow(title, PANEL_W, PANEL_H, 32), nullptr);
	OGL_fixed_state();
	OGL_init_colors();
	OGL_reset_bind_cache();
	g_OGL_inited = 1;
}

class InstalledPanelWindow : public ::testing::Test {
protected:
	static std::vector<std::string>& alerts()
	{
		static std::vector<std::string> lines;
		return lines;
	}
	static void keep_alert(int, const std::string lines[4], int type, const char*, int)
	{
		if (type == 17) alerts().push_back(lines[0] + " " + lines[3]);
	}
	// Opens the window and loads the aircraft (its path inside the installation, the assembled
	// one unless install names another, ending in '/'); skips the test when it is not installed.
	// Lighting full, the cockpit view, looking ahead.
	void open_with(const char* aircraft, const char* title, const std::string& install = "")
	{
		std::string folder = install.empty() ? std::string(VL_INSTALL_DIR) + "/" : install;
		if (!std::filesystem::exists(folder + aircraft)) GTEST_SKIP() << aircraft << " not installed";
		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, PANEL_W, PANEL_H);
		MNW_reset_loop();
		mnw.menu_up = -1;
		app_kind = APP_VOLARIN;
		PANEL_open_gl_window(title);
		if (HasFatalFailure()) return;
		alerts().clear();
		ALERT_SetTestHook(keep_alert);
		SYS_SoundUseLoopback(22050);  // the aircraft's sounds load into a device of no noise
		sound_ok = SOUND_init();
		HL_set_paths(folder);
		CON_set_conversions();
		set_planet_specs(0);  // the Earth's air, as the simulator sets it before an aircraft loads
		std::memset(&stg, 0, sizeof(stg));
		std::memset(&veh[0], 0, sizeof(veh_struct));
		std::memset(&flt[0], 0, sizeof(flt_struct));
		std::string path = folder + aircraft;
		std::strncpy(veh[0].path, path.c_str(), sizeof veh[0].path - 1);
		acf_panel_specs = init_tapes_specs;  // the panel's tapes and drums, as the simulator sets
		load_plane(0);
		ASSERT_TRUE(alerts().empty()) << alerts()[0];
		ren.view_type_act = 1500;
		ren.current_alpha = 1.0f;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		mnw.look_up = 0.0f;
	}
	void TearDown() override
	{
		SYS_FlushEvents();
		if (sound_ok) SOUND_close();
		SYS_SoundUseLoopback(0);
		ALERT_SetTestHook(nullptr);
		g_OGL_inited = 0;
		SYS_DestroyGLWindow();
	}
	bool sound_ok = false;
};

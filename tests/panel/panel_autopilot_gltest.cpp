// The default airliner's autopilot engage buttons in a real window (Xvfb): mouse clicks pushed
// through the window system's event pump reach the key handler as the keys bound to the
// buttons' autopilot functions.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_sound.h"
#include "platform/sys_window.h"
#include "shell/hl_shell.h"
#include "support/panel_hooks.h"

namespace {

const char* AIRLINER = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";
const int W = 1024, H = 768;

std::vector<std::string> alerts;
void keep_alert(int, const std::string lines[4], int type, const char*, int)
{
	if (type == 17) alerts.push_back(lines[0] + " " + lines[3]);
}

class AutopilotScreen : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::string folder = std::string(VL_INSTALL_DIR) + "/";
		if (!std::filesystem::exists(folder + AIRLINER)) GTEST_SKIP() << "airliner not installed";
		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, W, H);
		MNW_reset_loop();
		mnw.menu_up = -1;
		app_kind = APP_VOLARIN;
		ASSERT_NE(SYS_CreateGLWindow("autopilot test", W, H, 32), nullptr);
		OGL_fixed_state();
		OGL_init_colors();
		OGL_reset_bind_cache();
		g_OGL_inited = 1;
		alerts.clear();
		ALERT_SetTestHook(keep_alert);
		SYS_SoundUseLoopback(22050);  // the aircraft's sounds load into a device of no noise
		sound_ok = SOUND_init();
		HL_set_paths(folder);
		CON_set_conversions();
		std::memset(&stg, 0, sizeof(stg));
		std::memset(&veh[0], 0, sizeof(veh_struct));
		std::memset(&flt[0], 0, sizeof(flt_struct));
		std::string path = folder + AIRLINER;
		std::strncpy(veh[0].path, path.c_str(), sizeof veh[0].path - 1);
		load_plane(0);
		ASSERT_TRUE(alerts.empty()) << alerts[0];
		ren.view_type_act = 1500;
		ren.current_alpha = 1.0f;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		mnw.look_up = 0.0f;
		stg.battery = stg.avionics = 1;
		// A key map of our own: each autopilot function on its own letter.
		for (int f = 10; f <= 20; f++) mnw.key[f] = (char)('a' + f - 10);
		panel_keys.clear();
		panel_key_action = nullptr;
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
	void frame()
	{
		mnw.mouse_clicked = mnw.mouse_lifted = 0;
		MACIBM_pump_messages();
		mnw.real_time += 1.0f / 30.0f;
		MNW_mouse_timing();
		mnw.cursor_type = 0;
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		OGL_plot_background();
		APPLICATION_update_panel();
		glFinish();
	}
	static void click_at(float x, float y)
	{
		SYS_InjectMouseMove((int)x, (int)(H - y));
		SYS_InjectMouseButton((int)x, (int)(H - y), 1, 0);
	}
	static void release_at(float x, float y) { SYS_InjectMouseButton((int)x, (int)(H - y), 0, 0); }
};

TEST_F(AutopilotScreen, EngageButtonsHandTheBoundKeysToTheKeyHandler)
{
	struct { int first_kind, f; } rows[] = {{242, 10}, {245, 11}, {399, 12}, {441, 13}, {257, 14},
	                                        {254, 15}, {266, 16}, {269, 17}, {251, 18}, {260, 20}};
	frame();
	int buttons = 0;
	for (int s = 0; s < 300; s++) {
		int k = veh[0].ins_type[s];
		for (auto r : rows) {
			if (k < r.first_kind || k > r.first_kind + 2) continue;
			float x = veh[0].ins_x[s], y = veh[0].ins_y[s];
			panel_keys.clear();
			click_at(x, y);
			frame();
			release_at(x, y);
			frame();
			ASSERT_EQ(panel_keys.size(), 1u) << "kind " << k << " at " << x << "," << y;
			EXPECT_EQ(panel_keys[0].kind, 2);
			EXPECT_EQ(panel_keys[0].code, 'a' + r.f - 10) << "kind " << k;
			buttons++;
		}
	}
	EXPECT_GE(buttons, 5) << "the airliner's autopilot panel has its engage buttons";
	// The back-course button works its field itself, without a key.
	for (int s = 0; s < 300; s++) {
		int k = veh[0].ins_type[s];
		if (k < 263 || k > 265) continue;
		panel_keys.clear();
		float x = veh[0].ins_x[s], y = veh[0].ins_y[s];
		click_at(x, y);
		frame();
		release_at(x, y);
		frame();
		EXPECT_TRUE(panel_keys.empty());
		EXPECT_EQ(nav.loc_is_back, 1);
	}
}

}  // namespace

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
#include "tests/panel/support/panel_frames.h"
#include "tests/panel/support/panel_window.h"

namespace {

const int W = PANEL_W, H = PANEL_H;
const char* AIRLINER = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";

class AutopilotScreen : public InstalledPanelWindow {
protected:
	void SetUp() override
	{
		open_with(AIRLINER, "autopilot test");
		if (IsSkipped() || HasFatalFailure()) return;
		stg.battery = stg.avionics = 1;
		// A key map of our own: each autopilot function on its own letter.
		for (int f = 10; f <= 20; f++) mnw.key[f] = (char)('a' + f - 10);
		panel_keys.clear();
		panel_key_action = nullptr;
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
	PWIN_frame();
	int buttons = 0;
	for (int s = 0; s < 300; s++) {
		int k = veh[0].ins_type[s];
		for (auto r : rows) {
			if (k < r.first_kind || k > r.first_kind + 2) continue;
			float x = veh[0].ins_x[s], y = veh[0].ins_y[s];
			panel_keys.clear();
			click_at(x, y);
			PWIN_frame();
			release_at(x, y);
			PWIN_frame();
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
		PWIN_frame();
		release_at(x, y);
		PWIN_frame();
		EXPECT_TRUE(panel_keys.empty());
		EXPECT_EQ(nav.loc_is_back, 1);
	}
}

}  // namespace

// Wingshaper's File > Save As onto the name of an airfoil the folder already holds, in a real
// window (Xvfb): the save dialog asks before the file is replaced. Cancel gives the dialog back
// and, cancelled too, leaves that file byte for byte and the edited airfoil under its own name;
// OK replaces the file with the edited airfoil, which then goes by the new name.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aircraft/AFL_gen.h"
#include "aircraft/IO_AFL.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_events.h"
#include "programs/wingshaper/AFL_MAIN.h"
#include "shell/hl_shell.h"
#include "support/ws_support.h"
#include "tests/support/app_window_gl.h"
#include "tests/support/program_screen.h"

namespace {

wingshaper::stg_struct& ws = wingshaper::stg;

void click(float x, float y)
{
	SYS_InjectMouseMove(PROG_px(x), PROG_py(y));
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 1, 0);
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 0, 0);
}
void key(int vk)
{
	SYS_InjectKey(vk, 1);
	SYS_InjectKey(vk, 0);
}

std::vector<std::function<void()>> script;
int script_frame;
void run_script(int)
{
	if (script_frame < (int)script.size() && script[script_frame]) script[script_frame]();
	if (++script_frame > 400) g_done = 1;
}

class WingshaperReplace : public ::testing::Test {
protected:
	fs::path dir, edited, other;
	void SetUp() override
	{
		app_kind = APP_WINGSHAPER;
		ws_record_alerts();
		dir = ws_make_install("replace");
		ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/Wingshaper.txt",
		                              stl.text),
		          1);
		// Two airfoils of other shapes: the one edited and the one whose name is typed.
		auto f = std::make_unique<airfoil_struct>();
		ws_set_section(f.get());
		gen_cl_cd_cm(f.get(), 0, 0);
		edited = dir / "Airfoils" / "edited.afl";
		other = dir / "Airfoils" / "other.afl";
		ASSERT_EQ(IO_afl(1, f.get(), 0, 0, edited.string()), 700);
		f->Lstall += 0.1f;
		gen_cl_cd_cm(f.get(), 0, 0);
		ASSERT_EQ(IO_afl(1, f.get(), 0, 0, other.string()), 700);
		ws.full_range = 0;
		ws.airfoil_mod = 0;
		std::snprintf(ws.C_file, 500, "edited.afl");
		std::snprintf(ws.C_path, 500, "%s", (app_path + "Airfoils:edited.afl").c_str());
		ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);

		ASSERT_TRUE(APPWIN_open("wingshaper replace test"));
		ASSERT_TRUE(APPWIN_load_interface());
		script.clear();
		script_frame = 0;
		DLG_SetFrameHook(run_script);
		std::memset((void*)AFL_foil(), 0, sizeof(airfoil_struct));
		AFL_start_editing();
		ASSERT_TRUE(APPWIN_show_first_frame());
		SYS_InjectMouseMove(PROG_px(200), PROG_py(700));
		MACIBM_event_proc();
	}
	void TearDown() override
	{
		DLG_SetFrameHook(nullptr);
		APPWIN_close();
		fs::remove_all(dir);
	}
};

TEST_F(WingshaperReplace, SaveAsOntoAnAirfoilOfTheFolderAsksAndCancelKeepsItByteForByte)
{
	struct replace_case {
		const char* what;
		const char* typed;
		int ok;  // OK in the question, else Cancel (then Cancel in the dialog)
	} cases[] = {
	    {"the name with its ending, Cancel", "other.afl", 0},
	    {"the name without its ending, Cancel", "other", 0},
	    {"the name, OK", "other", 1},
	};
	for (const replace_case& c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_EQ(std::string(ws.C_file), "edited.afl");
		// An edit: the lift limit stepped up once (the Lstall field, column 0, row 8.5).
		click(25 + 15, 450 + 10);
		MACIBM_event_proc();
		MACIBM_event_proc();
		ASSERT_EQ(ws.airfoil_mod, 1);
		const std::string before = ws_read_all(other), edited_before = ws_read_all(edited);
		int asked = 0, back = 0;
		script.clear();
		script_frame = 0;
		for (int i = 0; i < 40; i++) script.push_back([] { key(SYS_VK_BACK); });
		for (const char* k = c.typed; *k; k++)
			script.push_back([k] { key(*k == '.' ? 0xBE : *k - 'a' + 'A'); });
		script.push_back([] { key(SYS_VK_RETURN); });
		script.push_back(nullptr);
		script.push_back([&] {
			asked = mnw.top_win == 997;
			if (asked) click(c.ok ? 80 : mnw.win_dx - 80, 25);
		});
		script.push_back(nullptr);
		script.push_back([&] {
			back = mnw.top_win == 999;
			if (back) click(45, 28);  // the dialog's Cancel
		});
		APPLICATION_handlemenu(AFL_MENU_SAVE_AS);
		EXPECT_TRUE(asked);
		EXPECT_EQ(mnw.top_win, 0);
		EXPECT_EQ(ws_read_all(edited), edited_before);
		if (c.ok) {
			EXPECT_EQ(std::string(ws.C_file), "other.afl");
			EXPECT_EQ(ws.airfoil_mod, 0);
			EXPECT_NE(ws_read_all(other), before);
			auto back_read = std::make_unique<airfoil_struct>();
			ASSERT_EQ(IO_afl(0, back_read.get(), 0, 0, other.string()), 700);
			EXPECT_NEAR(back_read->Lstall, AFL_foil()->Lstall, 1e-6f);
		} else {
			EXPECT_TRUE(back) << "Cancel closed the dialog";
			EXPECT_EQ(ws_read_all(other), before);
			EXPECT_EQ(std::string(ws.C_file), "edited.afl");
			EXPECT_EQ(ws.airfoil_mod, 1);
		}
	}
	EXPECT_TRUE(ws_alerts.empty()) << ws_alerts[0].lines[0];
}

}  // namespace

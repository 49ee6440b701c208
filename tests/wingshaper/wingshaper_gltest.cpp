// Wingshaper's screen in a real window (Xvfb): it starts on an installation folder with the
// airfoil of the last run, a stepped parameter changes the plotted curves, Save writes a file
// of the current version that reads back equal, and the question before unsaved changes are
// lost saves, discards or cancels as answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aircraft/AFL_gen.h"
#include "aircraft/IO_AFL.h"
#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "shell/hl_shell.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "programs/wingshaper/AFL_MAIN.h"
#include "tests/support/app_window_gl.h"
#include "tests/support/live_screen.h"
#include "tests/support/number_reader.h"
#include "support/ws_support.h"
#include "tests/support/program_screen.h"
#include "tests/support/text_layout.h"

static wingshaper::stg_struct& ws = wingshaper::stg;  // Wingshaper's settings record

static void click(float x, float y)
{
	SYS_InjectMouseMove(PROG_px(x), PROG_py(y));
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 1, 0);
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 0, 0);
}
static void move(float x, float y)
{
	SYS_InjectMouseMove(PROG_px(x), PROG_py(y));
}
static void pass()
{
	MACIBM_event_proc();
}
static void type(const char* keys)
{
	for (const char* k = keys; *k; k++) {
		int vk = (*k >= 'a' && *k <= 'z') ? *k - 'a' + 'A' : *k;
		SYS_InjectKey(vk, 1);
		SYS_InjectKey(vk, 0);
	}
}
static void press_return()
{
	SYS_InjectKey(SYS_VK_RETURN, 1);
	SYS_InjectKey(SYS_VK_RETURN, 0);
}

// Per-frame steps for the modal windows (question, dialogs); a window outliving it is closed.
static std::vector<std::function<void()>> script;
static int script_frame;
static void run_script(int)
{
	if (script_frame < (int)script.size() && script[script_frame]) script[script_frame]();
	if (++script_frame > 400) g_done = 1;
}

// The plot area of the last frame drawn.
static std::vector<unsigned char> plot_pixels()
{
	std::vector<unsigned char> p(634 * 710 * 4);
	glReadBuffer(GL_BACK);
	glReadPixels(370, 20, 634, 710, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
	return p;
}

// Pixels of the plot area in a colour of the table.
static int count_colour(const std::vector<unsigned char>& p, int index)
{
	float c[4];
	OGL_index_rgba(index, 1.0f, c);
	int n = 0;
	for (size_t i = 0; i + 3 < p.size(); i += 4)
		if (std::abs(p[i] - (int)(c[0] * 255.0f + 0.5f)) <= 2 &&
		    std::abs(p[i + 1] - (int)(c[1] * 255.0f + 0.5f)) <= 2 &&
		    std::abs(p[i + 2] - (int)(c[2] * 255.0f + 0.5f)) <= 2)
			n++;
	return n;
}

// With VL_WS_SHOT set, the whole window of the last frame is written there as a PPM picture.
static void maybe_screenshot()
{
	const char* to = std::getenv("VL_WS_SHOT");
	if (!to) return;
	std::vector<unsigned char> p(1024 * 768 * 3);
	glReadBuffer(GL_BACK);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, p.data());
	std::ofstream out(to, std::ios::binary);
	out << "P6\n1024 768\n255\n";
	for (int row = 767; row >= 0; row--) out.write((const char*)&p[row * 1024 * 3], 1024 * 3);
}

class WingshaperScreen : public ::testing::Test {
protected:
	fs::path dir, airfoil;
	void SetUp() override
	{
		app_kind = APP_WINGSHAPER;
		ws_record_alerts();
		dir = ws_make_install("gl");
		load_texts();
		install_airfoil();

		ASSERT_TRUE(APPWIN_open("wingshaper test"));
		ASSERT_TRUE(APPWIN_load_interface());  // the texts in their real glyphs
		script.clear();
		script_frame = 0;
		DLG_SetFrameHook(run_script);

		std::memset((void*)AFL_foil(), 0, sizeof(airfoil_struct));
		scale_type = 0;
		AFL_start_editing();
		ASSERT_TRUE(APPWIN_show_first_frame());
		move(200, 700);  // away from the plot and the fields
		pass();
		pass();
	}
	void TearDown() override
	{
		LIVE_stop();  // a reading a failed check left on
		DLG_SetFrameHook(nullptr);
		APPWIN_close();
		fs::remove_all(dir);
	}
	// The program's English labels and question texts, from the kit.
	static void load_texts()
	{
		ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/Wingshaper.txt",
		                              stl.text),
		          1);
	}
	// A copy of a shipped airfoil when the installation folder is assembled, else one written
	// here; the preferences of the "last run" name it.
	void install_airfoil()
	{
		airfoil = dir / "Airfoils" / "general aviation 12 percent.afl";
		const fs::path shipped = fs::path(VL_INSTALL_DIR) / "Airfoils" / airfoil.filename();
		if (fs::exists(shipped)) {
			fs::copy_file(shipped, airfoil);
		} else {
			auto f = std::make_unique<airfoil_struct>();
			ws_set_section(f.get());
			gen_cl_cd_cm(f.get(), 0, 0);
			ASSERT_EQ(IO_afl(1, f.get(), 0, 0, airfoil.string()), 700);
		}
		ws.full_range = 0;
		ws.airfoil_mod = 0;
		std::snprintf(ws.C_file, 500, "%s", airfoil.filename().c_str());
		std::snprintf(ws.C_path, 500, "%s", (app_path + "Airfoils:" + airfoil.filename().string()).c_str());
		ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
		std::snprintf(ws.C_file, 500, "not from the preferences");
	}
	// The window opened again at w x h with the same airfoil, its first frame drawn.
	void reopen(int w, int h)
	{
		DLG_SetFrameHook(nullptr);
		APPWIN_close();
		ASSERT_TRUE(APPWIN_open("wingshaper test", w, h));
		ASSERT_TRUE(APPWIN_load_interface());
		DLG_SetFrameHook(run_script);
		ASSERT_TRUE(APPWIN_show_first_frame());
		move(200, 700);
		pass();
		pass();
	}
	// Steps the tenths digit of the Lstall field (column 0, row 8.5, five digits) up once.
	static void step_max_lift()
	{
		click(25 + 15, 450 + 10);
		pass();
		pass();
	}
};

TEST_F(WingshaperScreen, StartsOnTheInstallationFolderWithTheAirfoilOfTheLastRun)
{
	EXPECT_EQ(std::string(ws.C_file), airfoil.filename().string());
	EXPECT_EQ(ws.airfoil_mod, 0);
	auto file = std::make_unique<airfoil_struct>();
	ASSERT_EQ(IO_afl(0, file.get(), 0, 0, airfoil.string()), 700);
	EXPECT_FLOAT_EQ(AFL_foil()->Lstall, file->Lstall);
	EXPECT_FLOAT_EQ(AFL_foil()->cl[0][0][500], file->cl[0][0][500]);
	auto p = plot_pixels();
	EXPECT_GT(count_colour(p, 50), 300);  // the lift curve
	EXPECT_GT(count_colour(p, 45), 100);  // the drag curve
	EXPECT_GT(count_colour(p, 52), 300);  // the moment curve
	maybe_screenshot();
	EXPECT_TRUE(ws_alerts.empty());
}

TEST_F(WingshaperScreen, ASteppedParameterRegeneratesTheTablesAndChangesThePlottedCurve)
{
	const float lstall = AFL_foil()->Lstall;
	const int at_stall = 360 + (int)(AFL_foil()->almax[0][0] * 10.0f);
	const float cl_before = AFL_foil()->cl[0][0][at_stall];
	scale_type = 2;
	auto before = plot_pixels();

	step_max_lift();

	EXPECT_NEAR(AFL_foil()->Lstall, lstall + 0.1f, 1e-4f);
	EXPECT_NEAR(AFL_foil()->cl[0][0][at_stall], cl_before + 0.1f, 1e-3f);
	EXPECT_EQ(ws.airfoil_mod, 1);
	EXPECT_EQ(scale_type, 0);  // the grid now follows the lift curve
	EXPECT_NE(before, plot_pixels());
}

TEST_F(WingshaperScreen, ValuesReadOutsideTheirLimitsAreHeldByTheNextFrameWithoutAChange)
{
	airfoil_struct* f = AFL_foil();
	f->re_num[0][0] = 150.0f;
	f->Dmin = 0.0f;
	f->cmal2 = -120.0f;
	f->almax[0][0] = 25.0f;
	const float cl_before = f->cl[0][0][500];
	f->cl[0][0][500] = 0.777f;  // a table the screen must not regenerate
	pass();
	EXPECT_FLOAT_EQ(f->re_num[0][0], 99.9f);
	EXPECT_FLOAT_EQ(f->Dmin, 0.0001f);
	EXPECT_FLOAT_EQ(f->cmal2, -99.999f);
	EXPECT_FLOAT_EQ(f->almax[0][0], 19.999f);
	EXPECT_FLOAT_EQ(f->cl[0][0][500], 0.777f);
	EXPECT_EQ(ws.airfoil_mod, 0);
	f->cl[0][0][500] = cl_before;
}

TEST_F(WingshaperScreen, TheReadOutLineFollowsTheMouseInsideThePlotOnly)
{
	move(500, 300);
	pass();
	EXPECT_FLOAT_EQ(scan_x, 500.0f);
	move(200, 300);  // outside: the line stays
	pass();
	EXPECT_FLOAT_EQ(scan_x, 500.0f);
}

TEST_F(WingshaperScreen, SaveWritesTheCurrentVersionThatReadsBackEqual)
{
	step_max_lift();
	ASSERT_EQ(ws.airfoil_mod, 1);
	APPLICATION_handlemenu(AFL_MENU_SAVE);
	EXPECT_EQ(ws.airfoil_mod, 0);

	const std::string all = ws_read_all(airfoil);
	EXPECT_EQ(all.rfind("I\n700 version\n1234 device type code\n", 0), 0u);
	auto back = std::make_unique<airfoil_struct>();
	ASSERT_EQ(IO_afl(0, back.get(), 0, 0, airfoil.string()), 700);
	const airfoil_struct* f = AFL_foil();
	EXPECT_NEAR(back->Lstall, f->Lstall, 1e-6f);
	EXPECT_NEAR(back->re_num[0][0], f->re_num[0][0], 1e-6f);
	EXPECT_NEAR(back->almin[0][0], f->almin[0][0], 1e-6f);
	EXPECT_NEAR(back->Bpower, f->Bpower, 1e-6f);
	EXPECT_NEAR(back->cm4, f->cm4, 1e-6f);
	for (int k = 0; k < AFL_TAB; k++) {
		ASSERT_NEAR(back->cl[0][0][k], f->cl[0][0][k], 6e-6f) << k;
		ASSERT_NEAR(back->cd[0][0][k], f->cd[0][0][k], 6e-6f) << k;
		ASSERT_NEAR(back->cm[0][0][k], f->cm[0][0][k], 6e-6f) << k;
	}
}

TEST_F(WingshaperScreen, SavingANewAirfoilAsksForItsNameAndAddsTheExtension)
{
	APPLICATION_handlemenu(AFL_MENU_NEW);
	ASSERT_STREQ(ws.C_file, "Untitled.afl");
	step_max_lift();
	script = {[] {
		          for (int i = 0; i < 12; i++) {  // clear the proposed name
			          SYS_InjectKey(SYS_VK_BACK, 1);
			          SYS_InjectKey(SYS_VK_BACK, 0);
		          }
	          },
	          [] { type("mywing"); }, press_return};
	APPLICATION_handlemenu(AFL_MENU_SAVE);
	EXPECT_STREQ(ws.C_file, "mywing.afl");
	EXPECT_EQ(ws.airfoil_mod, 0);
	EXPECT_TRUE(fs::exists(dir / "Airfoils" / "mywing.afl"));
}

TEST_F(WingshaperScreen, AFailedSaveAsConfirmedWithReturnShowsItsAlertAndKeepsTheName)
{
	fs::create_directories(dir / "Airfoils" / "blocked.afl");  // no file can be written there
	step_max_lift();
	const std::string name = ws.C_file, path = ws.C_path;
	ALERT_SetTestHook(nullptr);  // the real alert window, as the shell's start-up sets it
	ALERT_window = MACIBM_alert_window;
	script = {[] {
		          for (int i = 0; i < 40; i++) {  // clear the proposed name
			          SYS_InjectKey(SYS_VK_BACK, 1);
			          SYS_InjectKey(SYS_VK_BACK, 0);
		          }
	          },
	          [] { type("blocked"); }, press_return,
	          // Waits in the queue: only an alert that stays open until its next frame takes it.
	          press_return};
	APPLICATION_handlemenu(AFL_MENU_SAVE_AS);
	int returns_left = 0;
	SYS_Message m;
	while (SYS_PeekMessage(&m))
		if (m.msg == SYS_MSG_KEYDOWN && m.wparam == SYS_VK_RETURN) returns_left++;
	EXPECT_EQ(returns_left, 0) << "the alert closed before anyone could see it";
	EXPECT_EQ(mnw.top_win, 0);
	EXPECT_EQ(std::string(ws.C_file), name);
	EXPECT_EQ(std::string(ws.C_path), path);
	EXPECT_EQ(ws.airfoil_mod, 1);
	EXPECT_TRUE(fs::is_directory(dir / "Airfoils" / "blocked.afl"));
}

// The lift slope stepped down to zero on its field makes a drag curve that divides by it: Save
// then shows one notice, laid out whole, that names the field and what to change, and the file
// on disk is as it was.
TEST_F(WingshaperScreen, ASaveOfATableNoReaderTakesIsOneNoticeAndTheFileStays)
{
	const std::string kept = ws_read_all(airfoil);
	ASSERT_GT(AFL_foil()->clM[0][0], 0.0f);
	// The lower half of the field's units digit (column 1, row 9.5) steps it down a whole one;
	// the field holds at its limit, 0.
	for (int n = 0; n < 12 && AFL_foil()->clM[0][0] > 0.0f; n++) {
		click(100 + 5, 500 - 2);
		pass();
		pass();
	}
	ASSERT_EQ(AFL_foil()->clM[0][0], 0.0f);
	ASSERT_EQ(ws.airfoil_mod, 1);
	ws_alerts.clear();  // the generator's notice of the step that reached zero

	ALERT_SetTestHook(nullptr);  // the real alert window, as the shell's start-up sets it
	ALERT_window = MACIBM_alert_window;
	ASSERT_TRUE(LIVE_read_fonts(std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png"));
	LIVE_start("the refused save: ");
	LIVE_keep_next("wingshaper_refused_save");
	press_return();  // waits in the queue: the notice is drawn, then taken
	APPLICATION_handlemenu(AFL_MENU_SAVE);
	LIVE_stop();
	EXPECT_GE(LIVE_frames_read(), 1) << "the notice was drawn";
	EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();
	EXPECT_EQ(mnw.top_win, 0);
	EXPECT_EQ(ws.airfoil_mod, 1);
	EXPECT_TRUE(ws_read_all(airfoil) == kept);
}

TEST_F(WingshaperScreen, AClosedDialogLeavesNoTitleOnTheScreen)
{
	script = {[] { click(45, 28); }};  // cancel the open dialog
	APPLICATION_handlemenu(AFL_MENU_OPEN);
	EXPECT_EQ(mnw.top_win, 0);
	EXPECT_EQ(stl.win_name, "");
	ALERT_SetTestHook(nullptr);
	ALERT_window = MACIBM_alert_window;
	SYS_InjectKey(SYS_VK_RETURN, 1);
	SYS_InjectKey(SYS_VK_RETURN, 0);
	MACIBM_alert(0, "A note", "", "", "", 16);
	EXPECT_EQ(mnw.top_win, 0);
	EXPECT_EQ(stl.win_name, "");
}

// Lit pixels of an interface rectangle of the back buffer.
static int lit_pixels(float x1, float y1, float x2, float y2)
{
	const int w = PROG_px(x2) - PROG_px(x1), h = (int)((y2 - y1) * mnw.xy_scale);
	std::vector<unsigned char> p((size_t)w * h * 4);
	glReadBuffer(GL_BACK);
	glReadPixels(PROG_px(x1), (int)((y1 + mnw.win_y) * mnw.xy_scale), w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
	int n = 0;
	for (size_t i = 0; i + 3 < p.size(); i += 4) n += p[i] > 40 || p[i + 1] > 40 || p[i + 2] > 40;
	return n;
}

TEST_F(WingshaperScreen, FiveDigitFieldsLiftTheirFrontLabelOnly)
{
	// The interface atlas holds the font: read from the installation folder.
	const std::string bitmaps = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";
	ASSERT_TRUE(fs::exists(bitmaps + "interface.png")) << "the installation folder is assembled";
	const std::string kept = bmp_path;
	bmp_path = bitmaps;
	OGL_texbmp(-100, 468, -110, "interface.png");
	OGL_colors_from_interface(scratch_array);  // the label colour comes with it
	bmp_path = kept;

	float v = 1.0f;
	const float x = 400, y = 300;
	glClearColor(0, 0, 0, 1);
	glClear(GL_COLOR_BUFFER_BIT);
	BTN_flt_range(x, y, &v, 5, 4, 0, 9, "FRONT|RIGHT");
	// The front part stands centred above the digits (over the tips of the up arrows, which
	// end at y + 27), the tail part beside the box as in every other number field.
	EXPECT_GT(lit_pixels(x + 10, y + 29, x + 40, y + 40), 0);
	EXPECT_GT(lit_pixels(x + 62, y - 3, x + 110, y + 12), 0);
	EXPECT_EQ(lit_pixels(x + 62, y + 25, x + 110, y + 40), 0);
}

TEST_F(WingshaperScreen, TheQuestionCancelsSavesOrDiscardsBeforeNew)
{
	step_max_lift();
	const float edited = AFL_foil()->Lstall;

	script = {[] { click(mnw.win_dx - 80, 25); }};  // cancel
	APPLICATION_handlemenu(AFL_MENU_NEW);
	EXPECT_FLOAT_EQ(AFL_foil()->Lstall, edited);
	EXPECT_EQ(ws.airfoil_mod, 1);
	EXPECT_EQ(mnw.top_win, 0);

	script = {[] { click(80, 60); }};  // save, then the new airfoil
	script_frame = 0;
	APPLICATION_handlemenu(AFL_MENU_NEW);
	EXPECT_STREQ(ws.C_file, "Untitled.afl");
	EXPECT_FLOAT_EQ(AFL_foil()->Lstall, 1.6f);
	auto back = std::make_unique<airfoil_struct>();
	ASSERT_EQ(IO_afl(0, back.get(), 0, 0, airfoil.string()), 700);
	EXPECT_NEAR(back->Lstall, edited, 1e-6f);

	step_max_lift();
	script = {[] { click(80, 25); }};  // discard
	script_frame = 0;
	APPLICATION_handlemenu(AFL_MENU_QUIT);
	EXPECT_EQ(g_done, 1);
	g_done = 0;
	EXPECT_TRUE(ws_alerts.empty());
}

TEST_F(WingshaperScreen, QuitIsNotCarriedOutWhenTheChosenSaveDoesNotHappen)
{
	APPLICATION_handlemenu(AFL_MENU_NEW);
	step_max_lift();
	script = {[] { click(80, 60); }, nullptr, [] { click(45, 28); }};  // save, then cancel the dialog
	APPLICATION_handlemenu(AFL_MENU_QUIT);
	EXPECT_EQ(g_done, 0);
	EXPECT_EQ(ws.airfoil_mod, 1);
	EXPECT_STREQ(ws.C_file, "Untitled.afl");
}

TEST_F(WingshaperScreen, OpenTakesThePickedFileAndAFailedOpenKeepsTheAirfoilAndItsName)
{
	auto other = std::make_unique<airfoil_struct>();
	ws_set_section(other.get());
	other->Lstall = 1.234f;
	gen_cl_cd_cm(other.get(), 0, 0);
	ASSERT_EQ(IO_afl(1, other.get(), 0, 0, (dir / "Airfoils" / "a first.afl").string()), 700);
	std::ofstream(dir / "Airfoils" / "b broken.afl", std::ios::binary) << "I\n700 version\n1234 x\n1 2\n";
	const std::string name = ws.C_file, path = ws.C_path;
	const float lstall = AFL_foil()->Lstall;

	// The dialog opens on the folder of the current airfoil with the middle row selected:
	// "b broken.afl" of the three.
	script = {[] { press_return(); }};
	APPLICATION_handlemenu(AFL_MENU_OPEN);  // no changes: no question
	ASSERT_EQ(ws_alerts.size(), 1u);
	EXPECT_EQ(ws_alerts[0].lines[0], "File-scanning error!");
	EXPECT_EQ(ws_alerts[0].type, 16);
	EXPECT_EQ(std::string(ws.C_file), name);
	EXPECT_EQ(std::string(ws.C_path), path);
	EXPECT_FLOAT_EQ(AFL_foil()->Lstall, lstall);
	pass();  // the program goes on

	script = {[] { click(100, 190); }};  // the row above the middle
	script_frame = 0;
	APPLICATION_handlemenu(AFL_MENU_OPEN);
	EXPECT_STREQ(ws.C_file, "a first.afl");
	EXPECT_FLOAT_EQ(AFL_foil()->Lstall, 1.234f);
	EXPECT_EQ(ws.airfoil_mod, 0);
}

TEST_F(WingshaperScreen, FullRangePlotsTheWholeCircleFromTheNextFrame)
{
	APPLICATION_handlemenu(AFL_MENU_FULL_RANGE);
	pass();
	auto p = plot_pixels();
	EXPECT_GT(count_colour(p, 50), 300);
	EXPECT_GT(count_colour(p, 45), 300);  // the drag scale is 0.5 here: the curve reaches 1.28
	EXPECT_EQ(ws.airfoil_mod, 0);
	APPLICATION_handlemenu(AFL_MENU_FULL_RANGE);
}

TEST_F(WingshaperScreen, TheBatchShowsEachResavedFileAndGivesTheEditedAirfoilBack)
{
	auto src = std::make_unique<airfoil_struct>();
	ws_set_section(src.get());
	fs::create_directories(dir / "Aircraft" / "Trainer" / "airfoils");
	const fs::path old = dir / "Aircraft" / "Trainer" / "airfoils" / "old.afl";
	ws_write_old(old, src.get(), 363);
	step_max_lift();
	const float edited = AFL_foil()->Lstall;
	const std::string name = ws.C_file;

	APPLICATION_handlemenu(AFL_MENU_BATCH);

	auto back = std::make_unique<airfoil_struct>();
	EXPECT_EQ(IO_afl(0, back.get(), 0, 0, old.string()), 700);
	EXPECT_FLOAT_EQ(AFL_foil()->Lstall, edited);
	EXPECT_EQ(std::string(ws.C_file), name);
	EXPECT_EQ(ws.airfoil_mod, 1);
	ASSERT_EQ(ws_alerts.size(), 1u);  // the batch's notice
	pass();
}

// The angle axis across the middle of the plot carries its numbers: every 10 degrees, every 30
// over the full circle, each under its tick (the ends kept inside the plot), and none of them
// lands on another text of the screen (the scale's numbers left of the plot among them).
TEST_F(WingshaperScreen, TheAngleAxisIsNumberedClearOfTheOtherTexts)
{
	ASSERT_TRUE(TL_read_font_ink(std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png"))
	    << "the installation folder is assembled";
	const float x1 = 370, x2 = 1004, m = (20.0f + 730.0f) * 0.5f;
	const struct {
		int full_range;
		std::vector<int> angles;
	} cases[] = {{0, {-20, -10, 0, 10, 20}}, {1, {-180, -150, -120, -90, -60, -30, 0, 30, 60, 90, 120, 150, 180}}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.full_range ? "full range" : "normal range");
		ws.full_range = c.full_range;
		pass();
		GLR_text_record_start();
		pass();
		GLR_text_record_stop();
		std::vector<int> angles;
		for (const glr_text& t : GLR_texts()) {
			if (t.cells.size() < 4 || std::fabs(t.cells[1] - (m - 17.0f)) > 1.0f) continue;  // a cell stands 2 below its line
			if (t.text.find_first_not_of("-0123456789") != std::string::npos) continue;
			const int a = std::atoi(t.text.c_str());
			angles.push_back(a);
			const float left = t.cells[0], right = t.cells[t.cells.size() - 4] + t.cells[t.cells.size() - 2];
			const float tick = x1 + (float)(a - c.angles.front()) / (float)(c.angles.back() - c.angles.front()) * (x2 - x1);
			EXPECT_GE(left, x1) << a;
			EXPECT_LE(right, x2) << a;
			// An end label keeps 2 units inside the plot, beside its tick at the plot's edge.
			EXPECT_TRUE(left <= tick + 3.0f && right >= tick - 3.0f) << a << " stands under its tick at " << tick;
		}
		EXPECT_EQ(angles, c.angles);
		std::string all;
		for (const std::string& p : TL_problems(GLR_texts(), "", nullptr)) all += p + "\n";
		EXPECT_TRUE(all.empty()) << all;
	}
	ws.full_range = 0;
}

// Every frame of the screen as a person reads it at 1x, at 1024 x 768 and drawn 1.25 times
// larger at 1280 x 1024: the fields' values ("Cl at zero 0.2500", "Reynolds number 0.45
// million"), the scale left of the plot ("2.000" down to
// "-2.000", for the lift, the drag and the moment), the angles under the axis and the readouts
// under the mouse, read back from the pixels before each swap as printed, point and sign
// included; no text over another, across a tick, a grid line or a frame. The open dialog and
// the question before New are read too.
TEST_F(WingshaperScreen, EveryNumberOfTheScreenReadsAsPrinted)
{
	ASSERT_TRUE(LIVE_read_fonts(std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png"));
	const struct {
		const char* name;
		int full_range, scale;
		float mouse_x;
		const char* top;  // the scale's number at the top of the plot
	} cases[] = {
	    {"lift scale", 0, 0, 500.0f, "2.000"},  {"drag scale", 0, 1, 900.0f, "0.020"},
	    {"moment scale", 0, 2, 380.0f, "1.000"}, {"full circle", 1, 0, 700.0f, "2.000"},
	    {"full circle, drag", 1, 1, 997.0f, "2.000"},
	};
	for (const int size : {1024, 1280}) {
		if (size == 1280) reopen(1280, 1024);
		const std::string at = size == 1280 ? "at 1280 x 1024, " : "";
		for (const auto& c : cases) {
			LIVE_start(at + c.name + ": ");
			ws.full_range = c.full_range;
			scale_type = c.scale;
			move(c.mouse_x, 300);
			for (int i = 0; i < 3; i++) pass();
			move(60, 568);  // off the plot and the fields: the read-out line stays, no help shows
			LIVE_keep_next(std::string("wingshaper_") + std::to_string(c.full_range) + std::to_string(c.scale) +
			               (size == 1280 ? "_1280" : ""));
			for (int i = 0; i < 2; i++) pass();
			LIVE_stop();
			EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();
			if (NR_ready()) {
				EXPECT_GT(LIVE_numbers_read(), 5 * 40) << c.name << ": the screen's numbers were read";
			}
			// The scale left of the plot runs from its top number down to the same with a minus,
			// one place before the point.
			GLR_text_record_start();
			pass();
			GLR_text_record_stop();
			std::vector<std::string> scale;
			for (const glr_text& t : GLR_texts())
				if (t.charset == 101 && !t.cells.empty() && t.cells[0] < 370.0f && t.cells[0] > 330.0f) {
					std::vector<std::pair<float, char>> shown;  // as it reads, left to right
					for (size_t k = 0; k < t.text.size() && 4 * k < t.cells.size(); k++) shown.push_back({t.cells[4 * k], t.text[k]});
					std::sort(shown.begin(), shown.end());
					std::string n;
					for (const auto& g : shown) n += g.second;
					scale.push_back(n);
				}
			ASSERT_EQ(scale.size(), 40u) << c.name;
			EXPECT_EQ(scale.front(), "-" + std::string(c.top)) << c.name;
			EXPECT_EQ(scale.back(), c.top) << c.name;
		}
	}
	ws.full_range = 0;
	scale_type = 0;

	// The open dialog, cancelled.
	LIVE_start("the open dialog: ");
	script = {nullptr, nullptr, [] { click(45, 28); }};
	script_frame = 0;
	APPLICATION_handlemenu(AFL_MENU_OPEN);
	LIVE_stop();
	EXPECT_GT(LIVE_frames_read(), 1);
	EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();

	// The question before New, over the edited screen.
	step_max_lift();
	LIVE_start("the question before New: ");
	script = {nullptr, nullptr, [] { click(mnw.win_dx - 80, 25); }};  // cancel
	script_frame = 0;
	APPLICATION_handlemenu(AFL_MENU_NEW);
	LIVE_stop();
	EXPECT_GT(LIVE_frames_read(), 2);
	EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();
}

// The screen is laid out for the window it has at the sizes the resolution window takes (from
// 1024 x 768 up; these are the common ones), 1:1 or drawn larger, with or without room beside
// the 1024 units; sizes beyond this display are checked by what the frame placed. Every text
// stands wholly on the screen ("min Cd" whole, the angle readout and the file name there), and
// the plot reaches to 20 units of the screen's right edge and 38 of its top, no empty band
// beside it.
TEST_F(WingshaperScreen, TheScreenIsLaidOutForTheWindowAtEverySize)
{
	const struct {
		int w, h;
	} sizes[] = {{1024, 768}, {1280, 1024}, {1152, 864}, {1280, 800}, {1280, 960}, {1600, 1200}, {1920, 1080}};
	for (const auto& z : sizes) {
		const std::string at = std::to_string(z.w) + " x " + std::to_string(z.h);
		SCOPED_TRACE(at);
		reopen(z.w, z.h);
		GLR_text_record_start();
		pass();
		GLR_text_record_stop();
		// The screen shows the interface units from x1_pix to x2_pix and from 0 to y2_pix.
		const float left = mnw.x1_pix, right = mnw.x2_pix, top = mnw.y2_pix;
		std::vector<std::string> seen;
		for (const glr_text& t : GLR_texts()) {
			seen.push_back(t.text);
			for (size_t k = 0; 4 * k + 3 < t.cells.size(); k++) {
				const float x = t.cells[4 * k], y = t.cells[4 * k + 1], w = t.cells[4 * k + 2], h = t.cells[4 * k + 3];
				if (x >= left && x + w <= right + 1.0f && y >= 0.0f && y + h <= top + 1.0f) continue;
				ADD_FAILURE() << "\"" << t.text << "\" runs off the screen at (" << x << ", " << y << ")";
				break;
			}
		}
		for (const char* want : {"min Cd", "angle", "deg", "Cl", "Cd", "Cm"})
			EXPECT_NE(std::find(seen.begin(), seen.end(), want), seen.end()) << want;
		EXPECT_NE(std::find(seen.begin(), seen.end(), std::string(ws.C_file)), seen.end()) << "the file name";
		EXPECT_NEAR(screen_x2 + mnw.win_x, right - 20.0f, 1.0f) << "the plot's right edge";
		EXPECT_NEAR(screen_y2 + mnw.win_y, top - 38.0f, 1.0f) << "the plot's top edge";
		// The read-out line stays on the plot when the window shrinks.
		EXPECT_GE(scan_x, screen_x1);
		EXPECT_LE(scan_x, screen_x2);
	}
}

// Each of the four readouts under the read-out line carries its name left of it on its row
// ("angle", "Cl", "Cd", "Cm") and the angle its unit right of it ("deg").
TEST_F(WingshaperScreen, TheReadoutsCarryTheirNamesAndUnits)
{
	GLR_text_record_start();
	pass();
	GLR_text_record_stop();
	std::vector<const glr_text*> numbers, words;
	for (const glr_text& t : GLR_texts()) {
		if (t.cells.empty() || t.cells[0] > screen_x1 - 64.0f || t.cells[1] > 80.0f) continue;
		(t.charset == 101 ? numbers : words).push_back(&t);
	}
	ASSERT_EQ(numbers.size(), 4u) << "the angle and the three coefficients";
	const char* names[4] = {"angle", "Cl", "Cd", "Cm"};
	for (int n = 0; n < 4; n++) {
		const glr_text& num = *numbers[(size_t)n];
		float x0 = 1e9f, x1 = -1e9f;
		for (size_t k = 0; 4 * k < num.cells.size(); k++)
			x0 = std::min(x0, num.cells[4 * k]), x1 = std::max(x1, num.cells[4 * k] + 6.0f);
		auto beside = [&](const char* text, bool left) {
			for (const glr_text* w : words) {
				if (w->text != text || std::fabs(w->cells[1] - num.cells[1]) > 3.0f) continue;
				const float wx0 = w->cells[0], wx1 = w->cells[4 * (w->text.size() - 1)] + 6.0f;
				if (left ? (wx1 <= x0 && wx1 >= x0 - 14.0f) : (wx0 >= x1 && wx0 <= x1 + 14.0f)) return true;
			}
			return false;
		};
		EXPECT_TRUE(beside(names[n], true)) << names[n] << " left of its number";
		if (n == 0) EXPECT_TRUE(beside("deg", false)) << "the angle's unit right of it";
	}
}

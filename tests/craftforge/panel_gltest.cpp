// The panel layout editor in a real window (Xvfb), one editor frame per step with the mouse
// state of that frame: picking, the marquee, dragging with the axis lock and snapping, Alt
// copies, removal by dropping off the panel, the head-up display's instrument, the labels, the
// wheel, and the instrument chooser (its box, the preview, the fields, the browser, the import);
// and the editor's picture against its reviewed reference.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "aircraft/veh_struct.h"
#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "programs/craftforge/hl_undo.h"
#include "programs/craftforge/pln_panel.h"
#include "shell/hl_shell.h"
#include "support/cf_support.h"
#include "tests/support/frame_end.h"
#include "tests/support/program_screen.h"
#include "tests/support/reference_picture.h"
#include "tests/support/rgb_png.h"

static craftforge::stg_struct& cs = craftforge::stg;

#define K_A 5     // 60 x 40
#define K_B 7     // 100 x 50
#define K_BAT 29  // the battery button, 30 x 30
#define K_HUD 554

// Holds a modifier key down or lets it go, as the platform layer sees the key events.
static void hold(int vk, int down)
{
	SYS_InjectKey(vk, down);
	SYS_Message m;
	while (SYS_PeekMessage(&m)) {
	}
}
static void toggle_caps()
{
	hold(SYS_VK_CAPITAL, 1);
	hold(SYS_VK_CAPITAL, 0);
}

// One editor frame with this frame's mouse state.
static void frame(float x, float y, int clicked = 0, int dragging = 0, int lifted = 0, int wheel = 0)
{
	mnw.mx = x;
	mnw.my = y;
	mnw.mouse_clicked = clicked;
	mnw.now_dragging = mnw.delay_dragging = dragging;
	mnw.mouse_lifted = lifted;
	mnw.mouse_wheel = wheel;
	PANEL_update();
}
// Press at one point, move through the other in two frames, release there.
static void drag(float x0, float y0, float x1, float y1)
{
	frame(x0, y0, 1, 1);
	frame((x0 + x1) / 2, (y0 + y1) / 2, 0, 1);
	frame(x1, y1, 0, 1);
	frame(x1, y1, 0, 0, 1);
}

class PanelScreen : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		app_kind = APP_CRAFTFORGE;
		CON_set_conversions();
		cf_record_alerts();
		dir = cf_make_install("pnl");
		// Two instrument folders with a picture of an instrument kind each, and one picture of none.
		for (const char* f : {"cockpit/buttons/but_battery.png", "cockpit/supplement/tailnum.png",
		                      "cockpit/supplement/readme.png"}) {
			fs::create_directories((dir / "Resources" / "bitmaps" / f).parent_path());
			std::ofstream(dir / "Resources" / "bitmaps" / f) << "x";
		}
		ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/Craftforge.txt",
		                              stl.text),
		          1);
		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, 1024, 768);
		for (int m = 0; m < MENU_MAX; m++) {
			mnw.menu_prnt[m] = -1;
			mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999;
		}
		ASSERT_NE(SYS_CreateGLWindow("panel editor test", 1024, 768, 32), nullptr);
		OGL_init_colors();
		g_OGL_inited = 1;
		mnw.top_win = 602;
		mnw.menu_up = -1;
		mnw.x_res_now = 1024;
		mnw.y_res_now = 768;
		for (int s = 0; s < 300; s++) {
			veh[0].ins_type[s] = -1;
			veh[0].ins_size[s] = 1.0f;
		}
		tex(499, 1024, 768, 1024, 1024);
		tex(7942 + 0, 40, 20, 64, 32);
		tex(7942 + K_A, 60, 40, 64, 64);
		tex(7942 + K_B, 100, 50, 128, 64);
		tex(7942 + K_BAT, 30, 30, 32, 32);
		tex(7942 + K_HUD, 80, 80, 128, 128);
		cs.show_panel = cs.show_editor = 1;
		cs.interface_x = 650;
		cs.interface_y = 420;
		panel_scroll_zoom = 1.0f;
		panel_scroll_dx = panel_scroll_dy = 0.0f;
		ins_ref_path.clear();
		ins_wrk_path.clear();
		ins_list_sel = ins_list_hil = 0;
		ins_type_glo = 0;
		sel_dragging = mar_dragging = int_dragging = 0;
		glo_ins_sel.clear();
		if (SYS_CapsLockOn()) toggle_caps();
		UNDO_PurgeUndo();
		frame(5, 5);
	}
	void TearDown() override
	{
		hold(SYS_VK_SHIFT, 0);
		hold(SYS_VK_MENU, 0);
		if (SYS_CapsLockOn()) toggle_caps();
		UNDO_PurgeUndo();
		glo_ins_sel.clear();
		ALERT_SetTestHook(nullptr);
		SYS_FlushEvents();
		g_OGL_inited = 0;
		SYS_DestroyGLWindow();
		mnw.top_win = 0;
		fs::remove_all(dir);
	}
	static void tex(int t, float w, float h, float tw, float th)
	{
		ren.tex_dx_vis[t] = w;
		ren.tex_dy_vis[t] = h;
		ren.tex_dx_tot[t] = tw;
		ren.tex_dy_tot[t] = th;
	}
	static void put(int s, int kind, float x, float y, float size = 1.0f)
	{
		veh[0].ins_type[s] = kind;
		veh[0].ins_x[s] = x;
		veh[0].ins_y[s] = y;
		veh[0].ins_size[s] = size;
	}
	static void fill_panel(int slots)
	{
		for (int s = 0; s < slots; s++) put(s, K_A, 900, 100);
	}
	int notices() const
	{
		int n = 0;
		for (auto& a : cf_alerts)
			n += a.type == 16 && a.lines[0] == "You have too many instruments on this panel to create a new one." &&
			     a.lines[1] == "Delete an instrument before creating new ones.";
		return n;
	}
};

// ---------------------------------------------------------------- picking and dragging

TEST_F(PanelScreen, TheHigherOfTwoOverlappingSlotsIsPicked)
{
	put(2, K_A, 200, 200);
	put(5, K_B, 210, 205);
	put(9, K_BAT, 400, 300);
	frame(205, 203, 1, 1);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{5}));
	EXPECT_EQ(ins_type_glo, K_B);
	frame(205, 203, 0, 0, 1);
	EXPECT_EQ(UNDO_last_name(), "Select");
	// A click without Shift on another instrument selects only it.
	frame(400, 300, 1, 1);
	frame(400, 300, 0, 0, 1);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{9}));
	EXPECT_EQ(ins_type_glo, K_BAT);
}

TEST_F(PanelScreen, APressAndReleaseInOneFrameEndsTheDragItStarted)
{
	put(1, K_A, 200, 200);
	put(2, K_B, 400, 300);
	frame(200, 200, 1, 1, 1);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{1}));
	EXPECT_EQ(sel_dragging, 0);
	EXPECT_EQ(UNDO_undo_count(), 1);
	EXPECT_EQ(UNDO_last_name(), "Select");
	// The next press on the preview creates, and moving the mouse moves only the new one.
	ins_type_glo = K_BAT;
	int x1, y1, x2, y2;
	PANEL_preview_box(&x1, &y1, &x2, &y2);
	frame(x1 + 5, y1 + 5, 1, 1);
	frame(300, 500, 0, 1);
	frame(300, 500, 0, 0, 1);
	EXPECT_FLOAT_EQ(veh[0].ins_x[1], 200);
	EXPECT_EQ(veh[0].ins_type[0], K_BAT);
	EXPECT_FLOAT_EQ(veh[0].ins_x[0], 300);
	// A quick click in empty space ends its marquee too.
	frame(600, 100, 1, 1, 1);
	EXPECT_EQ(mar_dragging, 0);
	EXPECT_TRUE(glo_ins_sel.empty());
	EXPECT_FALSE(UNDO_in_progress());
}

TEST_F(PanelScreen, AClickInASelectionOfThreeDragsAllThreeAsOneStep)
{
	put(1, K_A, 100, 100);
	put(2, K_A, 300, 150);
	put(3, K_B, 500, 200);
	glo_ins_sel = {1, 2, 3};
	drag(300, 150, 340, 180);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{1, 2, 3}));
	EXPECT_FLOAT_EQ(veh[0].ins_x[1], 140);
	EXPECT_FLOAT_EQ(veh[0].ins_y[1], 130);
	EXPECT_FLOAT_EQ(veh[0].ins_x[2], 340);
	EXPECT_FLOAT_EQ(veh[0].ins_x[3], 540);
	EXPECT_FLOAT_EQ(veh[0].ins_y[3], 230);
	EXPECT_EQ(UNDO_undo_count(), 1);
	UNDO_Undo();
	EXPECT_FLOAT_EQ(veh[0].ins_x[3], 500);
	EXPECT_FLOAT_EQ(veh[0].ins_y[1], 100);
}

TEST_F(PanelScreen, ShiftClickDeselectsWithoutMovingAndAddsWithADrag)
{
	put(1, K_A, 100, 100);
	put(2, K_A, 300, 100);
	put(3, K_A, 500, 400);
	glo_ins_sel = {1, 2};
	hold(SYS_VK_SHIFT, 1);
	drag(100, 100, 160, 100);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{2}));
	EXPECT_FLOAT_EQ(veh[0].ins_x[1], 100);
	EXPECT_FLOAT_EQ(veh[0].ins_x[2], 300);
	EXPECT_EQ(UNDO_undo_count(), 1);
	EXPECT_EQ(UNDO_last_name(), "Deselect");
	// An unselected one joins and the two move together (across: the Shift lock).
	drag(500, 400, 540, 390);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{2, 3}));
	EXPECT_FLOAT_EQ(veh[0].ins_x[3], 540);
	EXPECT_FLOAT_EQ(veh[0].ins_x[2], 340);
	EXPECT_FLOAT_EQ(veh[0].ins_y[3], 400);
	EXPECT_EQ(UNDO_last_name(), "Toggle Select");
}

TEST_F(PanelScreen, AMarqueeSelectsWhatItTouchesAndWithShiftTogglesIt)
{
	put(1, K_A, 100, 100);  // P
	put(2, K_A, 200, 100);  // Q
	put(3, K_A, 500, 500);  // R, elsewhere
	// Without Shift: exactly what the rectangle touches (edges included: P's box starts at 70, 80).
	glo_ins_sel = {3};
	drag(40, 40, 70, 80);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{1}));
	EXPECT_EQ(UNDO_last_name(), "Marquee Select");
	glo_ins_sel = {2, 3};
	hold(SYS_VK_SHIFT, 1);
	drag(250, 150, 60, 60);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{1, 3}));
	EXPECT_EQ(UNDO_undo_count(), 2);
	UNDO_Undo();
	EXPECT_EQ(glo_ins_sel, (std::set<int>{2, 3}));
}

TEST_F(PanelScreen, ShiftHoldsTheDragToTheLongerAxis)
{
	const struct { float dx, dy, move_x, move_y; } cases[] = {
	    {30, 10, 30, 0}, {10, 10, 0, 10}, {-5, 20, 0, 20}, {-40, 39, -40, 0}};
	for (const auto& c : cases) {
		put(1, K_A, 300, 300);
		hold(SYS_VK_SHIFT, 0);
		frame(5, 5);
		glo_ins_sel.clear();
		hold(SYS_VK_SHIFT, 1);
		drag(300, 300, 300 + c.dx, 300 + c.dy);
		EXPECT_FLOAT_EQ(veh[0].ins_x[1], 300 + c.move_x) << c.dx << "," << c.dy;
		EXPECT_FLOAT_EQ(veh[0].ins_y[1], 300 + c.move_y) << c.dx << "," << c.dy;
	}
}

TEST_F(PanelScreen, ACentreDroppedPastTheEdgeRemovesTheInstrument)
{
	const struct { float x; int stays; } cases[] = {{1023.0f, 1}, {1023.5f, 0}, {1.0f, 1}, {0.5f, 0}};
	for (const auto& c : cases) {
		put(1, K_A, 500, 300);
		glo_ins_sel.clear();
		drag(500, 300, c.x, 300);
		EXPECT_EQ(veh[0].ins_type[1] == K_A, c.stays == 1) << c.x;
		EXPECT_EQ(glo_ins_sel.count(1), (size_t)c.stays) << c.x;
	}
	// The removal is part of the drag's step.
	UNDO_Undo();
	EXPECT_EQ(veh[0].ins_type[1], K_A);
	EXPECT_FLOAT_EQ(veh[0].ins_x[1], 500);
}

TEST_F(PanelScreen, AltCopiesIntoTheLastFreeSlotOrTellsThePanelIsFull)
{
	fill_panel(299);
	put(10, K_B, 300, 300, 1.5f);
	hold(SYS_VK_MENU, 1);
	drag(300, 300, 400, 350);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{299}));
	EXPECT_EQ(veh[0].ins_type[299], K_B);
	EXPECT_FLOAT_EQ(veh[0].ins_size[299], 1.5f);
	EXPECT_FLOAT_EQ(veh[0].ins_x[299], 400);
	EXPECT_FLOAT_EQ(veh[0].ins_y[299], 350);
	EXPECT_FLOAT_EQ(veh[0].ins_x[10], 300);
	EXPECT_FLOAT_EQ(veh[0].ins_y[10], 300);
	EXPECT_EQ(notices(), 0);
	EXPECT_EQ(UNDO_undo_count(), 1);
	UNDO_Undo();
	EXPECT_EQ(veh[0].ins_type[299], -1);
	// All 300 filled: the notice, and the original itself moves.
	put(299, K_A, 900, 100);
	glo_ins_sel.clear();
	drag(300, 300, 400, 350);
	EXPECT_EQ(notices(), 1);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{10}));
	EXPECT_FLOAT_EQ(veh[0].ins_x[10], 400);
	EXPECT_EQ(count_free_slots(), 0);
}

TEST_F(PanelScreen, TheHeadUpDisplayInstrumentReturnsToTheDisplayCentre)
{
	veh[0].HUD_ctr_x = 512;
	veh[0].HUD_ctr_y[0] = 400;
	put(1, K_HUD, 100, 100);
	put(2, K_HUD, -50, 100);  // outside the window-size box: left where it is
	frame(5, 5);
	EXPECT_FLOAT_EQ(veh[0].ins_x[1], 512);
	EXPECT_FLOAT_EQ(veh[0].ins_y[1], 400);
	EXPECT_FLOAT_EQ(veh[0].ins_x[2], -50);
	EXPECT_EQ(UNDO_undo_count(), 0);
}

TEST_F(PanelScreen, LabelsCountInstrumentsOfEachKindInSlotOrder)
{
	put(0, K_A, 100, 100);
	put(1, K_B, 200, 100);
	put(2, K_A, 300, 100);
	put(4, K_A, 400, 100);
	put(7, K_B, 500, 100);
	put(8, 9999, 600, 100);  // no such kind: no label
	std::string labels[300];
	PANEL_labels(labels);
	const char* expect[9] = {"1", "1", "2", "", "3", "", "", "2", ""};
	for (int s = 0; s < 9; s++) EXPECT_EQ(labels[s], expect[s]) << s;
	// Drawn while Alt is held.
	hold(SYS_VK_MENU, 1);
	frame(5, 5);
	EXPECT_EQ(UNDO_undo_count(), 0);
}

TEST_F(PanelScreen, TheWheelZoomsByTwoAboutTheMouseWithinOneAndEight)
{
	const float expect[4] = {2, 4, 8, 8};
	const float px = SCREEN_TO_PANEL_X(300), py = SCREEN_TO_PANEL_Y(200);
	for (float z : expect) {
		frame(300, 200, 0, 0, 0, 1);
		EXPECT_FLOAT_EQ(panel_scroll_zoom, z);
		EXPECT_EQ(mnw.mouse_wheel, 0);
	}
	EXPECT_NEAR(SCREEN_TO_PANEL_X(300), px, 1e-3f);
	EXPECT_NEAR(SCREEN_TO_PANEL_Y(200), py, 1e-3f);
	frame(300, 200, 0, 0, 0, -2);
	EXPECT_FLOAT_EQ(panel_scroll_zoom, 2);
	frame(300, 200, 0, 0, 0, -3);
	EXPECT_FLOAT_EQ(panel_scroll_zoom, 1);
}

TEST_F(PanelScreen, DraggedEdgesSnapWithGuidesUnlessCapsLockIsOn)
{
	for (int caps : {0, 1}) {
		if (SYS_CapsLockOn() != caps) toggle_caps();
		put(1, K_A, 200, 200);  // box 170..230 x 180..220
		put(2, K_A, 400, 300);
		glo_ins_sel.clear();
		// Slot 2's left edge (370) is brought to 233: 3 right of slot 1's right edge.
		frame(400, 300, 1, 1);
		frame(263, 400, 0, 1);
		EXPECT_EQ(xAligns.empty(), caps == 1);
		frame(263, 400, 0, 0, 1);
		EXPECT_FLOAT_EQ(veh[0].ins_x[2], caps ? 263 : 260) << caps;
		EXPECT_FLOAT_EQ(veh[0].ins_y[2], 400);
	}
}

// ---------------------------------------------------------------- the chooser

TEST_F(PanelScreen, TheChooserBoxFollowsItsHandleAndStopsAtTheWindowEdges)
{
	ins_type_glo = K_B;  // a preview 100 wide
	const float ix = cs.interface_x, iy = cs.interface_y;
	frame(ix + 100, iy + 300, 1, 1);
	EXPECT_EQ(int_dragging, 1);
	frame(ix + 50, iy + 280, 0, 1);
	EXPECT_FLOAT_EQ(cs.interface_x, ix - 50);
	EXPECT_FLOAT_EQ(cs.interface_y, iy - 20);
	frame(-3000, -3000, 0, 1);
	EXPECT_FLOAT_EQ(cs.interface_x, 100);
	EXPECT_FLOAT_EQ(cs.interface_y, 0);
	frame(5000, 5000, 0, 1);
	EXPECT_FLOAT_EQ(cs.interface_x, 1024 - 332);
	EXPECT_FLOAT_EQ(cs.interface_y, 768 - 312);
	frame(5000, 5000, 0, 0, 1);
	EXPECT_EQ(int_dragging, 0);
	// A click in the handle never selects an instrument lying under it.
	put(1, K_A, cs.interface_x + 100, cs.interface_y + 300);
	frame(cs.interface_x + 100, cs.interface_y + 300, 1, 1);
	frame(cs.interface_x + 100, cs.interface_y + 300, 0, 0, 1);
	EXPECT_TRUE(glo_ins_sel.empty());
	EXPECT_EQ(UNDO_undo_count(), 0);
}

TEST_F(PanelScreen, AClickOnAFieldAlsoMovesTheBox)
{
	put(1, K_A, 100, 100);
	glo_ins_sel = {1};
	const float ix = cs.interface_x, iy = cs.interface_y;
	frame(ix + 124 + 5, iy + 284, 1, 1);
	EXPECT_EQ(int_dragging, 1);
	frame(ix + 124 - 45, iy + 284, 0, 1);
	frame(ix + 124 - 45, iy + 284, 0, 0, 1);
	EXPECT_FLOAT_EQ(cs.interface_x, ix - 50);
}

TEST_F(PanelScreen, ThePreviewCreatesAnInstrumentThatFollowsTheMouseAsOneStep)
{
	ins_type_glo = K_BAT;
	int x1, y1, x2, y2;
	PANEL_preview_box(&x1, &y1, &x2, &y2);
	frame(x1 + 5, y1 + 5, 1, 1);
	ASSERT_EQ(veh[0].ins_type[0], K_BAT);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{0}));
	frame(300, 200, 0, 1);
	frame(300, 200, 0, 0, 1);
	EXPECT_FLOAT_EQ(veh[0].ins_x[0], 300);
	EXPECT_FLOAT_EQ(veh[0].ins_y[0], 200);
	EXPECT_FLOAT_EQ(veh[0].ins_size[0], 1.0f);
	EXPECT_EQ(UNDO_undo_count(), 1);
	EXPECT_EQ(UNDO_last_name(), "Create instrument.");
	UNDO_Undo();
	EXPECT_EQ(veh[0].ins_type[0], -1);  // the step takes the instrument away again
	// A full panel refuses: a notice, nothing created, no step.
	UNDO_PurgeUndo();
	fill_panel(300);
	frame(x1 + 5, y1 + 5, 1, 1);
	frame(x1 + 5, y1 + 5, 0, 0, 1);
	EXPECT_EQ(notices(), 1);
	EXPECT_EQ(UNDO_undo_count(), 0);
	for (int s = 0; s < 300; s++) ASSERT_EQ(veh[0].ins_type[s], K_A);
}

TEST_F(PanelScreen, TheFolderUpIconStopsAtTheTopFolder)
{
	ins_ref_path = "R:bitmaps:cockpit:";
	ins_wrk_path = "R:bitmaps:cockpit:engine:round:";
	PANEL_folder_up();
	EXPECT_EQ(ins_wrk_path, "R:bitmaps:cockpit:engine:");
	PANEL_folder_up();
	EXPECT_EQ(ins_wrk_path, "R:bitmaps:cockpit:");
	PANEL_folder_up();
	EXPECT_EQ(ins_wrk_path, "R:bitmaps:cockpit:");
	// The icon in the title strip: up from a subfolder, nothing at the top.
	frame(5, 5);
	ins_ref_path = app_path + "resources:bitmaps:cockpit:";
	ins_wrk_path = ins_ref_path + "buttons:";
	const float ux = cs.interface_x + 286, uy = cs.interface_y + 287;
	for (int i = 0; i < 2; i++) {
		frame(ux, uy, 1, 1);
		frame(ux, uy, 0, 0, 1);
		EXPECT_EQ(ins_wrk_path, ins_ref_path) << i;
	}
	EXPECT_FLOAT_EQ(cs.interface_x + 286, ux);  // a click without a move leaves the box
}

TEST_F(PanelScreen, TheBrowserChoosesKindsEntersFoldersAndFollowsAClickedInstrument)
{
	frame(5, 5);
	EXPECT_EQ(ins_ref_path, app_path + "resources:bitmaps:cockpit:");
	// A file's kind from its path, whatever its case and separators; a stranger gives kind 0.
	EXPECT_EQ(PANEL_kind_of_file(bmp_path + "cockpit:buttons:but_battery.png"), K_BAT);
	EXPECT_EQ(PANEL_kind_of_file(bmp_path + "COCKPIT/Buttons/but_battery.PNG"), K_BAT);
	EXPECT_EQ(PANEL_kind_of_file(bmp_path + "cockpit:supplement:readme.png"), 0);
	EXPECT_EQ(PANEL_kind_of_file("x"), 0);
	// A click on the battery button moves the browser to its picture.
	put(3, K_BAT, 200, 200);
	frame(200, 200, 1, 1);
	frame(200, 200, 0, 0, 1);
	EXPECT_EQ(ins_wrk_path, bmp_path + "cockpit:buttons:");
	EXPECT_EQ(g_file[ins_list_sel], "but_battery");
	EXPECT_EQ(ins_type_glo, K_BAT);
	// A kind whose picture is not there leaves the browser where it was.
	put(4, K_A, 400, 200);
	frame(400, 200, 1, 1);
	frame(400, 200, 0, 0, 1);
	EXPECT_EQ(ins_wrk_path, bmp_path + "cockpit:buttons:");
	// The listed file then chooses the kind again.
	EXPECT_EQ(ins_type_glo, K_BAT);
	// Up, then into "supplement" by its entry; the stranger picture shows kind 0.
	PANEL_folder_up();
	frame(5, 5);
	int sup = -1;
	for (int i = 0; i < 10; i++)
		if (g_file[i] == "supplement") sup = i;
	ASSERT_GE(sup, 0);
	EXPECT_EQ(g_file_type[sup], 1);
}

TEST_F(PanelScreen, AnImportTakesThePanelKeepsTheSelectionAndARefusedFileChangesNothing)
{
	put(0, K_A, 100, 100);
	put(1, K_B, 200, 100);
	glo_ins_sel = {1, 7};
	const auto before = std::make_unique<veh_struct>(veh[0]);
	// A damaged file inside the program folder.
	const fs::path bad = dir / "Aircraft" / "Broken.acf";
	std::ofstream(bad) << "not an aircraft";
	std::snprintf(veh[1].name, 500, "Broken.acf");
	std::snprintf(veh[1].path, 500, "%s", bad.c_str());
	cf_alerts.clear();
	EXPECT_EQ(PANEL_import_file(), 0);
	ASSERT_FALSE(cf_alerts.empty());
	EXPECT_NE(cf_alerts.back().lines[0].find("Broken.acf"), std::string::npos);
	EXPECT_EQ(std::memcmp(veh[0].ins_type, before->ins_type, sizeof veh[0].ins_type), 0);
	EXPECT_EQ(UNDO_undo_count(), 0);
	// A sound aircraft outside the program folder is refused the same way.
	// Named by the process: runs of the tests side by side each have their own.
	const std::string outside_name = "vl_cf_panel_outside_" + std::to_string(getpid()) + ".acf";
	const fs::path outside = fs::temp_directory_path() / outside_name;
	fs::copy_file(cf_shipped_trainer(), outside, fs::copy_options::overwrite_existing);
	std::snprintf(veh[1].name, 500, "%s", outside_name.c_str());
	std::snprintf(veh[1].path, 500, "%s", outside.c_str());
	cf_alerts.clear();
	EXPECT_EQ(PANEL_import_file(), 0);
	fs::remove(outside);
	ASSERT_FALSE(cf_alerts.empty());
	EXPECT_NE(cf_alerts.back().lines[0].find(outside_name), std::string::npos);
	EXPECT_EQ(std::memcmp(veh[0].ins_type, before->ins_type, sizeof veh[0].ins_type), 0);
	EXPECT_EQ(UNDO_undo_count(), 0);
	// The shipped trainer: its panel, the selection unchanged, one step.
	const fs::path good = dir / "Aircraft" / "Trainer.acf";
	fs::copy_file(cf_shipped_trainer(), good);
	std::snprintf(veh[1].name, 500, "Trainer.acf");
	std::snprintf(veh[1].path, 500, "%s", good.c_str());
	ASSERT_EQ(PANEL_import_file(), 1);
	for (int s = 0; s < 300; s++) {
		ASSERT_EQ(veh[0].ins_type[s], veh[1].ins_type[s]) << s;
		ASSERT_FLOAT_EQ(veh[0].ins_x[s], veh[1].ins_x[s]) << s;
	}
	EXPECT_EQ(veh[0].cockpit_type, veh[1].cockpit_type);
	EXPECT_EQ(glo_ins_sel, (std::set<int>{1, 7}));
	EXPECT_EQ(mnw.top_win, 602);
	EXPECT_EQ(UNDO_last_name(), "Undo Import.");
	UNDO_Undo();
	EXPECT_EQ(std::memcmp(veh[0].ins_type, before->ins_type, sizeof veh[0].ins_type), 0);
}

// ---------------------------------------------------------------- the editor's picture

// The shipped trainer in the editor run by the program's own frame loop: one instrument dragged
// until its left edge snaps to a neighbour's right edge, Alt held for the labels, the chooser
// open beside it.
class PanelPicture : public PanelScreen {
protected:
	static double fake_now;
	static double fake_clock() { return fake_now += 0.1; }
	static void pass() { MACIBM_event_proc(); }
	void SetUp() override
	{
		PanelScreen::SetUp();
		fs::copy(fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / "interface.png",
		         dir / "Resources" / "bitmaps" / "interface.png");
		// The real instrument and panel pictures in place of the small stand-ins.
		fs::remove_all(dir / "Resources" / "bitmaps" / "cockpit");
		fs::copy(fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / "cockpit",
		         dir / "Resources" / "bitmaps" / "cockpit", fs::copy_options::recursive);
		const fs::path trainer = dir / "Aircraft" / "Trainer" / "Trainer.acf";
		fs::create_directories(trainer.parent_path());
		for (const auto& e : fs::directory_iterator(cf_shipped_trainer().parent_path())) {
			std::string name = e.path().filename().string();
			if (name.rfind("172SP", 0) == 0) name = "Trainer" + name.substr(5);
			fs::copy_file(e.path(), trainer.parent_path() / name);
		}
		MNW_reset_loop();
		fake_now = 100.0;
		MNW_set_clock(fake_clock);
		OGL_texbmp(BMP_KIND_TEXTURE, 468, -110, "interface.png");
		OGL_colors_from_interface(scratch_array);
		FE_keep_frames();
		mnw.top_win = 0;
		std::snprintf(veh[0].name, 500, "Trainer.acf");
		std::snprintf(veh[0].path, 500, "%s", trainer.c_str());
		ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
		CF_start_editing();
		MACIBM_startwind(0, "test");
		for (int i = 0; i < 200 && !have_done_first_update; i++) pass();
		ASSERT_EQ(have_done_first_update, 1);
	}
	void TearDown() override
	{
		FE_stop();
		MNW_set_clock(nullptr);
		PanelScreen::TearDown();
	}
	// The pixels of the last frame, rows from the top, as they stood before its swap.
	static rgb_picture shot() { return FE_frame(); }
};
double PanelPicture::fake_now;

TEST_F(PanelPicture, TheEditorMatchesItsReviewedReference)
{
	cs.show_panel = cs.show_editor = 1;
	cs.interface_x = 690;
	cs.interface_y = 440;
	APPLICATION_handlemenu(602);
	pass();
	pass();
	ASSERT_EQ(mnw.top_win, 602);
	// Two instruments side by side: the first non-empty slot and the one nearest to its right.
	int a = -1, b = -1, ba[4], bb[4], best = 1 << 30;
	for (int s = 0; s < 300 && a < 0; s++)
		if (calc_instrument_position(s, &ba[0], &ba[1], &ba[2], &ba[3])) a = s;
	ASSERT_GE(a, 0);
	for (int s = 0; s < 300; s++) {
		int box[4];
		if (s == a || !calc_instrument_position(s, &box[0], &box[1], &box[2], &box[3])) continue;
		const int d = std::abs(box[0] - ba[2]) + std::abs(box[1] - ba[1]);
		if (box[0] >= ba[2] && d < best) best = d, b = s, std::memcpy(bb, box, sizeof bb);
	}
	ASSERT_GE(b, 0);
	// Drag a so that its left edge comes 3 units right of b's right edge, 60 units higher.
	const float x0 = (ba[0] + ba[2]) * 0.5f, y0 = (ba[1] + ba[3]) * 0.5f;
	const float x1 = x0 + (float)(bb[2] + 3 - ba[0]), y1 = y0 + (float)(bb[1] + 60 - ba[1]);
	SYS_InjectMouseMove(PROG_px(x0), PROG_py(y0));
	SYS_InjectMouseButton(PROG_px(x0), PROG_py(y0), 1, 0);
	pass();
	SYS_InjectMouseMove(PROG_px(x1), PROG_py(y1));
	pass();
	SYS_InjectKey(SYS_VK_MENU, 1);
	pass();
	pass();
	ASSERT_FALSE(xAligns.empty());
	EXPECT_EQ(glo_ins_sel, (std::set<int>{a}));
	const rgb_picture got = shot();
	if (const char* to = std::getenv("VL_CF_SHOT")) write_png(std::string(to) + "/panel_editor.png", got);
	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/craftforge/panel_editor.png", half_size(got));
	SYS_InjectKey(SYS_VK_MENU, 0);
	SYS_InjectMouseButton(PROG_px(x1), PROG_py(y1), 0, 0);
	pass();
	int box[4];
	ASSERT_TRUE(calc_instrument_position(a, &box[0], &box[1], &box[2], &box[3]));
	EXPECT_EQ(box[0], bb[2]);  // snapped onto b's right edge
	EXPECT_EQ(UNDO_undo_count(), 1);
}

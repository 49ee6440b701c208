/*
 * Opens a legacy panel, draws it frame by frame and works it with injected mouse events. The click
 * and release helpers inject an event, and the frame() that follows pumps the events and lets the
 * panel act on them. The pictures are read back after such a frame. open_legacy comes first, since
 * the aircraft's slots and the textures the others use are loaded there.
 */
#include "tests/panel/support/legacy_window.h"

#include <cmath>
#include <cstring>

#include "aircraft/ACF_paint.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_update.h"
#include "tests/panel/support/legacy_fixture.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"

void LEGACY_WIN_stock_bitmaps(bool interface_font)
{
	if (interface_font) ASSERT_TRUE(OGL_texbmp(-100, 468, -110, "interface.png"));
	for (int k = 0; k < 7; k++)
		ASSERT_TRUE(OGL_texbmp(-100, 470 + k, PTEX_legacy_stock_code[k], PTEX_legacy_stock[k])) << PTEX_legacy_stock[k];
}

std::string LEGACY_WIN_reference(const std::string& name)
{
	return std::string(VL_SOURCE_DIR) + "/tests/panel/references/" + name;
}

void LEGACY_WIN_open_bare(const char* title)
{
	// Wiped first, as the start-up values and the geometry are written into the same record.
	std::memset((void*)&mnw, 0, sizeof(mnw));
	MNW_set_startup_values(&mnw);
	MNW_set_geometry(&mnw, PANEL_W, PANEL_H);
	app_kind = APP_VOLARIN;
	PANEL_open_gl_window(title);
}

void LEGACY_WIN_close_bare()
{
	g_OGL_inited = 0;
	SYS_DestroyGLWindow();
}

void LegacyPanelWindow::open_legacy(const char* title, bool interface_font, const char* aircraft,
                                    const std::string& install)
{
	open_with(aircraft ? aircraft : LEGACY_default_aircraft(LEGACY_TRAINER), title, install);
	// A skip or a fatal failure inside open_with only returns from open_with, so it is asked for
	// here before textures are loaded into a window that may not exist.
	if (IsSkipped() || HasFatalFailure()) return;
	LEGACY_WIN_stock_bitmaps(interface_font);
}

void LegacyPanelWindow::frame()
{
	// Cleared ahead of the pump, so a press or lift counts for one frame only.
	mnw.mouse_clicked = mnw.mouse_lifted = 0;
	MACIBM_pump_messages();
	mnw.real_time += 1.0f / 30.0f;
	if (clock) mnw.totl_time += mnw.prd_FM;
	MNW_mouse_timing();
	glClearColor(0.18f, 0.2f, 0.22f, 1);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	if (panel_picture) OGL_plot_background();  // the aircraft's panel picture, day or lit
	APPLICATION_update_panel();
	glFinish();
}

void LegacyPanelWindow::click_at(float x, float y, bool hold)
{
	// The window counts rows from the top, the panel from the bottom.
	int wx = (int)std::lround(x), wy = (int)std::lround(PANEL_H - y);
	// A panel y of 100 becomes row 668 of the 768.
	SYS_InjectMouseMove(wx, wy);
	SYS_InjectMouseButton(wx, wy, 1, 0);
	frame();
	// A held button stays down across later frames until release_at lets it go.
	if (hold) return;
	SYS_InjectMouseButton(wx, wy, 0, 0);
	frame();
}

void LegacyPanelWindow::release_at(float x, float y)
{
	SYS_InjectMouseButton((int)std::lround(x), (int)std::lround(PANEL_H - y), 0, 0);
	frame();
}

void LegacyPanelWindow::click_on(int kind, float dx, float dy, bool hold)
{
	int s = LEGACY_FIX_slot_of_kind(kind);
	ASSERT_GE(s, 0) << kind;
	// The offset is in window pixels and is not scaled by the slot's size, unlike that of
	// PWIN_click.
	click_at(veh[0].ins_x[s] + dx, veh[0].ins_y[s] + dy, hold);
}

void LegacyPanelWindow::release_on(int kind)
{
	int s = LEGACY_FIX_slot_of_kind(kind);
	ASSERT_GE(s, 0) << kind;
	release_at(veh[0].ins_x[s], veh[0].ins_y[s]);
}

void LegacyPanelWindow::day_and_night(const std::string& day, const std::string& night)
{
	ren.cockpit_lite_on = 0;
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
	frame();
	frame();
	REF_expect_picture(LEGACY_WIN_reference(day), GL_read_picture(0, 0, PANEL_W, PANEL_H));
	if (night.empty()) return;
	ren.cockpit_lite_on = 1;
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.45f;
	frame();
	REF_expect_picture(LEGACY_WIN_reference(night), GL_read_picture(0, 0, PANEL_W, PANEL_H));
	EXPECT_TRUE(alerts().empty());
}

/*
 * Brings up the simulator's screen for drawing tests. One function points the program at the kit's
 * English menus and texts; the other resets the drawing state, opens the window and loads the
 * interface sheet, stopping at the first step that fails.
 */
#include "tests/support/kit_screen_gl.h"

#include <gtest/gtest.h>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "shell/hl_shell.h"
#include "tests/graphics/support/gfx_support.h"

void KITGL_use_kit_texts()
{
	app_kind = APP_VOLARIN;
	std::string kit = std::string(VL_SOURCE_DIR) + "/kit/Resources/";
	men_path = kit + "menus:";
	txt_path = kit + "text:";
	mnw.lang = 0;
	MACIBM_setupforlang(0);
}

bool KITGL_open_screen(const char* folder, std::string* dir)
{
	*dir = GFXT_reset_drawing_state(folder);
	// The program's folder follows the fresh folder even when a later step fails, since *dir is
	// already set by then.
	app_path = *dir;
	GFXT_window_1024x768();
	int context = MACIBM_getcontext();
	EXPECT_EQ(context, 1) << "no drawing context";
	if (context != 1) return false;
	// The probe of the driver's texture limits comes first, or the sheet is loaded shrunk.
	OGL_probe_and_report();
	int sheet = OGL_texbmp(-100, 468, -110, "interface.png");
	EXPECT_EQ(sheet, 1) << "interface.png not loaded from " << bmp_path
	                    << (GFXT_alerts().empty() ? "" : ": " + GFXT_alerts()[0].lines[0] + GFXT_alerts()[0].lines[1]);
	if (sheet != 1) return false;
	// The colours come from scratch_array, so this directly follows the sheet's load.
	OGL_colors_from_interface(scratch_array);
	return true;
}

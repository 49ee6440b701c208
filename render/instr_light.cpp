// The lit-instrument colour (colour 42) in which lit instruments and glass displays draw their
// markings: the panel lighting, a self-lit display, or the head-up display.
#include "render/hl_instr_light.h"

#include <algorithm>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"

void set_lit_ins(int kind)
{
	float b = ren.ins_brt;
	switch (kind) {
	case 0:
		// The instrument's own light or the panel's, whichever is brighter.
		OGL_assigncolor(42, std::max(b, r_manual_lighting), std::max(b, g_manual_lighting),
		                std::max(b, b_manual_lighting));
		break;
	case 1: OGL_assigncolor(42, b, b, b); break;
	case 2: OGL_assigncolor(42, ren.hud_brt, ren.hud_brt, ren.hud_brt); break;
	default: __MACIBM_alert(0, "bad col_type!", "", "", "", 17, "0_plot_utils", 23);
	}
}

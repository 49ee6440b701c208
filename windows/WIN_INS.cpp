// The instructions window (window 21). The tab lives in stg.insW_tab for the run.
#include "windows/WIN_INS.h"

#include "framework/hl_types.h"
#include "framework/stg_struct.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"

void manage_ins()
{
	BTN_fillwin(1, 1);
	BTN_frame2(15, 20, 20, mnw.win_dx - 40.0f, mnw.win_dy - 82.0f, "");
	for (int k = 0; k < 5; k++) BTN_tab(k, 0, &stg.insW_tab, stl.text[896 + k]);
	// A tab outside the five (stored by another build) shows the first.
	if (stg.insW_tab < 0 || stg.insW_tab > 4) stg.insW_tab = 0;
	int first = 901 + 4 * stg.insW_tab;
	for (int p = 0; p < 4; p++)
		OGL_string(40, 30, mnw.win_dy - 92.0f - 30.0f * p, stl.text[first + p], mnw.win_dx - 70.0f,
		           100);
}

/*
 * Puts the global terrain arrays, land-use table, drawn range and scenery settings into one known
 * state before a test; afterwards stops the recording and clears the texture rules and draw table,
 * leaving the grid itself filled.
 */
#include "tests/terrain/support/auto_grid.h"

#include <cmath>
#include <cstring>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "render/tex_specs.h"
#include "tests/render/support/render_support.h"

void AG_set_up_grid()
{
	RT_reset_records();
	init_tex_specs();
	for (int n = 0; n < 10000; n++) randrat[n] = fmodf(0.6180339f * (float)n, 1.0f);
	memset(ter_inrange, 0, sizeof(ter_inrange));
	memset(is_apt, 0, sizeof(is_apt));
	memset(PLOT_planetex, 0, sizeof(PLOT_planetex));
	for (int i = 0; i < 40; i++)
		for (int j = 0; j < 40; j++) {
			planexyz[i][j][0] = 1000.0f * (float)i;
			// Unequal slopes tell the axes apart: corner (14, 14) stands at 140 + 280 = 420, (15,
			// 14) at 430 and (14, 15) at 440.
			planexyz[i][j][1] = 10.0f * (float)i + 20.0f * (float)j;
			planexyz[i][j][2] = -1000.0f * (float)j;
			landuse[i][j] = AG_LU;
		}
	for (int i = 10; i < 20; i++)
		for (int j = 10; j < 20; j++) ter_inrange[i][j] = 1;
	ren.tex_of_use[AG_LU] = AG_TEX;
	ren.i1_plot = ren.j1_plot = 10, ren.i2_plot = ren.j2_plot = 19;
	ren.ic_plot = ren.jc_plot = 14;
	ren.aglevel = 5, ren.agdist = 20;
	stg.drawtexlites = 0;
}

void AG_tear_down_grid()
{
	GLR_record_stop();
	init_tex_specs();
	memset(randrat, 0, sizeof(randrat));
}

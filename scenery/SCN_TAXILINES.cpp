// Taxiway lines of the region cells, drawn over the airports, and the cell lookup that the
// vector passes share.
#include <algorithm>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "scenery/SCN_VECTORS.h"
#include "world/GROUND_Y.h"

namespace {

const float LIN_END = -999.0f;

// Only the two indices are wanted here; the height and the surface vector that come with them are
// dropped.
int region_cell(float x, float z, int* i, int* j)
{
	float vx, vy, vz;
	find_local_y(x, z, &vx, &vy, &vz, i, j, 0);
	return 1;
}
int (*cell_finder)(float, float, int*, int*) = region_cell;

// ---------------------------------------------------------------- taxiway lines

void taxi_lines()
{
	OGL_setstate(0, 1, 2, 5, 9, 11);
	OGL_setcolorINDEX(43, 1.0f);
	OGL_poly_offset(3);
	OGL_bind(370, 0);
	float c[4];
	OGL_rgba_color(1.0f, 1.0f, 1.0f, 0.4f, 0, c);
	OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 0.4f, 0);
	GLR_Color4fv(c);
	GLR_Normal3f(0.0f, 1.0f, 0.0f);
	int ia, ja, ib, jb;
	float vx = ren.view_xyz[0], vz = ren.view_xyz[2];
	// Opposite corners of an 8000 m square around the viewer. An index may run against its axis,
	// so min and max order each pair before clamping.
	VEC_cell_under(vx - 4000.0f, vz + 4000.0f, &ia, &ja);
	VEC_cell_under(vx + 4000.0f, vz - 4000.0f, &ib, &jb);
	int i1 = intlim(std::min(ia, ib), 0, REGION_IDIM - 1), i2 = intlim(std::max(ia, ib), 0, REGION_IDIM - 1);
	int j1 = intlim(std::min(ja, jb), 0, REGION_JDIM - 1), j2 = intlim(std::max(ja, jb), 0, REGION_JDIM - 1);
	// Runs on across chains and cells, each record adding its data[7], so the pattern continues
	// without a jump along a chain.
	float reps = 0.0f;
	// Kept outside the cell loops, so a chain whose records go on in the next cell visited stays
	// one strip.
	bool open = false;
	for (int i = i1; i <= i2; i++)
		for (int j = j1; j <= j2; j++) {
			if (!ter_inrange[i][j]) continue;
			for (const vec_lin_struct& r : buc[i][j].vec_taxis) {
				if (!open) GLR_Begin(GL_QUAD_STRIP);
				open = true;
				GLR_TexCoord2f(0.0f, reps);
				GLR_Vertex3fv(&r.data[3]);
				GLR_TexCoord2f(1.0f, reps);
				GLR_Vertex3fv(&r.data[0]);
				reps += r.data[7];
				if (r.data[8] == LIN_END) {
					GLR_End();
					open = false;
				}
			}
		}
	// A list that stops without an end mark would otherwise leave the primitive open.
	if (open) GLR_End();
	OGL_poly_offset(0);
}

}  // namespace

void VEC_set_cell_finder(int (*fn)(float x, float z, int* i, int* j)) { cell_finder = fn ? fn : region_cell; }

// The zeroing gives cell (0, 0) when the finder writes nothing.
void VEC_cell_under(float x, float z, int* i, int* j)
{
	*i = *j = 0;
	cell_finder(x, z, i, j);
}

void plot_vectors2()
{
	if (stg.drawtlines) taxi_lines();
}

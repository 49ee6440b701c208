// Colour helpers and the frame clock of the visual effects.
#include "render/fx_draw.h"

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"

static void send(float c[4])
{
	// Alpha of 0.995 goes out as 1, while 0.5 passes unchanged.
	if (c[3] > 0.99f) c[3] = 1.0f;
	GLR_Color4fv(c);
}

void FX_color_index(int index, float a)
{
	float c[4];
	OGL_index_rgba(index, a, c);
	send(c);
}

void FX_color_rgba(float r, float g, float b, float a, int is_light)
{
	float c[4];
	OGL_rgba_color(r, g, b, a, is_light, c);
	send(c);
}

void FX_color_raw(const float rgba[4])
{
	GLR_Color4fv(rgba);
}

// Starts one ahead of the zeroed advanced_in, so an effect can advance even before the first
// FX_frame_begin.
static unsigned frame_no = 1;
static unsigned advanced_in[FX_COUNT] = {};

void FX_frame_begin() { frame_no++; }

float FX_frame_dt(int fx)
{
	if (fx < 0 || fx >= FX_COUNT) return 0.0f;
	if (advanced_in[fx] == frame_no) return 0.0f;
	// Later calls for this fx get 0 until FX_frame_begin changes frame_no.
	advanced_in[fx] = frame_no;
	return mnw.prd_FM;
}

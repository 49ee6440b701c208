// The weather radar picture: one horizontal slice of the cloud density field as a 256 x 256
// texture in five intensity colours, and its drawing into any 2-D display.
#include <cmath>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/cloud_field.h"
#include "render/fx_draw.h"
#include "render/hl_radar.h"

// Keeps the radar picture in memory and uploads it as texture 477. radar_tex_update picks the
// slice, turns each density into a colour level and sends the texels; radar_tex_plot then draws
// that texture, so an update has to come first. Both work on the same texture number.
static std::vector<unsigned char> radar_rgba(256 * 256 * 4, 0);

const unsigned char* RADAR_texels() { return radar_rgba.data(); }

// Density 0.5 gives 1.67 and so level 1; 1.0 gives 5, held to 4. A value that is not finite counts
// as level 0.
int RADAR_level(float rho)
{
	if (!std::isfinite(rho)) return 0;
	return (int)fltlim((rho - 0.25f) * 20.0f / 3.0f, 0.0f, 4.0f);
}

int RADAR_slice()
{
	float base = atm.base_h_MSL[intlim(atm.prim_layer, 0, 1)];
	float h = (std::isfinite(base) ? base : 0.0f) + ren.act_puf_rad;  // a base that is not finite counts as 0
	return CLD_h_cell(h);
}

void radar_tex_update()
{
	int j = RADAR_slice();
	for (int i = 0; i < 256; i++)
		for (int k = 0; k < 256; k++) {
			int c = RADAR_level(parcel_rho[i][j][k]);
			// i runs along a row and k picks the row, four bytes per texel.
			unsigned char* t = &radar_rgba[((size_t)k * 256 + i) * 4];
			t[0] = rad_col[c][0], t[1] = rad_col[c][1], t[2] = rad_col[c][2];
			// Level 0 is transparent, so whatever lies beneath the picture shows.
			t[3] = c == 0 ? 0 : 255;
		}
	ren.tex_dx_tot[477] = 256.0f, ren.tex_dy_tot[477] = 256.0f;
	ren.tex_vram[477] = 262144;
	OGL_setstate(1, 1, 3, 4, 9, 11);
	OGL_bind(477, 0);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, radar_rgba.data());
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void radar_tex_plot(float x1, float y1, float x2, float y2, float ox, float oy, float fx, float fy, int color,
		float alpha, float rot)
{
	// Mirrors the far corner through (ox, oy), the quad's centre: ox 100 and fx 160 give nx 40.
	float nx = ox - (fx - ox), ny = oy - (fy - oy);
	OGL_setstate(1, 1, 3, 5, 9, 11);
	OGL_bind(477, 0);
	FX_color_index(color, alpha);
	OGL_scissors(x1, y1, x2 - x1, y2 - y1);
	GLR_PushMatrix();
	GLR_Translatef(mnw.win_x, mnw.win_y, 0.0f);
	GLR_Rotatef(-rot, 0, 0, 1);
	GLR_Begin(GL_QUADS);
	GLR_TexCoord2f(-1, -1), GLR_Vertex3f(nx, ny, 0);
	GLR_TexCoord2f(-1, 1), GLR_Vertex3f(nx, fy, 0);
	GLR_TexCoord2f(1, 1), GLR_Vertex3f(fx, fy, 0);
	GLR_TexCoord2f(1, -1), GLR_Vertex3f(fx, ny, 0);
	GLR_End();
	GLR_PopMatrix();
	OGL_scissors_end();
}

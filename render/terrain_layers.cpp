// The terrain's surface layers: what the mesh calls per texture, per cell and per vertex.
#include "render/terrain_layers.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"

// Chooses the OpenGL state, colour, sea texture and texture coordinates the terrain mesh draws
// with. The state setter reads map_dimensions and wat_rgb_use, so both must be set before water is
// drawn. The coordinate functions only apply origins and slopes already held in ren, which must be
// current for the frame.
int map_dimensions = 3;
float wat_rgb_use[3];
float water_phase = 0.0f;

void set_water_land_color_state(int water, char blend, int units, int fog_off, int depth, int mask)
{
	int lighting = 2, alpha = blend ? 5 : 4;
	float r = 1.0f, g = 1.0f, b = 1.0f;
	// Water replaces the alpha mode too, so blend matters for land only.
	if (water && map_dimensions == 2) {
		lighting = 3, alpha = 4;
		r = 45.0f / 255.0f, g = 65.0f / 255.0f, b = 75.0f / 255.0f;
	} else if (water) {
		lighting = 3, alpha = 4;
		r = wat_rgb_use[0], g = wat_rgb_use[1], b = wat_rgb_use[2];
	}
	OGL_setstate(fog_off, units, lighting, alpha, depth, mask);
	OGL_setcolorRGBA(r, g, b, 1.0f, 1);
}

int water_tex()
{
	water_phase += 0.5f * mnw.prd_FM;
	water_phase = fltwrap(water_phase, 0.0f, 1.0f);
	float sea = 0.1f * atm.set_wind_spd_kts[0] + 1.5f * atm.wave_height;
	// Rounds to a sea state of 0 to 6. With 10 kts of wind and no waves, sea is 1 and s is 3; at
	// phase 0.5, f is 8, giving 251 + 48 + 8 = 307.
	int s = (int)floorf(fltmin2(fltmax2(3.0f * sea, 0.0f), 6.0f) + 0.5f);
	int f = (int)floorf(fltmin2(fltmax2(15.0f * water_phase, 0.0f), 15.0f) + 0.5f);
	return 251 + 16 * s + f;
}

void turn_lite_on()
{
	const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
	const float pos[4] = {ren.light_xyz[0], ren.light_xyz[1], ren.light_xyz[2], 1.0f};
	glEnable(GL_LIGHT1);
	glLightfv(GL_LIGHT1, GL_AMBIENT, white);
	glLightfv(GL_LIGHT1, GL_DIFFUSE, white);
	// OpenGL transforms the position by the modelview matrix current at this call, so the view
	// must already be loaded.
	glLightfv(GL_LIGHT1, GL_POSITION, pos);
	// A point light that falls off with distance; a stronger light reaches further.
	float p = fltlim(veh[0].lan_lite_power, 0.01f, 10.0f);
	glLightf(GL_LIGHT1, GL_CONSTANT_ATTENUATION, 1.0f);
	glLightf(GL_LIGHT1, GL_LINEAR_ATTENUATION, 0.0f);
	// The lower limit on p keeps this division finite. At p = 1 the light halves at distance 10,
	// at p = 4 at distance 20.
	glLightf(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, 0.01f / p);
	for (int c = 0; c < 3; c++) wat_rgb_use[c] = ren.raw_wat_rgb[0][256][c];
}

void turn_lite_off()
{
	glDisable(GL_LIGHT1);
	for (int c = 0; c < 3; c++) wat_rgb_use[c] = ren.wat_rgb[c];
}

void ret_reflect_st(const float xyz[3], float st[2])
{
	float dx = xyz[0] - ren.view_xyz[0], dz = xyz[2] - ren.view_xyz[2];
	st[0] = 0.5f + dx * ren.reflect_ds_dx + dz * ren.reflect_ds_dz;
	st[1] = 0.5f + dx * ren.reflect_dt_dx + dz * ren.reflect_dt_dz;
}

void ret_lite_st(const float xyz[3], float st[2])
{
	float dx = xyz[0] - ren.light_x_cen, dz = xyz[2] - ren.light_z_cen;
	st[0] = 0.5f + dx * ren.light_ds_dx + dz * ren.light_ds_dz;
	st[1] = 0.5f + dx * ren.light_dt_dx + dz * ren.light_dt_dz;
}

void ret_shadow_st(const float xyz[3], float st[2])
{
	// Slides the point along the light to height shad_yc, so points on one ray share a texel.
	float dy = ren.shad_yc - xyz[1];
	st[0] = (dy * ren.lgt_dx_by_dy + (xyz[0] - ren.shad_x1)) * ren.shad_dspm;
	st[1] = (dy * ren.lgt_dz_by_dy + (xyz[2] - ren.shad_z1)) * ren.shad_dtpm;
}

void ret_water_st(const float xyz[3], float st[2])
{
	float dx = xyz[0] - ren.wave_osx_units, dz = xyz[2] - ren.wave_osz_units;
	// The sine and cosine already include the texture scale, so this turns and scales in one step.
	st[0] = dx * ren.cos_wave_psi_tpu - dz * ren.sin_wave_psi_tpu;
	st[1] = dx * ren.sin_wave_psi_tpu + dz * ren.cos_wave_psi_tpu;
}

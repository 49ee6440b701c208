// Colour table, OpenGL state cache, viewports and the primitives of the 2-D drawing kit.
#include "graphics/HL_GRAPH.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_FBO.h"
#include "platform/sys_files.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"

// ---- Colours ----------------------------------------------------------------------------

void OGL_assigncolor(int index, float r, float g, float b)
{
	if (index < 0 || index >= 94) return;
	col_rgb[index][0] = r;
	col_rgb[index][1] = g;
	col_rgb[index][2] = b;
}

void OGL_init_colors()
{
	static const struct {
		int i;
		float r, g, b;
	} fixed[] = {
	    {0, 1.0f, 1.0f, 1.0f},   {1, 0.8f, 0.0f, 0.0f},   {2, 1.0f, 1.0f, 0.2f},
	    {3, 0.9f, 0.9f, 0.9f},   {4, 0.7f, 0.7f, 0.7f},   {5, 0.4f, 0.0f, 0.0f},
	    {6, 1.0f, 1.0f, 0.0f},   {7, 0.9f, 0.9f, 1.0f},   {8, 0.3f, 0.3f, 0.3f},
	    {9, 0.2f, 0.0f, 0.0f},   {10, 1.0f, 0.8f, 0.2f},  {11, 0.9f, 0.9f, 0.9f},
	    {12, 0.1f, 0.1f, 0.1f},  {13, 0.0f, 0.8f, 0.0f},  {14, 0.1f, 0.1f, 0.1f},
	    {15, 0.0f, 0.0f, 0.0f},  {16, 0.4f, 0.4f, 1.0f},  {17, 0.0f, 0.0f, 0.6f},
	    {18, 0.0f, 0.0f, 0.0f},  {19, 0.0f, 0.0f, 0.0f},  {20, 1.0f, 1.0f, 1.0f},
	    {21, 1.0f, 1.0f, 1.0f},  {22, 1.0f, 1.0f, 1.0f},  {23, 0.0f, 0.0f, 0.0f},
	    {24, 0.0f, 0.0f, 0.0f},  {25, 1.0f, 1.0f, 1.0f},  {26, 1.0f, 1.0f, 1.0f},
	    {27, 1.0f, 1.0f, 1.0f},  {43, 1.0f, 1.0f, 1.0f},  {44, 0.1f, 1.0f, 0.1f},
	    {45, 1.0f, 0.4f, 0.4f},  {46, 1.0f, 1.0f, 0.6f},  {47, 0.6f, 0.6f, 1.0f},
	    {48, 1.0f, 0.5f, 0.0f},  {49, 0.8f, 0.8f, 0.8f},  {50, 0.0f, 0.8f, 0.0f},
	    {51, 1.0f, 0.2f, 0.2f},  {52, 1.0f, 1.0f, 0.2f},  {53, 0.4f, 0.4f, 1.0f},
	    {54, 0.5f, 0.3f, 0.0f},  {55, 0.5f, 0.5f, 0.5f},  {56, 0.0f, 0.6f, 0.0f},
	    {57, 0.6f, 0.2f, 0.0f},  {58, 1.0f, 1.0f, 0.0f},  {59, 0.2f, 0.2f, 0.8f},
	    {60, 0.8f, 0.0f, 0.8f},  {61, 0.2f, 0.2f, 0.2f},  {62, 0.0f, 0.2f, 0.0f},
	    {63, 0.6f, 0.6f, 0.0f},  {64, 0.15f, 0.15f, 0.6f}, {65, 1.0f, 0.2f, 1.0f},
	    {66, 0.0f, 0.0f, 0.0f},  {67, 0.0f, 0.1f, 0.0f},  {68, 0.49f, 0.43f, 0.24f},
	    {73, 1.0f, 1.0f, 1.0f},  {74, 1.0f, 0.2f, 0.2f},  {87, 0.5f, 0.5f, 0.4f},
	    {88, 1.0f, 0.3f, 0.0f},  {89, 0.5f, 0.5f, 0.4f},  {90, 0.8f, 0.8f, 0.7f},
	    {91, 1.0f, 1.0f, 0.9f},
	};
	for (const auto& f : fixed) OGL_assigncolor(f.i, f.r, f.g, f.b);
}

// The interface colours sit at fixed pixels of the atlas; rows count from the bottom.
void OGL_colors_from_interface(const unsigned char* rgba512)
{
	static const int entry[12] = {28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40};
	static const int row[12] = {155, 147, 139, 131, 123, 115, 107, 99, 91, 83, 75, 67};
	auto take = [rgba512](int index, int c, int r) {
		const unsigned char* p = rgba512 + 4 * (512 * r + c);
		OGL_assigncolor(index, p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
	};
	for (int k = 0; k < 12; k++) take(entry[k], 319, row[k]);
	take(41, 395, 115);
	for (int c = 0; c < 3; c++) col_rgb[33][c] = (col_rgb[29][c] + col_rgb[32][c]) * 0.5f;
}

void OGL_pulse_colors(float real_time)
{
	float p = 0.7f + 0.3f * sinf(15.0f * real_time);
	OGL_assigncolor(69, p, p, p);
	OGL_assigncolor(70, p, 0.2f * p, 0.2f * p);
	OGL_assigncolor(71, p, p, 0.2f * p);
	OGL_assigncolor(72, 0.2f * p, p, 0.2f * p);
}

// Night vision shows every colour as green of the summed brightness.
static void night_vision(float* r, float* g, float* b)
{
	if (!ren.night_vision_on) return;
	float s = *r + *g + *b;
	*g = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
	*r = 0.0f;
	*b = 0.0f;
}

void OGL_index_rgba(int index, float a, float out[4])
{
	if (index < 0 || index >= 94) index = 93;
	// Colours 0 to 38 follow the panel lighting, the others are lights.
	OGL_rgba_color(col_rgb[index][0], col_rgb[index][1], col_rgb[index][2], a, index > 38, out);
}

void OGL_setcolorINDEX(int index, float a)
{
	float c[4];
	OGL_index_rgba(index, a, c);
	// Always with its alpha: the driver keeps the alpha of a translucent colour whose vertices
	// are not sent yet through a colour given without one, which came out see-through where it
	// was meant opaque.
	glColor4f(c[0], c[1], c[2], c[3] > 0.99f ? 1.0f : c[3]);
}

void OGL_rgba_color(float r, float g, float b, float a, int is_light, float out[4])
{
	if (!is_light) {
		r *= r_manual_lighting;
		g *= g_manual_lighting;
		b *= b_manual_lighting;
	}
	if (app_kind == APP_VOLARIN) {
		a *= ren.current_alpha;
		night_vision(&r, &g, &b);
	}
	out[0] = r;
	out[1] = g;
	out[2] = b;
	out[3] = a;
}

void OGL_setcolorRGBA(float r, float g, float b, float a, int is_light)
{
	float c[4];
	OGL_rgba_color(r, g, b, a, is_light, c);
	glColor4f(c[0], c[1], c[2], c[3]);
}

void OGL_spectrum_color(float rat, float out[3])
{
	static const float ramp[7][3] = {{0, 0, 0},       {1, 0, 0}, {1, 0.32f, 0.08f}, {1, 1, 0},
	                                 {0, 1, 0},       {0, 0, 1}, {0.8f, 0, 0.8f}};
	static const float lower[6] = {0.0f, 1.0f / 6.0f, 1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 5.0f / 6.0f};
	if (!(rat >= 0.0f)) rat = 0.0f;  // also catches NaN
	if (rat > 1.0f) rat = 1.0f;
	int k = 5;
	for (int i = 1; i < 6; i++)
		if (rat < lower[i]) {
			k = i - 1;
			break;
		}
	float f = 6.0f * (rat - lower[k]);
	for (int c = 0; c < 3; c++) out[c] = f * ramp[k + 1][c] + (1.0f - f) * ramp[k][c];
}

void OGL_spectrum_rgb(float rat)
{
	float c[3];
	OGL_spectrum_color(rat, c);
	night_vision(&c[0], &c[1], &c[2]);
	glColor4f(c[0], c[1], c[2], ren.current_alpha);
}

// ---- State cache ------------------------------------------------------------------------

void (*OGL_state_hook)() = nullptr;

static void held_first()
{
	if (OGL_state_hook) OGL_state_hook();
}

static void select_unit(int unit)
{
	if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE0_ARB + unit);
}

// Alpha codes 4 to 7: bit 0 blending, bit 1 alpha test.
static void set_alpha_code(int al, int blend_on, int test_on)
{
	if (al < 4 || al > 7) return;
	int want_blend = (al == 5 || al == 7);
	int want_test = (al == 6 || al == 7);
	if (want_blend && !blend_on) glEnable(GL_BLEND);
	if (!want_blend && blend_on) glDisable(GL_BLEND);
	if (want_test && !test_on) glEnable(GL_ALPHA_TEST);
	if (!want_test && test_on) glDisable(GL_ALPHA_TEST);
}

void OGL_setstate(int fog, int tex, int lit, int al, int deR, int deW)
{
	held_first();
	int fog_now = glIsEnabled(GL_FOG) ? 0 : 1;
	int tex_now = glIsEnabled(GL_TEXTURE_2D) ? num_texes : 0;
	int lit_now = glIsEnabled(GL_LIGHTING) ? 2 : 3;
	int dep_now = glIsEnabled(GL_DEPTH_TEST) ? 8 : 9;
	int blend_on = glIsEnabled(GL_BLEND);
	int test_on = glIsEnabled(GL_ALPHA_TEST);

	if ((fog != 0 ? 1 : 0) != fog_now) {
		if (fog == 0)
			glEnable(GL_FOG);
		else
			glDisable(GL_FOG);
	}
	if (tex != tex_now) {
		if (tex > 0)
			glEnable(GL_TEXTURE_2D);
		else
			glDisable(GL_TEXTURE_2D);
	}
	if ((lit == 2 ? 2 : 3) != lit_now) {
		if (lit == 2) {
			glEnable(GL_LIGHTING);
			glEnable(GL_LIGHT0);
		} else {
			glDisable(GL_LIGHTING);
			glDisable(GL_LIGHT0);
		}
	}
	if ((deR == 8 ? 8 : 9) != dep_now) {
		if (deR == 8)
			glEnable(GL_DEPTH_TEST);
		else
			glDisable(GL_DEPTH_TEST);
	}
	glDepthMask(deW == 10 ? GL_TRUE : GL_FALSE);
	set_alpha_code(al, blend_on, test_on);

	if (tex != tex_now) {
		// A driver that cannot say its unit count (0) still has unit 0; counting no unit while
		// unit 0 textures would keep the next call from turning texturing off.
		int units = ren.num_tex_units > 0 ? ren.num_tex_units : 1;
		int n = tex < 0 ? 0 : tex;
		num_texes = n > units ? units : n;
	}
	if (tex > 1 || tex_now > 1) {
		for (int k = 1; k <= 4; k++) {
			if (tex >= k && ren.num_tex_units >= k) {
				select_unit(k - 1);
				glEnable(GL_TEXTURE_2D);
			}
			if (tex_now >= k && tex < k && ren.num_tex_units >= k) {
				select_unit(k - 1);
				glDisable(GL_TEXTURE_2D);
			}
		}
		select_unit(0);
	}
	OGL_setcolorINDEX(43, 1.0f);
}

void OGL_bind(int tex, int unit)
{
	if (unit < 0 || unit > 3) return;
	held_first();
	if (o_tex[unit] == tex) return;
	o_tex[unit] = tex;
	if (num_texes == 1) {
		glBindTexture(GL_TEXTURE_2D, (GLuint)tex);
		return;
	}
	if (unit > 0) select_unit(unit);
	glBindTexture(GL_TEXTURE_2D, (GLuint)tex);
	if (unit > 0) select_unit(0);
}

void OGL_reset_bind_cache()
{
	for (int& t : o_tex) t = -1;
	num_texes = 1;
}

void OGL_setspec(float spec)
{
	const GLfloat c[4] = {spec, spec, spec, 1.0f};
	glLightfv(GL_LIGHT0, GL_SPECULAR, c);
	glMaterialfv(GL_FRONT, GL_SPECULAR, c);
	glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);
}

void OGL_poly_offset(int amount)
{
	if (amount == 0) {
		glDisable(GL_POLYGON_OFFSET_FILL);
		return;
	}
	glEnable(GL_POLYGON_OFFSET_FILL);
	glPolygonOffset((float)amount * -5.0f, 0.0f);
}

// ---- Viewports and frames ---------------------------------------------------------------

void OGL_viewport(int dims, float rat_x1, float rat_y1, float rat_x2, float rat_y2, float pix_x1,
                  float pix_y1, float pix_x2, float pix_y2, float near_clip, float far_clip,
                  float zoom)
{
	held_first();
	if (dims == 2) {
		rat_x1 = mnw.x1_pix;
		rat_y1 = mnw.y1_pix;
		rat_x2 = mnw.x2_pix;
		rat_y2 = mnw.y2_pix;
		pix_x1 = pix_y1 = 0.0f;
		pix_x2 = (float)mnw.x_res_now;
		pix_y2 = (float)mnw.y_res_now;
	} else {
		rat_x1 *= near_clip;
		rat_y1 *= near_clip;
		rat_x2 *= near_clip;
		rat_y2 *= near_clip;
		pix_x1 = (pix_x1 + mnw.x_off) * mnw.xy_scale;
		pix_x2 = (pix_x2 + mnw.x_off) * mnw.xy_scale;
		pix_y1 *= mnw.xy_scale;
		pix_y2 *= mnw.xy_scale;
	}
	float w = pix_x2 - pix_x1;
	float h = pix_y2 - pix_y1;
	if (zoom == 0.0f) zoom = 1.0f;
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	if (dims == 2)
		glOrtho(rat_x1 / zoom, rat_x2 / zoom, rat_y1 / zoom, rat_y2 / zoom, -1.0, 1.0);
	else if (w != 0.0f)
		glFrustum(rat_x1 / zoom, rat_x2 / zoom, rat_y1 * h / w / zoom, rat_y2 * h / w / zoom,
		          near_clip, far_clip);
	glViewport((int)pix_x1, (int)pix_y1, (int)w, (int)h);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
}

void OGL_scissors(float x, float y, float dx, float dy)
{
	held_first();
	glEnable(GL_SCISSOR_TEST);
	float x1 = (mnw.x_off + mnw.win_x + x) * mnw.xy_scale;
	float x2 = (mnw.x_off + mnw.win_x + x + dx) * mnw.xy_scale;
	float y1 = (mnw.win_y + y) * mnw.xy_scale;
	float y2 = (mnw.win_y + y + dy) * mnw.xy_scale;
	glScissor((int)x1, (int)y1, (int)(x2 - x1), (int)(y2 - y1));
}

void OGL_scissors_end()
{
	held_first();
	glDisable(GL_SCISSOR_TEST);
}

void OGL_sbuf()
{
	held_first();
	OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 1.0f, 1);
	SYS_SwapBuffers();
}

// ---- 2-D primitives ---------------------------------------------------------------------

static int line_alpha_code(float alpha)
{
	return alpha < 0.99f ? 5 : 4;
}

void OGL_line(int color, float alpha, float x1, float y1, float x2, float y2)
{
	OGL_setstate(1, 0, 3, line_alpha_code(alpha), 9, 11);
	OGL_setcolorINDEX(color, alpha);
	float ox = mnw.win_x + 0.5f, oy = mnw.win_y + 0.5f;
	glBegin(GL_LINES);
	glVertex2f(x1 + ox, y1 + oy);
	glVertex2f(x2 + ox, y2 + oy);
	glEnd();
}

void OGL_fillrect(int color, float alpha, float x, float y, float dx, float dy)
{
	OGL_setstate(1, 0, 3, 5, 9, 11);
	OGL_setcolorINDEX(color, alpha);
	x += mnw.win_x;
	y += mnw.win_y;
	glBegin(GL_QUADS);
	glVertex2f(x, y);
	glVertex2f(x, y + dy);
	glVertex2f(x + dx, y + dy);
	glVertex2f(x + dx, y);
	glEnd();
}

void OGL_framerect(int color, float alpha, float x, float y, float dx, float dy)
{
	OGL_setstate(1, 0, 3, line_alpha_code(alpha), 9, 11);
	OGL_setcolorINDEX(color, alpha);
	x += mnw.win_x;
	y += mnw.win_y;
	glBegin(GL_LINE_STRIP);
	glVertex2f(x + 0.5f, y + 0.5f);
	glVertex2f(x + 0.5f, y + dy - 0.5f);
	glVertex2f(x + dx - 0.5f, y + dy - 0.5f);
	glVertex2f(x + dx - 0.5f, y + 0.5f);
	glVertex2f(x + 0.5f, y + 0.5f);
	glEnd();
}

void OGL_framecircle(int color, float x, float y, float r)
{
	OGL_setstate(1, 0, 3, 4, 9, 11);
	OGL_setcolorINDEX(color, 1.0f);
	x += mnw.win_x + 0.5f;
	y += mnw.win_y + 0.5f;
	glBegin(GL_LINE_STRIP);
	for (int i = 0; i <= 360; i += 5) glVertex2f(x + r * lookup_sin[i], y + r * lookup_cos[i]);
	glEnd();
}

void OGL_grayrect(float x1, float y1, float x2, float y2, float rat)
{
	OGL_setstate(1, 0, 3, 5, 9, 11);
	OGL_setcolorINDEX(15, rat);
	x1 += mnw.win_x;
	x2 += mnw.win_x;
	y1 += mnw.win_y;
	y2 += mnw.win_y;
	glBegin(GL_QUADS);
	glVertex2f(x1, y1);
	glVertex2f(x1, y2);
	glVertex2f(x2, y2);
	glVertex2f(x2, y1);
	glEnd();
}

void OGL_2dquad(int tex, int col, float alp, float x1, float y1, float s1, float t1, float x2,
                float y2, float s2, float t2, float x3, float y3, float s3, float t3, float x4,
                float y4, float s4, float t4, int num_tex, int alB)
{
	OGL_setstate(1, num_tex, 3, alB, 9, 11);
	if (tex > 0) OGL_bind(tex, 0);
	OGL_setcolorINDEX(col, alp);
	float ox = mnw.win_x, oy = mnw.win_y;
	glBegin(GL_QUADS);
	glTexCoord2f(s1, t1);
	glVertex2f(x1 + ox, y1 + oy);
	glTexCoord2f(s2, t2);
	glVertex2f(x2 + ox, y2 + oy);
	glTexCoord2f(s3, t3);
	glVertex2f(x3 + ox, y3 + oy);
	glTexCoord2f(s4, t4);
	glVertex2f(x4 + ox, y4 + oy);
	glEnd();
}

// ---- 3-D helpers ------------------------------------------------------------------------

void OGL_3dline(float x1, float y1, float z1, float x2, float y2, float z2)
{
	glVertex3f(x1, y1, z1);
	glVertex3f(x2, y2, z2);
}

void OGL_quad_normal(const float* p1, const float* p2, const float* p3, float n[3])
{
	float a[3] = {p3[0] - p2[0], p3[1] - p2[1], p3[2] - p2[2]};
	float b[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
	n[0] = a[1] * b[2] - a[2] * b[1];
	n[1] = a[2] * b[0] - a[0] * b[2];
	n[2] = a[0] * b[1] - a[1] * b[0];
	float len = sqrtf(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
	if (len == 0.0f) {
		n[0] = 0.0f;
		n[1] = 1.0f;
		n[2] = 0.0f;
		return;
	}
	for (int i = 0; i < 3; i++) n[i] /= len;
}

void OGL_3dquad(const float* p1, const float* p2, const float* p3, const float* p4)
{
	OGL_3dquad_st(p1, p2, p3, p4, 1.0f, 1.0f, 0.0f, 0.0f);
}

void OGL_3dquad_st(const float* p1, const float* p2, const float* p3, const float* p4, float s1,
                   float t1, float s2, float t2)
{
	float n[3];
	OGL_quad_normal(p1, p2, p3, n);
	glNormal3fv(n);
	glTexCoord2f(s1, t1);
	glVertex3fv(p1);
	glTexCoord2f(s1, t2);
	glVertex3fv(p2);
	glTexCoord2f(s2, t2);
	glVertex3fv(p3);
	glTexCoord2f(s2, t1);
	glVertex3fv(p4);
}

void OGL_3dquad_range(const float* p1, const float* p2, const float* p3, const float* p4,
                      float xmin, float zmin, float xrange, float zrange, float s1, float t1,
                      float s2, float t2)
{
	float n[3];
	OGL_quad_normal(p1, p2, p3, n);
	glNormal3fv(n);
	const float* p[4] = {p1, p2, p3, p4};
	for (const float* q : p) {
		float s = xrange != 0.0f ? s1 + (s2 - s1) * (q[0] - xmin) / xrange : s1;
		float t = zrange != 0.0f ? t1 + (t2 - t1) * (q[2] - zmin) / zrange : t1;
		glTexCoord2f(s, t);
		glVertex3fv(q);
	}
}

void OGL_cube(float x, float y, float z, float dx, float dy, float dz, float s1, float s2, float t1,
              float t2, float the)
{
	float hx = dx * 0.5f, hz = dz * 0.5f;
	glPushMatrix();
	glTranslatef(x, y, z);
	glRotatef(-the, 0.0f, 0.0f, 1.0f);
	glBegin(GL_QUAD_STRIP);
	const struct {
		float nx, nz, px, pz, s;
	} side[5] = {{0, -1, -hx, -hz, s1}, {0, -1, hx, -hz, s2}, {1, 0, hx, hz, s1},
	             {0, 1, -hx, hz, s2},   {-1, 0, -hx, -hz, s1}};
	for (const auto& v : side) {
		glNormal3f(v.nx, 0.0f, v.nz);
		glTexCoord2f(v.s, t2);
		glVertex3f(v.px, dy, v.pz);
		glTexCoord2f(v.s, t1);
		glVertex3f(v.px, 0.0f, v.pz);
	}
	glEnd();
	glBegin(GL_QUADS);
	glNormal3f(0.0f, 1.0f, 0.0f);
	glTexCoord2f(s1, t2);
	glVertex3f(-hx, dy, -hz);
	glTexCoord2f(s2, t2);
	glVertex3f(hx, dy, -hz);
	glTexCoord2f(s2, t2);
	glVertex3f(hx, dy, hz);
	glTexCoord2f(s1, t2);
	glVertex3f(-hx, dy, hz);
	glNormal3f(0.0f, -1.0f, 0.0f);
	glTexCoord2f(s1, t1);
	glVertex3f(-hx, 0.0f, hz);
	glTexCoord2f(s2, t1);
	glVertex3f(hx, 0.0f, hz);
	glTexCoord2f(s2, t1);
	glVertex3f(hx, 0.0f, -hz);
	glTexCoord2f(s1, t1);
	glVertex3f(-hx, 0.0f, -hz);
	glEnd();
	glPopMatrix();
}

// Hub-face texture coordinates go to every enabled unit.
static void disc_texcoord(float s, float t)
{
	if (num_texes == 1) {
		glTexCoord2f(s, t);
		return;
	}
	if (num_texes < 1 || !glMultiTexCoord2fARB_ptr) return;
	for (int u = 0; u < num_texes && u < 4; u++) glMultiTexCoord2fARB_ptr(GL_TEXTURE0_ARB + u, s, t);
}

static float disc_s(int deg)
{
	return deg % 60 == 0 ? 0.0f : 1.0f / 77.5f;
}

void OGL_disc(float xc, float yc, float zc, float xh, float xt, float rh, float rt, float steer,
              float rotation)
{
	const float rad = 3.14159265358979f / 180.0f;
	glPushMatrix();
	glTranslatef(xc, yc, zc);
	glRotatef(steer, 0.0f, -1.0f, 0.0f);
	glRotatef(rotation, -1.0f, 0.0f, 0.0f);

	glBegin(GL_TRIANGLE_FAN);
	glNormal3f(-1.0f, 0.0f, 0.0f);
	disc_texcoord(0.0f, 0.0f);
	glVertex3f(-xh, 0.0f, 0.0f);
	for (int i = 360; i >= 0; i -= 30) {
		disc_texcoord(disc_s(i), 15.0f / 512.0f);
		glVertex3f(-xh, rh * cosf(i * rad), -rh * sinf(i * rad));
	}
	glEnd();

	glBegin(GL_TRIANGLE_FAN);
	glNormal3f(1.0f, 0.0f, 0.0f);
	disc_texcoord(0.0f, 65.0f / 512.0f);
	glVertex3f(xh, 0.0f, 0.0f);
	for (int i = 0; i <= 360; i += 30) {
		disc_texcoord(disc_s(i), 50.0f / 512.0f);
		glVertex3f(xh, rh * cosf(i * rad), -rh * sinf(i * rad));
	}
	glEnd();

	const struct {
		float xa, ra, ta, xb, rb, tb, nx, nr;
	} band[3] = {{-xh, rh, 15.0f, -xt, rt, 25.0f, -0.85f, 0.5f},
	             {-xt, rt, 25.0f, xt, rt, 40.0f, 0.0f, 1.0f},
	             {xt, rt, 40.0f, xh, rh, 50.0f, 0.85f, 0.5f}};
	for (const auto& b : band) {
		glBegin(GL_QUAD_STRIP);
		for (int i = 360; i >= 0; i -= 30) {
			float c = cosf(i * rad), s = sinf(i * rad);
			glNormal3f(b.nx, b.nr * c, -b.nr * s);
			glTexCoord2f(disc_s(i), b.ta / 512.0f);
			glVertex3f(b.xa, b.ra * c, -b.ra * s);
			glTexCoord2f(disc_s(i), b.tb / 512.0f);
			glVertex3f(b.xb, b.rb * c, -b.rb * s);
		}
		glEnd();
	}
	glPopMatrix();
}

// ---- Screen -----------------------------------------------------------------------------

int OGL_view_slot() { return OGL_view_slot_of(ren.view_type_act); }

int OGL_view_slot_of(int view_type)
{
	switch (view_type) {
	case 1500:
	case 1520: return (ren.cockpit_lite_on && ren.view_bmp_avail[8]) ? 8 : 0;
	case 1506:
	case 1513: return 1;
	case 1508: return 2;
	case 1510: return 3;
	case 1511: return 4;
	case 1509: return 5;
	case 1507: return 6;
	case 1505:
	case 1512: return 7;
	default: return 0;
	}
}

static void background_quad(float osy)
{
	glBegin(GL_QUADS);
	glTexCoord2f(0.0f, 0.0f);
	glVertex2f(0.0f, -osy);
	glTexCoord2f(0.0f, 1.0f);
	glVertex2f(0.0f, 1024.0f - osy);
	glTexCoord2f(1.0f, 1.0f);
	glVertex2f(1024.0f, 1024.0f - osy);
	glTexCoord2f(1.0f, 0.0f);
	glVertex2f(1024.0f, -osy);
	glEnd();
}

static int background_parts = 1;

void OGL_set_background_in_parts(int on) { background_parts = on; }

struct pixel_box {
	int x0, y0, x1, y1;
};

static long long box_area(const pixel_box& b) { return (long long)(b.x1 - b.x0) * (b.y1 - b.y0); }

static pixel_box join(const pixel_box& a, const pixel_box& b)
{
	return {a.x0 < b.x0 ? a.x0 : b.x0, a.y0 < b.y0 ? a.y0 : b.y0, a.x1 > b.x1 ? a.x1 : b.x1,
	        a.y1 > b.y1 ? a.y1 : b.y1};
}

// Each scissored draw costs the software renderer a pass over the whole quad's tiles, and the
// boxes of neighbouring rows overlap by their spare rows: a box joins one already there when
// their common bounding box holds no more pixels than the two draws would shade, and the
// joined box looks for another in turn.
static void add_box(std::vector<pixel_box>* boxes, pixel_box b)
{
	for (bool joined = true; joined;) {
		joined = false;
		for (size_t k = boxes->size(); k-- > 0;) {
			pixel_box u = join((*boxes)[k], b);
			if (box_area(u) <= box_area((*boxes)[k]) + box_area(b)) {
				boxes->erase(boxes->begin() + (long)k);
				b = u;
				joined = true;
				break;
			}
		}
	}
	boxes->push_back(b);
}

// Window pixel rows from the bottom whose every sample (filtering included) falls on the
// picture's opaque foot rows, with a row to spare; 0 when the foot stands above the window's.
static int background_opaque_pixel_rows(float osy)
{
	int foot = MACIBM_back_opaque_rows();
	float h = mnw.y2_pix - mnw.y1_pix;
	if (foot <= 0 || mnw.y_res_now <= 0 || !(h > 0.0f) || -osy > mnw.y1_pix) return 0;
	// A pixel row's centre u samples texel rows up to u + osy + 0.5.
	float x = ((float)foot - osy - 0.5f - mnw.y1_pix) * (float)mnw.y_res_now / h - 1.5f;
	if (!(x > 0.0f)) return 0;
	return x >= (float)mnw.y_res_now ? mnw.y_res_now : (int)x;
}

// Whether each window pixel shows exactly one texel of the picture: one interface unit a
// pixel, whole-unit offsets and nearest sampling. Then a piece of the quad cut to whole pixels
// samples in each pixel the texel the whole quad samples there, from the texel's centre.
static int background_texel_exact(float osy)
{
	float w = mnw.x2_pix - mnw.x1_pix, h = mnw.y2_pix - mnw.y1_pix;
	if (w != (float)mnw.x_res_now || h != (float)mnw.y_res_now) return 0;
	if (mnw.x1_pix != floorf(mnw.x1_pix) || mnw.y1_pix != floorf(mnw.y1_pix) || osy != floorf(osy))
		return 0;
	GLint min_filter = 0, mag_filter = 0;
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min_filter);
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag_filter);
	return min_filter == GL_NEAREST && mag_filter == GL_NEAREST;
}

// The part of the picture's quad over a box of window pixels (texel-exact mapping only), in
// interface units; 0 when they do not meet.
static int background_piece_units(float osy, const pixel_box& b, float* x0, float* y0, float* x1,
                                  float* y1)
{
	*x0 = mnw.x1_pix + (float)b.x0, *x1 = mnw.x1_pix + (float)b.x1;
	*y0 = mnw.y1_pix + (float)b.y0, *y1 = mnw.y1_pix + (float)b.y1;
	*x0 = *x0 < 0.0f ? 0.0f : *x0, *x1 = *x1 > 1024.0f ? 1024.0f : *x1;
	*y0 = *y0 < -osy ? -osy : *y0, *y1 = *y1 > 1024.0f - osy ? 1024.0f - osy : *y1;
	return *x1 > *x0 && *y1 > *y0;
}

// The part of the picture's quad over a box of window pixels (texel-exact mapping only).
static void background_piece(float osy, const pixel_box& b)
{
	float x0, y0, x1, y1;
	if (!background_piece_units(osy, b, &x0, &y0, &x1, &y1)) return;
	float s0 = x0 / 1024.0f, s1 = x1 / 1024.0f, t0 = (y0 + osy) / 1024.0f, t1 = (y1 + osy) / 1024.0f;
	glBegin(GL_QUADS);
	glTexCoord2f(s0, t0);
	glVertex2f(x0, y0);
	glTexCoord2f(s0, t1);
	glVertex2f(x0, y1);
	glTexCoord2f(s1, t1);
	glVertex2f(x1, y1);
	glTexCoord2f(s1, t0);
	glVertex2f(x1, y0);
	glEnd();
}

// One box of the picture: the piece of the quad over it where the mapping is texel-exact,
// else the whole quad cut by a scissor box.
static void background_box(float osy, const pixel_box& b, int exact)
{
	if (exact) return background_piece(osy, b);
	glScissor(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
	background_quad(osy);
}

// ---- The picture's opaque foot kept as window pixels ---------------------------------------
//
// Where each pixel shows one texel, the foot is a plain copy of the picture's texels times the
// colour, the same in every frame while nothing it is drawn from changes. Drawn, it costs the
// software renderer a shaded fragment a pixel; kept in a texture of the window's own pixel
// layout and copied in, the driver copies memory instead. The copy is taken from the window
// right after the foot was drawn there, so it holds the very pixels drawing would give.

// A name of its own above the loaders' ids for the texture that holds the copy.
static const GLuint FOOT_TEX = TEX_NAME_FOOT_COPY;

static int foot_copy_on = 1;  // tests compare with the foot drawn
static int last_opaque_rows;  // window rows the last background covered opaquely

int OGL_background_opaque_rows() { return last_opaque_rows; }
static int foot_copied;       // the last background copied its foot in

void OGL_set_background_copy(int on) { foot_copy_on = on; }
int OGL_background_foot_copied() { return foot_copied; }

// What the foot's pixels are drawn from: the picture's upload, the look-up offset, the window
// and interface geometry, the colour and the texture function; and the box of window pixels
// that the foot's piece of the quad covers.
struct foot_key {
	unsigned stamp;
	float osy, x1_pix, y1_pix, x2_pix, y2_pix;
	int x_res, y_res, env_mode;
	float rgba[4];
	pixel_box box;
};

static bool same_key(const foot_key& a, const foot_key& b)
{
	return a.stamp == b.stamp && a.osy == b.osy && a.x1_pix == b.x1_pix && a.y1_pix == b.y1_pix &&
	       a.x2_pix == b.x2_pix && a.y2_pix == b.y2_pix && a.x_res == b.x_res && a.y_res == b.y_res &&
	       a.env_mode == b.env_mode && std::memcmp(a.rgba, b.rgba, sizeof a.rgba) == 0 &&
	       a.box.x0 == b.box.x0 && a.box.y0 == b.box.y0 && a.box.x1 == b.box.x1 && a.box.y1 == b.box.y1;
}

static struct : OGL_fb_calls {
	int probed;  // entry points looked for
	int usable;  // framebuffer objects and blits offered
	int flip;    // the copy can be kept top row first, as the window's own pixels are
	GLuint fbo;
	int w, h;       // size of the copy's texture
	int holds;      // the copy holds the pixels of key
	foot_key key;
} fc;

static void foot_copy_probe()
{
	fc.probed = 1;
	static_cast<OGL_fb_calls&>(fc) = OGL_framebuffer_calls();
	fc.usable = fc.offered && fc.gen_fb && fc.is_fb && fc.bind_fb && fc.attach_tex && fc.status && fc.blit;
	// A copy between a window's pixels (top row first) and a texture's (bottom row first) is a
	// flip, which the software renderer shades pixel by pixel like any draw.
	fc.flip = fc.flip_y;
}

// The window's pixels are those drawing reaches and a copy gives back unchanged: its back
// buffer drawn and read, one sample a pixel, every colour written as it is.
static int foot_copy_window_plain()
{
	GLint draw_fb = -1, read_fb = -1, draw_buf = 0, read_buf = 0, samples = -1, vp[4] = {};
	GLboolean mask[4] = {};
	glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_fb);
	glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_fb);
	glGetIntegerv(GL_DRAW_BUFFER, &draw_buf);
	glGetIntegerv(GL_READ_BUFFER, &read_buf);
	glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
	glGetIntegerv(GL_VIEWPORT, vp);
	glGetBooleanv(GL_COLOR_WRITEMASK, mask);
	if (draw_fb != 0 || read_fb != 0 || draw_buf != GL_BACK || read_buf != GL_BACK || samples != 0)
		return 0;
	if (vp[0] != 0 || vp[1] != 0 || vp[2] != mnw.x_res_now || vp[3] != mnw.y_res_now) return 0;
	if (!mask[0] || !mask[1] || !mask[2] || !mask[3]) return 0;
	return !glIsEnabled(GL_STENCIL_TEST) && !glIsEnabled(GL_COLOR_LOGIC_OP) &&
	       !glIsEnabled(GL_FRAMEBUFFER_SRGB);
}

// The key of the foot about to be drawn over the box; 0 when it cannot be kept.
static int foot_copy_key(float osy, const pixel_box& foot, foot_key* key)
{
	if (!foot_copy_on) return 0;
	if (!fc.probed) foot_copy_probe();
	if (!fc.usable || !foot_copy_window_plain()) return 0;
	float x0, y0, x1, y1;
	if (!background_piece_units(osy, foot, &x0, &y0, &x1, &y1)) return 0;
	std::memset(key, 0, sizeof *key);
	// Texel-exact: the piece's corners fall on whole pixels.
	key->box = {(int)(x0 - mnw.x1_pix), (int)(y0 - mnw.y1_pix), (int)(x1 - mnw.x1_pix),
	            (int)(y1 - mnw.y1_pix)};
	key->stamp = OGL_tex_stamp(480);
	key->osy = osy;
	key->x1_pix = mnw.x1_pix, key->y1_pix = mnw.y1_pix;
	key->x2_pix = mnw.x2_pix, key->y2_pix = mnw.y2_pix;
	key->x_res = mnw.x_res_now, key->y_res = mnw.y_res_now;
	GLint env = 0;
	glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
	key->env_mode = env;
	glGetFloatv(GL_CURRENT_COLOR, key->rgba);
	return 1;
}

// Whether the copy holds the foot of this key, in this context (a new context has no
// framebuffer of ours: nothing else makes one).
static int foot_copy_holds(const foot_key& key)
{
	return fc.holds && fc.fbo && fc.is_fb((GLuint)fc.fbo) && same_key(fc.key, key);
}

// Makes the framebuffer and sizes its texture to w x h; 0 when the driver refuses them.
static int foot_copy_make(int w, int h)
{
	if (!fc.fbo || !fc.is_fb(fc.fbo)) {
		fc.gen_fb(1, &fc.fbo);
		fc.w = fc.h = 0;
	}
	fc.bind_fb(GL_FRAMEBUFFER, fc.fbo);
	if (fc.w != w || fc.h != h) {
		// The unsized format with the window's byte order gives the texture the window's own
		// pixel layout (blue, green, red, alpha): a copy between them is a memory copy.
		glBindTexture(GL_TEXTURE_2D, FOOT_TEX);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
		glBindTexture(GL_TEXTURE_2D, o_tex[0] >= 0 ? (GLuint)o_tex[0] : 0);
		fc.attach_tex(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, FOOT_TEX, 0);
		if (fc.flip) fc.param(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, 1);
		fc.w = w, fc.h = h;
	}
	int ok = fc.status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
	fc.bind_fb(GL_FRAMEBUFFER, 0);
	if (!ok) fc.w = fc.h = 0;
	return ok;
}

// Whether the foot was drawn from the same in the frame before. Taking the copy costs about what
// drawing the foot does, wasted when the next frame changes it again (the panel's tint follows
// the sun's light at dawn and dusk): the copy is taken once what the foot is drawn from holds.
static int foot_copy_steady(const foot_key& key)
{
	static foot_key last;
	static int have_last;
	int steady = have_last && same_key(last, key);
	last = key, have_last = 1;
	return steady;
}

// Keeps the foot just drawn in the window (its key's box) as the copy.
static void foot_copy_from_window(const foot_key& key)
{
	fc.holds = 0;
	const pixel_box& b = key.box;
	int w = b.x1 - b.x0, h = b.y1 - b.y0;
	while (glGetError() != GL_NO_ERROR) {
	}
	if (!foot_copy_make(w, h)) return;
	fc.bind_fb(GL_DRAW_FRAMEBUFFER, fc.fbo);
	fc.blit(b.x0, b.y0, b.x1, b.y1, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
	fc.bind_fb(GL_DRAW_FRAMEBUFFER, 0);
	if (glGetError() != GL_NO_ERROR) return;
	fc.key = key;
	fc.holds = 1;
}

// Copies the kept foot into the window.
static void foot_copy_to_window()
{
	const pixel_box& b = fc.key.box;
	fc.bind_fb(GL_READ_FRAMEBUFFER, fc.fbo);
	fc.blit(0, 0, b.x1 - b.x0, b.y1 - b.y0, b.x0, b.y0, b.x1, b.y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
	fc.bind_fb(GL_READ_FRAMEBUFFER, 0);
}

// The background over the world pays for every pixel it covers, the clear windscreen too,
// where the alpha test drops everything. Drawn alpha-tested without blending, the same quad
// cut by boxes round its texels with alpha (a pixel more on each side) gives the very same
// pixels, drawing twice where two boxes meet included, and so do boxes joined into one.
// The rows over the opaque foot go first without the alpha test, which passes every pixel
// there anyway and keeps the software renderer on its faster path for opaque tiles. Where
// each pixel shows one texel, the boxes are pieces of the quad: a scissored draw costs the
// software renderer a pass over every tile of the whole quad, and a change of scissor box
// more. 0 when the quad must go whole.
static int background_in_parts(float osy)
{
	const std::vector<back_rect>& rects = MACIBM_back_rects();
	if (!background_parts || rects.empty() || glIsEnabled(GL_SCISSOR_TEST)) return 0;
	float w = mnw.x2_pix - mnw.x1_pix, h = mnw.y2_pix - mnw.y1_pix;
	if (!(w > 0.0f) || !(h > 0.0f) || !std::isfinite(osy)) return 0;
	float sx = (float)mnw.x_res_now / w, sy = (float)mnw.y_res_now / h;
	int exact = background_texel_exact(osy);
	if (!exact) glEnable(GL_SCISSOR_TEST);
	int opaque = background_opaque_pixel_rows(osy);
	last_opaque_rows = opaque;
	foot_copied = 0;
	if (opaque > 0) {
		pixel_box foot = {0, 0, mnw.x_res_now, opaque};
		foot_key key;
		int keep = exact && foot_copy_key(osy, foot, &key);
		if (keep && foot_copy_holds(key)) {
			foot_copy_to_window();
			foot_copied = 1;
		} else {
			glDisable(GL_ALPHA_TEST);
			background_box(osy, foot, exact);
			glEnable(GL_ALPHA_TEST);
			if (keep && foot_copy_steady(key)) foot_copy_from_window(key);
		}
	}
	std::vector<pixel_box> boxes;
	for (const back_rect& b : rects) {
		int x0 = (int)floorf(((float)b.c0 - mnw.x1_pix) * sx) - 1;
		int x1 = (int)ceilf(((float)b.c1 - mnw.x1_pix) * sx) + 1;
		int y0 = (int)floorf(((float)b.r0 - osy - mnw.y1_pix) * sy) - 1;
		int y1 = (int)ceilf(((float)b.r1 - osy - mnw.y1_pix) * sy) + 1;
		x0 = x0 < 0 ? 0 : x0, y0 = y0 < opaque ? opaque : y0;
		x1 = x1 > mnw.x_res_now ? mnw.x_res_now : x1, y1 = y1 > mnw.y_res_now ? mnw.y_res_now : y1;
		if (x1 <= x0 || y1 <= y0) continue;
		add_box(&boxes, {x0, y0, x1, y1});
	}
	for (const pixel_box& b : boxes) background_box(osy, b, exact);
	if (!exact) glDisable(GL_SCISSOR_TEST);
	return 1;
}

float OGL_background_look_up()
{
	int slot = OGL_view_slot();
	float rate = 5.0f * mnw.prd_FM;
	float target = 0.0f;
	if (mnw.look_up_mode == 0)
		target = mnw.look_up_UP[slot];
	else if (mnw.look_up_mode == 1)
		target = mnw.look_up_CTR[slot];
	else if (mnw.look_up_mode == 2)
		target = mnw.look_up_DN[slot];
	else
		return mnw.look_up;
	return target * rate + mnw.look_up * (1.0f - rate);
}

void OGL_plot_background()
{
	if ((mnw.x_off > 0.5f || mnw.y_off > 0.5f) && mnw.top_win != 0) {
		OGL_setstate(1, 0, 3, 4, 9, 11);
		OGL_setcolorINDEX(28, 1.0f);
		glBegin(GL_QUADS);
		glVertex2f(mnw.x1_pix, mnw.y1_pix);
		glVertex2f(mnw.x1_pix, mnw.y2_pix);
		glVertex2f(mnw.x2_pix, mnw.y2_pix);
		glVertex2f(mnw.x2_pix, mnw.y1_pix);
		glEnd();
	}
	float osy = 0.0f;
	if (mnw.top_win == 0) {
		mnw.look_up = OGL_background_look_up();
		osy = mnw.look_up;
	}
	int tested = ren.current_alpha > 0.99f;
	foot_copied = 0;
	last_opaque_rows = 0;
	OGL_setstate(1, 1, 3, tested ? 6 : 5, 9, 11);
	OGL_setcolorINDEX(0, 1.0f);
	OGL_bind(480, 0);
	if (mnw.top_win == 0 && tested && background_in_parts(osy)) return;
	background_quad(osy);
}

#define SHOT_NUMBERS 100000  // screenshot numbers tried before giving up

static std::string shot_path(int n) { return app_path + "screenshot_" + std::to_string(n) + ".bmp"; }

// The first number whose screenshot file is not in the program folder, so that no run writes
// over the pictures of an earlier one; -1 when all are taken.
static int free_shot_number()
{
	for (int n = 0; n < SHOT_NUMBERS; n++)
		if (SYS_PathKind(SYS_ResolvePath(shot_path(n))) == 0) return n;
	return -1;
}

void OGL_screenshot()
{
	held_first();
	int shot = free_shot_number();
	if (shot < 0) return;
	if (!scratch_array) OGL_init_scratch();
	int h = mnw.y_res_now < 0 ? 0 : (mnw.y_res_now > 1024 ? 1024 : mnw.y_res_now);
	// A window narrower than 1024 pixels gives its own width, kept to whole 4-byte rows.
	int w = mnw.x_res_now >= 1024 ? 1024 : (mnw.x_res_now / 4) * 4;
	if (w < 1 || h < 1) return;
	int x0 = (int)((mnw.x_res_now - w) * 0.5f);
	int y0 = (int)((mnw.y_res_now - h) * 0.5f);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(x0, y0, w, h, GL_RGB, GL_UNSIGNED_BYTE, scratch_array);
	OGL_make_bmp(shot_path(shot), w, h);
}

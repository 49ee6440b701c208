// Vertex batches drawn from arrays against the same vertices sent one by one, on a real OpenGL
// context: the same pixels (strips broken by an empty primitive, lit by each vertex's normal,
// textured on two and three units; quad strips that take the current normal), the same current
// normal and texture coordinates afterwards, and no client array left on once released.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "render/vtx_batch.h"
#include "tests/graphics/support/gfx_support.h"

namespace {

const int W = 128, H = 96;

class VtxBatch : public ::testing::Test {
protected:
	GLuint tex[3] = {};
	void SetUp() override
	{
		GFXT_reset_drawing_state("vtx_batch_gl");
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		glGenTextures(3, tex);
		// Three small images of different patterns, so that every coordinate shows.
		for (int u = 0; u < 3; u++) {
			std::vector<unsigned char> rgb(8 * 8 * 3);
			for (int k = 0; k < 64; k++)
				for (int c = 0; c < 3; c++) rgb[(size_t)k * 3 + c] = (unsigned char)((k * (37 + 11 * u) + c * 85) & 255);
			if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE0_ARB + (unsigned)u);
			glBindTexture(GL_TEXTURE_2D, tex[u]);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 8, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
			glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
		}
		if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
	}
	void TearDown() override
	{
		BATCH_set_arrays(1);
		glDeleteTextures(3, tex);
		MACIBM_releasecontext();
	}

	void units_on(int n)
	{
		for (int u = 0; u < 3; u++) {
			if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE0_ARB + (unsigned)u);
			if (u < n) glEnable(GL_TEXTURE_2D);
			else glDisable(GL_TEXTURE_2D);
		}
		if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
	}

	// A vertex at grid point (x, y) of a w x h patch, with a normal leaning by position and
	// coordinates that differ on each unit.
	static void fill(batch_vtx& v, float x, float y, float ox, float oy)
	{
		v.p[0] = ox + x, v.p[1] = oy + y, v.p[2] = -1.0f;
		float nx = 0.6f * std::sin(0.37f * x + y), ny = 0.6f * std::cos(0.23f * y - x);
		v.n[0] = nx, v.n[1] = ny, v.n[2] = std::sqrt(1.0f - nx * nx * 0.5f - ny * ny * 0.5f);
		for (int u = 0; u < 4; u++) v.st[u][0] = 0.03f * x * (float)(u + 1), v.st[u][1] = 0.05f * y + 0.1f * (float)u;
	}

	// The scene, drawn through one batch; returns its pixels.
	std::vector<unsigned char> draw(int arrays, float current[3][4])
	{
		BATCH_set_arrays(arrays);
		glViewport(0, 0, W, H);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		glOrtho(0, W, 0, H, 0.5, 10.0);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glDisable(GL_DEPTH_TEST), glDisable(GL_CULL_FACE), glDisable(GL_BLEND), glDisable(GL_FOG);
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		glEnable(GL_LIGHTING), glEnable(GL_LIGHT0);
		const float pos[4] = {0.3f, 0.5f, 1.0f, 0.0f};
		glLightfv(GL_LIGHT0, GL_POSITION, pos);
		glColor4f(1, 1, 1, 1);
		// Current values unlike any vertex's, so that only the batch can leave the last ones.
		glNormal3f(0.0f, 0.0f, -1.0f);
		const float away[2] = {-7.0f, -9.0f};
		for (int u = 0; u < 2; u++) glMultiTexCoord2fvARB_ptr(GL_TEXTURE0_ARB + (unsigned)u, away);
		vtx_batch b;
		// Two strips down columns, with an empty primitive between them, on two units.
		units_on(2);
		b.start(GL_TRIANGLE_STRIP, 2, 1, 0);
		for (int col = 0; col < 3; col++) {
			b.begin();
			if (col != 1)
				for (int r = 0; r <= 6; r++)
					for (int s = 0; s < 2; s++) fill(b.next(), 8.0f * (float)s, 6.0f * (float)r, 4.0f + 20.0f * (float)col, 4.0f), b.put();
			b.end();
		}
		b.flush();
		// Separate triangles on three units.
		units_on(3);
		b.start(GL_TRIANGLES, 3, 1, 0);
		b.begin();
		for (int t = 0; t < 4; t++)
			for (int k = 0; k < 3; k++)
				fill(b.next(), (float)(k == 1 ? 12 : 0) + 3.0f * (float)t, (float)(k == 2 ? 14 : 0), 64.0f + 6.0f * (float)t, 10.0f + 9.0f * (float)t), b.put();
		b.end();
		b.flush();
		// A quad strip without normals: the current normal (the last vertex's) lights it.
		units_on(1);
		b.start(GL_QUAD_STRIP, 1, 0, 0);
		b.begin();
		for (int r = 0; r <= 4; r++)
			for (int s = 0; s < 2; s++) fill(b.next(), 20.0f * (float)s, 5.0f * (float)r, 96.0f, 60.0f), b.put();
		b.end();
		b.flush();
		BATCH_release();
		units_on(0);
		glDisable(GL_LIGHTING);
		glGetFloatv(GL_CURRENT_NORMAL, current[0]);
		for (int u = 0; u < 2; u++) {
			if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE0_ARB + (unsigned)u);
			glGetFloatv(GL_CURRENT_TEXTURE_COORDS, current[1 + u]);
		}
		if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
		std::vector<unsigned char> px((size_t)W * H * 3);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, px.data());
		return px;
	}
};

TEST_F(VtxBatch, ArraysGiveThePixelsAndCurrentValuesOfVertexByVertex)
{
	ASSERT_NE(glMultiTexCoord2fvARB_ptr, nullptr) << "the test needs the multitexture entry points";
	float cur[2][3][4] = {};
	std::vector<unsigned char> one_by_one = draw(0, cur[0]);
	long before = BATCH_array_draws();
	std::vector<unsigned char> arrays = draw(1, cur[1]);
	EXPECT_EQ(BATCH_array_draws() - before, 3) << "one draw from arrays per flush";
	long lit = 0, differing = 0;
	for (size_t k = 0; k < arrays.size(); k++) lit += one_by_one[k] != 0, differing += arrays[k] != one_by_one[k];
	EXPECT_GT(lit, 1000) << "the scene draws something";
	EXPECT_EQ(differing, 0);
	for (int a = 0; a < 3; a++)
		for (int c = 0; c < 4; c++) EXPECT_EQ(cur[1][a][c], cur[0][a][c]) << "current value " << a << ", component " << c;
	// Released, the batches leave no client array on for what draws next.
	EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
	EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
	auto client_unit = (void (*)(GLenum))SYS_GLProcAddress("glClientActiveTextureARB");
	ASSERT_NE(client_unit, nullptr);
	for (int u = 0; u < 3; u++) {
		client_unit(GL_TEXTURE0_ARB + (unsigned)u);
		EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY)) << "unit " << u;
	}
	client_unit(GL_TEXTURE0_ARB);
}

}  // namespace

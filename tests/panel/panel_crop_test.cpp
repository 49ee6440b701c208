// Trimming of instrument quads to their texels with alpha: what is cut off samples only clear
// texels (filtering included), what is kept lies on the quad's own mapping, and quads that
// cannot be trimmed safely keep their corners to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "panel/p_crop.h"

namespace {

const int N = 16;

// A 16 x 16 alpha plane, clear but for the given blocks (inclusive texel bounds).
struct block {
	int i0, i1, j0, j1;
	unsigned char a;
};

PANEL_alpha_plane plane(std::initializer_list<block> blocks, PANEL_wrap wrap = WRAP_EDGE)
{
	PANEL_alpha_plane p;
	p.w = p.h = N;
	p.wrap_s = p.wrap_t = wrap;
	p.a.assign(N * N, 0);
	for (const block& b : blocks)
		for (int j = b.j0; j <= b.j1; j++)
			for (int i = b.i0; i <= b.i1; i++) p.a[j * N + i] = b.a;
	return p;
}

// A quad of texel rectangle s0..s1 x t0..t1 on a square of side d centred at (cx, cy), turned
// clockwise by deg, corners in the kit's order.
struct quad {
	float x[4], y[4], s[4], t[4];
};

quad square(float s0, float s1, float t0, float t1, float deg, float d = 64.0f, float cx = 100.0f,
            float cy = 200.0f)
{
	quad q;
	const float lx[4] = {-0.5f, -0.5f, 0.5f, 0.5f}, ly[4] = {-0.5f, 0.5f, 0.5f, -0.5f};
	const float ss[4] = {s0, s0, s1, s1}, tt[4] = {t0, t1, t1, t0};
	float a = -deg * 3.14159265f / 180.0f, ca = std::cos(a), sa = std::sin(a);
	for (int k = 0; k < 4; k++) {
		q.x[k] = cx + d * (lx[k] * ca - ly[k] * sa);
		q.y[k] = cy + d * (lx[k] * sa + ly[k] * ca);
		q.s[k] = ss[k];
		q.t[k] = tt[k];
	}
	return q;
}

// The position the original quad's mapping gives texture point (s, t).
void map(const quad& q, float s, float t, float* x, float* y)
{
	float a = (s - q.s[0]) / (q.s[2] - q.s[0]), b = (t - q.t[0]) / (q.t[1] - q.t[0]);
	*x = q.x[0] + a * (q.x[3] - q.x[0]) + b * (q.x[1] - q.x[0]);
	*y = q.y[0] + a * (q.y[3] - q.y[0]) + b * (q.y[1] - q.y[0]);
}

// Alpha that a sample at texel coordinates (u, v) can pick up (nearest or linear filtering):
// the largest of the up to four texels it reads, border texels as the plane wraps.
int reachable_alpha(const PANEL_alpha_plane& p, float u, float v)
{
	int best = 0;
	int ia = (int)std::floor(u - 0.5f), ja = (int)std::floor(v - 0.5f);
	for (int j = ja; j <= ja + 1; j++)
		for (int i = ia; i <= ia + 1; i++) {
			int wi = i, wj = j;
			if (p.wrap_s == WRAP_REPEAT) wi = ((i % N) + N) % N;
			else if (p.wrap_s == WRAP_EDGE) wi = i < 0 ? 0 : (i >= N ? N - 1 : i);
			if (p.wrap_t == WRAP_REPEAT) wj = ((j % N) + N) % N;
			else if (p.wrap_t == WRAP_EDGE) wj = j < 0 ? 0 : (j >= N ? N - 1 : j);
			if (wi < 0 || wi >= N || wj < 0 || wj >= N) continue;
			best = std::max(best, (int)p.a[wj * N + wi]);
		}
	return best;
}

struct crop_case {
	std::string name;
	PANEL_alpha_plane p;
	quad q;
	int result;
	float s_lo, s_hi, t_lo, t_hi;  // the texel rectangle kept (normalised), when trimmed
};

TEST(PanelCrop, QuadsKeepOnlyWhatCanShow)
{
	const float T = 1.0f / N;  // one texel
	PANEL_alpha_plane needle = plane({{7, 8, 2, 12, 255}});
	const crop_case cases[] = {
	    // A needle two texels wide: samples within 1.5 texels of it filter it in; half a texel spare.
	    {"upright needle", needle, square(0, 1, 0, 1, 0), CROP_DRAW, 6 * T, 10 * T, 1 * T, 14 * T},
	    {"needle turned 30 degrees", needle, square(0, 1, 0, 1, 30), CROP_DRAW, 6 * T, 10 * T, 1 * T, 14 * T},
	    {"needle mirrored across", needle, square(1, 0, 0, 1, 0), CROP_DRAW, 6 * T, 10 * T, 1 * T, 14 * T},
	    // The second of two cells: the first cell's texel just over the edge is filtered in.
	    {"cell beside a neighbour's texel", plane({{7, 7, 4, 5, 200}, {12, 13, 9, 9, 90}}),
	     square(0.5f, 1, 0, 1, 0), CROP_DRAW, 0.5f, 15 * T, 3 * T, 11 * T},
	    {"clear cell", plane({{0, 3, 0, 15, 255}}), square(0.5f, 1, 0, 1, 45), CROP_NOTHING, 0, 0, 0, 0},
	    {"opaque card", plane({{0, 15, 0, 15, 255}}), square(0, 1, 0, 1, 10), CROP_OPAQUE, 0, 1, 0, 1},
	    {"nearly opaque card", plane({{0, 15, 0, 15, 255}, {3, 3, 3, 3, 254}}), square(0, 1, 0, 1, 10), CROP_DRAW, 0, 1, 0, 1},
	    // Repeating: the texel at the far edge is sampled beside the near one.
	    {"repeat keeps the wrapped edge", plane({{15, 15, 6, 6, 255}, {3, 3, 6, 6, 255}}, WRAP_REPEAT),
	     square(0, 0.5f, 0, 1, 0), CROP_DRAW, 0, 5 * T, 5 * T, 8 * T},
	    {"a clear border stays clear", plane({{3, 3, 6, 6, 255}}, WRAP_CLEAR_BORDER),
	     square(0, 1, 0, 1, 0), CROP_DRAW, 2 * T, 5 * T, 5 * T, 8 * T},
	};
	for (const crop_case& c : cases) {
		SCOPED_TRACE(c.name);
		quad q = c.q;
		ASSERT_EQ(PANEL_crop_quad(c.p, q.x, q.y, q.s, q.t), c.result);
		if (c.result == CROP_NOTHING) continue;
		float lo_s = std::fmin(q.s[0], q.s[2]), hi_s = std::fmax(q.s[0], q.s[2]);
		float lo_t = std::fmin(q.t[0], q.t[1]), hi_t = std::fmax(q.t[0], q.t[1]);
		EXPECT_NEAR(lo_s, c.s_lo, 1e-6f);
		EXPECT_NEAR(hi_s, c.s_hi, 1e-6f);
		EXPECT_NEAR(lo_t, c.t_lo, 1e-6f);
		EXPECT_NEAR(hi_t, c.t_hi, 1e-6f);
		// Corners stay in order and on the original mapping.
		EXPECT_EQ(q.s[0], q.s[1]);
		EXPECT_EQ(q.s[2], q.s[3]);
		EXPECT_EQ(q.t[0], q.t[3]);
		EXPECT_EQ(q.t[1], q.t[2]);
		EXPECT_EQ(q.s[0] < q.s[2], c.q.s[0] < c.q.s[2]);
		for (int k = 0; k < 4; k++) {
			float x, y;
			map(c.q, q.s[k], q.t[k], &x, &y);
			EXPECT_NEAR(q.x[k], x, 1e-3f) << "corner " << k;
			EXPECT_NEAR(q.y[k], y, 1e-3f) << "corner " << k;
		}
		// Every sample of the original quad that can pick up alpha lies in the kept rectangle.
		float s0 = std::fmin(c.q.s[0], c.q.s[2]), s1 = std::fmax(c.q.s[0], c.q.s[2]);
		float t0 = std::fmin(c.q.t[0], c.q.t[1]), t1 = std::fmax(c.q.t[0], c.q.t[1]);
		for (float u = s0 * N; u <= s1 * N; u += 0.125f)
			for (float v = t0 * N; v <= t1 * N; v += 0.125f)
				if (reachable_alpha(c.p, u, v) > 0) {
					EXPECT_GE(u, lo_s * N) << u << ", " << v;
					EXPECT_LE(u, hi_s * N) << u << ", " << v;
					EXPECT_GE(v, lo_t * N) << u << ", " << v;
					EXPECT_LE(v, hi_t * N) << u << ", " << v;
				}
	}
}

// Quads the trimming cannot follow keep their corners exactly: a shape that is no
// parallelogram, a texel rectangle out of the kit's corner order, and a wrapping it does not
// model.
TEST(PanelCrop, QuadsItCannotFollowAreLeftAsTheyAre)
{
	PANEL_alpha_plane needle = plane({{7, 8, 2, 12, 255}});
	quad bent = square(0, 1, 0, 1, 0);
	bent.x[2] += 5.0f;
	quad shuffled = square(0, 1, 0, 1, 0);
	std::swap(shuffled.s[1], shuffled.s[2]);
	PANEL_alpha_plane mirrored = plane({{7, 8, 2, 12, 255}}, WRAP_OTHER);
	const struct {
		const char* name;
		const PANEL_alpha_plane* p;
		quad q;
	} cases[] = {
	    {"bent quad", &needle, bent},
	    {"corners out of order", &needle, shuffled},
	    {"unknown wrapping at the edge", &mirrored, square(0, 1, 0, 1, 0)},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		quad q = c.q;
		EXPECT_EQ(PANEL_crop_quad(*c.p, q.x, q.y, q.s, q.t), CROP_DRAW);
		for (int k = 0; k < 4; k++) {
			EXPECT_EQ(q.x[k], c.q.x[k]);
			EXPECT_EQ(q.y[k], c.q.y[k]);
			EXPECT_EQ(q.s[k], c.q.s[k]);
			EXPECT_EQ(q.t[k], c.q.t[k]);
		}
	}
}

}  // namespace

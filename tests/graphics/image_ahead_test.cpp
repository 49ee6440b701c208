// Pictures decoded ahead on other threads give each load exactly what it reads by itself:
// the same result, sizes, scratch pixels and alerts, in the same order, also when the loads
// miss files, fall back to a second path or meet damaged files; and the colour bleed by
// running sums equals the rule pixel by pixel. An empty list of loads, as every frame hands
// over when nothing is to be loaded, costs no question to the system.
#include <gtest/gtest.h>
#include <png.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <chrono>
#include <random>
#include <thread>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "platform/sys_cpu.h"
#include "tests/graphics/support/gfx_support.h"

namespace {
// The processor-affinity questions this test program asked the system.
std::atomic<int> affinity_questions{0};
}  // namespace

// The program's own entry point for the question, taken before the C library's: it counts the
// question and asks the kernel as the library does.
extern "C" int sched_getaffinity(pid_t pid, size_t size, cpu_set_t* set) noexcept
{
	affinity_questions++;
	long got = syscall(SYS_sched_getaffinity, pid, size < INT_MAX ? size : (size_t)INT_MAX, set);
	if (got < 0) return -1;
	memset((char*)set + got, 0, size - (size_t)got);
	return 0;
}

namespace {

// What one load left behind.
struct load_result {
	int got;
	float dx_vis, dy_vis, dx_tot, dy_tot;
	std::vector<unsigned char> scratch;  // the region a texture upload would read
	size_t alerts;
	std::string last_alert;
};

// A load made only after the one before it: when that gave 0 (a default image after the
// aircraft's own) or when it gave 1 (the masks after a land texture).
enum { ALWAYS, IF_MISSED, IF_LOADED };

struct load_call {
	int type, id, filter;
	std::string path;
	int when = ALWAYS;
};

class ImagesAhead : public ::testing::Test {
protected:
	std::string dir;
	std::vector<load_call> calls;

	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		dir = GFXT_image_loader_state("ahead");
		write_fixtures();
	}
	void TearDown() override
	{
		OGL_texbmp_prefetch_end();
	}

	void write_png(const std::string& name, int w, int h, int color, unsigned seed)
	{
		int ch = color == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 3;
		png_fixture f{w, h, 8, color, PNG_INTERLACE_NONE, {}, {}, {}, 1.0 / 2.2};
		std::mt19937 rnd(seed);
		for (int k = 0; k < w * h * ch; k++) f.data.push_back((unsigned char)(rnd() % 256));
		// Some clear pixels, so that the bleed has work.
		if (ch == 4)
			for (int k = 3; k < w * h * 4; k += 4 * 3) f.data[(size_t)k] = 0;
		ASSERT_TRUE(GFXT_write_png(dir + name, f));
	}

	void write_fixtures()
	{
		write_png("a.png", 64, 32, PNG_COLOR_TYPE_RGB_ALPHA, 1);
		write_png("b.png", 30, 20, PNG_COLOR_TYPE_RGB, 2);  // not a power of two: padded rows
		write_png("c.png", 128, 128, PNG_COLOR_TYPE_RGB_ALPHA, 3);
		write_png("dflt-1.png", 16, 16, PNG_COLOR_TYPE_RGB_ALPHA, 4);
		write_png("own-2.png", 8, 8, PNG_COLOR_TYPE_RGB_ALPHA, 5);
		write_png("big.png", 1024, 4, PNG_COLOR_TYPE_RGB, 6);
		GFXT_write_bytes(dir + "only_bmp.bmp", GFXT_bmp_bytes(2, 2, {9, 8, 7, 255, 0, 255, 1, 2, 3, 4, 5, 6}));
		std::vector<unsigned char> good = GFXT_read_bytes(dir + "a.png");
		GFXT_write_bytes(dir + "cut.png", std::vector<unsigned char>(good.begin(), good.begin() + (long)good.size() / 2));
		GFXT_write_bytes(dir + "fake.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
		png_fixture wide{1025, 1, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, std::vector<unsigned char>(1025, 3), {}, {}, 0};
		ASSERT_TRUE(GFXT_write_png(dir + "wide.png", wide));

		calls = {
		    {-100, 100, -107, "a.bmp"},        // scaled down at this texture resolution
		    {-100, 468, -110, "a.bmp"},        // the same file, 4 bytes a pixel, full size
		    {-101, 469, -107, "b.bmp"},        // 3 bytes, rows padded to 32
		    {-101, 470, -113, "c.bmp"},        // 1 byte a pixel
		    {-100, 471, -110, "missing.bmp"},  // no file: 0, no alert
		    {-100, 472, -107, "only_bmp.bmp"},
		    {-100, 7942, -110, "own-1.png"},  // own image missing: the default
		    {-100, 7942, -110, "dflt-1.png", IF_MISSED},
		    {-100, 8242, -110, "own-2.png"},  // own image there: no default read
		    {-100, 8242, -110, "dflt-2.png", IF_MISSED},
		    {-100, 8542, -110, "own-3.png"},  // neither
		    {-100, 8542, -110, "dflt-3.png", IF_MISSED},
		    {-100, 20, -108, "c.png"},  // a texture and its mask
		    {-101, 480, -110, "b.png", IF_LOADED},
		    {-100, 21, -108, "missing.png"},  // no texture: no mask
		    {-101, 481, -110, "a.png", IF_LOADED},
		    {-101, 473, -107, "cut.bmp"},   // damaged: the loader's alert
		    {-101, 474, -107, "fake.bmp"},  // no PNG signature
		    {-101, 475, -107, "wide.bmp"},  // refused size
		    {-104, 0, -109, "c.png"},       // composited at the origin
		    {-101, 476, -107, "big.bmp"},
		    {-102, 0, -107, "a.png"},
		};
	}

	load_result one(const load_call& c)
	{
		load_result r{};
		size_t before = GFXT_alerts().size();
		r.got = OGL_texbmp(c.type, c.id, c.filter, c.path);
		r.dx_vis = ren.tex_dx_vis[c.id], r.dy_vis = ren.tex_dy_vis[c.id];
		r.dx_tot = ren.tex_dx_tot[c.id], r.dy_tot = ren.tex_dy_tot[c.id];
		size_t n = (size_t)r.dx_tot * (size_t)r.dy_tot * 4;
		if (c.type == -102 || c.type == -104) n = 1024 * 1024 * 4;
		if (n > 1024 * 1024 * 4) n = 1024 * 1024 * 4;
		r.scratch.assign(scratch_array, scratch_array + n);
		r.alerts = GFXT_alerts().size() - before;
		r.last_alert = r.alerts ? GFXT_alerts().back().lines[0] + "|" + GFXT_alerts().back().lines[1] : "";
		return r;
	}

	// Every load in order; each starts from the same scratch image and size records.
	std::vector<load_result> run(bool ahead)
	{
		std::vector<load_result> out;
		if (ahead) {
			std::vector<tex_request> req;
			for (const load_call& c : calls) {
				if (c.when == ALWAYS) req.push_back({c.type, c.filter, c.path});
				else req.push_back({c.type, c.filter, c.path, (int)req.size() - 1, c.when == IF_LOADED});
			}
			OGL_texbmp_prefetch(req);
			// The workers get a head start, so that most loads find their files done.
			std::this_thread::sleep_for(std::chrono::milliseconds(50));
		}
		int last_got = 0;
		for (const load_call& c : calls) {
			if ((c.when == IF_MISSED && last_got) || (c.when == IF_LOADED && !last_got)) {
				out.push_back(load_result{});
				continue;
			}
			memset(scratch_array, 0x5A, 1024 * 1024 * 4);
			ren.tex_dx_vis[c.id] = ren.tex_dy_vis[c.id] = ren.tex_dx_tot[c.id] = ren.tex_dy_tot[c.id] = 0.0f;
			out.push_back(one(c));
			last_got = out.back().got;
		}
		OGL_texbmp_prefetch_end();
		return out;
	}
};

TEST_F(ImagesAhead, LoadsDecodedAheadEqualLoadsOneByOne)
{
	if (SYS_UsableProcessors() < 2) GTEST_SKIP() << "decoding ahead needs a second processor";
	std::vector<load_result> alone = run(false);
	ASSERT_EQ(GFXT_alerts().size(), 3u);  // cut, fake, wide
	GFXT_reset_alerts();
	// Twice: the decoding threads may take the files in any order between them.
	int served = OGL_texbmp_prefetch_served();
	for (int pass = 0; pass < 2; pass++) {
		std::vector<load_result> ahead = run(true);
		ASSERT_EQ(ahead.size(), alone.size());
		for (size_t k = 0; k < alone.size(); k++) {
			SCOPED_TRACE(calls[k].path);
			EXPECT_EQ(ahead[k].got, alone[k].got);
			EXPECT_EQ(ahead[k].dx_vis, alone[k].dx_vis);
			EXPECT_EQ(ahead[k].dy_vis, alone[k].dy_vis);
			EXPECT_EQ(ahead[k].dx_tot, alone[k].dx_tot);
			EXPECT_EQ(ahead[k].dy_tot, alone[k].dy_tot);
			EXPECT_EQ(ahead[k].alerts, alone[k].alerts);
			EXPECT_EQ(ahead[k].last_alert, alone[k].last_alert);
			EXPECT_TRUE(ahead[k].scratch == alone[k].scratch);
		}
	}
	EXPECT_GT(OGL_texbmp_prefetch_served(), served);
}

TEST_F(ImagesAhead, LoadsOutsideTheListAndAnEarlyEndAreServedAsUsual)
{
	if (SYS_UsableProcessors() < 2) GTEST_SKIP() << "decoding ahead needs a second processor";
	load_result b_alone = one(calls[2]);
	std::vector<tex_request> req = {{-100, -110, "c.png"}, {-101, -107, "b.png"}};
	OGL_texbmp_prefetch(req);
	EXPECT_TRUE(OGL_texbmp_prefetch_active());
	// A load of a listed file at another pixel size, and one not listed at all.
	load_result c3 = one({-101, 470, -113, "c.png"});
	EXPECT_EQ(c3.got, 1);
	load_result b = one(calls[2]);
	EXPECT_TRUE(b.scratch == b_alone.scratch);
	OGL_texbmp_prefetch_end();
	EXPECT_FALSE(OGL_texbmp_prefetch_active());
	// After the end every load reads its file itself.
	EXPECT_EQ(one(calls[0]).got, 1);
	EXPECT_TRUE(GFXT_alerts().empty());
}

TEST_F(ImagesAhead, AnEmptyListEndsTheDecodingAheadWithoutAskingTheSystem)
{
	const struct {
		const char* name;
		bool running;  // a decoding ahead runs when the empty list comes
	} cases[] = {{"nothing running", false}, {"a decoding ahead running", true}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		if (c.running) {
			if (SYS_UsableProcessors() < 2) continue;  // no decoding ahead on one processor
			OGL_texbmp_prefetch({{-100, -110, "c.png"}, {-101, -107, "b.png"}});
			ASSERT_TRUE(OGL_texbmp_prefetch_active());
		}
		int asked = affinity_questions;
		OGL_texbmp_prefetch({});
		EXPECT_EQ(affinity_questions - asked, 0);
		EXPECT_FALSE(OGL_texbmp_prefetch_active());
		// A list with loads still asks how many processors may decode.
		OGL_texbmp_prefetch({{-100, -110, "a.png"}});
		EXPECT_GT(affinity_questions - asked, 0);
		OGL_texbmp_prefetch_end();
	}
}

// The rule the running sums must keep: a clear pixel takes the mean colour of the opaque
// pixels of its 5 x 5 block.
void bleed_by_blocks(unsigned char* rgba, int w, int h)
{
	std::vector<unsigned char> src(rgba, rgba + (size_t)w * h * 4);
	for (int j = 0; j < h; j++)
		for (int i = 0; i < w; i++) {
			unsigned char* p = rgba + ((size_t)j * w + i) * 4;
			if (p[3] != 0) continue;
			int sum[3] = {0, 0, 0}, n = 0;
			for (int y = j - 2; y <= j + 2; y++)
				for (int x = i - 2; x <= i + 2; x++) {
					if (y < 0 || y >= h || x < 0 || x >= w) continue;
					const unsigned char* q = src.data() + ((size_t)y * w + x) * 4;
					if (q[3] == 0) continue;
					for (int c = 0; c < 3; c++) sum[c] += q[c];
					n++;
				}
			if (n)
				for (int c = 0; c < 3; c++) p[c] = (unsigned char)(sum[c] / n);
		}
}

TEST(BleedBySums, EqualsTheBlockRuleOnEveryShapeAndDensity)
{
	const int shapes[][2] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {5, 3}, {3, 5}, {6, 6}, {37, 23}, {64, 16}};
	const int clear_in_8[] = {0, 1, 4, 7, 8};  // none clear .. all clear
	std::mt19937 rnd(7);
	for (const auto& s : shapes)
		for (int density : clear_in_8) {
			SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]) + " clear " + std::to_string(density));
			std::vector<unsigned char> img((size_t)s[0] * s[1] * 4);
			for (size_t k = 0; k < img.size(); k += 4) {
				for (int c = 0; c < 3; c++) img[k + c] = (unsigned char)(rnd() % 256);
				img[k + 3] = (int)(rnd() % 8) < density ? 0 : (unsigned char)(1 + rnd() % 255);
			}
			std::vector<unsigned char> want = img;
			bleed_by_blocks(want.data(), s[0], s[1]);
			OGL_bleed(img.data(), s[0], s[1]);
			EXPECT_TRUE(img == want);
		}
}

}  // namespace

// Image files without OpenGL: PNG and BMP decoding into the scratch image, refusal of bad files,
// sizing, the BMP writer, reduced levels and colour bleed.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstring>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "tests/graphics/support/gfx_support.h"

namespace {

class Images : public ::testing::Test {
protected:
	std::string dir;
	void SetUp() override
	{
		dir = GFXT_image_loader_state("images");
	}
	const unsigned char* px(int x, int y, int row_len, int bytes) const
	{
		return scratch_array + ((size_t)y * row_len + x) * bytes;
	}
	std::string last_alert() const
	{
		return GFXT_alerts().empty() ? "" : GFXT_alerts().back().lines[0];
	}
};

// A 2-D pixel expectation: image x, y counted from the bottom, and RGBA.
struct want_px {
	int x, y;
	unsigned char r, g, b, a;
};

struct png_case {
	const char* name;
	png_fixture fixture;
	int bytes;
	std::vector<want_px> want;
};

std::vector<png_case> png_cases()
{
	const double id = 1.0 / 2.2;  // a gAMA that asks for no correction
	std::vector<png_case> c;
	// Palette, 8 bits: red green / blue white (top row first in the file).
	c.push_back({"palette8",
	             {2, 2, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, {0, 1, 2, 3},
	              {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}, {}, id},
	             4,
	             {{0, 1, 255, 0, 0, 255}, {1, 1, 0, 255, 0, 255}, {0, 0, 0, 0, 255, 255}, {1, 0, 255, 255, 255, 255}}});
	// Palette, 4 bits, with tRNS making entry 0 clear and entry 1 half.
	c.push_back({"palette4_trns",
	             {2, 1, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, {0x01}, {10, 20, 30, 200, 100, 50}, {0, 128}, id},
	             4,
	             {{0, 0, 10, 20, 30, 0}, {1, 0, 200, 100, 50, 128}}});
	// Grey, 8 bits.
	c.push_back({"gray8",
	             {3, 1, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, {0, 128, 255}, {}, {}, id},
	             4,
	             {{0, 0, 0, 0, 0, 255}, {1, 0, 128, 128, 128, 255}, {2, 0, 255, 255, 255, 255}}});
	// Grey, 2 bits: 0 1 2 3 -> 0 85 170 255.
	c.push_back({"gray2",
	             {4, 1, 2, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, {0x1B}, {}, {}, id},
	             3,
	             {{0, 0, 0, 0, 0, 0}, {1, 0, 85, 85, 85, 0}, {2, 0, 170, 170, 170, 0}, {3, 0, 255, 255, 255, 0}}});
	// Grey with a tRNS key: the key value becomes clear.
	c.push_back({"gray8_trns",
	             {2, 1, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, {128, 200}, {}, {0, 128}, id},
	             4,
	             {{0, 0, 128, 128, 128, 0}, {1, 0, 200, 200, 200, 255}}});
	// RGB, 16 bits: stripped to the high byte.
	c.push_back({"rgb16",
	             {1, 1, 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, {0xFF, 0x00, 0x80, 0x7F, 0x12, 0x34}, {}, {}, id},
	             4,
	             {{0, 0, 0xFF, 0x80, 0x12, 255}}});
	// RGBA asked for as RGB: alpha stripped.
	c.push_back({"rgba_as_rgb",
	             {1, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, {9, 8, 7, 10}, {}, {}, id},
	             3,
	             {{0, 0, 9, 8, 7, 0}}});
	// Grey with alpha.
	c.push_back({"gray_alpha",
	             {1, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_INTERLACE_NONE, {77, 33}, {}, {}, id},
	             4,
	             {{0, 0, 77, 77, 77, 33}}});
	// Interlaced RGB, 9 x 9: every pixel encodes its own position.
	png_fixture inter{9, 9, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7, {}, {}, {}, id};
	std::vector<want_px> iw;
	for (int r = 0; r < 9; r++)
		for (int x = 0; x < 9; x++) {
			unsigned char v[3] = {(unsigned char)(x * 20), (unsigned char)(r * 20), (unsigned char)(x + r)};
			inter.data.insert(inter.data.end(), v, v + 3);
			iw.push_back({x, 8 - r, v[0], v[1], v[2], 255});
		}
	c.push_back({"interlaced", inter, 4, iw});
	return c;
}

TEST_F(Images, PngDecodeTableGivesRgbaBottomRowFirst)
{
	for (const png_case& pc : png_cases()) {
		SCOPED_TRACE(pc.name);
		std::string path = dir + pc.name + ".png";
		ASSERT_TRUE(GFXT_write_png(path, pc.fixture));
		int fw = 0;
		ASSERT_EQ(load_png_into_scratch(path, 468, -101, pc.bytes, &fw), 1);
		EXPECT_TRUE(GFXT_alerts().empty()) << last_alert();
		int pow2 = 1;
		while (pow2 < pc.fixture.width) pow2 *= 2;
		EXPECT_EQ(fw, pow2);
		EXPECT_EQ(ren.tex_dx_vis[468], pc.fixture.width);
		EXPECT_EQ(ren.tex_dy_tot[468], pc.fixture.height == 9 ? 16 : (pc.fixture.height == 2 ? 2 : 1));
		for (const want_px& w : pc.want) {
			const unsigned char* p = px(w.x, w.y, fw, pc.bytes);
			EXPECT_EQ(p[0], w.r) << w.x << "," << w.y;
			EXPECT_EQ(p[1], w.g) << w.x << "," << w.y;
			EXPECT_EQ(p[2], w.b) << w.x << "," << w.y;
			if (pc.bytes == 4) { EXPECT_EQ(p[3], w.a) << w.x << "," << w.y; }
		}
	}
}

// A picture short of its power-of-two texture leaves the rest of the texture clear, though a
// bigger picture filled the scratch image before it: a table of picture sizes, each loaded
// after a full white one.
TEST_F(Images, TexturePaddingIsClearAfterABiggerPicture)
{
	const int sizes[][2] = {{10, 6}, {16, 5}, {9, 8}, {1, 1}};
	png_fixture white{16, 16, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, std::vector<unsigned char>(256, 255), {}, {}, 1.0 / 2.2};
	ASSERT_TRUE(GFXT_write_png(dir + "white.png", white));
	for (const auto& wh : sizes) {
		int w = wh[0], h = wh[1];
		SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
		int fw = 0;
		ASSERT_EQ(load_png_into_scratch(dir + "white.png", 7942, -100, 3, &fw), 1);
		png_fixture small{w, h, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, std::vector<unsigned char>((size_t)(w * h), 100), {}, {}, 1.0 / 2.2};
		ASSERT_TRUE(GFXT_write_png(dir + "small.png", small));
		ASSERT_EQ(load_png_into_scratch(dir + "small.png", 7942, -100, 3, &fw), 1);
		int tot_x = (int)ren.tex_dx_tot[7942], tot_y = (int)ren.tex_dy_tot[7942];
		int stray = 0, missing = 0;
		for (int y = 0; y < tot_y; y++)
			for (int x = 0; x < tot_x; x++) {
				int v = px(x, y, fw, 3)[0];
				if (x < w && y < h) missing += v != 100;
				else stray += v != 0;
			}
		EXPECT_EQ(stray, 0);
		EXPECT_EQ(missing, 0);
	}
}

TEST_F(Images, PngWithoutGammaChunkGetsTheDisplayCorrection)
{
	png_fixture f{3, 1, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, {0, 100, 255}, {}, {}, 0.0};
	ASSERT_TRUE(GFXT_write_png(dir + "g.png", f));
	int fw = 0;
	ASSERT_EQ(load_png_into_scratch(dir + "g.png", 468, -101, 4, &fw), 1);
	EXPECT_EQ(px(0, 0, fw, 4)[0], 0);
	EXPECT_NEAR(px(1, 0, fw, 4)[0], win_gamma[100], 1);
	EXPECT_EQ(px(2, 0, fw, 4)[0], 255);
}

TEST_F(Images, ScaledPngIsResampledIntoTheTextureRows)
{
	// A 4 x 4 runway texture at tex_res 3 is read at a quarter: 1 x 1.
	png_fixture f{4, 4, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, std::vector<unsigned char>(16, 60), {}, {}, 1.0 / 2.2};
	f.data[12] = 200;  // bottom-left pixel (file row 3)
	ASSERT_TRUE(GFXT_write_png(dir + "rw.png", f));
	int fw = 0;
	ASSERT_EQ(load_png_into_scratch(dir + "rw.png", 100, -101, 3, &fw), 1);
	EXPECT_EQ(fw, 1);
	EXPECT_EQ(ren.tex_dx_tot[100], 1);
	EXPECT_EQ(px(0, 0, 1, 3)[0], 200);
}

TEST_F(Images, BadPngFilesAreRefusedWithTheLoadersAlert)
{
	png_fixture f{64, 64, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, {}, {}, {}, 1.0 / 2.2};
	for (int k = 0; k < 64 * 64 * 3; k++) f.data.push_back((unsigned char)(k * 7919 % 251));
	ASSERT_TRUE(GFXT_write_png(dir + "good.png", f));
	std::vector<unsigned char> good = GFXT_read_bytes(dir + "good.png");
	EXPECT_EQ(OGL_image_loads(dir + "good.png"), 1);

	struct bad {
		const char* name;
		std::vector<unsigned char> bytes;
		const char* line0;
		const char* line1;  // null: any text
	};
	std::vector<unsigned char> cut(good.begin(), good.begin() + (long)good.size() / 2);
	std::vector<unsigned char> header_only(good.begin(), good.begin() + 20);
	std::vector<unsigned char> bad_crc = good;
	bad_crc[29] ^= 0x55;  // inside the header chunk's CRC
	std::vector<unsigned char> not_png = GFXT_bmp_bytes(1, 1, {1, 2, 3});
	std::vector<unsigned char> garbage_idat = good;
	for (size_t k = 60; k < garbage_idat.size() - 20; k++) garbage_idat[k] = (unsigned char)(k * 31);
	const bad cases[] = {
	    {"cut", cut, "PNG error!", "PNG Read Error, overran end of buffer!"},
	    {"header_only", header_only, "PNG error!", "PNG Read Error, overran end of buffer!"},
	    {"bad_crc", bad_crc, "PNG error!", nullptr},
	    {"garbage", garbage_idat, "PNG error!", nullptr},
	    {"not_png", not_png, "PING-FILE ERROR!", "is_png=!png_sig_cmp(png_io_buf,0,8)"},
	};
	for (const bad& b : cases) {
		SCOPED_TRACE(b.name);
		GFXT_reset_alerts();
		std::string path = dir + b.name + ".png";
		GFXT_write_bytes(path, b.bytes);
		// The look before a load tells the same, without an alert.
		EXPECT_EQ(OGL_image_loads(path), 0);
		EXPECT_TRUE(GFXT_alerts().empty());
		int fw = 0;
		EXPECT_EQ(load_png_into_scratch(path, 468, -101, 3, &fw), -1);
		ASSERT_EQ(GFXT_alerts().size(), 1u);
		EXPECT_EQ(GFXT_alerts()[0].type, 16);  // a damaged file is told, the program goes on
		EXPECT_EQ(GFXT_alerts()[0].lines[0], b.line0);
		if (b.line1) { EXPECT_EQ(GFXT_alerts()[0].lines[1], b.line1); }
	}
}

TEST_F(Images, OversizedPngIsRefusedBeforeDecoding)
{
	png_fixture f{1025, 2, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, std::vector<unsigned char>(2050, 9), {}, {}, 0};
	ASSERT_TRUE(GFXT_write_png(dir + "wide.png", f));
	ren.tex_dx_vis[468] = 77;
	int fw = 0;
	EXPECT_EQ(load_png_into_scratch(dir + "wide.png", 468, -101, 4, &fw), -1);
	ASSERT_FALSE(GFXT_alerts().empty());
	EXPECT_EQ(last_alert(), "Trying to create a texture either less than 1 or greater than 1024!");
	EXPECT_EQ(ren.tex_dx_vis[468], 77);  // nothing recorded
}

TEST_F(Images, PngNamedForABmpIsPreferredAndAMissingFileIsNoError)
{
	GFXT_write_bytes(dir + "pic.bmp", GFXT_bmp_bytes(1, 1, {10, 10, 10}));
	EXPECT_EQ(OGL_texbmp(-102, 0, -107, "pic.bmp"), 1);
	EXPECT_EQ(scratch_array[0], win_gamma[10]);  // only the BMP exists

	png_fixture f{1, 1, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, {250, 0, 0}, {}, {}, 1.0 / 2.2};
	ASSERT_TRUE(GFXT_write_png(dir + "pic.png", f));
	EXPECT_EQ(OGL_texbmp(-102, 0, -107, "pic.bmp"), 1);
	EXPECT_EQ(scratch_array[0], 250);  // the PNG form wins

	EXPECT_EQ(OGL_texbmp(-102, 0, -107, "nothing.bmp"), 0);
	EXPECT_TRUE(GFXT_alerts().empty());

	// A ".png" that is no PNG stops the load; the BMP of that name is not tried.
	GFXT_write_bytes(dir + "fake.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
	GFXT_write_bytes(dir + "fake.bmp", GFXT_bmp_bytes(1, 1, {1, 1, 1}));
	EXPECT_EQ(OGL_texbmp(-102, 0, -107, "fake.bmp"), 0);
	EXPECT_EQ(last_alert(), "PING-FILE ERROR!");
}

TEST_F(Images, BmpRowsArePaddedGammaMappedAndBottomUp)
{
	// 3 x 2: rows of 9 bytes plus 3 of padding.
	std::vector<unsigned char> rgb = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180};
	GFXT_write_bytes(dir + "p.bmp", GFXT_bmp_bytes(3, 2, rgb));
	int fw = 0;
	ASSERT_EQ(load_bmp_into_scratch(dir + "p.bmp", 0, -102, 4, -107, &fw), 1);
	EXPECT_EQ(fw, 1024);
	for (int y = 0; y < 2; y++)
		for (int x = 0; x < 3; x++)
			for (int c = 0; c < 3; c++)
				EXPECT_EQ(px(x, y, 1024, 4)[c], win_gamma[rgb[3 * (y * 3 + x) + c]]);
	EXPECT_EQ(px(2, 1, 1024, 4)[3], 255);
}

TEST_F(Images, ScaledBmpTakesEveryFourthPixelAtEachPixelSize)
{
	// 8 x 4, every pixel its own colour; a runway texture at this resolution is read at a
	// quarter: 2 x 1, from source columns 0 and 4 of the bottom row.
	std::vector<unsigned char> rgb;
	for (int k = 0; k < 32; k++) rgb.insert(rgb.end(), {(unsigned char)(8 * k), (unsigned char)(k + 1), (unsigned char)(255 - k)});
	GFXT_write_bytes(dir + "s.bmp", GFXT_bmp_bytes(8, 4, rgb));
	for (int bytes : {1, 3, 4}) {
		SCOPED_TRACE(bytes);
		memset(scratch_array, 0x77, 64);
		int fw = 0;
		ASSERT_EQ(load_bmp_into_scratch(dir + "s.bmp", 100, -101, bytes, bytes == 1 ? -113 : -107, &fw), 1);
		ASSERT_EQ(fw, 2);
		for (int x = 0; x < 2; x++) {
			const unsigned char* src = &rgb[(size_t)(4 * x) * 3];
			const unsigned char* p = px(x, 0, fw, bytes);
			EXPECT_EQ(p[0], win_gamma[src[0]]) << x;
			if (bytes > 1) {
				EXPECT_EQ(p[1], win_gamma[src[1]]) << x;
				EXPECT_EQ(p[2], win_gamma[src[2]]) << x;
			}
			if (bytes == 4) { EXPECT_EQ(p[3], 255) << x; }
		}
		EXPECT_EQ(scratch_array[2 * bytes], 0x77);  // nothing written past the row
	}
}

TEST_F(Images, BmpAlphaFollowsTheFilterCode)
{
	std::vector<unsigned char> rgb = {255, 0, 255, 30, 60, 90};
	GFXT_write_bytes(dir + "m.bmp", GFXT_bmp_bytes(2, 1, rgb));
	const struct {
		int filter, index;
		unsigned char a0, a1;
	} cases[] = {{-109, 468, 0, 255}, {-111, 468, 0, 255}, {-110, 468, 170, (unsigned char)((win_gamma[30] + win_gamma[60] + win_gamma[90]) / 3)},
	             {-107, 430, 0, 255}};  // paint ids always take the magenta rule
	for (const auto& c : cases) {
		SCOPED_TRACE(c.filter);
		int fw = 0;
		ASSERT_EQ(load_bmp_into_scratch(dir + "m.bmp", c.index, -101, 4, c.filter, &fw), 1);
		EXPECT_EQ(px(0, 0, fw, 4)[3], c.a0);
		EXPECT_EQ(px(1, 0, fw, 4)[3], c.a1);
	}
}

TEST_F(Images, BadBmpFilesAreRefusedAndNeverReadPastTheirEnd)
{
	std::vector<unsigned char> good = GFXT_bmp_bytes(4, 4, std::vector<unsigned char>(48, 7));
	auto with = [&](size_t at, std::vector<unsigned char> v) {
		std::vector<unsigned char> b = good;
		for (size_t k = 0; k < v.size(); k++) b[at + k] = v[k];
		return b;
	};
	struct bad {
		const char* name;
		std::vector<unsigned char> bytes;
		const char* line0;
	};
	const bad cases[] = {
	    {"truncated", std::vector<unsigned char>(good.begin(), good.end() - 5), "Bitmap file is cut short!"},
	    {"header_cut", std::vector<unsigned char>(good.begin(), good.begin() + 30), "Bitmap file is cut short!"},
	    {"not_bm", with(0, {'X', 'Y'}), "Trying to read a texture bitmap that is not a bitmap"},
	    {"too_wide", with(18, {0x01, 0x04, 0, 0}), "Bitmap too wide! (max is 1024)"},
	    {"too_tall", with(22, {0x01, 0x04, 0, 0}), "Bitmap too tall! (max is 1024)"},
	    {"top_down", with(22, {0xFC, 0xFF, 0xFF, 0xFF}), "Trying to create a texture either less than 1 or greater than 1024!"},
	    {"huge_claim", with(18, {0x00, 0x04, 0, 0}), "Bitmap file is cut short!"},
	    {"depth32", with(28, {32, 0}), "Wrong bitmap color depth for texture!"},
	    {"compressed", with(30, {1, 0, 0, 0}), "Bitmap is compressed!"},
	};
	for (const bad& b : cases) {
		SCOPED_TRACE(b.name);
		GFXT_reset_alerts();
		std::string path = dir + b.name + ".bmp";
		GFXT_write_bytes(path, b.bytes);
		int fw = 0;
		EXPECT_EQ(load_bmp_into_scratch(path, 0, -102, 4, -107, &fw), -1);
		ASSERT_FALSE(GFXT_alerts().empty());
		EXPECT_EQ(GFXT_alerts()[0].lines[0], b.line0);
		EXPECT_EQ(GFXT_alerts()[0].type, 16);  // a damaged file is told, the program goes on
	}
}

struct size_case {
	int tex_res, index, type, w, h;
	int dx, dy, tot_x, tot_y;
	const char* alert;  // null when the sizes are accepted
};

TEST_F(Images, SizingFollowsIdsKindsAndTextureResolution)
{
	const size_case cases[] = {
	    {3, 100, -100, 512, 512, 128, 128, 128, 128, nullptr},   // runway: halved twice
	    {3, 203, -100, 512, 512, 512, 512, 512, 512, nullptr},   // cloud layer: kept
	    {3, 428, -100, 1024, 1024, 256, 256, 256, 256, nullptr}, // paint: quartered
	    {3, 7942, -100, 300, 200, 300, 200, 512, 256, nullptr},  // instrument: full size
	    {4, 300, -100, 513, 300, 513, 300, 1024, 512, nullptr},  // vis and tot differ
	    {0, 300, -100, 2, 1024, 1, 512, 1, 512, nullptr},        // never below one pixel
	    {3, 10, -100, 1024, 384, 0, 0, 0, 0, "Wrong size terrain texture!"},
	    {3, 10, -100, 256, 128, 64, 32, 64, 32, nullptr},        // terrain 2:1 accepted
	    {3, 8242, -103, 10, 10, 0, 0, 0, 0, "Bad instrument index!"},
	    {3, 9142, -102, 10, 10, 0, 0, 0, 0, "Trying to bind too low or high a texture index!"},
	    {3, 5, -105, 10, 10, 0, 0, 0, 0, "Trying to creata an invalid texture type!"},
	    {3, 0, -102, 700, 900, 700, 900, 700, 900, nullptr},     // image-only kinds keep 1024 rows
	};
	for (const size_case& c : cases) {
		SCOPED_TRACE(c.index);
		GFXT_reset_alerts();
		mnw.tex_res = c.tex_res;
		int dx = c.w, dy = c.h, ox = 0, oy = 0, fw = 0;
		float s = get_scale("x", c.index, c.type, &dx, &dy, &ox, &oy, &fw);
		if (c.alert) {
			EXPECT_EQ(s, 0.0f);
			EXPECT_EQ(last_alert(), c.alert);
			continue;
		}
		EXPECT_TRUE(GFXT_alerts().empty()) << last_alert();
		EXPECT_EQ(dx, c.dx);
		EXPECT_EQ(dy, c.dy);
		EXPECT_EQ(ren.tex_dx_vis[c.index], c.dx);
		EXPECT_EQ(ren.tex_dx_tot[c.index], c.tot_x);
		EXPECT_EQ(ren.tex_dy_tot[c.index], c.tot_y);
		EXPECT_EQ(fw, c.type <= -102 ? 1024 : c.tot_x);
	}
}

TEST_F(Images, BmpWriterRoundTripsThroughTheReader)
{
	for (int i = 0; i < 256; i++) win_gamma[i] = (unsigned char)i;  // compare bytes as written
	const int sizes[][2] = {{4, 3}, {3, 2}, {1, 5}};
	for (const auto& sz : sizes) {
		SCOPED_TRACE(sz[0]);
		int w = sz[0], h = sz[1];
		std::vector<unsigned char> pic((size_t)w * h * 3);
		for (size_t k = 0; k < pic.size(); k++) pic[k] = (unsigned char)(k * 37 + 11);
		memcpy(scratch_array, pic.data(), pic.size());
		OGL_make_bmp(dir + "rt.bmp", w, h);
		std::vector<unsigned char> file = GFXT_read_bytes(dir + "rt.bmp");
		size_t stride = ((size_t)w * 3 + 3) & ~(size_t)3;
		ASSERT_EQ(file.size(), 54 + stride * h);
		EXPECT_EQ(file[0], 'B');
		EXPECT_EQ(file[1], 'M');
		EXPECT_EQ(file[18], w);
		EXPECT_EQ(file[22], h);
		EXPECT_EQ(file[28], 24);
		EXPECT_EQ(file[54], pic[2]);  // blue first
		int fw = 0;
		ASSERT_EQ(load_bmp_into_scratch(dir + "rt.bmp", 0, -102, 4, -107, &fw), 1);
		for (int y = 0; y < h; y++)
			for (int x = 0; x < w; x++)
				for (int c = 0; c < 3; c++) ASSERT_EQ(px(x, y, 1024, 4)[c], pic[3 * (y * w + x) + c]);
	}
	// A full-width screenshot: 54 + 3 x 1024 x 768 bytes.
	OGL_make_bmp(dir + "big.bmp", 1024, 768);
	EXPECT_EQ(GFXT_read_bytes(dir + "big.bmp").size(), 54u + 2359296u);
}

TEST_F(Images, CompositingBlendsByAlphaAndSumsAlpha)
{
	// The panel picture below: grey, alpha 100.
	for (int k = 0; k < 4 * 1024 * 4; k += 4) scratch_array[k] = scratch_array[k + 1] = scratch_array[k + 2] = 100, scratch_array[k + 3] = 100;
	png_fixture f{2, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, {200, 0, 0, 255, 0, 200, 0, 0}, {}, {}, 1.0 / 2.2};
	ASSERT_TRUE(GFXT_write_png(dir + "over.png", f));
	int fw = 0;
	ASSERT_EQ(load_png_into_scratch(dir + "over.png", 0, -104, 4, &fw), 1);
	EXPECT_EQ(px(0, 0, 1024, 4)[0], 200);
	EXPECT_EQ(px(0, 0, 1024, 4)[3], 255);  // 255 + 100 saturates
	EXPECT_EQ(px(1, 0, 1024, 4)[1], 100);  // alpha 0 leaves the colour below
	EXPECT_EQ(px(1, 0, 1024, 4)[3], 100);
	EXPECT_EQ(px(2, 0, 1024, 4)[0], 100);  // beyond the picture: untouched
}

TEST_F(Images, InstrumentImagesAreScaledAndCentredOnTheirPanelSlot)
{
	memset(scratch_array, 0, 1024 * 1024 * 4);
	veh[0].ins_size[5] = 0.5f;
	veh[0].ins_x[5] = 100.0f;
	veh[0].ins_y[5] = 50.0f;
	png_fixture f{4, 4, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, {}, {}, {}, 1.0 / 2.2};
	for (int k = 0; k < 16; k++) f.data.insert(f.data.end(), {250, 10, 10, 255});
	ASSERT_TRUE(GFXT_write_png(dir + "ins.png", f));
	int fw = 0;
	ASSERT_EQ(load_png_into_scratch(dir + "ins.png", 7942 + 5, -103, 4, &fw), 1);
	EXPECT_EQ(px(99, 49, 1024, 4)[0], 250);  // 2 x 2 at (100 - 1, 50 - 1)
	EXPECT_EQ(px(100, 50, 1024, 4)[0], 250);
	EXPECT_EQ(px(101, 50, 1024, 4)[0], 0);
	EXPECT_EQ(px(98, 49, 1024, 4)[0], 0);
	// A slot size that makes no sense leaves the picture at full size.
	veh[0].ins_size[5] = NAN;
	memset(scratch_array, 0, 1024 * 1024 * 4);
	ASSERT_EQ(load_png_into_scratch(dir + "ins.png", 7942 + 5, -103, 4, &fw), 1);
	EXPECT_EQ(px(101, 51, 1024, 4)[0], 250);
	veh[0].ins_size[5] = 0;
}

TEST(Mipmaps, BoxFilterHalvesEachSideAndRepeatsASingleRow)
{
	unsigned char col[8] = {0, 10, 20, 30, 40, 50, 60, 70};  // 1 x 8, one byte a pixel
	int w = 1, h = 8, nw, nh;
	const int want_h[3] = {4, 2, 1};
	const unsigned char first[3] = {5, 15, 35};  // (0+0+10+10)/4, then (5+5+25+25)/4 ...
	for (int k = 0; k < 3; k++) {
		OGL_box_reduce(col, w, h, 1, &nw, &nh);
		EXPECT_EQ(nw, 1);
		EXPECT_EQ(nh, want_h[k]);
		EXPECT_EQ(col[0], first[k]);
		w = nw, h = nh;
	}
	// 4 x 2 RGB: each new pixel is the truncated mean of its 2 x 2 block.
	unsigned char img[4 * 2 * 3];
	for (int k = 0; k < 24; k++) img[k] = (unsigned char)(k * 10);
	OGL_box_reduce(img, 4, 2, 3, &nw, &nh);
	EXPECT_EQ(nw, 2);
	EXPECT_EQ(nh, 1);
	EXPECT_EQ(img[0], (0 + 30 + 120 + 150) / 4);
	EXPECT_EQ(img[3], (60 + 90 + 180 + 210) / 4);
}

TEST(Bleed, TransparentPixelsTakeTheColourOfOpaqueNeighboursWithinTwo)
{
	const int W = 8, H = 1;
	unsigned char img[W * H * 4] = {};
	img[0] = 255, img[3] = 255;  // pixel 0: opaque red; the rest clear black
	OGL_bleed(img, W, H);
	EXPECT_EQ(img[4 * 1 + 0], 255);
	EXPECT_EQ(img[4 * 2 + 0], 255);
	EXPECT_EQ(img[4 * 3 + 0], 0);  // three away: unchanged
	EXPECT_EQ(img[4 * 1 + 3], 0);  // alpha stays clear

	unsigned char mix[3 * 4] = {200, 0, 0, 255, 0, 0, 0, 0, 0, 100, 0, 255};
	OGL_bleed(mix, 3, 1);
	EXPECT_EQ(mix[4], 100);  // mean of 200 and 0 over the two opaque neighbours
	EXPECT_EQ(mix[5], 50);
}

}  // namespace

// The texture stages of the aircraft build: the image names, the loads with their fallbacks
// and flags, the paint templates and touch-ups, and the shadow with the aircraft's extent.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "platform/sys_files.h"
#include "aircraft/ACF_geo.h"
#include "aircraft/ACF_paint.h"
#include "tests/render/support/plane_support.h"

namespace {

// Gives each test a folder of its own for image files and records uploads and alerts in place of
// real ones. A test clears an aircraft, writes the images it wants to exist, calls load_plane_geo,
// and then looks at which texture numbers were loaded and from which path.
class PlaneTex : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		mnw.tex_res = 5;
		folder = PS_make_folder();
		PS_record();
	}
	void TearDown() override
	{
		PS_stop();
		PS_drop_folder(folder);
		// The template tests switch to the other program kind, so it is set back here and does not
		// carry over to whatever runs next.
		app_kind = APP_VOLARIN;
	}
	// The aircraft's own image with this suffix, in the system's form.
	std::string own(const char* suffix) { return SYS_ResolvePath(app_path + "Aircraft:Test:test" + suffix); }
	std::string folder;
};

TEST_F(PlaneTex, TwelveNamesFromTheAircraftPath)
{
	PS_clear_aircraft(1);
	strcpy(veh[1].path, "X:Y:plane.acf");
	plane_tex_names n;
	PTEX_names(1, &n);
	// The two arrays are matched by position, so a new name has to be added at the same place in
	// both. The last four characters of the aircraft path, here ".acf", are dropped before the
	// suffix is added.
	const std::string got[12] = {n.paint1_path, n.paint1_pathLIT, n.paint2_path, n.paint2_pathLIT,
	                             n.panel_test_nearest_path, n.panel_test_nearest_path_LIT, n.panel_test_linear_path,
	                             n.panel_test_linear_path_LIT, n.panel_blend_linear_path, n.panel_compass_rose_path,
	                             n.panel_HSI_rose_path, n.prop_path};
	const char* want[12] = {"_paint.bmp", "_paint_LIT.bmp", "_paint2.bmp", "_paint2_LIT.bmp", "_test_nearest.bmp",
	                        "_test_nearest_LIT.bmp", "_test_linear.bmp", "_test_linear_LIT.bmp", "_blend_linear.bmp",
	                        "_compass_rose.bmp", "_HSI_rose.bmp", "_prop.bmp"};
	for (int k = 0; k < 12; k++) EXPECT_EQ(got[k], std::string("X:Y:plane") + want[k]) << k;
	strcpy(veh[1].path, "a.b");  // four characters or fewer stay whole
	PTEX_names(1, &n);
	EXPECT_EQ(n.paint1_path, "a.b_paint.bmp");
}

TEST_F(PlaneTex, PaintsNightFormsAndStockImages)
{
	PS_clear_aircraft(0);
	PS_write_bmp(own("_paint.bmp"), 64, 64, 200, 10, 10);
	// The flags start at 1 although neither night image exists, so that the zeros checked below
	// prove that the load cleared them. The same goes for old_cus_layers, which falls to 0 because
	// there are no legacy panel images.
	veh[0].has_litemap_tex_1 = veh[0].has_litemap_tex_2 = 1;
	veh[0].old_cus_layers = 1;
	load_plane_geo(1, 0, 0, 0);
	ASSERT_NE(PS_upload_of(424), nullptr);
	EXPECT_NE(PS_upload_of(424)->path.find("test_paint"), std::string::npos);
	ASSERT_NE(PS_upload_of(426), nullptr);
	EXPECT_NE(PS_upload_of(426)->path.find("blank"), std::string::npos) << "no paint 2: the blank stock image";
	EXPECT_EQ(PS_upload_of(425), nullptr) << "a missing night form leaves its texture alone";
	EXPECT_EQ(veh[0].has_litemap_tex_1, 0);
	EXPECT_EQ(veh[0].has_litemap_tex_2, 0);
	ASSERT_NE(PS_upload_of(218), nullptr);
	EXPECT_NE(PS_upload_of(218)->path.find("prop_disc"), std::string::npos);
	EXPECT_EQ(veh[0].old_cus_layers, 0);
	for (int t = 470; t <= 476; t++) EXPECT_EQ(PS_upload_of(t), nullptr) << t;
	EXPECT_TRUE(PS_alerts.empty());
}

TEST_F(PlaneTex, OtherAircraftUseTheirOwnNumbersOnly)
{
	PS_clear_aircraft(3);
	PS_write_bmp(own("_paint.bmp"), 32, 32, 1, 2, 3);
	PS_write_bmp(own("_paint_LIT.bmp"), 32, 32, 1, 2, 3);
	PS_write_bmp(own("_paint2.bmp"), 32, 8, 1, 2, 3);
	PS_write_bmp(own("_paint2_LIT.bmp"), 32, 8, 1, 2, 3);
	PS_write_bmp(own("_test_nearest.bmp"), 32, 32, 1, 2, 3);
	// Odd values chosen to be recognised afterwards: loading aircraft 3 must leave the legacy flag
	// alone both in its own slot and in the user's slot 0.
	veh[0].old_cus_layers = 7;
	veh[3].old_cus_layers = 5;
	load_plane_geo(1, 0, 0, 3);
	// Each aircraft has four paint numbers in a row starting from 424, so aircraft 3 begins at 424
	// + 3 x 4 = 436. The propeller and legacy panel numbers are loaded for aircraft 0 alone, even
	// though a legacy image exists here.
	for (int t = 436; t <= 439; t++) EXPECT_NE(PS_upload_of(t), nullptr) << t;
	EXPECT_EQ(veh[3].has_litemap_tex_1, 1);
	EXPECT_EQ(veh[3].has_litemap_tex_2, 1);
	EXPECT_EQ(PS_upload_of(218), nullptr);
	for (int t = 470; t <= 476; t++) EXPECT_EQ(PS_upload_of(t), nullptr) << t;
	EXPECT_EQ(veh[0].old_cus_layers, 7);
	EXPECT_EQ(veh[3].old_cus_layers, 5);
}

TEST_F(PlaneTex, LegacyPanelImagesAndTheirStockImages)
{
	PS_clear_aircraft(0);
	PS_write_bmp(own("_test_nearest.bmp"), 32, 32, 1, 2, 3);
	load_plane_geo(1, 0, 0, 0);
	// One legacy image is enough to set the flag, and then the whole range 470 to 476 is filled. A
	// missing night image takes its day image first, and the other gaps take stock pictures.
	EXPECT_EQ(veh[0].old_cus_layers, 1);
	ASSERT_NE(PS_upload_of(470), nullptr);
	ASSERT_NE(PS_upload_of(471), nullptr);
	EXPECT_NE(PS_upload_of(471)->path.find("test_test_nearest.bmp"), std::string::npos) << "the day image stands in";
	for (int t = 472; t <= 476; t++) {
		ASSERT_NE(PS_upload_of(t), nullptr) << t;
		EXPECT_NE(PS_upload_of(t)->path.find("legacy custom panels"), std::string::npos) << t;
	}
}

// Legacy images are shared with other users: one that cannot be used gets a notice and the
// stock image, and the others still load.
TEST_F(PlaneTex, UnusableLegacyImagesGetANoticeAndTheirStockImage)
{
	PS_clear_aircraft(0);
	PS_write_bmp(own("_test_nearest.bmp"), 64, 64, 1, 2, 3);
	PS_write_bmp(own("_test_linear.bmp"), 300, 256, 1, 2, 3);  // not a power of two
	PS_write_bmp(own("_HSI_rose.bmp"), 2048, 16, 1, 2, 3);     // over 1024
	std::ofstream(own("_compass_rose.bmp")) << "not an image at all, only some words";
	load_plane_geo(1, 0, 0, 0);
	EXPECT_EQ(veh[0].old_cus_layers, 1);
	ASSERT_NE(PS_upload_of(470), nullptr);
	EXPECT_NE(PS_upload_of(470)->path.find("test_test_nearest"), std::string::npos);
	// 473 is the night form of 472. Its day image is unusable, so it cannot serve as the
	// replacement, and both end up with stock pictures. The good image at 470 shows that the
	// failures do not stop the rest.
	for (int t : {472, 473, 475, 476}) {
		ASSERT_NE(PS_upload_of(t), nullptr) << t;
		EXPECT_NE(PS_upload_of(t)->path.find("legacy custom panels"), std::string::npos) << t;
	}
	int notices = 0;
	for (const auto& a : PS_alerts) {
		EXPECT_NE(a.type, 17) << "no fatal alert: " << a.lines[0];
		notices++;
	}
	// Three bad files give three notices: falling back a second time for the night form at 473
	// must not report the same day image again.
	EXPECT_EQ(notices, 3) << "one notice for each unusable image";
}

TEST_F(PlaneTex, WeaponImagesByAircraftAndSlot)
{
	PS_clear_aircraft(2);
	veh[2].wpn[5].type = 1;
	strcpy(veh[2].wpn_name[5], "bomb.wpn");
	std::string path;
	get_wpn_path(2, "bomb.wpn", &path);
	// The image is written beside the weapon file, under its name with the last four characters
	// exchanged for ".bmp". An empty path would put it somewhere else, so the test stops here in
	// that case.
	ASSERT_FALSE(path.empty());
	PS_write_bmp(SYS_ResolvePath(path.substr(0, path.size() - 4) + ".bmp"), 16, 16, 9, 9, 9);
	load_plane_geo(1, 0, 0, 2);
	// Slot 5 of aircraft 2 has number 7754, and the empty slot 4 before it would have 7753.
	ASSERT_NE(PS_upload_of(7754), nullptr);
	EXPECT_NE(PS_upload_of(7754)->path.find("bomb"), std::string::npos);
	EXPECT_EQ(PS_upload_of(7753), nullptr) << "an empty slot loads nothing";
}

TEST_F(PlaneTex, NoTexturesLoadNothingAndKeepTheFlags)
{
	PS_clear_aircraft(0);
	PS_write_bmp(own("_paint.bmp"), 32, 32, 1, 2, 3);
	veh[0].has_litemap_tex_1 = 1;
	veh[0].old_cus_layers = 1;
	// With the first argument 0 the texture stage is skipped entirely. The flags describe what was
	// loaded earlier, so they have to survive a rebuild of the geometry alone.
	load_plane_geo(0, 0, 0, 0);
	EXPECT_TRUE(PS_uploads.empty());
	EXPECT_EQ(veh[0].has_litemap_tex_1, 1);
	EXPECT_EQ(veh[0].old_cus_layers, 1);
}

// Files that exist but that the loader would stop the program over: a notice naming the file,
// once, and the stock image in its place; a night form counts as missing.
TEST_F(PlaneTex, UnusableImagesAreReportedOnceAndReplaced)
{
	PS_clear_aircraft(0);
	// Three ways to be unusable: plain text, a file with the right first two letters but an
	// all-zero header, and a file of no length. The second gets past a check of the signature and
	// has to be caught by its sizes.
	struct {
		const char* suffix;
		std::string bytes;
	} bad[] = {{"_paint.bmp", "not an image at all"},
	           {"_paint_LIT.bmp", std::string("BM") + std::string(60, '\0')},
	           {"_prop.bmp", ""}};
	for (auto& b : bad) {
		// Opening a file for writing does not create its folder, so the folder is made first;
		// otherwise the write would fail without a word and the image would count as missing.
		std::filesystem::create_directories(std::filesystem::path(own(b.suffix)).parent_path());
		std::ofstream(own(b.suffix), std::ios::binary) << b.bytes;
	}
	// A 2048-pixel-wide bitmap header.
	PS_write_bmp(own("_paint2.bmp"), 4, 4, 1, 2, 3);
	{
		std::fstream f(own("_paint2.bmp"), std::ios::in | std::ios::out | std::ios::binary);
		// The width of a bitmap is stored at byte 18, lowest byte first, so 00 08 00 00 reads as
		// 2048. The pixels remain those of a 4 x 4 image; it is the header that has to be refused.
		f.seekp(18);
		const unsigned char wide[4] = {0x00, 0x08, 0, 0};
		f.write((const char*)wide, 4);
	}
	load_plane_geo(1, 0, 0, 0);
	// The second load meets the same bad files and must add no notices, which the count of 3 below
	// confirms.
	load_plane_geo(1, 0, 0, 0);
	EXPECT_NE(PS_upload_of(424)->path.find("blank"), std::string::npos);
	EXPECT_NE(PS_upload_of(426)->path.find("blank"), std::string::npos);
	EXPECT_EQ(PS_upload_of(425), nullptr);
	EXPECT_EQ(veh[0].has_litemap_tex_1, 0);
	int notices = 0;
	for (const PS_alert& a : PS_alerts) {
		EXPECT_EQ(a.type, 16) << a.lines[0];
		notices++;
	}
	// paint, its night form and paint 2; the empty propeller file has no image to report.
	EXPECT_EQ(notices, 3);
	// The second line of an alert carries the file name. Checking for paint 2 also shows that the
	// altered header was noticed and not simply treated as a missing file.
	bool named = false;
	for (const PS_alert& a : PS_alerts) named |= a.lines[1].find("test_paint2.bmp") != std::string::npos;
	EXPECT_TRUE(named);
}

// ---------------------------------------------------------------- templates

class PaintTemplate : public PlaneTex {
protected:
	// Right wing 1 (part 9) of three elements; `flags` marks which carry an aileron.
	void wing_with_ailerons(int p, int e0, int e1, int e2)
	{
		PS_clear_aircraft(p);
		PS_wing(p, 9, 3, 6.0f, 2.0f);
		veh[p].ail1[9][0] = e0;
		veh[p].ail1[9][1] = e1;
		veh[p].ail1[9][2] = e2;
		// The aileron's span covers all three elements, so the element flags alone decide where it
		// appears. It takes a quarter of the chord at both ends.
		veh[p].ail1_elR[9] = 0.0f;
		veh[p].ail1_elT[9] = 3.0f;
		veh[p].ail1_cratR = veh[p].ail1_cratT = 0.25f;
		// Set after the part is described and before the load. The three zeros build the geometry
		// that PTEX_draw_part needs without writing any template file.
		app_kind = APP_CRAFTFORGE;
		load_plane_geo(0, 0, 0, p);
	}
	std::vector<unsigned char> draw(int p, int en)
	{
		// The image starts out as grey 100, so any pixel that still reads 100 was not touched by
		// the drawing. The part is drawn straight into this buffer, three bytes to a pixel.
		std::vector<unsigned char> img(1024 * 1024 * 3, 100);
		PTEX_draw_part(p, en, PTEX_NEW, img.data(), 1024, 1024);
		return img;
	}
	static int count_row(const std::vector<unsigned char>& img, int j, int grey)
	{
		int n = 0;
		// Looks at the first of the three bytes only, which is enough because the template colours
		// it counts are greys.
		for (int i = 0; i < 1024; i++) n += img[((size_t)j * 1024 + i) * 3] == grey;
		return n;
	}
};

TEST_F(PaintTemplate, AileronOnTheMiddleElementOnly)
{
	wing_with_ailerons(0, 0, 1, 0);
	std::vector<unsigned char> img = draw(0, 9);
	float s1, s2, t1, t2;
	plane_paint_rect(9, &s1, &s2, &t1, &t2);
	int j1 = (int)t1, j2 = (int)t2, rows = j2 - j1;
	// The three elements share the rows equally. The bounds leave out a few rows around each
	// border between elements, because the black end lines fall there and would upset both the
	// middle and the outer counts.
	int mid_lo = j1 + rows / 3 + 2, mid_hi = j1 + 2 * rows / 3 - 2;
	for (int j = j1; j <= j2; j++) {
		bool middle = j >= mid_lo && j <= mid_hi;
		bool outer = j < j1 + rows / 3 - 1 || j > j1 + 2 * rows / 3 + 1;
		if (middle) {
			EXPECT_GT(count_row(img, j, 200), 0) << "surface behind the hinge, row " << j;
			EXPECT_EQ(count_row(img, j, 0), 1) << "one hinge column, row " << j;
		}
		if (outer) {
			EXPECT_EQ(count_row(img, j, 200), 0) << j;
			EXPECT_EQ(count_row(img, j, 0), 0) << j;
			EXPECT_GT(count_row(img, j, 255), 0) << "white surface, row " << j;
		}
	}
	// The surface's spanwise ends: a black run from the hinge to the trailing edge.
	int ends = 0;
	// Inside the aileron a row has a single black pixel, the hinge. A row with more than three is
	// one of the end lines, and there must be one at each end of the middle element.
	for (int j = j1; j <= j2; j++) ends += count_row(img, j, 0) > 3;
	EXPECT_EQ(ends, 2);
}

TEST_F(PaintTemplate, WingWithoutSurfacesHasNoSurfaceOrHingePixels)
{
	wing_with_ailerons(0, 0, 0, 0);
	std::vector<unsigned char> img = draw(0, 9);
	int grey200 = 0, black = 0, white = 0;
	// Steps by whole pixels over the entire image, not just the part's rectangle, so a stray hinge
	// or surface pixel anywhere fails. The white count guards against passing on an empty drawing.
	for (size_t k = 0; k < img.size(); k += 3) {
		grey200 += img[k] == 200;
		black += img[k] == 0;
		white += img[k] == 255;
	}
	EXPECT_EQ(grey200, 0);
	EXPECT_EQ(black, 0);
	EXPECT_GT(white, 1000);
}

TEST_F(PaintTemplate, NewTemplatesBesideExistingPaintGetNew)
{
	wing_with_ailerons(0, 0, 1, 0);
	PS_write_bmp(own("_paint.bmp"), 1024, 1024, 7, 7, 7);
	// The second argument asks for new templates. Paint 1 exists, so its template goes to a name
	// with "new" added at the end; paint 2 does not, so its template takes the plain name.
	load_plane_geo(0, 1, 0, 0);
	int w, h;
	std::vector<unsigned char> rgb;
	ASSERT_TRUE(PS_read_bmp(own("_paint.bmpnew"), &w, &h, &rgb));
	EXPECT_EQ(w, 1024);
	EXPECT_EQ(h, 1024);
	// The first pixel lies outside the drawn parts and shows the template's background of 100,
	// while the existing paint still has its 7.
	EXPECT_EQ(rgb[0], 100);
	ASSERT_TRUE(PS_read_bmp(own("_paint.bmp"), &w, &h, &rgb));
	EXPECT_EQ(rgb[0], 7) << "the paint itself is untouched";
	ASSERT_TRUE(PS_read_bmp(own("_paint2.bmp"), &w, &h, &rgb)) << "no paint 2: its plain name";
	EXPECT_EQ(w, 1024);
	EXPECT_EQ(h, 256);
}

TEST_F(PaintTemplate, TouchUpChecksBothSizesBeforeWriting)
{
	wing_with_ailerons(0, 0, 1, 0);
	PS_write_bmp(own("_paint.bmp"), 1024, 1024, 7, 7, 7);
	PS_write_bmp(own("_paint2.bmp"), 1024, 512, 7, 7, 7);
	// The third argument asks for the touch-up. Paint 1 has the right size and paint 2 has twice
	// the height it should, so writing paint 1 before looking at paint 2 would leave the pair half
	// changed.
	load_plane_geo(0, 0, 1, 0);
	ASSERT_FALSE(PS_alerts.empty());
	EXPECT_EQ(PS_alerts[0].type, 16) << "a notice: the program goes on";
	EXPECT_EQ(PS_alerts[0].lines[0], "Aircraft-2 texture not 1024x 256!");
	EXPECT_EQ(PS_alerts[0].lines[1], "It must be!");
	int w, h;
	std::vector<unsigned char> rgb;
	ASSERT_TRUE(PS_read_bmp(own("_paint.bmp"), &w, &h, &rgb));
	EXPECT_EQ(rgb[0], 7) << "paint 1 is not rewritten when paint 2 is wrong";
}

TEST_F(PaintTemplate, TouchUpTrimsAndKeepsTheFormItWasRead)
{
	wing_with_ailerons(0, 0, 1, 0);
	// Paint 1 only as a PNG: the touch-up goes back to the PNG, not to a bitmap beside it.
	PS_write_bmp(own("_paint.bmp"), 1024, 1024, 40, 50, 60);
	OGL_texbmp(-100, 424, -107, app_path + "Aircraft:Test:test_paint.bmp");
	// The bitmap is read in, written out again as a PNG and then removed, which leaves the PNG as
	// the one form of paint 1 on disk.
	OGL_make_png(app_path + "Aircraft:Test:test_paint.png", 1024, 1024);
	std::filesystem::remove(own("_paint.bmp"));
	load_plane_geo(0, 0, 1, 0);
	EXPECT_FALSE(std::filesystem::exists(own("_paint.bmp")));
	ASSERT_TRUE(std::filesystem::exists(own("_paint.png")));
	// Reads the touched-up PNG back into scratch_array, where the pixels are examined below.
	// Another load before then would overwrite them.
	ASSERT_EQ(OGL_texbmp(-100, 424, -107, app_path + "Aircraft:Test:test_paint.png"), 1);
	// On a row of the middle element the paint keeps its colour but for the black hinge.
	float s1, s2, t1, t2;
	plane_paint_rect(9, &s1, &s2, &t1, &t2);
	int j = (int)((t1 + t2) / 2), black = 0, kept = 0;
	// The paint's value is taken from the first pixel of the row and not written as a number, so
	// the test does not depend on which colour channel is stored first. The checks below make sure
	// that it is neither the template's grey nor its white.
	unsigned char paint = scratch_array[((size_t)j * 1024 + (int)s1) * 3];
	for (int i = (int)s1; i < (int)s2; i++) {
		unsigned char c = scratch_array[((size_t)j * 1024 + i) * 3];
		black += c == 0;
		kept += c == paint;
	}
	EXPECT_NE(paint, 100);
	EXPECT_NE(paint, 255);
	EXPECT_EQ(black, 1);
	// The whole row apart from the one hinge pixel must match, so neither white fill nor the grey
	// of the surface may have replaced the paint.
	EXPECT_EQ(kept, (int)s2 - (int)s1 - 1);
	// Without a paint 2 the touch-up writes a grey one under its plain name.
	int w, h;
	std::vector<unsigned char> rgb;
	ASSERT_TRUE(PS_read_bmp(own("_paint2.bmp"), &w, &h, &rgb));
	EXPECT_EQ(w, 1024);
	EXPECT_EQ(h, 256);
	EXPECT_EQ(rgb[0], 100);
}

// ---------------------------------------------------------------- shadow

class Shadow : public PlaneTex {
protected:
	// Reads the fourth byte of a four-byte pixel. The result belongs to the most recent load with
	// textures on, and dim has to be the shadow size used by that load.
	int alpha(int dim, int i, int j) { return scratch_array[((size_t)j * dim + i) * 4 + 3]; }
};

TEST_F(Shadow, SizeFollowsTheResolutionSetting)
{
	struct {
		// The side doubles with each step from 32, so 3 gives 32 x 8 = 256, and it stops at 512
		// from step 4 on.
		int tex_res, dim;
	} cases[] = {{0, 32}, {3, 256}, {4, 512}, {7, 512}};
	for (auto c : cases) {
		PS_clear_aircraft(1);
		mnw.tex_res = c.tex_res;
		// Without this the search could find the upload of the previous case and compare the wrong
		// size.
		PS_uploads.clear();
		load_plane_geo(1, 0, 0, 1);
		const PS_upload* u = PS_upload_of(181);
		ASSERT_NE(u, nullptr) << c.tex_res;
		EXPECT_EQ(u->dx, c.dim);
		EXPECT_EQ(u->dy, c.dim);
	}
}

TEST_F(Shadow, EmptyAircraftKeepsTheSmallestSizeAndIsClear)
{
	PS_clear_aircraft(1);
	mnw.tex_res = 0;
	load_plane_geo(0, 0, 0, 1);
	EXPECT_FLOAT_EQ(veh[1].size_x, 0.01f);
	EXPECT_FLOAT_EQ(veh[1].size_z, 0.01f);
	load_plane_geo(1, 0, 0, 1);
	// Drawing the shadow widens the extent by four pixels over the image size, here 36 / 32, so
	// 0.01 becomes 0.01125. The load before it, without textures, leaves the size as measured.
	EXPECT_FLOAT_EQ(veh[1].size_x, 0.01f * 36.0f / 32.0f);
	EXPECT_FLOAT_EQ(veh[1].size_tot, sqrtf(2.0f) * 0.01f * 36.0f / 32.0f);
	for (int k = 0; k < 32 * 32; k++) ASSERT_EQ(scratch_array[k * 4 + 3], 0) << k;
}

TEST_F(Shadow, WingSetsSizesAndDarkensItsQuadrilateral)
{
	PS_clear_aircraft(1);
	PS_wing(1, 9, 2, 8.0f, 2.0f, 1.0f, 0.0f);
	load_plane_geo(0, 0, 0, 1);
	// The root stands 1 out and the wing is 8 long, which gives 9. The chord of 2 lies a quarter
	// ahead of z = 0 and three quarters behind it, so the greater reach is 1.5.
	EXPECT_NEAR(veh[1].size_x, 9.0f, 1e-4f);
	EXPECT_NEAR(veh[1].size_z, 1.5f, 1e-4f);
	mnw.tex_res = 3;
	load_plane_geo(1, 0, 0, 1);
	EXPECT_NEAR(veh[1].size_x, 9.0f * 260.0f / 256.0f, 1e-3f);
	// Mid-span at the quarter chord is inside; the left side is clear.
	float col = (5.0f / veh[1].size_x * 0.5f + 0.5f) * 256.0f, row = 0.5f * 256.0f;
	EXPECT_GT(alpha(256, (int)col, (int)row), 240);
	EXPECT_EQ(alpha(256, 40, (int)row), 0);
	// A failed wing neither darkens nor counts.
	flt[1].fail_stat[126 + 9] = 6;
	load_plane_geo(0, 0, 0, 1);
	EXPECT_FLOAT_EQ(veh[1].size_x, 0.01f);
}

TEST_F(Shadow, PointedNoseFillsAsTriangles)
{
	PS_clear_aircraft(1);
	PS_body(1, 45, 1.0f, -5.0f);
	// The 18 points of the first ring are drawn together into one, so the four-sided faces behind
	// it lose a side. Filling must cope with those triangles and leave no hole at the nose.
	for (int r = 0; r < 18; r++) veh[1].body_X[45][0][r] = veh[1].body_Y[45][0][r] = 0.0f;  // the point
	mnw.tex_res = 3;
	load_plane_geo(1, 0, 0, 1);
	EXPECT_NEAR(veh[1].size_z, 6.0f * 260.0f / 256.0f, 1e-3f);
	// Half way along the nose cone, on the centre line: covered.
	float row = (0.5f - (-4.5f) / veh[1].size_z * 0.5f) * 256.0f;
	EXPECT_GT(alpha(256, 128, (int)row), 240);
}

TEST_F(Shadow, CantedNacelleTurnsItsFrontTowardsPlusX)
{
	PS_clear_aircraft(1);
	PS_body(1, 53, 0.01f, -5.5f);
	veh[1].side_cant_init[0] = 10.0f;
	load_plane_geo(0, 0, 0, 1);
	// The body is made very thin so that the turn decides the width: 5.5 x sin 10 = 0.955, plus
	// 0.01 x cos 10, makes 0.965. With the cant back at zero only the radius of 0.01 is left.
	EXPECT_NEAR(veh[1].size_x, 5.5f * sinf(10.0f * con.degtorad) + 0.01f * cosf(10.0f * con.degtorad), 2e-3f);
	veh[1].side_cant_init[0] = 0.0f;
	load_plane_geo(0, 0, 0, 1);
	EXPECT_NEAR(veh[1].size_x, 0.01f, 1e-4f);
}

// A 4 x 4 RGB PNG whose chunks and checksums are all sound but whose rows name filter type 5,
// which does not exist: the header passes any look at it, only the decode fails.
std::string png_with_bad_filter()
{
	// PNG stores its numbers with the highest byte first, so the bytes are laid out by shifting
	// and do not depend on the machine's own order.
	auto be32 = [](uint32_t v) {
		return std::string{(char)(v >> 24), (char)(v >> 16), (char)(v >> 8), (char)v};
	};
	auto chunk = [&](const std::string& type, const std::string& data) {
		std::string td = type + data;
		// The checksum covers the type and the data but not the length, while the length counts
		// the data alone. Mixing these up would make the file fail before its rows are ever
		// decoded.
		uint32_t crc = (uint32_t)crc32(0, (const Bytef*)td.data(), (uInt)td.size());
		return be32((uint32_t)data.size()) + td + be32(crc);
	};
	std::string rows;
	// Each row is one filter byte followed by 12 bytes for four RGB pixels. The 5 is the single
	// fault in the file.
	for (int y = 0; y < 4; y++) rows += std::string(1, '\x05') + std::string(12, '\x40');
	uLongf packed_size = compressBound((uLong)rows.size());
	std::string packed(packed_size, '\0');
	compress((Bytef*)packed.data(), &packed_size, (const Bytef*)rows.data(), (uLong)rows.size());
	// compress() sets packed_size to the length it really used, so the spare room from
	// compressBound is cut off before the chunk is measured.
	packed.resize(packed_size);
	// The explicit length of 5 is needed because the text contains zero bytes, at which the string
	// would otherwise end. The values mean 8 bits per channel and RGB colour, followed by three
	// fields at zero.
	const std::string ihdr = be32(4) + be32(4) + std::string("\x08\x02\x00\x00\x00", 5);
	return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", packed) + chunk("IEND", "");
}

// The PNG form is read before the bitmap: a damaged one, as a paint or a legacy panel image,
// is a notice that names the PNG, and the stock picture takes its place.
TEST_F(PlaneTex, APngThatDoesNotDecodeIsANoticeNamingIt)
{
	PS_clear_aircraft(0);
	const std::string bad = png_with_bad_filter();
	ASSERT_LT(bad.size(), 100u);
	for (const char* suffix : {"_paint.png", "_test_nearest.png"}) {
		std::filesystem::create_directories(std::filesystem::path(own(suffix)).parent_path());
		std::ofstream(own(suffix), std::ios::binary) << bad;
	}
	PS_write_bmp(own("_test_nearest.bmp"), 32, 32, 1, 2, 3);  // passed over: the PNG comes first
	PS_write_bmp(own("_test_linear.bmp"), 32, 32, 1, 2, 3);
	load_plane_geo(1, 0, 0, 0);
	ASSERT_NE(PS_upload_of(424), nullptr);
	EXPECT_NE(PS_upload_of(424)->path.find("blank"), std::string::npos);
	ASSERT_NE(PS_upload_of(470), nullptr);
	// The damaged PNG is not followed by a try of the sound bitmap beside it: the stock picture is
	// used directly. The good image at 472 still loads.
	EXPECT_NE(PS_upload_of(470)->path.find("legacy custom panels"), std::string::npos);
	ASSERT_NE(PS_upload_of(472), nullptr);
	EXPECT_NE(PS_upload_of(472)->path.find("test_test_linear"), std::string::npos);
	std::vector<std::string> named;
	for (const PS_alert& a : PS_alerts) {
		EXPECT_EQ(a.type, 16) << a.lines[0] << " " << a.lines[1];
		named.push_back(a.lines[1]);
	}
	// Exactly two, one for each damaged file. The names are then searched for in any order, so the
	// test does not depend on which image is loaded first.
	ASSERT_EQ(named.size(), 2u);
	for (const char* file : {"test_paint.png", "test_test_nearest.png"}) {
		bool found = false;
		for (const std::string& n : named) found |= n.find(file) != std::string::npos;
		EXPECT_TRUE(found) << file;
	}
}

}  // namespace

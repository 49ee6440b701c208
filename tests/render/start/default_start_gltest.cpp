// The default start ("KSBD", the trainer on the runway) drawn by the whole simulator at noon
// and at midnight, compared with the reviewed reference pictures in tests/fixtures/render.
//
// The simulator runs in a copy of this program inside a private installation (it finds its
// data beside its executable); the copy writes its two pictures there and this process
// compares them. The pictures are compared at half size (2 x 2 pixel means, which hides
// single-pixel rasterisation differences between drivers): a pixel differs when any channel
// is more than 24 levels off; the picture matches when at most 1 % of its pixels differ and
// the mean difference over all channels stays under 3 levels; at night, besides, no tile of the
// picture loses, gains or moves a quarter of its lights.
//
// New references, after a reviewed change of the picture (terrain, airports, panel): run this
// test with VL_WRITE_REFERENCES=1; it writes the pictures into tests/fixtures/render and passes.
// Look at them before committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/render/start/default_start.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_crop.h"
#include "panel/p_hold.h"
#include "panel/p_keep.h"
#include "platform/sys_rand.h"
#include "render/auto_scenery.h"
#include "render/hl_scene.h"
#include "render/hl_terrain.h"
#include "render/sky.h"
#include "render/vtx_batch.h"
#include "scenery/hl_scenery_hooks.h"
#include "tests/support/rgb_png.h"
#include "world/OBJ_DRAW.h"

namespace {

using picture = rgb_picture;

const char* kFixtures = VL_SOURCE_DIR "/tests/fixtures/render/";

// In the copy: start, let the smoothed camera and colours settle, draw each hour.
void draw_in_child()
{
	DS_start();
	const struct {
		const char* name;
		float hour;
	} hours[] = {{"noon", 12.0f}, {"night", 0.0f}};
	for (auto& h : hours) {
		DS_solar_time(h.hour);
		DS_frames(5, 0.05f);
		picture p;
		p.rgb = DS_read_rgb(&p.w, &p.h);
		ASSERT_TRUE(write_png(std::string("default_start_") + h.name + ".png", p));
	}
}

void compare(const std::string& name, const picture& got_full)
{
	std::string ref_path = std::string(kFixtures) + "default_start_" + name + ".png";
	picture got = half_size(got_full);
	if (getenv("VL_WRITE_REFERENCES")) {
		ASSERT_TRUE(write_png(ref_path, got)) << ref_path;
		std::printf("wrote %s\n", ref_path.c_str());
		return;
	}
	picture ref;
	ASSERT_TRUE(read_png(ref_path, &ref)) << "no reference " << ref_path << " (VL_WRITE_REFERENCES=1 makes it)";
	ASSERT_EQ(ref.w, got.w) << name;
	ASSERT_EQ(ref.h, got.h) << name;
	picture_difference diff = compare_pictures(ref, got);
	double share = diff.share, mean = diff.mean;
	std::printf("%s: %.3f %% of the pixels differ, mean difference %.3f\n", name.c_str(), share * 100, mean);
	EXPECT_LE(share, 0.01) << name << ": " << share * 100 << " % of the pixels differ";
	EXPECT_LT(mean, 3.0) << name << ": mean difference " << mean;
	// The lights are a few hundred pixels: compared where they are, so that missing ones fail.
	if (name == "night") EXPECT_LE(worst_light_share(ref, got), 0.25) << "the lights at night";
}

}  // namespace

TEST(DefaultStart, NoonAndMidnightMatchTheirReferences)
{
	if (DS_is_child()) {
		draw_in_child();
		return;
	}
	std::string dir = DS_make_installation("default_start");
	int status = DS_run_test_copy(dir, "DefaultStart.NoonAndMidnightMatchTheirReferences");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	for (const char* name : {"noon", "night"}) {
		picture p;
		if (status == 0 && read_png(dir + "default_start_" + name + ".png", &p)) compare(name, p);
		else ADD_FAILURE() << "no picture " << name;
	}
	DS_remove_installation(dir);
}

// Parked with the brakes set, the aircraft stays on its wheels: it neither floats away (no
// gravity at the aircraft) nor sinks, rolls or tips over in the first ten seconds.
TEST(DefaultStart, TheAircraftStaysParkedOnTheRunway)
{
	if (DS_is_child()) {
		DS_start();
		DS_frames(20, 0.05f);
		double ele0 = flt[0].dob_ele, x0 = flt[0].dob_x, z0 = flt[0].dob_z;
		float the0 = flt[0].the;
		DS_frames(200, 0.05f);
		EXPECT_NEAR(flt[0].dob_ele, ele0, 0.05);
		EXPECT_NEAR(flt[0].dob_x, x0, 0.05);
		EXPECT_NEAR(flt[0].dob_z, z0, 0.05);
		EXPECT_NEAR(flt[0].the, the0, 0.2f);
		EXPECT_LT(std::fabs(flt[0].vy), 0.05f);
		EXPECT_LT(flt[0].y_agl_mtr, 3.0f);
		return;
	}
	std::string dir = DS_make_installation("parked");
	EXPECT_EQ(DS_run_test_copy(dir, "DefaultStart.TheAircraftStaysParkedOnTheRunway"), 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

// The sky and the world are not drawn in the window rows that the opaque cockpit background
// covers, and the background itself only round its texels with alpha: the picture stays the
// same to the last bit, wherever the panel is looked up or down. Each look-up is drawn twice
// from the same state (frame period 0, the random sequence put back), with and without the cuts.
TEST(DefaultStart, RowsUnderThePanelAreCutWithoutChangingThePicture)
{
	if (DS_is_child()) {
		DS_start();
		DS_solar_time(12.0f);
		DS_frames(5, 0.05f);
		int slot = OGL_view_slot();
		const float offsets[3] = {mnw.look_up_UP[slot], mnw.look_up_CTR[slot], mnw.look_up_DN[slot]};
		for (int mode = 0; mode < 3; mode++) {
			mnw.look_up_mode = mode;
			mnw.look_up = offsets[mode];
			mnw.prd_FM = 0.0f;
			uint32_t seed = SYS_rand_state();
			std::vector<unsigned char> got[2];
			int hidden = 0;
			for (int cut = 1; cut >= 0; cut--) {
				SYS_rand_restore(seed);
				SCN_set_hidden_cut(cut);
				OGL_set_background_in_parts(cut);
				if (cut) hidden = SCN_rows_hidden_by_panel();
				WORLD_scene_all_cases();
				int w, h;
				got[cut] = DS_read_rgb(&w, &h);
			}
			SCN_set_hidden_cut(1);
			OGL_set_background_in_parts(1);
			long differing = 0;
			for (size_t i = 0; i < got[0].size(); i++) differing += got[0][i] != got[1][i];
			EXPECT_EQ(differing, 0) << "look-up mode " << mode << ", offset " << offsets[mode];
			if (mode == 1) EXPECT_GT(hidden, mnw.y_res_now / 3) << "the trainer's panel hides the lower rows";
		}
		return;
	}
	std::string dir = DS_make_installation("hidden_rows");
	EXPECT_EQ(DS_run_test_copy(dir, "DefaultStart.RowsUnderThePanelAreCutWithoutChangingThePicture"), 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

// The default start's frame drawn with a drawing switch on and off, at an hour of solar time,
// from the same random state: the two pictures, [1] with the switch on, and what probe (when
// given) says after each frame. The switch is left on. The slower displays are drawn in both
// frames: a picture kept from a frame before would show the engines' values of then.
static void DS_frames_with_switch(float hour, void (*set)(int), std::vector<unsigned char> got[2],
                                  int (*probe)() = nullptr, int probed[2] = nullptr)
{
	PANEL_set_keep(0);
	DS_solar_time(hour);
	DS_frames(5, 0.05f);
	mnw.prd_FM = 0.0f;
	uint32_t seed = SYS_rand_state();
	for (int on = 1; on >= 0; on--) {
		SYS_rand_restore(seed);
		set(on);
		WORLD_scene_all_cases();
		if (probe) probed[on] = probe();
		int w, h;
		got[on] = DS_read_rgb(&w, &h);
	}
	set(1);
	PANEL_set_keep(1);
}

// Instrument quads trimmed to their texels with alpha (and drawn unblended where opaque) give
// the picture drawn with the whole quads, by day and by night (the lit layers): a texture
// coordinate interpolated from the trimmed corners may round a filter weight the other way,
// one level of one colour, in a few pixels at most; nothing else changes.
TEST(DefaultStart, TrimmedInstrumentQuadsKeepThePicture)
{
	if (DS_is_child()) {
		DS_start();
		for (float hour : {12.0f, 0.0f}) {
			std::vector<unsigned char> got[2];
			DS_frames_with_switch(hour, PANEL_set_crop, got);
			ASSERT_EQ(got[0].size(), got[1].size());
			long differing = 0;
			int worst = 0;
			for (size_t i = 0; i < got[0].size(); i++) {
				int d = std::abs((int)got[0][i] - (int)got[1][i]);
				differing += d != 0;
				worst = std::max(worst, d);
			}
			EXPECT_LE(worst, 1) << "hour " << hour;
			EXPECT_LT(differing, 400) << "hour " << hour;
			std::printf("hour %.0f: %ld channel values differ, by %d at most\n", hour, differing, worst);
		}
		return;
	}
	std::string dir = DS_make_installation("trimmed_quads");
	EXPECT_EQ(DS_run_test_copy(dir, "DefaultStart.TrimmedInstrumentQuadsKeepThePicture"), 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

// Drawing paths that must give the very picture of the plain one, by day and by night: instrument
// quads held back and sent grouped by texture (each from the first copy of its picture drawn in
// the pass); terrain cells wholly outside the drawn part of the window (beside the view or under
// the panel) passed over, base strips and layers; a cloud-shadow layer whose texture holds no
// image left out of the terrain; the cockpit background's opaque foot copied in from the pixels
// kept of the frame before, which must really be taken; the sky drawn after the ground only
// where the ground left the far plane (the aurora by night behind the mountains); the stars'
// sky cells outside the view passed over; the near plane's depth written first over the boxes
// of window pixels the opaque background covers (the pillars, the band above the foot), which
// must really be written; the placed objects' small levels sent from copies of their display
// commands rather than from their lists, which must really be sent so; the terrain's and the
// pavement's vertices drawn from arrays rather than one by one, which must really be drawn so;
// the automatic trees, lights, forest patches and objects wholly outside the view passed over.
TEST(DefaultStart, FasterDrawingPathsKeepThePictureExactly)
{
	if (DS_is_child()) {
		struct path_case {
			const char* what;
			void (*set)(int);
			int (*taken)();  // whether the path was taken in the frame; null: not asked
			int taken_at_night = 1;  // 0: the path is only asked to be taken by day
		};
		const path_case cases[] = {
		    {"held instrument quads", PANEL_set_hold, nullptr},
		    {"terrain cells off the window passed over", TERRAIN_set_screen_cull, nullptr},
		    {"terrain's empty cloud-shadow layer left out", TERRAIN_set_empty_layer_skip, nullptr},
		    {"background foot copied", OGL_set_background_copy, OGL_background_foot_copied},
		    {"sky drawn after the ground", SCN_set_sky_after_ground, nullptr},
		    {"star cells outside the view passed over", SKY_set_star_cull, nullptr},
		    {"world behind the background's opaque boxes rejected at the near plane", SCN_set_near_cover,
		     [] { return SCN_near_cover_boxes() > 0 ? 1 : 0; }},
		    {"small object levels sent from their copies, not their lists", OBJ_set_direct,
		     [] { return OBJ_direct_sent() > 0 ? 1 : 0; }},
		    {"automatic scenery outside the view passed over", AUTO_set_cull,
		     [] { return AUTO_culled() > 0 ? 1 : 0; }},
		    {"balloons outside the view passed over (they fly by day only)", SCN_set_balloon_cull,
		     [] { return SCN_balloons_culled() > 0 ? 1 : 0; }, 0},
		    {"terrain and pavement vertices drawn from arrays", BATCH_set_arrays, [] {
			     static long before = 0;
			     long now = BATCH_array_draws();
			     int drawn = now > before;
			     before = now;
			     return drawn;
		     }},
		};
		DS_start();
		for (const path_case& c : cases)
			for (float hour : {12.0f, 0.0f}) {
				std::vector<unsigned char> got[2];
				int taken[2] = {};
				DS_frames_with_switch(hour, c.set, got, c.taken, taken);
				if (c.taken && (hour > 0.0f || c.taken_at_night)) {
					EXPECT_EQ(taken[1], 1) << c.what << ", hour " << hour << ": not taken";
					EXPECT_EQ(taken[0], 0) << c.what << ", hour " << hour;
				}
				ASSERT_EQ(got[0].size(), got[1].size());
				long differing = 0;
				for (size_t i = 0; i < got[0].size(); i++) differing += got[0][i] != got[1][i];
				EXPECT_EQ(differing, 0) << c.what << ", hour " << hour;
			}
		return;
	}
	std::string dir = DS_make_installation("exact_paths");
	EXPECT_EQ(DS_run_test_copy(dir, "DefaultStart.FasterDrawingPathsKeepThePictureExactly"), 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

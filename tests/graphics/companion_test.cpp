// What the drawing kit does differently in the companion programs, without a display: the
// colour setters ignore the simulator's global alpha and night vision, pictures load at their
// own size, the splash banner names the running program and the bitmap progress line comes at
// each program's own rate.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "tests/graphics/support/gfx_support.h"

namespace {

const int every_kind[] = {APP_VOLARIN, APP_CRAFTFORGE, APP_TERRAFORGE, APP_PREPDESK,
                          APP_WINGSHAPER};

class Companion : public ::testing::Test {
protected:
	int saved_kind = APP_VOLARIN;
	void SetUp() override
	{
		saved_kind = app_kind;
		GFXT_capture_alerts();
		GFXT_reset_alerts();
		OGL_init_scratch();
		OGL_init_colors();
	}
	void TearDown() override
	{
		app_kind = saved_kind;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
	}
	std::string last_alert() const
	{
		return GFXT_alerts().empty() ? "" : GFXT_alerts().back().lines[0];
	}
};

TEST_F(Companion, ColourSettersTintButIgnoreGlobalAlphaAndNightVision)
{
	// Tint 0.5, global alpha 0.5, night vision on: the simulator applies all three, the
	// companions only the tint.
	const struct {
		int kind;
		int use_index;  // 1: OGL_index_rgba(index, a); 0: OGL_rgba_color(rgb, a, is_light)
		int index;
		float rgb[3];
		int is_light;
		float a;
		float want[4];
	} cases[] = {
	    {APP_VOLARIN, 1, 43, {}, 0, 1.0f, {0, 1, 0, 0.5f}},
	    {APP_VOLARIN, 1, 4, {}, 0, 1.0f, {0, 1, 0, 0.5f}},  // 3 x 0.35 held at 1
	    {APP_VOLARIN, 0, 0, {1, 0.5f, 0}, 1, 0.8f, {0, 1, 0, 0.4f}},
	    {APP_CRAFTFORGE, 1, 43, {}, 0, 1.0f, {1, 1, 1, 1}},
	    {APP_TERRAFORGE, 1, 4, {}, 0, 0.9f, {0.35f, 0.35f, 0.35f, 0.9f}},
	    {APP_PREPDESK, 1, 38, {}, 0, 1.0f, {0.5f, 0.5f, 0.5f, 1}},
	    {APP_WINGSHAPER, 1, 39, {}, 0, 0.5f, {1, 1, 1, 0.5f}},
	    {APP_CRAFTFORGE, 0, 0, {1, 0.5f, 0}, 1, 0.8f, {1, 0.5f, 0, 0.8f}},
	    {APP_WINGSHAPER, 0, 0, {1, 0.5f, 0}, 0, 0.8f, {0.5f, 0.25f, 0, 0.8f}},
	};
	OGL_assigncolor(38, 1, 1, 1);
	OGL_assigncolor(39, 1, 1, 1);
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << "kind " << c.kind << " index " << c.index);
		app_kind = c.kind;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.5f;
		ren.current_alpha = 0.5f;
		ren.night_vision_on = 1;
		float out[4];
		if (c.use_index)
			OGL_index_rgba(c.index, c.a, out);
		else
			OGL_rgba_color(c.rgb[0], c.rgb[1], c.rgb[2], c.a, c.is_light, out);
		for (int k = 0; k < 4; k++) EXPECT_NEAR(out[k], c.want[k], 1e-5f) << "component " << k;
	}
}

TEST_F(Companion, BitmapProgressLineComesAtEachProgramsRate)
{
	const struct {
		int kind, type, index, shown;
	} cases[] = {
	    {APP_VOLARIN, -100, 16, 1},    {APP_VOLARIN, -100, 20, 0},    {APP_VOLARIN, -100, 0, 1},
	    {APP_CRAFTFORGE, -100, 15, 1}, {APP_CRAFTFORGE, -100, 16, 0}, {APP_TERRAFORGE, -100, 12, 1},
	    {APP_TERRAFORGE, -100, 15, 0}, {APP_TERRAFORGE, -100, 468, 1}, {APP_PREPDESK, -100, 7, 1},
	    {APP_WINGSHAPER, -100, 469, 1}, {APP_PREPDESK, -101, 8, 0},   {APP_WINGSHAPER, -102, 0, 0},
	    {APP_CRAFTFORGE, -101, 10, 0},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << "kind " << c.kind << " type " << c.type << " id " << c.index);
		app_kind = c.kind;
		EXPECT_EQ(OGL_load_shows_progress(c.type, c.index), c.shown);
	}
}

TEST_F(Companion, CompanionsLoadEveryPictureAtItsOwnSize)
{
	// tex_res 3 halves every picture of the simulator and halves ids 0 to 177 once more.
	veh[0].ins_size[5] = 0.5f;
	veh[0].ins_x[5] = 100.0f;
	veh[0].ins_y[5] = 50.0f;
	const struct {
		int type, index, w, h;
		int sim_dx, sim_ox;           // simulator: scaled width and placement
		const char* sim_alert;        // simulator alert, null when accepted
		int comp_dx, comp_tot_x;      // companions: width and texture width
	} cases[] = {
	    {-100, 100, 512, 512, 128, 0, nullptr, 512, 512},   // runway
	    {-101, 300, 600, 200, 300, 0, nullptr, 600, 1024},  // reduced, then power of two
	    {-100, 10, 1024, 384, 0, 0, "Wrong size terrain texture!", 1024, 1024},
	    {-103, 7947, 40, 20, 20, 90, nullptr, 40, 40},      // slot 5: centred at 100, half size
	};
	for (int kind : every_kind) {
		for (const auto& c : cases) {
			SCOPED_TRACE(testing::Message() << "kind " << kind << " id " << c.index);
			app_kind = kind;
			mnw.tex_res = 3;
			GFXT_reset_alerts();
			int dx = c.w, dy = c.h, ox = -7, oy = -7, fw = 0;
			float s = get_scale("x", c.index, c.type, &dx, &dy, &ox, &oy, &fw);
			if (kind == APP_VOLARIN) {
				if (c.sim_alert) {
					EXPECT_EQ(s, 0.0f);
					EXPECT_EQ(last_alert(), c.sim_alert);
					continue;
				}
				EXPECT_EQ(dx, c.sim_dx);
				if (c.type == -103) {
					EXPECT_EQ(ox, c.sim_ox);
				}
				continue;
			}
			EXPECT_TRUE(GFXT_alerts().empty()) << last_alert();
			EXPECT_EQ(s, 1.0f);
			EXPECT_EQ(dx, c.comp_dx);
			EXPECT_EQ(dy, c.h);
			EXPECT_EQ(ren.tex_dx_tot[c.index], c.comp_tot_x);
			if (c.type == -103) {
				EXPECT_EQ(ox, 0);
				EXPECT_EQ(oy, 0);
			}
		}
	}
	// A slot outside the panel is refused in every program.
	for (int kind : every_kind) {
		app_kind = kind;
		GFXT_reset_alerts();
		int dx = 10, dy = 10, ox = 0, oy = 0, fw = 0;
		EXPECT_EQ(get_scale("x", 8242, -103, &dx, &dy, &ox, &oy, &fw), 0.0f);
		EXPECT_EQ(last_alert(), "Bad instrument index!");
	}
	veh[0].ins_size[5] = 0;
	veh[0].ins_x[5] = veh[0].ins_y[5] = 0;
}

TEST_F(Companion, SplashBannerNamesTheRunningProgram)
{
	const struct {
		int kind;
		const char* banner;
	} cases[] = {
	    {APP_VOLARIN, "Volarin 7.61"},       {APP_CRAFTFORGE, "Craftforge 7.61"},
	    {APP_TERRAFORGE, "Terraforge 7.61"}, {APP_PREPDESK, "Prepdesk 7.61"},
	    {APP_WINGSHAPER, "Wingshaper 7.61"}, {99, "Volarin 7.61"},
	};
	for (const auto& c : cases) {
		app_kind = c.kind;
		EXPECT_EQ(MACIBM_splash_banner(), c.banner);
	}
}

}  // namespace

// The flight plan filing window on a real OpenGL context: each frame is one call of the
// window's routine with a scripted mouse; closing it files the plan with the controller.
// Its picture is compared with the reviewed one in tests/fixtures/windows
// (VL_WRITE_REFERENCES=1 writes it).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "control/SIM_MAIN.h"
#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_DISPLAY.h"
#include "shell/hl_shell.h"
#include "tests/support/kit_screen_gl.h"
#include "tests/windows/support/window_gl.h"
#include "windows/WIN_PLN.h"
#include "world/IO_apt.h"

namespace {

vec_rwy_struct runway(const char* num, float psi)
{
	vec_rwy_struct r{};
	r.lat = 34.7f;
	r.lon = -117.2f;
	std::memcpy(r.num_str, num, 3);
	r.psi_true = psi;
	r.len = 1500;
	return r;
}

class PlanWindow : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		KITGL_use_kit_texts();
		ASSERT_TRUE(KITGL_open_screen("pln_window_gl", &tmp));
		CON_set_conversions();
		mnw.menu_up = -1;
		mnw.entry_field = -1;
		mnw.mouse_clicked = mnw.now_dragging = 0;
		mnw.prd_UI = 0.05f;
		mnw.real_time = 100.0f;
		mnw.top_win = 24;
		mnw.voice_avail = 0;
		// The trainer at a field; the destination KBBB has four runways, one of them not a runway.
		std::memset(&veh[0], 0, sizeof veh[0]);
		std::strcpy(veh[0].tailnum, "N172SP");
		std::strcpy(veh[0].name, "Trainer.acf");
		veh[0].Vne_kts = 160;
		flt[0] = flt_struct{};
		flt[0].dob_lat = 34.5;
		flt[0].dob_lon = -117.5;
		std::memset(&fpl, 0, sizeof fpl);
		std::memset(&atc, 0, sizeof atc);
		fpl.ifr = fpl.mr = 1;
		std::strcpy(fpl.dep_id_str, "KAAA");
		std::strcpy(fpl.arr_id_str, "KBBB");
		fpl.cruise_alt = 8000;
		std::strcpy(atc.callsign_for_us, "Trainer");
		mnw.locl_time = 9 * 3600 + 30 * 60;
		mnw.zulu_time = 14 * 3600 + 5 * 60;
		vec_apt.clear();
		vec_apt.resize(2);
		std::strcpy(vec_apt[0].apt_id, "KAAA");
		vec_apt[0].apt_name = "Alpha Field";
		vec_apt[0].rwy.push_back(runway("09L", 90));
		std::strcpy(vec_apt[1].apt_id, "KBBB");
		vec_apt[1].apt_name = "Bravo Strip";
		for (auto [n, p] : {std::pair{"09 ", 90.f}, std::pair{"xxx", 0.f}, std::pair{"13 ", 130.f}, std::pair{"18L", 180.f},
		                    std::pair{"18R", 180.f}})
			vec_apt[1].rwy.push_back(runway(n, p));
		APT_rebuild_hash();
	}
	void TearDown() override
	{
		mnw.mouse_clicked = mnw.now_dragging = 0;
		mnw.top_win = 0;
		shell_svc.window_closing = nullptr;
		vec_apt.clear();
		APT_rebuild_hash();
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
	// One frame of the window at the screen's corner, clicked at (x, y) when asked.
	void frame(float x = -100, float y = -100, int click = 0)
	{
		mnw.win_x = mnw.win_y = 0;
		stl.win_name = stl.text[369];
		WINGL_frame(manage_pln, 590, 356, x, y, click, 0);
	}
};

TEST_F(PlanWindow, RulesAndAddressExcludeEachOther)
{
	struct Case {
		float x, y;
		int *on, *off;
	} cases[] = {{100, 299, &fpl.vfr, &fpl.ifr}, {100, 319, &fpl.ifr, &fpl.vfr},
	             {200, 299, &fpl.mrs, &fpl.mr}, {200, 319, &fpl.mr, &fpl.mrs}};
	for (const Case& c : cases) {
		frame(c.x, c.y, 1);
		EXPECT_EQ(*c.on, 1) << c.x << "," << c.y;
		EXPECT_EQ(*c.off, 0) << c.x << "," << c.y;
	}
	// Unticking leaves both clear.
	frame(100, 319, 1);
	EXPECT_EQ(fpl.ifr + fpl.vfr, 0);
}

TEST_F(PlanWindow, TypedIdentifierAndCruiseAltitudeAreWrittenBack)
{
	frame(465, 259, 1);
	ASSERT_EQ(mnw.entry_field, 1);
	std::strcpy(g_cs_input, "kbbb");
	frame();
	EXPECT_STREQ(fpl.arr_id_str, "KBBB");
	frame(260 + 5, 255 + 15, 1);  // the ten-thousands digit up
	EXPECT_EQ(fpl.cruise_alt, 18000);
	EXPECT_NE(PLN_request_text().find("cruising at 18000 feet"), std::string::npos);
}

// 0 ft is no cruise altitude: a click that would bring a filed altitude down to 0 is refused,
// while other steps, and the first altitude typed into a new flight's plan, are taken.
TEST_F(PlanWindow, CruiseAltitudeIsNeverSetToZero)
{
	struct Case {
		int start;
		float x, y;
		int want;
	} cases[] = {
	    {1000, 275, 245, 1000},  // thousands down to 0: refused
	    {8000, 265, 245, 8000},  // ten-thousands down, held at the field's 0: refused
	    {1000, 285, 245, 900},   // hundreds down
	    {0, 275, 270, 1000},     // a new flight's plan gets its first altitude
	};
	for (const Case& c : cases) {
		fpl.cruise_alt = c.start;
		frame(c.x, c.y, 1);
		EXPECT_EQ(fpl.cruise_alt, c.want) << c.start << " clicked at " << c.x << "," << c.y;
	}
}

TEST_F(PlanWindow, RunwayButtonsInColumnsAndNoneForAnUnknownAirport)
{
	// Runways 0, 2 and 3 fill the first column (y 220 to 120); runway 4 starts the second at x 200.
	frame(200, 224, 1);
	EXPECT_EQ(atc.plan_apt_wrl, 1);
	EXPECT_EQ(atc.plan_rwy_wrl, 4);
	EXPECT_EQ(atc.plan_rwy_dir, 0);
	frame(100, 164, 1);
	EXPECT_EQ(atc.plan_rwy_wrl, 2);
	EXPECT_EQ(atc.plan_rwy_dir, 1);
	frame(100, 124, 1);
	EXPECT_EQ(atc.plan_rwy_wrl, 3);
	EXPECT_EQ(atc.plan_rwy_dir, 1);

	std::strcpy(fpl.arr_id_str, "ZZZZ");
	atc.plan_apt_wrl = 7;
	frame(100, 224, 1);
	EXPECT_EQ(atc.plan_rwy_wrl, 3) << "no buttons";
	EXPECT_EQ(atc.plan_apt_wrl, 7);
}

TEST_F(PlanWindow, ClosingFilesThePlanOrAnswersThatTheAirportIsUnknown)
{
	shell_svc.window_closing = SIM_window_closing;
	MACIBM_startwind(0, "fram ATC");
	EXPECT_EQ(fpl.onfile, 1);
	EXPECT_EQ(fpl.activated, 0);
	EXPECT_EQ(atc.plan_apt_wrl, 1);

	std::strcpy(fpl.arr_id_str, "ZZZZ");
	fpl.onfile = 0;
	MACIBM_startwind(24, "fram ATC");
	MACIBM_startwind(0, "fram ATC");
	EXPECT_EQ(fpl.onfile, 0);
	EXPECT_EQ(stl.verbal_string, "Trainer one seven two sierra papa I am unable to find an airport with that identifier. "
	                             "You will need to file to an airport that I have in my computer.");
}

TEST_F(PlanWindow, PictureMatchesTheReviewedOne)
{
	mnw.win_x = (1024.0f - 590) * 0.5f, mnw.win_y = (768.0f - 356) * 0.5f;
	stl.win_name = stl.text[369];
	WINGL_expect_reference(WINGL_frame(manage_pln, 590, 356, -100, -100, 0, 0), "flight_plan");
}

}  // namespace

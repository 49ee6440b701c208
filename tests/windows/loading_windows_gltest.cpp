// The weight and balance, failures, special aircraft and planet windows on a real OpenGL
// context: each frame is one call of the window's routine with a scripted mouse in mnw. Each
// window is also drawn once and compared with its reviewed picture in tests/fixtures/windows
// (VL_WRITE_REFERENCES=1 writes them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/ACF_geo.h"
#include "aircraft/IO_ACF.h"
#include "design/acf_design.h"
#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "framework/stg_struct.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "render/ren_struct.h"
#include "shell/hl_shell.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/kit_screen_gl.h"
#include "tests/windows/support/window_gl.h"
#include "windows/WIN_ACF.h"
#include "windows/WIN_ENV.h"
#include "windows/WIN_REL.h"
#include "windows/WIN_WGT.h"
#include "world/INITNAV.h"

namespace {

struct window_size {
	void (*proc)();
	int title;  // language text, or -1 for the fixed title
	float dx, dy;
	const char* fixed = "";
	std::string title_text() const { return title >= 0 ? stl.text[title] : fixed; }
};
// The sizes and titles the window manager gives them.
const window_size kWeight = {manage_wgt, 359, 1024, 650};
const window_size kFailures = {manage_rel, 360, 1009, 756};
const window_size kSpecial = {manage_acf, 363, 810, 410};
const window_size kPlanet = {manage_env, -1, 1024, 768, "Planet Environment"};

class LoadingWindows : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		KITGL_use_kit_texts();
		// The interface picture comes from the installed bitmaps.
		ASSERT_TRUE(WINGL_start("loading_windows_gl", &tmp));
		CON_set_conversions();
		mnw.entry_field = -1;
		mnw.prd_UI = 0.05f;
		mnw.real_time = 100.0f;
		active_popup_code = select_popup_code = popup_menu_select = 0;
		slider_grabbed = 0;
		for (int p = 0; p < ACF_MAX; p++) flt[p] = flt_struct{};
	}
	void TearDown() override
	{
		mnw.mouse_clicked = mnw.now_dragging = 0;
		BTN_file_dialog = nullptr;
		mnw.top_win = 0;
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
	// One frame of the window at the screen's corner, clicked or dragged at (x, y) when asked.
	void frame(const window_size& w, float x = -100, float y = -100, int click = 0, int drag = 0)
	{
		mnw.win_x = mnw.win_y = 0;
		stl.win_name = w.title_text();
		WINGL_frame(w.proc, w.dx, w.dy, x, y, click, drag);
	}
	// A click on the up (or down) arrow of digit column k of a number field at (x, y).
	void digit(const window_size& w, float x, float y, int k, int up)
	{
		frame(w, x + 10.0f * k + 5.0f, up ? y + 15.0f : y - 10.0f, 1);
	}
	// The pop-up list at (x, y) reports its entry `entry` picked in this frame.
	void pick(const window_size& w, float x, float y, int entry)
	{
		select_popup_code = (int)(x + 1024.0f * y);
		popup_menu_select = entry;
		frame(w);
	}
	// The window drawn centred on the screen with the mouse away, compared with its picture.
	void compare_picture(const window_size& w, const char* name)
	{
		mnw.win_x = (1024.0f - w.dx) * 0.5f, mnw.win_y = (768.0f - w.dy) * 0.5f;
		stl.win_name = w.title_text();
		WINGL_expect_reference(WINGL_frame(w.proc, w.dx, w.dy, -100, -100, 0, 0), name);
	}
};

// ---------------------------------------------------------------- weight and balance

// An aircraft of 1000 kg maximum (sliders 0 to 1500 kg), two tanks of half the 300 kg each.
void small_aircraft()
{
	std::memset(&veh[0], 0, sizeof veh[0]);
	veh_struct& v = veh[0];
	v.m_empty = 500, v.m_max = 1000, v.m_fuel_tot = 300;
	v.num_tanks = 2, v.tank_rat[0] = 0.5f, v.tank_rat[1] = 0.5f;
	v.cgZ_fwd = -0.3f, v.cgZ_aft = 0.3f, v.average_MAC_acf = 1.6f;
	v.num_engines = 1, v.engn_type[0] = 0, v.SFC[0] = 1e-7f, v.power_max = 100000;
	flt[0].m_fixed = 100;
	flt[0].m_fuel[0] = flt[0].m_fuel[1] = 50;
	stg.wgtW_tab = 0;
}

// Slider x of a mass on the 0 to 1500 kg sliders.
float mass_x(float kg) { return 110.0f + 750.0f * kg / 1500.0f; }

TEST_F(LoadingWindows, WeightFuelSumIsSharedByTankRatioAndCutToCapacity)
{
	struct {
		const char* proves;
		float dragged_to, each;
	} cases[] = {{"200 kg gives 100 in each tank", 200, 100},
	             {"a sum above the capacity is cut to it first", 600, 150},
	             {"dragged to empty", 0, 0}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		small_aircraft();
		frame(kWeight, mass_x(c.dragged_to), 410, 0, 1);
		EXPECT_NEAR(flt[0].m_fuel[0], c.each, 0.5f);
		EXPECT_NEAR(flt[0].m_fuel[1], c.each, 0.5f);
		EXPECT_EQ(flt[0].m_fuel[2], 0.0f) << "no third tank";
	}
}

TEST_F(LoadingWindows, WeightTanksAreHeldToTheirShareEveryFrame)
{
	small_aircraft();
	frame(kWeight, mass_x(1000), 360, 0, 1);  // the first tank dragged far beyond its 150 kg
	EXPECT_FLOAT_EQ(flt[0].m_fuel[0], 150.0f);
	flt[0].m_fuel[2] = 80;  // a tank the aircraft lacks, filled from elsewhere
	flt[0].m_fuel[1] = -5;
	frame(kWeight);
	EXPECT_FLOAT_EQ(flt[0].m_fuel[2], 0.0f) << "tank 3 has no share";
	EXPECT_FLOAT_EQ(flt[0].m_fuel[1], 0.0f);
}

TEST_F(LoadingWindows, WeightTotalFollowsOneFrameLaterAndSetsTheColours)
{
	small_aircraft();
	frame(kWeight);
	EXPECT_FLOAT_EQ(flt[0].m_total, 700.0f);  // 500 empty, 100 payload, 100 fuel
	frame(kWeight, mass_x(700), 460, 0, 1);    // payload to 700 kg
	EXPECT_NEAR(flt[0].m_fixed, 700.0f, 1.0f);
	EXPECT_FLOAT_EQ(flt[0].m_total, 700.0f) << "the total trails the drag by a frame";
	frame(kWeight);
	EXPECT_NEAR(flt[0].m_total, 1300.0f, 1.0f);
	EXPECT_EQ(WGT_weight_colour(), 51);
}

TEST_F(LoadingWindows, WeightJatoChargeAndSlungLine)
{
	struct {
		const char* proves;
		float thrust, left, dur, expect_left;
	} cases[] = {{"capacity 0 gives half the burn time", 0, 3, 10, 5},
	             {"a charge within the capacity keeps its time", 10000, 4, 10, 4},
	             {"a charge above the capacity is held at the burn time", 10000, 40, 10, 10}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		small_aircraft();
		veh[0].jato_thrust = c.thrust, veh[0].jato_sfc = 0.5f, veh[0].jato_dur = c.dur;
		flt[0].jato_left = c.left;
		frame(kWeight);
		EXPECT_NEAR(flt[0].jato_left, c.expect_left, 1e-3f);
	}
	struct {
		const char* proves;
		float stored_ft;
		int k, up;
		float shown_ft;
	} lines[] = {{"3 ft is held at 5", 3, 2, 1, 5},   {"600 ft is held at 500", 600, 2, 0, 500},
	             {"a click lowers 100 by 100 and holds 5", 100, 0, 0, 5},
	             {"a click raises 495 by one", 495, 2, 1, 496}};
	for (const auto& l : lines) {
		SCOPED_TRACE(l.proves);
		small_aircraft();
		veh[0].jett_is_slung = 1;
		flt[0].jett_len = l.stored_ft * con.fttomtrs;
		digit(kWeight, 960, 160, l.k, l.up);
		EXPECT_NEAR(flt[0].jett_len * con.mtrstoft, l.shown_ft, 0.01f);
	}
}

TEST_F(LoadingWindows, WeightSlidersOfEmptyRangeStayFinite)
{
	std::memset(&veh[0], 0, sizeof veh[0]);  // no maximum mass, no limits, no chord
	veh[0].num_tanks = 3;
	stg.wgtW_tab = 0;
	frame(kWeight, mass_x(700), 460, 0, 1);
	frame(kWeight, 500, 560, 0, 1);
	frame(kWeight, 500, 410, 0, 1);
	EXPECT_TRUE(std::isfinite(flt[0].m_fixed));
	EXPECT_TRUE(std::isfinite(flt[0].cgz_ref_to_default));
	EXPECT_TRUE(std::isfinite(flt[0].m_total));
	for (int t = 0; t < 3; t++) EXPECT_EQ(flt[0].m_fuel[t], 0.0f) << "no capacity";
	EXPECT_TRUE(std::isfinite(flt[0].jato_left));
}

// An aircraft of the editor's defaults with round weapons of 100 kg in slots 0 and 1.
void armed_aircraft()
{
	setup_base_acf();
	veh_struct& v = veh[0];
	v.m_max = 10000;
	for (int s = 0; s < 2; s++) {
		std::snprintf(v.wpn_name[s], 500, "bomb %d.wpn", s);
		v.wpn[s].type = 2;
		v.wpn[s].added_mass = 20, v.wpn[s].total_weapon_mass_now = 80;
		// A weapon that can fly: its full mass and its inertia, so the reader takes its file.
		v.wpn[s].total_weapon_mass_max = 80;
		v.wpn[s].Jxx_unitmass = v.wpn[s].Jyy_unitmass = v.wpn[s].Jzz_unitmass = 0.5f;
		// A bomb's size: the editor's round body of radius 2 and length 11 brought to 0.2 by 3.3,
		// centred on its origin.
		for (int st = 0; st < 12; st++)
			for (int i = 0; i < 18; i++) {
				v.body_X[s][st][i] *= 0.1f, v.body_Y[s][st][i] *= 0.1f;
				v.body_Z[s][st][i] = (v.body_Z[s][st][i] - 5.5f) * 0.3f;
			}
	}
	load_plane_geo(1, 0, 0, 0);  // the weapons' normals, as loading an aircraft builds them
	for (int p = 0; p < ACF_MAX; p++) flt[p] = flt_struct{};
	stg.wgtW_tab = 1;
}

TEST_F(LoadingWindows, WeaponsTakingOffLightensTheNextFrameAndALoadFromAnUnreadableFileStaysEmpty)
{
	armed_aircraft();
	stg.wgtW_tab = 0;
	frame(kWeight);
	float armed = flt[0].m_total;
	stg.wgtW_tab = 1;
	frame(kWeight, 72, 303, 1);  // slot 0's take-off button
	EXPECT_EQ(veh[0].wpn[0].type, 0);
	EXPECT_EQ(veh[0].wpn[1].type, 2) << "the other slot keeps its weapon";
	stg.wgtW_tab = 0;
	frame(kWeight);
	EXPECT_NEAR(flt[0].m_total, armed - 100.0f, 0.01f);

	// The slot now offers loading; its file is not there: the reader's notice, the slot empty.
	GFXT_reset_alerts();
	stg.wgtW_tab = 1;
	wpn_path = tmp;
	frame(kWeight, 72, 303, 1);
	EXPECT_EQ(veh[0].wpn[0].type, 0);
	EXPECT_FALSE(GFXT_alerts().empty()) << "the weapon reader's notice";
	for (const seen_alert& a : GFXT_alerts()) EXPECT_NE(a.type, 17) << a.lines[0];
	stg.wgtW_tab = 0;
	frame(kWeight);
	EXPECT_NEAR(flt[0].m_total, armed - 100.0f, 0.01f);
}

TEST_F(LoadingWindows, WeaponsReloadAllRereadsEveryNamedSlotFromItsFile)
{
	armed_aircraft();
	wpn_path = tmp;
	ASSERT_EQ(IO_wpn(1, 0, 0, veh[0].wpn_name[0], "", 0), 1);  // slot 0's file written, slot 1's not
	veh[0].wpn[0].type = 0, veh[0].wpn[1].type = 0;
	GFXT_reset_alerts();
	frame(kWeight, kWeight.dx * 0.5f, 338, 1);  // "reload weapons"
	EXPECT_EQ(veh[0].wpn[0].type, 2) << "read back from its file";
	EXPECT_EQ(veh[0].wpn[1].type, 0) << "no file: the slot stays empty";
	ASSERT_EQ(GFXT_alerts().size(), 1u) << "one notice, for the missing file";
	EXPECT_NE(GFXT_alerts()[0].lines[1].find("bomb 1.wpn"), std::string::npos);

	// The slot's own load button reads it too and shows it in the preview.
	veh[0].wpn[0].type = 0;
	frame(kWeight, 72, 303, 1);
	EXPECT_EQ(veh[0].wpn[0].type, 2);
}

TEST_F(LoadingWindows, WeaponsPreviewTurnsAtMostThirtyDegreesASecond)
{
	armed_aircraft();
	mnw.real_time = 1000.0f;
	float last_psi = veh[0].wpn[0].psi_wrl, last_phi = veh[0].wpn[0].phi_wrl;
	frame(kWeight);
	last_psi = veh[0].wpn[0].psi_wrl, last_phi = veh[0].wpn[0].phi_wrl;
	int moved = 0;
	for (int f = 0; f < 400; f++) {
		mnw.real_time += 0.05f;
		frame(kWeight);
		float dpsi = std::fabs(std::remainder(veh[0].wpn[0].psi_wrl - last_psi, 360.0f));
		float dphi = std::fabs(std::remainder(veh[0].wpn[0].phi_wrl - last_phi, 360.0f));
		EXPECT_LE(dpsi, 30.0f * 0.05f + 1e-3f);
		EXPECT_LE(dphi, 30.0f * 0.05f + 1e-3f);
		moved += dpsi > 0.0f || dphi > 0.0f;
		last_psi = veh[0].wpn[0].psi_wrl, last_phi = veh[0].wpn[0].phi_wrl;
		EXPECT_EQ(veh[0].wpn[0].z, -5.0f);
		EXPECT_EQ(veh[0].wpn[0].the_wrl, 0.0f);
		EXPECT_GE(veh[0].wpn[0].psi_wrl, 0.0f);
		EXPECT_LE(veh[0].wpn[0].psi_wrl, 360.0f);
	}
	EXPECT_GT(moved, 100) << "the preview keeps turning";
}

// Each tank's slider names its tank: three sliders all labelled "tank" could not be told apart.
TEST_F(LoadingWindows, WeightTankSlidersAreNumbered)
{
	small_aircraft();
	veh[0].num_tanks = 3, veh[0].tank_rat[0] = veh[0].tank_rat[1] = veh[0].tank_rat[2] = 1.0f / 3.0f;
	GLR_text_record_start();
	frame(kWeight);
	GLR_text_record_stop();
	std::vector<std::string> tanks;
	for (const glr_text& t : GLR_texts())
		if (t.text.rfind("tank", 0) == 0) tanks.push_back(t.text);
	EXPECT_EQ(tanks, (std::vector<std::string>{"tank 1", "tank 2", "tank 3"}));
}

TEST_F(LoadingWindows, WeightPictures)
{
	small_aircraft();
	veh[0].jato_thrust = 10000, veh[0].jato_sfc = 0.5f, veh[0].jato_dur = 10;
	veh[0].m_jettison = 200, veh[0].jett_is_slung = 1;
	flt[0].jato_left = 5, flt[0].m_jettison = 100, flt[0].jett_len = 30;
	flt[0].cgz_ref_to_default = 0.1f;
	frame(kWeight);
	compare_picture(kWeight, "weight");
	armed_aircraft();
	mnw.prd_UI = 0.0f;  // the preview stands still at its first pose
	compare_picture(kWeight, "weapons");
}

// ---------------------------------------------------------------- failures

TEST_F(LoadingWindows, FailurePickingAModeLiftsTheValueOnlyInThatFrame)
{
	const float x = 160, y = kFailures.dy - 90;  // slot 0 on tab 1
	struct {
		const char* proves;
		int mode;
		float before, after_pick;
		int k;  // the digit lowered in the next frame
		float after_lowering;
	} cases[] = {{"120 kt, mode 3 gives 130", 3, 0, 130, 2, 30},
	             {"a value above 130 stays", 3, 400, 400, 2, 300},
	             {"5000 ft, mode 4 gives 5100, lowered again in the next frame", 4, 0, 5100, 1, 4100},
	             {"mode 2 from 0 gives 1, lowered to 0", 2, 0, 1, 4, 0},
	             {"mode 1 from 0 gives 1", 1, 0, 1, 4, 0}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		flt[0] = flt_struct{};
		flt[0].v_ind_kts = 120;
		flt[0].dob_ele = 5000.0 * con.fttomtrs;
		flt[0].fail_tm_v[0] = c.before;
		stg.relW_tab = 1;
		pick(kFailures, x, y, c.mode);
		EXPECT_EQ(flt[0].fail_stat[0], c.mode);
		EXPECT_NEAR(flt[0].fail_tm_v[0], c.after_pick, 0.01f);
		digit(kFailures, x + 85, y, c.k, 0);
		EXPECT_NEAR(flt[0].fail_tm_v[0], c.after_lowering, 0.01f);
	}
}

TEST_F(LoadingWindows, FailureModesFromAnyListTextStayWithinTheSeven)
{
	stl.text[93] = "a-b-c-d-e-f-g-h-i-j";  // a language text offering ten modes
	stg.relW_tab = 1;
	pick(kFailures, 160, kFailures.dy - 90, 9);
	EXPECT_EQ(flt[0].fail_stat[0], 6);
	flt[0].fail_stat[1] = 100;  // from a received failure record
	frame(kFailures);
	EXPECT_EQ(flt[0].fail_stat[1], 6);
	MACIBM_setupforlang(0);
}

TEST_F(LoadingWindows, FailureEngineTabsShowOnlyTheSlotsOfExistingEngines)
{
	std::memset(&veh[0], 0, sizeof veh[0]);
	veh[0].num_engines = 2;
	struct {
		const char* proves;
		int tab;
		std::vector<int> shown;
	} cases[] = {{"tab 3 with two engines", 3, {54, 55, 62, 63, 70, 71, 78, 79}},
	             {"tab 4 with two engines", 4, {102, 103, 110, 111, 118, 119, 126, 127}}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		// A mode no slot may keep: a drawn slot's list brings it back to 6.
		for (int s = 0; s < 170; s++) flt[0].fail_stat[s] = 50;
		stg.relW_tab = c.tab;
		frame(kFailures);
		for (int s = 0; s < 170; s++) {
			bool shown = std::find(c.shown.begin(), c.shown.end(), s) != c.shown.end();
			EXPECT_EQ(flt[0].fail_stat[s], shown ? 6 : 50) << "slot " << s;
		}
	}
}

// Each engine's row names its engine: the rows of one failure kind, one per engine, all read
// "oil pump" and could not be told apart.
TEST_F(LoadingWindows, FailureEngineRowsAreNumbered)
{
	std::memset(&veh[0], 0, sizeof veh[0]);
	veh[0].num_engines = 4;
	struct {
		int tab;
		std::vector<int> kinds;  // the language texts of the tab's failure kinds
	} cases[] = {{3, {334, 335, 584, 338}}, {4, {336, 337, 520, 523}}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.tab);
		stg.relW_tab = c.tab;
		GLR_text_record_start();
		frame(kFailures);
		GLR_text_record_stop();
		// A long label stands on two lines, the second right under the first: read as one.
		const std::vector<glr_text>& t = GLR_texts();
		auto x0 = [](const glr_text& g) { return g.cells[0]; };
		auto x1 = [](const glr_text& g) { return g.cells[g.cells.size() - 4] + g.cells[g.cells.size() - 2]; };
		std::vector<std::string> labels;
		for (size_t i = 0; i < t.size(); i++) {
			if (t[i].cells.empty()) continue;
			std::string l = t[i].text;
			if (i + 1 < t.size() && !t[i + 1].cells.empty() && x0(t[i]) < x1(t[i + 1]) && x0(t[i + 1]) < x1(t[i]) &&
			    t[i].cells[1] - t[i + 1].cells[1] > 6.0f && t[i].cells[1] - t[i + 1].cells[1] < 14.0f)
				l += " " + t[++i].text;
			labels.push_back(l);
		}
		for (int k : c.kinds) {
			const std::string name = stl.text[k];
			std::vector<std::string> rows;
			for (const std::string& l : labels)
				if (l.rfind(name, 0) == 0) rows.push_back(l);
			EXPECT_EQ(rows, (std::vector<std::string>{name + " 1", name + " 2", name + " 3", name + " 4"})) << ::testing::PrintToString(labels);
		}
	}
}

TEST_F(LoadingWindows, FailureTabsShowTheirSlots)
{
	veh[0].num_engines = 8;
	struct {
		int tab, first, last;
	} cases[] = {{1, 0, 16}, {2, 17, 53}, {5, 134, 169}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.tab);
		for (int s = 0; s < 170; s++) flt[0].fail_stat[s] = 50;
		stg.relW_tab = c.tab;
		frame(kFailures);
		for (int s = 0; s < 170; s++)
			EXPECT_EQ(flt[0].fail_stat[s], s >= c.first && s <= c.last ? 6 : 50) << "slot " << s;
	}
}

TEST_F(LoadingWindows, FailureRepairOnTheLastTabRepairsAllAndKeepsTheValues)
{
	for (int s = 0; s < 170; s++) flt[0].fail_stat[s] = 6, flt[0].fail_tm_v[s] = 42;
	flt[0].over_g = flt[0].over_vne = flt[0].over_vfe = flt[0].over_vle = 1;
	for (int g = 60; g < 73; g++) flt[0].tire_drag_dis[g] = 0.3f;
	stg.relW_tab = 5;
	frame(kFailures, 918, kFailures.dy - 35, 1);
	for (int s = 0; s < 170; s++) {
		EXPECT_EQ(flt[0].fail_stat[s], 0) << "slot " << s;
		EXPECT_EQ(flt[0].fail_tm_v[s], 42.0f) << "slot " << s;
	}
	EXPECT_EQ(flt[0].over_g + flt[0].over_vne + flt[0].over_vfe + flt[0].over_vle, 0);
	for (int g = 60; g < 73; g++) EXPECT_EQ(flt[0].tire_drag_dis[g], g >= 67 ? 0.0f : 0.3f) << g;
}

TEST_F(LoadingWindows, FailureMeanTimeAndStoredTab)
{
	rel.real_MTBF_hours = 1000;
	stg.relW_tab = 0;
	digit(kFailures, kFailures.dx * 0.5f - 100, kFailures.dy * 0.5f, 0, 1);
	EXPECT_EQ(rel.real_MTBF_hours, 11000.0f);
	rel.real_MTBF_hours = -4;
	frame(kFailures);
	EXPECT_EQ(rel.real_MTBF_hours, 0.0f);
	stg.relW_tab = 9;  // from another build's preferences
	frame(kFailures);
	EXPECT_EQ(stg.relW_tab, 0);
}

TEST_F(LoadingWindows, FailurePictures)
{
	veh[0].num_engines = 2;
	flt[0].fail_stat[17] = 3, flt[0].fail_tm_v[17] = 250;
	flt[0].fail_stat[52] = 6;
	stg.relW_tab = 2;
	compare_picture(kFailures, "failures");
}

// ---------------------------------------------------------------- special aircraft

std::string dialog_answer;  // the path the scripted dialog chooses; empty: cancelled
int scripted_dialog(int, int kind, std::string* name, std::string* path)
{
	EXPECT_EQ(kind, 4) << "aircraft files";
	if (dialog_answer.empty()) return 0;
	*path = dialog_answer;
	*name = ACF_shown_name(dialog_answer);
	return 1;
}

TEST_F(LoadingWindows, SpecialChoosersCancelKeepsAndAChoiceStores)
{
	std::string saved = app_path;
	app_path = "/tmp/";
	BTN_file_dialog = scripted_dialog;
	struct {
		const char* proves;
		char* field;
		float y;
	} cases[] = {{"shuttle", stg.acf_path_shuttle, 350}, {"tow", stg.acf_path_tow, 325},
	             {"air force tanker", stg.acf_path_ref_airforce, 300},
	             {"navy tanker", stg.acf_path_ref_navy, 275}, {"carrier", stg.acf_path_carry, 250}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		for (const auto& o : cases) std::strcpy(o.field, "/tmp/Aircraft:Old:Old.acf");
		dialog_answer.clear();
		frame(kSpecial, 100 - 17, c.y + 3, 1);
		EXPECT_STREQ(c.field, "/tmp/Aircraft:Old:Old.acf") << "a cancel keeps the field";
		dialog_answer = "/tmp/Aircraft/Heavy/Tanker.acf";
		frame(kSpecial, 100 - 17, c.y + 3, 1);
		for (const auto& o : cases)
			EXPECT_STREQ(o.field, o.field == c.field ? "/tmp/Aircraft:Heavy:Tanker.acf" : "/tmp/Aircraft:Old:Old.acf");
	}
	app_path = saved;
}

TEST_F(LoadingWindows, SpecialNumbersAreHeldInTheirRanges)
{
	struct {
		const char* proves;
		float* field;
		float x, y;
		float stored;
		int k;  // the digit clicked up
		float after;
	} cases[] = {{"tanker heading 300 + 100 is held at 360", &stg.ref_psi_true, 225, 65, 300, 0, 360},
	             {"carrier heading 300 + 100 is held at 360", &stg.car_psi_true, 305, 65, 300, 0, 360},
	             {"tanker speed", &stg.ref_v_ktas, 205, 165, 400, 2, 500},
	             {"tanker altitude", &stg.ref_alt_ft, 195, 115, 25000, 1, 35000},
	             {"carrier speed", &stg.car_v_ktas, 285, 165, 99990, 3, 99999},
	             {"carrier altitude", &stg.car_alt_ft, 275, 115, 0, 5, 1}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		*c.field = c.stored;
		digit(kSpecial, c.x, c.y, c.k, 1);
		EXPECT_EQ(*c.field, c.after);
	}
	stg.ref_psi_true = -20;
	frame(kSpecial);
	EXPECT_EQ(stg.ref_psi_true, 0.0f);
}

TEST_F(LoadingWindows, SpecialPictures)
{
	std::strcpy(stg.acf_path_shuttle, "/opt/vl/Aircraft:Space:Orbiter.acf");
	std::strcpy(stg.acf_path_tow, "Tug.acf");
	std::strcpy(stg.acf_path_ref_airforce, "/opt/vl/Aircraft:Heavy:KC-10.acf");
	std::strcpy(stg.acf_path_ref_navy, "/opt/vl/Aircraft:Heavy:S-3.acf");
	std::strcpy(stg.acf_path_carry, "/opt/vl/Aircraft:Heavy:B-52.acf");
	stg.ref_v_ktas = 400, stg.ref_alt_ft = 25000, stg.ref_psi_true = 90;
	stg.car_v_ktas = 220, stg.car_alt_ft = 45000, stg.car_psi_true = 270;
	compare_picture(kSpecial, "special");
}

// ---------------------------------------------------------------- planet

TEST_F(LoadingWindows, PlanetStandardsAndTheGravityOfTheNextFrame)
{
	set_planet_specs(0);
	frame(kPlanet);
	EXPECT_NEAR(con.lcl_g, 9.80f, 0.01f);
	frame(kPlanet, 300, 315, 1);  // Mars
	EXPECT_EQ(con.sl_T_cel, -60.0f);
	EXPECT_NEAR(con.lcl_g, 9.80f, 0.01f) << "the gravity follows in the next frame";
	frame(kPlanet);
	EXPECT_NEAR(con.lcl_g, 3.71f, 0.01f);
	frame(kPlanet, 300, 365, 1);  // Earth again
	frame(kPlanet);
	EXPECT_EQ(con.sl_T_cel, 15.0f);
	EXPECT_NEAR(con.lcl_g, 9.80f, 0.01f);
	EXPECT_EQ(con.planet_rad, 6378145.0f) << "showing the fields moves nothing";
	EXPECT_EQ(con.planet_mu, 3.986012e14f);

	// The radius 1000 km smaller by its thousands digit: the gravity of the next frame grows.
	digit(kPlanet, 100, 315, 2, 0);
	EXPECT_NEAR(con.planet_rad, 5378145.0f, 1.0f);
	frame(kPlanet);
	EXPECT_NEAR(con.lcl_g, 3.986012e14f / (5378145.0f * 5378145.0f), 0.001f);
}

TEST_F(LoadingWindows, PlanetHoldsTheValuesThatWouldDivide)
{
	set_planet_specs(0);
	con.planet_rad = 0, con.sl_r_met = 0, con.sl_T_cel = -400;
	frame(kPlanet);
	EXPECT_TRUE(std::isfinite(con.lcl_g));
	EXPECT_GE(con.planet_rad, 1000.0f);
	EXPECT_GT(con.sl_r_met, 0.0f);
	EXPECT_GT(con.sl_T_cel, -273.0f);
	// Clicked down from 1 km the radius stays at 1 km.
	digit(kPlanet, 100, 315, 5, 0);
	EXPECT_GE(con.planet_rad, 1000.0f);
	set_planet_specs(0);
}

TEST_F(LoadingWindows, PlanetPictures)
{
	set_planet_specs(1);
	frame(kPlanet);
	compare_picture(kPlanet, "planet");
	set_planet_specs(0);
}

}  // namespace

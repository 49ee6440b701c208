// The panel loop: dispatch by kind, instance counters, slot origin and restored state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_update.h"

namespace {

// Kept at namespace scope because record_alert is a plain function and cannot reach fixture
// members. SetUp empties it, so a test sees only its own alerts.
std::vector<std::string> alerts;

void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	// Only alerts of type 17 are kept, by their first line, so the count in the bad-kind test is
	// not disturbed by other types.
	if (type == 17) alerts.push_back(lines[0]);
}

class PanelLoop : public ::testing::Test {
protected:
	void SetUp() override
	{
		memset(&veh[0], 0, sizeof(veh_struct));
		// The memset leaves 0 in every slot, and 0 is a real kind (the tail number). Writing -1
		// marks the slots empty, so a pass handles only the slots a test fills.
		for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
		mnw.win_x = mnw.win_y = 0.0f;
		mnw.look_up = 0.0f;
		ins_size = 1.0f;
		alerts.clear();
		ALERT_SetTestHook(record_alert);
		PANEL_recorder = &quads;
	}
	void TearDown() override
	{
		// The recorder points into this fixture, which is destroyed after each test, so the
		// pointer must not outlive it.
		PANEL_recorder = nullptr;
		ALERT_SetTestHook(nullptr);
	}
	// Plans one pass over the kinds in slot order, as the loop does.
	std::vector<PANEL_call> plan(std::vector<int> kinds)
	{
		// The counters are local and freshly reset, so nothing carries over between two plan
		// calls. Kinds that should share or continue a counter must be passed in one list.
		PANEL_counters c;
		PANEL_reset_counters(c);
		std::vector<PANEL_call> out;
		for (int k : kinds) {
			// The kind also goes into the global, as get_next_eng takes only a cursor and no kind.
			ins_type = k;
			out.push_back(PANEL_plan(k, c));
		}
		return out;
	}
	std::vector<PANEL_quad> quads;
};

// Every kind 0..612 reaches a routine or is a background picture; nothing else is refused.
TEST_F(PanelLoop, EveryKindHasARoute)
{
	for (int k = 0; k <= 612; k++) EXPECT_NE(plan({k})[0].r, PR_bad) << "kind " << k;
	EXPECT_EQ(plan({613})[0].r, PR_bad);
	// -2 is refused, whereas -1 is the mark of an empty slot.
	EXPECT_EQ(plan({-2})[0].r, PR_bad);
}

// a0 and a1 are the expected first two arguments; the table does not check later ones.
struct Route {
	int kind;
	PANEL_routine r;
	int a0, a1;
};

// One member of each family with the arguments the routine receives.
TEST_F(PanelLoop, DispatchTable)
{
	// Kind 454 depends on these: its first argument is 5 with DME_mode 1, and 1 once the mode is
	// cleared below. SetUp does not reset nav, so they are set here.
	nav.DME_01 = 1;
	nav.DME_mode = 1;
	const Route table[] = {
	    {0, PR_text, 0, 0},          {1, PR_dashbool, -1, 0},     {533, PR_dashbool, -1, 0},
	    {9, PR_dashbool, -1, 0},     {22, PR_dashbool, -1, 67},   {39, PR_rhe, 39, 0},
	    {519, PR_rhe, 519, 0},       {48, PR_econs, 0, 0},        {458, PR_econs, 0, 0},
	    {601, PR_flaps, 0, 0},       {70, PR_trims, -1, 0},       {584, PR_eng_asi, 0, 0},
	    {347, PR_fuel, 0, 0},        {609, PR_annunciator, 0, 0}, {437, PR_AOA, 0, 0},
	    {532, PR_art_horiz, 0, 0},   {526, PR_altitude, 0, 0},    {101, PR_turn, 0, 0},
	    {102, PR_needle, 0, 0},      {104, PR_slip, 0, 0},        {107, PR_compass, 0, 0},
	    {528, PR_DG, 0, 0},          {583, PR_HSI, 0, 0},         {529, PR_VVI, 0, 0},
	    {544, PR_VOR, 0, 0},         {545, PR_VOR, 1, 0},         {552, PR_RMI_ADF, 0, 0},
	    {135, PR_solid_vert, 3, 0},  {354, PR_solid_vert, 4, 1},  {141, PR_baro_pressdig, 0, 0},
	    {596, PR_EFIS_element, 0, 0}, {371, PR_EFIS_map, 0, 0},   {188, PR_orb_prim, 0, 0},
	    {589, PR_HITS, 0, 0},        {192, PR_EFIS_mode, 0, 0},   {195, PR_ECAM_display, 0, 0},
	    {210, PR_ECAM_mode, 0, 0},   {212, PR_audiopanel, 0, 0},  {214, PR_markers, 0, 0},
	    {218, PR_NAV_COM_ADF, 1, 1}, {229, PR_NAV_COM_ADF, 3, 0}, {237, PR_NAV_COM_ADF, 1, 0},
	    {454, PR_NAV_COM_ADF, 5, 0}, {233, PR_GPS, 0, 0},         {475, PR_XPNDR, 0, 0},
	    {390, PR_FMS, 0, 0},         {611, PR_glass_PFD, 0, 0}, {612, PR_glass_MFD, 0, 0},
	    {592, PR_otto, 0, 0},        {330, PR_Gmeter, 0, 0},      {332, PR_stormscope, 0, 0},
	    {336, PR_radalt, 0, 0},      {397, PR_totenergy, 0, 0},   {338, PR_suction, 0, 0},
	    {339, PR_stall, 0, 0},       {341, PR_clock, 0, 0},       {342, PR_HM_chrono, 0, 0},
	    {346, PR_timer, 0, 0},       {353, PR_thermo, 0, 0},      {385, PR_rocket, 0, -1},
	    {499, PR_cabin_press, 0, 0}, {449, PR_water_quan, 0, 0},  {549, PR_dme_dig_disp, 0, 0},
	    {605, PR_engine_sync, 0, 0}, {157, PR_none, 0, 0},        {434, PR_none, 0, 0},
	    {553, PR_none, 0, 0},        {572, PR_none, 0, 0},
	};
	for (const Route& t : table) {
		// Each kind is planned alone, so counted arguments show their starting value, such as 67
		// for the gear lamp of kind 22.
		PANEL_call c = plan({t.kind})[0];
		EXPECT_EQ(c.r, t.r) << "kind " << t.kind;
		EXPECT_EQ(c.i[0], t.a0) << "kind " << t.kind;
		EXPECT_EQ(c.i[1], t.a1) << "kind " << t.kind;
	}
	// The radio rows: w, is_nav, is_com, is_adf, is_dme, is_ff.
	PANEL_call r = plan({231})[0];
	EXPECT_EQ((std::vector<int>{r.i[0], r.i[1], r.i[2], r.i[3], r.i[4], r.i[5]}),
	          (std::vector<int>{0, 1, 1, 1, 0, 1}));
	nav.DME_mode = 0;
	EXPECT_EQ(plan({454})[0].i[0], 1);
}

TEST_F(PanelLoop, ThrottleCounterWrapsOnATwinAndCountsWithoutEngines)
{
	veh[0].num_engines = 2;
	std::vector<int> got;
	for (const PANEL_call& c : plan({48, 48, 48, 48})) got.push_back(c.i[0]);
	EXPECT_EQ(got, (std::vector<int>{0, 1, 0, 1}));
	veh[0].num_engines = 0;
	got.clear();
	// Kinds 47 and 48 share one counter; separate ones would give 0, 0, 1, 1.
	for (const PANEL_call& c : plan({48, 47, 48, 47})) got.push_back(c.i[0]);
	EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3}));
	// Without engines the slot handed on stays within the eight engine slots.
	got.clear();
	// The parentheses matter: this is ten slots of kind 48, while braces would make a list of the
	// two kinds 10 and 48.
	for (const PANEL_call& c : plan(std::vector<int>(10, 48))) got.push_back(c.i[0]);
	EXPECT_EQ(got[8], 0);
	EXPECT_EQ(got[9], 1);
}

TEST_F(PanelLoop, GearLampsShareOneCounterAndStartersShareAnother)
{
	std::vector<int> got;
	// Five kinds draw on one run of six codes, 67 to 72, so the seventh lamp starts again at 67.
	for (const PANEL_call& c : plan({22, 23, 487, 530, 531, 22, 23})) got.push_back(c.i[1]);
	EXPECT_EQ(got, (std::vector<int>{67, 68, 69, 70, 71, 72, 67}));
	veh[0].num_engines = 4;
	std::vector<PANEL_call> s = plan({34, 36});
	EXPECT_EQ(s[0].i[1], 0);
	EXPECT_EQ(s[1].i[1], 1);
}

TEST_F(PanelLoop, DualGaugesTakeTwoCursorsAndFamiliesContinue)
{
	veh[0].num_engines = 3;
	// 608 still starts at engine 0, so its cursors are not the ones that 607 and 599 moved on.
	std::vector<PANEL_call> c = plan({607, 599, 608});
	EXPECT_EQ(c[0].r, PR_eng_asi_twice);
	EXPECT_EQ((std::vector<int>{c[0].i[0], c[0].i[1], c[0].i[2], c[0].i[3]}),
	          (std::vector<int>{0, 0, 0, 1}));
	EXPECT_EQ(c[1].i[0], 1);  // the oil-temperature cursor continues after 607's engine
	EXPECT_EQ((std::vector<int>{c[2].i[0], c[2].i[1], c[2].i[2], c[2].i[3]}),
	          (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(PanelLoop, NextEngineSkipsEnginesTheGaugeDoesNotSuit)
{
	veh[0].num_engines = 3;
	veh[0].engn_type[0] = 4;  // jet
	veh[0].engn_type[1] = 0;  // piston
	veh[0].engn_type[2] = 2;  // turboprop
	std::vector<int> got;
	// The first slot skips the jet at 0 and takes 1, the second takes 2, and the third wraps past
	// the jet back to 1.
	for (const PANEL_call& c : plan({294, 294, 294})) got.push_back(c.i[0]);
	EXPECT_EQ(got, (std::vector<int>{1, 2, 1}));
	// The engines are now of types 4, 5 and 5, so the 0 below is the fallback of a failed search,
	// not a match.
	veh[0].engn_type[1] = veh[0].engn_type[2] = 5;
	EXPECT_EQ(plan({296})[0].i[0], 0);  // manifold pressure on jets only: none found
	veh[0].num_engines = 2;
	got.clear();
	// Three different kinds share one cursor; with a cursor each, all would show engine 0.
	for (const PANEL_call& c : plan({295, 302, 309})) got.push_back(c.i[0]);
	EXPECT_EQ(got, (std::vector<int>{0, 1, 0}));
	// No engines: the cursor counts up, the engine stays within the eight slots.
	veh[0].num_engines = 0;
	int cur = 7;
	ins_type = 295;
	EXPECT_EQ(get_next_eng(&cur), 0);
}

TEST_F(PanelLoop, AnnunciatorEngineBits)
{
	// 24 is 8 + 16, so bits 3 and 4 are set, one bit per engine.
	EXPECT_EQ(get_ann_code_eng(24, 3), 1);
	EXPECT_EQ(get_ann_code_eng(24, 4), 1);
	EXPECT_EQ(get_ann_code_eng(24, 5), 0);
	EXPECT_EQ(get_ann_code_eng(256, 7), 0);
	// Engine numbers outside 0 to 7 give 0 even with all eight bits set.
	EXPECT_EQ(get_ann_code_eng(255, 8), 0);
	EXPECT_EQ(get_ann_code_eng(255, -1), 0);
}

// The tail number (kind 0) shows where the loop put the origin: its first glyph starts at -18.
TEST_F(PanelLoop, OriginRoundsHalvesAwayFromZeroAndFollowsTheScroll)
{
	mnw.win_x = 0.0f;  // the origin rounds as a whole: -2.5 becomes -3
	mnw.win_y = 50.0f;
	strcpy(veh[0].tailnum, "N1");
	veh[0].ins_type[5] = 0;
	// x is 0 - 2.5 = -2.5 and rounds to -3, where adding a half and rounding down would give -2. y
	// is 50 + 2.5 = 52.5 and rounds to 53.
	veh[0].ins_x[5] = -2.5f;
	veh[0].ins_y[5] = 2.5f;
	veh[0].ins_size[5] = 1.0f;
	int tex = 8842 + 5;
	ren.tex_dx_vis[tex] = ren.tex_dx_tot[tex] = 53.0f * 4.0f;
	ren.tex_dy_vis[tex] = ren.tex_dy_tot[tex] = 8.0f;
	APPLICATION_update_panel();
	ASSERT_EQ(quads.size(), 2u);
	EXPECT_FLOAT_EQ(quads[0].x[0], -3.0f - 18.0f);
	EXPECT_FLOAT_EQ(quads[0].y[0], 50.0f + 3.0f - 7.0f);
	EXPECT_EQ(quads[0].color, 0);
	// State after the pass: origin restored, ins_size 1, the last slot still current.
	EXPECT_FLOAT_EQ(mnw.win_x, 0.0f);
	EXPECT_FLOAT_EQ(mnw.win_y, 50.0f);
	EXPECT_FLOAT_EQ(ins_size, 1.0f);
	EXPECT_EQ(ins_index, 5);
	// The recorder appends, so the first pass must be cleared before the second is counted.
	quads.clear();
	mnw.look_up = 10.0f;
	APPLICATION_update_panel();
	ASSERT_EQ(quads.size(), 2u);
	// 50 - 7 is the rounded origin 43, and the second 7 is the glyph's drop below it.
	EXPECT_FLOAT_EQ(quads[0].y[0], 50.0f - 7.0f - 7.0f);  // 52.5 - 10 = 42.5 rounds to 43
}

TEST_F(PanelLoop, EmptyPanelAndLegacyPanelLeaveTheStateAsItWas)
{
	// Values other than the defaults, so that a lost origin or a size left unreset would show.
	mnw.win_x = 7.0f;
	ins_size = 3.0f;
	APPLICATION_update_panel();
	EXPECT_TRUE(quads.empty());
	EXPECT_FLOAT_EQ(mnw.win_x, 7.0f);
	EXPECT_FLOAT_EQ(ins_size, 1.0f);
	veh[0].old_cus_layers = 1;
	veh[0].ins_type[0] = 0;
	ins_size = 3.0f;
	APPLICATION_update_panel();
	EXPECT_TRUE(quads.empty());  // only the legacy loop runs
	EXPECT_FLOAT_EQ(ins_size, 1.0f);
}

TEST_F(PanelLoop, BadKindRaisesTheFatalAlert)
{
	veh[0].ins_type[3] = 613;
	APPLICATION_update_panel();
	// An assertion that stops the test, since alerts[0] is read next. The empty slots must add no
	// alert of their own.
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "Bad instrument type!");
}

}  // namespace

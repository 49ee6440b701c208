// The legacy fixture builder: its panel pictures put each face mark where the panel draws the
// needle at that value, and a built aircraft reads back with its layout, its own legacy images
// and pictures beside it, and leaves nothing behind when removed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "aircraft/IO_ACF.h"
#include "aircraft/OLD_IO_ACF.h"
#include "framework/hl_types.h"
#include "panel/old_dial.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "tests/panel/support/legacy_fixture_flight.h"
#include "tests/panel/support/legacy_fixture_radio.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/panel/support/legacy_fixture_fms.h"

namespace fs = std::filesystem;

namespace {

// The picture's pixel at (x, y) panel units (row 0 at the bottom).
const unsigned char* pixel(const std::vector<unsigned char>& pic, float x, float y)
{
	int X = (int)std::floor(x), Y = (int)std::floor(y);
	return &pic[((size_t)Y * 1024 + (size_t)X) * 4];
}

// Whether a mark-coloured (bright) pixel lies on the ray at angle a from (cx, cy) between
// radii r1 and r2.
bool mark_on_ray(const std::vector<unsigned char>& pic, float cx, float cy, float a, float r1, float r2)
{
	float rad = a * (float)M_PI / 180.0f;
	for (float r = r1; r <= r2; r += 0.25f) {
		const unsigned char* p = pixel(pic, cx + r * std::sin(rad), cy + r * std::cos(rad));
		if (p[0] > 180 && p[1] > 180 && p[2] > 180) return true;
	}
	return false;
}

}  // namespace

TEST(LegacyFixtureBuilder, EachFaceMarkLiesWhereTheNeedlePointsAtItsValue)
{
	int n = 0;
	const legacy_fixture_slot* slots = LEGACY_FIX_slots(&n);
	std::vector<unsigned char> day = LEGACY_panel_picture(slots, n, 0);
	ASSERT_EQ(day.size(), (size_t)1024 * 768 * 4);
	struct {
		int kind;
		float value;
		bool marked;
	} cases[] = {
	    {338, 0.0f, true}, {338, 0.5f, true}, {338, 1.0f, true},  {329, 1.0f, true},
	    {329, 4.0f, true}, {329, -2.0f, true}, {329, 1.5f, false}, {340, 3.0f, true},
	    {340, 8.0f, true}, {340, 8.5f, false}, {342, 9.0f, true}, {101, -15.0f, true},
	    {101, 0.0f, true}, {101, 7.5f, false},
	};
	for (const auto& c : cases) {
		int s = LEGACY_FIX_slot_of(c.kind);
		ASSERT_GE(s, 0) << c.kind;
		float reach = 0;
		float a = LEGACY_needle_angle(c.kind, c.value, &reach);
		ASSERT_TRUE(std::isfinite(a)) << c.kind;
		float k = slots[s].size;
		EXPECT_EQ(mark_on_ray(day, slots[s].x, slots[s].y, a, (reach - 1) * k, (reach + 1) * k), c.marked)
		    << "kind " << c.kind << " at " << c.value << " (needle at " << a << " degrees)";
	}
	// The laws are the panel's: the suction needle's quarter turns and the clock's hours.
	EXPECT_NEAR(LEGACY_needle_angle(340, 3.0f), 90.0f, 0.01f);
	EXPECT_NEAR(LEGACY_needle_angle(338, 0.8f), 0.0f, 0.01f);
	EXPECT_TRUE(std::isnan(LEGACY_needle_angle(29, 1.0f))) << "a switch has no needle face";
}

TEST(LegacyFixtureBuilder, TheLitPictureKeepsTheLayoutInNightColours)
{
	int n = 0;
	const legacy_fixture_slot* slots = LEGACY_FIX_slots(&n);
	std::vector<unsigned char> day = LEGACY_panel_picture(slots, n, 0), lit = LEGACY_panel_picture(slots, n, 1);
	const unsigned char* d = pixel(day, 5, 5);
	const unsigned char* l = pixel(lit, 5, 5);
	EXPECT_GT(d[0] + d[1] + d[2], 3 * l[0] + 3 * l[1] + 3 * l[2]) << "the bare panel is dark at night";
	float reach = 0;
	int s = LEGACY_FIX_slot_of(338);
	float a = LEGACY_needle_angle(338, 0.5f, &reach);
	float rad = a * (float)M_PI / 180.0f;
	bool lit_mark = false;
	for (float r = reach - 1; r <= reach + 1 && !lit_mark; r += 0.25f) {
		const unsigned char* p = pixel(lit, slots[s].x + r * std::sin(rad), slots[s].y + r * std::cos(rad));
		lit_mark = p[0] > 180 && p[2] < 120;  // the warm light of the lit marks
	}
	EXPECT_TRUE(lit_mark);
}

TEST(LegacyFixtureBuilder, ABuiltAircraftReadsBackWithItsLayoutAndFiles)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / LEGACY_default_aircraft(LEGACY_TRAINER)))
		GTEST_SKIP() << "the trainer is not installed";
	std::string dir = LEGACY_make_installation("legacy_builder");
	struct gone {
		std::string dir;
		~gone() { LEGACY_remove_installation(dir); }  // also when an assertion ends the test
	} removal{dir};
	std::string installed_trainer = fs::canonical(fs::path(VL_INSTALL_DIR) / LEGACY_default_aircraft(LEGACY_TRAINER)).string();
	int n = 0;
	const legacy_fixture_slot* slots = LEGACY_FIX_slots(&n);
	struct {
		int aircraft, version;
		const char* stem;
	} cases[] = {{LEGACY_TRAINER, 626, "legacy_626"},
	             {LEGACY_TRAINER, 0, "legacy_now"},
	             {LEGACY_AIRLINER, 626, "legacy_626"},
	             {LEGACY_ORBITER, 0, "legacy_now"}};
	for (const auto& c : cases) {
		SCOPED_TRACE(LEGACY_default_aircraft(c.aircraft));
		if (!fs::exists(fs::path(VL_INSTALL_DIR) / LEGACY_default_aircraft(c.aircraft))) continue;
		legacy_fixture_request req{c.aircraft, slots, n, LEGACY_FIX_tail(), c.stem, c.version};
		legacy_fixture_built built;
		std::string why;
		ASSERT_EQ(LEGACY_build(req, dir, &built, &why), 1) << why;
		ASSERT_EQ(built.files.size(), 10u);
		for (const std::string& f : built.files) EXPECT_TRUE(fs::is_regular_file(f) && !fs::is_symlink(f)) << f;
		EXPECT_TRUE(fs::exists(fs::path(built.acf_path).parent_path() / (std::string(c.stem) + "_test_nearest.png")));
		EXPECT_TRUE(fs::exists(fs::path(built.acf_path).parent_path() / (std::string(c.stem) + "_panel_LIT.png")));

		// Read back as the simulator's aircraft editor reads it.
		std::string saved = app_path;
		HL_set_paths(dir);
		int kind = app_kind;
		app_kind = APP_PREPDESK;
		auto reader = acf_old_reader;
		acf_old_reader = OLD_IO_acf;  // as the simulator connects it
		std::memset((void*)&veh[2], 0, sizeof(veh_struct));
		std::snprintf(veh[2].path, sizeof veh[2].path, "%s", built.acf_path.c_str());
		std::snprintf(veh[2].name, sizeof veh[2].name, "%s.acf", c.stem);
		EXPECT_EQ(IO_acf(0, 2, 1), 1) << c.version;
		app_kind = kind;
		acf_old_reader = reader;
		HL_set_paths(saved);
		for (int i = 0; i < n; i++) {
			EXPECT_EQ(veh[2].ins_type[i], slots[i].kind) << c.version << " slot " << i;
			EXPECT_EQ(veh[2].ins_x[i], slots[i].x);
			EXPECT_EQ(veh[2].ins_y[i], slots[i].y);
		}
		EXPECT_EQ(veh[2].ins_type[n], -1);
		EXPECT_STREQ(veh[2].tailnum, LEGACY_FIX_tail());

		LEGACY_remove(built);
		for (const std::string& f : built.files) EXPECT_FALSE(fs::exists(f)) << f;
	}
	// A file of the build that is a link into the installation is refused: nothing is written
	// through it.
	fs::path folder = fs::path(dir) / LEGACY_default_aircraft(LEGACY_TRAINER);
	fs::path linked = folder.parent_path() / "linked_panel.png";
	fs::path target = fs::path(VL_INSTALL_DIR) / LEGACY_default_aircraft(LEGACY_TRAINER);
	auto size_before = fs::file_size(target);
	fs::create_symlink(target, linked);
	legacy_fixture_request over{LEGACY_TRAINER, slots, n, "X", "linked", 626};
	legacy_fixture_built built;
	std::string why;
	EXPECT_EQ(LEGACY_build(over, dir, &built, &why), 0);
	EXPECT_NE(why.find("link"), std::string::npos) << why;
	EXPECT_EQ(fs::file_size(target), size_before);
	LEGACY_remove(built);
	LEGACY_remove_installation(dir);
	EXPECT_FALSE(fs::exists(dir));
	EXPECT_TRUE(fs::is_regular_file(installed_trainer)) << "the installation keeps its trainer";
}

TEST(LegacyFixtureBuilder, ALaterLayoutAddsItsFacesAndThePanelStateIsPutBack)
{
	// The turn needle, as a later layout would add it; a face without a step is refused.
	static const legacy_fixture_dial added[] = {
	    {102, [](float v) { flt[0].TR_hdng_ind_deg = v; }, -20, 20, 10, 20, 0, 0, 0, 0, 0},
	    {131, [](float v) { flt[0].TR_hdng_ind_deg = v; }, 0, 1, 0, 1, 0, 0, 0, 0, 0},
	};
	LEGACY_add_dials(added, 2);
	EXPECT_TRUE(std::isnan(LEGACY_needle_angle(131, 0.5f)));
	const legacy_fixture_slot slots[] = {{102, 300, 300, 1.5f}};
	flt[0].TR_hdng_ind_deg = 7.0f;
	nav.OM_lit = 1;
	std::vector<unsigned char> day = LEGACY_panel_picture(slots, 1, 0);
	EXPECT_EQ(flt[0].TR_hdng_ind_deg, 7.0f) << "the needle's input is put back";
	EXPECT_EQ(nav.OM_lit, 1);
	for (float v : {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}) {
		float reach = 0, a = LEGACY_needle_angle(102, v, &reach);
		ASSERT_TRUE(std::isfinite(a)) << v;
		EXPECT_TRUE(mark_on_ray(day, 300, 300, a, (reach - 1) * 1.5f, (reach + 1) * 1.5f)) << v;
	}
	float reach = 0, a = LEGACY_needle_angle(102, 5.0f, &reach);
	EXPECT_FALSE(mark_on_ray(day, 300, 300, a, (reach - 1) * 1.5f, (reach + 1) * 1.5f)) << "no mark between the marks";
}

// The trainer's flight and engine instruments on the picture the builder prints for them: each
// needle's tip, at sampled values, lies on a printed mark, and half a step off it on none; the
// tachometer draws its own scale, and its needle lies on that scale's ticks (between two below
// its green arc on none).
TEST(LegacyFixtureBuilder, TheTrainersFlightNeedlesTipOnTheirPrintedMarks)
{
	veh_struct kept = veh[0];
	float kept_rpm = con.rsctorpm;
	con.rsctorpm = 60.0f / (2.0f * (float)M_PI);  // radians a second to RPM, as the simulator starts with
	LEGACY_FIX_trainer_flight_layout();
	std::vector<legacy_fixture_slot> slots;
	for (int s = 0; s < 200; s++)
		if (veh[0].ins_type[s] >= 0) slots.push_back({veh[0].ins_type[s], veh[0].ins_x[s], veh[0].ins_y[s], veh[0].ins_size[s]});
	std::vector<unsigned char> day = LEGACY_panel_picture(slots.data(), (int)slots.size(), 0);
	struct {
		int kind;
		float value;
		bool marked;
	} cases[] = {
	    {74, 60, true},      {74, 85, true},     {74, 140, true},    {74, 62.5f, false}, {74, 127.5f, false},
	    {95, 0, true},       {95, 300, true},    {95, 740, true},    {95, 510, false},   {95, 870, false},
	    {123, 0, true},      {123, 1000, true},  {123, -500, true},  {123, 1500, true},  {123, 50, false},
	    {123, -1250, false},
	};
	for (const auto& c : cases) {
		int s = LEGACY_FIX_slot_of_kind(c.kind);
		ASSERT_GE(s, 0) << c.kind;
		float reach = 0, a = LEGACY_needle_angle(c.kind, c.value, &reach);
		ASSERT_TRUE(std::isfinite(a)) << c.kind;
		float k = veh[0].ins_size[s];
		EXPECT_EQ(mark_on_ray(day, veh[0].ins_x[s], veh[0].ins_y[s], a, (reach - 1) * k, (reach + 1) * k), c.marked)
		    << "kind " << c.kind << " at " << c.value << " (needle at " << a << " degrees)";
	}
	// The laws behind them: 100 ft turns the long needle 36 degrees; level flight points left.
	EXPECT_NEAR(LEGACY_needle_angle(95, 100), 36.0f, 0.1f);
	EXPECT_NEAR(LEGACY_needle_angle(123, 0), -90.0f, 0.1f);

	// The tachometer: its needle at each major tick's value along one of its own scale's radial
	// quads, and between two ticks along none.
	int tach = LEGACY_FIX_slot_of_kind(461);
	ASSERT_GE(tach, 0);
	auto drawn = [&](float rpm) {
		std::vector<OLD_rec> rec;
		flt[0].ENGN_tacrad[0] = flt[0].POINT_tac_rad[0] = rpm / con.rsctorpm;
		std::vector<int> types(veh[0].ins_type, veh[0].ins_type + 200);
		std::memset(veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
		veh[0].ins_type[tach] = 461;
		mnw.win_x = mnw.win_y = 0, mnw.look_up = 0;
		OLD_recorder = &rec;
		OLD_ins_loop();
		OLD_recorder = nullptr;
		std::copy(types.begin(), types.end(), veh[0].ins_type);
		std::vector<float> radial;  // the angles of the quads pointing away from the centre
		float cx = veh[0].ins_x[tach], cy = veh[0].ins_y[tach];
		for (const OLD_rec& r : rec) {
			if (r.kind != OLD_QUAD) continue;
			float bx = (r.x[0] + r.x[3]) * 0.5f - cx, by = (r.y[0] + r.y[3]) * 0.5f - cy;
			float tx = (r.x[1] + r.x[2]) * 0.5f - cx, ty = (r.y[1] + r.y[2]) * 0.5f - cy;
			float a = std::atan2(tx - bx, ty - by) * 180.0f / (float)M_PI;
			if (std::fabs(std::remainder(a - std::atan2(tx, ty) * 180.0f / (float)M_PI, 360.0f)) < 2.0f) radial.push_back(a);
		}
		return radial;  // the needle is drawn last
	};
	old_dial d;
	ASSERT_TRUE(OLD_gauge_dial(461, 0, 0, 1, &d));
	old_scale sc;
	OLD_dial_scale(&d, OLD_gauge_undivided(461), 1, &sc);
	old_tick ticks[500];
	int n = OLD_dial_ticks(&d, &sc, ticks, 500);
	int majors = 0;
	float green_lo = veh[0].RSC_mingreen_ENGN * con.rsctorpm;
	auto on_tick = [](const std::vector<float>& r) {
		for (size_t i = 0; i + 1 < r.size(); i++)
			if (std::fabs(std::remainder(r[i] - r.back(), 360.0f)) < 0.5f) return true;
		return false;
	};
	for (int i = 0; i + 1 < n; i++) {
		if (!ticks[i].major) continue;
		majors++;
		std::vector<float> r = drawn(ticks[i].v);
		ASSERT_GE(r.size(), 2u);
		EXPECT_TRUE(on_tick(r)) << "needle at " << ticks[i].v << " rpm";
		float half = (ticks[i].v + ticks[i + 1].v) * 0.5f;
		if (half >= green_lo) continue;  // the green and red arcs are drawn in radial strips too
		EXPECT_FALSE(on_tick(drawn(half))) << "needle at " << half << " rpm";
	}
	EXPECT_GE(majors, 3) << "a scale of several numbers";
	EXPECT_NEAR(sc.top, 3240, 1) << "to 1.2 times the red line";
	veh[0] = kept;
	con.rsctorpm = kept_rpm;
}

// The radio heads' faces printed from their parts list on both stacks' pictures: a bright edge
// left of each bezel and each key, a bright rim under each knob, a dark window, a bright mark at
// each stop of a lever slot, each where the head's routine tests its clicks.
TEST(LegacyFixtureBuilder, TheRadioHeadsFacesArePrintedWhereTheirPartsAre)
{
	int np = 0;
	const legacy_face_part* parts = LEGACY_FIX_radio_faces(&np);
	auto bright = [](const unsigned char* p) { return p[0] > 180 && p[1] > 180 && p[2] > 180; };
	for (int stack : {LEGACY_FIX_TRAINER, LEGACY_FIX_AIRLINER}) {
		int n = 0;
		const legacy_fixture_slot* slots = LEGACY_FIX_radio_slots(stack, &n);
		std::vector<unsigned char> day = LEGACY_panel_picture(slots, n, 0);
		int checked = 0;
		for (int i = 0; i < n; i++)
			for (int k = 0; k < np; k++) {
				const legacy_face_part& f = parts[k];
				if (f.kind != slots[i].kind) continue;
				float x = slots[i].x + f.x, y = slots[i].y + f.y;
				bool ok = false;
				switch (f.shape) {
				case FACE_BEZEL:
					for (float d = 0.5f; d <= 2.5f; d += 0.25f) ok = ok || bright(pixel(day, x - d, y + f.h * 0.5f));
					break;
				case FACE_KEY:
					for (float d = -1.0f; d <= 0.5f; d += 0.25f) ok = ok || bright(pixel(day, x - f.w - d, y));
					break;
				case FACE_KNOB:
				case FACE_KNOB_PAIR: ok = mark_on_ray(day, x, y, 180, f.w - 1.5f, f.w + 0.5f); break;
				case FACE_WINDOW: {
					const unsigned char* p = pixel(day, x + f.w * 0.5f, y + f.h * 0.5f);
					ok = p[0] < 40 && p[1] < 40 && p[2] < 40;
					break;
				}
				case FACE_SLOT:
					ok = true;
					for (int s = 0; s < f.positions; s++) {
						float sx = x + (f.positions > 1 ? f.w * (float)s / (float)(f.positions - 1) : f.w * 0.5f);
						ok = ok && bright(pixel(day, sx, y + f.h * 0.5f));
					}
					break;
				default: break;
				}
				EXPECT_TRUE(ok) << "kind " << f.kind << " part " << k << " (" << f.legend << ")";
				checked++;
			}
		EXPECT_GT(checked, 40) << "stack " << stack;
	}
}

// The audio selectors' key legends stand above and below their keys: the bezel leaves them a
// margin, so that no legend touches its edge (legend ink within two pixels inside the bezel's
// top or bottom edge reads as part of the frame).
TEST(LegacyFixtureBuilder, TheAudioSelectorsLegendsKeepOffTheirBezelsEdges)
{
	int np = 0;
	const legacy_face_part* parts = LEGACY_FIX_radio_faces(&np);
	auto legend_ink = [](const unsigned char* p) { return p[0] == 228 && p[1] == 228 && p[2] == 222; };
	for (int stack : {LEGACY_FIX_TRAINER, LEGACY_FIX_AIRLINER}) {
		int n = 0;
		const legacy_fixture_slot* slots = LEGACY_FIX_radio_slots(stack, &n);
		std::vector<unsigned char> day = LEGACY_panel_picture(slots, n, 0);
		int bezels = 0;
		for (int i = 0; i < n; i++)
			for (int k = 0; k < np; k++) {
				const legacy_face_part& f = parts[k];
				if (f.kind != slots[i].kind || f.shape != FACE_BEZEL || (f.kind != 211 && f.kind != 212)) continue;
				bezels++;
				float x = slots[i].x + f.x, y = slots[i].y + f.y;
				int touching = 0;
				for (float px = x + 0.5f; px < x + f.w; px += 1.0f)
					for (float d = 0.5f; d < 2.0f; d += 1.0f)
						touching += legend_ink(pixel(day, px, y + d)) + legend_ink(pixel(day, px, y + f.h - d));
				EXPECT_EQ(touching, 0) << "kind " << f.kind;
			}
		EXPECT_EQ(bezels, 1) << "stack " << stack;
		// Between two keys side by side, the legends over and under them leave a blank column.
		for (int i = 0; i < n; i++)
			for (int a = 0; a < np; a++)
				for (int b = 0; b < np; b++) {
					const legacy_face_part &ka = parts[a], &kb = parts[b];
					if (ka.kind != slots[i].kind || kb.kind != ka.kind || (ka.kind != 211 && ka.kind != 212) ||
					    ka.shape != FACE_KEY || kb.shape != FACE_KEY || ka.y != kb.y || kb.x <= ka.x)
						continue;
					bool between = false;  // only neighbours: no key of the row between them
					for (int c = 0; c < np; c++)
						between = between || (parts[c].kind == ka.kind && parts[c].shape == FACE_KEY &&
						                       parts[c].y == ka.y && parts[c].x > ka.x && parts[c].x < kb.x);
					if (between) continue;
					float mid = slots[i].x + 0.5f * (ka.x + kb.x), y = slots[i].y + ka.y;
					int inked = 0;
					for (float d = ka.w + 1.5f; d < ka.w + 9.0f; d += 1.0f)
						inked += legend_ink(pixel(day, mid, y + d)) + legend_ink(pixel(day, mid, y - d));
					EXPECT_EQ(inked, 0) << "kind " << ka.kind << " between " << ka.legend << " and " << kb.legend;
				}
	}
}

// The flight-management unit's key legends: between two keys side by side in a row, a blank
// column, so that no two legends run together ("PREVNEXT").
TEST(LegacyFixtureBuilder, TheFlightManagementKeyLegendsStandApart)
{
	int n = 0;
	const legacy_fixture_slot* slots = LEGACY_FIX_fms_airliner_slots(&n);
	std::vector<unsigned char> day = LEGACY_panel_picture(slots, n, 0);
	auto legend_ink = [](const unsigned char* p) { return p[0] == 228 && p[1] == 228 && p[2] == 222; };
	std::vector<legacy_fms_key> keys = LEGACY_FIX_fms_keys();
	int pairs = 0;
	for (const legacy_fms_key& a : keys)
		for (const legacy_fms_key& b : keys) {
			if (a.legend.empty() || b.legend.empty() || a.y != b.y || b.x <= a.x || b.x - a.x > a.half + b.half + 8) continue;
			pairs++;
			float mid = slots[0].x + 0.5f * (a.x + a.half + b.x - b.half), y = slots[0].y + a.y;
			int inked = 0;
			for (float d = -4.5f; d <= 4.5f; d += 1.0f) inked += legend_ink(pixel(day, mid, y + d));
			EXPECT_EQ(inked, 0) << a.legend << " and " << b.legend;
		}
	EXPECT_GT(pairs, 40);
}

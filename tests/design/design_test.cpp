// The editor's derived values (resting attitude, skids, blade sweep, mirrored halves, pylons,
// engine limits), the new-aircraft defaults, and the shipped aircraft that the generator
// designs with them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "aircraft/ACF_parts.h"
#include "design/acf_design.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "tools/aircraft/acf_designs.h"

namespace {

// Alerts raised since the last SetUp, kept as text so that a test expecting silence can print the
// first one when it fails.
std::vector<std::string> alerts;

// The hook keeps the first two lines of an alert and drops its other lines, type and source
// position.
void record_alert(int, const string lines[4], int, const char*, int)
{
	alerts.push_back(lines[0] + " | " + lines[1]);
}

class Design : public ::testing::Test {
protected:
	void SetUp() override
	{
		// TearDown sets APP_VOLARIN, not the value found here, so code that runs after this
		// fixture meets that kind.
		app_kind = APP_CRAFTFORGE;
		CON_set_conversions();
		// What a test does not set in slot 0 is zero. Some tests call SetUp again by hand to get a
		// fresh aircraft half way through.
		memset(&veh[0], 0, sizeof(veh_struct));
		memset(&flt[0], 0, sizeof(flt_struct));
		// The blade sweep test rests on this value: it expects 5 degrees of sweep per unit of it,
		// which is 0.25 a step.
		mnw.prd_FM = 0.05f;
		alerts.clear();
		ALERT_SetTestHook(record_alert);
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		app_kind = APP_VOLARIN;
	}
	// A leg of gear_type `type` hanging straight down by leglen from (x, y, z).
	void leg(int g, float x, float y, float z, float leglen, float tire, int type)
	{
		v.gear_type[g] = type;
		v.Xarm[g] = x;
		v.Yarm[g] = y;
		v.Zarm[g] = z;
		v.gear_leglen[g] = leglen;
		v.tire_radius[g] = tire;
	}
	// Each round runs the two calls in this order, so what update_plane_specs derives can reach
	// ACFGEN_design_angles only in the next round. Tests of settling values therefore run many
	// rounds.
	void steps(int n)
	{
		for (int i = 0; i < n; i++) {
			ACFGEN_design_angles();
			update_plane_specs();
		}
	}
	// Bound to the global slot, so it still names the right aircraft after SetUp has cleared it.
	veh_struct& v = veh[0];
};

TEST_F(Design, TricycleSettlesWhereTheLegsCarryTheWeightWithoutMoment)
{
	// The centre of gravity lies 5 behind the nose leg and 1 ahead of the main legs. Sitting
	// level, the nose leg would carry about 1/6 of the weight and each main leg about 5/12.
	v.m_max = 2000.0f;
	v.cgY = 0.0f;
	v.cgZ = 5.0f;
	leg(67, 0.0f, -1.0f, 0.0f, 2.0f, 0.5f, 2);
	leg(68, -3.0f, -1.0f, 6.0f, 2.0f, 0.5f, 2);
	leg(69, 3.0f, -1.0f, 6.0f, 2.0f, 0.5f, 2);
	// Enough steps for attitude and height to stop moving; the next check confirms it before the
	// balance is judged.
	steps(3000);
	EXPECT_LT(ACFGEN_step_change(), 0.001f);
	float F = 0.0f, M = 0.0f, th = v.the_eqlbm * con.degtorad;
	for (int g = 67; g <= 69; g++) {
		// Offsets of the leg's foot from the centre of gravity, in aircraft axes. The foot is the
		// attachment lowered by the leg length, here -1 - 2 = -3.
		float dz = v.Zarm[g] - v.cgZ, dy = v.Yarm[g] - v.gear_leglen[g] - v.cgY;
		F += v.gearstatdef[g] * v.gearcon[g];
		// Deflection times spring constant is the load. Its arm is the foot's offset turned by the
		// resting pitch, so that it is measured along the ground.
		M += v.gearstatdef[g] * v.gearcon[g] * (dz * cosf(th) + dy * sinf(th));
	}
	EXPECT_NEAR(F / v.m_max, 1.0f, 0.02f);
	// Dividing the moment by the weight turns it into a distance: the net load must pass within
	// 0.02 of the centre of gravity.
	EXPECT_NEAR(M / v.m_max, 0.0f, 0.02f);
	EXPECT_GT(v.h_eqlbm, 3.0f);
	EXPECT_EQ(v.is_skid_gear, 0);
	// The fairings follow their legs' wheels, lifted by the static deflection.
	EXPECT_FLOAT_EQ(v.Zarm[61], 0.0f);
	// A fairing's index is its leg's less 6, so part 62 belongs to leg 68, whose undeflected wheel
	// hangs at -1 - 2 = -3.
	EXPECT_FLOAT_EQ(v.Yarm[62], -3.0f + v.gearstatdef[68]);
}

TEST_F(Design, TailSitterRestsOnItsTailAtNinetyDegrees)
{
	v.m_max = 1000.0f;
	v.cgZ = 0.2f;
	// The two feet are 10 apart in height but only 0.5 apart along Z, a line of about 87 degrees.
	// The attitude is expected to be exactly 90, and after a single step.
	leg(67, 0.0f, 0.0f, 0.0f, 1.0f, 0.3f, 2);
	leg(68, 0.0f, 10.0f, 0.5f, 1.0f, 0.3f, 2);
	steps(1);
	EXPECT_FLOAT_EQ(v.the_eqlbm, 90.0f);
	// With the nose up, height above the ground runs along Z: the rear leg's 0.5 less the centre
	// of gravity's 0.2.
	EXPECT_FLOAT_EQ(v.h_eqlbm, 0.5f - 0.2f);
}

TEST_F(Design, FourSkidsCarryNoStaticDeflection)
{
	struct {
		int skids;
		int is_skid;
	} cases[] = {{4, 1}, {3, 0}};
	for (auto c : cases) {
		// Clears what the previous case left, so that its deflections and attitude cannot leak
		// into this one.
		SetUp();
		v.m_max = 1000.0f;
		v.cgZ = 2.0f;
		leg(67, -1.0f, 0.0f, 0.0f, 1.0f, 0.2f, 1);
		leg(68, 1.0f, 0.0f, 0.0f, 1.0f, 0.2f, 1);
		leg(69, -1.0f, 0.0f, 4.0f, 1.0f, 0.2f, 1);
		// Legs of type 1 are skids. Giving the fourth leg type 2 is enough for the whole gear to
		// stop counting as skids and to deflect again.
		leg(70, 1.0f, 0.0f, 4.0f, 1.0f, 0.2f, c.skids == 4 ? 1 : 2);
		steps(40);
		EXPECT_EQ(v.is_skid_gear, c.is_skid);
		float sum = 0.0f;
		for (int g = 67; g <= 70; g++) sum += v.gearstatdef[g];
		if (c.is_skid)
			EXPECT_FLOAT_EQ(sum, 0.0f);
		else
			EXPECT_GT(sum, 0.0f);
	}
}

TEST_F(Design, WithoutGearTheAircraftRestsOnItsLowestOutlinePoint)
{
	v.part_eq[44] = 1;
	// The other outline points are zero, so this one is the lowest. The height is its distance
	// below the centre of gravity, 2.5 + 0.5 = 3.
	v.body_Y[44][3][7] = -2.5f;
	v.cgY = 0.5f;
	steps(1);
	EXPECT_FLOAT_EQ(v.h_eqlbm, 2.5f + 0.5f);
}

// A one-engine propeller aircraft whose blade is 3 ft long.
void prop_aircraft(veh_struct& v, int prop_type, float blade_kts)
{
	v.num_engines = v.num_thrustpoints = 1;
	v.engn_type[0] = 0;
	// The tests use 0 for a fixed-pitch and 1 for a variable-pitch propeller.
	v.prop_type[0] = prop_type;
	v.semilen_SEG[0] = 3.0f;
	v.els[0] = 10;
	v.des_rpm_prp[0] = 2400.0f;
	v.des_kts_prp[0] = blade_kts;
	v.des_kts_acf[0] = 100.0f;
	v.min_pitch[0] = 10.0f;
	v.max_pitch[0] = 30.0f;
}

TEST_F(Design, BladeSweepGrowsOrShrinksTowardsTheDesignSpeed)
{
	prop_aircraft(v, 0, 50.0f);  // every section is faster than the blade's design speed
	steps(3);
	// Three steps of 5 * 0.05 = 0.25 degrees give 0.75 on every element.
	for (int e = 0; e < 10; e++) EXPECT_NEAR(v.bladesweep[0][e], 3 * 5.0f * 0.05f, 1e-5);
	steps(1000);
	// A thousand more steps would add 250 degrees, so this checks the upper stop at 90.
	for (int e = 0; e < 10; e++) EXPECT_FLOAT_EQ(v.bladesweep[0][e], 90.0f);
	EXPECT_FLOAT_EQ(v.min_pitch[0], 0.0f);  // fixed pitch
	EXPECT_FLOAT_EQ(v.max_pitch[0], 0.0f);

	SetUp();
	prop_aircraft(v, 1, 5000.0f);  // slower everywhere: the sweep closes to 0
	for (int e = 0; e < 10; e++) v.bladesweep[0][e] = 10.0f;
	// If the sweep closes as fast as it opens, 10 degrees take 40 steps. The remaining ones show
	// that it stops at 0 and does not go negative.
	steps(100);
	for (int e = 0; e < 10; e++) EXPECT_FLOAT_EQ(v.bladesweep[0][e], 0.0f);
	EXPECT_FLOAT_EQ(v.incidence[0][9], 0.0f);  // variable pitch: relative to the tip
	EXPECT_GT(v.incidence[0][0], 10.0f);
	// Unlike the fixed-pitch case above, the pitch limit that prop_aircraft set is kept.
	EXPECT_FLOAT_EQ(v.min_pitch[0], 10.0f);
}

TEST_F(Design, LeftHalvesAreMirrorCopiesOfTheRight)
{
	// Part 9 is a right half and part 8 its left copy; 17 and 16 pair up in the same way. Only the
	// X position changes sign in the copy.
	v.semilen_SEG[9] = 20.0f;
	v.Xarm[9] = 2.0f;
	v.Zarm[9] = 30.0f;
	v.Croot[9] = 8.0f;
	v.sweep1[9] = 25.0f;
	v.dihed1[9] = 5.0f;
	v.els[9] = 4;
	v.ail1[9][3] = 1;
	v.incidence[9][1] = 2.0f;
	strcpy(v.Rafl0[9], "general aviation 12 percent.afl");
	v.semilen_SEG[17] = 0.04f;  // too short to exist, still copied
	v.Xarm[17] = 1.0f;
	steps(1);
	EXPECT_EQ(v.part_eq[8], 0);  // judged before the copy is made
	// The first step copied the length of 20 into part 8, so the second step finds a part long
	// enough to exist.
	steps(1);
	EXPECT_FLOAT_EQ(v.Xarm[8], -2.0f);
	EXPECT_FLOAT_EQ(v.Zarm[8], 30.0f);
	EXPECT_FLOAT_EQ(v.sweep1[8], 25.0f);
	EXPECT_FLOAT_EQ(v.dihed1[8], 5.0f);
	EXPECT_EQ(v.ail1[8][3], 1);
	EXPECT_FLOAT_EQ(v.incidence[8][1], 2.0f);
	EXPECT_STREQ(v.Rafl0[8], "general aviation 12 percent.afl");
	EXPECT_EQ(v.part_eq[8], 1);
	EXPECT_EQ(v.part_eq[17], 0);
	EXPECT_FLOAT_EQ(v.Xarm[16], -1.0f);
}

TEST_F(Design, PylonsAndNacellesFollowTheirEngines)
{
	v.num_engines = v.num_thrustpoints = 3;
	for (int k = 0; k < 3; k++) v.engn_type[k] = 5;
	const float ex[3] = {10.0f, -10.0f, 20.0f};
	for (int k = 0; k < 3; k++) {
		v.Xarm[k] = ex[k];
		v.Yarm[k] = -2.0f;
		v.Zarm[k] = 30.0f + (float)k;
	}
	v.part_eq[28] = v.part_eq[29] = v.part_eq[30] = v.part_eq[31] = 1;
	for (int i = 28; i <= 31; i++) v.semilen_SEG[i] = 3.0f;
	// Pylon 28 belongs to engine 0 and sets the pattern for the others. Its offset from that
	// engine is 11 - 10 = 1 in X, 0 + 2 = 2 in Y and 29 - 30 = -1 in Z.
	v.Xarm[28] = 11.0f;
	v.Yarm[28] = 0.0f;
	v.Zarm[28] = 29.0f;
	v.part_eq[53] = v.part_eq[54] = v.part_eq[58] = 1;
	steps(1);
	EXPECT_FLOAT_EQ(v.Xarm[29], -11.0f);  // the other side: offset mirrored
	EXPECT_FLOAT_EQ(v.Yarm[29], 0.0f);
	EXPECT_FLOAT_EQ(v.Zarm[29], 30.0f);
	// Engine 2 is on the same side as engine 0, so the offset keeps its sign: 20 + 1 = 21, and in
	// Z 32 - 1 = 31.
	EXPECT_FLOAT_EQ(v.Xarm[30], 21.0f);
	EXPECT_FLOAT_EQ(v.Zarm[30], 31.0f);
	EXPECT_EQ(v.part_eq[31], 0);  // beyond the thrust points
	EXPECT_EQ(v.part_eq[58], 0);
	EXPECT_FLOAT_EQ(v.semilen_SEG[29], 3.0f);
	for (int k = 0; k < 3; k++) {
		EXPECT_FLOAT_EQ(v.Xarm[53 + k], ex[k]);
		EXPECT_FLOAT_EQ(v.Zarm[53 + k], 30.0f + (float)k);
	}
	// Raising the thrust points again does not bring the pylon back.
	v.num_thrustpoints = 4;
	steps(1);
	EXPECT_EQ(v.part_eq[31], 0);
}

TEST_F(Design, EngineSpeedLimitsAreKeptInOrder)
{
	// The four limits are entered in reverse order, so correcting them has to push the upper ones
	// up.
	v.RSC_idlespeed_ENGN = 3000.0f;
	v.RSC_mingreen_ENGN = 2000.0f;
	v.RSC_maxgreen_ENGN = 1500.0f;
	v.RSC_redline_ENGN = 1000.0f;
	steps(1);
	EXPECT_FLOAT_EQ(v.RSC_maxgreen_ENGN, 2001.0f);
	// Redline ends one above idle, 3000 + 1, because idle is higher here than the corrected top of
	// the green range, 2001.
	EXPECT_FLOAT_EQ(v.RSC_redline_ENGN, 3001.0f);
}

TEST_F(Design, NewAircraftDefaults)
{
	setup_base_acf();
	EXPECT_STREQ(v.name, "Untitled.acf");
	EXPECT_EQ(v.tailnum[0], 'N');
	for (int k = 1; k <= 3; k++) EXPECT_TRUE(v.tailnum[k] >= '0' && v.tailnum[k] <= '9');
	for (int k = 4; k <= 5; k++) EXPECT_TRUE(v.tailnum[k] >= 'A' && v.tailnum[k] <= 'Z');
	// An empty instrument slot is -1, not 0, so a record that is merely zeroed does not have an
	// empty panel. The first and last of the 300 slots are checked.
	EXPECT_EQ(v.ins_type[0], -1);
	EXPECT_EQ(v.ins_type[299], -1);
	EXPECT_EQ(v.els[3], 10);
	EXPECT_EQ(v.els[12], 6);
	EXPECT_EQ(v.els[19], 4);
	EXPECT_FLOAT_EQ(v.dihed1[30], 90.0f);
	EXPECT_EQ(v.gear_type[69], 2);
	// Fuselage: circles of radius 2, stations 1 apart, points 0 and 17 at the top.
	EXPECT_NEAR(v.body_Y[44][7][0], 2.0f, 1e-6);
	EXPECT_NEAR(v.body_Y[44][7][17], 2.0f, 1e-6);
	EXPECT_NEAR(v.body_Y[44][7][8], -2.0f, 1e-5);
	EXPECT_NEAR(v.body_X[44][7][4], 2.0f, 1e-5);
	EXPECT_FLOAT_EQ(v.body_Z[44][19][3], 19.0f);
	EXPECT_STREQ(v.Rafl0[3], DESIGN_AFL_PROP);
	EXPECT_STREQ(v.Tafl1[17], DESIGN_AFL_TAIL);
	EXPECT_STREQ(v.wpn[24].mis_afl[2], DESIGN_AFL_TAIL);
	// Point 13 mirrors point 17 - 13 = 4 of the first half, so it lies at X = -2.
	EXPECT_NEAR(v.body_X[24][11][13], -sinf(4.0f / 16.0f * 2.0f * con.pi) * 2.0f, 1e-5);
	// The geometry was built: the fuselage grid is the outline.
	EXPECT_FLOAT_EQ(v.a_xyz[44][7][0][1], v.body_Y[44][7][0]);
}

TEST_F(Design, DefaultPanelLayoutsByCockpitAndEngine)
{
	struct {
		int cockpit, engine, layout, count;
	} cases[] = {{2, 4, 0, 63}, {2, 6, 1, 68}, {4, 2, 2, 23}, {1, 5, 3, 82},
	             {3, 8, 4, 66}, {3, 0, 5, 39}, {0, 0, 5, 39}};
	// The aircraft is not cleared between cases, so a short layout must also empty the slots of a
	// longer one before it, as when 23 instruments follow 68.
	for (auto c : cases) {
		v.cockpit_type = c.cockpit;
		v.engn_type[0] = c.engine;
		EXPECT_EQ(design_default_layout(c.cockpit, c.engine), c.layout);
		set_default_instruments();
		int used = 0;
		for (int s = 0; s < 300; s++) {
			if (v.ins_type[s] != -1) used++;
			EXPECT_FLOAT_EQ(v.ins_size[s], 1.0f);
		}
		EXPECT_EQ(used, c.count) << c.cockpit << " " << c.engine;
		// With the slots filled from 0 without gaps, the count is also the index of the first
		// empty slot.
		EXPECT_EQ(v.ins_type[used], -1);
	}
	v.cockpit_type = 2;
	v.engn_type[0] = 4;
	set_default_instruments();
	EXPECT_EQ(v.ins_type[1], 339);
	EXPECT_FLOAT_EQ(v.ins_x[1], 100.0f);
	EXPECT_FLOAT_EQ(v.ins_y[1], 319.0f);
}

// ---------------------------------------------------------------- the shipped aircraft

std::vector<unsigned char> file_bytes(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Stored paths part their folders with ':'. The simulator's own calls take them in that form,
// while the standard file functions used here need '/'.
std::string native(const std::string& stored)
{
	std::string s = stored;
	for (char& c : s)
		if (c == ':') c = '/';
	return s;
}

// The parameter is an index into acf_designs.
class ShippedAircraft : public Design, public ::testing::WithParamInterface<int> {
protected:
	// Reads the installed file into slot 0 as the editor does.
	void read_installed(const acf_design& d)
	{
		std::string folder = std::string(VL_INSTALL_DIR) + "/";
		HL_set_paths(folder);
		std::string path = folder + d.stored_path;
		memset(&veh[0], 0, sizeof(veh_struct));
		strncpy(veh[0].path, path.c_str(), 499);
		// The name is what follows the last ':'. Without one, npos + 1 wraps to 0 and the whole
		// path is taken.
		std::string name = path.substr(path.rfind(':') + 1);
		strncpy(veh[0].name, name.c_str(), 499);
		// A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
		ASSERT_EQ(IO_acf(0, 0, 0), 1) << path;
		ACFGEN_design_angles();
	}
};

TEST_P(ShippedAircraft, MeetsItsDesignFiguresAndReadsSilently)
{
	const acf_design& d = acf_designs[GetParam()];
	read_installed(d);
	EXPECT_TRUE(alerts.empty()) << (alerts.empty() ? "" : alerts[0]);
	string c1, c2, c3;
	EXPECT_EQ(ACF_check_design(0, &c1, &c2, &c3), 0) << c1;

	const float m2_per_ft2 = 0.3048f * 0.3048f;
	float area = 0.0f, half_span = 0.0f;
	for (int i = 8; i <= 15; i++) {
		if (!have_this_part(0, i, 6)) continue;
		for (int e = 0; e < v.els[i]; e++) area += v.s[i][e] * m2_per_ft2;
		// Element index els is one past the last element, so its base is the tip. The farthest tip
		// gives half the span, turned from feet to metres.
		half_span = fmaxf(half_span, fabsf(get_el_base_loc(0, i, (float)v.els[i], 'X')) * 0.3048f);
	}
	EXPECT_NEAR(area / d.wing_area_m2, 1.0f, 0.03f) << d.stored_path;
	// Area over span is the mean chord. Checking it beside the area also ties down the span.
	EXPECT_NEAR(area / (2.0f * half_span) / (d.wing_area_m2 / d.span_m), 1.0f, 0.03f);
	EXPECT_NEAR(v.m_empty / 2.20462f / d.empty_kg, 1.0f, 0.03f);

	// Resting state as saved: one more editor step hardly moves it.
	EXPECT_LT(ACFGEN_step_change(), 0.001f) << d.stored_path;
	EXPECT_GE(v.h_eqlbm, 0.01f);

	// Steering leg and a panel of standard instruments, the other slots empty.
	EXPECT_TRUE(v.steer_gear >= 67 && v.steer_gear <= 72);
	EXPECT_EQ(v.gear_steers[v.steer_gear], 1);
	int used = 0;
	for (int s = 0; s < 300; s++) used += v.ins_type[s] != -1;
	EXPECT_GT(used, 20);

	// Only shipped airfoils.
	for (int i = 0; i <= 43; i++) {
		if (!have_this_part(0, i, 6)) continue;
		for (const char* f : {v.Rafl0[i], v.Rafl1[i], v.Tafl0[i], v.Tafl1[i]}) {
			std::string p = std::string(VL_INSTALL_DIR) + "/Airfoils/" + f;
			EXPECT_TRUE(std::filesystem::exists(p)) << p;
		}
	}

	// The centroid of the flying surfaces, element roots weighted by area, lies aft of the
	// centre of gravity: a positive static margin.
	float Sa = 0.0f, S = 0.0f;
	for (int n = 8; n <= 27; n++) {
		if (!have_this_part(0, n, 6)) continue;
		for (int e = 0; e < v.els[n]; e++) {
			// Positive when the element's root lies behind the centre of gravity, since Z grows
			// towards the tail.
			Sa += v.s[n][e] * (get_el_base_loc(0, n, (float)e, 'Z') - v.cgZ);
			S += v.s[n][e];
		}
	}
	EXPECT_GT(Sa / S, 0.0f) << d.stored_path;
}

TEST_P(ShippedAircraft, GeneratedTwiceGivesTheInstalledBytes)
{
	const acf_design& d = acf_designs[GetParam()];
	std::random_device rd;
	std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vl_acfgen_" + std::to_string(rd()));
	std::vector<unsigned char> runs[2];
	// Both runs build the same design into separate folders, so the second cannot read or
	// overwrite the first one's file.
	for (int run = 0; run < 2; run++) {
		std::string folder = (dir / std::to_string(run)).string() + "/";
		std::filesystem::create_directories(std::filesystem::path(native(folder + d.stored_path)).parent_path());
		HL_set_paths(folder);
		ASSERT_GE(ACFGEN_build(d), 0);
		ASSERT_EQ(ACFGEN_write(d, folder), 1);
		runs[run] = file_bytes(native(folder + d.stored_path));
	}
	std::filesystem::remove_all(dir);
	EXPECT_TRUE(alerts.empty()) << (alerts.empty() ? "" : alerts[0]);
	ASSERT_EQ(runs[0].size(), (size_t)VEH_STORED_BYTES + 5);
	EXPECT_TRUE(runs[0] == runs[1]);
	// The installed file must match the generator byte for byte, so a change in either the designs
	// or the generator needs the installed aircraft written again.
	EXPECT_TRUE(runs[0] == file_bytes(native(std::string(VL_INSTALL_DIR) + "/" + d.stored_path)));
}

// Covers designs 0 to 4; a sixth design is tested only if the end of this range is raised.
INSTANTIATE_TEST_SUITE_P(Each, ShippedAircraft, ::testing::Range(0, 5));

}  // namespace

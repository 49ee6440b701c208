// The one-cycle force report and the stability-derivative report in the log: the whole dump of
// one sub-step of the installed trainer and airliner against reviewed files, the running-total
// blocks, the propeller and engine lines, and silence while the report is off.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "platform/sys_sound.h"
#include "flight/FLTGEAR.h"
#include "flight/FLTGRND.h"
#include "flight/FLTREPORT.h"
#include "flight/FLTSTAGE.h"
#include "framework/hl_types.h"
#include "tests/flight/support/cycle_log.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/support/temp_folders.h"

namespace {

namespace fs = std::filesystem;

const char* TRAINER = "Aircraft:General Aviation:172SP:172SP.acf";
const char* AIRLINER = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";

std::string native(const std::string& folder, const char* file)
{
	std::string p = folder + file;
	for (char& c : p)
		if (c == ':') c = '/';
	return p;
}

// Names of the parts as the language file gives them.
void name_parts()
{
	for (int n = 0; n < 73; n++) {
		std::string s;
		if (n <= 7) s = "Prop " + std::to_string(n + 1);
		else if (n <= 15) s = "Wing " + std::to_string((n - 8) / 2 + 1) + ((n % 2) ? " Right" : " Left");
		else if (n <= 17) s = n == 16 ? "Horizontal Stab Left" : "Horizontal Stab Right";
		else if (n <= 19) s = "Vertical Stab " + std::to_string(n - 17);
		else if (n <= 27) s = "Misc Wing " + std::to_string(n - 19);
		else if (n <= 43) s = "Pylon " + std::to_string((n - 28) % 8 + 1) + (n < 36 ? "a" : "b");
		else if (n == 44) s = "Fuselage";
		else if (n >= 53 && n <= 60) s = "Nacelle " + std::to_string(n - 52);
		else if (n <= 66) s = "Misc Body " + std::to_string(n - 44);
		else s = "Gear " + std::to_string(n - 66);
		stl.text[820 + n] = s;
	}
}

// Alerts raised while loading, kept instead of shown.
std::vector<std::string> alerts;
void keep_alert(int, const std::string lines[4], int, const char*, int) { alerts.push_back(lines[0]); }

struct CycleReport : ::testing::Test {
	flt_struct& f = flt[0];
	fs::path dir, log;
	std::string folder = std::string(VL_INSTALL_DIR) + "/";

	void SetUp() override
	{
		fh::reset_world();
		// No stick, pedals or toe brakes left over from another test.
		mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0.0f;
		mnw.eq_ped_nobrk = mnw.eq_ped_wibrk = 0;
		dir = vl_test::make_temp_folder("vl_cycle_report");
		log = dir / "Volarin.out";
		CYCLOG_open(log);
		name_parts();
	}
	void TearDown() override
	{
		mnw.cyc_out = 0;
		msc.stab_ptch_test = msc.stab_hdng_test = 0;
		if (cyc.is_open()) cyc.close();
		cyc.clear();
		cyc.unsetf(std::ios::floatfield);
		cyc.precision(6);
		for (int n = 0; n < 73; n++) stl.text[820 + n].clear();
		if (sound_ok) SOUND_close();
		ALERT_SetTestHook(nullptr);
		fs::remove_all(dir);
	}
	// What the log holds now; the log starts afresh.
	std::string take()
	{
		std::string s = CYCLOG_close_and_read(log);
		CYCLOG_open(log);
		return s;
	}
	// Loads an installed aircraft as the user's; its build-up report is dropped from the log.
	bool load(const char* file)
	{
		if (!fs::exists(native(folder, file))) return false;
		alerts.clear();
		ALERT_SetTestHook(keep_alert);
		SYS_SoundUseLoopback(22050);
		if (!sound_ok) sound_ok = SOUND_init();
		app_kind = APP_VOLARIN;
		HL_set_paths(folder);
		std::string path = folder + file;
		std::memset(veh[0].path, 0, sizeof veh[0].path);
		std::strncpy(veh[0].path, path.c_str(), sizeof veh[0].path - 1);
		load_plane(0);
		take();
		EXPECT_TRUE(alerts.empty()) << alerts[0];
		stg.numacf = 1;
		GEAR_reset_gains();
		return true;
	}
	bool sound_ok = false;
	// The trainer rolling on the runway at 10 m/s, engine off, after 2 s there.
	bool trainer_rolling()
	{
		if (!load(TRAINER)) return false;
		const veh_struct& v = veh[0];
		fh::place(0, 0, v.h_eqlbm + 0.05, 0, 0, v.the_eqlbm, 0, 10.0f, 1);
		GRND_reset();
		for (int e = 0; e < 8; e++) f.CONT_mixt[e] = f.CONT_thro_use[e] = 0.0f;
		fh::run_seconds(2.0f);
		return true;
	}
	// The airliner at 3,000 m and 120 m/s, gear down, flaps 10 degrees set, after 1 s.
	bool airliner_flying()
	{
		if (!load(AIRLINER)) return false;
		fh::place(0, 0, 3000.0, 0, 90.0f, 3.0f, 2.0f, 120.0f, 1);
		for (int e = 0; e < 8; e++) f.CONT_mixt[e] = f.CONT_thro_use[e] = 0.0f;
		f.flap_rqst = f.flap_rat = 0.25f;
		fh::run_seconds(1.0f);
		return true;
	}
	// One frame with the report asked for: the dump of its first sub-step.
	std::string dump()
	{
		take();
		mnw.cyc_out = 1;
		fh::run_frame();
		EXPECT_EQ(mnw.cyc_out, 0) << "the motion step clears the request after one sub-step";
		return take();
	}
	// The dump against its reviewed file; VL_GOLDEN_OUT names a folder to write the new one to.
	void expect_golden(const std::string& got, const char* name)
	{
		if (const char* out = std::getenv("VL_GOLDEN_OUT")) {
			std::ofstream(fs::path(out) / name, std::ios::binary) << got;
		}
		fs::path want_path = fs::path(VL_SOURCE_DIR) / "tests/fixtures/flight" / name;
		ASSERT_TRUE(fs::exists(want_path)) << want_path;
		std::vector<std::string> want = CYCLOG_lines(CYCLOG_file_text(want_path)), have = CYCLOG_lines(got);
		size_t n = std::min(want.size(), have.size());
		for (size_t k = 0; k < n; k++)
			ASSERT_EQ(have[k], want[k]) << name << " line " << k + 1;
		EXPECT_EQ(have.size(), want.size()) << name;
	}
};

TEST_F(CycleReport, NothingIsWrittenWhileTheReportIsOff)
{
	if (!trainer_rolling()) GTEST_SKIP() << "trainer not installed";
	fh::run_seconds(1.0f);
	EXPECT_TRUE(take().empty());
	if (!airliner_flying()) GTEST_SKIP() << "airliner not installed";
	fh::run_seconds(1.0f);
	EXPECT_TRUE(take().empty());
}

TEST_F(CycleReport, TrainerRollingOnTheRunwayMatchesItsReviewedDump)
{
	if (!trainer_rolling()) GTEST_SKIP() << "trainer not installed";
	std::string d = dump();
	expect_golden(d, "trainer_cycle.out");
	// Only the first sub-step is reported: one header, one set of grand totals.
	EXPECT_EQ(d.find("AT TIME="), d.rfind("AT TIME="));
	EXPECT_NE(d.find("GRAND TOTALS AT END OF FORCE AND MOMENT BUILD-UP"), std::string::npos);
	EXPECT_NE(d.find("GROUND-CONTACT ON Gear 1:"), std::string::npos);
	EXPECT_EQ(d.find("ROCKET ENGINE"), std::string::npos);
	EXPECT_EQ(d.find("chute adding"), std::string::npos);
	fh::run_frame();
	EXPECT_TRUE(take().empty()) << "the next frame reports nothing";
}

TEST_F(CycleReport, AirlinerFlyingMatchesItsReviewedDump)
{
	if (!airliner_flying()) GTEST_SKIP() << "airliner not installed";
	std::string d = dump();
	expect_golden(d, "airliner_cycle.out");
	EXPECT_EQ(d.find(CYCLOG_bar(3) + "ENGINE #"), std::string::npos) << "jets write no engine block";
	EXPECT_EQ(d.find("GROUND-CONTACT"), std::string::npos);
	EXPECT_NE(d.find("Landing gear #0, deployed"), std::string::npos);
}

// The header's velocities carry the density ratio's four digits and no width.
TEST_F(CycleReport, HeaderVelocitiesTakeFourDigitsWithoutPadding)
{
	if (!airliner_flying()) GTEST_SKIP() << "airliner not installed";
	f.dob_y = 3000.0;
	take();
	cyc_report_header(1.0f, 2.0f, 0.0f, 0.0f, 0.0f);
	f.vx = 118.7654f;
	f.vy = -3.21987f;
	f.vz = 0.00123456f;
	take();
	cyc_report_header(1.0f, 2.0f, 0.0f, 0.0f, 0.0f);
	std::string h = take();
	EXPECT_NE(h.find("\nvx      =118.8\nvy      =-3.22\nvz      =0.001235\n"), std::string::npos) << h;
	EXPECT_NE(h.find("AT TIME="), std::string::npos);
	EXPECT_NE(h.find("h       =  3e+03 meters.\n"), std::string::npos) << h;
}

// Each running-total block: its frame of bars, the title line filling 100 bytes, the caption
// line even when empty, the totals in width 10 with two digits, the shared moments.
TEST_F(CycleReport, RunningTotalBlocks)
{
	f.faxil_prop_acf = 1234567.0f;
	f.fside_prop_acf = -12.5f;
	f.fnrml_prop_acf = 0.0f;
	f.faxil_aero_acf = 250.0f;
	f.faxil_gear_acf = -3.0f;
	f.L = 10.0f;
	f.M = -0.049f;
	f.N = 99999.0f;
	const struct {
		void (*rep)(std::string);
		const char* title;
		const char* axil;
	} cases[] = {
	    {prop_forcerep, "RUNNING PROPULSIVE FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", "   1.2e+06"},
	    {aero_forcerep, "RUNNING AERODYNAMIC FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", "   2.5e+02"},
	    {gear_forcerep, "RUNNING GEAR FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", "        -3"},
	};
	for (auto c : cases) {
		c.rep("");
		std::vector<std::string> l = CYCLOG_lines(take());
		ASSERT_EQ(l.size(), 9u) << c.title;
		EXPECT_EQ(l[0], CYCLOG_bar(100));
		EXPECT_EQ(l[1].size(), 100u) << c.title;
		EXPECT_EQ(l[1], CYCLOG_bar(3) + c.title + CYCLOG_bar(100 - 3 - (int)strlen(c.title)));
		EXPECT_EQ(l[2], CYCLOG_bar(100));
		EXPECT_EQ(l[3], "") << "an empty caption keeps its line";
		EXPECT_EQ(l[4], std::string("   f_axil=") + c.axil + " N, pos aft,      L=        10 N-m, pos right.");
		EXPECT_EQ(l[5].substr(20), " N, pos right,    M=    -0.049 N-m, pos up.");
		EXPECT_EQ(l[6].substr(20), " N, pos up,       N=     1e+05 N-m, pos right.");
		EXPECT_EQ(l[7], CYCLOG_bar(100));
		EXPECT_EQ(l[8], "");
	}
	prop_forcerep("After rockets:");
	std::vector<std::string> l = CYCLOG_lines(take());
	EXPECT_EQ(l[3], "After rockets:");
	EXPECT_EQ(l[5], "   f_side=       -12 N, pos right,    M=    -0.049 N-m, pos up.");
	EXPECT_EQ(l[6], "   f_nrml=         0 N, pos up,       N=     1e+05 N-m, pos right.");
}

// The pitch and heading stability reports: the lines of the test that completes, with the
// derivative the sub-step computed, also while the dump is off.
TEST_F(CycleReport, StabilityDerivativeReports)
{
	if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
	fh::place(0, 0, 1500.0, 0, 0, 0, 0, 45.0f, 1);
	for (int e = 0; e < 8; e++) f.CONT_mixt[e] = f.CONT_thro_use[e] = 0.0f;
	fh::run_seconds(2.0f);
	take();
	const struct {
		int ptch, hdng;
	} cases[] = {{2, 0}, {0, 2}, {2, 2}};
	for (auto c : cases) {
		msc.stab_ptch_test = c.ptch;
		msc.stab_hdng_test = c.hdng;
		float the = f.the;
		fh::run_frame();
		EXPECT_EQ(msc.stab_ptch_test, 0);
		EXPECT_EQ(msc.stab_hdng_test, 0);
		std::string r = take();
		std::vector<std::string> l = CYCLOG_lines(r);
		ASSERT_GT(l.size(), 8u) << r;
		EXPECT_EQ(r.find("AT TIME="), std::string::npos) << "the dump stays off";
		EXPECT_EQ(l[0], "");
		EXPECT_EQ(l[1], CYCLOG_bar(100));
		size_t p_off = r.find("OK I have offset the  pitch  by exactly 1 degree  up  (at ");
		size_t h_off = r.find("OK I have offset the heading by exactly 1 degree left (at ");
		size_t p_cm = r.find("\nso Cm  =");
		size_t h_cn = r.find("\nso Cn  =");
		EXPECT_EQ(p_off != std::string::npos, c.ptch != 0) << r;
		EXPECT_EQ(p_cm != std::string::npos, c.ptch != 0) << r;
		EXPECT_EQ(h_off != std::string::npos, c.hdng != 0) << r;
		EXPECT_EQ(h_cn != std::string::npos, c.hdng != 0) << r;
		EXPECT_EQ(r.find("   Cref=") != std::string::npos, c.ptch != 0);
		EXPECT_EQ(r.find("   Bref=") != std::string::npos, c.hdng != 0);
		if (c.ptch && c.hdng) {
			EXPECT_LT(p_off, h_off) << "pitch line first, then heading";
			EXPECT_LT(r.find("\nPitch stability derivative is: Cm =  M / (Sref * Cref * Q).\n"),
			          r.find("\n Yaw  stability derivative is: Cn =  N / (Sref * Bref * Q).\n"));
			EXPECT_LT(r.find("   M   ="), r.find("   N   ="));
			EXPECT_LT(r.find("   Cref="), r.find("   Bref="));
			EXPECT_LT(p_cm, h_cn);
		}
		if (c.ptch) {
			// Nose up by one degree from the trimmed glide pitches it back down.
			EXPECT_NEAR(f.the - the, 1.0f, 0.5f);
			float cm = strtof(r.c_str() + p_cm + 9, nullptr);
			EXPECT_NEAR(cm, f.C_m, 1e-4f * fabsf(f.C_m) + 1e-9f) << r;
			EXPECT_LT(cm, 0.0f) << "the trainer is stable in pitch";
			EXPECT_NE(r.find(" KIAS, CG="), std::string::npos);
		}
		if (c.hdng) {
			float cn = strtof(r.c_str() + h_cn + 9, nullptr);
			EXPECT_NEAR(cn, f.C_n, 1e-4f * fabsf(f.C_n) + 1e-9f) << r;
		}
		EXPECT_EQ(l[l.size() - 2], CYCLOG_bar(100));
		EXPECT_EQ(l.back(), "");
		fh::run_seconds(5.0f);
		take();
	}
}

// Engine blocks for propeller engines only.
TEST_F(CycleReport, EngineBlocksOnlyForPropellerEngines)
{
	veh_struct& v = veh[0];
	v.num_engines = 4;
	const int kinds[] = {0, 5, 4, 6};
	for (int e = 0; e < 4; e++) v.engn_type[e] = kinds[e];
	f.CONT_thro_use[0] = 0.75f;
	f.ENGN_tacrad[0] = 241.3f;
	f.ENGN_TRQ_nm[0] = 512.4f;
	f.ENGN_power[0] = 123640.0f;
	cyc_engine_blocks();
	std::vector<std::string> l = CYCLOG_lines(take());
	ASSERT_EQ(l.size(), 8u);
	EXPECT_EQ(l[0], "");
	EXPECT_EQ(l[1], CYCLOG_bar(100));
	EXPECT_EQ(l[2], CYCLOG_bar(3) + "ENGINE # 1" + CYCLOG_bar(87));
	EXPECT_EQ(l[3], CYCLOG_bar(100));
	EXPECT_EQ(l[4], "   throttle=   0.75 ratio.");
	EXPECT_EQ(l[5], "   omega   =2.4e+02 rad/sec.");
	EXPECT_EQ(l[6], "   torque  =   5.1e+02 N-m.");
	EXPECT_EQ(l[7], "   power   =   1.2e+05 W.");
	for (int k : {2, 3, 8}) {
		v.engn_type[1] = k;
		cyc_engine_blocks();
		EXPECT_NE(take().find("ENGINE # 2"), std::string::npos) << "kind " << k;
	}
	v.engn_type[1] = 7;
	cyc_engine_blocks();
	EXPECT_EQ(take().find("ENGINE # 2"), std::string::npos) << "tip rocket";
}

// The disc block: turning sense, the table rows and the empty lines after the starred ones.
TEST_F(CycleReport, DiscBlockAndElementHeader)
{
	veh_struct& v = veh[0];
	v.els[0] = 10;
	const struct {
		float dir;
		const char* word;
	} senses[] = {{1.0f, "clockwise"}, {0.0f, "counter-clockwise"}, {-1.0f, "counter-clockwise"}};
	cyc_disc_air a = {};
	a.hub_v[2] = 51.2f;
	a.clear_v_kts = 100.0f;
	a.dirty_fac = 1.0f;
	f.POINT_tac_rad[0] = 250.0f;
	f.POINT_DVinc[0] = 7.25f;
	for (auto s : senses) {
		v.prop_dir[0] = s.dir;
		cyc_disc_block(0, a);
		std::vector<std::string> l = CYCLOG_lines(take());
		ASSERT_EQ(l.size(), 38u);
		EXPECT_EQ(l[0], "");
		EXPECT_EQ(l[1], CYCLOG_bar(100));
		EXPECT_EQ(l[2], CYCLOG_bar(100));
		EXPECT_EQ(l[3], CYCLOG_bar(3) + "Prop 1" + CYCLOG_bar(86));
		EXPECT_EQ(l[6], std::string("   The prop is turning ") + s.word + " at 2.5e+02 rad per sec.");
		EXPECT_EQ(l[7], "");
		EXPECT_EQ(l[11], "");
		EXPECT_EQ(l[22], "   vz air acting on prop in prop coord sys             :     51 m/s.");
		EXPECT_EQ(l[27], "");
		EXPECT_EQ(l[28], "   Total airflow thru the disc                         :  51.44 m/s.");
		EXPECT_EQ(l[30], "   Dirty air factor                                    :      1");
		EXPECT_EQ(l[32], "");
		EXPECT_EQ(l[37], "   Total 'mixed' propwash INCREASE in speed behind prop:    7.2 m/s, pos in from ahead.");
	}
	cyc_disc_element_head(0, 9);
	std::vector<std::string> l = CYCLOG_lines(take());
	ASSERT_EQ(l.size(), 6u);
	EXPECT_EQ(l[3], CYCLOG_bar(3) + "Prop 1 BLADES ALL 4 LOCATIONS (12/3/6/9 O-CLOCK), RADIAL ELEMENT 10 of 10" +
	                    CYCLOG_bar(19));
	cyc_disc_element_head(0, 0);
	EXPECT_NE(take().find("RADIAL ELEMENT  1 of 10"), std::string::npos);
}

}  // namespace

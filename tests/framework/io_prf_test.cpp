// Preferences files: resolution text, the simulator's general record at its offsets,
// situation and replay files, the marker and the reset header.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "framework/hl_types.h"
#include "tests/framework/support/io_test_support.h"

namespace {

int32_t i32_at(const std::string& b, size_t off)
{
	uint32_t v = 0;
	for (int i = 0; i < 4; i++) v |= (uint32_t)(unsigned char)b[off + i] << (8 * i);
	return (int32_t)v;
}

float f32_at(const std::string& b, size_t off)
{
	uint32_t v = (uint32_t)i32_at(b, off);
	float f;
	memcpy(&f, &v, 4);
	return f;
}

// The flight record holds lists: its snapshots and numbers are cleared, the lists emptied.
void clear_path()
{
	pat.got_file = 0;
	pat.start_time_of_day = 0.0f;
	pat.cntr_record = 0;
	pat.lotime = pat.hitime = 0.0f;
	for (snap_struct& s : pat.snap) memset(&s, 0, sizeof(s));
	pat.warn.clear();
	pat.text.clear();
	pat.mark.clear();
	pat.evnt.clear();
}

class Prefs : public ::testing::Test {
protected:
	void SetUp() override
	{
		IO_TestAlertsOn();
		dir = IO_TempDir("prefs");
		clear_records();
	}
	void TearDown() override
	{
		inf[0].close();
		inf[0].clear();
		ouf.close();
		ouf.clear();
		clear_records();
		IO_TestAlertsOff();
	}
	static void clear_records()
	{
		// Plain records, some of several megabytes: cleared in place.
		memset(&mnw, 0, sizeof(mnw));
		memset(&ren, 0, sizeof(ren));
		memset(&atm, 0, sizeof(atm));
		memset(&nav, 0, sizeof(nav));
		memset(&msc, 0, sizeof(msc));
		memset(&stg, 0, sizeof(stg));
		memset(&con, 0, sizeof(con));
		memset(&net, 0, sizeof(net));
		memset(&env, 0, sizeof(env));
		memset(&rel, 0, sizeof(rel));
		clear_path();
		memset(veh[0].name, 0, sizeof(veh[0].name));
		memset(veh[0].path, 0, sizeof(veh[0].path));
	}
	// Distinct values in every group of the general record.
	static void fill_general()
	{
		strcpy(veh[0].name, "Trainer.acf");
		strcpy(veh[0].path, "Aircraft:Trainer:Trainer.acf");
		strcpy(msc.apt_id_str, "KSBD");
		strcpy(msc.log_pilot, "Pilot");
		msc.lcl_rwy_ram = 3;
		msc.show_hotspots = 1;
		mnw.zulu_time = 43200.5f;
		mnw.sound_on = 1;
		mnw.vol_rat = 0.75f;
		ren.FOV = 60.0f;
		ren.agdist = 9;
		for (int i = 0; i < 200; i++) mnw.Breal[i] = i % 2;  // switches: 0 or 1
		mnw.joy_AXIS_use[5] = 40;   // held within 0 to 26
		mnw.joy_BUTN_use[7] = 500;  // held within 0 to 118
		mnw.joy_BUTN_use[8] = -3;
		mnw.damp_rat[2] = 0.5f;
		strcpy(net.their_ip_str[39], "127.0.0.1");
		strcpy(net.their_port_str[0], "49000");
		atm.cld_type[1] = 4;
		atm.wave_dir = 270;
		atm.plot_aurora = 1;
		con.planet_rad = 6378145.0f;
		con.metric_press = 1;
		stg.warn_text = 1;
		strcpy(stg.acf_path_carry, "Aircraft:carrier.acf");
		stg.draw_apt_acf = 1;
		nav.mode_thro = 2;
		nav.Nfreq[5] = 11170;
		nav.km_is_mach = 1;
		stg.fuel_tank_sel = 2;
		mnw.eq_pfc_brake_tog = 1;
		mnw.start_qfl = 1;
		env.planet = 1;
		rel.real_MTBF_hours = 1000.0f;
		net.mp_dig[3] = 7;
	}
	std::string dir;
};

TEST_F(Prefs, ResolutionFileIsTextColumnsAndRoundTrips)
{
	mnw.x_res_req = 1024;
	mnw.y_res_req = 768;
	mnw.col_res_req = 32;
	mnw.set_res_req = 1;
	mnw.lang = -1;
	mnw.keylist_up = 1;
	mnw.prd_FM = 0.02f;
	mnw.prd_UI = 0.02f;
	ASSERT_EQ(PRF_resolution(IO_WRITE, dir + "res.prf"), 1);
	EXPECT_EQ(IO_ReadFile(dir + "res.prf"),
	          "I\n760 version\n  1024   768    32     1    -1     1    0.020000    0.020000");

	memset(&mnw, 0, sizeof(mnw));
	ASSERT_EQ(PRF_resolution(IO_READ, dir + "res.prf"), 1);
	EXPECT_EQ(mnw.x_res_now, 1024);
	EXPECT_EQ(mnw.y_res_now, 768);
	EXPECT_EQ(mnw.col_res_now, 32);
	EXPECT_EQ(mnw.set_res_now, 1);
	EXPECT_EQ(mnw.lang, -1);
	EXPECT_FLOAT_EQ(mnw.prd_UI, 0.02f);
	EXPECT_TRUE(g_test_alerts.empty());
}

TEST_F(Prefs, ResolutionOutsideItsRangeFallsBackToTheLeast)
{
	struct {
		int w, h, want_w, want_h;
	} cases[] = {{800, 600, 1024, 768}, {10000, 768, 1024, 768}, {1600, 1200, 1600, 1200}, {9999, 9999, 9999, 9999}};
	for (auto& c : cases) {
		IO_WriteFile(dir + "r.prf", "I\n760 version\n" + std::to_string(c.w) + " " + std::to_string(c.h) +
		                                " 32 1 0 1 0.02 0.02\n");
		ASSERT_EQ(PRF_resolution(IO_READ, dir + "r.prf"), 1);
		EXPECT_EQ(mnw.x_res_req, c.want_w) << c.w;
		EXPECT_EQ(mnw.y_res_req, c.want_h) << c.h;
		EXPECT_EQ(mnw.x_res_now, c.want_w);
	}
}

TEST_F(Prefs, MissingOrResetResolutionFileKeepsTheStartValues)
{
	mnw.x_res_req = 1024;
	mnw.y_res_req = 768;
	mnw.col_res_req = 32;
	mnw.set_res_req = 1;
	mnw.lang = -1;
	EXPECT_EQ(PRF_resolution(IO_READ, dir + "none.prf"), 0);
	EXPECT_EQ(mnw.x_res_now, 1024);

	PRF_reset_resolution(dir + "res.prf");
	std::string b = IO_ReadFile(dir + "res.prf");
	ASSERT_EQ(b.size(), 5u);
	EXPECT_EQ(b[0], 'i');
	EXPECT_EQ(i32_at(b, 1), -999);
	EXPECT_EQ(PRF_resolution(IO_READ, dir + "res.prf"), 0);
	EXPECT_EQ(mnw.lang, -1);
	EXPECT_EQ(mnw.y_res_now, 768);
	EXPECT_EQ(mnw.set_res_now, 1);
	EXPECT_TRUE(g_test_alerts.empty());
}

TEST_F(Prefs, GeneralRecordIsByteExactAtItsOffsets)
{
	fill_general();
	ASSERT_EQ(PRF_sim_record(1, IO_WRITE, dir + "gen.prf"), 1);
	std::string b = IO_ReadFile(dir + "gen.prf");
	ASSERT_EQ(b.size(), (size_t)PRF_GENERAL_SIZE);
	EXPECT_EQ(b[0], 'i');
	EXPECT_EQ(i32_at(b, 1), 760);
	EXPECT_EQ(b.substr(5, 12), std::string("Trainer.acf\0", 12));
	EXPECT_EQ(b.substr(505, 29), std::string("Aircraft:Trainer:Trainer.acf\0", 29));
	EXPECT_EQ(b.substr(1005, 5), std::string("KSBD\0", 5));
	EXPECT_EQ(b.substr(1010, 6), std::string("Pilot\0", 6));
	EXPECT_EQ(i32_at(b, 1050), 3);
	EXPECT_EQ(i32_at(b, 1058), 1);
	EXPECT_EQ(f32_at(b, 1062), 43200.5f);
	EXPECT_EQ(i32_at(b, 1078), 1);
	EXPECT_EQ(f32_at(b, 1094), 0.75f);
	EXPECT_EQ(f32_at(b, 1110), 60.0f);
	EXPECT_EQ(i32_at(b, 1174), 9);
	EXPECT_EQ(i32_at(b, 3578 + 4 * 198), 0);
	EXPECT_EQ(i32_at(b, 3578 + 4 * 199), 1);
	// Joystick assignments are written as they stand and held within their range afterwards.
	EXPECT_EQ(i32_at(b, 4462 + 4 * 5), 40);
	EXPECT_EQ(i32_at(b, 4558 + 4 * 7), 500);
	EXPECT_EQ(mnw.joy_AXIS_use[5], 26);
	EXPECT_EQ(mnw.joy_BUTN_use[7], 118);
	EXPECT_EQ(mnw.joy_BUTN_use[8], 0);
	EXPECT_EQ(f32_at(b, 5350 + 8), 0.5f);
	EXPECT_EQ(b.substr(5530 + 16 * 39, 16), std::string("127.0.0.1") + std::string(7, '\0'));
	EXPECT_EQ(b.substr(6170, 6), std::string("49000\0", 6));
	EXPECT_EQ(i32_at(b, 6414), 4);
	EXPECT_EQ(i32_at(b, 6554), 270);
	EXPECT_EQ(i32_at(b, 6582), 1);
	EXPECT_EQ(f32_at(b, 6598), 6378145.0f);
	EXPECT_EQ(i32_at(b, 6618), 1);
	EXPECT_EQ(i32_at(b, 6702), 1);
	EXPECT_EQ(b.substr(8706, 21), "Aircraft:carrier.acf" + std::string(1, '\0'));
	EXPECT_EQ(b.substr(8706 + 21, 479), std::string(479, '\0'));
	EXPECT_EQ(i32_at(b, 9234), 1);
	EXPECT_EQ(i32_at(b, 9238), 2);
	EXPECT_EQ(i32_at(b, 9294), 2);
	EXPECT_EQ(i32_at(b, 9298 + 20), 11170);
	EXPECT_EQ(i32_at(b, 9450), 1);
	EXPECT_EQ(i32_at(b, 9510), 1);
	EXPECT_EQ(i32_at(b, 9514), 0);
	EXPECT_EQ(i32_at(b, 9518), 1);
	EXPECT_EQ(i32_at(b, 9534), 1);
	EXPECT_EQ(f32_at(b, 9538), 1000.0f);
	EXPECT_EQ(i32_at(b, 9546 + 12), 7);
	EXPECT_EQ(b.substr(9562), std::string(380, '\0'));
}

TEST_F(Prefs, GeneralRecordReadsBackEveryField)
{
	fill_general();
	ASSERT_EQ(PRF_sim_record(1, IO_WRITE, dir + "gen.prf"), 1);
	clear_records();
	ASSERT_EQ(PRF_sim_record(1, IO_READ, dir + "gen.prf"), 1);
	EXPECT_STREQ(msc.apt_id_str, "KSBD");
	EXPECT_STREQ(msc.log_pilot, "Pilot");
	EXPECT_EQ(mnw.zulu_time, 43200.5f);
	for (int i = 0; i < 200; i++) ASSERT_EQ(mnw.Breal[i], i % 2);
	EXPECT_EQ(mnw.vol_rat, 0.75f);
	EXPECT_EQ(ren.agdist, 9);
	EXPECT_EQ(mnw.joy_AXIS_use[5], 26);
	EXPECT_EQ(mnw.joy_BUTN_use[8], 0);
	EXPECT_EQ(mnw.joy_BUTN_use[7], 118);
	EXPECT_STREQ(net.their_ip_str[39], "127.0.0.1");
	EXPECT_EQ(atm.wave_dir, 270);
	EXPECT_EQ(con.planet_rad, 6378145.0f);
	EXPECT_STREQ(stg.acf_path_carry, "Aircraft:carrier.acf");
	EXPECT_EQ(nav.Nfreq[5], 11170);
	EXPECT_EQ(env.planet, 1);
	EXPECT_EQ(rel.real_MTBF_hours, 1000.0f);
	EXPECT_EQ(net.mp_dig[3], 7);
	EXPECT_TRUE(g_test_alerts.empty());
}

TEST_F(Prefs, SituationAppliesOnlyTheSituationFields)
{
	fill_general();
	pat.cntr_record = 17;
	pat.snap[17].lcl_tot_time[1] = 12.5f;
	pat.snap[17].lat_lon_ele[0] = 34.0961;
	pat.snap[17].int_sit = 0x2000001u;
	pat.snap[17].chr_dat[0] = 1;
	pat.snap[17].chr_dat[121] = 'e';
	ASSERT_EQ(PRF_sim_record(2, IO_WRITE, dir + "a.sit"), 1);
	EXPECT_EQ(IO_ReadFile(dir + "a.sit").size(), 10200u);

	clear_records();
	mnw.sound_on = 0;
	ren.FOV = 45.0f;
	con.planet_rad = 3396200.0f;
	ASSERT_EQ(PRF_sim_record(2, IO_READ, dir + "a.sit"), 1);
	EXPECT_STREQ(msc.apt_id_str, "KSBD");  // situation fields applied
	EXPECT_STREQ(veh[0].path, "Aircraft:Trainer:Trainer.acf");
	EXPECT_EQ(atm.wave_dir, 270);
	EXPECT_EQ(nav.mode_thro, 2);
	EXPECT_EQ(mnw.sound_on, 0);  // settings of the general preferences alone kept
	EXPECT_EQ(con.planet_rad, 3396200.0f);  // the planet of the session
	EXPECT_EQ(ren.FOV, 45.0f);
	EXPECT_EQ(env.planet, 0);
	EXPECT_STREQ(net.their_ip_str[39], "");
	EXPECT_EQ(pat.snap[0].lcl_tot_time[1], 12.5f);
	EXPECT_EQ(pat.snap[0].lat_lon_ele[0], 34.0961);
	EXPECT_EQ(pat.snap[0].int_sit, 0x2000001u);
	EXPECT_EQ(pat.snap[0].chr_dat[121], 'e');
}

TEST_F(Prefs, ReplayHoldsEverySnapshotAndNeverMovesTheClockForward)
{
	for (int i = 0; i < PATH_SNAPS; i++) pat.snap[i].lcl_tot_time[1] = 100.0f + (float)i;
	pat.snap[10].chr_dat[0] = 1;
	pat.snap[20].chr_dat[0] = 1;
	pat.snap[5].lcl_tot_time[1] = 1.0f;  // earlier, but not a used snapshot
	ASSERT_EQ(PRF_sim_record(3, IO_WRITE, dir + "r.smo"), 1);
	EXPECT_EQ(IO_ReadFile(dir + "r.smo").size(), 1557942u);

	clear_path();
	mnw.totl_time = 50.0f;
	ASSERT_EQ(PRF_sim_record(3, IO_READ, dir + "r.smo"), 1);
	EXPECT_EQ(mnw.totl_time, 50.0f);
	EXPECT_EQ(pat.snap[5999].lcl_tot_time[1], 6099.0f);

	mnw.totl_time = 500.0f;
	ASSERT_EQ(PRF_sim_record(3, IO_READ, dir + "r.smo"), 1);
	EXPECT_EQ(mnw.totl_time, 110.0f);
}

TEST_F(Prefs, SituationWithoutARecordedSnapshotHoldsTheRecordAlone)
{
	pat.cntr_record = -1;
	ASSERT_EQ(PRF_sim_record(2, IO_WRITE, dir + "n.sit"), 1);
	EXPECT_EQ(IO_ReadFile(dir + "n.sit").size(), (size_t)PRF_GENERAL_SIZE);
}

// A file cut short is refused whole: a half-written situation must never load as a mixture
// of two flights, and the caller learns that nothing was read.
TEST_F(Prefs, ShortOrForeignFilesChangeNothing)
{
	fill_general();
	pat.cntr_record = 3;
	pat.snap[3].lcl_tot_time[1] = 7.0f;
	ASSERT_EQ(PRF_sim_record(1, IO_WRITE, dir + "gen.prf"), 1);
	ASSERT_EQ(PRF_sim_record(2, IO_WRITE, dir + "full.sit"), 1);
	ASSERT_EQ(PRF_sim_record(3, IO_WRITE, dir + "full.smo"), 1);
	std::string gen = IO_ReadFile(dir + "gen.prf");
	std::string sit = IO_ReadFile(dir + "full.sit");
	std::string smo = IO_ReadFile(dir + "full.smo");
	struct Case {
		const char* what;
		int type;
		std::string bytes;
	} cases[] = {
	    {"general ends before the time", 1, gen.substr(0, 1062)},
	    {"general one byte short", 1, gen.substr(0, gen.size() - 1)},
	    {"general header alone", 1, gen.substr(0, 5)},
	    {"situation ends inside the record", 2, sit.substr(0, 5000)},
	    {"situation ends inside its snapshot", 2, sit.substr(0, sit.size() - 10)},
	    {"replay ends inside its snapshots", 3, smo.substr(0, smo.size() - 258)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		IO_WriteFile(dir + "short.prf", c.bytes);
		clear_records();
		mnw.zulu_time = 5.0f;
		mnw.sound_on = 1;
		mnw.totl_time = 1.0e6f;
		EXPECT_EQ(PRF_sim_record(c.type, IO_READ, dir + "short.prf"), 0);
		EXPECT_STREQ(msc.apt_id_str, "");
		EXPECT_STREQ(veh[0].name, "");
		EXPECT_EQ(mnw.zulu_time, 5.0f);
		EXPECT_EQ(mnw.sound_on, 1);
		EXPECT_EQ(pat.snap[0].lcl_tot_time[1], 0.0f);
		EXPECT_EQ(mnw.totl_time, 1.0e6f);
		EXPECT_FALSE(inf[inf_use].is_open());
	}

	std::string other = gen;
	other[1] = 0x3C;  // version 572
	IO_WriteFile(dir + "old.prf", other);
	clear_records();
	EXPECT_EQ(PRF_sim_record(1, IO_READ, dir + "old.prf"), 0);
	EXPECT_STREQ(msc.apt_id_str, "");
	EXPECT_TRUE(g_test_alerts.empty());

	// The complete files still read.
	IO_WriteFile(dir + "ok.sit", sit);
	EXPECT_EQ(PRF_sim_record(2, IO_READ, dir + "ok.sit"), 1);
	EXPECT_STREQ(msc.apt_id_str, "KSBD");
	EXPECT_EQ(pat.snap[0].lcl_tot_time[1], 7.0f);
}

// A resolution file cut short or holding words falls back to the start values: the next
// start must not end in the scanning error of the file "io".
TEST_F(Prefs, ResolutionFileCutShortKeepsTheStartValues)
{
	const char* bodies[] = {"I\n760 version\n  1600  1200    16",
	                        "I\n760 version\n  1600  1200    16     0     2     0    0.030000",
	                        "I\n760 version\n  1600  wide    16     0     2     0    0.030000    0.030000",
	                        "I\n760 version\n"};
	for (const char* body : bodies) {
		SCOPED_TRACE(body);
		IO_WriteFile(dir + "res.prf", body);
		MNW_set_startup_values(&mnw);
		EXPECT_EQ(PRF_resolution(IO_READ, dir + "res.prf"), 0);
		EXPECT_EQ(mnw.x_res_req, 1024);
		EXPECT_EQ(mnw.x_res_now, 1024);
		EXPECT_EQ(mnw.y_res_now, 768);
		EXPECT_EQ(mnw.col_res_now, 32);
		EXPECT_EQ(mnw.set_res_now, 1);
		EXPECT_EQ(mnw.lang, -1);
		EXPECT_EQ(mnw.keylist_up, 1);
		EXPECT_FLOAT_EQ(mnw.prd_FM, 0.02f);
		EXPECT_TRUE(g_test_alerts.empty());
		EXPECT_FALSE(inf[inf_use].is_open());
	}
}

TEST_F(Prefs, LicenceMarkerIsTheHeaderAlone)
{
	EXPECT_EQ(PRF_sim_prefs(4, IO_READ, dir + "eula.prf"), 0);
	ASSERT_EQ(PRF_sim_prefs(4, IO_WRITE, dir + "eula.prf"), 1);
	EXPECT_EQ(IO_ReadFile(dir + "eula.prf"), "I\n1 version\n");
	EXPECT_EQ(PRF_sim_prefs(4, IO_READ, dir + "eula.prf"), 1);
	IO_WriteFile(dir + "eula.prf", "I\n2 version\n");
	EXPECT_EQ(PRF_sim_prefs(4, IO_READ, dir + "eula.prf"), 0);
}

TEST_F(Prefs, UnwritableFileGivesTheSaveNotice)
{
	EXPECT_EQ(PRF_sim_prefs(1, IO_WRITE, dir + "missing_folder:gen.prf"), 0);
	ASSERT_EQ(g_test_alerts.size(), 1u);
	EXPECT_EQ(g_test_alerts[0].type, 16);
}


// ---- values that no flight can take ----

void put_f32(std::string* b, size_t off, float v) { memcpy(&(*b)[off], &v, 4); }
void put_i32(std::string* b, size_t off, int32_t v) { memcpy(&(*b)[off], &v, 4); }

// The same general preferences, situation and replay with distinct values, each read whole.
class PrefsValues : public Prefs {
protected:
	void SetUp() override
	{
		Prefs::SetUp();
		fill_general();
		atm.set_wind_spd_kts[0] = 12.0f;
		nav.baro_setting_HG = 29.92f;
		pat.cntr_record = 3;
		pat.snap[3].lcl_tot_time[1] = 7.0f;
		pat.snap[3].lat_lon_ele[0] = 34.0;
		pat.snap[3].chr_dat[0] = 1;
		const char* names[4] = {"", "gen.prf", "s.sit", "r.smo"};
		for (int type = 1; type <= 3; type++) {
			path[type] = dir + names[type];
			EXPECT_EQ(PRF_sim_record(type, IO_WRITE, path[type]), 1);
			bytes[type] = IO_ReadFile(path[type]);
		}
		clear_records();
	}
	// Sentinels in fields every type applies; a refused read leaves them all.
	void set_flight()
	{
		clear_records();
		mnw.zulu_time = 5.0f;
		mnw.totl_time = 1.0e5f;
		mnw.vol_rat = 0.25f;
		atm.set_wind_spd_kts[0] = 3.0f;
		nav.baro_setting_HG = 30.1f;
		con.planet_rad = 3396000.0f;
		pat.snap[0].lcl_tot_time[1] = 99.0f;
	}
	void expect_flight_unchanged(bool closed = true)
	{
		EXPECT_STREQ(veh[0].name, "");
		EXPECT_STREQ(msc.apt_id_str, "");
		EXPECT_EQ(mnw.zulu_time, 5.0f);
		EXPECT_EQ(mnw.totl_time, 1.0e5f);
		EXPECT_EQ(mnw.vol_rat, 0.25f);
		EXPECT_EQ(atm.set_wind_spd_kts[0], 3.0f);
		EXPECT_EQ(nav.baro_setting_HG, 30.1f);
		EXPECT_EQ(con.planet_rad, 3396000.0f);
		EXPECT_EQ(pat.snap[0].lcl_tot_time[1], 99.0f);
		EXPECT_EQ(pat.snap[3].chr_dat[0], 0);
		if (closed) EXPECT_FALSE(inf[inf_use].is_open());
	}
	std::string path[4], bytes[4];
};

// A general record holding one value that is not a number, infinite or beyond its field's
// range is refused whole, whether it is the general preferences, a situation or a replay, and
// whether or not the type applies the field: nothing of it applies, the reason names the field,
// and the reader raises no alert of its own (its callers tell the user, or log a peer's request).
TEST_F(PrefsValues, AValueThatIsNoNumberOrOutOfRangeRefusesTheWholeFile)
{
	const float nan = std::nanf("");
	struct Field {
		const char* name;
		size_t off;
		char kind;           // 'f' a float, 'i' an int, 't' a text
		float beyond;        // a float beyond the range, or an int's value
		const char* filled;  // a text filling its field without its end
	} fields[] = {
	    {"atm.set_wind_spd_kts[0]", 6458, 'f', 3.0e38f, nullptr},
	    {"mnw.zulu_time", 1062, 'f', 86401.0f, nullptr},
	    {"nav.baro_setting_HG", 9446, 'f', 1000.0f, nullptr},
	    {"mnw.vol_rat", 1094, 'f', 2.0f, nullptr},  // the general preferences' own
	    {"con.planet_rad", 6598, 'f', 1.0e30f, nullptr},
	    {"mnw.locl_date_jan1", 1066, 'i', 400, nullptr},
	    {"atm.cld_type[1]", 6414, 'i', 6, nullptr},
	    {"nav.gps_type", 9422, 'i', -1, nullptr},
	    {"stg.numacf", 6658, 'i', 11, nullptr},
	    {"net.mp_dig[3]", 9558, 'i', 256, nullptr},
	    {"msc.apt_id_str", 1005, 't', 0, "KSBDX"},
	    {"net.their_port_str[0]", 6170, 't', 0, "490000"},
	};
	for (const Field& f : fields) {
		std::vector<std::string> bodies;
		std::string b = bytes[1];
		if (f.kind == 'f') {
			for (float v : {nan, INFINITY, -INFINITY, f.beyond}) {
				put_f32(&b, f.off, v);
				bodies.push_back(b.substr(0, PRF_GENERAL_SIZE));
			}
		} else if (f.kind == 'i') {
			put_i32(&b, f.off, (int32_t)f.beyond);
			bodies.push_back(b);
		} else {
			b.replace(f.off, strlen(f.filled), f.filled);
			bodies.push_back(b);
		}
		for (size_t k = 0; k < bodies.size(); k++) {
			for (int type = 1; type <= 3; type++) {
				SCOPED_TRACE(std::string(f.name) + " value " + std::to_string(k) + " type " + std::to_string(type));
				std::string file = bodies[k] + bytes[type].substr(PRF_GENERAL_SIZE);
				IO_WriteFile(dir + "bad", file);
				set_flight();
				EXPECT_EQ(PRF_sim_record(type, IO_READ, dir + "bad"), 0);
				EXPECT_EQ(PRF_refusal().rfind(f.name, 0), 0u) << PRF_refusal();
				expect_flight_unchanged();
			}
		}
	}
	// A snapshot that no flight can take refuses the situation or the replay in the same way.
	for (double lat : {(double)nan, 91.0, (double)INFINITY}) {
		for (int type = 2; type <= 3; type++) {
			SCOPED_TRACE("snapshot latitude " + std::to_string(lat) + " type " + std::to_string(type));
			std::string file = bytes[type];
			memcpy(&file[file.size() - PRF_SNAP_SIZE + 8], &lat, 8);  // the last snapshot
			IO_WriteFile(dir + "bad", file);
			set_flight();
			EXPECT_EQ(PRF_sim_record(type, IO_READ, dir + "bad"), 0);
			EXPECT_EQ(PRF_refusal().rfind("snapshot[", 0), 0u) << PRF_refusal();
			expect_flight_unchanged();
		}
	}
	EXPECT_TRUE(g_test_alerts.empty());

	// The files as written read whole, and the reason is cleared.
	for (int type = 1; type <= 3; type++) {
		set_flight();
		EXPECT_EQ(PRF_sim_record(type, IO_READ, path[type]), 1) << type;
		EXPECT_EQ(PRF_refusal(), "");
		EXPECT_STREQ(msc.apt_id_str, "KSBD");
		EXPECT_EQ(atm.set_wind_spd_kts[0], 12.0f);
	}
}

// A record of zeros but for its header (what a program that never set a value writes) reads
// whole: each range takes in the zero that the start-up or the frame holds for itself.
TEST_F(PrefsValues, AZeroedRecordReadsWhole)
{
	std::string zeroed = bytes[1].substr(0, 5) + std::string(PRF_GENERAL_SIZE - 5, '\0');
	IO_WriteFile(dir + "zero.prf", zeroed);
	EXPECT_EQ(PRF_sim_record(1, IO_READ, dir + "zero.prf"), 1) << PRF_refusal();
	EXPECT_EQ(PRF_sim_record_to_press(IO_READ, dir + "zero.prf"), 1) << PRF_refusal();
}

// Random bytes after a valid header, in every kind of file and in Prepdesk's read of the first
// part: refused, nothing applied.
TEST_F(PrefsValues, RandomBodiesAfterAValidHeaderAreRefused)
{
	std::mt19937 rng(1234);
	for (int round = 0; round < 8; round++) {
		for (int type = 1; type <= 4; type++) {
			SCOPED_TRACE("round " + std::to_string(round) + " type " + std::to_string(type));
			std::string file = bytes[type == 4 ? 1 : type];
			for (size_t i = 5; i < file.size(); i++) file[i] = (char)(rng() & 0xFF);
			IO_WriteFile(dir + "random", file);
			set_flight();
			if (type == 4)
				EXPECT_EQ(PRF_sim_record_to_press(IO_READ, dir + "random"), 0);
			else
				EXPECT_EQ(PRF_sim_record(type, IO_READ, dir + "random"), 0);
			EXPECT_NE(PRF_refusal(), "");
			expect_flight_unchanged();
		}
	}
	EXPECT_TRUE(g_test_alerts.empty());
}

// Values that no read would take are held when written: one that is not a number at its start
// value, an infinite or out-of-range one at the end of its range, a switch at 1; the file
// written reads back whole. The preferences never carry a NaN on to the next start.
TEST_F(PrefsValues, WritingHoldsEveryValueWithinItsRange)
{
	fill_general();
	struct Float {
		size_t off;
		float* v;
		float set, written;
	} floats[] = {
	    {6458, &atm.set_wind_spd_kts[0], std::nanf(""), 0.0f},
	    {9446, &nav.baro_setting_HG, std::nanf(""), 29.92f},
	    {1062, &mnw.zulu_time, INFINITY, 86400.0f},
	    {1110, &ren.FOV, -INFINITY, 0.0f},
	    {6538, &atm.vis_rep, 3.0e38f, 111120.0f},
	    {6598, &con.planet_rad, std::nanf(""), 6378145.0f},
	    {9538, &rel.real_MTBF_hours, -5.0f, 0.0f},
	};
	struct Int {
		size_t off;
		int* v;
		int set, written;
	} ints[] = {{1066, &mnw.locl_date_jan1, 9999, 365}, {6658, &stg.numacf, -4, 0},
	            {1054, &msc.backwards, -1, 1},        {9422, &nav.gps_type, 40, 11}};
	for (const Float& f : floats) *f.v = f.set;
	for (const Int& i : ints) *i.v = i.set;
	for (int type = 1; type <= 2; type++) {
		SCOPED_TRACE(type);
		ASSERT_EQ(PRF_sim_record(type, IO_WRITE, dir + "held"), 1);
		std::string b = IO_ReadFile(dir + "held");
		for (const Float& f : floats) EXPECT_EQ(f32_at(b, f.off), f.written) << f.off;
		for (const Int& i : ints) EXPECT_EQ(i32_at(b, i.off), i.written) << i.off;
		EXPECT_EQ(PRF_sim_record(type, IO_READ, dir + "held"), 1) << PRF_refusal();
		EXPECT_EQ(atm.set_wind_spd_kts[0], 0.0f);
		EXPECT_EQ(mnw.zulu_time, 86400.0f);
		for (const Float& f : floats) *f.v = f.set;
		for (const Int& i : ints) *i.v = i.set;
	}
}

// General preferences that are there but cannot be read give a notice naming the file and
// saying that the defaults are used; the file is set aside beside, never over an earlier one,
// so that the quit writes a fresh file. A missing file gives the defaults without a word.
TEST_F(PrefsValues, DamagedPreferencesAreNamedAndSetAside)
{
	namespace fs = std::filesystem;
	const std::string prefs = dir + "Corvane 7 Volarin.prf";
	std::mt19937 rng(99);
	std::string random(PRF_GENERAL_SIZE, 0), header_random = bytes[1];
	for (char& c : random) c = (char)(rng() & 0xFF);
	random[0] = 'x';
	for (size_t i = 5; i < header_random.size(); i++) header_random[i] = (char)(rng() & 0xFF);
	std::string nan_wind = bytes[1];
	put_f32(&nan_wind, 6458, std::nanf(""));
	struct Case {
		const char* what;
		std::string bytes;
		const char* kept_as;
	} cases[] = {
	    {"random bytes", random, "Corvane 7 Volarin (damaged).prf"},
	    {"cut to 5000 bytes", bytes[1].substr(0, 5000), "Corvane 7 Volarin (damaged 2).prf"},
	    {"a valid header and a random body", header_random, "Corvane 7 Volarin (damaged 3).prf"},
	    {"a wind layer that is not a number", nan_wind, "Corvane 7 Volarin (damaged 4).prf"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		IO_WriteFile(prefs, c.bytes);
		set_flight();
		g_test_alerts.clear();
		EXPECT_EQ(PRF_sim_prefs(1, IO_READ, prefs), 0);
		expect_flight_unchanged(false);  // a refused header letter leaves the stream to the next open
		ASSERT_EQ(g_test_alerts.size(), 1u);
		EXPECT_EQ(g_test_alerts[0].type, 16);
		EXPECT_NE(g_test_alerts[0].lines[0].find("\"Corvane 7 Volarin.prf\""), std::string::npos)
		    << g_test_alerts[0].lines[0];
		EXPECT_EQ(g_test_alerts[0].lines[1], "The defaults are used.");
		EXPECT_NE(g_test_alerts[0].lines[2].find(c.kept_as), std::string::npos) << g_test_alerts[0].lines[2];
		EXPECT_FALSE(fs::exists(prefs));
		EXPECT_EQ(IO_ReadFile(dir + c.kept_as), c.bytes);
	}
	EXPECT_NE(g_test_alerts[0].lines[0].find("atm.set_wind_spd_kts[0]"), std::string::npos);

	// No file: the defaults, no notice. The quit's write is read whole at the next start.
	g_test_alerts.clear();
	EXPECT_EQ(PRF_sim_prefs(1, IO_READ, prefs), 0);
	EXPECT_TRUE(g_test_alerts.empty());
	fill_general();
	atm.set_wind_spd_kts[1] = std::nanf("");
	ASSERT_EQ(PRF_sim_prefs(1, IO_WRITE, prefs), 1);
	clear_records();
	EXPECT_EQ(PRF_sim_prefs(1, IO_READ, prefs), 1);
	EXPECT_EQ(atm.set_wind_spd_kts[1], 0.0f);
	EXPECT_TRUE(g_test_alerts.empty());
}

}  // namespace

// The planet's constants at the ends of what the planet window allows and beyond them, in the
// general preferences (and Prepdesk's read of their first part), a situation and a replay.
// The preferences apply a constant within the window's range, keep the one in use for a zero
// (a zeroed file), and refuse the whole file for one beyond: nothing applied, the field named.
// A situation or a replay never applies them and is taken with any number its earlier readers
// took; the rest of it is applied.
TEST_F(PrefsValues, PlanetConstantsAreHeldToThePlanetWindowAndNeverComeFromAFlight)
{
	const float nan = std::nanf("");
	struct Constant {
		const char* name;
		size_t off;
		float* v;
		float in_use;
		std::vector<float> taken, refused, flight_refused;
	} constants[] = {
	    {"con.sl_P_pas", 6586, &con.sl_P_pas, 101325.0f, {1.0f, 99999999.0f}, {-1.0f}, {1.5e8f}},
	    {"con.sl_T_cel", 6590, &con.sl_T_cel, 15.0f, {-272.0f, 0.0f, 9999.0f}, {-273.1f, -272.01f, 1.0e4f}, {1.01e4f}},
	    {"con.sl_r_met", 6594, &con.sl_r_met, 1.225f, {0.0001f, 9999.9999f}, {-1.0f, 0.00005f, 1.0e4f}, {1.01e4f}},
	    {"con.planet_rad", 6598, &con.planet_rad, 6378145.0f, {1000.0f, 999999000.0f},
	     {-1.0f, 1.0f, 97.0f, 999.0f, 1.0e9f}, {1.01e9f}},
	    {"con.planet_mu_air", 6602, &con.planet_mu_air, 1.7894e-5f, {1.0e-9f, 9.9999999f}, {-1.0f, 10.5f}, {1.1e3f}},
	    {"con.planet_rho_water", 6606, &con.planet_rho_water, 1000.0f, {1.0f, 9999.0f}, {-1.0f, 1.0e4f}, {1.1e5f}},
	    {"con.planet_mu", 6610, &con.planet_mu, 3.986012e14f, {1.0f, 9.99999e14f}, {-1.0f, 1.0e15f, 1.0e22f},
	     {1.1e22f}},
	};
	auto set_constants = [&] {
		for (const Constant& c : constants) *c.v = c.in_use;
		msc.apt_id_str[0] = 0;
	};
	// The files as this session writes them: the constants in use in each.
	fill_general();
	for (const Constant& c : constants) *c.v = c.in_use;
	std::string base[4];
	for (int type = 1; type <= 3; type++) {
		ASSERT_EQ(PRF_sim_record(type, IO_WRITE, path[type]), 1);
		base[type] = IO_ReadFile(path[type]);
	}
	for (const Constant& c : constants) {
		std::vector<float> all = c.taken;
		all.insert(all.end(), c.refused.begin(), c.refused.end());
		all.insert(all.end(), c.flight_refused.begin(), c.flight_refused.end());
		for (float v : {0.0f, nan, INFINITY, -INFINITY}) all.push_back(v);
		for (float v : all) {
			const bool zero = v == 0.0f && c.off != 6590;
			const bool taken = zero || std::find(c.taken.begin(), c.taken.end(), v) != c.taken.end();
			const bool flight_taken = std::isfinite(v) &&
			                          std::find(c.flight_refused.begin(), c.flight_refused.end(), v) == c.flight_refused.end();
			for (int type = 1; type <= 4; type++) {
				SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(v) + ", type " + std::to_string(type));
				std::string b = base[type == 4 ? 1 : type];
				put_f32(&b, c.off, v);
				IO_WriteFile(dir + "planet", b);
				set_constants();
				const int read = type == 4 ? PRF_sim_record_to_press(IO_READ, dir + "planet")
				                           : PRF_sim_record(type, IO_READ, dir + "planet");
				const bool prefs = type == 1 || type == 4;
				ASSERT_EQ(read, (prefs ? taken : flight_taken) ? 1 : 0) << PRF_refusal();
				if (!read) {
					EXPECT_EQ(PRF_refusal().rfind(c.name, 0), 0u) << PRF_refusal();
				}
				EXPECT_STREQ(msc.apt_id_str, read ? "KSBD" : "");  // the rest applied, or nothing
				for (const Constant& o : constants) {
					const float expected = prefs && read && &o == &c && !zero ? v : o.in_use;
					EXPECT_EQ(*o.v, expected) << o.name;
				}
			}
		}
	}
	EXPECT_TRUE(g_test_alerts.empty());

	// A write holds each constant within the window's range, so that the quit never writes one
	// the next start refuses; a zero stays one.
	set_constants();
	con.planet_rad = 1.0f;
	con.planet_mu = 1.0e22f;
	con.sl_T_cel = -273.1f;
	con.sl_r_met = 0.0f;
	ASSERT_EQ(PRF_sim_record(1, IO_WRITE, dir + "held.prf"), 1);
	const std::string held = IO_ReadFile(dir + "held.prf");
	EXPECT_EQ(f32_at(held, 6598), 1000.0f);
	EXPECT_EQ(f32_at(held, 6610), 9.99999e14f);
	EXPECT_EQ(f32_at(held, 6590), -272.0f);
	EXPECT_EQ(f32_at(held, 6594), 0.0f);
	EXPECT_EQ(PRF_sim_record(1, IO_READ, dir + "held.prf"), 1) << PRF_refusal();
	EXPECT_EQ(con.planet_rad, 1000.0f);
}

// What the simulator writes it reads back: its general preferences (written at the quit, read
// at the next start) and its situations (saved, then loaded in the same session) read whole,
// with no refusal and no notice, and a second write is byte for byte the first. The values are
// ones the windows, keys and peers can leave: range ends, zeros, blanks, texts filling their
// fields, names in any case.
TEST_F(Prefs, WhatIsWrittenReadsBackAndWritesTheSameBytes)
{
	static const std::string long_path = "Aircraft:" + std::string(480, 'a') + ":Fill Up.ACF";  // 499
	struct Case {
		const char* what;
		void (*set)();
	} cases[] = {
	    {"every group filled", [] {}},
	    {"range ends",
	     [] {
		     mnw.zulu_time = 86400.0f;
		     mnw.locl_date_jan1 = 365;
		     mnw.vol_rat = 1.0f;
		     nav.baro_setting_HG = 29.92f;
		     nav.gps_type = 11;
		     atm.cld_type[1] = 5;
		     mnw.joy_AXIS_use[5] = 26;
		     mnw.joy_BUTN_use[7] = 118;
		     strcpy(veh[0].path, long_path.c_str());
		     strcpy(stg.acf_path_carry, long_path.c_str());
		     strcpy(msc.log_pilot, "A LOGBOOK NAME OF 39 CHARS, PILOT.TXT ");
		     strcpy(net.their_ip_str[39], "255.255.255.255");
	     }},
	    {"zeros",
	     [] {
		     clear_records();
		     pat.cntr_record = 0;
	     }},
	    {"blanks and mixed case",
	     [] {
		     strcpy(msc.apt_id_str, "    ");
		     strcpy(msc.log_pilot, " ");
		     strcpy(veh[0].name, "My Plane.Acf");
		     strcpy(veh[0].path, "Aircraft:My Plane:My Plane.Acf");
		     strcpy(net.their_port_str[0], " ");
	     }},
	};
	for (const Case& c : cases) {
		for (int type = 1; type <= 2; type++) {
			SCOPED_TRACE(std::string(c.what) + (type == 1 ? ", preferences" : ", situation"));
			clear_records();
			fill_general();
			// The assignment windows offer only this version's functions; the file keeps a
			// stale code from another version as the user had it, which is not this case.
			mnw.joy_AXIS_use[5] = 25;
			mnw.joy_BUTN_use[7] = 117;
			mnw.joy_BUTN_use[8] = 0;
			pat.cntr_record = 17;
			pat.snap[17].lcl_tot_time[1] = 12.5f;
			pat.snap[17].lat_lon_ele[0] = -89.5;
			pat.snap[17].int_sit = 0x2000001u;
			pat.snap[17].chr_dat[0] = 1;
			c.set();
			g_test_alerts.clear();
			const std::string first = dir + "first", second = dir + "second";
			ASSERT_EQ(PRF_sim_record(type, IO_WRITE, first), 1);
			if (type == 1) {
				clear_records();  // the next start
			} else {
				clear_path();  // the situation's own fields, as another flight left them
				memset(msc.apt_id_str, 0, sizeof(msc.apt_id_str));
				memset(veh[0].path, 0, sizeof(veh[0].path));
			}
			ASSERT_EQ(PRF_sim_record(type, IO_READ, first), 1) << PRF_refusal();
			EXPECT_EQ(PRF_refusal(), "");
			if (type == 2) pat.cntr_record = 0;  // a loaded situation is its one snapshot
			ASSERT_EQ(PRF_sim_record(type, IO_WRITE, second), 1);
			const std::string a = IO_ReadFile(first), b = IO_ReadFile(second);
			ASSERT_EQ(b.size(), a.size());
			size_t at = 0;
			while (at < a.size() && a[at] == b[at]) at++;
			std::string differ;
			for (size_t k = at; k < a.size() && differ.size() < 200; k++)
				if (a[k] != b[k]) differ += std::to_string(k) + " ";
			EXPECT_EQ(at, a.size()) << "the second file differs from the first at bytes " << differ;
			// The briefing tool takes the aircraft and the weather from either file.
			EXPECT_EQ(PRF_sim_record_to_press(IO_READ, first), 1) << PRF_refusal();
			EXPECT_TRUE(g_test_alerts.empty());
		}
	}
}

// The shipped sample recording, read from the installation folder as the recorder window reads
// it: a whole six-minute circuit at KSBD whose positions, headings and speeds agree, with its
// call-outs, marks, warning and highlighted flare; and the generator writes the same bytes again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flight/SNAP.h"
#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "tests/support/temp_folders.h"
#include "windows/FDR_READ.h"

namespace fs = std::filesystem;

namespace {

const std::string kInstall = std::string(VL_INSTALL_DIR) + "/";
const std::string kSample = kInstall + "Instructions/KSBD circuit.FDR";

std::vector<std::string> alerts;
void record_alert(int, const std::string lines[4], int, const char*, int) { alerts.push_back(lines[0] + lines[2]); }
std::vector<std::string> sounds;
void record_sound(int, std::string, std::string name) { sounds.push_back(name); }
void no_plane(int) {}

std::string bytes_of(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}

class FdrSample : public ::testing::Test {
protected:
	void SetUp() override
	{
		CON_set_conversions();
		app_path = kInstall;
		fdr = fdr_readback_struct();
		alerts.clear();
		sounds.clear();
		ALERT_SetTestHook(record_alert);
		saved = fdr_calls;
		fdr_calls = {no_plane, record_sound};
		fdr.fdr_path = kSample;
		FDR_read(kSample);
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		fdr_calls = saved;
		zero_path();
	}
	fdr_calls_struct saved{};
};

// Metres north and east of the runway's centre.
void local(const snap_struct& s, double* n, double* e)
{
	*n = (s.lat_lon_ele[0] - 34.0954) * 111120.0;
	*e = (s.lat_lon_ele[1] + 117.2350) * 111120.0 * std::cos(34.0954 * M_PI / 180.0);
}

TEST_F(FdrSample, HeaderListsAndSixMinutesOfData)
{
	EXPECT_TRUE(alerts.empty()) << alerts.front();
	EXPECT_EQ(fdr.f_max, 1799) << "five a second for six minutes";
	EXPECT_EQ(fdr.tail_num, "N172SP");
	EXPECT_EQ(fs::path(veh[0].path), fs::path(kInstall + "Aircraft/General Aviation/172SP/172SP.acf"));
	EXPECT_TRUE(fs::exists(kInstall + "Aircraft/General Aviation/172SP/172SP.acf")) << "the shipped trainer";
	EXPECT_EQ(pat.start_time_of_day, 14.5f * 3600.0f);
	EXPECT_EQ(fdr.pres_str, "29.92");
	EXPECT_EQ(fdr.temp_str, "68");
	ASSERT_EQ(pat.mark.size(), 3u);
	EXPECT_EQ(pat.mark[0].mark_str, "Take-off");
	EXPECT_EQ(pat.mark[1].mark_str, "Downwind");
	EXPECT_EQ(pat.mark[2].mark_str, "Final");
	EXPECT_LT(pat.mark[0].time, pat.mark[1].time);
	EXPECT_LT(pat.mark[1].time, pat.mark[2].time);
	EXPECT_GE(pat.text.size(), 5u);
	ASSERT_EQ(pat.warn.size(), 1u);
	EXPECT_EQ(pat.warn[0].warn_index, 121);
	ASSERT_EQ(sounds.size(), 1u);
	EXPECT_TRUE(fs::exists(kInstall + sounds[0])) << sounds[0];
	ASSERT_EQ(pat.evnt.size(), 1u);
	EXPECT_GT(pat.evnt[0].time1, pat.mark[2].time) << "the flare after the final mark";
	EXPECT_GT(pat.evnt[0].time2, pat.warn[0].time);
}

// Consecutive instants agree: the distance flown in 0.2 s is the recorded speed's, the track
// is the recorded heading, the height stays within the pattern, and the flight starts and ends
// on runway 06.
TEST_F(FdrSample, PositionsHeadingsAndSpeedsAgree)
{
	const double field_m = 1159.0 * 0.3048;
	double top = 0;
	for (int i = 0; i <= fdr.f_max; i++) {
		const snap_struct& s = pat.snap[i];
		ASSERT_NE(s.chr_dat[0], 0);
		EXPECT_NEAR(s.lcl_tot_time[1], 0.2f * i, 0.01f);
		double n, e;
		local(s, &n, &e);
		EXPECT_LT(std::hypot(n, e), 4000.0) << "within the circuit, instant " << i;
		top = std::fmax(top, s.lat_lon_ele[2] - field_m);
		if (i == 0) continue;
		const snap_struct& b = pat.snap[i - 1];
		double n0, e0;
		local(b, &n0, &e0);
		double moved = std::hypot(n - n0, e - e0);
		double kias = s.hi_defs[5];
		// Calm air: the ground speed is the true airspeed, a little above the indicated speed.
		EXPECT_NEAR(moved / 0.2 / 0.514444, kias * 1.035, 3.0 + 0.05 * kias) << "instant " << i;
		if (moved > 3.0) {
			double track = std::atan2(e - e0, n - n0) * 180.0 / M_PI;
			double d = std::fmod(track - s.pln_vel_angs[7] + 540.0, 360.0) - 180.0;
			EXPECT_LT(std::fabs(d), 4.0) << "instant " << i;
		}
	}
	EXPECT_NEAR(top, 1000.0 * 0.3048, 3.0) << "a 1,000 ft pattern";
	for (int i : {0, fdr.f_max}) {
		double n, e;
		local(pat.snap[i], &n, &e);
		double h = 71.6 * M_PI / 180.0;
		double along = n * std::cos(h) + e * std::sin(h), across = -n * std::sin(h) + e * std::cos(h);
		EXPECT_LT(std::fabs(along), 10001.0 * 0.3048 / 2) << "on runway 06, instant " << i;
		EXPECT_LT(std::fabs(across), 5.0) << "on the centreline, instant " << i;
		EXPECT_NEAR(pat.snap[i].lat_lon_ele[2], field_m, 0.5) << "on the ground, instant " << i;
	}
}

TEST(FdrSampleTool, WritesTheSameFileAgain)
{
	fs::path dir = vl_test::make_temp_folder("vl_windows_fdr_sample");
	std::string again = (dir / "again.FDR").string();
	std::string command = std::string("\"") + VL_FDR_SAMPLE_TOOL + "\" \"" + again + "\"";
	ASSERT_EQ(std::system(command.c_str()), 0);
	EXPECT_EQ(bytes_of(again), bytes_of(kSample));
}

}  // namespace

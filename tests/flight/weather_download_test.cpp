// Real weather: the report file downloaded from a server on loopback while frames go on, and
// the nearest report applied to the weather record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flight/MAGVAR.h"
#include "flight/WORLD_WEATHER.h"
#include "flight/WORLD_WXR.h"
#include "flight/atm_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_http.h"
#include "framework/hl_types.h"
#include "tests/support/loop_http_server.h"
#include "tests/support/temp_folders.h"
#include "world/INITNAV.h"
#include "world/IO_apt.h"

namespace fs = std::filesystem;
using vl_test::LoopServer;

static const std::string kOldReport = "WXAA 121651Z 09005KT 10SM SCT040 15/05 A3001\n";
static const std::string kNewReport = "WXAA 121751Z 27010G30KT 5SM TS BKN020 20/10 A2992\n";

class WeatherDownload : public ::testing::Test {
protected:
	void SetUp() override
	{
		root_ = vl_test::make_temp_folder("vl_wxr");
		keep_app_ = app_path;
		app_path = root_.string() + "/";
		CON_set_conversions();
		atm = atm_struct{};
		mnw.real_time = 1000.0f;
		flt[0].dob_lat = 34.1;
		flt[0].dob_lon = -117.2;
		flt[0].terrain_y_cg = 300.0f;
		atm.use_wxd = 1;
		atm.download_wxd = 1;
		atm.wxd_check_minutes = 10.0f;
		atm.wxd_max_vis_nm = 20.0f;
		atm.vis_rep = 30000.0f;
		con.sl_P_pas = 101325.0f;
		keep_apts_ = vec_apt;
		vec_apt.clear();
		vec_apt.push_back(zero_apt);
		std::snprintf(vec_apt[0].apt_id, sizeof(vec_apt[0].apt_id), "%s", "WXAA");
		vec_apt[0].rwy.push_back(zero_rwy);
		vec_apt[0].rwy[0].lat = 34.0f;
		vec_apt[0].rwy[0].lon = -117.0f;
		APT_rebuild_hash();
		WORLD_wxr_reset();
		write("METAR.wxd", kOldReport);
		if (xer.is_open()) xer.close();
		xer.open(root_ / "Error.out", std::ios::trunc);
	}
	void TearDown() override
	{
		xer.close();
		WORLD_wxr_reset();
		atm = atm_struct{};
		vec_apt = keep_apts_;
		APT_rebuild_hash();
		app_path = keep_app_;
	}
	void write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel, std::ios::binary) << text; }
	std::string report()
	{
		std::ifstream f(root_ / "METAR.wxd", std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(f), {});
	}
	void serve_at(unsigned short port)
	{
		fs::create_directories(root_ / "Resources" / "settings");
		write("Resources/settings/weather server.txt",
		      "host 127.0.0.1\nport " + std::to_string(port) + "\npath /wx/METAR.wxd\n");
	}
	// Frames of a twentieth of a second until the transfer has ended (bounded).
	void frames_until_transfer_ends()
	{
		for (int i = 0; i < 20000; i++) {
			frame(0.05f);
			if (!atm.wxd_download_object) return;
			std::this_thread::sleep_for(std::chrono::microseconds(300));
		}
		FAIL() << "the transfer never ended";
	}
	std::vector<std::string> log_lines()
	{
		xer.flush();
		std::ifstream f(root_ / "Error.out");
		std::vector<std::string> lines;
		for (std::string l; std::getline(f, l);) lines.push_back(l);
		return lines;
	}
	// Serves a report that replaces the old one and checks that it does: the weather updates.
	void next_check_gets_the_new_report(const char* what)
	{
		LoopServer good({"HTTP/1.1 200 OK\r\n\r\n" + kNewReport});
		serve_at(good.port);
		mnw.real_time += 60.0f * atm.wxd_check_minutes;
		frame(0.05f);
		ASSERT_NE(atm.wxd_download_object, nullptr) << what;
		frames_until_transfer_ends();
		EXPECT_EQ(report(), kNewReport) << what;
	}
	void frame(float dt)
	{
		mnw.real_time += dt;
		mnw.prd_FM = dt;
		mnw.puff20 = 1;
		WORLD_real_weather();
	}
	fs::path root_;
	std::string keep_app_;
	std::vector<vec_apt_struct> keep_apts_;
};

TEST_F(WeatherDownload, ANewReportReplacesTheFileAndShapesTheWeather)
{
	LoopServer s({"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kNewReport.size()) + "\r\n\r\n", kNewReport});
	serve_at(s.port);
	frame(0.05f);
	ASSERT_NE(atm.wxd_download_object, nullptr) << "the first frame is a due check";
	frames_until_transfer_ends();
	EXPECT_EQ(s.request(), "GET /wx/METAR.wxd HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
	EXPECT_EQ(report(), kNewReport);
	EXPECT_FALSE(fs::exists(root_ / "METAR.wxd.part"));
	ASSERT_EQ(atm.has_wxd, 1);
	// 10 kt gusting 20 more; a thunderstorm of the strongest kind. The report's 270 is true:
	// the record holds it magnetic, by the variation at the station.
	const float mag = 270.0f + mag_var_at(34.0f, -117.0f, 0);
	const float dir[3] = {mag, mag, mag}, spd[3] = {10, 20, 40}, gust[3] = {20, 10, 0}, turb[3] = {0.5f, 0.25f, 0};
	for (int l = 0; l < 3; l++) {
		EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[l], dir[l]) << l;
		EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[l], spd[l]) << l;
		EXPECT_FLOAT_EQ(atm.set_shear_spd_kts[l], gust[l]) << l;
		EXPECT_FLOAT_EQ(atm.set_shear_dir[l], gust[l]) << l;
		EXPECT_FLOAT_EQ(atm.set_turb_inc[l], turb[l]) << l;
		EXPECT_FLOAT_EQ(atm.set_wind_alt_mtrs[l], 300.0f + 4000.0f * (l + 1)) << l;
	}
	EXPECT_FLOAT_EQ(atm.burst_prob, 0.75f);
	EXPECT_FLOAT_EQ(atm.tstm_set, 0.75f);
	EXPECT_FLOAT_EQ(atm.rain_set, 0.0f);
	EXPECT_EQ(atm.rway_fric_code, 2);
	EXPECT_NEAR(con.sl_P_pas, 29.92f * con.hg_topas, 1.0f);
	// Visibility drifts towards the report's 5 miles with a 200-second lag.
	float before = atm.vis_rep;
	frame(1.0f);
	EXPECT_NEAR(atm.vis_rep, 0.995f * before + 0.005f * 5.0f * 1609.344f, 1.0f);
}

TEST_F(WeatherDownload, AFailedTransferKeepsTheOldReportAndIsTriedAgainWhenDue)
{
	struct Ending {
		const char* what;
		std::vector<std::string> pieces;
	} endings[] = {
	    {"server error", {"HTTP/1.1 500 Oops\r\nContent-Length: 5\r\n\r\nerror"}},
	    {"body cut short", {"HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\nWXAA 12"}},
	    {"not modified", {"HTTP/1.1 304 Not Modified\r\n\r\n"}},
	};
	for (const auto& f : endings) {
		SetUp();
		{
			LoopServer s(f.pieces);
			serve_at(s.port);
			frame(0.05f);
			frames_until_transfer_ends();
		}
		EXPECT_EQ(report(), kOldReport) << f.what;
		EXPECT_FALSE(fs::exists(root_ / "METAR.wxd.part")) << f.what;
		// The report there is the weather flown, whatever became of the download (a 304 counts
		// as success and reads it again): 5 kt, as the broadcasts read it from the file.
		EXPECT_EQ(atm.has_wxd, 1) << f.what;
		EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 5.0f) << f.what;

		// Nothing starts before the next check is due; then a new transfer gets the report.
		LoopServer good({"HTTP/1.1 200 OK\r\n\r\n" + kNewReport});
		serve_at(good.port);
		frame(0.05f);
		EXPECT_EQ(atm.wxd_download_object, nullptr) << f.what;
		mnw.real_time += 600.0f;
		frame(0.05f);
		ASSERT_NE(atm.wxd_download_object, nullptr) << f.what;
		frames_until_transfer_ends();
		EXPECT_EQ(report(), kNewReport) << f.what;
		EXPECT_EQ(atm.has_wxd, 1) << f.what;
		TearDown();
	}
}

TEST_F(WeatherDownload, RefusedConnectionLeavesTheReportAlone)
{
	serve_at(vl_test::closed_port());
	frame(0.05f);
	frames_until_transfer_ends();
	EXPECT_EQ(report(), kOldReport);
	// The report file is untouched and its weather is the one flown.
	EXPECT_EQ(atm.has_wxd, 1);
	EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 5.0f);
	EXPECT_NEAR(con.sl_P_pas, 30.01f * con.hg_topas, 1.0f);
}

// With the download failing at every check (refused, an error reply, a stalled server), the
// weather flown from the first check on is the report file's, the one the broadcasts read:
// never the weather set by hand while the file is spoken.
TEST_F(WeatherDownload, WhileTheDownloadFailsTheReportThereIsFlown)
{
	const struct {
		const char* what;
		std::vector<std::string> pieces;
		bool refused;
		LoopServer::End end;
	} failures[] = {
	    {"refused", {}, true, LoopServer::End::close},
	    {"server error", {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n"}, false, LoopServer::End::close},
	    {"stalled", {}, false, LoopServer::End::hold},
	};
	for (const auto& f : failures) {
		SCOPED_TRACE(f.what);
		SetUp();
		atm.set_wind_spd_kts[0] = 0.0f;  // calm, 29.92 set by hand
		con.sl_P_pas = 29.92f * con.hg_topas;
		LoopServer s(f.pieces, f.end);
		serve_at(f.refused ? vl_test::closed_port() : s.port);
		frame(0.05f);
		// From the check's own frame, before the transfer has ended.
		EXPECT_EQ(atm.has_wxd, 1);
		EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 5.0f);
		EXPECT_NEAR(atm.set_wind_dir_mag[0], 90.0f + mag_var_at(34.0f, -117.0f, 0), 1e-3f);
		EXPECT_NEAR(con.sl_P_pas, 30.01f * con.hg_topas, 1.0f);
		for (int i = 0; i < 100 && atm.wxd_download_object; i++) frame(0.05f);
		EXPECT_EQ(atm.has_wxd, 1);
		EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 5.0f);
		TearDown();
	}
}

// A report's wind is from true north; the air moves from that true direction, and the record
// (and every controller reading it) holds it magnetic.
TEST_F(WeatherDownload, TheReportedWindIsTrueAndFlownSo)
{
	atm.download_wxd = 0;
	const struct {
		const char* report;
		float from_true, kts;
	} cases[] = {
	    {"WXAA 191200Z 24025KT 1 1/2SM -RA BR OVC007 M02/M04 A2955\n", 240.0f, 25.0f},
	    {"WXAA 191200Z 00512KT 10SM 15/05 A2992\n", 5.0f, 12.0f},
	    {"WXAA 191200Z 36012KT 10SM 15/05 A2992\n", 360.0f, 12.0f},
	};
	const float var = mag_var_at(34.0f, -117.0f, 0);
	ASSERT_LT(var, -10.0f) << "east variation here";
	for (const auto& c : cases) {
		SCOPED_TRACE(c.report);
		SetUp();
		atm.download_wxd = 0;
		write("METAR.wxd", c.report);
		env.planet = 0;
		env.mag_var = mag_var_at((float)flt[0].dob_lat, (float)flt[0].dob_lon, 0);
		frame(0.05f);
		ASSERT_EQ(atm.has_wxd, 1);
		float mag = c.from_true + var;
		mag = mag < 0.0f ? mag + 360.0f : mag >= 360.0f ? mag - 360.0f : mag;
		EXPECT_NEAR(atm.set_wind_dir_mag[0], mag, 1e-3f);
		EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], c.kts);
		// The air: a minute of frames near the ground, no gust.
		set_planet_specs(0);
		ren.all_bucs_dx = ren.all_bucs_dz = 25600.0f;
		ren.all_bucs_dh = 6400.0f;
		ren.cld_buc_dx = ren.cld_buc_dz = 100.0f;
		WORLD_weather_reset();
		flt[0].dob_ele = 300.0;
		flt[0].y_agl_mtr = 10.0f;
		for (int i = 0; i < 1200; i++) {
			frame(0.05f);
			mnw.puff1 = i % 20 == 0;
			WORLD_weather_evolution();
		}
		float off = atm.wind_dir_true - c.from_true;
		off = off > 180.0f ? off - 360.0f : off < -180.0f ? off + 360.0f : off;
		EXPECT_NEAR(off, 0.0f, 1.0f) << "air from " << atm.wind_dir_true << " true";
		EXPECT_NEAR(atm.wind_spd_msc, c.kts * con.ktstomsc, 0.05f * c.kts * con.ktstomsc);
		TearDown();
	}
}

TEST_F(WeatherDownload, WithoutDownloadingTheFileIsReReadAtEachCheck)
{
	atm.download_wxd = 0;
	write("metar.wxd", "");  // the report is found whatever the case of its name
	fs::remove(root_ / "metar.wxd");
	write("metar.wxd", kOldReport);
	fs::remove(root_ / "METAR.wxd");
	frame(0.05f);
	EXPECT_EQ(atm.wxd_download_object, nullptr);
	EXPECT_EQ(atm.has_wxd, 1);
	EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 5.0f);
	write("metar.wxd", "WXAA 121751Z 09012KT 10SM -RA 15/05 A3001\n");
	frame(0.05f);
	EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 5.0f) << "not yet due";
	mnw.real_time += 600.0f;
	frame(0.05f);
	EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 12.0f);
	EXPECT_EQ(atm.rway_fric_code, 2);
	EXPECT_GT(atm.rain_set, 0.0f);
	EXPECT_FLOAT_EQ(atm.tstm_set, 0.0f);
	EXPECT_EQ(atm.wxd_download_object, nullptr);
	// Crossing a whole degree makes the next frame a check.
	flt[0].dob_lon = -116.99;
	write("metar.wxd", kOldReport);
	frame(0.05f);
	EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 5.0f);
}

static std::vector<std::string> g_wxr_alerts;
static void wxr_alert_hook(int, const string lines[4], int type, const char*, int)
{
	g_wxr_alerts.push_back(std::to_string(type) + " " + lines[1]);
}

// A report file of random bytes is told once, the weather set by hand stays, and a file that
// reads again is taken and told again when it is damaged again.
TEST_F(WeatherDownload, AFileWithNoReadableReportIsToldOnceAndTheSetWeatherStays)
{
	atm.download_wxd = 0;
	atm.set_wind_spd_kts[0] = 7.0f;
	std::string noise(20000, 0);
	unsigned v = 12345;
	for (char& c : noise) c = (char)((v = v * 1103515245u + 12345u) >> 16);
	write("METAR.wxd", noise);
	g_wxr_alerts.clear();
	ALERT_SetTestHook(wxr_alert_hook);
	frame(0.05f);
	mnw.real_time += 600.0f;
	frame(0.05f);
	EXPECT_EQ(atm.has_wxd, 0);
	EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 7.0f);
	ASSERT_EQ(g_wxr_alerts.size(), 1u) << "told once, not at every check";
	EXPECT_EQ(g_wxr_alerts[0], "16 no weather reports could be read from METAR.wxd");
	write("METAR.wxd", kOldReport);
	mnw.real_time += 600.0f;
	frame(0.05f);
	EXPECT_EQ(atm.has_wxd, 1);
	write("METAR.wxd", noise);
	mnw.real_time += 600.0f;
	frame(0.05f);
	EXPECT_EQ(g_wxr_alerts.size(), 2u);
	ALERT_SetTestHook(nullptr);
}

// The report file edited by hand: an empty file is told as one with no readable report (and
// the weather set by hand stays); a report on the last line with no line end is read.
TEST_F(WeatherDownload, AnEmptyFileIsToldAndALastReportWithoutLineEndIsRead)
{
	atm.download_wxd = 0;
	const struct {
		const char* what;
		std::string body;
		int has_wxd;
	} cases[] = {
	    {"empty", "", 0},
	    {"one report without a line end", kNewReport.substr(0, kNewReport.size() - 1), 1},
	    {"after another line, with CR", "not a report\r" + kNewReport.substr(0, kNewReport.size() - 1), 1},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		WORLD_wxr_reset();
		atm.has_wxd = 0;
		atm.set_wind_spd_kts[0] = 7.0f;
		write("METAR.wxd", c.body);
		g_wxr_alerts.clear();
		ALERT_SetTestHook(wxr_alert_hook);
		mnw.real_time += 600.0f;
		frame(0.05f);
		ALERT_SetTestHook(nullptr);
		EXPECT_EQ(atm.has_wxd, c.has_wxd);
		if (c.has_wxd) {
			EXPECT_TRUE(g_wxr_alerts.empty());
			EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 10.0f);
			continue;
		}
		EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 7.0f);
		EXPECT_EQ(g_wxr_alerts.size(), 1u);
		if (g_wxr_alerts.size() == 1u) {
			EXPECT_EQ(g_wxr_alerts[0], "16 no weather reports could be read from METAR.wxd");
		}
	}
}

TEST_F(WeatherDownload, RepliesNamingTheirFieldsInLowerCaseAreUnderstood)
{
	std::string chunked = "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n";
	char size[16];
	std::snprintf(size, sizeof size, "%zx\r\n", kNewReport.size());
	struct Reply {
		const char* what;
		std::vector<std::string> pieces;
		LoopServer::End end;
	} replies[] = {
	    // The chunks are decoded: the raw chunked text never replaces the report.
	    {"chunked", {chunked + size, kNewReport + "\r\n", "0\r\n\r\n"}, LoopServer::End::close},
	    // The announced length ends the transfer though the server keeps the connection open.
	    {"length, connection kept open",
	     {"HTTP/1.1 200 OK\r\ncontent-length: " + std::to_string(kNewReport.size()) + "\r\n\r\n" + kNewReport},
	     LoopServer::End::hold},
	};
	for (const auto& r : replies) {
		SetUp();
		{
			LoopServer s(r.pieces, r.end);
			serve_at(s.port);
			frame(0.05f);
			frames_until_transfer_ends();
		}
		EXPECT_EQ(report(), kNewReport) << r.what;
		EXPECT_EQ(atm.has_wxd, 1) << r.what;
		EXPECT_TRUE(log_lines().empty()) << r.what;
		TearDown();
	}
}

// A server that holds the transfer without finishing it: the transfer is dropped, the report
// stays, the failure is logged, and the next check downloads again.
TEST_F(WeatherDownload, AStalledTransferIsDroppedAndTheNextCheckDownloadsAgain)
{
	std::string trickle;
	while (trickle.size() < 400) trickle += kNewReport;
	std::vector<std::string> bytes{"HTTP/1.1 200 OK\r\n\r\n"};
	for (char ch : trickle.substr(0, 400)) bytes.emplace_back(1, ch);
	struct Stall {
		const char* what;
		std::vector<std::string> pieces;
		int gap_ms;
		bool time_only_with_bytes;  // the clock moves on only when a byte has come
		const char* reason;
	} stalls[] = {
	    {"accepts and says nothing", {}, 0, false, "no progress for 30 seconds"},
	    {"keeps the connection open after a body", {"HTTP/1.1 200 OK\r\n\r\n" + kNewReport}, 0, false,
	     "no progress for 30 seconds"},
	    {"trickles a byte at a time", bytes, 5, true, "still running at the next check"},
	};
	for (const auto& st : stalls) {
		SetUp();
		atm.wxd_check_minutes = 1.0f;
		{
			LoopServer s(st.pieces, LoopServer::End::hold, st.gap_ms);
			serve_at(s.port);
			frame(0.05f);
			ASSERT_NE(atm.wxd_download_object, nullptr) << st.what;
			long seen = 0;
			for (int i = 0; i < 20000 && atm.wxd_download_object; i++) {
				long now = atm.wxd_download_object->BytesReceived();
				bool moved = now != seen;
				seen = now;
				frame(!st.time_only_with_bytes ? 1.0f : moved ? 10.0f : 0.0f);
				std::this_thread::sleep_for(std::chrono::microseconds(300));
			}
			EXPECT_EQ(atm.wxd_download_object, nullptr) << st.what;
		}
		EXPECT_EQ(report(), kOldReport) << st.what;
		EXPECT_FALSE(fs::exists(root_ / "METAR.wxd.part")) << st.what;
		auto lines = log_lines();
		ASSERT_EQ(lines.size(), 1u) << st.what;
		EXPECT_NE(lines[0].find(st.reason), std::string::npos) << lines[0];
		next_check_gets_the_new_report(st.what);
		TearDown();
	}
}

TEST_F(WeatherDownload, EachKindOfFailureIsLoggedOncePerRun)
{
	const std::string garbage = "SSH-2.0-Server\r\n";
	const std::string not_found = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found";
	const std::string moved = "HTTP/1.1 301 Moved\r\nLocation: http://elsewhere/\r\nContent-Length: 0\r\n\r\n";
	const std::string oops = "HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n";
	const std::string huge = "HTTP/1.1 200 OK\r\nContent-Length: 9000000\r\n\r\n";
	const std::string short_body = "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\nWXAA 12";
	const std::string chunk = "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\nzz\r\n";
	struct Failure {
		const char* what;
		std::vector<std::string> pieces;  // none with refused: nothing listens
		bool refused;
		std::string line;  // what the log line ends with
	} failures[] = {
	    {"refused", {}, true, "no connection (status -1, 0 bytes received)."},
	    {"closed at once", {}, false, "closed without a reply (status -1, 0 bytes received)."},
	    {"garbage", {garbage}, false, "not an HTTP reply (status -1, " + std::to_string(garbage.size()) + " bytes received)."},
	    {"redirect", {moved}, false,
	     "redirected; redirects are not followed (status 301, " + std::to_string(moved.size()) + " bytes received)."},
	    {"not found", {not_found}, false,
	     "the server refused the request (status 404, " + std::to_string(not_found.size()) + " bytes received)."},
	    {"server error", {oops}, false, "server error (status 503, " + std::to_string(oops.size()) + " bytes received)."},
	    {"over the limit", {huge}, false, "reply too large (status 200, " + std::to_string(huge.size()) + " bytes received)."},
	    {"cut short", {short_body}, false,
	     "the body was cut short (status 200, " + std::to_string(short_body.size()) + " bytes received)."},
	    {"bad chunk", {chunk}, false, "malformed chunk (status 200, " + std::to_string(chunk.size()) + " bytes received)."},
	};
	for (const auto& f : failures) {
		SetUp();
		// Twice in one run: one line.
		for (int run = 0; run < 2; run++) {
			LoopServer s(f.pieces);
			serve_at(f.refused ? vl_test::closed_port() : s.port);
			mnw.real_time += 600.0f;
			frame(0.05f);
			frames_until_transfer_ends();
		}
		EXPECT_EQ(report(), kOldReport) << f.what;
		auto lines = log_lines();
		ASSERT_EQ(lines.size(), 1u) << f.what;
		std::string head = "Weather download from 127.0.0.1:";
		EXPECT_EQ(lines[0].compare(0, head.size(), head), 0) << lines[0];
		EXPECT_NE(lines[0].find("/wx/METAR.wxd failed: " + f.line), std::string::npos) << lines[0];
		TearDown();
	}
	// Different kinds in one run each get their line.
	SetUp();
	for (const std::string& reply : {not_found, oops}) {
		LoopServer s({reply});
		serve_at(s.port);
		mnw.real_time += 600.0f;
		frame(0.05f);
		frames_until_transfer_ends();
	}
	EXPECT_EQ(log_lines().size(), 2u);
}

// A 200 reply whose body is no weather report (random bytes, a web page, a report line that
// cannot name a station) keeps the report there; the reason is logged and the old report is
// still the one read.
TEST_F(WeatherDownload, ABodyThatIsNoReportKeepsTheOldFile)
{
	std::string noise;
	uint32_t x = 2463534242u;
	for (int i = 0; i < 4096; i++) {
		x ^= x << 13, x ^= x >> 17, x ^= x << 5;
		noise += (char)(x & 0xff);
	}
	const struct {
		const char* what;
		std::string body;
	} bodies[] = {
	    {"random bytes", noise},
	    {"a web page", "<html><head><title>Maintenance</title></head><body>Back soon</body></html>\n"},
	    {"a report with a NUL", std::string("WXAA 121751Z 27010KT 5SM") + '\0' + " BKN020 20/10 A2992\n"},
	    {"no line of a report's shape", "WXAA\n12175\n"},
	};
	for (const auto& b : bodies) {
		SetUp();
		{
			LoopServer s({"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(b.body.size()) + "\r\n\r\n", b.body});
			serve_at(s.port);
			frame(0.05f);
			frames_until_transfer_ends();
		}
		EXPECT_EQ(report(), kOldReport) << b.what;
		EXPECT_FALSE(fs::exists(root_ / "METAR.wxd.part")) << b.what;
		auto lines = log_lines();
		ASSERT_EQ(lines.size(), 1u) << b.what;
		EXPECT_NE(lines[0].find("failed: the body does not read as weather reports"), std::string::npos) << lines[0];
		TearDown();
	}
}

// Handlers of the received labels, driven over loopback from a named peer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "control/EVENT.h"
#include "devices/HL_NET.h"
#include "net/HL_NET_LINK.h"
#include "devices/HL_NET_WIRE.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "support/net_support.h"
#include "platform/sys_sound.h"
#include "windows/DATA_IO.h"
#include "world/OBJ_BUILD.h"

namespace fs = std::filesystem;

static std::vector<unsigned char> be32(uint32_t v)
{
	return {(unsigned char)(v >> 24), (unsigned char)(v >> 16), (unsigned char)(v >> 8), (unsigned char)v};
}
static std::vector<unsigned char> bef(float f)
{
	uint32_t b;
	std::memcpy(&b, &f, 4);
	return be32(b);
}
static void append(std::vector<unsigned char>& a, const std::vector<unsigned char>& b) { a.insert(a.end(), b.begin(), b.end()); }
static std::vector<unsigned char> text(const std::string& s) { return std::vector<unsigned char>(s.begin(), s.end()); }
// A record's wire payload.
static std::vector<unsigned char> rec(const char* label, const void* r)
{
	int n = NET_record_size(label);
	std::vector<unsigned char> b(n + 8, 0);
	NET_put_record(label, r, b.data());
	rev_bytes(b.data(), n, label);
	b.resize(n);
	return b;
}

class NetHandlers : public NetTest {
protected:
	void SetUp() override
	{
		NetTest::SetUp();
		peer_ = std::make_unique<net_peer>("127.0.0.1");
		name_peer(20, "127.0.0.1", peer_->port);
		for (int p = 0; p < ACF_MAX; p++) flt[p] = flt_struct{};
		stg.numacf = 1;
	}
	void send(const char* label, int index, const std::vector<unsigned char>& payload)
	{
		peer_->send(label, index, payload);
		pump();
	}
	std::unique_ptr<net_peer> peer_;
};

TEST_F(NetHandlers, DataRowsAreAppliedWholeRowsOnly)
{
	std::vector<unsigned char> p;
	for (int row = 0; row < 2; row++) {
		append(p, be32(23));  // throttle
		for (int j = 0; j < 8; j++) append(p, bef(row == 0 ? 0.25f * (float)j : (j == 1 ? 0.9f : -999.0f)));
	}
	for (int extra : {0, 8}) {
		for (int e = 0; e < 8; e++) flt[0].CONT_thro_ref[e] = -1.0f;
		std::vector<unsigned char> q = p;
		for (int k = 0; k < extra; k++) q.push_back(0x41);
		send("DATA", 20, q);
		EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.0f);
		EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[1], 0.9f);  // the second row wins
		EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[3], 0.75f);
	}
}

TEST_F(NetHandlers, SelectionsUseTheLowestByteAndRefuseTooMany)
{
	std::vector<unsigned char> p = be32(3);
	append(p, be32(17));
	append(p, be32(300));
	send("DSEL", 20, p);
	EXPECT_EQ(mnw.Binet[3], 1);
	EXPECT_EQ(mnw.Binet[17], 1);
	EXPECT_EQ(mnw.Binet[44], 1);
	send("USEL", 20, be32(17));
	EXPECT_EQ(mnw.Binet[17], 0);
	send("DCOC", 20, be32(5));
	EXPECT_EQ(mnw.Breal[5], 1);
	// Group 200 and 200 selections: dropped and logged, never fatal.
	send("DSEL", 20, be32(200));
	EXPECT_NE(log_text().find("data group 200"), std::string::npos);
	std::vector<unsigned char> many;
	for (int i = 0; i < 200; i++) append(many, be32(60));
	EXPECT_NO_THROW(send("DSEL", 20, many));
	EXPECT_EQ(mnw.Binet[60], 0);
	EXPECT_NE(log_text().find("200 or more selections"), std::string::npos);
}

TEST_F(NetHandlers, FailuresAndRepairs)
{
	send("FAIL", 20, be32(200));
	EXPECT_EQ(flt[0].fail_stat[169], 6);
	flt[0].fail_stat[5] = 6;
	send("RECO", 20, be32(5));
	EXPECT_EQ(flt[0].fail_stat[5], 0);
	send("FAIL", 20, {});
	EXPECT_EQ(flt[0].fail_stat[0], 6);
}

TEST_F(NetHandlers, SettingsAreHeldWithinRange)
{
	struct gset_case {
		int index;
		float value;
		int numacf;
	};
	const gset_case cases[] = {{5, 3.7f, 3}, {5, 250.0f, 10}, {5, -4.0f, 1}, {24, 7.0f, 1}};
	for (const gset_case& c : cases) {
		stg.numacf = 1;
		gset_struct g{c.index, c.value};
		send("GSET", 20, rec("GSET", &g));
		EXPECT_EQ(stg.numacf, c.numacf) << c.index << " " << c.value;
	}
	gset_struct fov{21, 65.5f};
	send("GSET", 20, rec("GSET", &fov));
	EXPECT_FLOAT_EQ(ren.FOV, 65.5f);
	// The view's float settings outside their ranges are refused with a line.
	struct view_case {
		int index;
		float value;
		float* field;
	};
	const view_case views[] = {{21, 1000.0f, &ren.FOV}, {21, 0.0f, &ren.FOV}, {17, -400.0f, &ren.off_lat_deg},
	                           {20, 1.0e30f, &ren.off_vrt_rat}, {18, -INFINITY, &ren.off_lat_rat}};
	for (const view_case& c : views) {
		*c.field = 0.5f;
		gset_struct g{c.index, c.value};
		send("GSET", 20, rec("GSET", &g));
		EXPECT_EQ(*c.field, 0.5f) << c.index << " " << c.value;
		EXPECT_NE(log_text().find("Refused the GSET setting " + std::to_string(c.index) + ": "), std::string::npos);
	}
}

TEST_F(NetHandlers, IsetNamesOnlySlotsOfTheTable)
{
	iset_struct i{};
	i.index = 7;
	std::strcpy(i.their_ip_str, "10.1.2.3");
	std::strcpy(i.their_port_str, "49001");
	i.use_ip = 1;
	send("ISET", 20, rec("ISET", &i));
	EXPECT_STREQ(net.their_ip_str[7], "10.1.2.3");
	EXPECT_STREQ(net.their_port_str[7], "49001");
	EXPECT_EQ(net.use_ip[7], 1);
	i.index = 40;
	EXPECT_NO_THROW(send("ISET", 20, rec("ISET", &i)));
	i.index = -1;
	EXPECT_NO_THROW(send("ISET", 20, rec("ISET", &i)));
}

TEST_F(NetHandlers, PmapPlacesAnotherAircraft)
{
	// Longitude (-122.5 + 500) x 10000, latitude 37.5, heading 90, 1000, 120 kt, aircraft 2.
	send("PMAP", 20, text("3775000537500009000100000120" "02"));
	EXPECT_FLOAT_EQ(stg.cus_lon, -122.5f);
	EXPECT_FLOAT_EQ(stg.cus_lat, 37.5f);
	EXPECT_FLOAT_EQ(stg.cus_psi, 90.0f);
	// Outside the aircraft slots or the globe: nothing placed.
	stg.cus_lon = 0;
	send("PMAP", 20, text("3775000537500009000100000120" "12"));
	send("PMAP", 20, text("x775000537500009000100000120" "02"));
	EXPECT_FLOAT_EQ(stg.cus_lon, 0.0f);
}

TEST_F(NetHandlers, MenuCharAndMouseReachTheProgram)
{
	send("MENU", 20, text("4201"));
	send("MENU", 20, text("abc"));
	EXPECT_EQ(net_menu_calls, (std::vector<int>{4201, -1}));
	send("CHAR", 20, be32(65));
	EXPECT_EQ(net_key_calls, (std::vector<int>{65}));
}

TEST(NetPartners, TenPartnersAndAReturningOne)
{
	for (int p = 0; p < ACF_MAX; p++) flt[p] = flt_struct{};
	stg.numacf = 1;
	mnw.real_time = 3.0f;
	for (int k = 1; k <= 9; k++) EXPECT_EQ(p_them_to_p_us(0, 1000 + k, 0), k);
	EXPECT_EQ(p_them_to_p_us(4, 2000, 0), -1);  // no aircraft left for a tenth partner
	EXPECT_EQ(p_them_to_p_us(8, 1003, 0), 3);   // the third comes back to its own aircraft
	EXPECT_EQ(stg.numacf, 10);
	EXPECT_EQ(flt[3].update_type, 2);
	// Another index byte keeps the sender's own number.
	EXPECT_EQ(p_them_to_p_us(9, 5555, 4), 4);
	EXPECT_EQ(p_them_to_p_us(17, 5555, 0), 0);
	EXPECT_EQ(flt[0].update_type, 0);
	EXPECT_EQ(p_them_to_p_us(17, 5555, 12), -1);
}

TEST(NetPartners, MultiplayerWhileDatagramsArriveWithinThirtySeconds)
{
	for (int p = 0; p < ACF_MAX; p++) flt[p] = flt_struct{};
	net = inet_struct{};
	mnw.real_time = 100.0f;
	p_them_to_p_us(0, 1234, 0);
	EXPECT_EQ(has_multiplayer(), 0);  // no multiplayer slot in use
	net.use_ip[2] = 1;
	EXPECT_EQ(has_multiplayer(), 1);
	mnw.real_time = 131.0f;
	EXPECT_EQ(has_multiplayer(), 0);
}

TEST_F(NetHandlers, StatRejectsAndMasks)
{
	float keep_max = veh[0].m_max;
	veh[0].m_max = veh[0].m_empty + 1000.0f;  // room for the fixed load below
	stat_struct s{};
	s.stat_chr_dat[0] = 1;  // paused
	s.stat_chr_dat[1] = 4;
	s.stat_chr_dat[3] = 6;  // no such cloud type
	s.stat_chr_dat[25] = 255;
	send("STAT", 12, rec("STAT", &s));
	EXPECT_EQ(mnw.paused, 0);
	EXPECT_EQ(stg.numacf, 1);
	s.stat_chr_dat[3] = 2;
	s.fail_chr_dat[21] = 2;
	s.m_payloads[3] = 80.0f;
	send("STAT", 3, rec("STAT", &s));  // from a multiplayer partner
	EXPECT_EQ(mnw.paused, 0);
	EXPECT_EQ(flt[0].fail_stat[169], 0);
	EXPECT_FLOAT_EQ(flt[0].m_fixed, 0.0f);
	EXPECT_EQ(atm.cld_type[0], 2);
	EXPECT_FLOAT_EQ(con.sl_T_cel, 65.0f);
	send("STAT", 12, rec("STAT", &s));  // from an external monitor
	EXPECT_EQ(mnw.paused, 1);
	EXPECT_EQ(stg.numacf, 4);
	EXPECT_EQ(flt[0].fail_stat[169], 6);
	EXPECT_FLOAT_EQ(flt[0].m_fixed, 80.0f);
	veh[0].m_max = keep_max;
}

TEST_F(NetHandlers, SnapOutsideItsRangesIsDropped)
{
	struct snap_case {
		double lat, lon, ele;
		float time;
		int applied;
	};
	const snap_case cases[] = {{34.0, -117.0, 500.0, 3600.0f, 1}, {95.0, -117.0, 500.0, 3600.0f, 0},
	                           {34.0, 181.5, 500.0, 3600.0f, 0},  {34.0, -117.0, -2.0, 3600.0f, 1},
	                           {34.0, -117.0, -2.1e4, 3600.0f, 0},
	                           {34.0, -117.0, 500.0, 90000.0f, 0}, {90.5, 0.0, 500.0, 3600.0f, 0},
	                           {34.0, 180.5, 500.0, 3600.0f, 0},  {90.0, 180.0, 0.5, 86400.0f, 1}};
	for (const snap_case& c : cases) {
		snap_struct s{};
		s.chr_dat[0] = 1;
		s.chr_dat[1] = 3;
		s.lat_lon_ele[0] = c.lat, s.lat_lon_ele[1] = c.lon, s.lat_lon_ele[2] = c.ele;
		s.lcl_tot_time[0] = c.time;
		s.hi_defs[5] = 77.0f;
		flt[3].v_ind_kts = 0.0f;
		send("SNAP", 9, rec("SNAP", &s));
		EXPECT_EQ(flt[3].v_ind_kts == 77.0f, c.applied) << c.lat << " " << c.lon << " " << c.ele;
	}
}

TEST_F(NetHandlers, VehicleNumbersOutsideTheTableAreNotUsed)
{
	vehN_struct v{};
	v.p = 12;
	std::strcpy(v.path, "Aircraft:x.acf");
	EXPECT_NO_THROW(send("VEHN", 12, rec("VEHN", &v)));
	EXPECT_NE(log_text().find("aircraft number outside 0-9"), std::string::npos);
	veh1_struct v1{};
	v1.p = 5;  // only 3 aircraft fly
	v1.lat_lon_ele[0] = 34.0;
	stg.numacf = 3;
	flt[5].update_type = 0;
	send("VEH1", 12, rec("VEH1", &v1));
	EXPECT_EQ(flt[5].update_type, 0);
	v1.p = -1;
	EXPECT_NO_THROW(send("VEH1", 12, rec("VEH1", &v1)));
	v1.p = 1;
	send("VEH1", 12, rec("VEH1", &v1));
	EXPECT_EQ(flt[1].update_type, 2);
}

TEST_F(NetHandlers, VehaMovesTheCameraOnlyWithAViewPosition)
{
	stg.numacf = 2;
	vehA_struct a{};
	a.num_p = 2;
	a.lat_lon_ele[1][0] = 34.0;
	a.psi_the_phi[1][0] = 45.0f;
	send("VEHA", 12, rec("VEHA", &a));
	EXPECT_FLOAT_EQ(flt[1].psi, 45.0f);
	EXPECT_EQ(net.getting_camera, 0);
	a.lat_view = 34.0, a.lon_view = -117.0, a.psi_view = 10.0f;
	send("VEHA", 12, rec("VEHA", &a));
	EXPECT_EQ(net.getting_camera, 1);
	EXPECT_FLOAT_EQ(ren.basic_psi, 10.0f);
}

TEST_F(NetHandlers, ObjectsAreNamedThenPlaced)
{
	mnw.track_net = 1;
	objL_struct l{};
	l.index = 199;
	l.lat_lon_ele[0] = 0.001;
	l.on_ground = 1;
	l.smoke_size = 2.0f;
	send("OBJL", 12, rec("OBJL", &l));
	EXPECT_EQ(arr_obj7[199].on_ground, 1);
	EXPECT_FLOAT_EQ(arr_obj7[199].smoke_size, 2.0f);
	l.index = 200;
	send("OBJL", 12, rec("OBJL", &l));
	objN_struct n{};
	n.index = 200;
	send("OBJN", 12, rec("OBJN", &n));
	n.index = -3;
	send("OBJN", 12, rec("OBJN", &n));
	std::string log = log_text();
	EXPECT_NE(log.find("handle_OBJL but cant do anything since the index sent in is 200"), std::string::npos);
	EXPECT_NE(log.find("handle_OBJN but cant do anything since the index sent in is -3"), std::string::npos);
	EXPECT_NO_THROW(plot_OBJ7());
}

TEST_F(NetHandlers, ANamedObjectFileBuildsItsModel)
{
	fs::path dir = fs::path(::testing::TempDir()) / "net_objn_app";
	fs::create_directories(dir / "Objects");
	std::ofstream(dir / "Objects" / "mast.obj") << "I\n700\n\nmast\nquad_hard\n0 0 0 0 0\n0 0 1 0 0\n1 0 1 0 0\n1 0 0 0 0\nend\n";
	string keep = app_path;
	app_path = dir.string() + "/";
	size_t models = vec_mod.size();
	objN_struct n{};
	n.index = 7;
	std::snprintf(n.path, sizeof n.path, "%s", "Objects:mast.obj");
	send("OBJN", 12, rec("OBJN", &n));
	int M = arr_obj7[7].model_index;
	ASSERT_EQ(M, (int)models);
	EXPECT_EQ(vec_mod[(size_t)M].mod_type, 2);
	// Only the per-frame commands stay: the hard quad with its normal and corners.
	EXPECT_EQ(vec_mod[(size_t)M].vec_lod[0].vec_act.size(), 6u);
	// The same path again gives the same model.
	n.index = 8;
	send("OBJN", 12, rec("OBJN", &n));
	EXPECT_EQ(arr_obj7[8].model_index, M);
	app_path = keep;
	fs::remove_all(dir);
}

// A file of the program folder that is no aircraft or no object (the weather file, the
// program itself) named by VEHN or OBJN is refused with a line, and nothing is loaded.
TEST_F(NetHandlers, FilesThatAreNoAircraftOrObjectAreRefusedWithALine)
{
	fs::path dir = fs::path(::testing::TempDir()) / "net_files_app";
	fs::create_directories(dir / "Resources");
	std::ofstream(dir / "Resources" / "weather.txt") << "wind 270 10\n";
	std::ofstream(dir / "Volarin") << "\x7f" "ELF";
	string keep = app_path;
	app_path = dir.string() + "/";
	size_t models = vec_mod.size();
	float minute = 0.0f;
	for (const char* path : {"Resources:weather.txt", "Volarin"}) {
		SCOPED_TRACE(path);
		mnw.real_time = (minute += 61.0f);  // one refusal line a minute per sender
		vehN_struct v{};
		v.p = 1;
		std::snprintf(v.path, sizeof v.path, "%s", path);
		std::snprintf(veh[1].name, sizeof veh[1].name, "%s", "kept.acf");
		send("VEHN", 12, rec("VEHN", &v));
		EXPECT_STREQ(veh[1].name, "kept.acf");
		EXPECT_NE(log_text().find("Refused a VEHN datagram from 127.0.0.1: a file that is no aircraft"),
		          std::string::npos)
		    << log_text();
		objN_struct n{};
		n.index = 9;
		arr_obj7[9].model_index = -1;
		std::snprintf(n.path, sizeof n.path, "%s", path);
		send("OBJN", 12, rec("OBJN", &n));
		EXPECT_EQ(arr_obj7[9].model_index, -1);
		EXPECT_EQ(vec_mod.size(), models);
		EXPECT_NE(log_text().find(std::string("Refused the object file ") + path + ": a file that is no object"),
		          std::string::npos)
		    << log_text();
	}
	app_path = keep;
	fs::remove_all(dir);
}

TEST_F(NetHandlers, SoundsOutsideTheSoundsFolderOrNotPlayableAreRefused)
{
	fs::path dir = fs::path(::testing::TempDir()) / "net_soun_app";
	fs::create_directories(dir / "Sounds");
	std::ofstream(dir / "Sounds" / "bad.wav") << "RIFF....WAVEfmt nothing";
	string keep = app_path;
	app_path = dir.string() + "/";
	for (const char* path : {"Sounds:bad.wav", "Sounds:missing.wav", "..:Sounds:x.wav", "/etc/passwd",
	                         "Sounds:..:..:x.wav"}) {
		soun_struct s{};
		std::snprintf(s.path, 500, "%s", path);
		EXPECT_NO_THROW(send("SOUN", 20, rec("SOUN", &s))) << path;
		EXPECT_EQ(sound_string[0][0], 0) << path;
	}
	EXPECT_NE(log_text().find("Refused the sound Sounds:bad.wav"), std::string::npos);
	app_path = keep;
	fs::remove_all(dir);
}

TEST(NetPaths, ReceivedPathsStayInsideTheirFolder)
{
	fs::path dir = fs::path(::testing::TempDir()) / "net_paths_app";
	fs::path outside = fs::path(::testing::TempDir()) / "net_paths_outside";
	fs::create_directories(dir / "Objects");
	fs::create_directories(outside);
	std::ofstream(outside / "secret.obj") << "x";
	std::ofstream(dir / "Objects" / "tower.obj") << "x";
	fs::create_directory_symlink(outside, dir / "Objects" / "link");
	string folder = dir.string() + "/";
	struct path_case {
		const char* rel;
		int inside;
	};
	const path_case cases[] = {
	    {"Objects:tower.obj", 1}, {"Objects/tower.obj", 1}, {"Objects:new.obj", 1},
	    {"..:net_paths_outside:secret.obj", 0}, {"Objects:..:..:x", 0}, {"/etc/passwd", 0},
	    {":etc:passwd", 0}, {"Objects:link:secret.obj", 0}, {"", 0},
	    {"Objects\\..\\..\\x", 0},
	};
	for (const path_case& c : cases) EXPECT_EQ(NET_path_inside(folder, c.rel), c.inside) << c.rel;
	EXPECT_EQ(NET_path_inside(folder, string(500, 'a')), 0);
	fs::remove_all(dir);
	fs::remove_all(outside);
}

// A short 22050 Hz mono 16-bit tone, the kind of file a peer asks the simulator to play.
static void write_tone(const fs::path& p)
{
	const int frames = 2205;
	std::vector<unsigned char> w;
	auto put = [&](uint32_t v, int n) { for (int i = 0; i < n; i++) w.push_back((unsigned char)(v >> (8 * i))); };
	w.insert(w.end(), {'R', 'I', 'F', 'F'});
	put(36 + frames * 2, 4);
	w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
	put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
	w.insert(w.end(), {'d', 'a', 't', 'a'});
	put(frames * 2, 4);
	for (int i = 0; i < frames; i++) put((uint16_t)(int16_t)((i % 50 < 25) ? 8000 : -8000), 2);
	std::ofstream(p, std::ios::binary).write((const char*)w.data(), (std::streamsize)w.size());
}

TEST_F(NetHandlers, ASoundIsLoadedOnceAndPlayedEachTimeItIsAsked)
{
	fs::path dir = fs::path(::testing::TempDir()) / "net_soun_play";
	fs::create_directories(dir / "Sounds");
	write_tone(dir / "Sounds" / "chime.wav");
	string keep = app_path;
	app_path = dir.string() + "/";
	for (auto& s : sound_string) s[0] = 0;
	SYS_SoundUseLoopback(22050);
	ASSERT_EQ(SOUND_init(), 1);
	auto keep_on = mnw.sound_on, keep_avail = mnw.sound_avail;
	auto keep_time = mnw.real_time;
	mnw.sound_on = mnw.sound_avail = 1;
	mnw.track_net = 1;

	soun_struct s{};
	std::snprintf(s.path, 500, "%s", "Sounds:chime.wav");
	for (int time = 0; time < 2; time++) {
		send("SOUN", 20, rec("SOUN", &s));
		EXPECT_STREQ(sound_string[0], "Sounds:chime.wav") << time;
		EXPECT_EQ(sound_string[1][0], 0) << "a repeated sound takes no second cache slot";
		EXPECT_EQ(SYS_SoundIsPlaying(121), 1) << time;
		SOUND_stop_buffer(121);
		mnw.real_time += 1.0f;  // the tone has ended: its channel is free again
	}
	std::string log = log_text();
	size_t first = log.find("OK we will load this sound: Sounds:chime.wav into index: 0");
	ASSERT_NE(first, std::string::npos);
	EXPECT_EQ(log.find("OK we will load this sound", first + 1), std::string::npos);
	EXPECT_NE(log.find("OK the index that already holds this sound is: 0"), std::string::npos);

	SOUND_close();
	SYS_SoundUseLoopback(0);
	for (auto& x : sound_string) x[0] = 0;
	mnw.sound_on = keep_on, mnw.sound_avail = keep_avail, mnw.real_time = keep_time;
	mnw.track_net = 0;
	app_path = keep;
	fs::remove_all(dir);
}

// Menu commands that open a window waiting for a click here are refused from the network:
// the frame keeps running and a QUIT in the same frame still quits.
TEST_F(NetHandlers, ModalMenuCommandsFromTheNetworkAreRefused)
{
	mnw.real_time = 10.0f;
	peer_->send("MENU", 20, text("0"));
	peer_->send("MENU", 20, text("303"));
	peer_->send("MENU", 20, text("4201"));
	peer_->send("QUIT", 20, {});
	pump();
	EXPECT_EQ(net_menu_calls, (std::vector<int>{4201, 308}));
	EXPECT_NE(log_text().find("Refused a MENU datagram from 127.0.0.1: command 0 opens a window"),
	          std::string::npos);
	struct modal_case {
		const char* command;
		int passed_on;
	};
	const modal_case cases[] = {{"300", 0}, {"302", 0}, {"305", 0}, {"306", 0}, {"1809", 0},
	                            {"1812", 0}, {"616", 1}, {"308", 1}};
	for (const modal_case& c : cases) {
		net_menu_calls.clear();
		send("MENU", 20, text(c.command));
		EXPECT_EQ(net_menu_calls.size(), (size_t)c.passed_on) << c.command;
	}
}

static int alert_windows_opened;
static int count_alert_window(int, const string&, const string&, const string&, const string&, int)
{
	alert_windows_opened++;
	return 1;
}
static void planet_notice(int) { MACIBM_alert(0, "I shall now switch to Mars.", "", "", "", 16); }

// A network menu command that raises a notice runs without the alert window: the notice goes to
// the log. The same notice raised locally still opens the window.
TEST_F(NetHandlers, AlertsOfANetworkMenuCommandAreLogged)
{
	auto keep_window = ALERT_window;
	int keep_gl = g_OGL_inited;
	ALERT_SetTestHook(nullptr);
	ALERT_window = count_alert_window;
	g_OGL_inited = 1;
	alert_windows_opened = 0;
	net_menu_action = planet_notice;
	send("MENU", 20, text("617"));
	EXPECT_EQ(alert_windows_opened, 0);
	EXPECT_NE(log_text().find("I shall now switch to Mars."), std::string::npos);
	EXPECT_EQ(ALERT_window, count_alert_window);
	planet_notice(617);
	EXPECT_EQ(alert_windows_opened, 1);
	ALERT_window = keep_window;
	g_OGL_inited = keep_gl;
}

// Received heights and masses are held within their fields' ranges; a value that is not a
// number leaves its field as it was.
TEST_F(NetHandlers, StatHeightsAndMassesAreHeldOrDropped)
{
	const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
	const float top = 99999.0f * 0.3048f;
	veh_struct& v = veh[0];
	const float kept[7] = {v.m_fuel_tot, v.tank_rat[0], v.tank_rat[1], v.tank_rat[2], v.m_empty, v.m_max, v.m_jettison};
	v.m_fuel_tot = 400.0f;
	v.tank_rat[0] = v.tank_rat[1] = 0.5f;
	v.tank_rat[2] = 0.0f;
	v.m_empty = 600.0f;
	v.m_max = 1000.0f;
	v.m_jettison = 50.0f;
	enum outcome { LOWEST, KEPT, HIGHEST, AS_SENT };
	struct stat_case {
		float in;
		outcome out;
	};
	const stat_case cases[] = {{-300.0f, LOWEST}, {nan, KEPT},      {inf, KEPT},
	                           {-inf, KEPT},      {1e9f, HIGHEST}, {120.0f, AS_SENT}};
	// Each field with the top of its range.
	struct field {
		const char* name;
		float* record;  // the stat record's value
		float* into;    // the field it is taken into
		float hi;
	};
	stat_struct s{};
	const field fields[] = {
	    {"tops 0", &s.tops_h_MSL[0], &atm.tops_h_MSL[0], top},
	    {"base 1", &s.base_h_MSL[1], &atm.base_h_MSL[1], top},
	    {"wind 2", &s.wind_h_MSL[2], &atm.set_wind_alt_mtrs[2], top},
	    {"fuel 1", &s.m_payloads[1], &flt[0].m_fuel[1], 200.0f},
	    {"fuel 2", &s.m_payloads[2], &flt[0].m_fuel[2], 0.0f},
	    {"fixed", &s.m_payloads[3], &flt[0].m_fixed, 400.0f},
	    {"jettison", &s.m_payloads[4], &flt[0].m_jettison, 50.0f},
	};
	for (const field& f : fields)
		for (const stat_case& c : cases) {
			s = stat_struct{};
			for (const field& g : fields) *g.record = *g.into;  // the others unchanged
			*f.record = c.in;
			*f.into = 7.0f;
			send("STAT", 12, rec("STAT", &s));
			const float want[] = {0.0f, 7.0f, f.hi, std::min(c.in, f.hi)};
			EXPECT_FLOAT_EQ(*f.into, want[c.out]) << f.name << " given " << c.in;
		}
	// The cloud field's origin: kept when not a number.
	ren.cld_buc00_origin_x = 5.0f;
	s = stat_struct{};
	s.cld_buc00_origin_x = nan;
	send("STAT", 12, rec("STAT", &s));
	EXPECT_FLOAT_EQ(ren.cld_buc00_origin_x, 5.0f);
	v.m_fuel_tot = kept[0], v.tank_rat[0] = kept[1], v.tank_rat[1] = kept[2], v.tank_rat[2] = kept[3];
	v.m_empty = kept[4], v.m_max = kept[5], v.m_jettison = kept[6];
}

// A data row's values that are not numbers or lie outside their columns are refused one by
// one, each position with a log line, and the rest of the row applies.
TEST_F(NetHandlers, DataValuesOutsideTheirColumnsAreRefusedAndTheRestOfTheRowApplies)
{
	const float nan = std::numeric_limits<float>::quiet_NaN();
	struct row_case {
		int group;
		float values[8];
		float* kept;     // a field the refused value would have written
		float* applied;  // a field of the same row that takes its value
		float applied_value;
		const char* line;
	};
	const row_case cases[] = {
	    {23, {nan, 0.5f, -999, -999, -999, -999, -999, -999}, &flt[0].CONT_thro_ref[0], &flt[0].CONT_thro_ref[1],
	     0.5f, "Refused the received value nan for data group 23 position 1"},
	    {18, {-999, -999, -999, -999, -999, -999, 1000.0f, nan}, &env.lat_sou, nullptr, 0.0f,
	     "Refused the received value 1000 for data group 18 position 7: it is the scenery's reference corner"},
	    {7, {INFINITY, -0.25f, -999, -999, -999, -999, -999, -999}, &mnw.YK_ptch, &mnw.YK_roll, -0.25f,
	     "Refused the received value inf for data group 7 position 1"},
	    {16, {-999, -999, 3.0e30f, -999, -999, -999, -999, -999}, &flt[0].psi, nullptr, 0.0f,
	     "for data group 16 position 3: it must be a number from -360 to 360"},
	};
	for (const row_case& c : cases) {
		SCOPED_TRACE(c.line);
		env.lat_sou = 34.0f;
		env.lon_wes = -118.0f;
		*c.kept = 7.0f;
		std::vector<unsigned char> p = be32((uint32_t)c.group);
		for (float v : c.values) append(p, bef(v));
		send("DATA", 20, p);
		EXPECT_EQ(*c.kept, 7.0f);
		if (c.applied) EXPECT_FLOAT_EQ(*c.applied, c.applied_value);
		EXPECT_EQ(env.lon_wes, -118.0f);
		EXPECT_NE(log_text().find(c.line), std::string::npos) << log_text();
	}
	// One line a minute per position, however many rows carry it.
	std::vector<unsigned char> p = be32(23);
	for (int j = 0; j < 8; j++) append(p, bef(j == 0 ? nan : -999.0f));
	send("DATA", 20, p);
	std::string log = log_text();
	size_t first = log.find("data group 23 position 1");
	EXPECT_EQ(log.find("data group 23 position 1", first + 1), std::string::npos);
}

// Places, counts and values of the aircraft, object and snapshot records that are not numbers
// or lie off the planet are refused with a line, and nothing moves.
TEST_F(NetHandlers, RecordsWithPlacesOffThePlanetAreRefusedWithALine)
{
	const double nan = std::numeric_limits<double>::quiet_NaN();
	stg.numacf = 2;
	struct record_case {
		const char* label;
		std::function<std::vector<unsigned char>()> payload;
		const char* line;
	};
	const record_case cases[] = {
	    {"VEHA", [] { vehA_struct a{}; a.num_p = 1000000000; return rec("VEHA", &a); },
	     "Refused a VEHA datagram from 127.0.0.1: aircraft count 1000000000 outside 0-10"},
	    {"VEHA", [] { vehA_struct a{}; a.num_p = -3; return rec("VEHA", &a); }, "aircraft count -3 outside 0-10"},
	    {"VEHA", [nan] { vehA_struct a{}; a.num_p = 1; a.lat_lon_ele[0][0] = nan; return rec("VEHA", &a); },
	     "Refused a VEHA datagram from 127.0.0.1: a place or angle"},
	    {"VEHA", [] { vehA_struct a{}; a.lat_view = 34.0; a.lon_view = -117.0; a.psi_view = INFINITY; return rec("VEHA", &a); },
	     "Refused a VEHA datagram from 127.0.0.1: a camera place or angle"},
	    {"VEH1", [] { veh1_struct v{}; v.p = 0; v.lat_lon_ele[0] = 1000.0; return rec("VEH1", &v); },
	     "Refused a VEH1 datagram from 127.0.0.1: a place or angle"},
	    {"VEH1", [] { veh1_struct v{}; v.p = 0; v.psi_the_phi[2] = NAN; return rec("VEH1", &v); },
	     "Refused a VEH1 datagram from 127.0.0.1: a place or angle"},
	    {"OBJL", [] { objL_struct l{}; l.index = 3; l.smoke_size = NAN; return rec("OBJL", &l); },
	     "Refused a OBJL datagram from 127.0.0.1: a place, angle or smoke size"},
	    {"SNAP", [] { snap_struct s{}; s.lat_lon_ele[0] = 34.0; s.pln_vel_angs[0] = NAN; return rec("SNAP", &s); },
	     "Refused a SNAP datagram from 127.0.0.1: a speed or turn rate that is not a number"},
	    {"SNAP", [] { snap_struct s{}; s.lat_lon_ele[0] = 34.0; s.hi_defs[3] = INFINITY; return rec("SNAP", &s); },
	     "Refused a SNAP datagram from 127.0.0.1: a mass"},
	    {"SNAP", [] { snap_struct s{}; s.lat_lon_ele[0] = 34.0; s.hi_defs[2] = 1.0e9f; return rec("SNAP", &s); },
	     "Refused a SNAP datagram from 127.0.0.1: a mass"},
	};
	float minute = 0.0f;
	for (const record_case& c : cases) {
		SCOPED_TRACE(c.line);
		mnw.real_time = (minute += 61.0f);  // one refusal line a minute per sender
		for (int p = 0; p < 2; p++) {
			flt[p].dob_x = 5.0, flt[p].dob_y = 6.0, flt[p].dob_z = 7.0;
			flt[p].psi = 8.0f;
			flt[p].vx = 1.0f;
		}
		ren.basic_psi = 9.0f;
		net.getting_camera = 0;
		arr_obj7[3].smoke_size = 1.0f;
		send(c.label, 12, c.payload());
		for (int p = 0; p < 2; p++) {
			EXPECT_EQ(flt[p].dob_x, 5.0);
			EXPECT_EQ(flt[p].dob_z, 7.0);
			EXPECT_EQ(flt[p].psi, 8.0f);
			EXPECT_EQ(flt[p].vx, 1.0f);
		}
		EXPECT_EQ(ren.basic_psi, 9.0f);
		EXPECT_EQ(net.getting_camera, 0);
		EXPECT_EQ(arr_obj7[3].smoke_size, 1.0f);
		EXPECT_NE(log_text().find(c.line), std::string::npos) << log_text();
	}
}

// The menu table the simulator ships: every item's command, in the menus' order.
static std::vector<int> shipped_menu_commands()
{
	std::ifstream f(std::string(VL_SOURCE_DIR) + "/kit/Resources/menus/english/Volarin.txt");
	std::vector<int> codes;
	bool title = true, first_block = true;
	for (std::string line; std::getline(f, line);) {
		if (!line.empty() && line.back() == '\r') line.pop_back();
		if (line.empty()) {
			title = true;
			first_block = false;
			continue;
		}
		if (first_block || title) {  // the version block, a menu's own title
			title = false;
			continue;
		}
		int code = -1;
		char name[200] = "";
		if (std::sscanf(line.c_str(), "%d %199[^\n]", &code, name) != 2) continue;
		if (std::string(name) == "-" || std::string(name) == "=" || code == 1) continue;  // rules, lists, sub-menus
		codes.push_back(code);
	}
	return codes;
}

// Every command of the shipped menu table that opens a window here (the about box, the file
// choosers, the airport selection, the setting windows, the maps, the logbook, the
// instructions) is refused from the network with a line naming it, and the menu handler never
// sees it; every other command is passed on. A local airport's map (2100 on) is refused too.
// Before, the airport selection (608), the setting windows and the maps were opened, and the
// flight stood still until someone closed them here.
TEST_F(NetHandlers, EveryMenuCommandThatOpensAWindowIsRefusedWithALine)
{
	const std::vector<int> table = shipped_menu_commands();
	ASSERT_GT(table.size(), 80u) << "the menu table was read";
	const int dialogs[] = {0, 300, 302, 303, 305, 306, 1809, 1812};
	auto opens = [&](int code) {
		for (int d : dialogs)
			if (d == code) return true;
		return code == 608 || EVENT_window_of_item(code) > 0;
	};
	std::vector<int> commands = table;
	commands.insert(commands.end(), {2100, 2101, 2399});
	int refused = 0;
	float minute = 100.0f;
	for (int code : commands) {
		if (code == 308) continue;  // quits
		SCOPED_TRACE("menu command " + std::to_string(code));
		const bool window = opens(code) || (code >= 2100 && code < 2400);
		mnw.real_time = (minute += 61.0f);  // one refusal line a minute per kind and sender
		net_menu_calls.clear();
		send("MENU", 20, text(std::to_string(code)));
		EXPECT_EQ(NET_menu_opens_window(code), window ? 1 : 0);
		if (window) {
			refused++;
			EXPECT_TRUE(net_menu_calls.empty()) << "the menu handler never sees it";
			EXPECT_NE(log_text().find("Refused a MENU datagram from 127.0.0.1: command " + std::to_string(code) +
			                          " opens a window that waits for a click here"),
			          std::string::npos)
			    << log_text();
		} else {
			EXPECT_EQ(net_menu_calls, std::vector<int>{code}) << "passed on";
		}
	}
	EXPECT_GE(refused, 29) << "the dialogs, the airport selection, 14 setting windows, 5 maps, the instructions";
}

// An OBJN whose object number lies outside 0-199 is refused with a line, whatever the network
// log's switch; before, it was dropped without a word unless that log was on.
TEST_F(NetHandlers, AnObjectNumberOutsideTheTableIsRefusedWithALine)
{
	mnw.track_net = 0;
	float minute = 100.0f;
	for (int index : {200, 201, 5000, -1, -2147483647}) {
		SCOPED_TRACE("object " + std::to_string(index));
		mnw.real_time = (minute += 61.0f);
		objN_struct n{};
		n.index = index;
		std::snprintf(n.path, sizeof n.path, "%s", "Objects:mast.obj");
		send("OBJN", 12, rec("OBJN", &n));
		EXPECT_NE(log_text().find("Refused a OBJN datagram from 127.0.0.1: object number " + std::to_string(index) +
		                          " outside 0-199"),
		          std::string::npos)
		    << log_text();
	}
}

// Object files named by a peer's OBJN that the reader refuses (a body cut short, an unknown
// polygon kind, a header of no object file) open no window: the reader's notice becomes one
// line naming the sender and the file, and the object keeps the model it had. The same file
// opened on this machine still shows the reader's notice. Before, the notice was a window
// that stopped every frame until someone clicked it.
TEST_F(NetHandlers, DamagedObjectFilesNamedByAPeerAreOneLineAndNoWindow)
{
	fs::path dir = fs::path(::testing::TempDir()) / "net_objn_damaged";
	fs::create_directories(dir / "Objects");
	std::ofstream(dir / "Objects" / "mast.obj") << "I\n700\n\nmast\nquad_hard\n0 0 0 0 0\n0 0 1 0 0\n1 0 1 0 0\n1 0 0 0 0\nend\n";
	struct damaged_case {
		const char* file;
		const char* body;
		const char* told;  // what the line says of it
		bool notice;       // the reader raises its notice for it
	};
	const damaged_case cases[] = {
	    {"cut.obj", "I\n700\n\nmast\nquad_hard\n0 0 0", "was not read: ", true},
	    {"kind.obj", "I\n700\n\nmast\nspline_soft\n0 0 0 0 0\nend\n", "was not read: Bad polygon type", true},
	    {"words.obj", "I\n700\n\nmast\nquad_hard\nnorth east up down left\nend\n", "was not read: ", true},
	    {"header.obj", "\x01\x02 scrambled", "was not read (no object file of a version read here)", false},
	    {"empty.obj", "", "was not read (no object file of a version read here)", false},
	};
	for (const damaged_case& c : cases) std::ofstream(dir / "Objects" / c.file, std::ios::binary) << c.body;
	string keep = app_path;
	app_path = dir.string() + "/";
	auto keep_window = ALERT_window;
	int keep_gl = g_OGL_inited;
	ALERT_SetTestHook(nullptr);
	ALERT_window = count_alert_window;
	// The notice goes to the window only once the window system runs; the refused files stop
	// before any drawing is built.
	g_OGL_inited = 1;
	float minute = 100.0f;
	for (const damaged_case& c : cases) {
		SCOPED_TRACE(c.file);
		mnw.real_time = (minute += 61.0f);
		alert_windows_opened = 0;
		objN_struct n{};
		n.index = 5;
		arr_obj7[5].model_index = 77;  // the model it had
		std::snprintf(n.path, sizeof n.path, "Objects:%s", c.file);
		send("OBJN", 12, rec("OBJN", &n));
		EXPECT_EQ(alert_windows_opened, 0) << "no window waits for a click";
		EXPECT_EQ(ALERT_window, count_alert_window) << "the alert window is back";
		EXPECT_EQ(arr_obj7[5].model_index, 77) << "the object keeps its model";
		EXPECT_NE(log_text().find(std::string("Refused a OBJN datagram from 127.0.0.1: the object file Objects:") + c.file +
		                          " " + c.told),
		          std::string::npos)
		    << log_text();
		// Read on this machine, the same file shows the reader's notice.
		alert_windows_opened = 0;
		build_obs(0, 0, 0, 0, app_path + "Objects:" + c.file, 8, 12);
		EXPECT_EQ(alert_windows_opened, c.notice ? 1 : 0) << "the notice of the file read here";
	}
	ALERT_window = keep_window;
	g_OGL_inited = keep_gl;
	app_path = keep;
	fs::remove_all(dir);
}

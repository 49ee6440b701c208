// Snapshots: the record's offsets, the byte encodings, packing a fixed state to its file bytes,
// the flight record's ring, and restoring by update kind, slot and peer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "flight/SNAP.h"
#include "framework/con_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "tests/support/temp_folders.h"

namespace {

// The packed fixed state as a situation file stores it, 258 bytes.
const char* kGolden =
    "00c028470000fb42a3923a014d0c4140c2172653054f5dc00000000000e0754000007042"
    "00000040000020c10000803f000000c0000040400000a0400000a042000020c10000c842"
    "0000484200007a4400006144000000000000f0420000964300007a43000048430000fa45"
    "2e72aa0058c9a600413130240080bb4400401cc50000c8420000484301008000ff804000"
    "000000661aff00000000000d000000bf80808040268c998c80808f8e028c80002c000000"
    "2b001f00b380808001000300f85c75938000000000000000ff000000dc00000000000000"
    "0000000000000000000000000000000000000000ec00000000000000000000000f000000"
    "00000c00bf00";

// Plain char may be signed, in which case a stored 153 would read as -103; the cast gives 0 to 255
// everywhere.
int U8(const snap_struct& s, int i) { return (unsigned char)s.chr_dat[i]; }

// Puts the shared global records into a known state before each test: everything is zeroed, then
// the constants and the limits that scale the packed bytes are filled in. fixed_state fills one
// aircraft and the cockpit, and packed turns the live records into a snapshot, which the tests
// inspect or hand to snap_recall.
class Snap : public ::testing::Test {
protected:
	void SetUp() override
	{
		memset(&mnw, 0, sizeof(mnw));
		memset(&ren, 0, sizeof(ren));
		memset(&nav, 0, sizeof(nav));
		memset(&stg, 0, sizeof(stg));
		memset(&con, 0, sizeof(con));
		memset(&net, 0, sizeof(net));
		memset(&env, 0, sizeof(env));
		for (int p = 0; p < ACF_MAX; p++) {
			memset(&flt[p], 0, sizeof(flt[p]));
			memset(&veh[p], 0, sizeof(veh[p]));
		}
		// Has to follow the memset of con, which wiped the conversion factors that the restore and
		// the expected values below use.
		CON_set_conversions();
		con.planet_rad = 6378145.0f;
		con.sl_P_pas = 101325.0f;
		env.lat_sou = 34.0f;
		env.lon_wes = -118.0f;
		for (int p = 0; p < ACF_MAX; p++) {
			flt[p].cos_phi = 1.0f;
			// Part 67 is the steered wheel; fixed_state sets gear_deploy and tire_steer at the
			// same index.
			veh[p].steer_gear = 67;
			veh[p].throt_max_FWD = 1.0f;
			veh[p].RSC_redline_PROP = 250.0f;
			veh[p].MP_max = 40.0f;
			veh[p].EPR_max = 2.0f;
			veh[p].trq_max_eng = 2000.0f;
			veh[p].max_ITT = 900.0f;
			veh[p].max_EGT = 700.0f;
			for (int e = 0; e < 8; e++) veh[p].max_pitch[e] = 45.0f;
		}
		// pat holds growing lists, so it is emptied through zero_path; a memset over it would
		// break those lists.
		zero_path();
	}
	void TearDown() override { zero_path(); }

	// A whole fixed state of aircraft p and of the cockpit around it.
	static void fixed_state(int p)
	{
		flt_struct& f = flt[p];
		mnw.locl_time = 43200.0f;
		mnw.totl_time = 125.5f;
		f.dob_lat = 34.0961;
		f.dob_lon = -117.2347;
		f.dob_ele = 350.0;
		// The local position is derived from latitude, longitude and elevation, so these three
		// must be set first, as must the planet radius and the reference point from SetUp.
		xdob_xyz_with_latlonel(&f.dob_x, &f.dob_y, &f.dob_z, f.dob_lat, f.dob_lon, f.dob_ele);
		f.vx = 60.0f;
		f.vy = 2.0f;
		f.vz = -10.0f;
		f.P = 1.0f;
		f.Q = -2.0f;
		f.R = 3.0f;
		f.the = 5.0f;
		f.psi = 80.0f;
		f.phi = -10.0f;
		f.m_jettison = 100.0f;
		f.m_fixed = 50.0f;
		f.m_fuel[0] = 1000.0f;
		f.m_fuel[1] = 900.0f;
		f.m_fuel[2] = 0.0f;
		f.v_ind_kts = 120.0f;
		f.y_agl_mtr = 300.0f;
		nav.asi_hold_kts_mac = 250.0f;
		nav.radalt_bug_ft = 200.0f;
		nav.alt_hold_ft_dial = 8000.0f;
		nav.Nfreq[0] = 11170;
		nav.Nfreq[1] = 10930;
		nav.Nfreq[2] = 350;
		nav.Nfreq[3] = 520;
		nav.has_dme[0] = 1;
		f.onground_any = 1;
		f.gear_handle = 1;
		f.ENGN_burning_fuel[0] = 1;
		f.ENGN_burner_on[3] = 1;
		f.nav_lite = 1;
		f.tax_lite = 1;
		nav.ovr_MM = 1;
		stg.ann_code[1] = 1;
		// These three put the centre and both ends of the signed range into the snapshot: 0 packs
		// to 128, -1 to 0 and 1 to 255.
		f.FC_ptch = 0.0f;
		f.FC_roll = -1.0f;
		f.FC_hdng = 1.0f;
		f.flap_rqst = 0.5f;
		f.flap_rat = 0.25f;
		f.elev_trim = -0.2f;
		f.frame_ice = 0.1f;
		veh[p].gear_deploy[67] = 1.0f;
		f.tire_vrt_def_veh[68] = 0.05f;
		f.cyclic_elev_disc_tilt[0] = 15.0f;
		f.com_ind_mag = 90.0f;
		f.Mach = 0.3f;
		f.vvi_ind_fpm = 500.0f;
		f.alpha = 4.0f;
		f.g_nrml = 1.0f;
		f.slip_ind_deg = 1.0f;
		f.tire_steer[67] = 10.0f;
		nav.mode_fdir = 2;
		nav.fd_ptch = 3.0f;
		// 300 - 256 leaves 44 in the byte.
		nav.mode_hdng = 300;  // a raw byte keeps its low 8 bits
		nav.OBS_mag[0] = 60.0f;
		nav.dme_dist_nm[0] = 12.0f;
		nav.hdef_dots[0] = 1.0f;
		nav.ntf[0] = 1;
		nav.nav_type[0] = 3;
		nav.hdg_hold_mag = 350.0f;
		nav.vvi_hold_fpm = -700.0f;
		nav.baro_setting_HG = 29.92f;
		con.lcl_T_cel = 15.0f;
		f.CONT_thro_ref[0] = 1.0f;
		f.CONT_thro_ref[1] = -0.5f;
		f.CONT_mixt[0] = 1.0f;
		f.ENGN_N1_[0] = 95.0f;
		f.ENGN_EGT[0] = 650.0f;
		f.POINT_DVinc[0] = 20.0f;
		f.fail_stat[2] = 6;
		env.boat_psi[0] = 270.0f;
		env.boat_x[0] = 1500.0f;
		env.boat_z[0] = -2500.0f;
		env.boat_x[1] = 100.0f;
		env.boat_z[1] = 200.0f;
	}

	static snap_struct packed(int p)
	{
		snap_struct s;
		// snap_save does not write the fill bytes, so without this they would hold whatever was on
		// the stack.
		memset(&s, 0, sizeof(s));
		snap_save(&s, p);
		return s;
	}
};

// ---------------------------------------------------------------- the record

TEST(SnapRecord, FieldsLieAtTheirWireOffsets)
{
	// The offsets follow from the field sizes: 8 + 3 x 8 = 32, 32 + 9 x 4 = 68, 68 + 10 x 4 = 108,
	// and 136 + 122 character bytes + 2 fill bytes = 260. Since 260 is no multiple of 8, the
	// record relies on tighter packing than the usual 8-byte alignment of a double. Moving a field
	// changes the stored format.
	struct Case {
		const char* field;
		size_t offset, expected;
	} cases[] = {
	    {"lcl_tot_time", offsetof(snap_struct, lcl_tot_time), 0},
	    {"lat_lon_ele", offsetof(snap_struct, lat_lon_ele), 8},
	    {"pln_vel_angs", offsetof(snap_struct, pln_vel_angs), 32},
	    {"hi_defs", offsetof(snap_struct, hi_defs), 68},
	    {"radio_frqs", offsetof(snap_struct, radio_frqs), 108},
	    {"int_sit", offsetof(snap_struct, int_sit), 116},
	    {"boat_loc", offsetof(snap_struct, boat_loc), 120},
	    {"chr_dat", offsetof(snap_struct, chr_dat), 136},
	    {"size", sizeof(snap_struct), 260},
	};
	for (const Case& c : cases) EXPECT_EQ(c.offset, c.expected) << c.field;
}

// ---------------------------------------------------------------- byte encodings

TEST(SnapBytes, QuantisingRoundsHalvesUpAndHoldsTheByteRange)
{
	// The byte is v x 255 rounded to the nearest whole number: 0.5 gives 127.5 and goes up to 128,
	// while 0.498 gives 126.99 and becomes 127. Values outside 0 to 1 stop at the ends, and NaN
	// becomes 0.
	struct Case {
		float v;
		int byte;
	} cases[] = {
	    {0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {0.498f, 127}, {-0.1f, 0}, {1.7f, 255},
	    {NAN, 0}, {INFINITY, 255}, {-INFINITY, 0},
	};
	for (const Case& c : cases) EXPECT_EQ(snap_quantise(c.v), c.byte) << c.v;
}

TEST(SnapBytes, DecodingTable)
{
	snap_struct a, b;
	memset(&a, 0, sizeof(a));
	memset(&b, 0, sizeof(b));
	// Unsigned bytes decode as byte / 255, signed ones as 2 x byte / 255 - 1. So 128 gives 256 /
	// 255 - 1 = 1/255, and signed 0 and 255 are -1 and 1, whose midpoint is 0.
	struct Case {
		int byte_a, byte_b, sgn;
		float ratio, expected;
	} cases[] = {
	    {128, 128, 1, 0.0f, 1.0f / 255.0f},  // a signed 0 comes back as 1/255
	    {128, 128, 1, 0.7f, 1.0f / 255.0f},  // same snapshot: any ratio gives the value
	    {0, 255, 0, 0.0f, 0.0f},
	    {0, 255, 0, 1.0f, 1.0f},
	    {0, 255, 0, 0.5f, 0.5f},
	    {0, 255, 1, 0.5f, 0.0f},
	    {0, 255, 0, 2.0f, 2.0f},  // the ratio is not limited
	};
	for (const Case& c : cases) {
		a.chr_dat[30] = (char)c.byte_a;
		b.chr_dat[30] = (char)c.byte_b;
		EXPECT_NEAR(reco_data(a, b, c.ratio, 30, c.sgn), c.expected, 1e-6f)
		    << c.byte_a << " " << c.byte_b << " " << c.ratio;
	}
}

TEST(SnapBytes, AnglesInterpolateThroughNorthAndStayWithin0To360)
{
	snap_struct a, b;
	memset(&a, 0, sizeof(a));
	memset(&b, 0, sizeof(b));
	// Byte 248 is 350.12 degrees and 21 is 29.65. The short way between them is 39.53 degrees
	// through north, so half of it leads to 369.88, which wraps to 9.88. A plain average would
	// point near 190.
	struct Case {
		int byte_a, byte_b;
		float ratio, expected, tol;
	} cases[] = {
	    {248, 21, 0.5f, 9.9f, 0.05f},    // 350 and 30 degrees: through north
	    {248, 21, 0.0f, 350.1f, 0.05f},  // the byte grid is 360/255 degrees
	    {248, 21, 1.0f, 29.65f, 0.05f},
	    {255, 255, 0.5f, 0.0f, 1e-4f},   // 360 degrees reads as 0
	    {0, 0, 0.3f, 0.0f, 0.0f},
	};
	for (const Case& c : cases) {
		a.chr_dat[44] = (char)c.byte_a;
		b.chr_dat[44] = (char)c.byte_b;
		float r = reco_data_360(a, b, c.ratio, 44);
		EXPECT_NEAR(r, c.expected, c.tol) << c.byte_a << " " << c.byte_b << " " << c.ratio;
		EXPECT_GE(r, 0.0f);
		EXPECT_LE(r, 360.0f);
	}
	for (float ratio = -3.0f; ratio <= 3.0f; ratio += 0.125f) {
		float r = reco_data_360(a, b, ratio, 44);
		EXPECT_TRUE(r >= 0.0f && r <= 360.0f) << ratio;
	}
}

// Values packed from the live records and restored into them: scales, clamps and the signed
// zero offset.
TEST_F(Snap, ValuesComeBackOnTheirByteGridOrAtTheEndOfTheirRange)
{
	struct Case {
		const char* what;
		float* field;
		float value, restored, tol;
	} cases[] = {
	    {"Mach above 2", &flt[0].Mach, 2.4f, 2.0f, 0.0f},
	    {"vertical speed above", &flt[0].vvi_ind_fpm, 6000.0f, 5000.0f, 0.0f},
	    {"vertical speed below", &flt[0].vvi_ind_fpm, -6000.0f, -5000.0f, 0.0f},
	    {"temperature above", &con.lcl_T_cel, 150.0f, 100.0f, 0.0f},
	    {"temperature below", &con.lcl_T_cel, -150.0f, -100.0f, 0.0f},
	    {"signed zero", &flt[0].FC_ptch, 0.0f, 1.0f / 255.0f, 1e-6f},
	    {"unsigned below zero", &flt[0].flap_rat, -0.3f, 0.0f, 0.0f},
	    {"unsigned zero", &flt[0].flap_rat, 0.0f, 0.0f, 0.0f},
	    {"unsigned full scale", &flt[0].flap_rat, 1.0f, 1.0f, 0.0f},
	    {"compass 360", &flt[0].com_ind_mag, 360.0f, 360.0f, 0.0f},
	    {"compass 0", &flt[0].com_ind_mag, 0.0f, 0.0f, 0.0f},
	    {"NaN", &flt[0].Mach, NAN, 0.0f, 0.0f},
	};
	for (const Case& c : cases) {
		// Resets the globals for each row, so a value left by the row before cannot affect this
		// one.
		SetUp();
		*c.field = c.value;
		snap_struct s = packed(0);
		*c.field = 12345.0f;
		// With the same snapshot on both sides the ratio has no effect. The 12345 written just
		// before shows that the restore really sets the field, even where the expected value is 0.
		snap_recall(s, s, 0.5f);
		// Mach 2.4 is 1.2 of full scale, so it is held at byte 255 and returns as 2. The compass
		// keeps 360 as 360, whereas reco_data_360 turns byte 255 into 0.
		EXPECT_NEAR(*c.field, c.restored, c.tol) << c.what;
	}
}

TEST_F(Snap, EngineBytesScaleByTheLimitPlusOne)
{
	// Engine values are divided by their limit plus 1, so a limit of 0 still gives a usable
	// divisor. Packing and restoring must use the same limit or the value comes back scaled
	// wrongly.
	veh[0].engn_type[0] = 4;  // jets: fuel-flow limit SFC x thrust
	veh[0].engn_type[1] = 4;
	veh[0].SFC[0] = 0.017f;
	veh[0].SFC[1] = 1.5f;
	veh[0].thrust_max = 1.0f;
	flt[0].CONT_thro_ref[0] = 1.0f;
	flt[0].CONT_thro_ref[1] = -0.4f;
	flt[0].ENGN_FF_kgs[0] = 0.017f;
	flt[0].ENGN_FF_kgs[1] = 1.5f;
	snap_struct s = packed(0);
	// 1 / (1 + 1) = 0.5, which rounds to 128.
	EXPECT_EQ(U8(s, 60), 128);  // full throttle of a limit of 1: half scale
	EXPECT_EQ(U8(s, 61), 0);    // reverse
	// The limit is 0.017 x 1, so 0.017 / 1.017 x 255 = 4.26, stored as 4.
	EXPECT_EQ(U8(s, 92), 4);
	// The limit is 1.5 x 1, so 1.5 / 2.5 x 255 = 153.
	EXPECT_EQ(U8(s, 93), 153);

	// Another slot with other engines still takes the user's fuel-flow scale.
	veh[3].engn_type[1] = 9;
	// veh[3] has another engine type and an SFC of 0, so getting 153 again shows that the limit
	// came from veh[0].
	flt[3].ENGN_FF_kgs[1] = 1.5f;
	EXPECT_EQ(U8(packed(3), 93), 153);

	// Burners triple a jet's limit.
	veh[0].burner_inc = 1.5f;
	// The limit becomes 3 x 1.5 = 4.5, and 1.5 / 5.5 x 255 = 69.5 is stored as 70.
	EXPECT_EQ(U8(packed(0), 93), snap_quantise(1.5f / (4.5f + 1.0f)));
}

TEST_F(Snap, RadioWordsCarryNavAndAdfAndHoldTheAdfBelow1000)
{
	nav.Nfreq[0] = 11170;
	nav.Nfreq[2] = 350;
	nav.Nfreq[1] = 11170;
	nav.Nfreq[3] = 1040;
	snap_struct s = packed(0);
	EXPECT_EQ(s.radio_frqs[0], 11170 * 1000 + 350);
	// One word holds NAV x 1000 + ADF. An ADF of 1040 added as it is would carry into the NAV part
	// and turn 11170 into 11171, so it is held at 999.
	EXPECT_EQ(s.radio_frqs[1], 11170 * 1000 + 999);
	// Cleared so that the frequencies checked next must come out of the snapshot.
	memset(nav.Nfreq, 0, sizeof(nav.Nfreq));
	snap_recall(s, s, 0.5f);
	EXPECT_EQ(nav.Nfreq[0], 11170);
	EXPECT_EQ(nav.Nfreq[2], 350);
	EXPECT_EQ(nav.Nfreq[1], 11170);  // never changed by the ADF
	EXPECT_EQ(nav.Nfreq[3], 999);

	// Two NAV1 frequencies, one ADF: the NAV interpolates, the ADF stays.
	snap_struct b = s;
	s.radio_frqs[0] = 11030 * 1000 + 350;
	b.radio_frqs[0] = 11300 * 1000 + 350;
	snap_recall(s, b, 0.5f);
	// Halfway between 11030 and 11300.
	EXPECT_EQ(nav.Nfreq[0], 11165);
	EXPECT_EQ(nav.Nfreq[2], 350);
}

// ---------------------------------------------------------------- packing

TEST_F(Snap, StateWordAndSlotBytes)
{
	fixed_state(0);
	snap_struct s = packed(0);
	// Nine states are set in fixed_state, and nine bits are expected, one for each; a state packed
	// into the wrong position changes the word.
	unsigned int want = (1u << 29) | (1u << 26) | (1u << 21) | (1u << 20) | (1u << 13) | (1u << 12) |
	                    (1u << 8) | (1u << 6) | (1u << 0);
	EXPECT_EQ(s.int_sit, want);
	EXPECT_EQ(U8(s, 0), 1);
	EXPECT_EQ(U8(s, 1), 0);
	// Byte 0 marks the snapshot as filled and byte 1 holds the aircraft slot; this one is the
	// heading mode cut to 300 - 256 = 44.
	EXPECT_EQ(U8(s, 40), 300 & 0xFF);
	EXPECT_EQ(U8(packed(7), 1), 7);

	// A state other than 1 still sets only its own bit.
	flt[0].gear_handle = 2;
	// Shifting the raw 2 into place would set the neighbouring bit instead.
	EXPECT_EQ(packed(0).int_sit, want);
}

TEST_F(Snap, PackerLeavesTheFillBytes)
{
	fixed_state(0);
	snap_struct s;
	// A non-zero pattern is used because a packer that zeroed the fill bytes would go unnoticed in
	// a cleared record.
	memset(&s, 0xA5, sizeof(s));
	snap_save(&s, 0);
	EXPECT_EQ((unsigned char)s.fill_[0], 0xA5);
	EXPECT_EQ((unsigned char)s.fill_[1], 0xA5);
}

// The snapshot of a fixed state as a situation file stores it: 258 bytes after the general
// record, little-endian, field by field.
TEST_F(Snap, GoldenFileBytesOfAFixedState)
{
	fixed_state(0);
	// cntr_record names the newest snapshot, so it must match the slot packed on the next line.
	pat.cntr_record = 4;
	snap_save(&pat.snap[4], 0);
	std::string dir = vl_test::make_temp_folder("vl_snap_golden").string() + "/";
	ASSERT_EQ(PRF_sim_record(2, IO_WRITE, dir + "s.sit"), 1);
	std::ifstream in(dir + "s.sit", std::ios::binary);
	std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	// 258 is the record's 260 bytes without the two fill bytes at its end.
	ASSERT_EQ(bytes.size(), (size_t)(PRF_GENERAL_SIZE + 258));
	std::string tail = bytes.substr(PRF_GENERAL_SIZE);
	std::string hex;
	char b[3];
	for (unsigned char c : tail) {
		snprintf(b, sizeof(b), "%02x", c);
		hex += b;
	}
	ASSERT_EQ(hex.size(), 516u);
	// By hand: 43200 and 125.5 as floats lead the record; the snapshot is filled, slot 0.
	EXPECT_EQ(hex.substr(0, 16), "00c028470000fb42");
	// Digit 272 is byte 136, where chr_dat starts: the filled marker 1, then slot 0.
	EXPECT_EQ(hex.substr(272, 4), "0100");
	// Compares 16 bytes at a time, so a failure names the stretch that differs; the last piece is
	// just 2 bytes.
	for (size_t i = 0; i < hex.size(); i += 32)
		EXPECT_EQ(hex.substr(i, 32), std::string(kGolden).substr(i, 32)) << "bytes from " << i / 2;
}

// ---------------------------------------------------------------- the flight record

TEST_F(Snap, ZeroPathEmptiesTheRingAndListsAndKeepsTheDrawnPath)
{
	pat.got_file = 1;
	pat.xyz[10][1][2] = 7.0f;
	pat.psi[3] = 45.0f;
	pat.cntr_record = 77;
	pat.lotime = 1.0f;
	pat.hitime = 2.0f;
	pat.start_time_of_day = 43200.0f;
	// The last and the first slot are both dirtied, so a clear that stops short at either end is
	// caught.
	pat.snap[5999].chr_dat[0] = 1;
	pat.snap[0].lat_lon_ele[2] = 9.0;
	pat.warn.push_back({1.0f, 2});
	pat.text.push_back({1.0f, "gear"});
	pat.mark.push_back({1.0f, "touchdown"});
	pat.evnt.push_back({1.0f, 2.0f});
	zero_path();
	EXPECT_EQ(pat.cntr_record, 0);
	EXPECT_EQ(pat.lotime, 0.0f);
	EXPECT_EQ(pat.hitime, 0.0f);
	EXPECT_EQ(pat.start_time_of_day, 0.0f);
	EXPECT_EQ(pat.snap[5999].chr_dat[0], 0);
	EXPECT_EQ(pat.snap[0].lat_lon_ele[2], 0.0);
	EXPECT_TRUE(pat.warn.empty() && pat.text.empty() && pat.mark.empty() && pat.evnt.empty());
	// The file flag and the drawn path are not part of the ring, and clearing must leave them
	// alone.
	EXPECT_EQ(pat.got_file, 1);
	EXPECT_EQ(pat.xyz[10][1][2], 7.0f);
	EXPECT_EQ(pat.psi[3], 45.0f);
}

TEST_F(Snap, RingStartsAtSlot1AndAfter6000TicksKeepsOneEmptySlot)
{
	mnw.totl_time = 1.0f;
	snap_record();
	// The counter moves on before the snapshot is written, so slot 0 stays empty until the ring
	// wraps.
	EXPECT_EQ(pat.cntr_record, 1);
	EXPECT_EQ(pat.snap[1].chr_dat[0], 1);
	EXPECT_EQ(pat.snap[0].chr_dat[0], 0);
	for (int i = 1; i < PATH_SNAPS; i++) {
		// Computed from i instead of summed up, so rounding errors do not build up over the run
		// and the times keep rising.
		mnw.totl_time = 1.0f + 0.2f * (float)i;
		snap_record();
	}
	// The first call wrote slot 1 and the last of the PATH_SNAPS calls wraps round to slot 0.
	EXPECT_EQ(pat.cntr_record, 0);
	int filled = 0, empty_at = -1;
	for (int i = 0; i < PATH_SNAPS; i++) {
		if (pat.snap[i].chr_dat[0]) filled++;
		else empty_at = i;
	}
	EXPECT_EQ(filled, PATH_SNAPS - 1);
	// Recording leaves the slot after the newest empty. That gap separates newest from oldest, so
	// a reader can tell where the ring begins; here the newest is slot 0 and the gap is slot 1.
	EXPECT_EQ(empty_at, 1);
	// Time order around the ring: the newest at cntr_record, the oldest after the gap.
	EXPECT_GT(pat.snap[0].lcl_tot_time[1], pat.snap[5999].lcl_tot_time[1]);
	EXPECT_LT(pat.snap[2].lcl_tot_time[1], pat.snap[3].lcl_tot_time[1]);
}

// ---------------------------------------------------------------- restoring

TEST_F(Snap, Ratio0GivesAAndRatio1GivesBWhileSteppedValuesStayA)
{
	fixed_state(0);
	snap_struct a = packed(0);
	// From here the live state is changed to make b differ from a, both in values that interpolate
	// and in stepped ones.
	flt[0].dob_lat = 34.2;
	flt[0].vx = -30.0f;
	flt[0].m_fixed = 70.0f;
	flt[0].flap_rat = 1.0f;
	flt[0].gear_handle = 0;
	nav.mode_fdir = 5;
	nav.ntf[0] = 2;
	mnw.totl_time = 126.0f;
	snap_struct b = packed(0);

	struct Case {
		float ratio;
		double lat;
		float vx, m_fixed, flap, totl;
	} cases[] = {
	    {0.0f, 34.0961, 60.0f, 50.0f, 64.0f / 255.0f, 125.5f},
	    {1.0f, 34.2, -30.0f, 70.0f, 1.0f, 126.0f},
	};
	for (const Case& c : cases) {
		// 7 is in neither snapshot, so reading 1 afterwards proves that the restore wrote the
		// state, and at ratio 1 that it still took it from a, since b holds 0.
		flt[0].gear_handle = 7;
		snap_recall(a, b, c.ratio);
		EXPECT_NEAR(flt[0].dob_lat, c.lat, 1e-5) << c.ratio;  // through the local frame and back
		// Speeds and masses are stored as full floats, so the ends of the interpolation can be
		// compared exactly.
		EXPECT_EQ(flt[0].vx, c.vx) << c.ratio;
		EXPECT_EQ(flt[0].m_fixed, c.m_fixed) << c.ratio;
		// A flap ratio of 0.25 packs to 63.75, rounded to 64, so it returns as 64/255, or about
		// 0.251.
		EXPECT_NEAR(flt[0].flap_rat, c.flap, 1e-6f) << c.ratio;
		EXPECT_EQ(mnw.totl_time, c.totl) << c.ratio;
		EXPECT_EQ(flt[0].gear_handle, 1) << c.ratio;  // packed states from a
		EXPECT_EQ(nav.mode_fdir, 2) << c.ratio;
		EXPECT_EQ(nav.ntf[0], 1) << c.ratio;
	}
}

TEST_F(Snap, AttitudeTakesTheShorterArcAndRebuildsTheQuaternion)
{
	// Both snapshots start out identical, so just the angles set below differ.
	snap_struct a = packed(0), b = a;
	a.pln_vel_angs[6] = 170.0f;  // pitch
	b.pln_vel_angs[6] = -170.0f;
	a.pln_vel_angs[7] = 350.0f;  // heading
	b.pln_vel_angs[7] = 10.0f;
	snap_recall(a, b, 0.5f);
	// The short way from 350 to 10 is 20 degrees, so halfway is 360, and the result is not folded
	// back to 0. A plain average would give 180, the opposite heading.
	EXPECT_FLOAT_EQ(flt[0].psi, 360.0f);
	// From 170 to -170 the short way leads through 180, where a plain average would give 0.
	EXPECT_FLOAT_EQ(flt[0].the, 180.0f);

	// A loaded situation keeps its attitude: q holds the restored angles.
	a.pln_vel_angs[6] = 12.0f;
	a.pln_vel_angs[7] = 135.0f;
	a.pln_vel_angs[8] = -20.0f;
	snap_recall(a, a, 0.5f);
	float psi, the, phi;
	float q[4] = {flt[0].q[0], flt[0].q[1], flt[0].q[2], flt[0].q[3]};
	// Turns the rebuilt quaternion back into angles; if the restore set the angles alone, q would
	// still describe the earlier attitude.
	quat_to_euler(q, &psi, &the, &phi);
	EXPECT_NEAR(psi, 135.0f, 1e-3f);
	EXPECT_NEAR(the, 12.0f, 1e-3f);
	EXPECT_NEAR(phi, -20.0f, 1e-3f);
}

TEST_F(Snap, FailureStateAndNavNeedlesSurviveTheRoundTrip)
{
	fixed_state(0);
	snap_struct s = packed(0);
	// Cleared after packing, so the 6 has to come out of the snapshot.
	flt[0].fail_stat[2] = 0;
	snap_recall(s, s, 0.3f);
	EXPECT_EQ(flt[0].fail_stat[2], 6);
	// The tolerance is one whole byte step, 360 / 255 = 1.41 degrees.
	EXPECT_NEAR(nav.hdg_hold_mag, 350.0f, 360.0f / 255.0f);
	EXPECT_NEAR(nav.baro_setting_HG, 29.92f, 1.0f / 255.0f);
}

// A network aircraft is steered toward its snapshot; far from it, it jumps.
TEST_F(Snap, NetworkAircraftSteersWithin1000MetresAndJumpsBeyond)
{
	const int p = 2;
	fixed_state(p);
	snap_struct s = packed(p);
	double x = flt[p].dob_x, y = flt[p].dob_y, z = flt[p].dob_z;
	// One metre to either side of the 1000 m limit, so a shifted threshold is caught.
	struct Case {
		double off;
		bool jumps;
	} cases[] = {{999.0, false}, {1001.0, true}};
	for (const Case& c : cases) {
		flt[p].update_type = 2;
		// Only x is displaced, so the velocity correction has to appear in vx alone, and vz keeps
		// its packed -10.
		flt[p].dob_x = x - c.off;
		flt[p].dob_y = y;
		flt[p].dob_z = z;
		// Pitch and roll equal the snapshot's, which leaves the heading as the one angle to
		// correct.
		flt[p].the = 5.0f;
		flt[p].psi = 70.0f;  // 10 degrees short of the snapshot
		flt[p].phi = -10.0f;
		snap_recall(s, s, 0.5f);
		if (c.jumps) {
			EXPECT_NEAR(flt[p].dob_x, x, 1e-3) << c.off;
			// After the jump no distance remains to close, so the packed speed is used as it is.
			EXPECT_FLOAT_EQ(flt[p].vx, 60.0f) << c.off;
		} else {
			EXPECT_NEAR(flt[p].dob_x, x - c.off, 1e-6) << c.off;
			// Half the remaining distance is added to the speed: 60 + 0.5 x 999 = 559.5.
			EXPECT_NEAR(flt[p].vx, 60.0f + 0.5f * (float)c.off, 1e-3f) << c.off;
		}
		EXPECT_NEAR(flt[p].vz, -10.0f, 1e-3f) << c.off;
		// The same rule turns the aircraft: 80 - 70 = 10 degrees short adds 5 to the packed rate
		// of 3. It applies on both sides of the distance limit.
		EXPECT_FLOAT_EQ(flt[p].R, 3.0f + 0.5f * 10.0f) << c.off;  // yaw toward the heading
		// The rate is held in degrees and in radians, and both must be updated together.
		EXPECT_FLOAT_EQ(flt[p].Rrad, con.degtorad * flt[p].R) << c.off;
		EXPECT_EQ(flt[p].psi, 70.0f) << c.off;  // attitude itself untouched
	}
}

TEST_F(Snap, AnotherSlotLeavesTheUsersCockpitButMovesTheShips)
{
	const int p = 3;
	fixed_state(p);
	snap_struct s = packed(p);
	// Must come after packing: the snapshot still carries the cockpit values, and the cleared or
	// different live ones show whether any of them leak in.
	memset(&nav, 0, sizeof(nav));
	nav.Nfreq[0] = 10800;
	nav.mode_hdng = 1;
	nav.baro_setting_HG = 101325.0f * con.pasto_hg;
	stg.ann_code[1] = 0;
	ren.night_vision_on = 0;
	con.lcl_T_cel = -5.0f;
	env.boat_x[0] = 0.0f;
	env.boat_psi[0] = 0.0f;
	flt[p].update_type = 1;
	// Switched off here, so the 1 checked below must come from the snapshot.
	flt[p].nav_lite = 0;
	snap_recall(s, s, 0.5f);
	EXPECT_EQ(nav.Nfreq[0], 10800);
	EXPECT_EQ(nav.Nfreq[2], 0);
	EXPECT_EQ(nav.mode_hdng, 1);
	EXPECT_EQ(nav.asi_hold_kts_mac, 0.0f);
	EXPECT_EQ(nav.has_dme[0], 0);
	EXPECT_EQ(stg.ann_code[1], 0);
	EXPECT_EQ(con.lcl_T_cel, -5.0f);
	EXPECT_EQ(env.boat_x[0], 1500.0f);
	// 270 degrees packs to 191.25, stored as 191, and returns as 269.65.
	EXPECT_NEAR(env.boat_psi[0], 270.0f, 1.0f);
	EXPECT_EQ(flt[p].nav_lite, 1);  // the aircraft's own states
	// Standard setting at sea level reads 0 ft: the altimeter works from the kept setting.
	EXPECT_NEAR(flt[p].h_ind_ft, 350.0f * con.mtrstoft, 0.01f);
}

TEST_F(Snap, PeerSlot17KeepsMassesFailuresAndTheNetworkClock)
{
	fixed_state(2);
	snap_struct s = packed(2);
	// Entry 17 marks the master as in use, in which case the masses, failures and time are left to
	// it and a network aircraft's snapshot must not overwrite them.
	net.use_ip[17] = 1;
	flt[2].update_type = 2;
	flt[2].m_fixed = 1.0f;
	flt[2].fail_stat[2] = 0;
	mnw.locl_time = 100.0f;
	snap_recall(s, s, 0.5f);
	EXPECT_EQ(flt[2].m_fixed, 1.0f);
	EXPECT_EQ(flt[2].fail_stat[2], 0);
	EXPECT_EQ(mnw.locl_time, 100.0f);

	// Without the master the network aircraft draws the clock 1 % of the way.
	net.use_ip[17] = 0;
	snap_recall(s, s, 0.5f);
	// 1 % of the 43100 s difference is 431 s, so the clock moves from 100 to 531.
	EXPECT_FLOAT_EQ(mnw.locl_time, 100.0f + 0.01f * (43200.0f - 100.0f));
	EXPECT_EQ(flt[2].m_fixed, 50.0f);
	EXPECT_EQ(flt[2].fail_stat[2], 6);

	// The user's aircraft takes both clocks even with the master in use.
	net.use_ip[17] = 1;
	fixed_state(0);
	snap_struct u = packed(0);
	mnw.locl_time = 1.0f;
	mnw.totl_time = 2.0f;
	snap_recall(u, u, 0.5f);
	EXPECT_EQ(mnw.locl_time, 43200.0f);
	EXPECT_EQ(mnw.totl_time, 125.5f);
}

TEST_F(Snap, BadSlotByteOrEmptyMarkerChangesNothing)
{
	fixed_state(0);
	snap_struct s = packed(0);
	// The live values are zeroed where the snapshot holds other numbers, so a restore that gets as
	// far as the aircraft, the ships or the radios shows up.
	flt[0].vx = 0.0f;
	env.boat_x[0] = 0.0f;
	nav.Nfreq[0] = 0;
	struct Case {
		const char* what;
		int slot, marker_a, marker_b;
	} cases[] = {
	    {"slot 10", 10, 1, 1}, {"slot 255", 255, 1, 1}, {"slot 128", 128, 1, 1},
	    {"empty a", 0, 0, 1}, {"empty b", 0, 1, 0},
	};
	for (const Case& c : cases) {
		snap_struct a = s, b = s;
		// Read as a signed char, 128 and 255 would be -128 and -1, so an upper bound alone would
		// let them through to a negative index.
		a.chr_dat[1] = (char)c.slot;
		a.chr_dat[0] = (char)c.marker_a;
		// Both ends need a filled marker, since interpolating toward an empty record would pull
		// the values toward zero.
		b.chr_dat[0] = (char)c.marker_b;
		snap_recall(a, b, 0.5f);
		EXPECT_EQ(flt[0].vx, 0.0f) << c.what;
		EXPECT_EQ(env.boat_x[0], 0.0f) << c.what;
		EXPECT_EQ(nav.Nfreq[0], 0) << c.what;
	}
}

}  // namespace

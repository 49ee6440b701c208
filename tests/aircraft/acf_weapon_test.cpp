// Weapon files: found beside the aircraft before the default folder, never outside the weapons
// folders; read into flight-model units in the simulator and kept in file units in the editor;
// big-endian twins read the same; damaged files leave the slot empty; writing re-reads every
// slot that carries the written weapon.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"
#include "tests/aircraft/support/acf_support.h"
#include "tests/support/full_disk.h"

namespace fs = std::filesystem;

// Each test gets a new program folder, recorded alerts and a geometry hook that counts its calls.
// The hooks and app_kind are globals that outlive a test, so whatever a test changes there has to
// be undone in TearDown.
class WeaponFile : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		CON_set_conversions();
		folder = acf_make_program_folder();
		fs::create_directories(folder + "Aircraft/weapons");
		acf_sound_design(0, folder, "plane.acf");
		acf_record_alerts();
		rebuilds = 0;
		// The lambda captures nothing, which is why the counter is a static member that has to be
		// set back to 0 for each test.
		acf_rebuild_geometry = [] { rebuilds++; };
	}
	void TearDown() override
	{
		acf_rebuild_geometry = nullptr;
		acf_body_integrals = nullptr;
		acf_stop_alerts();
		app_kind = APP_VOLARIN;
		std::error_code ec;
		fs::remove_all(folder, ec);
	}
	// Writes weapon slot 24 of aircraft 0, as the editor's weapon builder does, to a full path.
	void write_weapon(const std::string& path, int type)
	{
		// A failing ASSERT leaves this helper before app_kind is put back; TearDown then returns
		// it to the simulator.
		int program = app_kind;
		app_kind = APP_CRAFTFORGE;
		memset(&veh[0].wpn[24], 0, sizeof(wpn_struct));
		veh[0].wpn[24].type = type;
		ASSERT_EQ(IO_wpn(1, 0, 24, "x.wpn", path, 1), 1);
		app_kind = program;
	}
	std::string folder;
	static int rebuilds;
};
int WeaponFile::rebuilds;

// A bomb design in file units: attachment (1, 2, 3) ft, centre of gravity 5 ft aft, a fin set
// at 12 ft, an outline point, masses and a motor.
static void bomb_design(wpn_struct& w, veh_struct& v, int en)
{
	// Clearing first leaves the current masses, the inertias and the steering at 0, so values
	// found there after a read were put there by the reader. The outline lives in the aircraft
	// record, not in the weapon, hence the second record and the slot number en.
	memset(&w, 0, sizeof(w));
	w.type = 14;
	w.x_wpn_att = 1.0f;
	w.y_wpn_att = 2.0f;
	w.z_wpn_att = 3.0f;
	w.cgY = 1.0f;
	w.cgZ = 5.0f;
	w.mis_fin_z[1] = 12.0f;
	w.mis_fin_cr[1] = 2.0f;
	w.total_weapon_mass_max = 500.0f;
	w.fuel_warhead_mass_max = 200.0f;
	w.mis_thrust[0] = 100.0f;
	w.bul_muzzle_speed = 1000.0f;
	w.bul_area = 144.0f;
	w.action_mode = 2;
	strcpy(w.mis_afl[0], "NACA 0009 (symmetrical).afl");
	strcpy(w.mis_afl[3], "a fin airfoil name of 39 characters....");
	v.body_r[en] = 1.5f;
	for (int i = 0; i < 20; i++)
		for (int j = 0; j < 18; j++) {
			v.body_X[en][i][j] = 0.1f * (float)j;
			v.body_Y[en][i][j] = 1.0f;
			v.body_Z[en][i][j] = (float)i;
		}
}

TEST_F(WeaponFile, FoundBesideTheAircraftBeforeTheDefaultFolder)
{
	write_weapon(folder + "Aircraft/weapons/gun.wpn", 3);
	write_weapon(folder + "Weapons/gun.wpn", 3);
	write_weapon(folder + "Weapons/bomb.wpn", 14);
	std::string path;
	get_wpn_path(0, "gun.wpn", &path);
	EXPECT_EQ(path, folder + "Aircraft/weapons\\gun.wpn");
	get_wpn_path(0, "bomb.wpn", &path);
	EXPECT_EQ(path, wpn_path + "bomb.wpn");

	// A file beside the aircraft of another version is passed over.
	std::vector<unsigned char> bytes = acf_file_bytes(folder + "Aircraft/weapons/gun.wpn");
	// Byte 0 marks the byte order and bytes 1 to 4 hold the version, lowest byte first, so this
	// changes the version and leaves the rest of the file whole.
	bytes[1] = 2;
	acf_write_bytes(folder + "Aircraft/weapons/gun.wpn", bytes);
	get_wpn_path(0, "gun.wpn", &path);
	EXPECT_EQ(path, wpn_path + "gun.wpn");
}

TEST_F(WeaponFile, NamesFromTheAircraftFileStayInTheWeaponsFolders)
{
	// This file really exists one level above the default folder, so "../outside.wpn" would find
	// it if the name were followed.
	write_weapon(folder + "outside.wpn", 14);
	for (const char* name : {"../outside.wpn", "..\\outside.wpn", ":outside.wpn", "sub/x.wpn", "..", ".", ""}) {
		std::string path = "unchanged";
		get_wpn_path(0, name, &path);
		EXPECT_EQ(path, "") << name;
		veh[0].wpn[3].type = 9;
		EXPECT_EQ(IO_wpn(0, 0, 3, name, C_s, 0), 0) << name;
		EXPECT_EQ(veh[0].wpn[3].type, 0) << name;
	}
}

TEST_F(WeaponFile, SimulatorReadsIntoFlightModelUnits)
{
	bomb_design(veh[0].wpn[24], veh[0], 24);
	app_kind = APP_CRAFTFORGE;
	ASSERT_EQ(IO_wpn(1, 0, 24, "bomb.wpn", C_s, 0), 1);
	// The exact size guards the layout on disk: a field added to the record or a resized outline
	// would change it.
	ASSERT_EQ(fs::file_size(folder + "Weapons/bomb.wpn"), 13885u);
	app_kind = APP_VOLARIN;
	ASSERT_EQ(IO_wpn(0, 0, 2, "bomb.wpn", C_s, 0), 1);
	const wpn_struct& w = veh[0].wpn[2];
	// Lengths turn from feet to metres, and positions along Z are then measured from the centre of
	// gravity. That is 5 ft or 1.524 m aft, so the fin at 12 ft ends at (12 - 5) * 0.3048 = 2.1336
	// m, while a plain length such as the 2 ft of mis_fin_cr only scales, to 0.6096 m.
	EXPECT_FLOAT_EQ(w.cgZ, 1.524f);
	EXPECT_FLOAT_EQ(w.mis_fin_z[1], 2.1336f);
	EXPECT_FLOAT_EQ(w.mis_fin_cr[1], 0.6096f);
	EXPECT_FLOAT_EQ(w.x_wpn_att, 0.3048f);
	EXPECT_FLOAT_EQ(w.y_wpn_att, 2 * 0.3048f - 0.3048f);
	// The design leaves the current masses at 0; reading fills them from the maximum masses.
	EXPECT_FLOAT_EQ(w.total_weapon_mass_now, 500.0f * con.lbstokgs);
	EXPECT_FLOAT_EQ(w.fuel_warhead_mass_now, 200.0f * con.lbstokgs);
	EXPECT_FLOAT_EQ(w.mis_thrust[0], 100.0f * con.lbstontn);
	EXPECT_NEAR(w.bul_muzzle_speed, 304.8f, 1e-3);
	// The file's 144 comes out as one square foot in square metres, about 0.0929, which makes the
	// file unit the square inch.
	EXPECT_NEAR(w.bul_area, 0.3048f * 0.3048f, 1e-6);
	EXPECT_FLOAT_EQ(veh[0].body_Z[2][10][0], 10 * 0.3048f - 1.524f);
	EXPECT_FLOAT_EQ(veh[0].body_r[2], 1.5f);
	EXPECT_EQ(w.action_mode, 0);
	EXPECT_EQ(w.free_flyer, 1);
	EXPECT_STREQ(w.mis_afl[0], "NACA 0009 (symmetrical).afl");

	app_kind = APP_CRAFTFORGE;  // the editor keeps the file's units
	ASSERT_EQ(IO_wpn(0, 0, 4, "bomb.wpn", C_s, 0), 1);
	EXPECT_EQ(veh[0].wpn[4].mis_fin_z[1], 12.0f);
	EXPECT_EQ(veh[0].body_Z[4][10][0], 10.0f);
}

TEST_F(WeaponFile, GunTakesItsAttachmentPointAsCentreOfGravity)
{
	memset(&veh[0].wpn[24], 0, sizeof(wpn_struct));
	veh[0].wpn[24].type = 3;
	veh[0].wpn[24].x_wpn_att = 1.0f;
	veh[0].wpn[24].y_wpn_att = 2.0f;
	veh[0].wpn[24].z_wpn_att = 3.0f;
	app_kind = APP_CRAFTFORGE;
	ASSERT_EQ(IO_wpn(1, 0, 24, "gun.wpn", C_s, 0), 1);
	app_kind = APP_VOLARIN;
	// The hook would give an inertia of 4 / 1 = 4 if its result were used for a gun; the 0
	// expected below shows that it is not.
	acf_body_integrals = [](int, int, int, float, float, float, float*, float*, float*, float*,
	                        float*, float*, float* wet, float* jxx, float*, float*) {
		*wet += 1.0f;
		*jxx += 4.0f;
	};
	ASSERT_EQ(IO_wpn(0, 0, 0, "gun.wpn", C_s, 0), 1);
	const wpn_struct& w = veh[0].wpn[0];
	// The file holds a centre of gravity of 0, so 2 ft and 3 ft can only come from the attachment
	// point. Y and Z of the attachment are then relative to it and become 0, but X is converted
	// and not shifted.
	EXPECT_FLOAT_EQ(w.cgY, 0.6096f);
	EXPECT_FLOAT_EQ(w.cgZ, 0.9144f);
	EXPECT_EQ(w.y_wpn_att, 0.0f);
	EXPECT_EQ(w.z_wpn_att, 0.0f);
	EXPECT_FLOAT_EQ(w.x_wpn_att, 0.3048f);
	EXPECT_EQ(w.Jxx_unitmass, 0.0f) << "a gun has no body";
	EXPECT_EQ(w.free_flyer, 0);
}

TEST_F(WeaponFile, BodyIntegralsBecomeMomentsPerUnitArea)
{
	bomb_design(veh[0].wpn[24], veh[0], 24);
	app_kind = APP_CRAFTFORGE;
	ASSERT_EQ(IO_wpn(1, 0, 24, "bomb.wpn", C_s, 0), 1);
	app_kind = APP_VOLARIN;
	acf_body_integrals = [](int, int en, int is_wpn, float, float, float, float* frn, float*,
	                        float*, float*, float*, float*, float* wet, float* jxx, float* jyy,
	                        float* jzz) {
		EXPECT_EQ(en, 5);
		EXPECT_EQ(is_wpn, 1);
		*frn += 0.25f;
		*wet += 4.0f;
		*jxx += 8.0f;
		*jyy += 2.0f;
		*jzz += 1.0f;
	};
	// The hook adds to what it is given, so these results also need the totals to start at 0. The
	// inertias become 8 / 4, 2 / 4 and 1 / 4, and the 0.25 of s_frn passes undivided.
	ASSERT_EQ(IO_wpn(0, 1, 5, "bomb.wpn", C_s, 0), 1);
	EXPECT_EQ(veh[1].wpn[5].s_frn, 0.25f);
	EXPECT_EQ(veh[1].wpn[5].Jxx_unitmass, 2.0f);
	EXPECT_EQ(veh[1].wpn[5].Jyy_unitmass, 0.5f);
	EXPECT_EQ(veh[1].wpn[5].Jzz_unitmass, 0.25f);
	// An outline without surface keeps moments of 0 rather than dividing by it.
	acf_body_integrals = [](int, int, int, float, float, float, float*, float*, float*, float*,
	                        float*, float*, float*, float* jxx, float*, float*) { *jxx += 3.0f; };
	ASSERT_EQ(IO_wpn(0, 1, 5, "bomb.wpn", C_s, 0), 1);
	EXPECT_EQ(veh[1].wpn[5].Jxx_unitmass, 0.0f);
}

TEST_F(WeaponFile, TheReportLeavesTheLogsNumberFormatAsItFoundIt)
{
	bomb_design(veh[0].wpn[24], veh[0], 24);
	app_kind = APP_CRAFTFORGE;
	ASSERT_EQ(IO_wpn(1, 0, 24, "bomb.wpn", C_s, 0), 1);
	app_kind = APP_VOLARIN;
	const std::string log = folder + "Volarin.out";
	cyc.close();
	cyc.clear();
	cyc.open(log, std::ios::out | std::ios::trunc);
	ASSERT_TRUE(cyc.good());
	const auto flags = cyc.flags();
	const auto precision = cyc.precision();
	ASSERT_EQ(IO_wpn(0, 0, 2, "bomb.wpn", C_s, 0), 1);
	EXPECT_EQ(cyc.flags(), flags);
	EXPECT_EQ(cyc.precision(), precision);
	// In the default format these print as 1.23457 and 20; a fixed format or another precision
	// left behind by the report would change that text.
	cyc << "later " << 1.2345678f << " " << 20.0f << "\n";
	cyc.close();
	cyc.clear();
	std::ifstream in(log);
	std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	EXPECT_NE(text.find("The frontal area                is "), std::string::npos);
	EXPECT_NE(text.find("The radius of gyration in yaw   is "), std::string::npos);
	EXPECT_NE(text.find("later 1.23457 20\n"), std::string::npos) << text;
}

TEST_F(WeaponFile, BigEndianTwinReadsTheSame)
{
	bomb_design(veh[0].wpn[24], veh[0], 24);
	app_kind = APP_CRAFTFORGE;
	ASSERT_EQ(IO_wpn(1, 0, 24, "bomb.wpn", C_s, 0), 1);
	std::vector<unsigned char> le = acf_file_bytes(folder + "Weapons/bomb.wpn");
	std::vector<unsigned char> be = le;
	be[0] = 'a';
	std::swap(be[1], be[4]);
	std::swap(be[2], be[3]);
	// The field table is needed here because the record mixes text with numbers: names keep their
	// byte order and only numbers are reversed. What follows the record is taken as plain 4-byte
	// words, so the loop below needs no table.
	REC_reverse_words(be.data() + 5, wpn_fields, wpn_field_count);
	for (size_t i = 5 + WPN_RECORD_BYTES; i + 4 <= be.size(); i += 4) {
		std::swap(be[i], be[i + 3]);
		std::swap(be[i + 1], be[i + 2]);
	}
	acf_write_bytes(folder + "Weapons/bomb_be.wpn", be);
	ASSERT_EQ(IO_wpn(0, 0, 6, "bomb.wpn", C_s, 0), 1);
	ASSERT_EQ(IO_wpn(0, 0, 7, "bomb_be.wpn", C_s, 0), 1);
	// The whole structs are compared, padding included, so both reads have to leave identical
	// bytes and not just equal numbers.
	EXPECT_EQ(memcmp(&veh[0].wpn[6], &veh[0].wpn[7], sizeof(wpn_struct)), 0);
	EXPECT_STREQ(veh[0].wpn[7].mis_afl[3], "a fin airfoil name of 39 characters....");
	EXPECT_EQ(memcmp(veh[0].body_Y[6], veh[0].body_Y[7], sizeof(veh[0].body_Y[6])), 0);
	EXPECT_EQ(veh[0].body_r[7], 1.5f);
}

TEST_F(WeaponFile, DamagedFilesLeaveTheSlotEmptyAndItsOutlineAlone)
{
	bomb_design(veh[0].wpn[24], veh[0], 24);
	app_kind = APP_CRAFTFORGE;
	ASSERT_EQ(IO_wpn(1, 0, 24, "bomb.wpn", C_s, 0), 1);
	std::vector<unsigned char> whole = acf_file_bytes(folder + "Weapons/bomb.wpn");
	std::vector<unsigned char> cut(whole.begin(), whole.end() - 1);
	acf_write_bytes(folder + "Weapons/cut.wpn", cut);
	std::vector<unsigned char> odd = whole;
	// The record starts after the 5 header bytes with the type, whose lowest byte this is. The
	// length stays right, so only the kind can give the file away.
	odd[5] = 77;  // a weapon kind beyond the table
	acf_write_bytes(folder + "Weapons/odd.wpn", odd);

	for (const char* name : {"cut.wpn", "odd.wpn", "missing.wpn"}) {
		veh[0].wpn[1].type = 8;
		// 42 is no value of the bomb outline, whose X runs from 0 to 1.7, so it shows whether part
		// of the file reached the body.
		veh[0].body_X[1][0][0] = 42.0f;
		acf_alerts.clear();
		EXPECT_EQ(IO_wpn(0, 0, 1, name, C_s, 0), 0) << name;
		EXPECT_EQ(veh[0].wpn[1].type, 0) << name;
		EXPECT_EQ(veh[0].body_X[1][0][0], 42.0f) << name;
		EXPECT_EQ(veh[0].wpn[1].free_flyer, 1);
		// A missing file is passed over in silence; one that is there but cannot be used gets one
		// alert.
		EXPECT_EQ(acf_alerts.size(), std::string(name) == "missing.wpn" ? 0u : 1u) << name;
	}
}

TEST_F(WeaponFile, OtherCallsOnlyReArmTheSlot)
{
	veh[0].wpn[9].type = 4;
	veh[0].wpn[9].action_mode = 1;
	veh[0].wpn[9].free_flyer = 1;
	EXPECT_EQ(IO_wpn(2, 0, 9, "any.wpn", C_s, 0), 0);
	EXPECT_EQ(veh[0].wpn[9].action_mode, 0);
	EXPECT_EQ(veh[0].wpn[9].free_flyer, 0);
	EXPECT_EQ(veh[0].wpn[9].type, 4);
	EXPECT_EQ(IO_wpn(0, 0, 25, "any.wpn", C_s, 0), 0);
	EXPECT_EQ(IO_wpn(0, ACF_MAX, 0, "any.wpn", C_s, 0), 0);
}

TEST_F(WeaponFile, WritingReReadsEverySlotCarryingTheWeapon)
{
	strcpy(veh[0].wpn_name[3], "m.wpn");
	strcpy(veh[0].wpn_name[5], "m.wpn");
	strcpy(veh[0].wpn_name[6], "other.wpn");
	bomb_design(veh[0].wpn[24], veh[0], 24);
	app_kind = APP_CRAFTFORGE;
	ASSERT_EQ(IO_wpn(1, 0, 24, "m.wpn", C_s, 0), 1);
	EXPECT_EQ(veh[0].wpn[3].type, 14);
	EXPECT_EQ(veh[0].wpn[5].type, 14);
	EXPECT_EQ(veh[0].wpn[6].type, 0);
	// Slots 3 and 5 bear the written name and each re-read brings one geometry rebuild; slot 6
	// bears another name and stays empty.
	EXPECT_EQ(rebuilds, 2);

	std::string nowhere = folder + "no such folder/m.wpn";
	rebuilds = 0;
	// The slots may be re-read only after a successful write; the count stays at 0 because this
	// one has no folder to go to.
	EXPECT_EQ(IO_wpn(1, 0, 24, "m.wpn", nowhere, 1), 0);
	EXPECT_EQ(rebuilds, 0);

	// A file the disk has no room for is a failure too, and re-reads nothing.
	acf_alerts.clear();
	EXPECT_EQ(vl_test::with_disk_full_at(16, [&] { return IO_wpn(1, 0, 24, "m.wpn", folder + "m.wpn", 1); }), 0);
	EXPECT_EQ(rebuilds, 0);
	ASSERT_EQ(acf_alerts.size(), 1u);
	EXPECT_EQ(acf_alerts[0].lines[0], "I could not save this file:");
}

// A weapon that could only fly as NaN is read, stays on its aircraft, and one notice names its
// file; steering a file carries is dropped on reading.
TEST_F(WeaponFile, UnsoundDesignsGetOneNoticeAndStoredSteeringIsCleared)
{
	// Each case spoils one thing in an otherwise sound bomb. Inertia is worked out on reading and
	// cannot be spoilt in the file, so the zero-inertia case leaves the integrals hook empty
	// instead.
	struct Case {
		const char* what;
		void (*spoil)(wpn_struct&);
		int inertia;  // the body integrals give the weapon inertia
		size_t notices;
	} cases[] = {
	    {"sound", [](wpn_struct&) {}, 1, 0},
	    {"zero mass", [](wpn_struct& w) { w.total_weapon_mass_max = 0.0f; }, 1, 1},
	    {"zero inertia", [](wpn_struct&) {}, 0, 1},
	    {"NaN drag", [](wpn_struct& w) { w.mis_drag_co = NAN; }, 1, 1},
	    {"infinite fin", [](wpn_struct& w) { w.mis_fin_sweep[2] = -INFINITY; }, 1, 1},
	};
	for (const Case& c : cases) {
		bomb_design(veh[0].wpn[24], veh[0], 24);
		c.spoil(veh[0].wpn[24]);
		veh[0].wpn[24].rudd_rat = 0.7f;
		veh[0].wpn[24].elev_rat = -0.4f;
		app_kind = APP_CRAFTFORGE;
		ASSERT_EQ(IO_wpn(1, 0, 24, "bomb.wpn", C_s, 0), 1) << c.what;
		app_kind = APP_VOLARIN;
		if (c.inertia)
			acf_body_integrals = [](int, int, int, float, float, float, float*, float*, float*, float*, float*,
			                        float*, float* wet, float* jxx, float* jyy, float* jzz) {
				*wet += 1.0f;
				*jxx += 1.0f;
				*jyy += 1.0f;
				*jzz += 1.0f;
			};
		else
			acf_body_integrals = nullptr;
		acf_alerts.clear();
		ASSERT_EQ(IO_wpn(0, 0, 2, "bomb.wpn", C_s, 0), 1) << c.what;
		const wpn_struct& w = veh[0].wpn[2];
		EXPECT_EQ(w.type, 14) << c.what << ": it stays on the aircraft";
		EXPECT_EQ(WPN_design_sound(w), c.notices == 0 ? 1 : 0) << c.what;
		ASSERT_EQ(acf_alerts.size(), c.notices) << c.what;
		if (c.notices) EXPECT_EQ(acf_alerts[0].lines[1], wpn_path + "bomb.wpn") << c.what;
		EXPECT_EQ(w.rudd_rat, 0.0f) << c.what;
		EXPECT_EQ(w.elev_rat, 0.0f) << c.what;
	}
}

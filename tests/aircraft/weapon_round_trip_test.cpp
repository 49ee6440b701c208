// Weapon files written by the editor's weapon builder read back in the editor and in the
// simulator: the same values, no notice, and a second write byte for byte the first. The
// designs are ones the builder's fields can hold: every kind, the fields' range ends, zeros,
// negative values where a field takes them, and fin airfoil names up to the longest allowed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"
#include "tests/aircraft/support/acf_support.h"

namespace fs = std::filesystem;

namespace {

// A weapon as the builder starts one: no kind yet, thin fins, a round body of 12 stations.
void new_weapon(int slot)
{
	veh_struct& v = veh[0];
	memset(&v.wpn[slot], 0, sizeof(wpn_struct));
	for (int f = 0; f < 4; f++) strcpy(v.wpn[slot].mis_afl[f], "thin symmetric.afl");
	v.body_r[slot] = 2.0f;
	memset(v.body_X[slot], 0, sizeof(v.body_X[slot]));
	memset(v.body_Y[slot], 0, sizeof(v.body_Y[slot]));
	memset(v.body_Z[slot], 0, sizeof(v.body_Z[slot]));
	for (int s = 0; s < 12; s++)
		for (int i = 0; i < 18; i++) {
			float a = (float)(i < 9 ? i : i - 1) / 16.0f * 2.0f * 3.14159265f;
			v.body_X[slot][s][i] = sinf(a) * 2.0f;
			v.body_Y[slot][s][i] = cosf(a) * 2.0f;
			v.body_Z[slot][s][i] = (float)s;
		}
}

struct Design {
	const char* what;
	void (*edit)(wpn_struct&);
	int kind_chosen;  // a kind of the builder's buttons
};

const Design designs[] = {
    {"new, no kind chosen", [](wpn_struct&) {}, 0},
    {"laser at its range ends",
     [](wpn_struct& w) {
	     w.type = 1;
	     w.las_range = 99999.0f;
	     w.conv_range = -9999.0f;
	     w.z_wpn_att = -999.99f;
	     w.x_wpn_att = 999.99f;
	     w.added_mass = 9999.9f;
     },
     1},
    {"gun at its range ends",
     [](wpn_struct& w) {
	     w.type = 3;
	     w.bul_rounds_per_sec = 999.0f;
	     w.bul_rounds = 99999.0f;
	     w.bul_muzzle_speed = 9999.0f;
	     w.total_weapon_mass_max = 0.001f;
	     w.bul_area = 99.999f;
	     w.conv_range = 0.0f;
	     w.gun_del_psi_deg_max = -999.0f;
	     w.gun_del_the_deg_max = 999.0f;
	     w.y_wpn_att = -999.99f;
     },
     1},
    {"rocket pod",
     [](wpn_struct& w) {
	     w.type = 4;
	     w.bul_rounds_per_sec = 1.0f;
	     w.bul_rounds = 1.0f;
	     w.total_weapon_mass_max = 999.99f;
	     w.bul_area = -9999.9f;
	     w.conv_range = 9999.0f;
     },
     1},
    {"missile at its range ends",
     [](wpn_struct& w) {
	     w.type = 8;
	     w.cgZ = -999.99f;
	     w.cgY = 999.99f;
	     w.total_weapon_mass_max = 999999.0f;
	     w.fuel_warhead_mass_max = 999999.0f;
	     w.warhead_type = 4;
	     w.mis_drag_co = 9.999f;
	     w.mis_drag_chute_S = 999999.0f;
	     for (int f = 0; f < 4; f++) {
		     w.mis_fin_z[f] = -9999.9f + f;
		     w.mis_fin_cr[f] = 9999.9f;
		     w.mis_fin_ct[f] = 0.0f;
		     w.mis_fin_semilen[f] = 999.9f;
		     w.mis_fin_sweep[f] = -99.9f;
		     w.mis_fin_conrat[f] = 9.99f;
		     w.mis_fin_steer[f] = 99.9f;
		     w.mis_fin_dihed[f][0] = 90.0f;
		     w.mis_fin_dihed[f][1] = -90.0f;
	     }
	     memset(w.mis_afl[3], 0, 40);
	     memcpy(w.mis_afl[3], "AN AIRFOIL NAME, 39 chars (CAPS) ~!.afl", 39);
	     for (int k = 0; k < 3; k++) {
		     w.mis_thrust[k] = 999999.0f;
		     w.mis_duration[k] = 9999.9f;
	     }
	     w.mis_cone_width = 180.0f;
	     w.mis_crat_per_deg_bore = 9.9999f;
	     w.mis_crat_per_degpersec_bore = 0.0f;
	     w.mis_crat_per_degpersec = 9.9999f;
     },
     1},
    {"guided bomb, smallest mass",
     [](wpn_struct& w) {
	     w.type = 21;
	     w.total_weapon_mass_max = 1.0f;
	     w.fuel_warhead_mass_max = 0.0f;
	     memset(w.mis_afl[0], 0, 40);
	     memcpy(w.mis_afl[0], "a", 1);
     },
     1},
    {"fuel tank",
     [](wpn_struct& w) {
	     w.type = 23;
	     w.total_weapon_mass_max = 500.0f;
	     w.fuel_warhead_mass_max = 450.0f;
     },
     1},
};

class WeaponRoundTrip : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		CON_set_conversions();
		folder = acf_make_program_folder();
		acf_sound_design(0, folder, "plane.acf");
		acf_record_alerts();
		acf_rebuild_geometry = nullptr;
	}
	void TearDown() override
	{
		acf_body_integrals = nullptr;
		acf_stop_alerts();
		app_kind = APP_VOLARIN;
		std::error_code ec;
		fs::remove_all(folder, ec);
	}
	std::string folder;
};

}  // namespace

TEST_F(WeaponRoundTrip, EditorWritesWhatTheEditorAndTheSimulatorReadBack)
{
	const int slot = 24;  // the builder's slot
	for (const Design& d : designs) {
		SCOPED_TRACE(d.what);
		acf_alerts.clear();
		app_kind = APP_CRAFTFORGE;
		new_weapon(slot);
		d.edit(veh[0].wpn[slot]);
		const wpn_struct designed = veh[0].wpn[slot];
		const std::string first = folder + "Weapons/first.wpn", second = folder + "Weapons/second.wpn";
		ASSERT_EQ(IO_wpn(1, 0, slot, "first.wpn", first, 1), 1);

		// The editor reads it back into the builder and saves it again.
		new_weapon(slot);
		ASSERT_EQ(IO_wpn(0, 0, slot, "first.wpn", first, 1), 1);
		const wpn_struct& w = veh[0].wpn[slot];
		EXPECT_EQ(w.type, designed.type);
		EXPECT_EQ(memcmp(w.mis_afl, designed.mis_afl, sizeof(w.mis_afl)), 0);
		EXPECT_EQ(w.total_weapon_mass_max, designed.total_weapon_mass_max);
		EXPECT_EQ(w.las_range, designed.las_range);
		EXPECT_EQ(w.mis_fin_z[0], designed.mis_fin_z[0]);
		EXPECT_EQ(w.mis_thrust[2], designed.mis_thrust[2]);
		EXPECT_EQ(w.warhead_type, designed.warhead_type);
		ASSERT_EQ(IO_wpn(1, 0, slot, "second.wpn", second, 1), 1);
		EXPECT_EQ(acf_file_bytes(second), acf_file_bytes(first)) << "the second file differs from the first";

		// The simulator reads it with the body integrals it flies with.
		app_kind = APP_VOLARIN;
		acf_body_integrals = get_MI_S_body;
		ASSERT_EQ(IO_wpn(0, 0, 5, "first.wpn", first, 1), 1);
		acf_body_integrals = nullptr;
		const wpn_struct& s = veh[0].wpn[5];
		EXPECT_EQ(s.type, designed.type);
		EXPECT_EQ(memcmp(s.mis_afl, designed.mis_afl, sizeof(s.mis_afl)), 0);
		EXPECT_FLOAT_EQ(s.total_weapon_mass_max, designed.total_weapon_mass_max * con.lbstokgs);
		EXPECT_EQ(s.action_mode, 0);
		// Every kind the builder offers flies (a laser has no mass to give); a weapon of no kind
		// is no weapon.
		if (d.kind_chosen) EXPECT_EQ(WPN_design_sound(s), 1) << "the simulator would not fly it";
		EXPECT_EQ(acf_alerts.size(), 0u) << (acf_alerts.empty() ? "" : acf_alerts[0].lines[0]);
		fs::remove(first);
		fs::remove(second);
	}
}

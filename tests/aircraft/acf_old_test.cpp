// Older aircraft files (versions 600, 626 and 700). The fixtures are written here from the older
// record's field table, every field with a value of its own, in both byte orders; no existing
// aircraft file is used.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "aircraft/OLD_IO_ACF.h"
#include "aircraft/OLD_struct.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_types.h"
#include "platform/sys_sound.h"
#include "tests/aircraft/support/acf_support.h"
#include "tests/aircraft/support/initpln_support.h"
#include "tests/support/old_acf_image.h"

namespace fs = std::filesystem;

// ---------------------------------------------------------------- fixtures

// Every field of old gets values of its own: numbers from the field's index and the element's,
// texts a short name, bytes a running count. The counts the conversion indexes by stay small.
static void old_fill_unique()
{
	// Clearing first leaves padding and the bytes behind each short text at zero, so two fills
	// give the same record.
	memset(&old, 0, sizeof(old));
	for (int i = 0; i < old_field_count; i++) {
		const rec_field& f = old_fields[i];
		unsigned char* b = (unsigned char*)&old + f.offset;
		for (int k = 0; k < f.count; k++) {
			if (f.kind == RF_I32) {
				// Steps of 100000 keep the fields' ranges apart while a field has fewer than
				// 100000 elements: field 0 starts at 100001, field 1 at 200001. A value that turns
				// up in the wrong field is therefore recognisable. The last field, 422, starts at
				// 42300001, well inside 32 bits.
				int32_t x = (i + 1) * 100000 + k + 1;
				memcpy(b + 4 * k, &x, 4);
			} else if (f.kind == RF_F32) {
				// Steps of 32768 instead of 100000 keep the numbers below 2^24, where a float
				// still holds each whole number exactly: field 422 starts at 423 * 32768 + 1 =
				// 13860865. With larger steps neighbouring elements would round to the same value
				// and a shifted copy could go unseen.
				float x = (float)((i + 1) * 32768 + k + 1);
				memcpy(b + 4 * k, &x, 4);
			} else if (f.kind == RF_BYT) {
				// Runs from 1 to 250 and is never 0, so a byte that was not carried stands out
				// against a zeroed target.
				b[k] = (unsigned char)(1 + (i + k) % 250);
			}
		}
		// For texts, count is the bytes of the whole field and width those of one text, so
		// wpn_name with 12000 and 500 gets 24 names. The second text of field 5 reads "t5.1".
		if (f.kind == RF_TXT)
			for (int t = 0; t * f.width < f.count; t++)
				snprintf((char*)b + t * f.width, (size_t)f.width, "t%d.%d", i, t);
	}
	// These must follow the loop, which gave them numbers such as 100001. As counts those would
	// run past the arrays, and as kinds they would set off the conversion's special rules and
	// change fields the tests expect to be carried as they are.
	old.is_APL = 0;
	old.num_engines = 3;
	old.num_tanks = 2;
	old.cockpit_type = 5;
	old.ac_type = 0;
	old.HUD_type = 0;
	old.hstab_type = old.vstab_type = 0;
	old.vect_EQ = 0;
}

// A small older design that passes the design checks once converted: a fuselage, weights and a
// tail number, with an empty panel.
static void old_fill_sound()
{
	memset(&old, 0, sizeof(old));
	strcpy(old.tailnum, "N600AB");
	strcpy(old.author, "Test bench");
	old.Vne_kts = 180.0f;
	old.m_empty = 600.0f;
	old.m_max = 900.0f;
	old.h_eqlbm = 3.0f;
	// Part 36 is the older record's fuselage, which the conversion moves to part 44.
	old.part_eq[36] = 1;
	// An empty slot is -1. The zero left by the clearing lies inside the range of instrument
	// kinds, so the panel would not count as empty.
	for (int s = 0; s < 200; s++) old.ins_type[s] = -1;
}

// Gives each test a program folder of its own, recorded alerts and two ways to read an older file.
// read_old calls the older reader directly and shows its bare result, while load goes through
// IO_acf and so also covers the notices and the clearing of the slot after a refusal.
class OldAircraft : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		CON_set_conversions();
		folder = acf_make_program_folder();
		acf_record_alerts();
		// The hook by which IO_acf hands an older version on; load depends on it, read_old does
		// not.
		acf_old_reader = OLD_IO_acf;
	}
	void TearDown() override
	{
		// The hook is a global, so it is taken back before another test runs.
		acf_old_reader = nullptr;
		acf_stop_alerts();
		app_kind = APP_VOLARIN;
		// With an error code remove_all reports a failure here instead of throwing out of the
		// teardown.
		std::error_code ec;
		fs::remove_all(folder, ec);
	}
	std::string acf(const std::string& file) { return folder + "Aircraft/" + file; }
	// Writes the bytes as an aircraft file and reads it through the older-version reader.
	int read_old(const std::string& file, const std::vector<unsigned char>& bytes, int p)
	{
		acf_write_bytes(acf(file), bytes);
		// The reader takes a writable char pointer, so the path needs a string that lives until
		// the call returns. The slot's own name and path are not set here.
		std::string path = acf(file);
		return OLD_IO_acf(path.data(), p);
	}
	// Writes the bytes as an aircraft file and loads it into slot p as the reader of every
	// program does.
	int load(const std::string& file, const std::vector<unsigned char>& bytes, int p)
	{
		acf_write_bytes(acf(file), bytes);
		// Fills the slot with a valid design and points it at the file. The filling matters for
		// refusals: a reader that merely returned 0 would leave this design's tail number and
		// weights behind, and the tests would see them.
		acf_sound_design(p, folder, file);
		return IO_acf(0, p, 0);
	}
	std::string folder;
};

// ---------------------------------------------------------------- layout and part map

TEST(OldRecordLayout, TableTilesTheRecordAndSpotOffsetsHold)
{
	// Walks the table with a running position: each field must begin exactly where the one before
	// it ended, which rules out gaps and overlaps. The end position must then equal the size of
	// the struct, so the compiler has added no padding and the file's bytes can be laid straight
	// over it.
	int pos = 0;
	for (int i = 0; i < old_field_count; i++) {
		ASSERT_EQ(old_fields[i].offset, pos) << old_fields[i].name;
		pos += old_fields[i].count * elem_bytes(&old_fields[i]);
	}
	EXPECT_EQ(pos, 454980);
	EXPECT_EQ(old_field_count, 423);
	EXPECT_EQ(sizeof(OLD_planestruct), 454980u);
	struct {
		const char* name;
		int offset, kind, count;
	} spots[] = {
	    {"tailnum", 0, RF_TXT, 40},        {"is_APL", 1048, RF_I32, 1},
	    {"Rafl0", 7584, RF_TXT, 2280},     {"gear_steers", 432440, RF_BYT, 57},
	    {"wpn_name", 433688, RF_TXT, 12000}, {"xchr_overflow", 453980, RF_BYT, 1000},
	    {"in_downwash", 49776, RF_I32, 32490}, {"body_X", 0, RF_F32, 20520},
	};
	for (auto& s : spots) {
		const rec_field* f = old_field(s.name);
		ASSERT_NE(f, nullptr) << s.name;
		// An offset of 0 in the list means that the offset is not compared, as for body_X, where
		// just kind and count are given.
		if (s.offset) {
			EXPECT_EQ(f->offset, s.offset) << s.name;
		}
		EXPECT_EQ(f->kind, s.kind) << s.name;
		EXPECT_EQ(f->count, s.count) << s.name;
	}
	EXPECT_EQ(old_field("Rafl0")->width, 40);
	EXPECT_EQ(old_field("wpn_name")->width, 500);
}

// The older record has 57 parts and the current one 73. Parts 0 to 19, 45 and 46 keep their
// numbers, 20 to 36 move up by 8, 37 to 44 by 16, 47 to 51 by 14 and 52 to 56 by 15. Numbers
// outside the older parts, such as 57 and -1, come back unchanged.
TEST(OldRecordLayout, PartMap)
{
	int cases[][2] = {{0, 0},   {19, 19}, {20, 28}, {35, 43}, {36, 44}, {37, 53},
	                  {44, 60}, {45, 45}, {46, 46}, {47, 61}, {51, 65}, {52, 67},
	                  {56, 71}, {57, 57}, {-1, -1}};
	for (auto& c : cases) EXPECT_EQ(new_en(c[0]), c[1]) << c[0];
}

// ---------------------------------------------------------------- field map

// Compares a per-part old field with its new field, part by part through the map.
static void expect_parts_carried(int p, const rec_field* o, const rec_field* n)
{
	// Bytes that belong to one part, whatever further dimensions the field has: body_X holds 20520
	// floats, so 20520 * 4 / 57 = 1440 bytes. The new field must give the same figure over 73
	// parts, or the blocks could not be compared one to one.
	int per = o->count * elem_bytes(o) / 57;
	ASSERT_EQ(per, n->count * elem_bytes(n) / 73) << o->name;
	for (int j = 0; j < 57; j++)
		ASSERT_EQ(memcmp(old_at(o) + j * per, veh_at(p, n) + new_en(j) * per, per), 0)
		    << o->name << " part " << j << " into " << n->name;
}

TEST(OldConversion, EveryCarriedFieldArrivesBitForBit)
{
	old_fill_unique();
	static OLD_planestruct before;
	// The conversion works on the global record itself and may alter it, so the values of the file
	// are kept aside. The copy is static because 454980 bytes are a lot for the stack.
	memcpy(&before, &old, sizeof(old));
	ACF_old_to_new(4);
	memcpy(&old, &before, sizeof(old));  // compare with the file's values
	int same_named = 0;
	for (int i = 0; i < old_field_count; i++) {
		const rec_field* o = &old_fields[i];
		const rec_field* n = veh_field(o->name);
		// Fields with no namesake, fields given up and fields set by a rule are left out here; the
		// renamed ones are compared further down and the rules have their own cases.
		if (!n || not_carried.count(o->name) || by_rule.count(o->name)) continue;
		same_named++;
		ASSERT_EQ(o->kind, n->kind) << o->name;
		// A per-part field is recognised by its counts: a multiple of 57 that has grown to the
		// same multiple of 73, as 20520 has to 26280. Such a field goes through the part map, and
		// one of unchanged size is compared as a single block.
		if (o->count % 57 == 0 && n->count == o->count / 57 * 73)
			expect_parts_carried(4, o, n);
		else
			EXPECT_EQ(memcmp(old_at(o), veh_at(4, n), o->count * elem_bytes(o)), 0) << o->name;
	}
	// Keeps the loop from passing on nothing: if the name lookup or the two exclusion sets
	// swallowed most fields, the comparisons above would hardly run.
	EXPECT_GT(same_named, 250);
	for (auto& r : renamed_parts) expect_parts_carried(4, old_field(r.first), veh_field(r.second));
	for (auto& r : renamed) {
		const rec_field* o = old_field(r.from);
		const rec_field* n = veh_field(r.to);
		ASSERT_TRUE(o && n) << r.from << " " << r.to;
		// The renamed entries count in elements of four bytes, hence the factor 4; a single older
		// value may land in the middle of a new array.
		EXPECT_EQ(memcmp(old_at(o) + 4 * r.from_el, veh_at(4, n) + 4 * r.to_el, 4 * r.count), 0)
		    << r.from << " into " << r.to;
	}
	// A byte widens to an int here. The cast to unsigned matters where char is signed, since 200
	// would otherwise be expected as -56.
	for (int j = 0; j < 57; j++)
		EXPECT_EQ(veh[4].gear_steers[new_en(j)], (int)(unsigned char)old.gear_steers[j]) << j;
	EXPECT_EQ(veh[4].vectarmY, -old.vectarmY);
	EXPECT_EQ(veh[4].vectarmZ, -old.vectarmZ);
	// Derived, not copied: the width is 0.35 of the older gear_tirrad value, so 2.0 gives 0.7.
	for (int j = 0; j < 57; j++)
		EXPECT_EQ(veh[4].tire_swidth[new_en(j)], old.gear_tirrad[j] * 0.35f);
}

TEST(OldConversion, PartsWithoutAnOlderCounterpartReceiveNothing)
{
	old_fill_unique();
	ACF_old_to_new(4);
	// The 16 new parts that no older part maps to: 73 - 57 = 16. The list has to be kept in step
	// with new_en.
	static const int empty_parts[] = {20, 21, 22, 23, 24, 25, 26, 27, 47, 48, 49, 50, 51, 52, 66, 72};
	for (int i = 0; i < veh_field_count; i++) {
		const rec_field* n = &veh_fields[i];
		// Picks the per-part fields by their count, a multiple of 73. Padding is left out because
		// it carries no values.
		if (n->count % 73 != 0 || n->count < 73 || n->kind == RF_PAD) continue;
		if (std::string(n->name) == "in_downwash") continue;  // parts by parts: not carried at all
		int per = n->count * elem_bytes(n) / 73;
		for (int part : empty_parts) {
			const unsigned char* b = veh_at(4, n) + part * per;
			// Text fields are the exception: for the empty parts up to 27 they hold a default
			// airfoil name, while for the empty parts from 47 on they stay zero like the numbers.
			int texts = n->kind == RF_TXT && part <= 27;
			if (texts) {
				EXPECT_STREQ((const char*)b, "thin symmetric.afl") << n->name << " " << part;
				continue;
			}
			for (int k = 0; k < per; k++) ASSERT_EQ(b[k], 0) << n->name << " part " << part;
		}
	}
}

TEST(OldConversion, FieldsNotCarriedLeaveTheirTargetsZero)
{
	// The unique fill leaves no zero in the older numbers, so a target that was filled from an
	// older field by mistake cannot pass as zero.
	old_fill_unique();
	ACF_old_to_new(4);
	static const char* targets[] = {"size_x",  "size_z",      "has_SC_fd",  "has_stallwarn",
	                                "has_litemap_tex_1", "has_radar", "discarea", "prop_mass",
	                                "mi_prop_rpm", "engn_mass", "flapEQ", "slatEQ", "sbrkEQ",
	                                "in_downwash", "gear_ynodef"};
	for (const char* t : targets) {
		const rec_field* n = veh_field(t);
		ASSERT_NE(n, nullptr) << t;
		const unsigned char* b = veh_at(4, n);
		for (int k = 0; k < n->count * elem_bytes(n); k++) ASSERT_EQ(b[k], 0) << t << " byte " << k;
	}
}

// ---------------------------------------------------------------- edge cases of the conversion

struct edge {
	const char* what;
	// Slot of the aircraft: 0 is the user's own, a higher one is traffic.
	int p;
	std::function<void()> change;                // on old, after the sound fill
	std::function<void(const veh_struct&)> check;
};

static void run_edges(const std::vector<edge>& cases)
{
	for (const edge& c : cases) {
		SCOPED_TRACE(c.what);
		// The older record is built afresh for each case, but the slot still holds the result of
		// the case before. Checks for zero, such as props_linked after the twin rotor case, thus
		// also show that the conversion clears what an earlier aircraft left.
		old_fill_sound();
		c.change();
		ACF_old_to_new(c.p);
		c.check(veh[c.p]);
	}
}

TEST(OldConversion, DefaultsCockpitAndFixedValues)
{
	run_edges({
	    {"limits left zero get defaults", 0, [] { old.brake_co = -1.0f; },
	     [](const veh_struct& v) {
		     // The two values left at zero and the negative brake_co count as not set and are
		     // replaced.
		     EXPECT_EQ(v.Vle_kts, 999.0f);
		     EXPECT_EQ(v.roll_co, 0.025f);
		     EXPECT_EQ(v.brake_co, 0.75f);
	     }},
	    {"0.001 itself stays", 0, [] { old.Vle_kts = old.roll_co = old.brake_co = 0.001f; },
	     [](const veh_struct& v) {
		     // The lower edge of what counts as set: 0.001 is kept, where 0 and -1 in the case
		     // before were replaced.
		     EXPECT_EQ(v.Vle_kts, 0.001f);
		     EXPECT_EQ(v.roll_co, 0.001f);
		     EXPECT_EQ(v.brake_co, 0.001f);
	     }},
	    {"cockpit 9 on the user's", 0, [] { old.cockpit_type = 9; },
	     [](const veh_struct& v) {
		     // Cockpit kinds run from 0 to 7 and a kind outside wraps round by 8: 9 - 8 = 1.
		     EXPECT_EQ(v.cockpit_type, 1);
		     EXPECT_EQ(v.draw_out_geo_frnt_views, 1);
		     EXPECT_EQ(v.draw_out_geo_side_views, 1);
	     }},
	    {"cockpit 9 on traffic is wrapped too", 3, [] { old.cockpit_type = 9; },
	     [](const veh_struct& v) {
		     EXPECT_EQ(v.cockpit_type, 1);
		     EXPECT_EQ(v.draw_out_geo_side_views, 1);
	     }},
	    {"cockpit -1", 0, [] { old.cockpit_type = -1; },
	     [](const veh_struct& v) {
		     // Wraps from below too: -1 + 8 = 7. A plain remainder in C++ would leave -1, which is
		     // no legal kind.
		     EXPECT_EQ(v.cockpit_type, 7);
		     EXPECT_EQ(v.draw_out_geo_frnt_views, 0);
	     }},
	    {"fixed values", 0, [] { old.the_eqlbm = 3.0f, old.stall_warn_aoa = 22.0f, old.lan_lite_the_ref = 5.0f; },
	     [](const veh_struct& v) {
		     // The file's own 22 does not survive, nor does its 5 for lan_lite_the_ref below.
		     EXPECT_EQ(v.stall_warn_aoa, 10.0f);
		     EXPECT_EQ(v.vect_rate, 15.0f);
		     EXPECT_EQ(v.lan_lite_width, 20.0f);
		     EXPECT_EQ(v.lan_lite_power, 1.0f);
		     EXPECT_EQ(v.lan_lite_the_ref, -7.0f);
		     EXPECT_EQ(v.jett_is_water, 1);
		     EXPECT_EQ(v.starter_rat, 1.0f);
		     EXPECT_EQ(v.battery_rat, 1.0f);
		     EXPECT_EQ(v.idle_rat[0], 1.0f);
		     EXPECT_EQ(v.idle_rat[1], 1.0f);
	     }},
	    {"head-up display", 0, [] { old.HUD_type = 2, old.HUD_ctr_y = 300.0f; },
	     [](const veh_struct& v) {
		     EXPECT_EQ(v.has_HOOPS_HUD, 1);
		     // The older record has a single centre, which goes to element 0. Elements 1 to 7 get
		     // 555 and element 8 stays empty.
		     EXPECT_EQ(v.HUD_ctr_y[0], 300.0f);
		     for (int i = 1; i <= 7; i++) EXPECT_EQ(v.HUD_ctr_y[i], 555.0f);
		     EXPECT_EQ(v.HUD_ctr_y[8], 0.0f);
	     }},
	    {"head-up display kind 1", 0, [] { old.HUD_type = 1; },
	     [](const veh_struct& v) { EXPECT_EQ(v.has_HOOPS_HUD, 0); }},
	    {"signs and phasing", 0,
	     [] { old.vectarmY = 1.5f, old.vectarmZ = -2.0f, old.phase_tvect_out_at_90 = 1, old.phase_tvect_out_at_00 = 0; },
	     [](const veh_struct& v) {
		     // Both arms change sign on the way, in either direction: 1.5 becomes -1.5 and -2
		     // becomes 2.
		     EXPECT_EQ(v.vectarmY, -1.5f);
		     EXPECT_EQ(v.vectarmZ, 2.0f);
		     // One older flag answers for three axes and its meaning is turned round, from out to
		     // in: 1 at 90 gives three zeros, 0 at 00 gives three ones. Adding the flags tests the
		     // three together.
		     EXPECT_EQ(v.phase_ptch_tvect_in_at_90 + v.phase_roll_tvect_in_at_90 + v.phase_hdng_tvect_in_at_90, 0);
		     EXPECT_EQ(v.phase_ptch_tvect_in_at_00 + v.phase_roll_tvect_in_at_00 + v.phase_hdng_tvect_in_at_00, 3);
	     }},
	    {"fuselage and first gear", 0,
	     [] { old.body_X[36][19][17] = 4.5f, old.part_eq[52] = 1, old.gear_cyc_time[0] = 6.0f, old.gear_ynodef[52] = 0.3f; },
	     [](const veh_struct& v) {
		     EXPECT_EQ(v.body_X[44][19][17], 4.5f);
		     EXPECT_EQ(v.part_eq[67], 1);
		     // gear_cyc_time is counted from the first gear and not by part, so its element 0
		     // belongs to part 67. Sending index 0 through the part map would put it on part 0.
		     EXPECT_EQ(v.gear_cyctim[67], 6.0f);
		     // The older gear_ynodef arrives as gear_znodef, and the new field that bears the old
		     // name stays zero.
		     EXPECT_EQ(v.gear_znodef[67], 0.3f);
		     EXPECT_EQ(v.gear_ynodef[67], 0.0f);
	     }},
	});
}

TEST(OldConversion, TanksThrustPointsAndLinkedPropellers)
{
	run_edges({
	    {"no tanks", 0, [] { old.num_tanks = 0, old.cgZ = 1.25f; },
	     [](const veh_struct& v) {
		     // An aircraft without tanks gets one that holds all the fuel and sits at the centre
		     // of gravity.
		     EXPECT_EQ(v.num_tanks, 1);
		     EXPECT_EQ(v.tank_rat[0], 1.0f);
		     EXPECT_EQ(v.tank_Z[0], 1.25f);
	     }},
	    {"0.5 and 0.4 shared out", 0, [] { old.num_tanks = 2, old.tank_rat[0] = 0.5f, old.tank_rat[1] = 0.4f; },
	     [](const veh_struct& v) {
		     // The shares add up to 0.9, too far from 1, so they are replaced by equal ones.
		     // Scaling them would have given 0.556 and 0.444.
		     EXPECT_EQ(v.tank_rat[0], 0.5f);
		     EXPECT_EQ(v.tank_rat[1], 0.5f);
	     }},
	    {"0.6 and 0.396 stay", 0, [] { old.num_tanks = 2, old.tank_rat[0] = 0.6f, old.tank_rat[1] = 0.396f; },
	     [](const veh_struct& v) {
		     // The sum is 0.996, close enough to 1 for the shares to stay as they are.
		     EXPECT_EQ(v.tank_rat[0], 0.6f);
		     EXPECT_EQ(v.tank_rat[1], 0.396f);
	     }},
	    {"three tanks of 0.5", 0, [] { old.num_tanks = 3, old.tank_rat[0] = old.tank_rat[1] = old.tank_rat[2] = 0.5f; },
	     [](const veh_struct& v) { for (int t = 0; t < 3; t++) EXPECT_FLOAT_EQ(v.tank_rat[t], 1.0f / 3.0f); }},
	    {"twin rotor, one engine", 0,
	     [] {
		     old.ac_type = 1, old.num_engines = 1, old.gear_rat = 6.0f, old.tail_or_main_omegarat = 4.0f;
		     old.prop_type[0] = 5, old.prop_type[1] = 5, old.prop_type[2] = 3, old.engn_type[1] = 1;
	     },
	     [](const veh_struct& v) {
		     // One engine drives two rotors, so the thrust points outnumber the engines.
		     EXPECT_EQ(v.num_thrustpoints, 2);
		     EXPECT_EQ(v.props_linked, 1);
		     // The clutch is set for all eight places, not just for the two in use.
		     for (int e = 0; e < 8; e++) EXPECT_EQ(v.prop_clutch_EQ[e], 1);
		     // The propellers of kind 5 have their gear divided by the rotor ratio, 6 / 4 = 1.5,
		     // while the one of kind 3 beside them keeps the 6.
		     EXPECT_EQ(v.prop_gear_rat[0], 1.5f);
		     EXPECT_EQ(v.prop_gear_rat[1], 1.5f);
		     EXPECT_EQ(v.prop_gear_rat[2], 6.0f);
	     }},
	    {"zero rotor ratio leaves the gear undivided", 0,
	     [] { old.ac_type = 2, old.num_engines = 1, old.gear_rat = 6.0f, old.tail_or_main_omegarat = 0.0f, old.prop_type[0] = 3; },
	     [](const veh_struct& v) {
		     // Dividing 6 by a ratio of 0 would give infinity, and by NaN another NaN. The
		     // division is skipped for both, as such a value would spread into whatever is
		     // computed from the gear.
		     EXPECT_EQ(v.prop_gear_rat[0], 6.0f);
		     EXPECT_TRUE(std::isfinite(v.prop_gear_rat[0]));
	     }},
	    {"NaN rotor ratio leaves the gear undivided", 0,
	     [] { old.ac_type = 2, old.num_engines = 1, old.gear_rat = 6.0f, old.tail_or_main_omegarat = NAN, old.prop_type[0] = 7; },
	     [](const veh_struct& v) { EXPECT_EQ(v.prop_gear_rat[0], 6.0f); }},
	    {"single engine, nothing linked", 0, [] { old.num_engines = 1; },
	     [](const veh_struct& v) {
		     EXPECT_EQ(v.num_thrustpoints, 1);
		     EXPECT_EQ(v.props_linked, 0);
		     EXPECT_EQ(v.prop_clutch_EQ[0], 0);
	     }},
	    {"pre-rotate button links", 0, [] { old.num_engines = 1, old.ins_type[120] = 15; },
	     [](const veh_struct& v) { EXPECT_EQ(v.props_linked, 1); }},
	    {"reversers from the first engine", 0, [] { old.revthrust_eq[0] = 1, old.revthrust_eq[1] = 0, old.reversed_pitch[0] = -12.0f; },
	     [](const veh_struct& v) {
		     // Two per-engine fields shrink to one value each and engine 0 decides: the 0 of
		     // engine 1 is ignored.
		     EXPECT_EQ(v.rev_thrust_EQ, 1);
		     EXPECT_EQ(v.reversed_pitch, -12.0f);
	     }},
	    {"movable tails", 0, [] { old.hstb_trim_dn = 2.0f, old.hstab_type = 1, old.vstab_type = 1; },
	     [](const veh_struct& v) {
		     for (int k = 0; k < 10; k++) {
			     // The entries are flags, so a sum of 2 means that both halves of the tail move.
			     // Trim and elevator go to parts 16 and 17, the rudder to 18 and 19.
			     EXPECT_EQ(v.inc_trim[16][k] + v.inc_trim[17][k], 2);
			     EXPECT_EQ(v.inc_elev[16][k] + v.inc_elev[17][k], 2);
			     EXPECT_EQ(v.inc_rudd[18][k] + v.inc_rudd[19][k], 2);
		     }
		     // Samples from surfaces that must not move: part 15 beside the tail, and the two
		     // halves each with the other's control.
		     EXPECT_EQ(v.inc_trim[15][0] + v.inc_elev[18][0] + v.inc_rudd[16][0], 0);
	     }},
	});
}

TEST(OldConversion, CollectiveFansAndPropellerKinds)
{
	run_edges({
	    {"rotor on a piston engine gets a collective", 0,
	     [] { old.num_engines = 1, old.engn_type[0] = 1, old.prop_type[0] = 3, old.ins_type[10] = 48, old.ins_type[20] = 48; },
	     [](const veh_struct& v) {
		     // Two slots hold kind 48. The later one, slot 20, is turned into kind 60 and slot 10
		     // keeps its instrument; the next case shows that nothing is converted when a 60 is
		     // already on the panel.
		     EXPECT_EQ(v.ins_type[10], 48);
		     EXPECT_EQ(v.ins_type[20], 60);
	     }},
	    {"a collective already there", 0,
	     [] { old.num_engines = 1, old.engn_type[0] = 1, old.prop_type[0] = 3, old.ins_type[10] = 48, old.ins_type[20] = 48, old.ins_type[190] = 60; },
	     [](const veh_struct& v) { EXPECT_EQ(v.ins_type[20], 48); }},
	    {"a rotor on a jet needs none", 0,
	     [] { old.num_engines = 1, old.engn_type[0] = 4, old.prop_type[0] = 3, old.ins_type[20] = 48; },
	     [](const veh_struct& v) { EXPECT_EQ(v.ins_type[20], 48); }},
	    {"lift fans", 0,
	     [] { old.num_engines = 3, old.engn_type[0] = 2, old.engn_type[1] = 8, old.engn_type[2] = 8; },
	     [](const veh_struct& v) {
		     // The two engines of kind 8 are taken off the engine count, 3 - 2 = 1, yet remain as
		     // thrust points with propeller kind 6 and keep their engine kind.
		     EXPECT_EQ(v.num_engines, 1);
		     EXPECT_EQ(v.num_thrustpoints, 3);
		     EXPECT_EQ(v.prop_type[1], 6);
		     EXPECT_EQ(v.prop_type[2], 6);
		     EXPECT_EQ(v.engn_type[2], 8);
	     }},
	    {"jets and a wild propeller kind", 0,
	     [] { old.num_engines = 2, old.engn_type[0] = 5, old.prop_type[0] = 1, old.engn_type[1] = 0, old.prop_type[1] = 9; },
	     [](const veh_struct& v) {
		     // The jet's propeller kind is overruled by 8 although the file said 1; the kind 9 on
		     // the other engine becomes 7.
		     EXPECT_EQ(v.prop_type[0], 8);
		     EXPECT_EQ(v.prop_type[1], 7);
	     }},
	});
}

TEST(OldConversion, JetTestReadsTheRecordAloneNotTheSlotsLiveState)
{
	old_fill_sound();
	old.num_engines = 2;
	old.engn_type[0] = old.engn_type[1] = 4;
	old.hide_prop_at_90_vect = 1;
	flt[0].fail_stat[62] = 6;               // engine 0 came off in the last flight
	flt[0].vert_disc_cant_vector[1] = 90.0f;  // engine 1's disc stood upright
	ACF_old_to_new(0);
	// Both engines are of kind 4 and must come out as jets, whatever slot 0 went through in its
	// last flight.
	EXPECT_EQ(veh[0].prop_type[0], 8);
	EXPECT_EQ(veh[0].prop_type[1], 8);
	// flt is shared by the tests that follow, so the two values are put back.
	flt[0].fail_stat[62] = 0;
	flt[0].vert_disc_cant_vector[1] = 0.0f;
}

// ---------------------------------------------------------------- steering gear

struct gear {
	int n, type, steers;
	// zarm is measured along the length, with negative values ahead of the centre of gravity; lon
	// is the angle of the leg in degrees.
	float zarm, lon, yarm;
};

// A design with the given gears, extended, 1 m legs, centre of gravity at 0.
static void set_gears(veh_struct& v, std::initializer_list<gear> gears)
{
	// Clears the whole slot, so parts that are not listed are absent and the centre of gravity is
	// at 0. Values set by a test itself must therefore come after this call.
	memset(&v, 0, sizeof(v));
	for (const gear& g : gears) {
		v.part_eq[g.n] = 1;
		v.gear_type[g.n] = g.type;
		v.gear_steers[g.n] = g.steers;
		v.Zarm[g.n] = g.zarm;
		v.Yarm[g.n] = g.yarm;
		v.gear_leglen[g.n] = 1.0f;
		v.gear_deploy[g.n] = 1.0f;
		// gear_lonN is the angle now and gear_lonE the one when extended. Both get the same value,
		// so the leg starts out in its extended position.
		v.gear_lonN[g.n] = v.gear_lonE[g.n] = g.lon;
	}
}

TEST(OldSteering, WhichGearSteers)
{
	struct {
		const char* what;
		// The leg counts towards the wheel's place: 0.2 m behind with a 1 m leg swung 60 degrees
		// forward puts the wheel at 0.2 - 0.87 = -0.67, ahead of the centre of gravity, so that
		// gear steers.
		std::initializer_list<gear> gears;
		int steers[6];  // parts 67 to 72
		// The last gear marked in the file, 69 when 67 and 69 are marked, or 67 when none is. It
		// does not follow the choice made for unmarked gears: the tail wheel at 69 steers while
		// this stays 67.
		int steer_gear;
	} cases[] = {
	    {"tricycle", {{67, 2, 0, -3.0f, 0, -1}, {68, 2, 0, 0.5f, 0, -1}, {69, 2, 0, 0.5f, 0, -1}}, {1, 0, 0, 0, 0, 0}, 67},
	    {"marked 67 and 69", {{67, 2, 1, -3.0f, 0, -1}, {68, 2, 0, 0.5f, 0, -1}, {69, 2, 1, 0.5f, 0, -1}}, {1, 0, 1, 0, 0, 0}, 69},
	    {"type 1 ahead never steers", {{67, 1, 0, -3.0f, 0, -1}, {68, 2, 0, 0.5f, 0, -1}}, {0, 0, 0, 0, 0, 0}, 67},
	    {"leg swung forward", {{67, 2, 0, 0.2f, 60.0f, -1}, {68, 2, 0, 0.5f, 0, -1}, {69, 2, 0, 0.5f, 0, -1}}, {1, 0, 0, 0, 0, 0}, 67},
	    {"tail wheel", {{67, 2, 0, -0.4f, 0, -1}, {68, 2, 0, -0.4f, 0, -1}, {69, 2, 0, 5.0f, 0, -0.5f}}, {0, 0, 1, 0, 0, 0}, 67},
	};
	for (auto& c : cases) {
		SCOPED_TRACE(c.what);
		set_gears(veh[5], c.gears);
		veh[5].strut_comp[69] = 0.2f;
		ACF_update(5);
		for (int n = 67; n <= 72; n++) EXPECT_EQ(veh[5].gear_steers[n], c.steers[n - 67]) << n;
		EXPECT_EQ(veh[5].steer_gear, c.steer_gear);
	}
	// A marked gear is put in its extended state.
	set_gears(veh[5], {{69, 2, 1, 0.5f, 0, -1}});
	veh[5].gear_deploy[69] = 0.3f;
	veh[5].strut_comp[69] = 0.2f;
	veh[5].gear_latE[69] = 4.0f;
	// Differs from gear_lonE, which is 0, so the 0 expected below shows that the extended angle
	// was copied over. The 4 in gear_latE does the same for the other angle and tells copying from
	// clearing.
	veh[5].gear_lonN[69] = 80.0f;
	ACF_update(5);
	EXPECT_EQ(veh[5].gear_deploy[69], 1.0f);
	EXPECT_EQ(veh[5].strut_comp[69], 0.0f);
	EXPECT_EQ(veh[5].gear_latN[69], 4.0f);
	EXPECT_EQ(veh[5].gear_lonN[69], 0.0f);
}

// ---------------------------------------------------------------- files

TEST_F(OldAircraft, EachVersionInEitherByteOrderReadsTheSame)
{
	for (int version : {600, 626}) {
		SCOPED_TRACE(version);
		old_fill_unique();
		// Empties what lies beyond the end of a version-600 record, so that old holds no more than
		// such a file can carry.
		if (version == 600) memset((char*)&old + OLD_V600_BYTES, 0, OLD_RECORD_BYTES - OLD_V600_BYTES);
		strcpy(old.Rafl0[3], "a foil name of 39 characters..........");
		memset(old.wpn_name[2], 'w', 499);
		// Both images come from the same contents of old and must be made before the first read,
		// since reading overwrites that record.
		std::vector<unsigned char> le = OLDIMG_file(version, 0), be = OLDIMG_file(version, 1);
		ASSERT_EQ(read_old("le.acf", le, 1), 1);
		ASSERT_EQ(read_old("be.acf", be, 2), 1);
		EXPECT_EQ(veh[1].is_APL, 0);
		EXPECT_NE(veh[2].is_APL, 0) << "the mark stays until the aircraft is written";
		// The mark is the one field in which the two slots may differ; with it cleared, the loop
		// can compare each field without an exception.
		veh[2].is_APL = 0;
		for (int i = 0; i < veh_field_count; i++) {
			const rec_field& f = veh_fields[i];
			ASSERT_EQ(memcmp(veh_at(1, &f), veh_at(2, &f), f.count * elem_bytes(&f)), 0) << f.name;
		}
		EXPECT_STREQ(veh[2].Rafl0[3], "a foil name of 39 characters..........");
		if (version == 626) {
			EXPECT_EQ(strlen(veh[2].wpn_name[2]), 499u);
			EXPECT_EQ(veh[2].gear_steers[new_en(56)], (unsigned char)old.gear_steers[56]);
		}
		// The older panel has 200 slots and the current one 300; the added ones must be empty, not
		// kind 0.
		for (int s = 200; s < 300; s++) ASSERT_EQ(veh[1].ins_type[s], -1) << s;
	}
}

TEST_F(OldAircraft, Version700PanelIsReLaid)
{
	acf_sound_design(1, folder, "x.acf");
	veh_struct& v = veh[1];
	for (int s = 0; s < 200; s++) {
		v.ins_type[s] = s == 150 ? 77 : -1;
		// Each slot gets values of its own, so an entry read from the wrong place shows: slot 150
		// must return 151, 300 and 450.
		v.ins_size[s] = 1.0f + s;
		v.ins_x[s] = 2.0f * s;
		v.ins_y[s] = 3.0f * s;
	}
	// Kinds 195 and 204 are both folded into 193, while 192 below and 206 above them must come
	// through unchanged.
	v.ins_type[3] = 195;
	v.ins_type[4] = 204;
	v.ins_type[5] = 206;
	v.ins_type[6] = 192;
	struct {
		// The setting is renumbered: 1 becomes 0 and 2 becomes 1, while 0 and 3 stay as they are.
		int hud, want;
	} huds[] = {{1, 0}, {2, 1}, {0, 0}, {3, 3}};
	for (auto& h : huds)
		for (int big : {0, 1}) {
			SCOPED_TRACE(std::to_string(h.hud) + (big ? " big" : " little"));
			veh[1].has_HOOPS_HUD = h.hud;
			ASSERT_EQ(read_old("v700.acf", OLDIMG_v700_file(1, big, 0x7f), 2), 1);
			const veh_struct& r = veh[2];
			EXPECT_EQ(r.has_HOOPS_HUD, h.want);
			EXPECT_EQ(r.ins_type[150], 77);
			EXPECT_EQ(r.ins_size[150], 151.0f);
			EXPECT_EQ(r.ins_x[150], 300.0f);
			EXPECT_EQ(r.ins_y[150], 450.0f);
			EXPECT_EQ(r.ins_type[3], 193);
			EXPECT_EQ(r.ins_type[4], 193);
			EXPECT_EQ(r.ins_type[5], 206);
			EXPECT_EQ(r.ins_type[6], 192);
			// These slots do not exist in a version-700 panel, so type, size and place must be set
			// by the reader and not left over from the round before.
			for (int s = 200; s < 300; s++) {
				ASSERT_EQ(r.ins_type[s], -1) << s;
				ASSERT_EQ(r.ins_size[s], 0.0f) << s;
				ASSERT_EQ(r.ins_x[s], 0.0f) << s;
				ASSERT_EQ(r.ins_y[s], 0.0f) << s;
			}
			EXPECT_STREQ(r.tailnum, "N123AB");
			EXPECT_EQ(r.m_max, 900.0f);
		}
}

TEST_F(OldAircraft, OtherVersionsAreNotOlderFiles)
{
	std::vector<unsigned char> bytes;
	OLDIMG_header(&bytes, 650, 0);
	// The body has its full length after the 5 header bytes, so the refusal can come from the
	// version alone. The older reader gives no notice for it; that is left to IO_acf.
	bytes.resize(OLD_RECORD_BYTES + 5, 0);
	EXPECT_EQ(read_old("v650.acf", bytes, 1), 0);
	EXPECT_TRUE(acf_alerts.empty());
}

TEST_F(OldAircraft, SoundOlderFilesLoadThroughTheReader)
{
	for (int version : {600, 626}) {
		old_fill_sound();
		// The comparison serves as the byte order: the version-600 file is little-endian, the
		// version-626 one big-endian.
		ASSERT_EQ(load("sound.acf", OLDIMG_file(version, version == 626), 1), 1) << version;
		EXPECT_TRUE(acf_alerts.empty()) << (acf_alerts.empty() ? "" : acf_alerts[0].lines[0]);
		EXPECT_STREQ(veh[1].tailnum, "N600AB");
		EXPECT_EQ(veh[1].part_eq[44], 1);
		EXPECT_STREQ(veh[1].name, "sound.acf");
	}
}

TEST_F(OldAircraft, BadFilesAreRefusedAndKeepNothing)
{
	old_fill_sound();
	// The images are taken while old still holds the sound design, because the lambda below
	// rewrites it for each damaged file.
	std::vector<unsigned char> v600 = OLDIMG_file(600, 0), v626 = OLDIMG_file(626, 0);
	acf_sound_design(1, folder, "x.acf");
	std::vector<unsigned char> v700 = OLDIMG_v700_file(1, 0, 0);
	auto cut = [](std::vector<unsigned char> b, size_t n) {
		b.resize(n);
		return b;
	};
	auto with = [](std::function<void()> f) {
		// Starts from a sound record each time, so each file has a single fault and the notice can
		// be put down to it.
		old_fill_sound();
		f();
		return OLDIMG_file(626, 0);
	};
	struct {
		const char* what;
		std::vector<unsigned char> bytes;
		const char* alert;  // first line, or empty when the file is mended
	} cases[] = {
	    {"600 one byte short", cut(v600, v600.size() - 1), ACF_ALERT_SHORT},
	    {"626 one byte short", cut(v626, v626.size() - 1), ACF_ALERT_SHORT},
	    {"700 one byte short", cut(v700, v700.size() - 1), ACF_ALERT_SHORT},
	    {"626 header only", cut(v626, 5), ACF_ALERT_SHORT},
	    {"engines 9", with([] { old.num_engines = 9; }), ACF_ALERT_LIMITS},
	    {"engines -1", with([] { old.num_engines = -1; }), ACF_ALERT_LIMITS},
	    {"tanks 4", with([] { old.num_tanks = 4; }), ACF_ALERT_LIMITS},
	    {"tanks huge", with([] { old.num_tanks = 1 << 30; }), ACF_ALERT_LIMITS},
	    {"flap detents 9", with([] { old.flap_detents = 9; }), ACF_ALERT_LIMITS},
	};
	for (auto& c : cases) {
		SCOPED_TRACE(c.what);
		acf_alerts.clear();
		EXPECT_EQ(load("bad.acf", c.bytes, 2), 0);
		ASSERT_EQ(acf_alerts.size(), 1u);
		EXPECT_EQ(acf_alerts[0].lines[0], c.alert);
		EXPECT_EQ(veh[2].tailnum[0], 0) << "nothing of the file is kept";
		EXPECT_EQ(veh[2].m_max, 0.0f);
		EXPECT_STREQ(veh[2].name, "bad.acf");
	}
	// An unknown version is not an older file either: refused with the wrong-version notice,
	// nothing kept.
	std::vector<unsigned char> v650 = v626;
	// The version follows the header letter, lowest byte first: 650 is 2 * 256 + 138, so the bytes
	// are 138 and 2. The two upper bytes are already zero from 626.
	v650[1] = 650 & 0xff, v650[2] = 650 >> 8;
	acf_alerts.clear();
	EXPECT_EQ(load("v650.acf", v650, 2), 0);
	ASSERT_EQ(acf_alerts.size(), 1u);
	EXPECT_EQ(acf_alerts[0].type, 16);
	EXPECT_EQ(acf_alerts[0].lines[0], ACF_ALERT_VERSION);
	EXPECT_EQ(veh[2].tailnum[0], 0);
}

TEST_F(OldAircraft, UnterminatedTextsAreCutAtTheirFieldsEnd)
{
	old_fill_sound();
	// Fills the field to its last byte and leaves no room for the terminator. The reader must give
	// up the last character, so 40 become 39 and the 500 of the longer texts become 499.
	memset(old.tailnum, 'T', 40);
	memset(old.descrip, 'D', 500);
	memset(old.Rafl1[36], 'R', 40);
	memset(old.wpn_name[23], 'W', 500);
	ASSERT_EQ(read_old("long.acf", OLDIMG_file(626, 0), 1), 1);
	EXPECT_EQ(strlen(veh[1].tailnum), 39u);
	EXPECT_EQ(strlen(veh[1].descrip), 499u);
	EXPECT_EQ(strlen(veh[1].Rafl1[44]), 39u);
	EXPECT_EQ(strlen(veh[1].wpn_name[23]), 499u);
	EXPECT_EQ(veh[1].Tafl0[44][0], 0) << "no text runs into the next";
}

TEST_F(OldAircraft, Version600NeverInheritsAnEarlierVersion626Read)
{
	old_fill_sound();
	strcpy(old.wpn_name[0], "bomb.wpn");
	old.cus_rnd_use[4] = 1;
	old.win_hook_Z = 2.5f;
	ASSERT_EQ(read_old("v626.acf", OLDIMG_file(626, 0), 1), 1);
	ASSERT_STREQ(veh[1].wpn_name[0], "bomb.wpn");
	old_fill_sound();
	// The image is made before old is filled with other values, so those exist in memory but not
	// in the file.
	std::vector<unsigned char> v600 = OLDIMG_file(600, 0);
	old_fill_unique();  // whatever the buffer held before the read
	ASSERT_EQ(read_old("v600.acf", v600, 1), 1);
	// These fields were set by the version-626 read and by the fill. Zero here means that the
	// reader cleared the record before it laid the shorter one over it.
	EXPECT_EQ(veh[1].wpn_name[0][0], 0);
	EXPECT_EQ(veh[1].cus_rnd_use[4], 0);
	EXPECT_EQ(veh[1].win_hook_Z, 0.0f);
	EXPECT_STREQ(veh[1].tailnum, "N600AB");
}

// ---------------------------------------------------------------- round trip of the trainer

// The shipped trainer written as a version-626 and a version-700 file converts to the values of
// its current file, and its build-up gives the same mass, wing area and static margin.
class OldTrainer : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		CON_set_conversions();
		// Stored ahead of the early return below, because the teardown puts the path back even for
		// a skipped test.
		saved_app = app_path;
		folder = acf_make_program_folder();
		fs::path install(VL_INSTALL_DIR);
		trainer = install / "Aircraft" / "General Aviation" / "172SP" / "172SP.acf";
		if (!fs::exists(trainer) || !fs::exists(install / "Airfoils") || !fs::exists(install / "Resources")) {
			trainer.clear();  // the installation is not assembled: the test is skipped
			return;
		}
		fs::create_directory_symlink(install / "Resources", folder + "Resources");
		for (const auto& e : fs::directory_iterator(install / "Airfoils"))
			fs::copy_file(e.path(), folder + "Airfoils/" + e.path().filename().string());
		// Copied, not linked: an aircraft path that leads out of the program folder through a link
		// is refused.
		fs::copy_file(trainer, folder + "Aircraft/172SP.acf");
		HL_set_paths(folder);
		acf_old_reader = OLD_IO_acf;
		acf_record_alerts();
		// Has to be chosen before SOUND_init, which then starts on the loopback.
		SYS_SoundUseLoopback(22050);
		sound_ok = SOUND_init();
	}
	void TearDown() override
	{
		// Stays 0 when the setup returned early, so sound that was never started is not closed.
		if (sound_ok) SOUND_close();
		acf_old_reader = nullptr;
		acf_stop_alerts();
		HL_set_paths(saved_app);
		initpln_clear(0);
		std::error_code ec;
		fs::remove_all(folder, ec);
	}
	std::string acf_path(const std::string& file) { return folder + "Aircraft/" + file; }
	void aim(int p, const std::string& file)
	{
		memset(veh[p].path, 0, 500);
		memset(veh[p].name, 0, 500);
		snprintf(veh[p].path, 500, "%sAircraft/%s", folder.c_str(), file.c_str());
		snprintf(veh[p].name, 500, "%s", file.c_str());
	}
	struct built {
		float m_empty, m_max, wing_area, margin;
	};
	// Loads the file as the user's aircraft in slot 0 and gathers the figures to compare. Slots 1
	// and 2 are left to the field comparison.
	built build(const std::string& file)
	{
		aim(0, file);
		load_plane(0);
		built b{veh[0].m_empty, veh[0].m_max, 0.0f, 0.0f};
		// Adds up the element areas of parts 8 to 15, each over its own number of elements.
		for (int n = 8; n <= 15; n++)
			for (int k = 0; k < veh[0].els[n]; k++) b.wing_area += veh[0].s[n][k];
		// Wanted by the call as a second result, but not compared.
		float delta = 0.0f;
		INITPLN_static_margins(&b.margin, &delta);
		return b;
	}
	std::string saved_app, folder;
	fs::path trainer;
	int sound_ok = 0;
};

TEST_F(OldTrainer, Versions626And700ConvertAndBuildAsTheCurrentFile)
{
	if (trainer.empty()) GTEST_SKIP() << "no assembled installation with the trainer";
	aim(1, "172SP.acf");
	ASSERT_EQ(IO_acf(0, 1, 0), 1);
	// Turns the loaded trainer back into an older record, so both files made from it carry the
	// current file's values and any difference after reading comes from the conversion.
	OLDIMG_from_record(1);
	acf_write_bytes(acf_path("172SP_626.acf"), OLDIMG_file(626, 0));
	acf_write_bytes(acf_path("172SP_700.acf"), OLDIMG_v700_file(1, 1, 0));
	for (const char* file : {"172SP_626.acf", "172SP_700.acf"}) {
		SCOPED_TRACE(file);
		aim(2, file);
		ASSERT_EQ(IO_acf(0, 2, 0), 1);
		EXPECT_TRUE(acf_alerts.empty()) << acf_alerts[0].lines[0] << " " << acf_alerts[0].lines[2];
		for (int i = 0; i < old_field_count; i++) {
			const rec_field* o = &old_fields[i];
			const rec_field* n = veh_field(o->name);
			if (!n || not_carried.count(o->name) || by_rule.count(o->name) || o->kind != n->kind) continue;
			// The panel loses its slots from 200 on; the big-endian file keeps its mark.
			if (std::string(o->name) == "ins_type" || std::string(o->name) == "is_APL") continue;
			int bytes = o->count * elem_bytes(o);
			// Just the parts that exist in the older record are compared, each at its new number.
			// The other 16 cannot have come through a version-626 file.
			if (o->count % 57 == 0 && n->count == o->count / 57 * 73) {
				int per = bytes / 57;
				for (int j = 0; j < 57; j++)
					ASSERT_EQ(memcmp(veh_at(1, n) + new_en(j) * per, veh_at(2, n) + new_en(j) * per, per), 0)
					    << o->name << " part " << new_en(j);
			} else {
				EXPECT_EQ(memcmp(veh_at(1, n), veh_at(2, n), bytes), 0) << o->name;
			}
		}
		// The loop above finds fields by a shared name and so passes over the renamed ones.
		for (auto& r : renamed) {
			const rec_field* n = veh_field(r.to);
			EXPECT_EQ(memcmp(veh_at(1, n) + 4 * r.to_el, veh_at(2, n) + 4 * r.to_el, 4 * r.count), 0) << r.to;
		}
		// Fields that the conversion sets by rule, for which the trainer must still end up with
		// the current values.
		EXPECT_EQ(memcmp(veh[1].prop_type, veh[2].prop_type, sizeof(veh[1].prop_type)), 0);
		EXPECT_EQ(memcmp(veh[1].tank_rat, veh[2].tank_rat, sizeof(veh[1].tank_rat)), 0);
		EXPECT_EQ(memcmp(veh[1].gear_steers, veh[2].gear_steers, sizeof(veh[1].gear_steers)), 0);
	}
	built current = build("172SP.acf");
	// Without these two checks a build that came to nothing would match another empty one below.
	EXPECT_GT(current.wing_area, 0.0f);
	EXPECT_GT(current.margin, 0.0f);
	for (const char* file : {"172SP_626.acf", "172SP_700.acf"}) {
		SCOPED_TRACE(file);
		acf_alerts.clear();
		built b = build(file);
		EXPECT_TRUE(acf_alerts.empty()) << acf_alerts[0].lines[0];
		// The build-up runs through many float operations, so equality is taken to within a few
		// rounding steps.
		EXPECT_FLOAT_EQ(b.m_empty, current.m_empty);
		EXPECT_FLOAT_EQ(b.m_max, current.m_max);
		EXPECT_FLOAT_EQ(b.wing_area, current.wing_area);
		EXPECT_FLOAT_EQ(b.margin, current.margin);
	}
}

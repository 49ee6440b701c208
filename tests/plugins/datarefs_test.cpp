// The data references as the scripted test manager receives them: how many, in which order,
// with which accessors, what reading and writing them does to the records, and that bad
// writes (out of the readers' limits, not finite, into addresses or past the airfoils) are
// refused or ignored without touching memory beside the field.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "host/VLDataRefs.h"
#include "host/VLPHost.h"
#include "plugins/VLPluginGlue.h"
#include "tests/plugins/manager/vlhm_test_ref.h"
#include "tests/plugins/support/error_output.h"
#include "tests/plugins/support/plugin_hooks.h"

namespace fs = std::filesystem;

namespace {

// A registration as the test manager keeps it.
using ref_t = vlhm_test_ref_t;

// Runs the real host with a test plug-in manager loaded from a temporary program folder. The
// manager keeps each registration it receives, and the tests fetch those through its exported
// functions and call the accessors as a plug-in would.
class DataRefs : public ::testing::Test {
protected:
	fs::path root;
	std::string errfile;
	void SetUp() override
	{
		// The records are global and shared by the tests, so they are zeroed first. menu_up has to
		// be set to -1 after that, or the memset would leave it at 0.
		std::memset(&mnw, 0, sizeof(mnw));
		std::memset(&nav, 0, sizeof(nav));
		std::memset(&net, 0, sizeof(net));
		std::memset(&atm, 0, sizeof(atm));
		std::memset(&ren, 0, sizeof(ren));
		std::memset(static_cast<void*>(flt), 0, sizeof(flt));
		std::memset(static_cast<void*>(veh), 0, sizeof(veh));
		mnw.menu_up = -1;
		plugin_keys_sent.clear();
		errfile = ::testing::TempDir() + "vlrefs_error_" + std::to_string(::getpid()) + ".out";
		// Opened before the host starts, so that refusals made while starting are caught as well.
		xer.open(errfile);
		root = fs::path(::testing::TempDir()) / ("vlrefs_" + std::to_string(::getpid()));
		// copy_file fails when its target exists, so a folder left by an earlier run with the same
		// process id must go first.
		fs::remove_all(root);
		fs::create_directories(root / "Resources" / "plugins");
		fs::copy_file(std::string(VLHM_TEST_DIR) + "/vlhm_full.so",
		              root / "Resources" / "plugins" / "VLHM.so");
		// The host functions have to be installed before the plug-ins are initialized, since that
		// step starts the host and loads the manager.
		VLP_install_host(VLHOST_start, VLHOST_shutdown);
		std::string folder = root.string() + "/";
		VLPInitializePlugins(folder.data());
		ASSERT_NE(VLHOST_manager_handle(), nullptr);
	}
	void TearDown() override
	{
		// The reverse of SetUp: the shutdown runs while the host functions are still installed,
		// and the folder goes only after the library in it is finished with.
		VLPShutdownPlugins();
		VLP_install_host(nullptr, nullptr);
		fs::remove_all(root);
		xer.close();
		fs::remove(errfile);
	}
	template <class F> F fn(const char* name)
	{
		// Nothing checks F against the exported function, so it must match its C signature
		// exactly. An unknown name gives a null pointer, and calling that crashes.
		return reinterpret_cast<F>(dlsym(VLHOST_manager_handle(), name));
	}
	int count() { return fn<int (*)()>("vlhm_test_ref_count")(); }
	const ref_t* at(int i) { return fn<const ref_t* (*)(int)>("vlhm_test_ref_at")(i); }
	const ref_t& ref(const char* name)
	{
		const ref_t* r = fn<const ref_t* (*)(const char*)>("vlhm_test_ref")(name);
		// A reference cannot be null, so an unknown name throws; the test framework reports that
		// as a failure of this test.
		if (!r) throw std::runtime_error(std::string("no reference ") + name);
		return *r;
	}
	// These four helpers call their accessor without a null check, so each fits only references
	// that have it: a plain float reference, for example, has no gi.
	int geti(const char* n) { const ref_t& r = ref(n); return r.gi(r.read_ctx); }
	void seti(const char* n, int v) { const ref_t& r = ref(n); r.si(r.write_ctx, v); }
	float getf(const char* n) { const ref_t& r = ref(n); return r.gf(r.read_ctx); }
	void setf(const char* n, float v) { const ref_t& r = ref(n); r.sf(r.write_ctx, v); }
	std::string error_out() { return PLUGT_error_out(errfile); }
};

}  // namespace

TEST_F(DataRefs, EveryTableIsRegisteredInOrderWithTheAccessorsOfItsKind)
{
	// This is the sum of the rows in the table below, so adding a reference means changing both.
	ASSERT_EQ(count(), 1598);
	EXPECT_EQ(VLDataRefs_count(), 1598);
	// Tables in registration order: rows, kinds, and which accessor pairs are present
	// (int, float, double, int array, float array, bytes).
	struct {
		const char* table;
		// Kinds are bits: 1 int, 2 float, 4 double, 8 float array, 16 int array, 32 bytes. Doubles
		// have 6 = 2 + 4, so their pairs string 011000 shows both float and double accessors.
		int rows, kinds;
		const char* pairs;
	} tables[] = {
	    {"ints", 459, 1, "100000"},         {"floats", 679, 2, "010000"},
	    {"doubles", 60, 6, "011000"},       {"float arrays", 218, 8, "000010"},
	    {"int arrays", 51, 16, "000100"},   {"byte arrays", 11, 32, "000001"},
	    {"offset floats", 81, 8, "000010"}, {"offset ints", 6, 16, "000100"},
	    {"computed ints", 15, 1, "100000"}, {"computed floats", 13, 2, "010000"},
	    {"computed float arrays", 5, 8, "000010"},
	};
	std::set<std::string> names;
	// Runs on across the tables instead of restarting, so it is the registration index: the floats
	// start at 459, right after the ints.
	int i = 0;
	for (const auto& t : tables) {
		for (int k = 0; k < t.rows; k++, i++) {
			const ref_t* r = at(i);
			ASSERT_NE(r, nullptr);
			names.insert(r->name);
			EXPECT_EQ(r->kinds, t.kinds) << t.table << " " << r->name;
			EXPECT_EQ(r->writable, 1) << r->name;
			EXPECT_EQ(r->read_ctx, r->write_ctx) << r->name;
			std::string pairs;
			for (auto [g, s] : {std::pair<const void*, const void*>{(void*)r->gi, (void*)r->si},
			                    {(void*)r->gf, (void*)r->sf}, {(void*)r->gd, (void*)r->sd},
			                    {(void*)r->gvi, (void*)r->svi}, {(void*)r->gvf, (void*)r->svf},
			                    {(void*)r->gb, (void*)r->sb}}) {
				// Reading and writing come together: an accessor pair is present whole or not at
				// all.
				EXPECT_EQ(g == nullptr, s == nullptr) << r->name;
				pairs += g ? '1' : '0';
			}
			EXPECT_EQ(pairs, t.pairs) << t.table << " " << r->name;
		}
	}
	// The set drops repeated names, so a duplicate would make it smaller than the number of
	// references, and a lookup by name would be ambiguous.
	EXPECT_EQ(names.size(), 1598u) << "names are unique";
	EXPECT_STREQ(at(0)->name, "sim/aircraft/view/acf_asi_kts");
	EXPECT_STREQ(at(1597)->name, "sim/flightmodel/engine/ENGN_oil_temp");
	EXPECT_EQ(at(1598), nullptr);
}

TEST_F(DataRefs, ReadsAndWritesReachTheirFields)
{
	// Scalars, by name: reading after a record write, writing into the record.
	flt[0].alpha = 4.5f;
	// The number in plane3_the is the index of the record.
	flt[3].the = -7.25f;
	veh[0].flap_type = 2;
	flt[0].fail_stat[1] = 3;
	flt[5].dob_lat = 47.123456789;
	EXPECT_FLOAT_EQ(getf("sim/flightmodel/position/alpha"), 4.5f);
	EXPECT_FLOAT_EQ(getf("sim/multiplayer/position/plane3_the"), -7.25f);
	EXPECT_FLOAT_EQ(getf("sim/aircraft/controls/acf_flap_type"), 2.0f) << "a float over an int";
	EXPECT_EQ(geti("sim/operation/failures/rel_ss_asi"), 3) << "an int over one byte";
	seti("sim/operation/failures/rel_ss_asi", 6);
	EXPECT_EQ(flt[0].fail_stat[1], 6);
	// The failure state takes one byte, so a write of a whole int would spill into the elements
	// after it.
	EXPECT_EQ(flt[0].fail_stat[0] + flt[0].fail_stat[2], 0) << "neighbours untouched";
	EXPECT_EQ(geti("sim/graphics/scenery/earth_lat_loaded"), 2);
	EXPECT_EQ(geti("sim/graphics/scenery/mars_lon_loaded"), 6);
	seti("sim/graphics/scenery/mars_lon_loaded", 99);
	EXPECT_EQ(geti("sim/graphics/scenery/mars_lon_loaded"), 6) << "a program constant";
	const ref_t& lat = ref("sim/multiplayer/position/plane5_lat");
	EXPECT_DOUBLE_EQ(lat.gd(lat.read_ctx), 47.123456789);
	EXPECT_FLOAT_EQ(lat.gf(lat.read_ctx), 47.123456789f);
	// A float write reaches the double field too; 12.5 is exact in both types, so the comparison
	// needs no tolerance.
	lat.sf(lat.write_ctx, 12.5f);
	EXPECT_DOUBLE_EQ(flt[5].dob_lat, 12.5);

	// Arrays: counts, spans, element mapping.
	for (int e = 0; e < 8; e++) flt[0].ENGN_N1_[e] = 10.0f + e;
	const ref_t& n1 = ref("sim/flightmodel/engine/ENGN_N1_");
	float out[300] = {0};
	// A null destination copies nothing and answers the number of elements, which a plug-in needs
	// to size its buffer.
	EXPECT_EQ(n1.gvf(n1.read_ctx, nullptr, 0, 0), 8);
	EXPECT_EQ(n1.gvf(n1.read_ctx, out, 0, 8), 8);
	EXPECT_FLOAT_EQ(out[7], 17.0f);
	EXPECT_EQ(n1.gvf(n1.read_ctx, out, 5, 10), 3) << "10 from element 5 of 8";
	// The copy starts at the beginning of the destination: out[0] receives element 5, which is 10
	// + 5.
	EXPECT_FLOAT_EQ(out[0], 15.0f);
	for (auto [first, max] : {std::pair{-1, 3}, {8, 1}, {0, 0}, {0, -4}})
		EXPECT_EQ(n1.gvf(n1.read_ctx, out, first, max), 0) << first << " " << max;

	// This array is spread over records: element i is the x_wpn_att of weapon i. 24 is the last
	// one, and 25 answers 0 elements.
	veh[0].wpn[24].x_wpn_att = 3.5f;
	const ref_t& xw = ref("sim/weapons/x_wpn_att");
	EXPECT_EQ(xw.gvf(xw.read_ctx, out, 24, 1), 1);
	EXPECT_FLOAT_EQ(out[0], 3.5f);
	EXPECT_EQ(xw.gvf(xw.read_ctx, out, 25, 1), 0);

	// Element 0 of the reference is entry 67 of the field, so its six elements end at entry 72.
	veh[2].gear_deploy[67] = 0.25f;
	veh[2].gear_deploy[72] = 0.75f;
	const ref_t& gd = ref("sim/multiplayer/position/plane2_gear_deploy");
	EXPECT_EQ(gd.gvf(gd.read_ctx, out, 0, 6), 6);
	EXPECT_FLOAT_EQ(out[0], 0.25f);
	EXPECT_FLOAT_EQ(out[5], 0.75f);

	const ref_t& pp = ref("sim/operation/override/override_planepath");
	int one = 1;
	// The elements are separate fields of the record: element 3 is getting_nav_DME, and the other
	// two checked here must stay 0.
	pp.svi(pp.write_ctx, &one, 3, 1);
	EXPECT_EQ(net.getting_nav_DME, 1);
	EXPECT_EQ(net.getting_nav_ADF + net.getting_nav_GPS, 0);

	for (int s = 0; s < 170; s++) flt[0].fail_stat[s] = (char)(s % 7);
	const ref_t& fl = ref("sim/operation/failures/failures");
	int ints[200];
	EXPECT_EQ(fl.gvi(fl.read_ctx, ints, 0, 137), 137);
	EXPECT_EQ(ints[136], 136 % 7);

	// 200 and 250 do not fit a signed char, so a sign mistake on the way would show. The request
	// for 100 bytes is cut to the 73 elements there are.
	veh[0].gear_steers[5] = 200;
	const ref_t& gs = ref("sim/aircraft/overflow/acf_gear_steers");
	unsigned char bytes[600];
	EXPECT_EQ(gs.gb(gs.read_ctx, bytes, 0, 100), 73);
	EXPECT_EQ(bytes[5], 200);
	unsigned char b250 = 250;
	gs.sb(gs.write_ctx, &b250, 6, 1);
	EXPECT_EQ(veh[0].gear_steers[6], 250) << "byte i sets element i";

	// Text: a write that fills the field is re-terminated.
	const ref_t& tail = ref("sim/aircraft/view/acf_tailnum");
	std::memset(bytes, 'A', sizeof(bytes));
	tail.sb(tail.write_ctx, bytes, 0, 40);
	// The field holds 40 characters. All 40 written are 'A', and the last gives way to the
	// terminating 0, so later readers of the text stop in time.
	EXPECT_EQ(veh[0].tailnum[38], 'A');
	EXPECT_EQ(veh[0].tailnum[39], 0);

	// Airfoils: element i is record i / n, entry i mod n; past the 44 records 0, writes ignored.
	const ref_t& cl = ref("sim/airfoils/afl_cl");
	// n is the number of entries in one airfoil record. Element n + 3 is therefore record 1, entry
	// 3, which is cl[0][0][3] there.
	const int n = 2 * 2 * AFL_TAB;
	veh[0].afl[1].cl[0][0][3] = 0.5f;
	EXPECT_EQ(cl.gvf(cl.read_ctx, out, n + 3, 1), 1);
	EXPECT_FLOAT_EQ(out[0], 0.5f);
	float big = 9.0f;
	cl.svf(cl.write_ctx, &big, 44 * n + 10, 1);
	// Still counts as one element read, but the value is 0 and not the 9.0 written before.
	EXPECT_EQ(cl.gvf(cl.read_ctx, out, 44 * n + 10, 1), 1);
	EXPECT_FLOAT_EQ(out[0], 0.0f);

	// Addresses carry 0 and ignore writes.
	const ref_t& acf = ref("sim/aircraft/acf_struct");
	int addr[10] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
	acf.svi(acf.write_ctx, addr, 0, 10);
	EXPECT_EQ(acf.gvi(acf.read_ctx, addr, 0, 10), 10);
	for (int a : addr) EXPECT_EQ(a, 0);
}

TEST_F(DataRefs, ComputedReferences)
{
	// The simulator's 1503 and the plug-in's 1001 are one pair of view codes, translated on the
	// way out.
	ren.view_type_act = 1503;
	EXPECT_EQ(geti("sim/graphics/view/view_type"), 1001);
	seti("sim/graphics/view/view_type", 1003);
	EXPECT_EQ(ren.view_type_act, 1003) << "a code in no pair is stored as it stands";
	// Cloud types are translated both ways: the plug-in's 5 is stored as 2 and read back as 5.
	seti("sim/weather/cloud_type[0]", 5);
	EXPECT_EQ(atm.cld_type[0], 2);
	EXPECT_EQ(geti("sim/weather/cloud_type[0]"), 5);

	veh[0].num_engines = 2;
	flt[0].CONT_thro_use[0] = flt[0].CONT_thro_use[1] = flt[0].CONT_thro_use[2] = 0.1f;
	// A negative value means no override: the flag stays 0 and the throttles keep 0.1. With 0.5
	// the flag is set and engines 0 and 1 follow, while entry 2 lies past num_engines and keeps
	// its value.
	setf("sim/flightmodel/engine/ENGN_thro_override", -2.0f);
	EXPECT_EQ(net.getting_thro, 0);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_use[0], 0.1f);
	setf("sim/flightmodel/engine/ENGN_thro_override", 0.5f);
	EXPECT_EQ(net.getting_thro, 1);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_use[1], 0.5f);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_use[2], 0.1f) << "only the aircraft's engines";

	for (int c = 0; c < 97; c++) mnw.key[c] = (char)('a' + c % 26);
	seti("sim/cockpit/autopilot/autopilot_state", 0);
	// Slot c holds 'a' + c % 26, so a written state shows as the key it presses. 0 presses slot
	// 9's key and 2048 none; the three bits of the last write press only two keys, those of slots
	// 10 and 18.
	EXPECT_EQ(plugin_keys_sent, std::vector<int>{'a' + 9});
	plugin_keys_sent.clear();
	seti("sim/cockpit/autopilot/autopilot_state", 2048);
	EXPECT_TRUE(plugin_keys_sent.empty());
	seti("sim/cockpit/autopilot/autopilot_state", 1 | 256 | 512);
	EXPECT_EQ(plugin_keys_sent, (std::vector<int>{'a' + 10, 'a' + 18}));
	nav.mode_hdng = 11;
	nav.mode_vnav = 21;
	// Reading does not return what was written; it is built from the mode fields. Heading mode 11
	// gives bit 2 and vertical mode 21 gives bit 2048.
	EXPECT_EQ(geti("sim/cockpit/autopilot/autopilot_state"), 2 | 2048);

	con.msctofpm = 196.85f;
	setf("sim/flightmodel/position/vh_ind", 2.0f);
	// The record keeps feet per minute, so the write is multiplied by msctofpm: 2.0 becomes 393.7.
	EXPECT_FLOAT_EQ(flt[0].vvi_ind_fpm, 2.0f * 196.85f);

	flt[3].update_type = 2;
	seti("sim/private/net_disables/ai_loc[3]", 1);
	// Writing 1 turns update type 2 into 3, which reads back as 1; writing 0 stores 1 and not the
	// earlier 2.
	EXPECT_EQ(flt[3].update_type, 3);
	EXPECT_EQ(geti("sim/private/net_disables/ai_loc[3]"), 1);
	seti("sim/private/net_disables/ai_loc[3]", 0);
	EXPECT_EQ(flt[3].update_type, 1);

	veh[0].max_EGT = 800.0f;
	flt[0].ENGN_EGT[7] = 400.0f;
	const ref_t& egt = ref("sim/flightmodel/engine/ENGN_EGT");
	float out[8];
	EXPECT_EQ(egt.gvf(egt.read_ctx, nullptr, 0, 8), 8) << "a null destination answers 8";
	// Element 7 is the last of 8, so only one of the five asked for is copied. The value is a
	// share of the aircraft's maximum: 400 / 800 = 0.5.
	EXPECT_EQ(egt.gvf(egt.read_ctx, out, 7, 5), 1);
	EXPECT_FLOAT_EQ(out[0], 0.5f);
}

// Writes that would index a table or bound a loop later: the field keeps its value and the
// refusal is logged once per reference, however often it is tried.
TEST_F(DataRefs, OutOfLimitWritesAreRefusedAndLoggedOnce)
{
	struct {
		const char* name;
		// A double holds the int cases exactly; each is cast to the type of the accessor the
		// reference has.
		double bad;
		int* field;  // int fields; nullptr for the byte failure state below
	} cases[] = {
	    {"sim/aircraft/engine/acf_num_engines", 9, &veh[0].num_engines},
	    {"sim/aircraft/engine/acf_num_engines", -1, &veh[0].num_engines},
	    {"sim/graphics/settings/draw_aircrafts", 11, &stg.numacf},
	    {"sim/graphics/settings/draw_aircrafts", 0, &stg.numacf},
	    {"sim/cockpit/switches/DME_radio_selector", 6, &nav.DME_mode},
	    {"sim/cockpit/radios/transponder_mode", 5, &stg.tran_mode},
	    {"sim/cockpit/weapons/plane_target_index", 10, &stg.p_targ},
	    {"sim/operation/failures/rel_vacuum", 200, nullptr},
	    {"sim/weather/cloud_type[0]", 9, &atm.cld_type[0]},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.bad));
		// 1 is within the limits of all these fields and differs from each bad value, so any
		// change by a refused write is seen.
		if (c.field) *c.field = 1;
		flt[0].fail_stat[0] = 1;
		const ref_t& r = ref(c.name);
		for (int twice = 0; twice < 2; twice++) {
			if (r.si) r.si(r.write_ctx, (int)c.bad);
			else r.sf(r.write_ctx, (float)c.bad);
		}
		if (c.field) EXPECT_EQ(*c.field, 1);
		else EXPECT_EQ(flt[0].fail_stat[0], 1);
	}
	std::string log = error_out();
	for (const char* name :
	     {"acf_num_engines", "draw_aircrafts", "DME_radio_selector", "transponder_mode",
	      "plane_target_index", "rel_vacuum", "cloud_type[0]"}) {
		size_t first = log.find(name);
		EXPECT_NE(first, std::string::npos) << name << "\n" << log;
		// The engine count is refused four times, with two bad values written twice each, and
		// still its name may appear only once.
		EXPECT_EQ(log.find(name, first + 1), std::string::npos) << name << " logged once";
	}
	// Within the limits the write goes through.
	seti("sim/aircraft/engine/acf_num_engines", 8);
	EXPECT_EQ(veh[0].num_engines, 8);
}

TEST_F(DataRefs, FloatsIntoIntFieldsRefuseWhatNoIntHolds)
{
	const ref_t& r = ref("sim/aircraft/controls/acf_flap_type");  // a float over an int field
	const float nan = std::numeric_limits<float>::quiet_NaN();
	const float inf = std::numeric_limits<float>::infinity();
	// An int ends at 2147483647, below 3e9. Converting such a float, a NaN or an infinity to int
	// is undefined in C++, so the check has to come before the conversion.
	for (float bad : {nan, inf, -inf, 3e9f, -3e9f}) {
		veh[0].flap_type = 4;
		r.sf(r.write_ctx, bad);
		EXPECT_EQ(veh[0].flap_type, 4) << bad;
	}
	r.sf(r.write_ctx, 3.9f);
	EXPECT_EQ(veh[0].flap_type, 3) << "toward zero";
}

// Every writable reference takes the extremes (int limits, -1, NaN, infinities) at every
// element: nothing lands outside a field (the sanitizer build reports any stray write), and
// the records' counts stay within their limits.
TEST_F(DataRefs, ExtremesWrittenEverywhereStayInsideTheFields)
{
	const float nan = std::numeric_limits<float>::quiet_NaN();
	const float inf = std::numeric_limits<float>::infinity();
	const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1};
	// 3.4e38 is close to the largest float: still finite, so it gets past a check for infinities
	// and NaN and must be caught by the limits.
	const float floats[] = {nan, inf, -inf, -1.0f, 3.4e38f};
	std::vector<int> ibuf(300000);
	std::vector<float> fbuf(300000);
	// No byte is 0, so text written from this buffer brings no terminator of its own.
	std::vector<unsigned char> bbuf(300000, 0xFF);
	// References are written in registration order. The computed ones come last and so run after
	// the extremes were tried on the plain counts that bound their loops.
	for (int i = 0; i < count(); i++) {
		const ref_t& r = *at(i);
		for (int v : ints)
			if (r.si) r.si(r.write_ctx, v);
		for (float v : floats) {
			if (r.sf) r.sf(r.write_ctx, v);
			if (r.sd) r.sd(r.write_ctx, (double)v);
		}
		if (r.svi) {
			int n = r.gvi(r.read_ctx, nullptr, 0, 0);
			for (int v : ints) {
				std::fill(ibuf.begin(), ibuf.end(), v);
				// Asks for 100 elements more than there are, so the write has to be cut to n.
				r.svi(r.write_ctx, ibuf.data(), 0, n + 100);
				// Starting at the last element with the largest int as length makes first + max
				// overflow an int; the limit must be worked out without that sum.
				r.svi(r.write_ctx, ibuf.data(), n - 1, std::numeric_limits<int>::max());
				r.svi(r.write_ctx, nullptr, 0, n);
			}
			EXPECT_LE(r.gvi(r.read_ctx, ibuf.data(), 0, n), n) << r.name;
		}
		if (r.svf) {
			int n = r.gvf(r.read_ctx, nullptr, 0, 0);
			// The size is checked before the buffer is used, since the reads and writes below rely
			// on it holding all n elements.
			ASSERT_LE(n, (int)fbuf.size()) << r.name;
			for (float v : floats) {
				std::fill(fbuf.begin(), fbuf.end(), v);
				r.svf(r.write_ctx, fbuf.data(), 0, n);
				r.svf(r.write_ctx, fbuf.data(), n - 1, std::numeric_limits<int>::max());
			}
			EXPECT_LE(r.gvf(r.read_ctx, fbuf.data(), 0, n), n) << r.name;
		}
		if (r.sb) {
			int n = r.gb(r.read_ctx, nullptr, 0, 0);
			r.sb(r.write_ctx, bbuf.data(), 0, n);
			EXPECT_LE(r.gb(r.read_ctx, bbuf.data(), 0, n), n) << r.name;
		}
	}
	// After all the writes, the values that later bound loops and indices must still be in range,
	// and the tail number must end in 0 although only 0xFF bytes were offered.
	EXPECT_GE(veh[0].num_engines, 0);
	EXPECT_LE(veh[0].num_engines, 8);
	EXPECT_GE(stg.numacf, 0);
	EXPECT_LE(stg.numacf, ACF_MAX);
	EXPECT_LE(flt[0].fail_stat[0], 6);
	EXPECT_EQ(veh[0].tailnum[39], 0);
}

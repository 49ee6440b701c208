// Aircraft files the simulator refuses when they are chosen: another version, values that are
// no numbers, a design that fails its checks, a missing or damaged airfoil. Each is a notice; the slot
// keeps the aircraft it flew, and a slot that flew none yet takes the default aircraft.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"
#include "tests/aircraft/support/acf_support.h"
#include "tests/aircraft/support/initpln_support.h"

namespace fs = std::filesystem;

namespace {

const size_t HEADER = 5;  // the byte-order letter and the version

class AircraftRefused : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		CON_set_conversions();
		folder = acf_make_program_folder();
		initpln_write_airfoil(folder, "test.afl");
		// Shipped airfoils of the names the user's damaged ones carry: they must not stand in.
		initpln_write_airfoil(folder, "noise.afl");
		initpln_write_airfoil(folder, "nanre.afl");
		initpln_part_names();
		for (int p = 0; p < ACF_MAX; p++) initpln_clear(p);
		memset(&stg, 0, sizeof stg);
		acf_record_alerts();
	}
	void TearDown() override
	{
		acf_stop_alerts();
		std::error_code ec;
		fs::remove_all(folder, ec);
	}
	// Writes the trainer, changed by edit, to Aircraft/<file>; returns its path.
	string write_trainer(int p, const string& file, const std::function<void(veh_struct&)>& edit = nullptr)
	{
		fs::create_directories(fs::path(folder + "Aircraft/" + file).parent_path());
		initpln_trainer(p, folder, file);
		if (edit) edit(veh[p]);
		EXPECT_EQ(IO_acf(1, p, 0), 1);
		initpln_clear(p);
		acf_alerts.clear();
		return folder + "Aircraft/" + file;
	}
	void choose(int p, const string& path)
	{
		memset(veh[p].path, 0, sizeof veh[p].path);
		strcpy(veh[p].path, path.c_str());
		load_plane(p);
	}
	string folder;
};

struct bad_file {
	const char* what;
	std::function<void(veh_struct&)> edit;              // before the trainer is written
	std::function<void(std::vector<unsigned char>&)> spoil;  // the written bytes, after
	const char* first_line;                              // of the notice
	const char* named;                                   // a text the notice holds
	const char* also = nullptr;                          // and another, when given
};

std::vector<bad_file> bad_files()
{
	auto put_int = [](std::vector<unsigned char>& b, size_t at, int32_t v) { memcpy(&b[at], &v, 4); };
	// A number put into the written file: the writer itself refuses what is no number.
	auto put_float = [](size_t at, float v) {
		return [=](std::vector<unsigned char>& b) { memcpy(&b[HEADER + at], &v, 4); };
	};
	const size_t body_x = offsetof(veh_struct, body_X) + (((44 * 20) + 3) * 18 + 5) * sizeof(float);
	return {
	    {"version 650", nullptr, [=](std::vector<unsigned char>& b) { put_int(b, 1, 650); },
	     ACF_ALERT_VERSION, "650"},
	    {"version cut off", nullptr, [](std::vector<unsigned char>& b) { b.resize(3); }, ACF_ALERT_VERSION, ""},
	    {"cut short", nullptr, [](std::vector<unsigned char>& b) { b.resize(b.size() / 2); }, ACF_ALERT_SHORT, ""},
	    {"Vne not a number", nullptr, put_float(offsetof(veh_struct, Vne_kts), std::nanf("")), ACF_ALERT_LIMITS,
	     "Vne_kts"},
	    {"infinite power", nullptr, put_float(offsetof(veh_struct, power_max), INFINITY), ACF_ALERT_LIMITS,
	     "power_max"},
	    {"body point not a number", nullptr, put_float(body_x, -std::nanf("")), ACF_ALERT_LIMITS, "body_X"},
	    {"empty weight zero", [](veh_struct& v) { v.m_empty = 0.0f; }, nullptr,
	     "You have entered an empty weight of zero!", ""},
	    {"missing airfoil", [](veh_struct& v) { strcpy(v.Tafl1[9], "gone.afl"); }, nullptr,
	     "An airfoil file could not be found! The airfoil paths I checked are:", "gone.afl"},
	    // Written beside the aircraft by the test: a copy cut off inside its numbers.
	    {"damaged airfoil", [](veh_struct& v) { strcpy(v.Tafl1[9], "torn.afl"); }, nullptr,
	     "File-scanning error!", "Aircraft/airfoils/torn.afl", "Aircraft/Bad.acf"},
	    // Beside the aircraft, over shipped airfoils of the same names.
	    {"random-bytes airfoil", [](veh_struct& v) { strcpy(v.Rafl0[8], "noise.afl"); }, nullptr,
	     "I could not open this airfoil!", "Aircraft/airfoils/noise.afl", "Aircraft/Bad.acf"},
	    {"airfoil with a Reynolds number nan", [](veh_struct& v) { strcpy(v.Tafl0[9], "nanre.afl"); }, nullptr,
	     "I have found a NAN value for this aifoil:", "Aircraft/airfoils/nanre.afl", "Aircraft/Bad.acf"},
	};
}

// Refused files, chosen for a slot that flies the trainer: a notice each, the trainer stays
// under its own name, and the file is left as it was.
TEST_F(AircraftRefused, TheSlotKeepsTheAircraftItFlew)
{
	const string trainer = write_trainer(1, "Trainer.acf");
	choose(1, trainer);
	ASSERT_TRUE(acf_alerts.empty()) << acf_alerts[0].lines[0];
	const float m_empty = veh[1].m_empty, vne = veh[1].Vne_kts;
	ASSERT_GT(m_empty, 0.0f);
	flt[1].fail_stat[20] = 6;  // a failure the flight had: it stays too
	fs::create_directories(folder + "Aircraft/airfoils");
	std::ofstream(folder + "Aircraft/airfoils/torn.afl", std::ios::binary)
	    << "I\n700 version\n1234 device type code\n3.0 0.12 0.7";
	{
		std::ofstream noise(folder + "Aircraft/airfoils/noise.afl", std::ios::binary);
		unsigned x = 12345;
		for (int k = 0; k < 900; k++) noise.put((char)((x = x * 1103515245u + 12345u) >> 16));
		std::ifstream in(folder + "Airfoils/nanre.afl", std::ios::binary);
		std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		size_t at = 0;
		for (int line = 0; line < 3; line++) at = text.find('\n', at) + 1;
		text.replace(at, text.find(' ', at) - at, "nan");  // the Reynolds number
		std::ofstream(folder + "Aircraft/airfoils/nanre.afl", std::ios::binary) << text;
	}

	for (const bad_file& c : bad_files()) {
		SCOPED_TRACE(c.what);
		const string bad = write_trainer(2, "Bad.acf", c.edit);
		if (c.spoil) {
			std::vector<unsigned char> b = acf_file_bytes(bad);
			c.spoil(b);
			acf_write_bytes(bad, b);
		}
		const std::vector<unsigned char> before = acf_file_bytes(bad);
		choose(1, bad);
		ASSERT_EQ(acf_alerts.size(), 1u);
		const acf_alert& a = acf_alerts[0];
		EXPECT_EQ(a.type, 16);
		EXPECT_EQ(a.lines[0], c.first_line);
		const string all = a.lines[0] + a.lines[1] + a.lines[2] + a.lines[3];
		EXPECT_NE(all.find(c.named), string::npos) << all;
		if (c.also) {
			EXPECT_NE(all.find(c.also), string::npos) << all;
		}
		EXPECT_STREQ(veh[1].name, "Trainer.acf");
		EXPECT_EQ(string(veh[1].path), trainer);
		EXPECT_EQ(veh[1].m_empty, m_empty);
		EXPECT_EQ(veh[1].Vne_kts, vne);
		EXPECT_EQ(flt[1].fail_stat[20], 6);
		EXPECT_TRUE(acf_file_bytes(bad) == before);
		acf_alerts.clear();
	}
	// The trainer chosen again loads as before.
	choose(1, trainer);
	EXPECT_TRUE(acf_alerts.empty());
	EXPECT_EQ(veh[1].m_empty, m_empty);
}

// A slot that has flown nothing yet (the start) takes the default aircraft after the notice.
TEST_F(AircraftRefused, AtTheStartTheDefaultAircraftTakesItsPlace)
{
	write_trainer(1, "Reviv Azoro/Trainer.acf");
	strcpy(stg.def_pln_path, "Aircraft:Reviv Azoro:Trainer.acf");
	strcpy(stg.def_pln_file, "Trainer.acf");
	const string bad = write_trainer(3, "Bad.acf");
	std::vector<unsigned char> b = acf_file_bytes(bad);
	const float nan = std::nanf("");
	memcpy(&b[HEADER + offsetof(veh_struct, Vne_kts)], &nan, 4);  // the writer refuses a value that is no number
	acf_write_bytes(bad, b);
	choose(9, bad);  // a slot no test of this run loads before
	ASSERT_EQ(acf_alerts.size(), 1u);
	EXPECT_EQ(acf_alerts[0].type, 16);
	EXPECT_EQ(acf_alerts[0].lines[0], ACF_ALERT_LIMITS);
	EXPECT_STREQ(veh[9].name, "Trainer.acf");
	EXPECT_GT(veh[9].m_empty, 700.0f);
}

// Values that are no numbers are found wherever they lie in the stored record.
TEST_F(AircraftRefused, ANonFiniteValueIsNamedWhereverItLies)
{
	const struct {
		const char* field;
		size_t offset;
		float value;
		const char* named;
	} cases[] = {
	    {"first float", offsetof(veh_struct, Vso_kts), std::nanf(""), "Vso_kts"},
	    {"element array", offsetof(veh_struct, s) + 4 * 13, INFINITY, "s[13]"},
	    {"last weapon place", offsetof(veh_struct, z_wpn_att) + 4 * 23, -INFINITY, "z_wpn_att[23]"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.field);
		const string path = write_trainer(2, "Odd.acf");
		std::vector<unsigned char> b = acf_file_bytes(path);
		memcpy(&b[HEADER + c.offset], &c.value, 4);
		acf_write_bytes(path, b);
		strcpy(veh[2].path, path.c_str());
		strcpy(veh[2].name, "Odd.acf");
		EXPECT_EQ(IO_acf(0, 2, 0), 0);
		EXPECT_EQ(ACF_read_refused(), 1);
		ASSERT_EQ(acf_alerts.size(), 1u);
		EXPECT_EQ(acf_alerts[0].lines[0], ACF_ALERT_LIMITS);
		EXPECT_EQ(acf_alerts[0].lines[2], string(c.named) + " is not a finite number.");
		acf_alerts.clear();
	}
	// No file at all is no refusal: the caller falls back without a notice.
	strcpy(veh[2].path, (folder + "Aircraft/None.acf").c_str());
	EXPECT_EQ(IO_acf(0, 2, 0), 0);
	EXPECT_EQ(ACF_read_refused(), 0);
	EXPECT_TRUE(acf_alerts.empty());
}

}  // namespace

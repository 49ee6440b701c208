// The whole aircraft load from a file: the build-up report of a fixed aircraft, the fallback
// to the default aircraft, category flags, reloads, crafted zero divisors, the alerts; and the
// user's cockpit: panel pictures, look-up ranges, instrument images and sound slots. Runs
// without an OpenGL context.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BMPFILE.h"
#include "platform/sys_sound.h"
#include "tests/aircraft/support/acf_support.h"
#include "tests/aircraft/support/initpln_support.h"

namespace fs = std::filesystem;

// Runs the aircraft load against a throw-away program folder and checks what it leaves in the
// global records and in the list of recorded alerts. A typical test builds the trainer in a slot,
// saves it, wipes the slot and lets load_plane read it back, so the results can only come from the
// file. The cockpit tests skip that round trip: they fill slot 0 in memory and call the panel and
// sound step directly. Since the state is global, set-up wipes both slots before each test. The
// last test needs no such folder and loads the installed aircraft.
class AircraftLoad : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		CON_set_conversions();
		folder = acf_make_program_folder();
		// Sounds are read from the installation, but pictures come from the temporary folder, so
		// tests can write their own panels and instrument images there.
		wav_path = string(VL_INSTALL_DIR) + "/Resources/sounds/";
		bmp_path = folder + "Resources/bitmaps/";
		fs::create_directories(folder + "Resources/bitmaps");
		copy_spec_files();
		initpln_write_airfoil(folder, "test.afl");
		initpln_part_names();
		for (int p = 0; p < 2; p++) initpln_clear(p);
		memset(&stg, 0, sizeof stg);
		// The panel tests count from this height: a picture 1000 high exceeds it by 232.
		mnw.y_res_now = 768;
		mnw.xy_scale = 1.0f;
		for (int i = 0; i < 256; i++) win_gamma[i] = (unsigned char)i;  // pictures as drawn
		acf_record_alerts();
		// The loopback is chosen before SOUND_init starts the sound system. The result is kept
		// because TearDown closes only what was opened, and tests that need sound assert it.
		SYS_SoundUseLoopback(22050);
		sound_ok = SOUND_init();
	}
	void TearDown() override
	{
		if (sound_ok) SOUND_close();
		acf_stop_alerts();
		// The report file lies in the folder about to be removed, and a test that stops early can
		// leave it open. The error_code form of remove_all reports a failed removal without
		// throwing.
		if (cyc.is_open()) cyc.close();
		std::error_code ec;
		fs::remove_all(folder, ec);
	}
	// Loading the user's aircraft reads the instrument spec files: the installed ones, copied.
	void copy_spec_files()
	{
		// Paths are taken relative to the bitmaps folder, so the "cockpit" level survives in the
		// copy. No images are copied: a test that wants one writes it. copy_file throws if the
		// target exists, so this relies on a fresh folder.
		fs::path from = fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps";
		for (const auto& e : fs::recursive_directory_iterator(from / "cockpit")) {
			if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
			fs::path to = fs::path(bmp_path) / fs::relative(e.path(), from);
			fs::create_directories(to.parent_path());
			fs::copy_file(e.path(), to);
		}
	}
	// Writes the trainer to Aircraft/<sub> and points slot p at it.
	void write_trainer(int p, const string& sub)
	{
		fs::create_directories(fs::path(folder + "Aircraft/" + sub).parent_path());
		initpln_trainer(p, folder, sub);
		// Saves the record, then clears the slot so that no value can survive in memory. The path
		// is set last because the clear would wipe it. A failed ASSERT here leaves only this
		// helper; the calling test goes on.
		ASSERT_EQ(IO_acf(1, p, 0), 1);
		initpln_clear(p);
		strcpy(veh[p].path, (folder + "Aircraft/" + sub).c_str());
	}
	// Ends in '/', as paths are made by plain concatenation.
	string folder;
	int sound_ok = 0;
};

static string read_text(const string& path)
{
	// Binary mode keeps line ends as they are, so comparisons are byte for byte. A file that can't
	// be opened gives an empty string.
	std::ifstream f(path, std::ios::binary);
	std::stringstream ss;
	ss << f.rdbuf();
	return ss.str();
}

TEST_F(AircraftLoad, BuildUpReportOfTheTrainerMatchesTheReviewedText)
{
	ASSERT_TRUE(sound_ok);
	write_trainer(0, "Trainer/Trainer.acf");
	string log = folder + "Volarin.out";
	// The load writes its report to this stream, so it is opened and set to fixed notation first,
	// and closed before the text is read back so that nothing stays buffered.
	cyc.open(log);
	cyc.setf(std::ios::fixed);
	load_plane(0);
	cyc.close();
	EXPECT_TRUE(acf_alerts.empty()) << acf_alerts[0].lines[0];

	string text = read_text(log);
	// The temporary folder's name would make the text differ from the stored one, so it becomes a
	// fixed token. The search restarts from the beginning each time and ends because the token
	// doesn't contain the folder.
	for (size_t at; (at = text.find(folder)) != string::npos;) text.replace(at, folder.size(), "<program>/");
	string golden_path = string(VL_SOURCE_DIR) + "/tests/fixtures/aircraft/trainer_buildup.txt";
	// With this variable set the stored text is replaced by the current one, and the comparison
	// below then passes trivially. The temporary stream is destroyed at the end of the statement,
	// so the file is complete before it is read.
	if (getenv("VL_UPDATE_GOLDEN")) std::ofstream(golden_path, std::ios::binary) << text;
	EXPECT_EQ(text, read_text(golden_path));

	// Headless: the panel buffers and sound slots were filled all the same.
	for (int v = 0; v < 9; v++) EXPECT_NE(cockpit_array[v], nullptr);
	EXPECT_EQ(buffer_inited[0], 1);   // the piston engine
	EXPECT_EQ(buffer_inited[16], 1);  // its propeller
	EXPECT_EQ(buffer_inited[221], 1);
	EXPECT_GT(scn.vis_scale, 0.0f);
	EXPECT_GE(mnw.hobs_time, 0.0f);
	EXPECT_LE(mnw.hobs_time, 1000.0f * 3600.0f);
}

TEST_F(AircraftLoad, LoadingTwiceGivesTheSameAircraft)
{
	write_trainer(1, "Trainer.acf");
	load_plane(1);
	// The second load starts on a slot already holding converted values. A load that added to them
	// or converted them again would change these bytes.
	std::vector<unsigned char> first((unsigned char*)&veh[1], (unsigned char*)&veh[1] + VEH_STORED_BYTES);
	float fuel = flt[1].m_fuel[0];
	load_plane(1);
	EXPECT_EQ(memcmp(first.data(), &veh[1], VEH_STORED_BYTES), 0);
	EXPECT_EQ(flt[1].m_fuel[0], fuel);
	EXPECT_TRUE(acf_alerts.empty());
	EXPECT_GE(stg.numacf, 2);
	// The trainer in SI about its centre of gravity.
	EXPECT_EQ(veh[1].cgZ, 0.0f);
	// The arm is measured from the centre of gravity: -6 ft less 1 ft is -7 ft, or -2.1336 m.
	// Likewise 1650 lb empty is about 748.4 kg, and a quarter of 336 lb of fuel about 38.1 kg.
	EXPECT_NEAR(veh[1].Zarm[0], (-6.0f - 1.0f) * 0.3048f, 1e-4);
	EXPECT_NEAR(veh[1].m_empty, 1650.0f * con.lbstokgs, 1e-2);
	EXPECT_NEAR(flt[1].m_fuel[0], 336.0f * con.lbstokgs * 0.25f, 1e-2);
	EXPECT_GT(veh[1].average_MAC_acf, 0.0f);
}

TEST_F(AircraftLoad, MissingAircraftFallsBackToTheDefaultUnderItsName)
{
	write_trainer(1, "Reviv Azoro/Trainer.acf");
	// The default is named with ':' although the file was written with '/'. The load has to
	// translate it for opening, yet the path kept in the record retains the colons.
	strcpy(stg.def_pln_path, "Aircraft:Reviv Azoro:Trainer.acf");
	strcpy(stg.def_pln_file, "Trainer.acf");
	strcpy(veh[1].path, (folder + "Aircraft/Nowhere/Gone.acf").c_str());
	load_plane(1);
	EXPECT_STREQ(veh[1].name, "Trainer.acf");
	EXPECT_EQ(string(veh[1].path), folder + "Aircraft:Reviv Azoro:Trainer.acf");
	// The trainer weighs about 748 kg empty, so passing 700 shows that the default's data was
	// read, not just its name. The flag below comes from the default's folder, not from the
	// requested one.
	EXPECT_GT(veh[1].m_empty, 700.0f);
	EXPECT_EQ(veh[1].is_hm, 1);
}

TEST_F(AircraftLoad, NeitherRequestedNorDefaultAircraftIsFatal)
{
	strcpy(stg.def_pln_path, "Aircraft:Missing.acf");
	strcpy(stg.def_pln_file, "Missing.acf");
	strcpy(veh[1].path, (folder + "Aircraft/Gone.acf").c_str());
	EXPECT_THROW(load_plane(1), acf_fatal);
	// Must be an ASSERT, since back() on an empty list is undefined.
	ASSERT_FALSE(acf_alerts.empty());
	const acf_alert& a = acf_alerts.back();
	EXPECT_EQ(a.type, 17);
	EXPECT_EQ(a.lines[0], "I could not find the plane requested, and I could also not find the following:");
	EXPECT_EQ(a.lines[1], folder + "Aircraft:Missing.acf");
	EXPECT_EQ(a.lines[3], "That (default) airplane is required to start up.");
}

TEST_F(AircraftLoad, FirstFolderNamesTheCategory)
{
	// The second folder has one letter more than the one in the fallback test, and both must set
	// is_hm, so the match isn't on the whole folder name.
	const struct {
		const char* sub;
		int ga, hm;
	} cases[] = {{"General Aviation/T.acf", 1, 0}, {"Reviv Azorox/T.acf", 0, 1}, {"Other/T.acf", 0, 0}};
	for (auto& c : cases) {
		write_trainer(1, c.sub);
		load_plane(1);
		EXPECT_EQ(veh[1].is_ga, c.ga) << c.sub;
		EXPECT_EQ(veh[1].is_hm, c.hm) << c.sub;
	}
}

TEST_F(AircraftLoad, BodyWithoutFrontalAreaIsToldForTheUsersAircraftOnly)
{
	write_trainer(1, "Flat.acf");
	// Rebuilds the record, since write_trainer cleared it, and saves it again with every fuselage
	// point at zero width, which leaves no frontal area. The same file is then loaded silently in
	// slot 1 and with a notice in slot 0.
	initpln_trainer(1, folder, "Flat.acf");
	for (int i = 0; i < 20; i++)
		for (int j = 0; j < 18; j++) veh[1].body_X[44][i][j] = 0.0f;
	ASSERT_EQ(IO_acf(1, 1, 0), 1);
	load_plane(1);
	EXPECT_TRUE(acf_alerts.empty());
	strcpy(veh[0].path, veh[1].path);
	EXPECT_NO_THROW(load_plane(0));  // a notice: the program goes on with the aircraft
	ASSERT_FALSE(acf_alerts.empty());
	EXPECT_EQ(acf_alerts.back().type, 16);
	EXPECT_EQ(acf_alerts.back().lines[0],
	          "I have found a body with no frontal area!. This is bad news for the math engine!");
	EXPECT_EQ(acf_alerts.back().lines[3], "fuselage");
}

// Every float of the stored record and of the load's flight-state block is a number.
static void expect_all_finite(int p)
{
	// Walks the field table, so a float field added to it is covered without a change here. memcpy
	// reads the value without alignment or aliasing trouble.
	const unsigned char* base = (const unsigned char*)&veh[p];
	for (int k = 0; k < veh_field_count; k++) {
		const rec_field& fd = veh_fields[k];
		if (fd.kind != RF_F32) continue;
		for (int i = 0; i < fd.count; i++) {
			float x;
			memcpy(&x, base + fd.offset + 4 * i, 4);
			EXPECT_TRUE(std::isfinite(x)) << fd.name << "[" << i << "]";
		}
	}
	const flt_struct& f = flt[p];
	for (float x : f.m_fuel) EXPECT_TRUE(std::isfinite(x));
	EXPECT_TRUE(std::isfinite(f.m_fixed) && std::isfinite(f.m_jettison));
	// One sum covers four values: a NaN or an infinity in any of them makes the sum non-finite
	// too.
	for (int n = 0; n < 73; n++)
		EXPECT_TRUE(std::isfinite(f.sin_act_dihed[n] + f.cos_act_dihed[n] + f.sin_act_sweep[n] + f.cos_act_sweep[n]));
}

TEST_F(AircraftLoad, CraftedZeroDivisorsLoadWithFiniteValues)
{
	// The edits go through v straight into slot 1 and are then saved. After the load the same
	// reference shows the loaded values.
	acf_sound_design(1, folder, "Zero.acf");
	veh_struct& v = veh[1];
	v.part_eq[44] = 0;          // no body: no surface to spread the mass over
	v.vect_rate = 3.0f;         // no vectoring travel
	v.prop_gear_rat[0] = 0.0f;  // no gearbox ratio
	v.RSC_redline_ENGN = 2000.0f;
	v.steer_gear = 44;          // not a gear part
	v.nw_cutoff_omega = 30.0f;  // and leg 67's tyre has no radius
	v.part_eq[8] = 1;           // a wing without elements
	v.Croot[8] = 1.0f;
	strcpy(v.Rafl0[8], "test.afl");
	strcpy(v.Rafl1[8], "test.afl");
	strcpy(v.Tafl0[8], "test.afl");
	strcpy(v.Tafl1[8], "test.afl");
	ASSERT_EQ(IO_acf(1, 1, 0), 1);
	load_plane(1);
	EXPECT_TRUE(acf_alerts.empty());
	EXPECT_EQ(v.vect_rate, 3.0f);
	// With no gear ratio the propeller takes the engine's limit unchanged, as if the ratio were 1.
	// The rates above and below keep the number stored in the file, and the derived sizes become
	// 0.
	EXPECT_NEAR(v.RSC_redline_PROP, 2000.0f * con.rpmtorsc, 1e-3);
	EXPECT_EQ(v.nw_cutoff_omega, 30.0f);
	EXPECT_EQ(v.element_len[8], 0.0f);
	EXPECT_EQ(v.average_MAC_acf, 0.0f);
	EXPECT_EQ(v.Jxx_unitmass, 0.0f);
	expect_all_finite(1);
}

TEST_F(AircraftLoad, NoseWheelCutOffTurnsIntoAWheelRate)
{
	write_trainer(1, "Trainer.acf");
	load_plane(1);
	// Speed over tyre radius: 20 knots is about 10.29 m/s, and 0.6 ft is 0.18288 m, giving roughly
	// 56.3 radians per second.
	EXPECT_NEAR(veh[1].nw_cutoff_omega, 20.0f * con.ktstomsc / (0.6f * 0.3048f), 1e-3);
	EXPECT_NEAR(veh[1].tire_s_contact, 3.0f * sinf(4.0f * con.degtorad) * 0.6f * 0.4f * 0.3048f * 0.3048f, 1e-6);
	EXPECT_NEAR(veh[1].RSC_redline_PROP, 2700.0f * con.rpmtorsc, 1e-3);
}

// ---------------------------------------------------------------- cockpit

// Writes a w x h BMP of one colour at a ':'-path under the program folder.
static void write_bmp(const string& colon_path, int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
	string path = colon_path;
	for (char& c : path)
		if (c == ':') c = '/';
	// The pictures are written as BMP even where the program's name for them ends in .png, so
	// these tests also need the load to accept a .bmp in its place.
	if (path.size() > 4 && path.substr(path.size() - 4) == ".png") path = path.substr(0, path.size() - 4) + ".bmp";
	fs::create_directories(fs::path(path).parent_path());
	std::vector<unsigned char> rgb((size_t)w * h * 3);
	for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = r, rgb[i + 1] = g, rgb[i + 2] = b;
	ASSERT_EQ(BMP_write_rgb(path, rgb.data(), w, h), 1);
}

// An instrument kind that has a default image path and a base image.
static int kind_with_base_image()
{
	// Returns -1 if no kind has a path; tests that depend on the image assert the result first.
	for (int k = 0; k < 166; k++)
		if (!ins_path[k].empty()) return k;
	return -1;
}

// Extends the fixture with a trainer held in memory and one instrument, in slot 5, at known
// coordinates. The base set-up must run first because it creates the folder. Neither the file nor
// load_plane is involved, so positions stay in the units given here.
class CockpitLoad : public AircraftLoad {
protected:
	void SetUp() override
	{
		AircraftLoad::SetUp();
		initpln_trainer(0, folder, "Trainer/Trainer.acf");
		fs::create_directories(folder + "Aircraft/Trainer");
		kind = kind_with_base_image();
		veh[0].ins_type[5] = kind;
		veh[0].ins_x[5] = 200.0f;
		veh[0].ins_y[5] = 300.0f;
		veh[0].ins_size[5] = 1.0f;
		veh[0].HUD_ctr_y[0] = 400.0f;
		veh[0].yawstring_y = 50.0f;
		veh[0].big_panel_pix_default = 100.0f;
	}
	// Four bytes a pixel, rows 1024 wide, red first: pixel (200, 300) starts at byte (300 * 1024 +
	// 200) * 4 = 1229600.
	const unsigned char* panel_pixel(int x, int y) { return cockpit_array[0] + ((size_t)y * 1024 + x) * 4; }
	string own_panel() { return folder + "Aircraft/Trainer/Trainer_panel.bmp"; }
	int kind = -1;
};

TEST_F(CockpitLoad, TallPanelMovesTheLayoutUpAndOpensALookUpRange)
{
	ASSERT_TRUE(sound_ok);
	write_bmp(own_panel(), 64, 1000, 10, 20, 30);
	INITPLN_panel_and_sounds();
	EXPECT_EQ(ren.view_bmp_avail[0], 1);
	EXPECT_EQ(ren.view_bmp_avail[1], 0);
	// The picture is 1000 - 768 = 232 taller than the screen, and each position moves up by that:
	// 300 to 532, 400 to 632, 50 to 282. The centre, 132, is 232 less the 100 set as
	// big_panel_pix_default.
	EXPECT_FLOAT_EQ(veh[0].ins_y[5], 532.0f);
	EXPECT_FLOAT_EQ(veh[0].HUD_ctr_y[0], 632.0f);
	EXPECT_FLOAT_EQ(veh[0].yawstring_y, 282.0f);
	EXPECT_FLOAT_EQ(mnw.look_up_UP[0], 232.0f);
	EXPECT_FLOAT_EQ(mnw.look_up_CTR[0], 132.0f);
	EXPECT_FLOAT_EQ(mnw.look_up_DN[0], 0.0f);
	EXPECT_FLOAT_EQ(mnw.look_up_UP[1], 0.0f);  // no picture of that view: nothing to look at
	EXPECT_FLOAT_EQ(veh[0].ins_y[6], 0.0f);    // an empty slot keeps its place
}

TEST_F(CockpitLoad, PanelOfScreenHeightStaysInPlace)
{
	ASSERT_TRUE(sound_ok);
	write_bmp(own_panel(), 64, 768, 10, 20, 30);
	INITPLN_panel_and_sounds();
	EXPECT_FLOAT_EQ(veh[0].ins_y[5], 300.0f);
	EXPECT_FLOAT_EQ(mnw.look_up_UP[0], 0.0f);
	// With no excess height the centre is held at 0 rather than going to -100.
	EXPECT_FLOAT_EQ(mnw.look_up_CTR[0], 0.0f);
}

TEST_F(CockpitLoad, BaseImagesArePaintedOnTheDefaultPanelOnly)
{
	ASSERT_TRUE(sound_ok);
	ASSERT_GE(kind, 0);
	write_bmp(bmp_path + "cockpit:-panels-:Panel_General.png", 1024, 768, 0, 0, 200);
	write_bmp(bmp_path + ins_path[kind], 32, 32, 250, 0, 0);
	INITPLN_panel_and_sounds();
	EXPECT_EQ(ren.view_bmp_avail[0], 0);
	EXPECT_GT(panel_pixel(200, 300)[0], 200);  // the instrument's base image
	EXPECT_GT(panel_pixel(600, 600)[2], 150);  // the default picture around it

	write_bmp(own_panel(), 1024, 768, 0, 200, 0);
	// The load shifts positions in place, so the second run is given its starting height again.
	veh[0].ins_y[5] = 300.0f;
	INITPLN_panel_and_sounds();
	EXPECT_EQ(ren.view_bmp_avail[0], 1);
	// Green showing at the instrument's place means its red base image was not painted over the
	// aircraft's own panel.
	EXPECT_LT(panel_pixel(200, 300)[0], 50);
	EXPECT_GT(panel_pixel(200, 300)[1], 150);
}

TEST_F(CockpitLoad, InstrumentLayersBecomeTexturesByLayerAndSlot)
{
	ASSERT_TRUE(sound_ok);
	ASSERT_GE(kind, 0);
	string own = folder + "Aircraft/Trainer/" + ins_path[kind];
	write_bmp(own.substr(0, own.size() - 4) + "-2.png", 16, 8, 1, 2, 3);
	write_bmp(bmp_path + ins_path[kind].substr(0, ins_path[kind].size() - 4) + "-4.png", 32, 16, 1, 2, 3);
	// Cleared so that a height found afterwards can only come from this load. The two images
	// differ in height, 8 and 16, so swapped layers would show.
	ren.tex_dy_vis[8242 + 5] = ren.tex_dy_vis[8842 + 5] = 0.0f;
	INITPLN_panel_and_sounds();
	EXPECT_FLOAT_EQ(ren.tex_dy_vis[8242 + 5], 8.0f);   // layer 2: the aircraft's own image
	EXPECT_FLOAT_EQ(ren.tex_dy_vis[8842 + 5], 16.0f);  // layer 4: the default image
}

// One engine and propeller combination with the slots that depend on it, in the order the list
// must begin with.
struct sound_case {
	int engn, prop, engines, thrustpoints;
	std::vector<acf_sound_slot> slots;  // engine-dependent slots expected
};

TEST_F(CockpitLoad, SoundSlotsFollowTheEngineAndPropellerKinds)
{
	// Electric and rocket engines get no starter sound in slot 8, and a design without engines
	// keeps only its propeller.
	const sound_case cases[] = {
	    {3, 0, 1, 1, {{0, "engine:", "ENGINE_ELECTRIC.wav"}, {16, "engine:", "PROPELLER_OF_AIRPLANE.wav"}}},
	    {4, 0, 1, 1, {{0, "engine:", "ENGINE_LO_BYPASS_JET.wav"}, {8, "engine:", "STARTER_JET.WAV"}}},
	    {0, 7, 1, 1,
	     {{0, "engine:", "ENGINE_RECIPROCATING.wav"}, {8, "engine:", "STARTER_RECIP.WAV"},
	      {16, "engine:", "PROPELLER_OF_HELO.wav"}}},
	    {8, 3, 1, 1,
	     {{0, "engine:", "ENGINE_TURBOPROP.wav"}, {8, "engine:", "STARTER_TURBOPROP.WAV"},
	      {16, "engine:", "PROPELLER_OF_GYRO.wav"}}},
	    {7, 6, 1, 1, {{0, "engine:", "ENGINE_ROCKET.wav"}, {16, "engine:", "PROPELLER_OF_LIFTFAN.wav"}}},
	    {0, 0, 0, 1, {{16, "engine:", "PROPELLER_OF_AIRPLANE.wav"}}}};
	for (const sound_case& c : cases) {
		veh[0].engn_type[0] = c.engn;
		veh[0].prop_type[0] = c.prop;
		veh[0].num_engines = c.engines;
		veh[0].num_thrustpoints = c.thrustpoints;
		std::vector<acf_sound_slot> got = INITPLN_sound_slots();
		// 48 slots common to all cases follow the dependent ones, so the first case gives 50. The
		// ASSERT guards the indexing below.
		ASSERT_EQ(got.size(), c.slots.size() + 48) << c.engn;
		for (size_t i = 0; i < c.slots.size(); i++) {
			EXPECT_EQ(got[i].slot, c.slots[i].slot) << c.engn;
			EXPECT_EQ(got[i].folder, c.slots[i].folder);
			EXPECT_EQ(got[i].file, c.slots[i].file) << c.engn;
		}
		// The common part begins with slot 24 and ends with slot 26, so the list isn't in rising
		// slot order.
		EXPECT_EQ(got[c.slots.size()].slot, 24);
		EXPECT_EQ(got.back().slot, 26);
		EXPECT_EQ(got.back().file, "wind.wav");
	}
}

// ---------------------------------------------------------------- shipped aircraft

// The aircraft the start-up defaults name, as the build installs them, load as the user's
// aircraft without any alert and statically stable (skipped while the installation has none).
TEST(ShippedAircraft, EachDefaultAircraftLoadsWithoutAlert)
{
	app_kind = APP_VOLARIN;
	CON_set_conversions();
	// HL_set_paths changes global paths, so the old one is kept and put back at the end.
	string saved_app = app_path;
	HL_set_paths(string(VL_INSTALL_DIR) + "/");
	INITPLN_default_paths();
	const char* paths[] = {stg.acf_path_shuttle, stg.acf_path_tow, stg.acf_path_ref_airforce,
	                       stg.acf_path_carry};
	// Copies are needed: the loop overwrites veh[0].path, which supplies the first entry.
	std::vector<string> all = {string(veh[0].path)};
	for (const char* p : paths) all.push_back(p);
	SYS_SoundUseLoopback(22050);
	int sound = SOUND_init();
	acf_record_alerts();
	int loaded = 0;
	for (const string& path : all) {
		// The '/' form serves only the existence check; the load is given the path with its
		// colons.
		string file = path;
		for (char& c : file)
			if (c == ':') c = '/';
		if (!fs::exists(file)) continue;
		strcpy(veh[0].path, path.c_str());
		acf_alerts.clear();
		EXPECT_NO_THROW(load_plane(0)) << path;
		EXPECT_TRUE(acf_alerts.empty()) << path << ": " << (acf_alerts.empty() ? "" : acf_alerts[0].lines[0]);
		EXPECT_GT(veh[0].average_MAC_acf, 0.0f) << path;
		EXPECT_GT(veh[0].Jxx_unitmass, 0.0f) << path;
		float margin = 0.0f, delta_margin = 0.0f;
		INITPLN_static_margins(&margin, &delta_margin);
		EXPECT_GT(margin, 0.0f) << path << ": the wings' centroid must lie aft of the centre of gravity";
		loaded++;
	}
	// Cleaning up comes before the skip, which leaves the test at once. The checks inside the loop
	// are non-fatal, so a failing aircraft doesn't prevent it.
	acf_stop_alerts();
	if (sound) SOUND_close();
	HL_set_paths(saved_app);
	initpln_clear(0);
	if (!loaded) GTEST_SKIP() << "no default aircraft installed";
	// One user aircraft plus four from the start-up settings. None found skips the test, but a
	// partial set is a failure.
	EXPECT_EQ(loaded, 5) << "the installation lacks some of the aircraft the defaults name";
}

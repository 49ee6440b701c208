// Each of the five programs, started as its own process on an installation folder, opens its
// window, runs, and on a close request quits cleanly, writing its preferences and the OpenGL
// report. This goes through each program's real link, so a stand-in that hides a real
// function of the kit shows up here.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"

// Last: Xlib defines short macro names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include "tests/support/private_install.h"
#include "tests/support/tied_child.h"

namespace fs = std::filesystem;

// A private installation folder with the program copied in (it finds its folder from its own
// path).
static fs::path make_install(const std::string& prog)
{
	fs::path dst = DS_make_installation(("start_" + prog).c_str());
	fs::copy_file(fs::path(VL_INSTALL_DIR) / prog, dst / prog);
	// The sample weather report ships beside the programs: the briefing tool needs weather.
	if (fs::exists(fs::path(VL_INSTALL_DIR) / "METAR.wxd"))
		fs::copy_file(fs::path(VL_INSTALL_DIR) / "METAR.wxd", dst / "METAR.wxd");
	return dst;
}

static std::string read_file(const fs::path& p)
{
	std::ifstream in(p, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

// Windows of programs that other tests run on the same display come and go while the tree is
// read: a window gone between the listing and the query is an error to pass over, where the
// default handler would end the test and leave its program running.
static int pass_over_x_error(Display*, XErrorEvent*) { return 0; }

// 1 when the display shows a mapped top-level window of the process: the program's own sign
// that its window is up (and with it the window system's handling of a close request).
static int window_shown(Display* d, pid_t pid)
{
	Atom pid_atom = XInternAtom(d, "_NET_WM_PID", True);
	if (pid_atom == None) return 0;
	Window root = DefaultRootWindow(d), parent = 0, *kids = nullptr;
	unsigned n = 0;
	if (!XQueryTree(d, root, &root, &parent, &kids, &n)) return 0;
	int shown = 0;
	for (unsigned i = 0; i < n && !shown; i++) {
		Atom type = None;
		int format = 0;
		unsigned long count = 0, after = 0;
		unsigned char* prop = nullptr;
		if (XGetWindowProperty(d, kids[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
		                       &after, &prop) == Success &&
		    prop && format == 32 && count == 1 && *(unsigned long*)prop == (unsigned long)pid) {
			XWindowAttributes a;
			shown = XGetWindowAttributes(d, kids[i], &a) && a.map_state == IsViewable;
		}
		if (prop) XFree(prop);
	}
	if (kids) XFree(kids);
	return shown;
}

// The exit status of an ended child, 200 for one ended by a signal, -1 while it runs.
static int ended(pid_t pid)
{
	int status = 0;
	if (waitpid(pid, &status, WNOHANG) != pid) return -1;
	return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// Starts the program, waits until its window shows, asks it to close (the system's close
// request) and returns its exit status once it has ended; -1 when it showed no window or did
// not end within the time-out. With size_limit the program runs under that file-size limit
// (as `ulimit -f` sets it), SIGXFSZ handled as the system handles it in a new process.
static int run_and_close(const fs::path& dir, const std::string& prog, rlim_t size_limit = RLIM_INFINITY)
{
	// Generous: a machine loaded by other runs may take minutes to start a program.
	const int timeout_ms = 240000, step_ms = 20;
	// A busy display server can turn a connection away for a moment: try again briefly.
	Display* d = XOpenDisplay(nullptr);
	for (int tries = 0; !d && tries < 50; tries++) {
		usleep(100 * 1000);
		d = XOpenDisplay(nullptr);
	}
	if (!d) return -1;
	XSetErrorHandler(pass_over_x_error);
	pid_t parent = getpid();
	pid_t pid = fork();
	if (pid == 0) {
		TIED_to_parent(parent);
		if (chdir(dir.c_str()) != 0) _exit(97);
		setenv("ALSOFT_DRIVERS", "null", 1);
		// An ignored signal stays ignored across exec: the program gets the system's default.
		signal(SIGXFSZ, SIG_DFL);
		if (size_limit != RLIM_INFINITY) {
			struct rlimit limit;
			getrlimit(RLIMIT_FSIZE, &limit);
			limit.rlim_cur = size_limit;
			if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(96);
		}
		std::string exe = (dir / prog).string();
		execl(exe.c_str(), exe.c_str(), (char*)nullptr);
		_exit(98);
	}
	int code = -1, waited = 0;
	while (waited < timeout_ms && !window_shown(d, pid) && (code = ended(pid)) == -1) {
		usleep(step_ms * 1000);
		waited += step_ms;
	}
	XCloseDisplay(d);
	if (code != -1) return code;  // ended before its window showed
	if (waited < timeout_ms) {
		kill(pid, SIGTERM);
		for (; waited < timeout_ms; waited += step_ms) {
			if ((code = ended(pid)) != -1) return code;
			usleep(step_ms * 1000);
		}
	}
	kill(pid, SIGKILL);
	waitpid(pid, nullptr, 0);
	return -1;
}

static fs::path general_prefs(const fs::path& dir, const std::string& prog)
{
	std::string name = prog == "prepdesk" ? "volarin" : prog;
	name[0] = (char)(name[0] - 'a' + 'A');
	return dir / "Resources" / "Preferences" / ("Corvane 7 " + name + ".prf");
}

static void write_file(const fs::path& p, const std::string& bytes)
{
	std::ofstream(p, std::ios::binary) << bytes;
}

// The program's error log in the installation folder: the simulator's "Error.out", a companion
// program's under its own name ("Craftforge Error.out").
static fs::path error_log(const fs::path& dir, const std::string& prog)
{
	if (prog == "volarin") return dir / "Error.out";
	std::string name = prog;
	name[0] = (char)(name[0] - 'a' + 'A');
	return dir / (name + " Error.out");
}

static void put_i32(std::string* b, size_t off, int32_t v)
{
	for (int i = 0; i < 4; i++) (*b)[off + (size_t)i] = (char)((uint32_t)v >> (8 * i));
}

// A general preferences file holding settings other than the start values: the simulator's
// record with the installed trainer as its aircraft (not the default) and a 640 x 480 movie, the airfoil editor's with the whole
// range shown, the scenery editor's of another mode and planet, and for the programs without a record a file of someone else's.
static std::string general_prefs_bytes(const std::string& prog, const fs::path& dir)
{
	std::string b = std::string("i") + std::string(4, 0);
	put_i32(&b, 1, 760);
	if (prog == "volarin" || prog == "prepdesk") {
		b.resize(9942, 0);
		const std::string path = dir.string() + "/Aircraft:General Aviation:172SP:172SP.acf";
		b.replace(5, 9, "172SP.acf");
		b.replace(505, path.size(), path);
		put_i32(&b, 1098, 640);
		put_i32(&b, 1102, 480);
		put_i32(&b, 6658, 1);  // one aircraft: a count of 0 is read as 1
	} else if (prog == "craftforge") {
		// The aircraft editor's record: the trainer open, the fuselage's stations tab on a
		// zoomed view, one node locked, the third body and weapon builder tabs.
		b.resize(17941, 0);
		const std::string path = dir.string() + "/Aircraft/General Aviation/172SP/172SP.acf";
		put_i32(&b, 5 + 1012, 1);  // blue_sky, kept only
		const float zoom = 2.5f, osx = -30.0f, ix = 512.0f, iy = 384.0f;
		std::memcpy(&b[5 + 1044], &zoom, 4);
		std::memcpy(&b[5 + 1036], &osx, 4);
		std::memcpy(&b[5 + 1056], &ix, 4);
		std::memcpy(&b[5 + 1060], &iy, 4);
		put_i32(&b, 5 + 1048, 1);
		put_i32(&b, 5 + 1052, 1);
		b[5 + 1080 + 44 * 216 + 3 * 18 + 2] = 1;
		put_i32(&b, 5 + 16868, 2);
		put_i32(&b, 5 + 16896, 3);
		b.replace(16905, 9, "172SP.acf");
		b.replace(17405, path.size(), path);
		const double dob[3] = {1.0, -2.0, -35.0};
		const float ang[3] = {10.0f, 200.0f, -20.0f};
		std::memcpy(&b[17905], dob, sizeof dob);
		std::memcpy(&b[17929], ang, sizeof ang);
	} else if (prog == "wingshaper") {
		b.resize(5 + 8 + 1000, 0);
		put_i32(&b, 5, 1);
		b.replace(13, 12, "Untitled.afl");
	} else if (prog == "terraforge") {
		// The scenery editor's record: the roads mode, metres, on a tile of Mars; the values
		// that every start sets (no unsaved changes, the middle vertex, the list at its top)
		// are given as a start leaves them.
		b.resize(5 + 120, 0);
		const int32_t fields[23] = {2, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 32, 0, 0, 626, 1, 0, 1, -97, -49};
		for (int k = 0; k < 23; k++) put_i32(&b, 5 + 4 * (size_t)k, fields[k]);
		put_i32(&b, 5 + 108, 1);
		const float corner[2] = {-5.0f, 137.0f};
		std::memcpy(&b[5 + 112], corner, 8);
	} else {
		b += "a record this program does not own";
	}
	return b;
}

class ProgramStart : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramStart, OpensRunsAndQuitsWritingItsPreferences)
{
	std::string prog = GetParam();
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / prog)) GTEST_SKIP() << prog << " is not built";
	fs::path dir = make_install(prog);

	// First start: no preferences, the language chooser waits; the close request ends it.
	EXPECT_EQ(run_and_close(dir, prog), 0);
	fs::path prefs = dir / "Resources" / "Preferences";
	EXPECT_TRUE(fs::exists(prefs / "Corvane 7 Resolution.prf")) << prog;
	// The simulator and the aircraft, scenery and airfoil editors keep general preferences of
	// their own; the briefing tool owns no settings record and writes none.
	EXPECT_EQ(fs::exists(general_prefs(dir, prog)), prog == "volarin" || prog == "craftforge" ||
	                                                    prog == "terraforge" || prog == "wingshaper")
	    << prog;

	// Second start: the language is known, the program runs frames on its main screen. The
	// simulator's logs of an earlier flight, which a user may be about to send, stay as they
	// are when a companion program starts; each program reports to its own error log.
	const std::string sim_log = "OpenGL Situation: an earlier flight\nframe 1.000\n";
	if (prog != "volarin") {
		write_file(dir / "Error.out", sim_log);
		write_file(dir / "Data.out", sim_log);
	}
	EXPECT_EQ(run_and_close(dir, prog), 0);
	if (prog != "volarin") {
		EXPECT_EQ(read_file(dir / "Error.out"), sim_log) << prog;
		EXPECT_EQ(read_file(dir / "Data.out"), sim_log) << prog;
	}
	std::string err = read_file(error_log(dir, prog));
	EXPECT_NE(err.find("OpenGL Vendor"), std::string::npos) << "no OpenGL report in the error log of " << prog;
	EXPECT_EQ(err.find("file: "), std::string::npos) << "a fatal alert was recorded:\n" << err;
	// Closing acts as Quit: the simulator writes its logbook.
	if (prog == "volarin") {
		std::string log = read_file(dir / "Output" / "logbooks" / "Volarin Pilot.txt");
		EXPECT_EQ(log.substr(0, 12), "I\n1 version\n") << log;
		EXPECT_GE(log.size(), 15u);
		EXPECT_EQ(log.substr(log.size() >= 3 ? log.size() - 3 : 0), "99\n") << log;
		// The flight of this start departed the default airport.
		EXPECT_NE(log.find("  KSBD    KSBD  "), std::string::npos) << log;
	}
	fs::remove_all(dir);
}

// Settings other than the start values survive a start and a clean quit byte for byte (the
// two frame periods, which every run corrects, excepted).
TEST_P(ProgramStart, KeepsThePreferencesItWasGiven)
{
	std::string prog = GetParam();
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / prog)) GTEST_SKIP() << prog << " is not built";
	fs::path dir = make_install(prog);
	const std::string res_fields = "I\n760 version\n  1024   768    32     0     0     0";
	write_file(dir / "Resources" / "Preferences" / "Corvane 7 Resolution.prf",
	           res_fields + "    0.030000    0.030000");
	std::string general = general_prefs_bytes(prog, dir);
	write_file(general_prefs(dir, prog), general);

	EXPECT_EQ(run_and_close(dir, prog), 0);
	std::string res = read_file(dir / "Resources" / "Preferences" / "Corvane 7 Resolution.prf");
	EXPECT_EQ(res.substr(0, res_fields.size()), res_fields) << prog;
	std::string after = read_file(general_prefs(dir, prog));
	if (prog == "volarin" && after.size() == general.size()) {
		// The flight that starts sets the situation's own fields (start state, autopilot,
		// time); the settings given must come back: the aircraft and the movie size.
		EXPECT_EQ(after.substr(5, 1000), general.substr(5, 1000)) << "the aircraft changed";
		EXPECT_EQ(after.substr(1098, 8), general.substr(1098, 8)) << "the movie size changed";
		fs::remove_all(dir);
		return;
	}
	if (prog == "craftforge" && after.size() == general.size()) {
		// The aircraft view's distance follows the aircraft's size in every frame drawn.
		general.replace(17921, 8, after.substr(17921, 8));
	}
	size_t at = 0;
	while (at < after.size() && at < general.size() && after[at] == general[at]) at++;
	EXPECT_TRUE(after == general) << prog << ": general preferences changed from byte " << at
	                              << " (" << general.size() << " bytes before, " << after.size()
	                              << " after)";
	fs::remove_all(dir);
}

// Started under a file-size limit that the preferences do not fit (a shell's or a
// container's `ulimit -f`), each program runs and quits cleanly: its saves fail as on a full
// disk, where SIGXFSZ would have ended it mid-save. The preferences it was given stay byte for
// byte, and nothing is left beside them.
TEST_P(ProgramStart, UnderAFileSizeLimitRunsAndQuitsKeepingItsPreferences)
{
	std::string prog = GetParam();
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / prog)) GTEST_SKIP() << prog << " is not built";
	fs::path dir = make_install(prog);
	const fs::path prefs = dir / "Resources" / "Preferences";
	const std::string res = "I\n760 version\n  1024   768    32     0     0     0    0.030000    0.030000";
	write_file(prefs / "Corvane 7 Resolution.prf", res);
	const std::string general = general_prefs_bytes(prog, dir);
	write_file(general_prefs(dir, prog), general);

	EXPECT_EQ(run_and_close(dir, prog, 40), 0) << prog << " (200: ended by a signal)";
	EXPECT_EQ(read_file(prefs / "Corvane 7 Resolution.prf"), res) << prog;
	EXPECT_TRUE(read_file(general_prefs(dir, prog)) == general) << prog;
	for (const auto& e : fs::directory_iterator(prefs))
		EXPECT_NE(e.path().extension(), ".part") << e.path();
	fs::remove_all(dir);
}

// General preferences holding a wind layer that is not a number: the simulator says so, starts
// on the defaults, keeps the damaged file beside under a name of its own and at quit writes a
// fresh file that reads whole (nothing NaN carried on to the next start).
TEST(ProgramStartDamaged, TheSimulatorSetsDamagedPreferencesAsideAndWritesFreshOnes)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	fs::path dir = make_install("volarin");
	write_file(dir / "Resources" / "Preferences" / "Corvane 7 Resolution.prf",
	           "I\n760 version\n  1024   768    32     0     0     0    0.030000    0.030000");
	std::string damaged = general_prefs_bytes("volarin", dir);
	const float nan = std::nanf("");
	std::memcpy(&damaged[6458], &nan, 4);  // the first wind layer's speed
	write_file(general_prefs(dir, "volarin"), damaged);

	EXPECT_EQ(run_and_close(dir, "volarin"), 0);
	fs::path kept = dir / "Resources" / "Preferences" / "Corvane 7 Volarin (damaged).prf";
	EXPECT_EQ(read_file(kept), damaged);
	ASSERT_EQ(read_file(general_prefs(dir, "volarin")).size(), (size_t)PRF_GENERAL_SIZE);
	EXPECT_EQ(PRF_sim_record(1, IO_READ, general_prefs(dir, "volarin").string()), 1) << PRF_refusal();
	EXPECT_TRUE(std::isfinite(atm.set_wind_spd_kts[0]));
	fs::remove_all(dir);
}

// A companion program's own general preferences of random bytes: the program says so in a
// notice naming the file (the log keeps it: the close request takes the notice unseen), starts
// on the defaults, keeps the damaged file beside under a name of its own and at quit writes a
// fresh file, which the next start reads without a word. Prepdesk names the simulator's file,
// which it only reads, and leaves it in place for the simulator.
class ProgramStartRandomPrefs : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramStartRandomPrefs, AreToldSetAsideAndReplacedByAFreshFile)
{
	const std::string prog = GetParam();
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / prog)) GTEST_SKIP() << prog << " is not built";
	fs::path dir = make_install(prog);
	fs::remove(dir / "METAR.wxd");  // the briefing tool then reads the simulator's preferences
	write_file(dir / "Resources" / "Preferences" / "Corvane 7 Resolution.prf",
	           "I\n760 version\n  1024   768    32     0     0     0    0.030000    0.030000");
	const fs::path prefs = general_prefs(dir, prog);
	std::string random = general_prefs_bytes(prog, dir);
	for (size_t i = 0; i < random.size(); i++) random[i] = (char)((i * 2654435761u >> 13) & 0xFF);
	random[0] = 'x';
	write_file(prefs, random);

	EXPECT_EQ(run_and_close(dir, prog), 0);
	const std::string name = prefs.filename().string();
	const fs::path kept = prefs.parent_path() / (name.substr(0, name.size() - 4) + " (damaged).prf");
	const std::string log = read_file(error_log(dir, prog));
	EXPECT_NE(log.find("The preferences file " + prefs.string() + " could not be read"), std::string::npos) << log;
	EXPECT_NE(log.find("perhaps unseen: The preferences file \"" + name + "\" cannot be read"), std::string::npos) << log;
	if (prog == "prepdesk") {
		EXPECT_EQ(read_file(prefs), random);
		EXPECT_FALSE(fs::exists(kept));
		fs::remove_all(dir);
		return;
	}
	EXPECT_EQ(read_file(kept), random);
	const std::string fresh = read_file(prefs);
	ASSERT_EQ(fresh.size(), random.size());
	EXPECT_EQ(fresh.substr(0, 5), std::string("i\xf8\x02\0\0", 5));

	// The fresh file reads: no notice, nothing more set aside, and it is written again.
	EXPECT_EQ(run_and_close(dir, prog), 0);
	EXPECT_EQ(read_file(error_log(dir, prog)).find("could not be read"), std::string::npos);
	EXPECT_FALSE(fs::exists(prefs.parent_path() / (name.substr(0, name.size() - 4) + " (damaged 2).prf")));
	EXPECT_EQ(read_file(prefs).size(), random.size());
	fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryCompanion, ProgramStartRandomPrefs,
                         ::testing::Values("craftforge", "terraforge", "prepdesk", "wingshaper"));

// Preferences that cannot be saved at quit (here the place beside each file, where a save is
// written before it replaces the file, is taken by a folder) are told before the program ends:
// the save's notice names the file, and as the closing program takes it unseen, its error log
// keeps it. The files stay as they were.
TEST_P(ProgramStart, APreferencesSaveThatFailsAtQuitIsToldByName)
{
	const std::string prog = GetParam();
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / prog)) GTEST_SKIP() << prog << " is not built";
	fs::path dir = make_install(prog);
	const fs::path res = dir / "Resources" / "Preferences" / "Corvane 7 Resolution.prf";
	const std::string res_bytes = "I\n760 version\n  1024   768    32     0     0     0    0.030000    0.030000";
	write_file(res, res_bytes);
	const bool general = prog != "prepdesk";  // the briefing tool writes no general preferences
	const fs::path prefs = general_prefs(dir, prog);
	const std::string prefs_bytes = general_prefs_bytes(prog, dir);
	if (general) write_file(prefs, prefs_bytes);
	for (const fs::path& file : {res, prefs}) {
		fs::create_directories(file.string() + ".part");
		write_file(file.string() + ".part/keep", "a folder where the save is written first");
	}
	EXPECT_EQ(run_and_close(dir, prog), 0);
	const std::string log = read_file(error_log(dir, prog));
	const size_t report_end = log.find("max texture size");
	for (const fs::path& file : {res, prefs}) {
		if (file == prefs && !general) continue;
		EXPECT_NE(log.find("perhaps unseen: I could not save this file: / " + file.string() + " / "), std::string::npos)
		    << file << "\n" << log.substr(report_end == std::string::npos ? 0 : report_end);
	}
	EXPECT_EQ(log.find("\nfile: "), std::string::npos) << "a fatal alert was recorded:\n" << log;
	EXPECT_EQ(read_file(res), res_bytes);
	if (general) {
		EXPECT_EQ(read_file(prefs), prefs_bytes);
	}
	fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramStart,
                         ::testing::Values("volarin", "craftforge", "terraforge", "prepdesk", "wingshaper"));

// The key map file, the key dispatch and the key commands: kinds, order of the tests, typing
// gate, window gating, the fixed keys, and the commands' limits and wraps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "control/INITGEN.h"
#include "control/KEYS.h"
#include "flight/TOUCHDOWN.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "shell/hl_shell.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- recorded services

std::vector<std::string> calls;  // "name a b" per service call, in order
std::vector<std::string> sent;   // payloads of the "MESS" datagrams
int multiplayer = 0;

void rec(const std::string& name, double a = 0, double b = 0)
{
	char buf[96];
	std::snprintf(buf, sizeof buf, "%s %g %g", name.c_str(), a, b);
	calls.push_back(buf);
}

KEY_service_calls recording()
{
	KEY_service_calls k{};
	k.handlemenu = [](int i) { rec("menu", i); };
	k.pan_zoom = [](int c) { rec("pan", c); };
	k.dashbool = [](int kind, int i) { rec("dash", kind, i); };
	k.trims = [](int c, int held) { rec("trim", c, held); };
	k.xpndr = [](int p) { rec("ident", p); };
	k.gps = [](int b) { rec("gps", b); };
	k.start_fire = [] { rec("fire"); };
	k.net_send = [](const char* label, void* data, int bytes, int slot) {
		rec(label, bytes, slot);
		sent.push_back(std::string((const char*)data, (size_t)bytes));
	};
	k.has_multiplayer = [] { return multiplayer; };
	k.atc_options = [](int c) { rec("atc", c); };
	k.movie_toggle = [] { rec("movie"); };
	k.screenshot = [] { rec("shot"); };
	k.planes_to_handle = [](int count, int) { return count; };
	k.set_thro = [](int e, float v) { rec("thro", e, v); };
	k.set_prop = [](int e, float v) { rec("prop", e, v); };
	k.set_mixt = [](int e, float v) { rec("mixt", e, v); };
	k.set_ptch = [](int e, float v) { rec("ptch", e, v); };
	return k;
}

// The records are large: cleared in place, never through a temporary on the stack.
template <class T> void zero(T& x) { std::memset((void*)&x, 0, sizeof x); }

// A key map with a distinct character per command, from 33 ('!') on: never NUL, Space or
// Return.
char key_of(int n) { return (char)(33 + n); }

class Keys : public ::testing::Test {
protected:
	void SetUp() override
	{
		saved = key_calls;
		key_calls = recording();
		calls.clear();
		sent.clear();
		multiplayer = 0;
		zero(mnw);
		zero(flt[0]);
		zero(veh[0]);
		zero(nav);
		zero(stg);
		zero(ren);
		stl.show_text_disp = stl.show_checklist = 0;
		zero(atc);
		zero(net);
		zero(rel);
		for (int n = 0; n < KEY_COMMANDS; n++) mnw.key[n] = key_of(n);
		return_hit = 0;
		g_cs_input[0] = 0;
	}
	void TearDown() override { key_calls = saved; }
	void press(int n) { APPLICATION_handlekey(KEY_PLAIN, key_of(n)); }
	KEY_service_calls saved{};
};

// ---------------------------------------------------------------- key map file

std::vector<std::string> notices;
void notice_hook(int, const std::string lines[4], int type, const char*, int)
{
	notices.push_back(std::to_string(type) + "|" + lines[0] + "|" + lines[1] + "|" + lines[2]);
}

class KeyMapFile : public ::testing::Test {
protected:
	void SetUp() override
	{
		dir = fs::temp_directory_path() / ("vl_keymap_" + std::to_string(getpid()));
		fs::create_directories(dir);
		saved_path = key_path;
		key_path = dir.string() + "/";
		std::memset(mnw.key, 0, sizeof mnw.key);
		notices.clear();
		ALERT_SetTestHook(notice_hook);
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		key_path = saved_path;
		fs::remove_all(dir);
	}
	void write(const std::string& body) { std::ofstream(dir / "Volarin.txt", std::ios::binary) << body; }
	// Header and n key lines whose first characters are the given ones, cycled.
	static std::string lines(int n, const std::string& first, const std::string& version = "2")
	{
		std::string s = "I\n" + version + " key map\n";
		for (int i = 0; i < n; i++) s += std::string(1, first[(size_t)i % first.size()]) + " command\n";
		return s;
	}
	fs::path dir;
	std::string saved_path;
};

TEST_F(KeyMapFile, FullMapBindsEveryCommandFromItsLine)
{
	std::string chars;
	for (int n = 0; n < KEY_COMMANDS; n++) chars += key_of(n);
	write(lines(KEY_COMMANDS, chars) + "# a 98th line is not read\n");
	read_key_map();
	for (int n = 0; n < KEY_COMMANDS; n++) EXPECT_EQ(mnw.key[n], key_of(n)) << n;
	EXPECT_TRUE(notices.empty());
}

TEST_F(KeyMapFile, BlankBindsSpaceAndEmptyLineShiftsTheRest)
{
	// Line 0 starts with a blank; line 2 is empty, so it binds LF and line 3 is skipped.
	std::string s = "I\r\n2\r\n";
	s += "  pause\n";
	s += "r reverse\n";
	s += "\n";
	s += "X skipped\n";
	for (int i = 0; i < KEY_COMMANDS; i++) s += "k\n";
	write(s);
	read_key_map();
	EXPECT_EQ(mnw.key[0], ' ');
	EXPECT_EQ(mnw.key[1], 'r');
	EXPECT_EQ(mnw.key[2], '\n');
	EXPECT_EQ(mnw.key[3], 'k');  // the line after the skipped one
	EXPECT_TRUE(notices.empty());
}

// The bindings of the shipped map, as the kit's file gives them.
static std::string shipped_keys()
{
	std::string keep = key_path;
	key_path = VL_SOURCE_DIR "/kit/Instructions/keys/";
	read_key_map();
	key_path = keep;
	return std::string(mnw.key, KEY_COMMANDS);
}

// A map that does not read leaves every shipped binding in place (none of a half-read file)
// and is told with a notice naming it; one that reads binds what it says.
TEST_F(KeyMapFile, FilesThatDoNotReadKeepTheShippedBindingsAndAreTold)
{
	const std::string shipped = shipped_keys();
	ASSERT_EQ(shipped[0], 'p');
	ASSERT_EQ(shipped[5], 'g');
	notices.clear();
	std::string user;  // a full map of the user's own, no binding as shipped
	for (int n = 0; n < KEY_COMMANDS; n++) user += key_of(n);
	std::string noise(4000, 0);
	unsigned v = 99;
	for (char& c : noise) c = (char)((v = v * 1103515245u + 12345u) >> 16);
	std::string zero_tail = lines(KEY_COMMANDS, user);
	zero_tail.replace(zero_tail.size() / 2, std::string::npos, zero_tail.size() - zero_tail.size() / 2, '\0');
	const std::string bom = "\xEF\xBB\xBF";
	struct Case {
		const char* what;
		bool file;
		std::string body;
		bool reads;       // binds the user's map; else the shipped one stays, with a notice
		const char* why;  // the notice's reason, where the case shows one
	} cases[] = {
	    {"missing", false, "", false, "The file is missing or cannot be opened."},
	    {"empty", true, "", false, "The file is empty."},
	    {"a byte-order mark only", true, bom, false, "The file is empty."},
	    {"random bytes", true, noise, false, nullptr},
	    {"random bytes behind the header", true, "I\n2\n" + noise, false, nullptr},
	    {"tail zeroed by a crash", true, zero_tail, false, nullptr},
	    {"not a text header", true, "X\n2\n" + std::string(97, 'a'), false, "It does not begin with the key map's header."},
	    {"wrong version", true, lines(KEY_COMMANDS, user, "3"), false, "It is not of version 2."},
	    {"header only", true, "I\n2\n", false, nullptr},
	    {"ten lines", true, lines(10, user), false, "It holds 10 of the 97 key lines."},
	    {"96 lines, the last one open", true, lines(KEY_COMMANDS - 2, user) + "z", false, nullptr},
	    {"a byte-order mark that is cut short", true, "\xEF\xBB" + lines(KEY_COMMANDS, user), false, nullptr},
	    {"full", true, lines(KEY_COMMANDS, user), true, nullptr},
	    {"last line without its end", true, lines(KEY_COMMANDS - 1, user) + key_of(KEY_COMMANDS - 1), true, nullptr},
	    {"behind a byte-order mark", true, bom + lines(KEY_COMMANDS, user), true, nullptr},
	    {"behind a byte-order mark, CR LF", true, bom + "I\r\n2 keys\r\n" + [&] {
		     std::string s;
		     for (char c : user) s += std::string(1, c) + " command\r\n";
		     return s;
	     }(), true, nullptr},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		std::memset(mnw.key, 0, sizeof mnw.key);
		notices.clear();
		fs::remove(dir / "Volarin.txt");
		if (c.file) write(c.body);
		read_key_map();
		EXPECT_EQ(std::string(mnw.key, KEY_COMMANDS), c.reads ? user : shipped);
		ASSERT_EQ(notices.size(), c.reads ? 0u : 1u);
		if (!c.reads) {
			EXPECT_EQ(notices[0].substr(0, 3), "16|");  // a notice, never the fatal alert
			EXPECT_NE(notices[0].find((dir / "Volarin.txt").string()), std::string::npos);
			if (c.why) {
				EXPECT_EQ(notices[0].substr(notices[0].rfind('|') + 1), c.why);
			}
		}
	}
}

// The shipped file as many editors save it, behind a byte-order mark: read, not refused.
TEST_F(KeyMapFile, ShippedFileSavedWithAByteOrderMarkBindsAsShipped)
{
	const std::string shipped = shipped_keys();
	std::ifstream in(VL_SOURCE_DIR "/kit/Instructions/keys/Volarin.txt", std::ios::binary);
	write("\xEF\xBB\xBF" + std::string(std::istreambuf_iterator<char>(in), {}));
	std::memset(mnw.key, 0, sizeof mnw.key);
	notices.clear();
	read_key_map();
	EXPECT_EQ(std::string(mnw.key, KEY_COMMANDS), shipped);
	EXPECT_TRUE(notices.empty());
}

// The shipped map: 97 key lines, every command on a printable character of its own, except
// the two commands without an action (on the blank) and the one pair that is meant to share.
TEST_F(KeyMapFile, ShippedMapBindsEachCommandOnce)
{
	key_path = VL_SOURCE_DIR "/kit/Instructions/keys/";
	read_key_map();
	EXPECT_TRUE(notices.empty());
	for (int n = 0; n < KEY_COMMANDS; n++) {
		SCOPED_TRACE(n);
		char c = mnw.key[n];
		if (n == 19 || n == 21) {
			EXPECT_EQ(c, ' ');
			continue;
		}
		EXPECT_GT(c, ' ');
		EXPECT_LT(c, 127);
		for (int m = 0; m < n; m++) {
			if (mnw.key[m] != c) continue;
			EXPECT_TRUE(m == 26 && n == 94) << "shares with " << m;
		}
	}
}

// ---------------------------------------------------------------- dispatch

TEST_F(Keys, KindsReachTheirHandlersOnly)
{
	struct Case {
		int kind, key;
		const char* first_call;  // nullptr: no service call
		int paused;
	} cases[] = {
	    {KEY_PLAIN, key_of(0), nullptr, 1},   // pause
	    {KEY_DEVICE, key_of(0), nullptr, 1},  // a device key is a plain key
	    {KEY_DEVICE, key_of(0) + 0x100, nullptr, 1},  // only the low byte counts
	    {KEY_CONTROL, key_of(0), nullptr, 0},  // not the key map
	    {KEY_CONTROL, '-', "shot 0 0", 0},
	    {KEY_SPECIAL, KEY_LEFT, "pan 31488 0", 0},
	    {KEY_LEVER, 51, nullptr, 0},  // no engine: nothing moves
	    {5, key_of(0), nullptr, 0},
	    {-1, key_of(0), nullptr, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(::testing::Message() << c.kind << " " << c.key);
		calls.clear();
		mnw.paused = 0;
		APPLICATION_handlekey(c.kind, c.key);
		EXPECT_EQ(mnw.paused, c.paused);
		if (c.first_call) {
			ASSERT_FALSE(calls.empty());
			EXPECT_EQ(calls[0], c.first_call);
		} else {
			EXPECT_TRUE(calls.empty());
		}
	}
}

TEST_F(Keys, OneCharacterRunsEveryCommandBoundToItInOrder)
{
	// 76 (next view), 74 (forward view) and 9 (autopilot off) on one key: ring order puts 76
	// before 74; the autopilot commands come last.
	const char shared = '\x01';  // outside the test map
	mnw.key[74] = mnw.key[76] = mnw.key[9] = shared;
	ren.view_type_act = 1500;
	nav.mode_hdng = 11;
	APPLICATION_handlekey(KEY_DEVICE, shared);
	EXPECT_EQ(calls, (std::vector<std::string>{"menu 1505 0", "menu 1500 0"}));
	EXPECT_EQ(nav.mode_hdng, 9);
}

TEST_F(Keys, NulRunsNothingEvenWhenEntriesAreUnread)
{
	std::memset(mnw.key, 0, sizeof mnw.key);
	flt[0].parkbrake = 1.0f;
	APPLICATION_handlekey(KEY_DEVICE, 0);
	APPLICATION_handlekey(KEY_PLAIN, 0);
	EXPECT_TRUE(calls.empty());
	EXPECT_EQ(mnw.paused, 0);
	EXPECT_EQ(flt[0].parkbrake, 1.0f);
}

// The brake keys act on the brakes as the wheels have them: a toe brake held (left from the
// aircraft before an aircraft change, or by the differential braking) counts as set brakes,
// so "b" releases it instead of adding half brakes to it.
TEST_F(Keys, TheBrakeKeysFollowTheBrakesAsTheWheelsHaveThem)
{
	const struct {
		const char* what;
		int command;
		float park, left, right;     // before the key
		float park_after;            // after it; a toe brake over 0.5 is released with it
	} cases[] = {
	    {"released: half brakes", 3, 0.0f, 0.0f, 0.0f, 0.5f},
	    {"released: full brakes", 4, 0.0f, 0.0f, 0.0f, 1.0f},
	    {"set: released", 3, 1.0f, 0.0f, 0.0f, 0.0f},
	    {"left toe brake held: released", 3, 0.0f, 1.0f, 0.0f, 0.0f},
	    {"right toe brake held: released", 4, 0.0f, 0.0f, 0.8f, 0.0f},
	    {"a light toe brake is not set brakes", 3, 0.0f, 0.3f, 0.0f, 0.5f},
	};
	for (const auto& c : cases) {
		flt[0].parkbrake = c.park;
		flt[0].l_brake_add = c.left;
		flt[0].r_brake_add = c.right;
		press(c.command);
		EXPECT_EQ(flt[0].parkbrake, c.park_after) << c.what;
		EXPECT_EQ(flt[0].l_brake_add, c.left > 0.5f ? 0.0f : c.left) << c.what;
		EXPECT_EQ(flt[0].r_brake_add, c.right > 0.5f ? 0.0f : c.right) << c.what;
	}
	flt[0].l_brake_add = flt[0].r_brake_add = 0.0f;
}

TEST_F(Keys, WindowsLetOnlyZoomAndPauseThrough)
{
	struct Case {
		int window;
		int paused;       // after the pause key
		bool zooms;       // commands 89 and 90
		bool brakes;      // command 3
	} cases[] = {{0, 1, true, true}, {19, 1, true, false}, {5, 0, true, false}, {16, 0, true, false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.window);
		mnw.top_win = c.window;
		mnw.paused = 0;
		flt[0].parkbrake = 0.0f;
		calls.clear();
		press(0);
		press(89);
		press(90);
		press(3);
		EXPECT_EQ(mnw.paused, c.paused);
		EXPECT_EQ(calls, (std::vector<std::string>{"pan 31745 0", "pan 31746 0"}));
		EXPECT_EQ(flt[0].parkbrake, c.brakes ? 0.5f : 0.0f);
	}
}

TEST_F(Keys, TypingGateLetsOnlyReturnAndTheKeysWithoutTheMap)
{
	mnw.typing_message = 1;
	multiplayer = 1;
	press(0);
	APPLICATION_handlekey(KEY_PLAIN, ' ');
	EXPECT_EQ(mnw.paused, 0);
	EXPECT_TRUE(calls.empty());  // Space did not fire
	APPLICATION_handlekey(KEY_CONTROL, 'v');
	nav.baro_setting_HG = 29.92f;
	APPLICATION_handlekey(KEY_CONTROL, 'b');
	EXPECT_FLOAT_EQ(nav.baro_setting_HG, 29.93f);
	APPLICATION_handlekey(KEY_SPECIAL, KEY_PAD2);
	EXPECT_FLOAT_EQ(mnw.YK_ptch, 0.05f);
	APPLICATION_handlekey(KEY_PLAIN, 13);
	EXPECT_EQ(mnw.typing_message, 0);
}

// A command bound to the blank runs after Space's own action.
TEST_F(Keys, SpaceReleasesInTurnThenFiresAndRunsABlankCommand)
{
	struct Case {
		int car, tow, win;
		int car_after, tow_after, win_after;
		bool fires;
	} cases[] = {
	    {1, 1, 1, 0, 1, 1, false},
	    {0, 1, 1, 0, 0, 1, false},
	    {0, 0, 1, 0, 0, 0, false},
	    {0, 0, 0, 0, 0, 0, true},
	};
	mnw.key[3] = ' ';
	for (const Case& c : cases) {
		SCOPED_TRACE(::testing::Message() << c.car << c.tow << c.win);
		stg.car_inprog = c.car, stg.tow_inprog = c.tow, stg.win_inprog = c.win;
		flt[0].parkbrake = 0.0f;
		calls.clear();
		APPLICATION_handlekey(KEY_PLAIN, ' ');
		EXPECT_EQ(stg.car_inprog, c.car_after);
		EXPECT_EQ(stg.tow_inprog, c.tow_after);
		EXPECT_EQ(stg.win_inprog, c.win_after);
		EXPECT_EQ(calls.size(), c.fires ? 1u : 0u);
		EXPECT_EQ(flt[0].parkbrake, 0.5f);
	}
}

TEST_F(Keys, ReturnStartsAndSendsTheChatToEveryPeerSlot)
{
	multiplayer = 1;
	std::strcpy(g_cs_input, "typed");
	return_hit = 1;
	APPLICATION_handlekey(KEY_PLAIN, 13);
	EXPECT_EQ(mnw.typing_message, 1);
	EXPECT_EQ(g_cs_input[0], 0);
	EXPECT_TRUE(calls.empty());

	// The overlay fills the message; an over-long one is cut to the field's 149 characters.
	std::memset(net.str_mess_snd, 'm', sizeof net.str_mess_snd);
	APPLICATION_handlekey(KEY_PLAIN, 13);
	EXPECT_EQ(mnw.typing_message, 0);
	ASSERT_EQ(calls.size(), 9u);
	for (int s = 0; s <= 8; s++) EXPECT_EQ(calls[(size_t)s], "MESS 150 " + std::to_string(s));
	EXPECT_EQ(sent[0], std::string(149, 'm') + std::string(1, '\0'));
	EXPECT_EQ(net.str_mess_snd[0], 0);
	EXPECT_EQ(return_hit, 1);  // the shell's click on Return is left alone with a peer
}

TEST_F(Keys, ReturnWithoutPeersOpensThenChoosesInTheAtcMenu)
{
	atc.menu_level = 3;
	return_hit = 1;
	APPLICATION_handlekey(KEY_PLAIN, 13);
	EXPECT_EQ(atc.menu_up, 1);
	EXPECT_EQ(atc.menu_level, 0);
	EXPECT_EQ(return_hit, 1);
	EXPECT_TRUE(calls.empty());
	APPLICATION_handlekey(KEY_PLAIN, 13);
	EXPECT_EQ(calls, (std::vector<std::string>{"atc 1 0"}));
	EXPECT_EQ(return_hit, 0);
	EXPECT_EQ(mnw.typing_message, 0);
}

// ---------------------------------------------------------------- key commands

TEST_F(Keys, ClockAndAngleCommandsWrap)
{
	struct Case {
		int command;
		float* field;
		float before, after;
	} cases[] = {
	    {8, &mnw.zulu_time, 86300.0f, 140.0f},
	    {7, &mnw.zulu_time, 100.0f, 86260.0f},
	    {8, &mnw.zulu_time, 86160.0f, 86400.0f},  // exactly the day's end stays
	    {24, &nav.hdg_hold_mag, 0.0f, 359.0f},
	    {25, &nav.hdg_hold_mag, 359.5f, 0.5f},
	    {28, &nav.OBS_mag[0], 0.5f, 359.5f},
	    {29, &nav.OBS_mag[0], 359.0f, 360.0f},
	    {30, &nav.OBS_mag[1], 10.0f, 9.0f},
	    {31, &nav.OBS_mag[1], 359.5f, 0.5f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.command);
		*c.field = c.before;
		press(c.command);
		EXPECT_NEAR(*c.field, c.after, 1e-3f);
	}
}

class Flaps : public Keys {
protected:
	void SetUp() override
	{
		Keys::SetUp();
		veh[0].flap_detents = 3;
		float dn[4] = {0, 10, 20, 40};
		for (int d = 0; d < 4; d++) veh[0].flap_dn[d] = dn[d];
	}
};

TEST_F(Flaps, StepFromTheNearestDetent)
{
	struct Case {
		float rqst;
		int command;
		float after;
	} cases[] = {
	    {0.3f, 63, 0.5f},   // nearest 0.25 (detent 1), one down
	    {0.3f, 62, 0.0f},
	    {0.375f, 63, 0.5f},  // halfway: the lower detent is the one in force
	    {1.0f, 63, 1.0f},    // held at the last detent
	    {0.0f, 62, 0.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(::testing::Message() << c.rqst << " " << c.command);
		flt[0].flap_rqst = c.rqst;
		press(c.command);
		EXPECT_FLOAT_EQ(flt[0].flap_rqst, c.after);
	}
}

TEST_F(Flaps, EqualEndsAndOneKeyForBoth)
{
	flt[0].flap_rqst = 0.6f;
	mnw.key[63] = mnw.key[62];
	press(62);  // up, then down from there: back on detent 2
	EXPECT_FLOAT_EQ(flt[0].flap_rqst, 0.5f);
	for (float& d : veh[0].flap_dn) d = 15.0f;
	for (int cmd : {62, 63}) {
		mnw.key[63] = key_of(63);
		flt[0].flap_rqst = 0.0f;
		press(cmd);
		EXPECT_FLOAT_EQ(flt[0].flap_rqst, 0.5f);
	}
}

TEST_F(Keys, BrakesSpeedBrakesHudAndTransponderModeHoldTheirSteps)
{
	struct Case {
		int command;
		float* field;
		float before, after;
		int armable;  // veh[0].sbrk_on_td_EQ
	} cases[] = {
	    {3, &flt[0].parkbrake, 0.0f, 0.5f, 0},   {3, &flt[0].parkbrake, 0.01f, 0.0f, 0},
	    {4, &flt[0].parkbrake, 0.009f, 1.0f, 0}, {4, &flt[0].parkbrake, 0.01f, 0.0f, 0},
	    {66, &flt[0].sbrk_rqst, 0.0f, 0.0f, 0},  {66, &flt[0].sbrk_rqst, 0.0f, -0.5f, 1},
	    {66, &flt[0].sbrk_rqst, -0.5f, -0.5f, 1}, {67, &flt[0].sbrk_rqst, 1.0f, 1.0f, 1},
	    {67, &flt[0].sbrk_rqst, -0.5f, 0.0f, 1}, {94, &ren.hud_brt, 0.75f, 0.5f, 0},
	    {94, &ren.hud_brt, 0.5f, 1.0f, 0},       {94, &ren.hud_brt, 1.0f, 0.5f, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(::testing::Message() << c.command << " from " << c.before);
		veh[0].sbrk_on_td_EQ = c.armable;
		*c.field = c.before;
		press(c.command);
		EXPECT_FLOAT_EQ(*c.field, c.after);
	}
	stg.tran_mode = 0;
	press(95);
	EXPECT_EQ(stg.tran_mode, 0);
	stg.tran_mode = 4;
	press(96);
	EXPECT_EQ(stg.tran_mode, 4);
	press(95);
	EXPECT_EQ(stg.tran_mode, 3);
}

TEST_F(Keys, ReverseSkipsEnginesWithAFailedLock)
{
	veh[0].num_engines = 3;
	flt[0].fail_stat[78 + 1] = 6;
	for (int e = 0; e < 4; e++) flt[0].CONT_thro_ref[e] = 0.8f, flt[0].CONT_prop_mode[e] = 1;
	press(1);  // no reversers: nothing
	EXPECT_EQ(flt[0].CONT_prop_mode[0], 1);
	veh[0].rev_thrust_EQ = 1;
	press(1);
	EXPECT_EQ(flt[0].CONT_prop_mode[0], 3);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.01f);
	EXPECT_EQ(flt[0].CONT_prop_mode[1], 1);  // failed lock: as it was
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[1], 0.8f);
	EXPECT_EQ(flt[0].CONT_prop_mode[2], 3);
	EXPECT_EQ(flt[0].CONT_prop_mode[3], 1);  // not an engine
	press(1);
	EXPECT_EQ(flt[0].CONT_prop_mode[0], 1);
	EXPECT_EQ(flt[0].CONT_prop_mode[2], 1);
}

// The touchdown passes the reverser and disconnect keys through the key hook: the bound
// commands act as their keys do, with the failed lock skipped, and nothing acts behind a window.
TEST_F(Keys, TouchdownRunsTheReverserAndDisconnectKeys)
{
	veh[0].num_engines = 2;
	veh[0].rev_thrust_EQ = 1;
	veh[0].revt_on_td_EQ = 1;
	flt[0].fail_stat[78 + 1] = 6;
	for (int window : {0, 5}) {
		SCOPED_TRACE(window);
		for (int e = 0; e < 2; e++) flt[0].CONT_thro_ref[e] = 0.3f, flt[0].CONT_prop_mode[e] = 1;
		nav.mode_fdir = 2;
		nav.mode_thro = 10, nav.mode_hdng = 11, nav.mode_alt_ = 15, nav.mode_hnav = 19, nav.mode_vnav = 21;
		nav.loc_is_back = 1;
		mnw.top_win = window;
		TD_reset_state();
		flt[0].onground_any = 0;
		TD_touchdown_and_interlocks(0);
		flt[0].onground_any = 1;
		flt[0].V_msc = 30.0f;
		TD_touchdown_and_interlocks(0);
		bool acts = window == 0;
		EXPECT_EQ(flt[0].CONT_prop_mode[0], acts ? 3 : 1);
		EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], acts ? 0.01f : 0.3f);
		EXPECT_EQ(flt[0].CONT_prop_mode[1], 1);  // its lock failed
		for (int m : {nav.mode_thro, nav.mode_hdng, nav.mode_alt_, nav.mode_hnav, nav.mode_vnav})
			EXPECT_EQ(m == 9, acts);
		EXPECT_EQ(nav.loc_is_back, acts ? 0 : 1);
	}
	mnw.top_win = 0;
}

TEST_F(Keys, ViewRingAndViewItems)
{
	struct Case {
		int command, view_in_force, item;
	} cases[] = {
	    {76, 1519, 1505}, {77, 1500, 1506}, {76, 1511, 1510}, {77, 1505, 1500},
	    {76, 1506, 1500}, {77, 1530, 1506}, {74, 0, 1500},    {75, 0, 1501},
	    {78, 0, 1511},    {84, 0, 1521},    {85, 0, 1525},    {86, 0, 1524},
	    {93, 0, 1522},    {26, 0, 1533},    {92, 0, 1534},    {27, 0, 1535},
	    {91, 0, 1802},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.command);
		calls.clear();
		ren.view_type_act = c.view_in_force;
		press(c.command);
		EXPECT_EQ(calls, std::vector<std::string>{"menu " + std::to_string(c.item) + " 0"});
	}
}

TEST_F(Keys, AutopilotModesToggleArmedAndCapturedAlike)
{
	struct Case {
		int command;
		int* mode;
		int before, after;
	} cases[] = {
	    {10, &nav.mode_thro, 9, 10}, {10, &nav.mode_thro, 10, 9},  {11, &nav.mode_hdng, 12, 11},
	    {12, &nav.mode_hdng, 12, 9}, {15, &nav.mode_alt_, 14, 15}, {17, &nav.mode_alt_, 17, 9},
	    {18, &nav.mode_hnav, 19, 9}, {18, &nav.mode_hnav, 9, 18},  {20, &nav.mode_vnav, 21, 9},
	    {20, &nav.mode_vnav, 20, 9}, {20, &nav.mode_vnav, 9, 20},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.command);
		*c.mode = c.before;
		press(c.command);
		EXPECT_EQ(*c.mode, c.after);
	}
	nav.mode_thro = 10, nav.mode_hdng = 11, nav.mode_alt_ = 15, nav.mode_hnav = 19, nav.mode_vnav = 21;
	nav.loc_is_back = 1;
	press(9);
	for (int m : {nav.mode_thro, nav.mode_hdng, nav.mode_alt_, nav.mode_hnav, nav.mode_vnav}) EXPECT_EQ(m, 9);
	EXPECT_EQ(nav.loc_is_back, 0);
}

TEST_F(Keys, CommandsWithoutActionChangeNothing)
{
	mnw.zulu_time = 5.0f;
	nav.mode_hdng = 11;
	auto nav_before = std::make_unique<nav_struct>(nav);
	auto flt_before = std::make_unique<flt_struct>(flt[0]);
	auto stg_before = std::make_unique<stg_struct>(stg);
	auto mnw_before = std::make_unique<mnw_struct>(mnw);
	press(19);
	press(21);
	EXPECT_TRUE(calls.empty());
	EXPECT_EQ(std::memcmp(&nav, nav_before.get(), sizeof nav), 0);
	EXPECT_EQ(std::memcmp(&flt[0], flt_before.get(), sizeof flt[0]), 0);
	EXPECT_EQ(std::memcmp(&stg, stg_before.get(), sizeof stg), 0);
	EXPECT_EQ(std::memcmp(&mnw, mnw_before.get(), sizeof mnw), 0);
}

TEST_F(Keys, WeaponsTargetStaysAValidAircraft)
{
	struct Case {
		int numacf, before, command, after;
	} cases[] = {
	    {1, 1, 22, 1}, {1, 1, 23, 1},  // no other aircraft: left alone
	    {3, 1, 22, 2}, {3, 2, 23, 1}, {3, 1, 23, 2}, {10, 9, 23, 1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(::testing::Message() << c.numacf << " " << c.before << " " << c.command);
		stg.numacf = c.numacf;
		stg.p_targ = c.before;
		press(c.command);
		EXPECT_EQ(stg.p_targ, c.after);
	}
}

TEST_F(Keys, RadioCommandsStepTheirDigitAndServicesGetTheirCodes)
{
	nav.Cfreq[0] = 12100, nav.Nfreq[1] = 11000, nav.Nfreq[2] = 345, nav.transponder = 1200;
	press(33);  // COM1 megahertz up
	press(46);  // NAV2 one channel down
	press(49);  // ADF hundreds up
	press(52);  // ADF units down
	press(54);  // transponder thousands down
	press(61);  // transponder units up
	EXPECT_EQ(nav.Cfreq[0], 12200);
	EXPECT_EQ(nav.Nfreq[1], 11097);  // wraps within the megahertz
	EXPECT_EQ(nav.Nfreq[2], 444);
	EXPECT_EQ(nav.transponder, 201);
	mnw.any_key_is_down = 1;
	press(6);
	press(2);
	press(5);
	press(68);
	press(73);
	EXPECT_EQ(calls, (std::vector<std::string>{"ident 1 0", "dash 11 0", "dash 20 0", "trim 32 1", "trim 24 1"}));
}

// ---------------------------------------------------------------- lever keys

class Levers : public Keys {
protected:
	void SetUp() override
	{
		Keys::SetUp();
		veh[0].num_engines = 2;
		veh[0].num_thrustpoints = 4;
		int kinds[4] = {1, 2, 7, 0};
		for (int e = 0; e < 4; e++) {
			veh[0].prop_type[e] = kinds[e];
			flt[0].CONT_thro_ref[e] = 0.5f;
			flt[0].CONT_mixt[e] = 0.5f;
			flt[0].CONT_prop_rsc[e] = 200.0f;
			flt[0].POINT_pitch_deg_ref[e] = 20.0f;
		}
		veh[0].RSC_redline_PROP = 260.0f;
		veh[0].RSC_mingreen_PROP = 160.0f;
	}
};

TEST_F(Levers, WithoutQuadrantSixKeysMoveEveryLeverThatFits)
{
	struct Case {
		int code;
		std::vector<std::string> moves;
	} cases[] = {
	    {50, {"thro 0 0.45", "thro 1 0.45"}},
	    {51, {"thro 0 0.55", "thro 1 0.55"}},
	    {54, {"prop 0 195", "ptch 1 19", "prop 2 195"}},  // 5 % of the governor range
	    {55, {"prop 0 205", "ptch 1 21", "prop 2 205"}},
	    {58, {"mixt 0 0.45", "mixt 1 0.45"}},
	    {59, {"mixt 0 0.55", "mixt 1 0.55"}},
	    {52, {}}, {53, {}}, {56, {}}, {57, {}}, {60, {}}, {61, {}}, {62, {}}, {73, {}}, {49, {}}, {74, {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.code);
		calls.clear();
		APPLICATION_handlekey(KEY_LEVER, c.code);
		EXPECT_EQ(calls, c.moves);
	}
	// A separated engine is not present.
	calls.clear();
	flt[0].fail_stat[62 + 1] = 6;
	APPLICATION_handlekey(KEY_LEVER, 51);
	EXPECT_EQ(calls, std::vector<std::string>{"thro 0 0.55"});
}

TEST_F(Levers, QuadrantMovesOneLeverPerKeyWhateverTheEngines)
{
	mnw.eq_FLthroquad = 1;
	mnw.top_win = 5;  // lever keys act with a window open
	mnw.typing_message = 1;
	struct Case {
		int code;
		const char* move;
	} cases[] = {
	    {50, "thro 0 0.45"}, {65, "thro 3 0.55"}, {54, "prop 0 195"}, {69, "prop 3 205"},
	    {58, "mixt 0 0.45"}, {73, "mixt 3 0.55"}, {61, "mixt 3 0.45"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.code);
		calls.clear();
		APPLICATION_handlekey(KEY_LEVER, c.code);
		EXPECT_EQ(calls, std::vector<std::string>{c.move});
	}
}

// ---------------------------------------------------------------- control keys

TEST_F(Keys, ControlKeysHoldTheirLimits)
{
	struct Case {
		char key;
		float* field;
		float before, after;
	} cases[] = {
	    {'v', &nav.baro_setting_HG, 0.005f, 0.0f}, {'b', &nav.baro_setting_HG, 34.995f, 35.0f},
	    {'v', &nav.baro_setting_HG, 29.92f, 29.91f}, {'<', &ren.pan_brt, 0.05f, 0.0f},
	    {'>', &ren.pan_brt, 0.95f, 1.0f},          {'<', &ren.pan_brt, 0.5f, 0.4f},
	};
	mnw.top_win = 7;  // control keys act with a window open
	for (const Case& c : cases) {
		SCOPED_TRACE(c.key);
		*c.field = c.before;
		APPLICATION_handlekey(KEY_CONTROL, c.key);
		EXPECT_NEAR(*c.field, c.after, 1e-5f);
	}
	flt[0].CONT_ignition[0] = 0;
	flt[0].CONT_ignition[7] = 3;
	APPLICATION_handlekey(KEY_CONTROL, 'Q');
	APPLICATION_handlekey(KEY_CONTROL, 'K');
	EXPECT_EQ(flt[0].CONT_ignition[0], 0);
	EXPECT_EQ(flt[0].CONT_ignition[7], 3);
	APPLICATION_handlekey(KEY_CONTROL, 'A');
	APPLICATION_handlekey(KEY_CONTROL, 'I');
	EXPECT_EQ(flt[0].CONT_ignition[0], 1);
	EXPECT_EQ(flt[0].CONT_ignition[7], 2);
}

TEST_F(Keys, ControlKeysForGearRadiosAndSwitches)
{
	flt[0].gear_handle = 0;
	APPLICATION_handlekey(KEY_CONTROL, 'u');  // already up
	EXPECT_TRUE(calls.empty());
	APPLICATION_handlekey(KEY_CONTROL, 'd');
	flt[0].gear_handle = 1;
	APPLICATION_handlekey(KEY_CONTROL, 'd');  // already down
	APPLICATION_handlekey(KEY_CONTROL, 'u');
	EXPECT_EQ(calls, (std::vector<std::string>{"dash 20 0", "dash 20 0"}));

	nav.Nfreq[0] = 11030, nav.NfreqSTDBY[0] = 10800, nav.Cfreq[1] = 12345, nav.CfreqSTDBY[1] = 11800;
	APPLICATION_handlekey(KEY_CONTROL, '9');
	EXPECT_EQ(nav.Nfreq[0], 10800);
	APPLICATION_handlekey(KEY_CONTROL, '9');
	EXPECT_EQ(nav.Nfreq[0], 11030);
	EXPECT_EQ(nav.NfreqSTDBY[0], 10800);
	APPLICATION_handlekey(KEY_CONTROL, '=');
	EXPECT_EQ(nav.Cfreq[1], 11800);
	EXPECT_EQ(nav.CfreqSTDBY[1], 12345);

	mnw.totl_time = 10.0f;
	APPLICATION_handlekey(KEY_CONTROL, '3');
	EXPECT_FLOAT_EQ(stg.start_time[2], 10.2f);
	APPLICATION_handlekey(KEY_CONTROL, ',');
	EXPECT_EQ(stg.fuel_pump[7], 1);
	APPLICATION_handlekey(KEY_CONTROL, 'L');
	for (int g = 0; g < 8; g++) EXPECT_EQ(stg.generator[g], 1);
	APPLICATION_handlekey(KEY_CONTROL, ']');
	EXPECT_EQ(nav.audio_sel, 3);

	calls.clear();
	for (char c : {'.', 'r', 'x', 'z', 'f', '`'}) APPLICATION_handlekey(KEY_CONTROL, c);
	EXPECT_EQ(calls, (std::vector<std::string>{"menu 1805 0", "menu 1200 0", "gps 3 0", "gps -3 0", "menu 1532 0"}));
	EXPECT_EQ(stg.mapW_tab, 1);
	EXPECT_EQ(rel.fail_key_hit, 1);
}

// ---------------------------------------------------------------- special keys

TEST_F(Keys, KeypadFliesTheYokeWithinItsLimits)
{
	struct Case {
		int code;
		float ptch, roll, hdng;  // before
		float ptch_after, roll_after, hdng_after;
	} cases[] = {
	    {KEY_PAD5, 0.3f, 0.4f, -0.2f, 0.3f, 0.0f, 0.0f},
	    {KEY_PAD2, 0.98f, 0, 0, 1.0f, 0, 0},
	    {KEY_PAD8, -0.98f, 0, 0, -1.0f, 0, 0},
	    {KEY_PAD4, 0, -0.5f, 0, 0, -0.55f, 0},
	    {KEY_PAD6, 0, 0.99f, 0, 0, 1.0f, 0},
	    {KEY_PAD1, 0, 0, 0, 0, 0, -0.05f},
	    {KEY_PAD3, 0, 0, 0.97f, 0, 0, 1.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.code);
		mnw.YK_ptch = c.ptch, mnw.YK_roll = c.roll, mnw.YK_hdng = c.hdng;
		APPLICATION_handlekey(KEY_SPECIAL, c.code);
		EXPECT_NEAR(mnw.YK_ptch, c.ptch_after, 1e-6f);
		EXPECT_NEAR(mnw.YK_roll, c.roll_after, 1e-6f);
		EXPECT_NEAR(mnw.YK_hdng, c.hdng_after, 1e-6f);
	}
	mnw.top_win = 4;  // the yoke keys need the world view
	APPLICATION_handlekey(KEY_SPECIAL, KEY_PAD2);
	EXPECT_NEAR(mnw.YK_ptch, 0.0f, 1e-6f);
}

TEST_F(Keys, TabTogglesBothDisplayFlags)
{
	APPLICATION_handlekey(KEY_SPECIAL, KEY_TAB);
	EXPECT_EQ(stl.show_text_disp, 1);
	EXPECT_EQ(stl.show_checklist, 1);
	stl.show_checklist = 0;
	APPLICATION_handlekey(KEY_SPECIAL, KEY_TAB);
	EXPECT_EQ(stl.show_text_disp, 0);
	EXPECT_EQ(stl.show_checklist, 1);
}

TEST_F(Keys, ArrowsMoveTheAtcHighlightOrPan)
{
	atc.menu_up = 1;
	for (int code : {KEY_UP, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_RIGHT, KEY_SHIFT_UP}) APPLICATION_handlekey(KEY_SPECIAL, code);
	EXPECT_EQ(atc.sel_j, -1);  // no limit here: the menu holds it when it draws
	EXPECT_EQ(atc.sel_i, 1);
	EXPECT_TRUE(calls.empty());
	mnw.top_win = 16;  // with a window open the arrows pan it, menu or not
	for (int code : {KEY_UP, KEY_SHIFT_RIGHT, KEY_PAD2}) APPLICATION_handlekey(KEY_SPECIAL, code);
	EXPECT_EQ(calls, (std::vector<std::string>{"pan 32256 0", "pan 50003 0"}));
	atc.menu_up = 0;
	mnw.top_win = 0;
	calls.clear();
	APPLICATION_handlekey(KEY_SPECIAL, KEY_SHIFT_LEFT);
	EXPECT_EQ(calls, std::vector<std::string>{"pan 50001 0"});
	EXPECT_EQ(atc.sel_i, 1);
}

}  // namespace

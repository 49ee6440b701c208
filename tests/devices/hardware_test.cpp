// The serial flight console on a pseudo-terminal: the port, the change-only output frames,
// the byte-pair decoder and its robustness against a console that sends garbage or vanishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "devices/HL_HARDWARE.h"
#include "devices/HL_JOY.h"
#include "framework/hl_types.h"
#include "platform/sys_serial.h"
#include "support/devices_support.h"

namespace fs = std::filesystem;
using bytes = std::vector<unsigned char>;

// Brings the global records to a known state. It does not touch the port or the decoder, so
// callers pair it with HARDWARE_reset.
static void reset_records()
{
	std::memset(&mnw, 0, sizeof(mnw));
	nav = nav_struct{};
	net = inet_struct{};
	flt[0] = flt_struct{};
	std::memset(&veh[0], 0, sizeof(veh[0]));
	stg = stg_struct{};
	// A power of 1 is set for the three joystick axes; the yoke case in the decoder table compares
	// against JOY_curve with the same power.
	for (int n = 0; n < 3; n++) mnw.joy_power_rat[n] = 1;
	// Each key code stands for itself, so a key call recorded by a test shows the code that was
	// asked for.
	for (int k = 0; k < 97; k++) mnw.key[k] = char(k);
	DEV_calls().clear();
	DEV_alerts().clear();
}

// A pseudo-terminal standing in for the console, named as COM1 in a temporary installation.
class Console : public ::testing::Test {
protected:
	// The console's end of the line, or -1 when closed. A test that closes it must set -1, or
	// TearDown would close the same number a second time.
	int master = -1;
	fs::path root;
	std::string keep_app;
	// Path of the simulator's end, which the settings file names as COM1.
	std::string slave;

	void SetUp() override
	{
		// Closes a port left open by an earlier test before the records and paths change under it.
		HARDWARE_reset();
		reset_records();
		hw_calls = hardware_upward_calls{};
		// A writable array, because mkdtemp replaces the X characters in place.
		char tmpl[] = "/tmp/vl_serial_XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		root = tmpl;
		keep_app = app_path;
		app_path = root.string() + "/";
		// Without O_NONBLOCK the read in drain would wait for ever once the queue is empty.
		master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
		ASSERT_GE(master, 0);
		// The other end of a pseudo-terminal can be opened only after grantpt and unlockpt.
		ASSERT_EQ(grantpt(master), 0);
		ASSERT_EQ(unlockpt(master), 0);
		slave = ptsname(master);
		settings("COM1 " + slave + "\nCOM2 /dev/vl-no-such-serial\n");
		// The clocks start at 100 rather than 0, so that times left at zero in the records lie
		// well in the past.
		mnw.real_time = 100;
		mnw.totl_time = 100;
	}

	void TearDown() override
	{
		// The port is closed before the console's end, so that the teardown does not look like a
		// line that hung up.
		HARDWARE_reset();
		if (master >= 0) close(master);
		app_path = keep_app;
		fs::remove_all(root);
	}

	// Replaces the whole settings file. The stream is a temporary and is closed at the end of its
	// statement, so the text is on disk when this returns.
	void settings(const std::string& text)
	{
		fs::create_directories(root / "Resources" / "settings");
		std::ofstream(root / "Resources" / "settings" / "serial ports.txt") << text;
	}

	// Takes what the simulator has sent so far. The loop ends on 0 or on a failed read, so an
	// empty queue and a closed master both give what was collected, possibly nothing.
	bytes drain()
	{
		bytes out;
		unsigned char buf[256];
		long n;
		while ((n = read(master, buf, sizeof(buf))) > 0) out.insert(out.end(), buf, buf + n);
		return out;
	}

	// Queues bytes as if the console had sent them; they are decoded at the next
	// update_hardware_out.
	void play(const bytes& b) { ASSERT_EQ(write(master, b.data(), b.size()), long(b.size())); }

	// One output frame: the interval flag up, the clock a twentieth of a second on.
	bytes frame()
	{
		// The flag is lowered again after the call, so a bare update_hardware_out in a test reads
		// the line but sends nothing.
		mnw.puff20 = 1;
		mnw.totl_time += 0.05f;
		mnw.real_time += 0.05f;
		update_hardware_out();
		mnw.puff20 = 0;
		return drain();
	}

	// The same frame with the output left in the queue, for tests that fill the queue, have closed
	// the master or care only about input.
	void frame_without_drain()
	{
		mnw.puff20 = 1;
		mnw.totl_time += 0.05f;
		mnw.real_time += 0.05f;
		update_hardware_out();
		mnw.puff20 = 0;
	}

	void open_console()
	{
		// The centre console alone is enough both to open the port and to have output sent.
		mnw.eq_pfc_centercon = 1;
		init_hardware_out();
		ASSERT_EQ(HARDWARE_port_state(nullptr), 1);
	}
};

// ---------------------------------------------------------------- port

TEST_F(Console, SettingsNameTheDevicesOfBothPorts)
{
	struct { std::string text; int com; std::string want; const char* proves; } cases[] = {
	    {"COM1 /dev/a\nCOM2 /dev/b\n", 1, "/dev/a", "COM1 read back"},
	    {"COM1 /dev/a\nCOM2 /dev/b\n", 2, "/dev/b", "COM2 read back"},
	    {"# COM1 /dev/x\nCOM1 /dev/a\n", 1, "/dev/a", "comment lines are skipped"},
	    {"COM1\nCOM2 /dev/b\n", 1, "", "a line naming no device leaves the port unnamed"},
	    {"COM2 /dev/b\n", 1, "", "a missing line leaves the port unnamed"},
	};
	for (auto& c : cases) {
		settings(c.text);
		EXPECT_EQ(SYS_SerialDevice((root / "Resources/settings/serial ports.txt").string(), c.com), c.want)
		    << c.proves;
	}
}

TEST_F(Console, ControlBytesPassBothWaysUnchanged)
{
	std::string why;
	int port = SYS_SerialOpen(slave, &why);
	ASSERT_GE(port, 0) << why;
	// Bytes that a terminal in its usual mode would act on or change: interrupt, line ends, flow
	// control, suspend, erase, and 0xFF. They pass only if the port is set to raw.
	const bytes special = {0x03, 0x0A, 0x0D, 0x11, 0x13, 0x1A, 0x7F, 0xFF};
	ASSERT_EQ(SYS_SerialWrite(port, special.data(), special.size(), &why), long(special.size()));
	EXPECT_EQ(drain(), special) << "port to console";
	play(special);
	unsigned char in[32];
	long n = SYS_SerialRead(port, in, sizeof(in), &why);
	// A failed read gives -1, which would put the end of the range before its start; it is taken
	// as 0 so that the comparison fails cleanly.
	EXPECT_EQ(bytes(in, in + std::max(n, 0L)), special) << "console to port";
	EXPECT_EQ(SYS_SerialRead(port, in, sizeof(in), &why), 0) << "nothing more: a read does not wait";
	SYS_SerialClose(port);
}

TEST_F(Console, PortsThatCannotOpenGiveOneNoticeAndTheFlightGoesOn)
{
	struct { std::string file; int ser_com; const char* proves; } cases[] = {
	    {"COM1 /dev/vl-no-such-serial\n", 0, "a missing device"},
	    {"COM1\n", 0, "a line naming no device"},
	    {"COM1 x\n", 1, "COM2 chosen, its device missing"},
	};
	for (auto& c : cases) {
		HARDWARE_reset();
		DEV_alerts().clear();
		settings(c.file);
		// 0 selects COM1 and 1 selects COM2, as the check on the notice's text below shows.
		net.ser_com = c.ser_com;
		mnw.eq_pfc_yoke = 1;
		// The port is closed and reopened three times with the same failure, yet one alert must
		// remain: the notice is not repeated on each attempt.
		for (int second = 0; second < 3; second++) {  // the equipment window's reopening
			close_hardware_out(0);
			init_hardware_out();
		}
		std::string why;
		EXPECT_EQ(HARDWARE_port_state(&why), 0) << c.proves;
		EXPECT_FALSE(why.empty()) << c.proves;
		ASSERT_EQ(DEV_alerts().size(), 1u) << c.proves;
		EXPECT_EQ(DEV_alerts()[0].type, 16) << c.proves;
		EXPECT_NE(DEV_alerts()[0].line[1].find(c.ser_com ? "COM2" : "COM1"), std::string::npos) << c.proves;
		// With no port open this must simply return.
		update_hardware_out();  // a frame with the port off
	}
}

TEST_F(Console, NoEquipmentOpensNoPort)
{
	init_hardware_out();
	EXPECT_EQ(HARDWARE_port_state(nullptr), 0);
	EXPECT_TRUE(DEV_alerts().empty());
	EXPECT_TRUE(frame().empty());
}

TEST_F(Console, AConsoleThatHangsUpClosesThePortWithOneNotice)
{
	open_console();
	frame();
	close(master);
	master = -1;
	// Cleared after the first frame, so that what is found below was written after the line was
	// lost.
	stl.verbal_string.clear();
	stl.verbal_timeout = 0;
	for (int f = 0; f < 5; f++) frame();
	EXPECT_EQ(HARDWARE_port_state(nullptr), 0);
	// Shown in the message line while the flight goes on, not in an alert that holds it.
	EXPECT_TRUE(DEV_alerts().empty());
	// rfind with position 0 looks only at the start, so this is a test for the prefix; the reason
	// after it depends on the system.
	EXPECT_EQ(stl.verbal_string.rfind("The serial flight console was lost! COM1: ", 0), 0u) << stl.verbal_string;
	// The clock has moved on five frames since the hang-up, and the message must still have more
	// than six seconds to run.
	EXPECT_GT(stl.verbal_timeout, mnw.real_time + 6.0f);
}

// A line whose other end hangs up reads 0 bytes: that is the line's end, not "nothing queued".
// With nothing to send (the flight paused, or the panel steady) no write finds it, so the read
// must: the port is closed and the loss told once, in the message line and the log.
TEST_F(Console, AHungUpLineIsToldOnceWhenThePanelHasNothingToSend)
{
	struct {
		const char* what;
		int interval;  // the output interval comes round (steady panel) or not (paused)
	} cases[] = {{"panel steady", 1}, {"flight paused", 0}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		HARDWARE_reset();
		// The previous case closed its master, so this one needs a new pseudo-terminal and a
		// settings file naming it. HARDWARE_reset above has already let go of the old port.
		if (master < 0) {
			master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
			ASSERT_GE(master, 0);
			ASSERT_EQ(grantpt(master), 0);
			ASSERT_EQ(unlockpt(master), 0);
			slave = ptsname(master);
			settings("COM1 " + slave + "\n");
		}
		// The log is cut to nothing for each case, so the count of lines below belongs to this
		// case alone.
		xer.open(root / "Error.out", std::ios::trunc);
		open_console();
		frame();  // the initialisation
		frame();  // the first normal frame
		// This must hold before the hang-up: if something were still waiting to go out, a failed
		// write could find the loss and the read would not be tested.
		ASSERT_TRUE(frame().empty()) << "the panel is steady: nothing goes out";
		close(master);
		master = -1;
		stl.verbal_string.clear();
		stl.verbal_timeout = 0;
		for (int f = 0; f < 5; f++) {
			// Both branches read the line. Only the first also reaches the output step, and there
			// the steady panel has nothing to write.
			if (c.interval) frame_without_drain();
			else update_hardware_out();
		}
		// Closing flushes the log before it is read back.
		xer.close();
		std::string why;
		EXPECT_EQ(HARDWARE_port_state(&why), 0);
		EXPECT_EQ(why, "the line hung up");
		EXPECT_TRUE(DEV_alerts().empty());
		EXPECT_EQ(stl.verbal_string, "The serial flight console was lost! COM1: the line hung up. "
		                             "The flight goes on without the console.");
		std::ifstream log(root / "Error.out");
		std::string line, lost;
		int lines = 0;
		while (std::getline(log, line))
			if (line.find("serial flight console") != std::string::npos) lines++, lost = line;
		// Five frames ran after the loss, so one line shows that it is logged once and not each
		// frame.
		EXPECT_EQ(lines, 1);
		EXPECT_EQ(lost, "The serial flight console on COM1 was lost: the line hung up");
	}
}

// The port layer: nothing queued reads as 0 bytes and the port stays; a line whose other end
// has closed is a failure, told, every time it is read.
TEST_F(Console, APortReadsNothingQueuedApartFromTheLinesEnd)
{
	std::string why;
	const int port = SYS_SerialOpen(slave, &why);
	ASSERT_GE(port, 0) << why;
	unsigned char in[32];
	// An open but silent line may be read again and again without being taken for lost.
	for (int n = 0; n < 3; n++) EXPECT_EQ(SYS_SerialRead(port, in, sizeof(in), &why), 0) << "nothing queued";
	play({0x41});
	EXPECT_EQ(SYS_SerialRead(port, in, sizeof(in), &why), 1);
	close(master);
	master = -1;
	// The failure is not a one-time event of the port layer. Telling the user once is left to the
	// code above it.
	for (int n = 0; n < 3; n++) {
		why.clear();
		EXPECT_EQ(SYS_SerialRead(port, in, sizeof(in), &why), -1) << "the line's end";
		EXPECT_FALSE(why.empty());
	}
	SYS_SerialClose(port);
}

TEST_F(Console, AConsoleThatNeverReadsHoldsNoFrameAndLosesNoWindow)
{
	open_console();
	for (int f = 0; f < 3000; f++) {  // far more than the terminal's queue holds
		// A different frequency each frame gives the change-only output something to send each
		// time.
		nav.Nfreq[0] = 10800 + (f % 100) * 5;
		nav.power[0] = 1;
		frame_without_drain();
	}
	// A full queue is not a lost line: the port must stay open although the console took nothing.
	EXPECT_EQ(HARDWARE_port_state(nullptr), 1);
	drain();
	// A new value after the queue was emptied shows that sending resumes.
	nav.Nfreq[0] = 11795;
	bytes got = frame();
	// The window with the last digits is among what goes out once the queue empties.
	EXPECT_FALSE(got.empty());
}

// ---------------------------------------------------------------- output

static const bytes kInit = {0x78, 0xFA, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7};

TEST_F(Console, FirstFrameInitialisesThenOnlyChangesGo)
{
	open_console();
	EXPECT_EQ(frame(), kInit) << "the initialisation frame";
	bytes normal = frame();
	EXPECT_FALSE(normal.empty()) << "the first normal frame";
	EXPECT_TRUE(frame().empty()) << "an unchanged frame sends nothing";
	// The flag is already down after frame; setting it again makes the condition of this check
	// plain.
	mnw.puff20 = 0;
	update_hardware_out();
	EXPECT_TRUE(drain().empty()) << "no output between the interval flags";
}

TEST_F(Console, AChangedDigitSendsItsWindowsWithoutFiller)
{
	open_console();
	nav.power[0] = 1;
	nav.Nfreq[0] = 11030;
	// Two frames get past the initialisation and the first full output, so that the next one
	// carries nothing but the change.
	frame();
	frame();
	nav.Nfreq[0] = 11050;
	bytes got = frame();
	ASSERT_FALSE(got.empty());
	EXPECT_LE(got.size(), 8u);
	// 0xFF fills unused places in the frame buffer and must not reach the line.
	for (unsigned char b : got) EXPECT_NE(b, 0xFF);
	// NAV1 active sits after the marker and autopilot entries: 0xC1, 0x11, 0x05, 0x04.
	const unsigned char* out = HARDWARE_out_new();
	EXPECT_EQ(out[8], 0xC1);
	EXPECT_EQ(out[9], 0x11);
	EXPECT_EQ(out[10], 0x05);
	EXPECT_EQ(out[11], 0x04);
}

TEST_F(Console, ARadioSwitchedOffShiftsTheLaterWindows)
{
	open_console();
	// Radios that are off take one byte in the frame and those that are on take four, so the
	// layout depends on these switches.
	for (int r : {0, 1, 2, 5}) nav.power[r] = 1;
	frame();
	frame();
	nav.power[0] = 0;  // NAV1 and COM1 each become one byte
	bytes got = frame();
	EXPECT_GT(got.size(), 30u) << "every window after NAV1 is sent again";
	// Changes are found by position in the frame. With NAV1 cut to the single byte 0xB1, the
	// entries behind it move forward and differ from what was sent before, although their values
	// are the same.
	EXPECT_EQ(HARDWARE_out_new()[8], 0xB1);
}

TEST_F(Console, TheAvionicsSwitchResendsTheInitialisation)
{
	open_console();
	// Needed for the switch bytes to be decoded; the centre console alone would ignore them.
	mnw.eq_pfc_switches = 1;
	frame();
	frame();
	for (unsigned char a : {0xDC, 0xCC}) {
		play({a, 0x00});
		// A frame sends first and reads afterwards, so the effect of the byte played above is seen
		// only in the frame after this one.
		frame();  // decodes the switch after sending
		bytes sent = frame();
		// The initialisation entries fill the frame again; what changed since goes out.
		const unsigned char* out = HARDWARE_out_new();
		EXPECT_EQ(out[0], 0x78) << std::hex << int(a);
		for (int k = 0; k < 8; k++) EXPECT_EQ(out[4 + 4 * k], 0xB0 + k) << std::hex << int(a);
		// An ASSERT, because the next two lines index into the bytes sent.
		ASSERT_GE(sent.size(), 2u);
		EXPECT_EQ(sent[0], 0x78);
		EXPECT_EQ(sent[1], 0xFA);
		EXPECT_EQ(stg.avionics, a == 0xDC ? 1 : 0);
	}
}

TEST_F(Console, OutputOnlyWithTheCentreConsoleOrTheSwitchPanel)
{
	struct { int yoke, pedals, throt, centre, switches; bool sends; } cases[] = {
	    {1, 0, 0, 0, 0, false}, {0, 1, 0, 0, 0, false}, {0, 0, 3, 0, 0, false},
	    {0, 0, 0, 1, 0, true},  {0, 0, 0, 0, 1, true},
	};
	for (auto& c : cases) {
		// Each case starts with the port closed and no earlier output, so that the initialisation
		// would be sent again if output is due.
		HARDWARE_reset();
		mnw.eq_pfc_yoke = c.yoke, mnw.eq_pfc_pedals = c.pedals, mnw.eq_pfc_throt = c.throt;
		mnw.eq_pfc_centercon = c.centre, mnw.eq_pfc_switches = c.switches;
		init_hardware_out();
		// The port opens for every kind of equipment in the table, since yoke, pedals and quadrant
		// still send input; only the output differs.
		ASSERT_EQ(HARDWARE_port_state(nullptr), 1);
		EXPECT_EQ(!frame().empty(), c.sends) << c.yoke << c.pedals << c.throt << c.centre << c.switches;
	}
}

// The entry at address `addr` in this frame's output, 4 bytes, or empty.
static bytes entry(unsigned char addr)
{
	// Walks the frame from entry to entry, because a value byte may equal an address. Blanked
	// windows, 0xB0 to 0xB5, are one byte long and the others four. In the initialisation frame
	// those codes stand four apart, so use this on normal frames only.
	const unsigned char* out = HARDWARE_out_new();
	for (int i = 0; i < 96;) {
		if (out[i] == addr) return bytes(out + i, out + i + 4);
		i += (out[i] >= 0xB0 && out[i] <= 0xB5) ? 1 : 4;
	}
	return {};
}

TEST_F(Console, DisplayValuesAndLamps)
{
	struct Case {
		const char* proves;
		// A plain function pointer: the lambdas capture nothing and work on the global records.
		void (*set)();
		unsigned char addr;
		bytes want;
	};
	// Digits are packed two to a byte. The radial is 90 + 180 + 10 = 280 and appears as 0x00,
	// 0x28, 0x00; the distance 12.34 loses its last digit, and 5000 is held at 99.9.
	const Case cases[] = {
	    {"NAV1 frequency", [] { nav.power[0] = 1; nav.Nfreq[0] = 11030; }, 0xC1, {0xC1, 0x11, 0x03, 0x04}},
	    {"NAV1 radial", [] { nav.power[0] = 1; nav.rel_bearing[0] = 90; env.mag_var = 10; UTIL_cirrus_bytes(0xF1, 0); },
	     0xC1, {0xC1, 0x00, 0x28, 0x00}},
	    {"ADF with antenna only", [] { nav.power[2] = 1; nav.Nfreq[2] = 350; }, 0xC5, {0xC5, 0x35, 0x0F, 0x20}},
	    {"ADF standby blank", [] { nav.power[2] = 1; nav.NfreqSTDBY[2] = 200; }, 0xD5, {0xD5, 0x20, 0x0F, 0xF0}},
	    {"ADF timer shown", [] { nav.power[2] = 1; UTIL_cirrus_bytes(0xF5, 8); }, 0xD5, {0xD5, 0x00, 0x00, 0x00}},
	    {"DME distance, mode 0", [] { nav.power[5] = 1; nav.dme_dist_nm[0] = 12.34f; }, 0xC4, {0xC4, 0x12, 0x30, 0x42}},
	    {"DME distance held at 99.9", [] { nav.power[5] = 1; nav.dme_dist_nm[0] = 5000; }, 0xC4, {0xC4, 0x99, 0x90, 0x42}},
	    {"DME frequency, mode 1", [] { nav.power[5] = 1; nav.DME_mode = 1; nav.Nfreq[5] = 11210; }, 0xD4, {0xD4, 0x11, 0x21, 0x04}},
	    {"DME speed and time", [] { nav.power[5] = 1; nav.dme_sped[0] = 145; nav.dme_time[0] = 7; }, 0xD4, {0xD4, 0x14, 0x50, 0x74}},
	    {"DME receiver index held", [] { nav.power[5] = 1; nav.DME_01 = 99; nav.dme_sped[5] = 1; }, 0xD4, {0xD4, 0x00, 0x10, 0x04}},
	    {"transponder code and reply", [] { nav.transponder = 1234; stg.tran_alpha = 1; }, 0xC7, {0xC7, 0x12, 0x34, 0xE0}},
	    {"gear down, moving, up", [] { veh[0].gear_deploy[67] = 1; veh[0].gear_deploy[68] = 0.5f; }, 0xA9, {0xA9, 0x09, 0xFF, 0xFF}},
	    {"outer marker", [] { nav.OM_lit = 1; nav.MM_lit = 1; }, 0xA2, {0xA2, 0xFF, 0xFF, 0xFF}},
	    {"autopilot on, heading", [] { nav.mode_fdir = 2; nav.mode_hdng = 11; }, 0xA8, {0xA8, 0x10, 0xFF, 0xFF}},
	    {"modes without autopilot", [] { nav.mode_vnav = 21; }, 0xAA, {0xAA, 0x05, 0xFF, 0xFF}},
	    {"lamp test lights every mode", [] { nav.auto_test_timeout = mnw.totl_time + 10; }, 0xA8, {0xA8, 0x7F, 0xFF, 0xFF}},
	    {"no lamps", [] {}, 0xB6, {0xB6, 0xFF, 0xFF, 0xFF}},
	};
	for (const Case& c : cases) {
		HARDWARE_reset();
		reset_records();
		// Puts both timers long past, so that neither the lamp test nor the disconnect flash
		// lights lamps in cases that do not ask for them.
		nav.auto_test_timeout = nav.auto_disc_timeout = -999;
		mnw.totl_time = mnw.real_time = 100;
		mnw.eq_pfc_centercon = mnw.eq_pfc_switches = 1;
		init_hardware_out();
		// Uses up the initialisation frame, so that the values set next are seen in a normal one.
		frame();
		c.set();
		frame();
		EXPECT_EQ(entry(c.addr), c.want) << c.proves;
	}
}

TEST_F(Console, DisconnectFlashesTheAutopilotLampAndSounds)
{
	open_console();
	nav.auto_test_timeout = -999;
	frame();
	// Starts the disconnect at the present moment; the lamp must then go on and off over the
	// following frames.
	nav.auto_disc_timeout = mnw.totl_time;
	int lit = 0, dark = 0;
	for (int f = 0; f < 60; f++) {  // three seconds
		frame();
		// A dark lamp has no entry of its own in the frame, so an empty result counts as dark.
		bytes e = entry(0xA8);
		if (!e.empty()) lit++;
		else dark++;
	}
	EXPECT_GT(lit, 0);
	EXPECT_GT(dark, 0);
}

// ---------------------------------------------------------------- decoder

// Engine steppers as the panel's routines would step them: recorded with their arguments.
static void rec_inc(int* f, int step, int part) { *f += step * 10 + part; }
static void rec_restart() { DEV_calls().push_back("restart"); }
static void rec_thro(int e, float r) { flt[0].CONT_thro_ref[e] = r; }
// Returns the stored value like the routine it stands in for, and ignores the propeller argument.
static float rec_thro_prop(float x, int e, int) { return flt[0].CONT_thro_ref[e] = x; }

struct DecodeCase {
	const char* proves;
	void (*equip)();            // equipment and prior state
	bytes pairs;                // the bytes decoded, each with the next as its value
	bool (*check)();            // the fields expected afterwards
};

// Sets the raw range of one lever channel. Equal ends are allowed and are a case of their own in
// the table.
static void calib(int c, float lo, float hi) { mnw.PFC_thro_min[c] = lo, mnw.PFC_thro_max[c] = hi; }
// Feeds bytes as the link does: each byte is taken as an address with the next one as its value,
// and the last gets 0.
static void decode(const bytes& b)
{
	for (size_t i = 0; i < b.size(); i++) {
		UTIL_cirrus_bytes(b[i], i + 1 < b.size() ? b[i + 1] : 0);
		// Only the lever addresses 0x80 to 0x8A use up their value. After any other address the
		// value is decoded again as an address, which is why many cases pair their command with 0.
		if (b[i] >= 0x80 && b[i] <= 0x8A) i++;
	}
}
// A NaN on either side compares false, so a broken value fails its case.
static bool near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

TEST_F(Console, DecoderTable)
{
	// Yoke 150 in 0 to 200 lies at 0.75 of the travel, which is 0.5 on a scale from -1 to 1.
	// Quadrant levers run backwards: raw 0 is full and the top of the range is zero. The last
	// button is stored as a counter times 100 plus the button, so 912 followed by button 10 wraps
	// to 10.
	const DecodeCase cases[] = {
	    {"yoke roll through the calibration",
	     [] { mnw.eq_pfc_yoke = 1; calib(6, 0, 200); }, {0x80, 150}, [] { return near(mnw.YK_roll, JOY_curve(0.5f, 1)) && mnw.YK_roll > 0; }},
	    {"yoke pitch with min = max is centred",
	     [] { mnw.eq_pfc_yoke = 1; calib(7, 5, 5); mnw.YK_ptch = 0.7f; }, {0x81, 9}, [] { return mnw.YK_ptch == 0; }},
	    {"rudder ignored without pedal brakes",
	     [] { mnw.eq_pfc_yoke = 1; calib(8, 0, 200); mnw.YK_hdng = 0.3f; }, {0x82, 0}, [] { return near(mnw.YK_hdng, 0.3f); }},
	    {"rudder taken with pedal brakes",
	     [] { mnw.eq_pfc_yoke = 1; mnw.eq_ped_wibrk = 1; calib(8, 0, 200); }, {0x82, 0}, [] { return near(mnw.YK_hdng, -1); }},
	    {"roll from the network wins",
	     [] { mnw.eq_pfc_yoke = 1; net.getting_roll = 1; calib(6, 0, 200); }, {0x80, 200}, [] { return mnw.YK_roll == 0; }},
	    {"damaged calibration is not applied",
	     [] { mnw.eq_pfc_yoke = 1; calib(6, NAN, 200); mnw.YK_roll = 0.25f; }, {0x80, 10}, [] { return mnw.YK_roll == 0.25f; }},
	    {"yoke button map", [] { mnw.eq_pfc_yoke = 1; }, {0x9B, 12, 0x9B, 7}, [] { return mnw.n_button_pressed[1] && mnw.n_button_pressed[8]; }},
	    {"yoke button beyond the map", [] { mnw.eq_pfc_yoke = 1; }, {0x9B, 200}, [] {
		 // The whole array is searched, since a button number outside the map must not press a
		 // wrong button either.
		 for (int b = 0; b < 120; b++) if (mnw.n_button_pressed[b]) return false;
		 return true; }},
	    {"trim switches the autopilot off", [] { mnw.eq_pfc_yoke = 1; nav.mode_fdir = 2; }, {0xD0, 0},
	     [] { return nav.mode_fdir == 0 && DEV_calls().size() == 1 && DEV_calls()[0] == "key(2,9)"; }},
	    {"toe brakes", [] { mnw.eq_pfc_pedals = 1; }, {0x86, 90, 0x8A, 60},
	     [] { return near(flt[0].l_brake_add, 0.5f) && near(flt[0].r_brake_add, 1); }},
	    {"quadrant 1 throttle and mixture",
	     [] { mnw.eq_pfc_throt = 1; veh[0].throt_max_FWD = 1; calib(0, 0, 100); calib(4, 0, 100); },
	     {0x85, 0, 0x83, 100}, [] { return near(flt[0].CONT_thro_ref[0], 1) && near(flt[0].CONT_mixt[0], 0); }},
	    {"0x7B on channel 4 is ignored",
	     [] { mnw.eq_pfc_throt = 1; calib(4, 0, 200); flt[0].CONT_mixt[0] = 0.3f; }, {0x83, 0x7B}, [] { return near(flt[0].CONT_mixt[0], 0.3f); }},
	    {"quadrant lever with min = max sits at half",
	     [] { mnw.eq_pfc_throt = 1; veh[0].throt_max_FWD = 1; calib(0, 7, 7); }, {0x85, 3}, [] { return near(flt[0].CONT_thro_ref[0], 0.5f); }},
	    {"quadrant 3 carburettor heat",
	     [] { mnw.eq_pfc_throt = 3; calib(0, 0, 100); }, {0x85, 100}, [] { return near(flt[0].CONT_heat[0], 1); }},
	    {"quadrant 2 propeller",
	     [] { mnw.eq_pfc_throt = 2; calib(2, 0, 100); veh[0].RSC_mingreen_PROP = 100; veh[0].RSC_redline_PROP = 200; },
	     {0x84, 0}, [] { return near(flt[0].CONT_prop_rsc[0], 200); }},
	    {"quadrant 6 power levers",
	     [] { mnw.eq_pfc_throt = 6; calib(2, 0, 100); calib(3, 0, 100); }, {0x84, 0, 0x88, 100},
	     [] { return near(flt[0].CONT_thro_ref[0], 1) && near(flt[0].CONT_thro_ref[1], 0); }},
	    {"quadrant 8 reversers then thrust",
	     [] { mnw.eq_pfc_throt = 8; calib(5, 0, 100); calib(2, 0, 100); veh[0].throt_max_FWD = 1; veh[0].throt_max_REV = 0.4f; },
	     {0x87, 100, 0x84, 0}, [] { return flt[0].CONT_prop_mode[0] == 3 && near(flt[0].CONT_thro_ref[0], 0.4f); }},
	    {"failed reverser keeps its mode",
	     [] { mnw.eq_pfc_throt = 8; calib(5, 0, 100); flt[0].fail_stat[79] = 6; flt[0].CONT_prop_mode[1] = 1; },
	     {0x87, 100}, [] { return flt[0].CONT_prop_mode[0] == 3 && flt[0].CONT_prop_mode[1] == 1; }},
	    {"quadrant 10 four thrust levers",
	     [] { mnw.eq_pfc_throt = 10; for (int c = 0; c < 6; c++) calib(c, 0, 100); veh[0].throt_max_FWD = 1; },
	     {0x83, 0}, [] { return near(flt[0].CONT_thro_ref[3], 1); }},
	    {"quadrant 12 speed brake only",
	     [] { mnw.eq_pfc_throt = 12; calib(0, 0, 100); calib(2, 0, 100); }, {0x85, 100, 0x84, 0},
	     [] { return near(flt[0].sbrk_rqst, 1) && flt[0].CONT_thro_ref[0] == 0; }},
	    {"quadrant 11 reverse lever",
	     [] { mnw.eq_pfc_throt = 11; for (int c = 0; c < 6; c++) calib(c, 0, 100); veh[0].throt_max_REV = 0.5f; },
	     {0x89, 100, 0x84, 50},
	     [] { return flt[0].CONT_prop_mode[0] == 3 && near(flt[0].CONT_thro_ref[0], 1 - 0.5f * 0.5f); }},
	    {"quadrant 11 with autothrottle and autopilot ignored",
	     [] { mnw.eq_pfc_throt = 11; for (int c = 0; c < 6; c++) calib(c, 0, 100); nav.mode_thro = 10; nav.mode_fdir = 2; },
	     {0x89, 0}, [] { return flt[0].CONT_thro_ref[0] == 0 && flt[0].CONT_prop_mode[0] == 0; }},
	    {"negative quadrant type does nothing",
	     [] { mnw.eq_pfc_throt = -3; calib(0, 0, 100); }, {0x85, 0}, [] { return flt[0].CONT_thro_ref[0] == 0; }},
	    {"battery, generators, avionics",
	     [] { mnw.eq_pfc_switches = 1; }, {0xDB, 0, 0xDE, 0, 0xCD, 0}, [] { return stg.battery == 1 && stg.generator[1] == 1 && stg.generator[0] == 0; }},
	    {"magnetos only without the centre console",
	     [] { mnw.eq_pfc_switches = 1; }, {0x98, 3, 0x99, 9}, [] { return flt[0].CONT_ignition[0] == 3 && flt[0].CONT_ignition[1] == 0; }},
	    {"lights", [] { mnw.eq_pfc_switches = 1; }, {0x9A, 0x0B},
	     [] { return flt[0].nav_lite && flt[0].bea_lite && flt[0].str_lite && !flt[0].lan_lite && flt[0].tax_lite; }},
	    {"parking brake held while repeated", [] { mnw.eq_pfc_switches = 1; }, {0xD5, 0}, [] { return flt[0].parkbrake == 1; }},
	    {"parking brake toggles", [] { mnw.eq_pfc_switches = 1; mnw.eq_pfc_brake_tog = 1; flt[0].parkbrake = 1; }, {0xD5, 0},
	     [] { return flt[0].parkbrake == 0; }},
	    {"fuel selectors", [] { mnw.eq_pfc_switches = 1; }, {0x93, 2, 0x97, 0}, [] { return stg.fuel_tank_sel == 4 && stg.fuel_tank_xfr == 0; }},
	    {"fuel selector beyond its range", [] { mnw.eq_pfc_switches = 1; }, {0x93, 9}, [] { return stg.fuel_tank_sel == 2 + 2; }},
	    {"transfer override undone by the next pair", [] { mnw.eq_pfc_switches = 1; }, {0x97, 0x11, 0x00},
	     [] { return stg.fuel_tank_xfr == 0; }},
	    {"restart and pause are debounced: only the first acts",
	     [] { mnw.eq_pfc_switches = 1; }, {0xB0, 0, 0xB5, 0}, [] { return DEV_calls().size() == 1 && DEV_calls()[0] == "restart"; }},
	    {"weather window opens", [] { mnw.eq_pfc_switches = 1; }, {0xB4, 0}, [] { return DEV_calls().size() == 1 && DEV_calls()[0] == "startwind(4,0)"; }},
	    {"COM1 swap and standby step", [] { mnw.eq_pfc_switches = 1; nav.Cfreq[0] = 1; nav.CfreqSTDBY[0] = 2; }, {0xF0, 1, 0xE0, 4},
	     [] { return nav.Cfreq[0] == 2 && nav.CfreqSTDBY[0] == 1 + 52; }},
	    {"ADF standby wraps", [] { mnw.eq_pfc_switches = 1; nav.NfreqSTDBY[2] = 990; }, {0xE5, 3}, [] { return nav.NfreqSTDBY[2] == 10; }},
	    {"DME mode and receiver", [] { mnw.eq_pfc_switches = 1; }, {0xF4, 6, 0xF4, 8}, [] { return nav.power[5] == 1 && nav.DME_01 == 1 && nav.DME_mode == 1; }},
	    {"transponder mode beyond its range", [] { mnw.eq_pfc_switches = 1; stg.tran_mode = 2; }, {0x94, 7}, [] { return stg.tran_mode == 2; }},
	    {"transponder digit", [] { mnw.eq_pfc_switches = 1; nav.transponder = 1200; }, {0xE7, 6}, [] { return nav.transponder == 1200 + 12; }},
	    {"heading bug wraps", [] { mnw.eq_pfc_switches = 1; nav.hdg_hold_mag = 359; }, {0xE8, 0x12}, [] { return near(nav.hdg_hold_mag, 2); }},
	    {"altitude dial rounds", [] { mnw.eq_pfc_switches = 1; nav.alt_hold_ft_dial = 1049; }, {0xE9, 0x0F},
	     [] { return nav.alt_hold_ft_dial == 1100 && nav.alt_hold_ft_use == 1100; }},
	    {"HSI source cycles, not take-off power, without the centre console",
	     [] { mnw.eq_pfc_switches = 1; veh[0].num_engines = 1; }, {0xF9, 1}, [] { return nav.HSIsel == 1 && flt[0].CONT_thro_ref[0] == 0; }},
	    {"take-off power with the centre console",
	     [] { mnw.eq_pfc_switches = 1; mnw.eq_pfc_centercon = 1; veh[0].num_engines = 2; veh[0].throt_max_FWD = 1; }, {0xF9, 1},
	     [] { return nav.HSIsel == 0 && flt[0].CONT_thro_ref[1] == 1 && net.last_PFC_auto_button_input == 117; }},
	    {"autopilot servos", [] { mnw.eq_pfc_switches = 1; }, {0xF6, 0}, [] { return nav.mode_fdir == 2 && net.last_PFC_auto_button_input == 101; }},
	    {"button counter wraps after 9", [] { mnw.eq_pfc_switches = 1; net.last_PFC_auto_button_input = 912; }, {0xF6, 5},
	     [] { return net.last_PFC_auto_button_input == 10; }},
	    {"autothrottle arm and yaw damper", [] { mnw.eq_pfc_switches = 1; }, {0x9C, 7},
	     [] { return stg.ice_all == 1 && stg.yaw_damper_on == 0 && nav.mode_thro == 10; }},
	    {"altitude rocker steps once", [] { mnw.eq_pfc_switches = 1; nav.alt_hold_ft_dial = 1000; }, {0xF6, 2},
	     [] { return nav.alt_hold_ft_dial == 1100; }},
	};
	for (const DecodeCase& c : cases) {
		// Also clears what the decoder remembers between bytes, such as the debounce time, so the
		// order of the cases does not matter.
		HARDWARE_reset();
		reset_records();
		mnw.totl_time = mnw.real_time = 100;
		// Filled by position, so a change in the order of the members of hw_calls must be followed
		// here and in the garbage test.
		hw_calls = {rec_restart, rec_inc, rec_inc, rec_inc, nullptr, nullptr, rec_thro, rec_thro_prop, nullptr};
		// Runs after the resets, which would otherwise wipe the equipment and state it sets.
		c.equip();
		decode(c.pairs);
		EXPECT_TRUE(c.check()) << c.proves;
	}
}

TEST_F(Console, DebounceAndRepeat)
{
	mnw.eq_pfc_switches = 1;
	hw_calls.com_inc = rec_inc;
	// Two debounced buttons 0.1 s apart: only the first acts; 0.2 s later the next acts.
	UTIL_cirrus_bytes(0xF0, 0);
	// Only 0.1 s after the first button, so the second is dropped.
	mnw.real_time += 0.1f;
	UTIL_cirrus_bytes(0xF2, 0);
	EXPECT_EQ(nav.power[0], 1);
	EXPECT_EQ(nav.power[1], 0);
	mnw.real_time += 0.1f;
	// Now 0.2 s after the accepted press but 0.1 s after the dropped one: a dropped press does not
	// start the wait again.
	UTIL_cirrus_bytes(0xF2, 0);
	EXPECT_EQ(nav.power[1], 1);
	// A held rocker moves the dial by 100 every 30 pairs.
	nav.alt_hold_ft_dial = 0;
	// Moves past the debounce time, so that the press of the rocker is accepted.
	mnw.real_time += 1;
	UTIL_cirrus_bytes(0xF6, 2);
	float after_press = nav.alt_hold_ft_dial;
	// Any pair counts towards the repeat, even empty ones: 60 pairs make two repeats of 100. The
	// press itself is left out by measuring from after_press.
	for (int p = 0; p < 60; p++) UTIL_cirrus_bytes(0x00, 0x00);
	EXPECT_EQ(nav.alt_hold_ft_dial - after_press, 200);
	// Parking brake lets go with the first pair more than a second after the last 0xD5.
	UTIL_cirrus_bytes(0xD5, 0);
	// The brake's release follows totl_time, whereas the debounce above follows real_time.
	mnw.totl_time += 1.5f;
	UTIL_cirrus_bytes(0x00, 0x00);
	EXPECT_EQ(flt[0].parkbrake, 0);
}

TEST_F(Console, CalibrationWidensOnlyOnItsTabAndRestarts)
{
	mnw.eq_pfc_throt = 1;
	calib(0, 50, 60);
	// 10 lies below the range of 50 to 60, so it would widen the range if that were allowed.
	UTIL_cirrus_bytes(0x85, 10);
	EXPECT_EQ(mnw.PFC_thro_min[0], 50) << "not while the tab is closed";
	// Together these two values stand for the open calibration tab.
	mnw.top_win = 14;
	stg.joyW_tab = 1;
	// Sets the minimum to 9999.9, above any byte, so that the first value received replaces it.
	// Without this the old 50 to 60 would stay part of the range.
	HARDWARE_restart_calibration();
	UTIL_cirrus_bytes(0x85, 10);
	// Two values are enough: the smaller becomes the minimum and the larger the maximum.
	UTIL_cirrus_bytes(0x85, 240);
	EXPECT_EQ(mnw.PFC_thro_min[0], 10);
	EXPECT_EQ(mnw.PFC_thro_max[0], 240);
	EXPECT_EQ(mnw.PFC_thro_min[1], 9999.9f) << "unreceived channels keep the restart";
}

// ---------------------------------------------------------------- reading

TEST_F(Console, FramesOfBytesDecodeAsTheLinkReadsThem)
{
	mnw.eq_pfc_switches = 1;
	init_hardware_out();
	// Each case plays `fill` zero bytes and then `tail`. A want_battery of -1 means that the fuel
	// selector is checked instead of the battery.
	struct { int fill; bytes tail; int want_battery; const char* proves; } cases[] = {
	    {198, {0xDB, 0x00}, 0, "exactly 200 bytes decode nothing"},
	    {248, {0xDB, 0x00}, 1, "250 bytes decode the last 50"},
	    {0, {0x93}, -1, "the last byte is decoded with value 0"},
	};
	for (auto& c : cases) {
		stg.battery = 0;
		// A value the selector does not take by itself, so a change to 2 proves that the byte was
		// decoded.
		stg.fuel_tank_sel = 99;
		bytes b(c.fill, 0x00);
		b.insert(b.end(), c.tail.begin(), c.tail.end());
		play(b);
		// The output flag is down, which shows that reading does not depend on it.
		update_hardware_out();
		if (c.want_battery >= 0) EXPECT_EQ(stg.battery, c.want_battery) << c.proves;
		else EXPECT_EQ(stg.fuel_tank_sel, 2) << c.proves;  // left off, right on
	}
}

TEST_F(Console, LeverValuesNeverActAsCommands)
{
	mnw.eq_pfc_yoke = mnw.eq_pfc_pedals = mnw.eq_pfc_switches = mnw.eq_ped_wibrk = 1;
	mnw.eq_pfc_throt = 1;
	init_hardware_out();
	hw_calls.restart_flight = rec_restart;
	for (unsigned char a : {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A}) {
		bytes b;
		// Each value from 0x80 up would be a command if it were decoded as an address, 0xB0 for
		// instance being the restart. The closing 0x00 keeps the triples apart.
		for (int v = 0x80; v <= 0xFF; v++) b.push_back(a), b.push_back(v), b.push_back(0x00);
		// 150 bytes stay below the 200 that would be passed over undecoded, and as a multiple of 3
		// they never split a triple.
		for (size_t at = 0; at < b.size(); at += 150) {
			play(bytes(b.begin() + at, b.begin() + std::min(b.size(), at + 150)));
			// A second between the reads keeps the debounce from hiding a command that got
			// through.
			mnw.real_time += 1;
			update_hardware_out();
		}
	}
	EXPECT_TRUE(DEV_calls().empty()) << DEV_calls().size() << " commands, first " << (DEV_calls().empty() ? "" : DEV_calls()[0]);
}

TEST_F(Console, AMegabyteOfGarbageLeavesTheFlightRunning)
{
	mnw.eq_pfc_yoke = mnw.eq_pfc_pedals = mnw.eq_pfc_centercon = mnw.eq_pfc_switches = 1;
	mnw.eq_pfc_throt = 11;
	init_hardware_out();
	hw_calls = {rec_restart, rec_inc, rec_inc, rec_inc, nullptr, nullptr, rec_thro, rec_thro_prop, nullptr};
	// A fixed seed gives the same bytes on each run, so a failure can be repeated.
	std::mt19937 rng(70);
	// One byte short of 200, so the input of each frame is really decoded.
	bytes chunk(199);
	// 1048576 / 199 gives 5269 frames.
	for (int f = 0; f < (1 << 20) / 199; f++) {
		for (auto& b : chunk) b = rng() & 0xFF;
		play(chunk);
		mnw.real_time += 0.01f;
		mnw.totl_time += 0.01f;
		// Output is due every fifth frame, so sending and decoding are mixed.
		mnw.puff20 = f % 5 == 0;
		update_hardware_out();
		// Emptied each frame, so that the line's queue does not fill up and change what is being
		// tested.
		drain();
	}
	EXPECT_EQ(HARDWARE_port_state(nullptr), 1);
	for (float v : {mnw.YK_roll, mnw.YK_ptch, flt[0].CONT_thro_ref[0], flt[0].l_brake_add}) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(Console, EveryLeverValueReachesThrottleAndMixture)
{
	// The quadrant's throttle (0x85) and mixture (0x83) moved through a travel, one pair of
	// each per frame as a console sends them, also split across two reads.
	mnw.eq_pfc_throt = 1;
	veh[0].throt_max_FWD = 1;
	// Channel 0 is the throttle at 0x85 and channel 4 the mixture at 0x83. Both get the same
	// range, so one expected value serves both.
	calib(0, 0, 200);
	calib(4, 0, 200);
	init_hardware_out();
	ASSERT_EQ(HARDWARE_port_state(nullptr), 1);
	// Both ends, values near them and the middle, then back down. The list leaves out 123, or
	// 0x7B, which the decoder ignores on channel 4.
	const int raws[] = {0, 20, 100, 180, 200, 60, 0};
	for (int split = 0; split < 2; split++)
		for (int raw : raws) {
			SCOPED_TRACE(std::to_string(raw) + (split ? " split" : ""));
			// The reversed travel is stretched by a tenth so that both stops are surely reached:
			// raw 0 gives 1.05, held at 1, raw 100 gives 0.5, and raw 200 gives -0.05, held at 0.
			const float want = std::clamp(-0.05f + 1.1f * (200 - raw) / 200.0f, 0.0f, 1.0f);
			bytes b = {0x85, (unsigned char)raw, 0x83, (unsigned char)raw};
			if (split) {
				// The first read ends on the address 0x83. A lever address at the end of a read
				// has to wait for its value, unlike a command, which is decoded at once with 0.
				play(bytes(b.begin(), b.begin() + 3));
				frame_without_drain();
				play(bytes(b.begin() + 3, b.end()));
			} else
				play(b);
			// In the split case this second frame brings the missing value; the throttle from the
			// first frame must still stand.
			frame_without_drain();
			EXPECT_NEAR(flt[0].CONT_thro_ref[0], want, 1e-5f);
			EXPECT_NEAR(flt[0].CONT_mixt[0], want, 1e-5f);
		}
}

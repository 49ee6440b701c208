// Sound slots: the WAV loader and its alerts, the channel rule, the level and pitch tables,
// and what the loopback device actually plays; then the continuous sounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devices/HL_SOUND.h"
#include "framework/hl_types.h"
#include "platform/sys_sound.h"
#include "support/devices_support.h"

namespace fs = std::filesystem;

// The sound tests describe a WAV file here, wav_bytes turns the description into file bytes, and
// the fixture writes them under a temporary root and loads them into a slot. A loopback device
// then renders what would be heard into memory, where level and pitch are measured. The defaults
// are the accepted form, 16-bit mono PCM at 22050 Hz, so a test sets just the fields it wants to
// differ. The fields are not checked against each other or against data, which lets a test
// describe a file that must be refused.
struct wav_spec {
	int tag = 1, channels = 1, rate = 22050, bits = 16;
	int list_before_data = 0;  // a LIST chunk between "fmt " and "data"
	int fmt_size = 16;
	std::vector<unsigned char> data;
};

// WAV numbers are little-endian, so the lowest byte goes out first whatever the host's byte order.
static void put32(std::vector<unsigned char>& b, uint32_t v)
{
	for (int i = 0; i < 4; i++) b.push_back((v >> (8 * i)) & 255);
}

static void put16(std::vector<unsigned char>& b, int v)
{
	b.push_back(v & 255);
	b.push_back((v >> 8) & 255);
}

static void puttag(std::vector<unsigned char>& b, const char* t)
{
	for (int k = 0; k < 4; k++) b.push_back((unsigned char)t[k]);
}

// The body is built first because the RIFF size in front of it counts everything after that field,
// "WAVE" included. With a 16-byte format chunk and nothing before the data, the format fields
// start at byte 20, the "data" tag at 36, its size at 40 and the samples at 44; the damaged files
// below rely on these offsets.
static std::vector<unsigned char> wav_bytes(const wav_spec& w)
{
	std::vector<unsigned char> body;
	puttag(body, "WAVE");
	puttag(body, "fmt ");
	put32(body, w.fmt_size);
	put16(body, w.tag);
	put16(body, w.channels);
	put32(body, w.rate);
	// Bytes per second, then bytes per sample frame: 44100 and 2 for the default form.
	put32(body, w.rate * w.channels * w.bits / 8);
	put16(body, w.channels * w.bits / 8);
	put16(body, w.bits);
	// A format chunk longer than 16 bytes is filled up with zeros, so its stated size stays true.
	for (int i = 16; i < w.fmt_size; i++) body.push_back(0);
	if (w.list_before_data) {
		puttag(body, "LIST");
		put32(body, 10);
		puttag(body, "INFOabcdef");
	}
	puttag(body, "data");
	put32(body, (uint32_t)w.data.size());
	body.insert(body.end(), w.data.begin(), w.data.end());
	std::vector<unsigned char> out;
	puttag(out, "RIFF");
	put32(out, (uint32_t)body.size());
	out.insert(out.end(), body.begin(), body.end());
	return out;
}

// A 16-bit mono sine of `hz` lasting `seconds`, at three quarters of full scale.
static std::vector<unsigned char> sine16(float hz, float seconds)
{
	std::vector<unsigned char> d;
	int n = (int)(22050 * seconds);
	for (int i = 0; i < n; i++) put16(d, (int)lround(24000 * std::sin(2 * M_PI * hz * i / 22050.0)) & 0xFFFF);
	return d;
}

// 8-bit WAV samples are unsigned with silence at 128, so this swings between 38 and 218.
static std::vector<unsigned char> sine8(float hz, float seconds)
{
	std::vector<unsigned char> d;
	int n = (int)(22050 * seconds);
	for (int i = 0; i < n; i++) d.push_back((unsigned char)lround(128 + 90 * std::sin(2 * M_PI * hz * i / 22050.0)));
	return d;
}

class SoundTest : public ::testing::Test {
protected:
	// The process id and test name keep the folder apart from those of other tests, even when
	// several run at once.
	fs::path root;

	void SetUp() override
	{
		root = fs::temp_directory_path() / ("vl_snd_" + std::to_string(getpid()) + "_" +
		                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
		fs::remove_all(root);
		fs::create_directories(root / "Resources/sounds");
		// The paths have to point at the temporary tree before any load, since sound files are
		// looked up below them.
		HL_set_paths(root.string() + "/");
		DEV_alerts().clear();
		std::memset(&mnw, 0, sizeof(mnw));
		ren.view_is_external = 0;
		mnw.sound_on = mnw.sound_avail = 1;
		mnw.vol_rat = 1.0f;
		ext_fac_frq = ext_fac_vol = 1.0f;
		// Channel bookings are global and in seconds of real_time, which has just gone back to 0.
		// One left from an earlier test would refuse the sounds of this one.
		for (float& c : chan_expiration) c = 0;
		for (int s = 0; s < SND_SLOTS; s++) prev_frq[s] = prev_vol[s] = 0;
		// The loader looks for an aircraft's own sounds next to this path, under names that begin
		// with the aircraft's name.
		std::snprintf(veh[0].path, sizeof(veh[0].path), "%s", (root.string() + "/Aircraft/Trainer.acf").c_str());
		std::snprintf(veh[0].name, sizeof(veh[0].name), "Trainer.acf");
		// The loopback has to be chosen before SOUND_init, which opens the device.
		SYS_SoundUseLoopback(22050);
		ASSERT_EQ(SOUND_init(), 1);
	}

	void TearDown() override
	{
		SOUND_close();
		SYS_SoundUseLoopback(0);
		fs::remove_all(root);
	}

	void write(const std::string& rel, const std::vector<unsigned char>& bytes)
	{
		fs::path p = root / rel;
		fs::create_directories(p.parent_path());
		std::ofstream f(p, std::ios::binary);
		f.write((const char*)bytes.data(), bytes.size());
	}

	// Loads a file and returns the first line of the alert it raised ("" for none).
	std::string load(int slot, const std::string& folder, const std::string& name)
	{
		DEV_alerts().clear();
		// A fatal alert leaves the loader as an exception. It is swallowed here so that the caller
		// can compare the recorded text; a notice returns normally.
		try {
			SOUND_fill_buffer(slot, folder, name);
		} catch (const fatal_alert_thrown&) {
		}
		return DEV_alerts().empty() ? "" : DEV_alerts().back().line[0];
	}

	std::vector<short> render(int frames)
	{
		// The output is interleaved stereo, two shorts for each frame, so 2205 frames are a tenth
		// of a second at 22050 Hz.
		std::vector<short> out((size_t)frames * 2);
		EXPECT_EQ(SYS_SoundRender(out.data(), frames), 1);
		return out;
	}
};

// Root mean square of the left channel. The start is given in frames, not shorts, and a start past
// the end gives 0.
static double rms_left(const std::vector<short>& s, size_t from = 0)
{
	double sum = 0;
	size_t n = 0;
	for (size_t i = from * 2; i < s.size(); i += 2, n++) sum += (double)s[i] * s[i];
	return n ? std::sqrt(sum / n) : 0;
}

// Estimates pitch from sign changes, two per cycle: 882 changes in one second make 441 Hz. This
// holds for a single pure tone; silence gives 0.
static double freq_left(const std::vector<short>& s, int rate)
{
	int crossings = 0;
	for (size_t i = 2; i < s.size(); i += 2)
		if ((s[i - 2] < 0) != (s[i] < 0)) crossings++;
	return crossings / 2.0 / ((s.size() / 2) / (double)rate);
}

// ---------------------------------------------------------------------------------------------
// Loader

TEST_F(SoundTest, LoadsEightAndSixteenBitFilesAndSkipsChunksBeforeTheData)
{
	wav_spec w8;
	w8.bits = 8;
	w8.data = sine8(440, 0.5f);
	write("Resources/sounds/systems/a8.wav", wav_bytes(w8));
	wav_spec w16;
	w16.data = sine16(440, 1.0f);
	w16.list_before_data = 1;
	// The 18-byte form carries two more bytes after the usual 16, so the loader has to go by the
	// size stated in the chunk.
	w16.fmt_size = 18;
	write("Resources/sounds/systems/a16.wav", wav_bytes(w16));

	EXPECT_EQ(load(34, "systems:", "a8.wav"), "");
	EXPECT_EQ(buffer_inited[34], 1);
	EXPECT_FLOAT_EQ(sound_duration[34], 11025.0f / 22050.0f);
	EXPECT_EQ(load(35, "systems:", "a16.wav"), "");
	EXPECT_EQ(buffer_inited[35], 1);
	// The play time, whatever the sample size and channel count.
	EXPECT_FLOAT_EQ(sound_duration[35], 1.0f);
	wav_spec stereo;
	stereo.channels = 2;
	stereo.data = sine16(440, 1.0f);  // half a second of 16-bit stereo
	write("Resources/sounds/systems/st.wav", wav_bytes(stereo));
	EXPECT_EQ(load(36, "systems:", "st.wav"), "");
	// The duration comes from the bytes per second: 44100 bytes at 22050 x 4 are 0.5 seconds,
	// where the same bytes in mono last 1.
	EXPECT_FLOAT_EQ(sound_duration[36], 0.5f);
}

TEST_F(SoundTest, BadFilesGetTheLoadersAlerts)
{
	wav_spec flt_fmt;
	// Tag 3 is floating-point samples; everything else in the file is well formed, so the tag
	// alone must cause the refusal.
	flt_fmt.tag = 3;
	flt_fmt.bits = 32;
	flt_fmt.data = std::vector<unsigned char>(400, 0);
	write("Resources/sounds/x/float.wav", wav_bytes(flt_fmt));
	wav_spec cd;
	cd.rate = 44100;
	cd.data = sine16(440, 0.1f);
	write("Resources/sounds/x/cd.wav", wav_bytes(cd));
	wav_spec empty;
	write("Resources/sounds/x/empty.wav", wav_bytes(empty));
	std::vector<unsigned char> torn = wav_bytes(cd);
	// Thirty bytes end ten bytes into the format fields. The missing fields must be reported
	// before the rate of 44100 is judged.
	torn.resize(30);
	write("Resources/sounds/x/torn.wav", torn);
	write("Resources/sounds/x/text.wav", std::vector<unsigned char>{'h', 'e', 'l', 'l', 'o'});
	wav_spec good;
	good.data = sine16(440, 0.1f);
	std::vector<unsigned char> no_data = wav_bytes(good);
	no_data.resize(38);  // ends inside the "data" tag
	write("Resources/sounds/x/nodata.wav", no_data);
	wav_spec huge;
	huge.data = sine16(440, 0.01f);
	std::vector<unsigned char> lying = wav_bytes(huge);
	// The size field becomes 0x7FFFFFFF, the largest positive 32-bit value, with only a few
	// hundred bytes behind it.
	lying[40] = lying[41] = lying[42] = 0xFF;  // data size far beyond the file
	lying[43] = 0x7F;
	write("Resources/sounds/x/lying.wav", lying);

	struct {
		const char* file;
		const char* first_line;
	} cases[] = {
	    {"float.wav", "The sound file is not a PCM file!"},
	    {"cd.wav", "This sound is not saved at 22050 hz! WAVs must be saved at 22050 hz! Open this sound with any sound editing program and save it with a frequency of 22050 hz!"},
	    {"empty.wav", "The sound-file data chunk has no data."},
	    {"torn.wav", "Failed to read format chunk opening sound."},
	    {"text.wav", "This is not a RIFF file."},
	    {"nodata.wav", "WAVE file has no data chunk."},
	    {"lying.wav", "Failed to read data chunk opening sound."},
	    {"missing.wav", "Cannot open a certain sound file!"},
	};
	for (auto& c : cases) {
		SCOPED_TRACE(c.file);
		// The text identifies which check refused the file, so a file caught by the wrong check
		// fails here too.
		EXPECT_EQ(load(29, "x:", c.file), c.first_line);
		ASSERT_FALSE(DEV_alerts().empty());
		EXPECT_EQ(DEV_alerts().back().type, 17);
	}
	// The last case was the missing file, so this looks at its alert.
	EXPECT_EQ(DEV_alerts().back().line[1].find(root.string()), 0u) << "the path is the second line";
}

TEST_F(SoundTest, AircraftOverrideComesFirstThenTheDefaultFolder)
{
	// The three lengths, 0.25, 0.5 and 0.75 seconds, tell which file was loaded, since nothing
	// else records the choice.
	wav_spec a;
	a.data = sine16(440, 0.25f);
	write("Resources/sounds/engine/ENGINE_RECIPROCATING.wav", wav_bytes(a));
	wav_spec b;
	b.data = sine16(440, 0.5f);
	write("Aircraft/sounds/engine/Trainer engn1.wav", wav_bytes(b));
	wav_spec c;
	c.data = sine16(440, 0.75f);
	write("Aircraft/sounds/Trainer click.wav", wav_bytes(c));
	write("Resources/sounds/systems/click.wav", wav_bytes(a));

	// The slot picks the engine number in the aircraft's file name: slot 0 asks for engn1, slot 1
	// for engn2, while the default name passed in is the same.
	EXPECT_EQ(load(0, "engine:", "ENGINE_RECIPROCATING.wav"), "");
	EXPECT_NEAR(sound_duration[0], 0.5f, 1e-3);  // the aircraft's own engine 1
	EXPECT_EQ(load(1, "engine:", "ENGINE_RECIPROCATING.wav"), "");
	EXPECT_NEAR(sound_duration[1], 0.25f, 1e-3);  // no engn2: the default
	EXPECT_EQ(load(221, "systems:", "click.wav"), "");
	EXPECT_NEAR(sound_duration[221], 0.75f, 1e-3);  // the override without a folder
}

TEST_F(SoundTest, PathsNamedFromOutsideStayInSoundsFolders)
{
	wav_spec a;
	a.data = sine16(440, 0.25f);
	write("Resources/sounds/alert/net.wav", wav_bytes(a));
	// This file is real and well formed, so the names that lead to it are refused for where it
	// lies and not because it is absent.
	write("outside.wav", wav_bytes(a));
	// For this slot the name is a whole path with colons between folders, starting at the root,
	// and the folder argument plays no part.
	EXPECT_EQ(load(220, "ignored:", "Resources:sounds:alert:net.wav"), "");
	EXPECT_EQ(buffer_inited[220], 1);
	// A name outside the folders, a climb back out through "..", an absolute path, a leading
	// colon, and a permitted folder without the file all get the same answer.
	const char* refused[] = {"outside.wav", "Resources:sounds:..:..:outside.wav", "/etc/passwd",
	                         ":Resources:sounds:alert:net.wav", "Resources:sounds:alert:missing.wav"};
	for (const char* name : refused) {
		SCOPED_TRACE(name);
		EXPECT_EQ(load(121, "", name), "Cannot open a certain sound file!");
		EXPECT_EQ(DEV_alerts().back().type, 16) << "a notice: outside input never ends the program";
		EXPECT_EQ(buffer_inited[121], 0);
	}
}

TEST_F(SoundTest, SlotNumbersOutsideTheTableRaiseTheRangeAlert)
{
	// The slots run from 0 to 221, so these are the nearest numbers outside on either side. Both
	// get the same wording, although one is too low.
	for (int slot : {-1, 222}) {
		DEV_alerts().clear();
		EXPECT_THROW(SOUND_play_buffer(slot, 1, 1), fatal_alert_thrown);
		EXPECT_EQ(DEV_alerts().back().line[0], "checkrange  sound  out of range hi!");
		EXPECT_THROW(SOUND_fill_buffer(slot, "", "x.wav"), fatal_alert_thrown);
		EXPECT_THROW(SOUND_stop_buffer(slot), fatal_alert_thrown);
		EXPECT_THROW(SOUND_set_frq_vol(slot, 1, 1), fatal_alert_thrown);
	}
}

// ---------------------------------------------------------------------------------------------
// Channels, level and pitch

TEST(SoundTables, ChannelsOfTheSlots)
{
	struct {
		int slot, chan;
	} cases[] = {{0, 0}, {38, 38}, {39, 39}, {45, 39}, {46, 40}, {70, 40}, {71, 41}, {120, 41}, {121, 42}, {220, 42}, {221, 43}};
	for (auto& c : cases) EXPECT_EQ(snd_to_cha(c.slot), c.chan) << c.slot;
}

TEST(SoundTables, LevelAndFrequencyOfTheDevice)
{
	struct {
		float vol;
		int mb;
	} levels[] = {{0.0f, -5000}, {0.25f, -2500}, {0.125f, -3232}, {1.0f, 0}, {4.0f, 0}, {-1.0f, -5000}};
	for (auto& l : levels) EXPECT_EQ(SOUND_volume_mb(l.vol), l.mb) << l.vol;
	struct {
		float frq;
		int hz;
	} freqs[] = {{0.001f, 100}, {1.0f, 22050}, {10.0f, 100000}, {0.5f, 11025}, {0.0f, 100}};
	for (auto& f : freqs) EXPECT_EQ(SOUND_frequency_hz(f.frq), f.hz) << f.frq;
}

TEST_F(SoundTest, OneShotsOfAChannelNeverOverlap)
{
	wav_spec a;
	a.data = sine16(440, 1.0f);  // books 1 s
	for (const char* f : {"alert/1000ft.wav", "alert/10ft.wav", "engine/e.wav"}) write(std::string("Resources/sounds/") + f, wav_bytes(a));
	load(53, "alert:", "1000ft.wav");
	load(60, "alert:", "10ft.wav");
	load(16, "engine:", "e.wav");
	load(17, "engine:", "e.wav");

	mnw.real_time = 10.0f;
	SOUND_play_buffer(53, 1, 1);
	// A one-shot books its channel until its start plus its length, 10 + 1 = 11.
	EXPECT_FLOAT_EQ(chan_expiration[40], 11.0f);
	render(2205);
	EXPECT_TRUE(SYS_SoundIsPlaying(53));
	mnw.real_time = 10.5f;
	SOUND_play_buffer(60, 1, 1);  // same channel 40, still busy
	EXPECT_FALSE(SYS_SoundIsPlaying(60));
	EXPECT_EQ(buffer_playing[60], 1) << "a refused one-shot still counts as playing";
	// The refused sound must not extend the booking, or frequent requests could keep a channel
	// shut.
	EXPECT_FLOAT_EQ(chan_expiration[40], 11.0f);
	SOUND_play_buffer(16, 1, 1);
	SOUND_play_buffer(17, 1, 1);  // starters have channels of their own
	EXPECT_TRUE(SYS_SoundIsPlaying(16));
	EXPECT_TRUE(SYS_SoundIsPlaying(17));
	// Just past the end of the booking the same request goes through.
	mnw.real_time = 11.01f;
	SOUND_play_buffer(60, 1, 1);
	EXPECT_TRUE(SYS_SoundIsPlaying(60));
}

// The marker lights of the cockpit flash in a 0.9 s cycle of tenths n = 0..8: outer on for
// n 0-4, middle for 0-1 and 3-7, inner for 0-1, 3-4 and 6-7; each time a light comes on its
// tone plays on the shared warning channel.
TEST_F(SoundTest, TheMarkerCycleThroughTheShippedTonesPlaysEveryBeat)
{
	const std::string shipped = std::string(VL_INSTALL_DIR) + "/Resources/sounds/systems/";
	for (const char* f : {"dash_OUTER.WAV", "dot_MIDDLE.WAV", "dash_MIDDLE.WAV", "dot_INNER.WAV"}) {
		ASSERT_TRUE(fs::exists(shipped + f)) << "the sound generator has run";
		fs::create_directories(root / "Resources/sounds/systems");
		fs::copy_file(shipped + f, root / "Resources/sounds/systems" / f);
	}
	load(66, "systems:", "dash_OUTER.WAV");
	load(67, "systems:", "dot_MIDDLE.WAV");
	load(68, "systems:", "dash_MIDDLE.WAV");
	load(69, "systems:", "dot_INNER.WAV");
	ASSERT_TRUE(DEV_alerts().empty());

	struct {
		const char* marker;
		int on[9];  // the light over the cycle's tenths
	} markers[] = {
	    {"outer", {1, 1, 1, 1, 1, 0, 0, 0, 0}},
	    {"middle", {1, 1, 0, 1, 1, 1, 1, 1, 0}},
	    {"inner", {1, 1, 0, 1, 1, 0, 1, 1, 0}},
	};
	float start = 100.0f;
	for (auto& m : markers) {
		SCOPED_TRACE(m.marker);
		int beats = 0, heard = 0, was_on = 0;
		// A tone is due on each change from off to on: once per cycle for outer, twice for middle
		// and three times for inner, so 4, 8 and 12 beats in four cycles.
		for (int tenth = 0; tenth < 9 * 4; tenth++) {  // four cycles
			// The time is worked out from the start on each step, so rounding does not build up
			// over the 36 steps.
			mnw.real_time = start + 0.1f * (float)tenth;
			const int n = tenth % 9, on = m.on[n];
			if (on && !was_on) {
				int slot = 66;
				// The middle light is on for two tenths from 0 and for five from 3, so the first
				// beat gets the dot and the second the dash.
				if (m.marker[0] == 'm') slot = n <= 1 ? 67 : 68;
				if (m.marker[0] == 'i') slot = 69;
				beats++;
				SOUND_play_buffer(slot, 1, 1);
				// Position 0 before rendering means the tone has just begun. A tone longer than
				// the gap to the next beat, 0.3 seconds on the inner marker, would still hold the
				// channel and lose that beat.
				if (SYS_SoundIsPlaying(slot) && SYS_SoundPosition(slot) == 0) heard++;
			}
			was_on = on;
			render(2205);  // a tenth of a second of output
		}
		EXPECT_EQ(heard, beats);
		// Four cycles take 3.6 seconds, so ten seconds put the next marker clear of the last
		// booking.
		start += 10.0f;
	}
}

TEST_F(SoundTest, HeadsetOutsideViewsAndSwitches)
{
	wav_spec a;
	a.data = sine16(440, 0.5f);
	write("Resources/sounds/s/a.wav", wav_bytes(a));
	for (int s : {0, 34, 46, 50}) load(s, "s:", "a.wav");

	mnw.headset_on = 1;
	SOUND_play_buffer(0, 1, 1);
	EXPECT_FLOAT_EQ(prev_vol[0], 0.125f);  // a quarter, then half of master volume 1
	EXPECT_EQ(SOUND_volume_mb(prev_vol[0]), -3232);

	ren.view_is_external = 1;
	SOUND_play_buffer(34, 1, 1);  // stall horn: cockpit only
	SOUND_play_buffer(46, 1, 1);
	// A sound kept silent by the outside view is still marked as playing, whereas with sound
	// switched off the flag stays 0, as slot 50 shows below.
	EXPECT_EQ(buffer_playing[34], 1);
	EXPECT_FALSE(SYS_SoundIsPlaying(34));
	EXPECT_FALSE(SYS_SoundIsPlaying(46));

	ren.view_is_external = 0;
	mnw.sound_on = 0;
	SOUND_play_buffer(50, 1, 1);
	EXPECT_EQ(buffer_playing[50], 0);
}

// ---------------------------------------------------------------------------------------------
// What is heard (loopback device)

TEST_F(SoundTest, OneShotEndsLoopGoesOnAndStopResumesWithoutRewinding)
{
	wav_spec click;
	click.data = sine16(1000, 0.1f);
	write("Resources/sounds/systems/click.wav", wav_bytes(click));
	wav_spec wind;
	wind.data = sine16(300, 0.2f);
	write("Resources/sounds/weather/wind.wav", wav_bytes(wind));
	load(221, "systems:", "click.wav");
	load(26, "weather:", "wind.wav");

	SOUND_play_buffer(221, 1, 2);
	// Half a second is rendered for a click of a tenth, so the second half, from frame 5512, must
	// be silent.
	std::vector<short> a = render(22050 / 2);
	EXPECT_GT(rms_left(a, 0), 1000);
	EXPECT_LT(rms_left(a, 22050 / 4), 1.0) << "the one-shot has ended";
	EXPECT_FALSE(SYS_SoundIsPlaying(221));

	SOUND_play_buffer(26, 1, 2);
	render(22050);  // five times the loop's length
	EXPECT_TRUE(SYS_SoundIsPlaying(26));
	EXPECT_GT(rms_left(render(2205)), 1000);

	SOUND_play_buffer(26, 1, 2);  // a second request leaves it alone
	int before = SYS_SoundPosition(26);
	SOUND_stop_buffer(26);
	int stopped_at = SYS_SoundPosition(26);
	EXPECT_NEAR(stopped_at, before, 2205);
	// The position is read again after this update, because samples may still be mixed between the
	// stop request and the pause taking effect.
	render(1024);  // the mixer takes the pause at its next update
	stopped_at = SYS_SoundPosition(26);
	EXPECT_LT(rms_left(render(2205)), 1.0);
	EXPECT_EQ(SYS_SoundPosition(26), stopped_at);
	SOUND_play_buffer(26, 1, 2);
	// By the stop 24255 frames have been rendered, five and a half passes of the 4410-sample loop.
	// The short resume therefore cannot wrap round, and a restart from the beginning would show as
	// a smaller position.
	render(441);
	int resumed = SYS_SoundPosition(26);
	EXPECT_GT(resumed, stopped_at) << "resumed where it stopped, not from the start";
	EXPECT_LT(resumed, stopped_at + 2205);
}

TEST_F(SoundTest, PitchFollowsTheFrequencyRatioAndLevelTheVolume)
{
	wav_spec tone;
	// One second of 441 Hz is a whole number of cycles, so the loop joins without a jump that
	// would disturb the crossing count.
	tone.data = sine16(441, 1.0f);
	write("Resources/sounds/weather/tone.wav", wav_bytes(tone));
	load(26, "weather:", "tone.wav");

	SOUND_play_buffer(26, 1, 2);  // master 1 x 0.5 x 2: full level
	render(2205);
	std::vector<short> full = render(22050);
	EXPECT_NEAR(freq_left(full, 22050), 441, 441 * 0.02);
	SOUND_set_frq_vol(26, 1.5f, 2);
	// This tenth of a second is thrown away, so the measurement does not include the change from
	// the old setting.
	render(2205);
	EXPECT_NEAR(freq_left(render(22050), 22050), 661.5, 661.5 * 0.02);

	SOUND_set_frq_vol(26, 1.0f, 0.5f);  // vol 0.25: -25 dB
	render(2205);
	std::vector<short> quiet = render(22050);
	double ratio = rms_left(quiet) / rms_left(full);
	// Hundredths of a decibel become an amplitude ratio by 10^(mb / 2000), here 10^-1.25, about
	// 0.056, allowed to be 5 percent off.
	EXPECT_NEAR(ratio, std::pow(10.0, -2500 / 2000.0), 0.05 * std::pow(10.0, -1.25));
}

// The device opened on a thread ahead of SOUND_init is the one SOUND_init takes, and it plays
// as one opened in place; a loopback rate changed after the opening ahead is honoured (the
// tone's pitch is heard at the rate in force).
TEST_F(SoundTest, DeviceOpenedAheadPlaysAsOneOpenedInPlace)
{
	wav_spec tone;
	tone.data = sine16(441, 1.0f);
	write("Resources/sounds/weather/tone.wav", wav_bytes(tone));
	struct opening {
		const char* name;
		bool ahead;
		int rate_ahead, rate;  // loopback rate when the opening ahead starts, and at SOUND_init
	};
	const opening cases[] = {{"in place", false, 22050, 22050},
	                         {"ahead", true, 22050, 22050},
	                         {"ahead, rate changed since", true, 22050, 44100}};
	for (const opening& c : cases) {
		SCOPED_TRACE(c.name);
		// The device from SetUp, or from the case before, has to be closed first, or there would
		// be nothing to open.
		SOUND_close();
		SYS_SoundUseLoopback(c.rate_ahead);
		if (c.ahead) SOUND_open_ahead();
		SYS_SoundUseLoopback(c.rate);
		DEV_alerts().clear();
		ASSERT_EQ(SOUND_init(), 1);
		EXPECT_TRUE(DEV_alerts().empty());
		load(26, "weather:", "tone.wav");
		SOUND_play_buffer(26, 1, 2);
		render(c.rate / 10);
		std::vector<short> heard = render(c.rate);
		// If the device had kept 22050 in the last case, the tone would take half as many frames
		// per cycle as expected and be measured at 882 Hz.
		EXPECT_NEAR(freq_left(heard, c.rate), 441, 441 * 0.02);
		EXPECT_GT(rms_left(heard), 1000);
	}
	// A second opening ahead while the device is open changes nothing.
	SOUND_open_ahead();
	SOUND_play_buffer(26, 1, 2);
	EXPECT_GT(rms_left(render(2205)), 1000);
}

// The sound library reads its driver choice once per process: this runs in a fresh one.
static void init_on_null_driver()
{
	// The loopback is switched off first, since it would otherwise stand in for the driver this
	// check is about.
	SYS_SoundUseLoopback(0);
	SYS_SoundUseNullDriver();
	std::memset(&mnw, 0, sizeof(mnw));
	DEV_alerts().clear();
	int ok = 0;
	try {
		ok = SOUND_init();
		SOUND_close();
	} catch (const fatal_alert_thrown&) {
	}
	// The result leaves as the exit code: 0 needs SOUND_init to have returned 1, and a fatal alert
	// thrown from it leaves ok at 0. The process must end here, because the death test waits for
	// an exit.
	std::exit(ok == 1 ? 0 : 1);
}

TEST(SoundDevice, NullDriverLetsSoundStartWithoutADevice)
{
	// The threadsafe style runs the test program again for the child instead of only forking,
	// which gives the library the fresh process it needs.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(init_on_null_driver(), ::testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------------------------------------
// Continuous sounds

class ContinuousSoundTest : public SoundTest {
protected:
	void SetUp() override
	{
		SoundTest::SetUp();
		wav_spec loop;
		loop.data = sine16(200, 0.2f);
		write("Resources/sounds/c/loop.wav", wav_bytes(loop));
		// The same short loop goes into slots 0 to 40, so these tests look at which slot is driven
		// and how, not at what it contains.
		for (int s = 0; s <= 40; s++) load(s, "c:", "loop.wav");
		// This wipes the aircraft path and name set by the base fixture, so both are written again
		// below.
		std::memset(&veh[0], 0, sizeof(veh[0]));
		flt[0] = flt_struct{};
		stg = stg_struct{};
		atm = atm_struct{};
		std::snprintf(veh[0].path, sizeof(veh[0].path), "%s", (root.string() + "/Aircraft/Trainer.acf").c_str());
		std::snprintf(veh[0].name, sizeof(veh[0].name), "Trainer.acf");
		// Radians per second for one rpm, about 0.1047, so 2700 rpm is about 282.7.
		con.rpmtorsc = (float)(2 * M_PI / 60);
		con.msctokts = 1.94384f;
		con.lcl_a = 340.0f;
		// Reference speeds at which a sound plays at its recorded pitch; the tests set speeds
		// equal to them or at simple fractions.
		veh[0].snd_rpm_eng = 2700;
		veh[0].snd_rpm_prp = 2700;
		veh[0].snd_n1 = 100;
		veh[0].snd_kias = 100;
		veh[0].Vne_kts = 200;
		mnw.prd_FM = 0.05f;
		// Past the first five seconds, in which engine pitches are spread apart.
		mnw.miss_time = 10;
	}

	// Sets n engines running at full throttle at exactly the reference speed, with a gear ratio of
	// 1 so that the propeller turns at the same speed. Pitch and volume ratios then start from 1.
	void engines(int n, int type)
	{
		veh[0].num_engines = n;
		veh[0].num_thrustpoints = n;
		for (int i = 0; i < n; i++) {
			veh[0].engn_type[i] = type;
			veh[0].prop_gear_rat[i] = 1;
			flt[0].ENGN_tacrad[i] = 2700 * con.rpmtorsc;
			flt[0].CONT_thro_use[i] = 1;
			flt[0].ENGN_burning_rat[i] = 1;
		}
	}
};

TEST_F(ContinuousSoundTest, PistonEngineAtItsReferenceSpeedPlaysAtRecordedPitchAndFullLevel)
{
	engines(1, 0);
	SOUND_start_stop(1);
	EXPECT_EQ(buffer_playing[0], 1);
	// Engine i uses slot i and its propeller slot 8 + i, so with one engine slot 1 must stay
	// quiet.
	EXPECT_EQ(buffer_playing[8], 1);
	EXPECT_EQ(buffer_playing[1], 0);
	SOUND_maintain();
	EXPECT_NEAR(prev_frq[0], 1.0f, 1e-5);
	EXPECT_NEAR(prev_vol[0], 0.5f * 1.0f, 1e-5);  // volume ratio 1 at master 1
}

TEST_F(ContinuousSoundTest, EnginePitchesSpreadInTheFirstFiveSeconds)
{
	engines(4, 0);
	SOUND_start_stop(1);
	mnw.miss_time = 0;
	SOUND_maintain();
	// The spread lies evenly around 1 and leaves out 1 itself, so no engine sounds at its true
	// pitch at first; it is gone at five seconds.
	const float spread[4] = {0.6f, 0.8f, 1.2f, 1.4f};
	for (int i = 0; i < 4; i++) EXPECT_NEAR(prev_frq[i], spread[i], 1e-5) << i;
	mnw.miss_time = 5;
	SOUND_maintain();
	for (int i = 0; i < 4; i++) EXPECT_NEAR(prev_frq[i], 1.0f, 1e-5) << i;
}

TEST_F(ContinuousSoundTest, FailedEngineIsNeitherStartedNorRetuned)
{
	engines(2, 0);
	// This entry set to 6 stands for a failure of the second engine, so slot 1 stays off while
	// slot 0 starts.
	flt[0].fail_stat[63] = 6;
	SOUND_start_stop(1);
	EXPECT_EQ(buffer_playing[1], 0);
	EXPECT_EQ(buffer_playing[0], 1);
}

TEST_F(ContinuousSoundTest, DistantRecedingCameraIsQuieterAndLower)
{
	engines(1, 0);
	SOUND_start_stop(1);
	ren.view_is_external = 1;
	ren.view_xyz[0] = 500 - 340.0f / 3 * mnw.prd_FM;
	// The first pass records the distance the second one needs for a speed. The camera then moves
	// about 5.67 in 0.05 seconds, or 113.3 per second, a third of 340, and the pitch factor is 1 -
	// 1/3.
	SOUND_maintain();
	ren.view_xyz[0] = 500;  // receding at a third of the speed of sound
	SOUND_maintain();
	EXPECT_NEAR(ext_fac_vol, 0.25f, 1e-4);
	EXPECT_NEAR(ext_fac_frq, 2.0f / 3.0f, 1e-3);
}

TEST_F(ContinuousSoundTest, TurbineStarterPlaysOnceWithGeneratorPower)
{
	engines(2, 2);
	for (int i = 0; i < 2; i++) {
		// Both engines turn slowly, have generator power, and are asked to start until time 100,
		// well after the current time of 1.
		flt[0].ENGN_N1_[i] = 1.5f;
		stg.generator[i] = 1;
		stg.start_time[i] = 100;
	}
	mnw.totl_time = 1;
	mnw.real_time = 1;
	SOUND_maintain();
	EXPECT_EQ(buffer_playing[16], 1);
	EXPECT_EQ(buffer_playing[17], 1);
	SOUND_stop_buffer(16);
	// The clock moves past the booking of the starter's channel while the start is still going on,
	// so only the rule of playing at its beginning keeps slot 16 off.
	mnw.real_time = 50;
	SOUND_maintain();
	EXPECT_EQ(buffer_playing[16], 0) << "only when the start begins";
}

TEST_F(ContinuousSoundTest, RunwayTurningWetSwapsTheSkidSoundsAtTheNextTick)
{
	load(32, "c:", "loop.wav");
	load(33, "c:", "loop.wav");
	SOUND_start_stop(1);
	mnw.puff10 = 1;
	SOUND_maintain();
	EXPECT_EQ(buffer_playing[32], 1);
	EXPECT_EQ(buffer_playing[33], 0);
	// Code 2 is the wet surface here. The change by itself does nothing: the skid sounds are
	// swapped when puff10 is 1.
	atm.rway_fric_code = 2;
	mnw.puff10 = 0;
	SOUND_maintain();
	EXPECT_EQ(buffer_playing[32], 1) << "waits for the 10 Hz tick";
	mnw.puff10 = 1;
	SOUND_maintain();
	EXPECT_EQ(buffer_playing[32], 0);
	EXPECT_EQ(buffer_playing[33], 1);
}

// ---------------------------------------------------------------------------------------------
// The installed sounds

TEST(InstalledSounds, EveryFileTheSimulatorNamesLoads)
{
	std::string inst = std::string(VL_INSTALL_DIR) + "/";
	ASSERT_TRUE(fs::exists(inst + "Resources/sounds")) << "the sound generator has run";
	HL_set_paths(inst);
	std::memset(&mnw, 0, sizeof(mnw));
	// Clears the aircraft left by an earlier test, whose own sounds would be looked for before the
	// installed ones.
	std::memset(&veh[0], 0, sizeof(veh[0]));
	SYS_SoundUseLoopback(22050);
	ASSERT_EQ(SOUND_init(), 1);
	struct {
		int slot;
		const char* folder;
		const char* name;
	} table[] = {
	    {0, "engine:", "ENGINE_RECIPROCATING.wav"}, {1, "engine:", "ENGINE_TURBOPROP.wav"},
	    {2, "engine:", "ENGINE_ELECTRIC.wav"},      {3, "engine:", "ENGINE_LO_BYPASS_JET.wav"},
	    {4, "engine:", "ENGINE_HI_BYPASS_JET.wav"}, {5, "engine:", "ENGINE_ROCKET.wav"},
	    {8, "engine:", "PROPELLER_OF_AIRPLANE.wav"}, {9, "engine:", "PROPELLER_OF_GYRO.wav"},
	    {10, "engine:", "PROPELLER_OF_LIFTFAN.wav"}, {11, "engine:", "PROPELLER_OF_HELO.wav"},
	    {16, "engine:", "STARTER_RECIP.WAV"},       {17, "engine:", "STARTER_TURBOPROP.WAV"},
	    {18, "engine:", "STARTER_JET.WAV"},          {24, "engine:", "AFTERBURNER.WAV"},
	    {25, "engine:", "REVERSE_THRUST.WAV"},       {26, "weather:", "wind.wav"},
	    {27, "weather:", "rain.wav"},                {28, "weather:", "hail.wav"},
	    {29, "weather:", "thunder.wav"},             {30, "contact:", "ROLL_RUNWAY.WAV"},
	    {31, "contact:", "ROLL_GROUND.WAV"},         {32, "contact:", "skid_dry.wav"},
	    {33, "contact:", "skid_wet.wav"},            {34, "systems:", "stall.wav"},
	    {35, "systems:", "gear_warn.wav"},           {36, "systems:", "flap.wav"},
	    {37, "systems:", "descend.wav"},             {38, "systems:", "climb.wav"},
	    {39, "systems:", "gear.wav"},                {40, "contact:", "LAND_WATER.WAV"},
	    {41, "contact:", "BOOM1.WAV"},               {42, "contact:", "BOOM2.WAV"},
	    {43, "contact:", "BOOM3.WAV"},               {44, "contact:", "BOOM4.WAV"},
	    {45, "weather:", "hail_impact.wav"},         {46, "alert:", "sink.wav"},
	    {47, "alert:", "pull.wav"},                  {48, "alert:", "gwrn.wav"},
	    {49, "alert:", "glid.wav"},                  {50, "alert:", "mini.wav"},
	    {51, "alert:", "wshr.wav"},                  {52, "alert:", "caut.wav"},
	    {53, "alert:", "1000ft.wav"},                {54, "alert:", "500ft.wav"},
	    {55, "alert:", "400ft.wav"},                 {56, "alert:", "300ft.wav"},
	    {57, "alert:", "200ft.wav"},                 {58, "alert:", "100ft.wav"},
	    {59, "alert:", "50ft.wav"},                  {60, "alert:", "40ft.wav"},
	    {61, "alert:", "30ft.wav"},                  {62, "alert:", "20ft.wav"},
	    {63, "alert:", "10ft.wav"},                  {64, "systems:", "mdot.wav"},
	    {65, "systems:", "mdas.wav"},                {66, "systems:", "dash_OUTER.WAV"},
	    {67, "systems:", "dot_MIDDLE.WAV"},          {68, "systems:", "dash_MIDDLE.WAV"},
	    {69, "systems:", "dot_INNER.WAV"},           {70, "alert:", "tcas.wav"},
	    {221, "systems:", "click.wav"},
	};
	DEV_alerts().clear();
	for (auto& t : table) {
		SCOPED_TRACE(t.name);
		EXPECT_NO_THROW(SOUND_fill_buffer(t.slot, t.folder, t.name));
		EXPECT_EQ(buffer_inited[t.slot], 1);
	}
	int chatter = 0;
	for (auto& e : fs::directory_iterator(inst + "Resources/sounds/radio chatter")) {
		// Each chatter file gets a slot of its own from 71 up; the group that shares their channel
		// ends at 120.
		EXPECT_NO_THROW(SOUND_fill_buffer(71 + chatter, "radio chatter:", e.path().filename().string()));
		chatter++;
	}
	EXPECT_GE(chatter, 1);
	// A notice does not throw, so the checks for exceptions above would miss one; the list of
	// alerts must be empty as well.
	EXPECT_TRUE(DEV_alerts().empty());
	SOUND_close();
	SYS_SoundUseLoopback(0);
}

TEST_F(ContinuousSoundTest, RollingWindAndAfterburnerFollowTheFlightState)
{
	engines(2, 4);
	SOUND_start_stop(1);
	flt[0].onground_any = 1;
	flt[0].V_msc = 90 / con.msctokts;  // 90 knots: rolling at recorded pitch
	flt[0].AV_sig_kts = 50;
	struct {
		int surface, runway_vol, ground_vol;
	} surfaces[] = {{20, 0, 1}, {165, 0, 1}, {60, 1, 0}};
	for (auto& s : surfaces) {
		env.surf_tex = s.surface;
		SOUND_maintain();
		EXPECT_NEAR(prev_vol[30], 0.5f * s.runway_vol, 1e-4) << s.surface;
		EXPECT_NEAR(prev_vol[31], 0.5f * s.ground_vol, 1e-4) << s.surface;
	}
	EXPECT_NEAR(prev_frq[26], 0.5f, 1e-5);          // wind: half the reference speed
	EXPECT_NEAR(prev_vol[26], 0.5f * 0.25f, 1e-5);  // at a quarter level

	flt[0].ENGN_burning_fuel[0] = flt[0].ENGN_burning_fuel[1] = 1;
	// Both engines burn fuel but one burner is lit, so the volume ratio is 1/2, and master volume
	// halves it again to 0.25.
	flt[0].ENGN_burner_on[0] = 1;
	SOUND_maintain();
	EXPECT_NEAR(prev_vol[24], 0.5f * 0.5f, 1e-5) << "one of two burners lit";
	// The rocket boost shares the afterburner's slot and takes its ratio to 1 whatever the share
	// of lit burners, giving 0.5.
	stg.jato_on = 1;
	SOUND_maintain();
	EXPECT_NEAR(prev_vol[24], 0.5f, 1e-5);
}

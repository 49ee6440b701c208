// Speech: the on-screen time rules and the text handed to the voice, spoken into memory.
#include <gtest/gtest.h>

#include <string>

#include "devices/HL_SOUND.h"
#include "devices/HL_SPEECH.h"
#include "framework/hl_types.h"
#include "platform/sys_speech.h"

// Drives SPEECH_speakstring and reads back both results: the text and time limit kept in stl, and
// the voice samples gathered in memory. The voice is started once for the suite, while the clock,
// the voice switches, the time limit and the samples are reset before each test. The final test
// gives the voice up, so it has to run after the others.
class SpeechTest : public ::testing::Test {
protected:
	static void SetUpTestSuite() { ASSERT_EQ(SYS_SpeechInit(1), 1); }
	static void TearDownTestSuite() { SPEECH_close(); }

	void SetUp() override
	{
		mnw.voice_avail = mnw.voice_on = 1;
		mnw.real_time = 100;
		stl.verbal_timeout = 0;
		// Taking the samples also empties the buffer, so speech left from the test before cannot
		// be counted in this one.
		SYS_SpeechTakeSamples();
	}
};

TEST_F(SpeechTest, ShownTextStaysSixSecondsPlusAnEighthPerCharacter)
{
	std::string forty(40, 'a');
	SPEECH_speakstring(forty, 1);
	EXPECT_EQ(stl.verbal_string, forty);
	// 100 s now + 6 s + 40 characters / 8 = 111 s.
	EXPECT_FLOAT_EQ(stl.verbal_timeout, 111.0f);

	mnw.real_time = 105;
	// With 0 the text is replaced but the limit stays; extending it would give 105 + 6 + 12 / 8 =
	// 112.5.
	SPEECH_speakstring("no extension", 0);
	EXPECT_EQ(stl.verbal_string, "no extension");
	EXPECT_FLOAT_EQ(stl.verbal_timeout, 111.0f);
}

TEST_F(SpeechTest, SpokenTextComesOutAsSamples)
{
	SPEECH_speakstring("Cleared for takeoff, runway two seven.", 1);
	std::vector<short> s = SYS_SpeechTakeSamples();
	ASSERT_GT(s.size(), (size_t)SYS_SpeechRate() / 2) << "at least half a second of speech";
	double energy = 0;
	for (short v : s) energy += (double)v * v;
	// The mean square must pass 1000, an amplitude of about 32, so a long but silent buffer fails.
	EXPECT_GT(energy / s.size(), 1000.0);
}

TEST_F(SpeechTest, SpeechSwitchedOffStillShowsTheText)
{
	mnw.voice_on = 0;
	SPEECH_speakstring("Traffic twelve o'clock.", 1);
	EXPECT_EQ(stl.verbal_string, "Traffic twelve o'clock.");
	EXPECT_GT(stl.verbal_timeout, 100.0f);
	EXPECT_TRUE(SYS_SpeechTakeSamples().empty());
}

TEST_F(SpeechTest, BytesAboveAsciiAreTheirLatinOneCharacters)
{
	EXPECT_EQ(SYS_Latin1ToUtf8("caf\xe9 \xfc\xdf"), "caf\xc3\xa9 \xc3\xbc\xc3\x9f");
	SPEECH_speakstring("Z\xfcrich", 0);
	// The byte must widen to 0xFC without sign extension; six letters put the terminator at index
	// 6.
	EXPECT_EQ(wide_str[1], 0xFC);
	EXPECT_EQ(wide_str[6], 0);
	EXPECT_FALSE(SYS_SpeechTakeSamples().empty());
}

TEST_F(SpeechTest, MarkupIsSpokenAsTextAndLongTextIsCut)
{
	SPEECH_speakstring("<speak>one</speak>", 0);
	std::vector<short> with_tags = SYS_SpeechTakeSamples();
	SPEECH_speakstring("one", 0);
	std::vector<short> plain = SYS_SpeechTakeSamples();
	EXPECT_GT(with_tags.size(), plain.size()) << "the tags are read out, not obeyed";

	std::string long_text(600, 'x');
	SPEECH_speakstring(long_text, 0);
	// Of the 600 characters 499 are kept, at 0 to 498, with the terminator at 499.
	EXPECT_EQ(wide_str[498], 'x');
	EXPECT_EQ(wide_str[499], 0);
	SYS_SpeechTakeSamples();
}

// Last of the suite: it releases the voice the suite started (the synthesiser does not start
// again in the same process).
TEST_F(SpeechTest, TheVoiceIsReleasedAtShutdownEvenWithoutASoundDevice)
{
	ASSERT_EQ(SYS_SpeechPurge(), 1);
	SOUND_close();  // no sound device was ever opened
	EXPECT_EQ(SYS_SpeechPurge(), 0) << "the voice is no longer there";
}

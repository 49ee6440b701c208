// On a machine without sound hardware the sound and speech libraries stay quiet on the
// terminal: the user cannot act on their complaints, and the program's own alert record says
// what matters.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/sys_sound.h"
#include "platform/sys_speech.h"

namespace fs = std::filesystem;

// What a piece of code writes to the process's standard error (the libraries write there
// directly, from their own threads too).
static std::string stderr_of(const std::function<void()>& run)
{
	const fs::path file = fs::temp_directory_path() / ("vl_quiet_" + std::to_string(getpid()));
	std::fflush(stderr);
	const int kept = dup(2);
	FILE* sink = std::fopen(file.c_str(), "w");
	dup2(fileno(sink), 2);
	run();
	std::fflush(stderr);
	dup2(kept, 2);
	close(kept);
	std::fclose(sink);
	std::ifstream in(file);
	std::stringstream text;
	text << in.rdbuf();
	fs::remove(file);
	return text.str();
}

TEST(AudioQuiet, WithoutSoundHardwareTheLibrariesPrintNothing)
{
	if (SYS_AudioOutputPresent()) GTEST_SKIP() << "this machine has a sound output";
	const char* drivers = std::getenv("ALSOFT_DRIVERS");
	const std::string kept = drivers ? drivers : "";
	const std::string said = stderr_of([] {
		// No voice without an output to speak into; the text is still shown by the caller.
		EXPECT_EQ(SYS_SpeechInit(0), 0);
		EXPECT_EQ(SYS_SpeechSpeak("Cleared to land."), 0);
		SYS_SpeechClose();
		// The sound device itself: its failure is the program's own alert.
		setenv("ALSOFT_DRIVERS", "alsa", 1);
		int why = 0;
		EXPECT_EQ(SYS_SoundOpen(&why), 0);
		EXPECT_EQ(why, 1);
	});
	if (drivers) setenv("ALSOFT_DRIVERS", kept.c_str(), 1);
	else unsetenv("ALSOFT_DRIVERS");
	EXPECT_EQ(said, "");
}

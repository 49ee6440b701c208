// Shared set-up of the world tests: a temporary program folder with its database folders,
// file writing, and an alert hook that records alerts and stops a fatal one by throwing.
#pragma once
#include <gtest/gtest.h>

#include <string>

struct WorldAlert {
	std::string lines[4];
	int type;
	std::string file;
};

// Thrown by the test hook for a fatal alert, so the reader under test stops there.
struct WorldFatal {
	WorldAlert alert;
};

class WorldTest : public ::testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;

	// Writes text into a file below the temporary program folder (folders created).
	void Write(const std::string& rel, const std::string& text);
	std::string Read(const std::string& rel);

	std::string root_;  // the temporary program folder, ending in '/'
};

// The last alert that reached the hook, and how many did.
extern WorldAlert g_last_alert;
extern int g_alert_count;

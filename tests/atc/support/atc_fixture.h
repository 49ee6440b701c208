// The controller tests' world: a small airport and navaid database in a loaded region, the
// user's trainer on the ground at a towered field, seeded draws and a speech sink.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every text handed to the voice since the last clear.
extern std::vector<std::string> spoken;

class AtcTest : public ::testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;
	// Builds the fixture's world again (each case of a table starts from it).
	virtual void reset();
	// The last text spoken, or "" when none.
	static std::string last();
	// Puts the user's aircraft at a latitude, longitude and altitude above sea level (metres).
	static void place(double lat, double lon, double ele_m, bool on_ground);
	// Draws come from this seed.
	static void seed(unsigned s);
};

// Database indices of the fixture.
enum { APT_TOWERED = 0, APT_UNTOWERED = 1, APT_HELI = 2, APT_FAR = 3 };
enum { NAV_ILS = 0, NAV_LOC = 1, NAV_GS = 2 };

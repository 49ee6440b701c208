// The departure estimate of the briefing: half an hour after the report's clock time, carried
// across the hour and midnight as a clock does.
#include <gtest/gtest.h>

#include "programs/prepdesk/PDK_MAIN.h"

TEST(DepartureTime, HalfAnHourAfterTheClockTime)
{
	struct {
		float hhmm;
		int expected;
	} cases[] = {{1853, 1923}, {1829, 1859}, {1830, 1900}, {0, 30}, {1200, 1230},
	             {2345, 15},   {2330, 0},    {959, 1029},  {-5, 30}, {1853.9f, 1923}};
	for (const auto& c : cases) EXPECT_EQ(departure_hhmm(c.hhmm), c.expected) << c.hhmm;
}

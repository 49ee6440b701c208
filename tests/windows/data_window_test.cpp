// The data and network window's rules without drawing: where each data group's row lies, the
// graph and screen limits, the graph's extent and cursor sample over the ring, the exclusive
// peer roles, typed addresses and ports, and the reception lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "devices/HL_NET.h"
#include "framework/hl_types.h"
#include "windows/DATA_IO.h"
#include "windows/WIN_DATA.h"

namespace {

// Calls the window's helper functions directly and compares their results with tables of cases,
// whose proves text names the case that failed. The graph tests share one ring made of grf_data,
// grf_time and cntr. no_samples returns it to its empty state, with -999 in each value and 0 in
// each time, and these tests call it at both ends so that no sample leaks into another test. The
// peer tests start from a cleared net and flt with the clock fixed at 100 s, from which the ages
// of receptions are counted.
void no_samples()
{
	for (auto& slot : grf_data)
		for (auto& pos : slot)
			for (float& v : pos) v = -999.0f;
	for (float& t : grf_time) t = 0.0f;
	cntr = 0;
}

TEST(DataWindowTable, EachGroupSitsInItsColumnBelowItsBlankRows)
{
	struct place_case {
		int group;
		float x, y;
		const char* proves;
	};
	// Rows are 18 units high and columns 240 apart, so y = 680 - 18 * row. Group 2 has two groups
	// and its own blank row above it, which makes row 3 and 680 - 54 = 626; group 23 in row 30
	// gives 680 - 540 = 140.
	const place_case cases[] = {
	    {0, 60, 680, "the first column starts at the top"},
	    {1, 60, 662, "the next group one row lower"},
	    {2, 60, 626, "a listed group leaves a blank row above it"},
	    {23, 60, 140, "group 23 lands in row 30"},
	    {29, 60, 32, "the first column's last group"},
	    {30, 300, 680, "the second column starts at the top"},
	    {37, 300, 536, "listed group of the second column"},
	    {63, 540, 680, "the third column"},
	    {95, 780, 680, "the fourth column"},
	    {100, 780, 572, "group 100 in the fourth column, below the blank row of 99"},
	    {112, 780, 302, "the last group"},
	};
	for (const place_case& c : cases) {
		float x = -1, y = -1;
		ASSERT_TRUE(DATA_group_place(c.group, &x, &y)) << c.proves;
		EXPECT_FLOAT_EQ(x, c.x) << c.proves;
		EXPECT_FLOAT_EQ(y, c.y) << c.proves;
	}
	float x, y;
	// Numbers outside 0 to 112 have no place, and the function says so by its result.
	EXPECT_FALSE(DATA_group_place(-1, &x, &y));
	EXPECT_FALSE(DATA_group_place(113, &x, &y));
}

TEST(DataWindowTable, TheLowestFlagGoesWhenOneTooManyIsSet)
{
	struct limit_case {
		int limit;
		int set[18];
		int count;
		int cleared;  // -1: none
		const char* proves;
	};
	// The count runs over all 200 flags, so 150 and 199 use up the limit although no group has
	// those numbers. A set of exactly the limit is left alone.
	const limit_case cases[] = {
	    {5, {3, 9, 40, 41, 112}, 5, -1, "five graph groups stay"},
	    {5, {3, 9, 40, 41, 112, 150}, 6, 3, "the sixth graph box clears the lowest"},
	    {16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 16, -1, "sixteen screen groups stay"},
	    {16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 199}, 17, 1,
	     "the seventeenth screen box clears the lowest"},
	};
	for (const limit_case& c : cases) {
		int flags[200] = {};
		for (int i = 0; i < c.count; i++) flags[c.set[i]] = 1;
		// The result tells whether a flag was cleared. One call clears a single flag, which is
		// enough when boxes are ticked one at a time.
		EXPECT_EQ(DATA_hold_limit(flags, c.limit), c.cleared >= 0) << c.proves;
		int left = 0;
		for (int f : flags) left += f;
		EXPECT_EQ(left, c.cleared >= 0 ? c.count - 1 : c.count) << c.proves;
		if (c.cleared >= 0) EXPECT_EQ(flags[c.cleared], 0) << c.proves;
	}
}

TEST(DataWindowGraph, WithoutSamplesTheExtentStaysAtItsStartValues)
{
	no_samples();
	grf_time[7] = 55.0f;  // a time whose values are all empty counts for nothing
	float t_min, t_max, scale[5];
	DATA_graph_extent(&t_min, &t_max, scale);
	// The search for the smallest time starts at 9.9e9 and the one for the largest at 0, so a
	// minimum above the maximum marks an empty graph.
	EXPECT_FLOAT_EQ(t_min, 9.9e9f);
	EXPECT_FLOAT_EQ(t_max, 0.0f);
	for (float s : scale) EXPECT_FLOAT_EQ(s, 1.0f);

	// One value in any slot or position makes its sample count, so time 55 now enters the extent.
	// The scale takes the magnitude, so -250 gives 250.
	grf_data[2][5][7] = -250.0f;
	grf_data[0][0][8] = 0.5f;
	grf_time[8] = 56.0f;
	DATA_graph_extent(&t_min, &t_max, scale);
	EXPECT_FLOAT_EQ(t_min, 55.0f);
	EXPECT_FLOAT_EQ(t_max, 56.0f);
	EXPECT_FLOAT_EQ(scale[0], 1.0f);  // at least 1
	EXPECT_FLOAT_EQ(scale[2], 250.0f);
	no_samples();
}

TEST(DataWindowGraph, TheCursorSampleFollowsTheRingAcrossItsWrap)
{
	// A full ring whose newest sample is 9: sample 10 is the oldest, 1799 and 0 lie in between.
	no_samples();
	cntr = 9;
	// Times rise in ring order, not index order: sample 10 gets 0, sample 1799 gets 89.45, sample
	// 0 gets 89.5 and sample 9, the newest, gets 89.95.
	for (int i = 0; i < 1800; i++) grf_time[(cntr + 1 + i) % 1800] = 0.05f * (float)i;
	struct cursor_case {
		float t;
		int sample;
		const char* proves;
	};
	// The times are read back from the ring so that the comparison on a sample's own time is
	// exact. Midway, at about 89.475, the earlier sample of the pair, 1799, is the answer.
	const float t1799 = grf_time[1799], t0 = grf_time[0];
	const cursor_case cases[] = {
	    {(t1799 + t0) / 2, 1799, "between the ring's last index and its first"},
	    {t0, 0, "on a sample's own time the later bracket wins, in ring order"},
	    {grf_time[10], 10, "the oldest sample"},
	    {grf_time[9] + 1.0f, -1, "past the newest sample"},
	    {-1.0f, -1, "before the oldest sample"},
	};
	for (const cursor_case& c : cases) EXPECT_EQ(DATA_cursor_sample(c.t), c.sample) << c.proves;
	no_samples();
}

class DataWindowNet : public ::testing::Test {
protected:
	void SetUp() override
	{
		net = inet_struct{};
		for (int p = 0; p < ACF_MAX; p++) flt[p] = flt_struct{};
		mnw.real_time = 100.0f;
	}
};

TEST_F(DataWindowNet, ARoleClearsTheRolesItExcludes)
{
	struct role_case {
		int clicked;
		std::initializer_list<int> cleared;
		std::initializer_list<int> kept;
		const char* proves;
	};
	// Slots 9 to 13 are monitors, 14 to 17 master roles and 18 the IOS. Monitors and the IOS may
	// run together, but neither beside a master, and only one master may stay.
	const role_case cases[] = {
	    {9, {14, 15, 16, 17}, {9, 10, 11, 12, 13, 18, 19, 20, 0}, "a monitor clears every master role"},
	    {13, {14, 15, 16, 17}, {9, 18}, "the last monitor too"},
	    {18, {14, 15, 16, 17}, {9, 13, 18, 19}, "the IOS clears every master role"},
	    {15, {9, 10, 11, 12, 13, 14, 16, 17, 18}, {15, 19, 20, 0, 8}, "one master role stays"},
	    {19, {}, {9, 14, 15, 18, 20}, "the motion platform excludes nothing"},
	    {0, {}, {9, 14, 18}, "a multiplayer slot excludes nothing"},
	};
	for (const role_case& c : cases) {
		// Every slot starts switched on, so both an omitted clearing and one too many show up.
		for (int& u : net.use_ip) u = 1;
		DATA_role_exclusion(c.clicked);
		for (int s : c.cleared) EXPECT_EQ(net.use_ip[s], 0) << c.proves << ", slot " << s;
		for (int s : c.kept) EXPECT_EQ(net.use_ip[s], 1) << c.proves << ", slot " << s;
	}
}

TEST_F(DataWindowNet, TypedAddressesKeepDigitsAndFullStopsAndPortsDigits)
{
	struct text_case {
		const char* typed;
		const char* address;
		const char* port;
	};
	const text_case cases[] = {
	    {"12a.0.0.1", "12..0.0.1", "120"},
	    {"192.168.1.20", "192.168.1.20", "19216"},
	    {"x", ".", ""},
	    {"", "", ""},
	    {"abcdefghijklmnopq", "...............", ""},
	};
	for (const text_case& c : cases) {
		char address[16] = {}, port[6] = {};
		// The typed bytes fill the field, all of it without an end when they are as many.
		std::memcpy(address, c.typed, std::min(std::strlen(c.typed), sizeof address));
		std::memcpy(port, c.typed, std::min(std::strlen(c.typed), sizeof port));
		DATA_clean_address(address);
		DATA_clean_port(port);
		// Comparing as strings also requires that cleaning has put an end into a field that was
		// filled to its last byte.
		EXPECT_STREQ(address, c.address) << c.typed;
		EXPECT_STREQ(port, c.port) << c.typed;
	}
}

TEST_F(DataWindowNet, APeerIsListedForThirtySecondsAfterItWasHeard)
{
	int from = 0;
	ip_str_to_int(&from, "10.0.0.7");
	// Multiplayer slot n belongs to aircraft n + 1, so slot 0 reads its address from flt[1]; slots
	// above 8 use con_ip_int.
	flt[1].ip_from_int = from;
	net.con_ip_int[20] = from;
	net.con_ip_int[14] = from;
	struct heard_case {
		int slot;
		float heard;
		const char* line;  // nullptr: not listed
	};
	// The age must be under 30 s: heard at 70.1 it is 29.9 and listed, at 70.0 it is exactly 30
	// and not. The age is padded to five characters, hence the extra blank before 5.0.
	const heard_case cases[] = {
	    {0, 70.1f,
	     "Got a transmission from a multiplayer in your multiplayer airplane 1 from IP address "
	     "10.0.0.7  29.9 seconds ago."},
	    {0, 70.0f, nullptr},
	    {0, 0.0f, nullptr},
	    {0, -9999.0f, nullptr},
	    {20, 95.0f,
	     "Got a transmission from someone talking to a data output sender from IP address "
	     "10.0.0.7   5.0 seconds ago."},
	    {14, 88.0f,
	     "Got a transmission from someone talking to a master machine, is external view from IP "
	     "address 10.0.0.7  12.0 seconds ago."},
	};
	for (const heard_case& c : cases) {
		// The time of hearing is kept per aircraft for slots 0 to 8 and in con_time for the
		// others.
		if (c.slot <= 8) flt[c.slot + 1].last_time_rcvd = c.heard;
		else net.con_time[c.slot] = c.heard;
		std::string line;
		int listed = DATA_reception_line(c.slot, &line);
		EXPECT_EQ(listed, c.line != nullptr) << c.slot << " heard at " << c.heard;
		if (c.line) EXPECT_EQ(line, c.line);
	}
	std::string line;
	// Slot 20 is the last one; numbers beyond either end list nothing.
	EXPECT_FALSE(DATA_reception_line(21, &line));
	EXPECT_FALSE(DATA_reception_line(-1, &line));
}

}  // namespace

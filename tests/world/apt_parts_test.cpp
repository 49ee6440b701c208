// A large airport file is read in two parts at once, the second on a worker: whatever the
// file holds around the place where the second part begins, the lists, the id index, the
// current airport and runway, and any fatal alert are those of one pass over the file.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/hl_thread.h"
#include "framework/hl_types.h"
#include "support/world_fixture.h"
#include "world/IO_apt.h"

static const char* kApt = "Resources/Earth nav data/apt.dat";

// One airport of the generated file, as its rows; damage edits rows in place.
struct AptBlock {
	std::vector<std::string> rows;
	std::string text() const
	{
		std::string t;
		for (const std::string& r : rows) t += r;
		return t;
	}
};

static std::vector<AptBlock> make_blocks(int n)
{
	std::vector<AptBlock> blocks;
	char line[256];
	for (int a = 0; a < n; a++) {
		AptBlock b;
		snprintf(line, sizeof line, "%d %5d %d 0 A%03d Airport number %d with a long name\n", a % 7 ? 1 : 16,
		         a * 3, a % 2, a % 1000, a);
		b.rows.push_back(line);
		for (int r = 0; r < 1 + a % 3; r++) {
			snprintf(line, sizeof line, "10 %11.6f %12.6f %02d%c %7.3f %5d %9.4f %9.4f %4d %8d %2d 1 3 0.25 1\n",
			         30.0 + a * 0.001, -117.0 - r * 0.01, 1 + (a + r) % 36, "LRC"[r], 10.0 * r + a % 90,
			         3000 + a, 0.0, 0.0, 150, 302302, 1 + a % 13);
			b.rows.push_back(line);
		}
		if (a % 4) {
			snprintf(line, sizeof line, "15 %11.6f %12.6f %6.2f Ramp %d\n", 30.0 + a * 0.001, -117.0, a * 7.5, a);
			b.rows.push_back(line);
		}
		if (a % 5 == 0) b.rows.push_back("19  30.000000 -117.000000 1 Windsock\n");
		snprintf(line, sizeof line, "54 %5d Tower\n", 11800 + a % 300);
		b.rows.push_back(line);
		b.rows.push_back("\n");
		blocks.push_back(b);
	}
	return blocks;
}

static std::string join(const std::vector<AptBlock>& blocks, bool crlf)
{
	std::string t = "I\n715 Generated for the two-part reading.\n";
	for (const AptBlock& b : blocks) t += b.text();
	t += "99\n";
	if (!crlf) return t;
	std::string out;
	for (char c : t) {
		if (c == '\n') out += '\r';
		out += c;
	}
	return out;
}

// Everything a reading leaves behind, as one number, and the fatal alert if one came.
struct AptOutcome {
	uint64_t lists = 0;
	size_t airports = 0;
	int apt_wrl = 0, rwy_wrl = 0;
	bool fatal = false;
	std::string alert[4];
};

static uint64_t hash_airports()
{
	uint64_t h = 1469598103934665603ull;
	auto bytes = [&](const void* p, size_t n) {
		for (size_t i = 0; i < n; i++) h = (h ^ ((const unsigned char*)p)[i]) * 1099511628211ull;
	};
	auto str = [&](const std::string& s) {
		size_t n = s.size();
		bytes(&n, sizeof n);
		bytes(s.data(), n);
	};
	for (const vec_apt_struct& a : vec_apt) {
		bytes(&a.apt_type, sizeof a.apt_type), bytes(a.apt_id, sizeof a.apt_id), str(a.apt_name);
		bytes(&a.h, sizeof a.h), bytes(&a.int_tower, sizeof a.int_tower), str(a.str_tower);
		size_t n = a.rwy.size();
		bytes(&n, sizeof n);
		for (const vec_rwy_struct& r : a.rwy) {
			bytes(&r.lat, sizeof r.lat), bytes(&r.lon, sizeof r.lon), bytes(r.num_str, 3);
			bytes(&r.psi_true, sizeof r.psi_true), bytes(&r.len, sizeof r.len), bytes(&r.code, sizeof r.code);
			bytes(&r.surf_tex, sizeof r.surf_tex), bytes(&r.roughness, sizeof r.roughness);
		}
		n = a.sta.size();
		bytes(&n, sizeof n);
		for (const vec_sta_struct& s : a.sta) bytes(&s.lat, sizeof s.lat), bytes(&s.psi, sizeof s.psi), str(s.sta_name);
		n = a.soc.size();
		bytes(&n, sizeof n);
		for (const vec_soc_struct& s : a.soc) bytes(&s.lat, sizeof s.lat), bytes(&s.lit, sizeof s.lit);
	}
	for (const vec_apt_struct& a : vec_apt) {
		auto it = apt_hash.find(APT_key(a.apt_id));
		int idx = it == apt_hash.end() ? -1 : it->second;
		bytes(&idx, sizeof idx);
	}
	size_t n = apt_hash.size();
	bytes(&n, sizeof n);
	return h;
}

static AptOutcome read_with(const std::function<void()>& read)
{
	AptOutcome o;
	apt_wrl = rwy_wrl = -7;
	try {
		read();
	} catch (const WorldFatal& f) {
		o.fatal = true;
		for (int k = 0; k < 4; k++) o.alert[k] = f.alert.lines[k];
	}
	o.lists = hash_airports();
	o.airports = vec_apt.size();
	o.apt_wrl = apt_wrl;
	o.rwy_wrl = rwy_wrl;
	return o;
}

class AptParts : public WorldTest {
protected:
	void TearDown() override
	{
		if (THREAD_IsInited()) THREAD_Cleanup();
		WorldTest::TearDown();
	}

	// The reading in one pass (no pool) and in two parts (a pool of 2 workers).
	void ExpectSameBothWays(const char* name, const std::function<void()>& read, bool want_fatal)
	{
		if (THREAD_IsInited()) THREAD_Cleanup();
		AptOutcome one = read_with(read);
		THREAD_InitCount(2);
		AptOutcome two = read_with(read);
		THREAD_Cleanup();
		EXPECT_EQ(one.fatal, want_fatal) << name << ": " << one.alert[0];
		EXPECT_EQ(two.fatal, one.fatal) << name;
		for (int k = 0; k < 4; k++) EXPECT_EQ(two.alert[k], one.alert[k]) << name;
		EXPECT_EQ(two.airports, one.airports) << name;
		EXPECT_EQ(two.lists, one.lists) << name;
		EXPECT_EQ(two.apt_wrl, one.apt_wrl) << name;
		EXPECT_EQ(two.rwy_wrl, one.rwy_wrl) << name;
		// The second part offered to a call of the caller's, which takes it at once (the middle
		// split) or late (the middle of what the first part has left).
		for (int delay_us : {0, 100, 250, 3000}) {
			THREAD_InitCount(2);
			APT_offer_second_part(1);
			int taker = THREAD_RunAsync([](int d) {
				std::this_thread::sleep_for(std::chrono::microseconds(d));
				APT_read_offered_part();
				return 1;
			}, delay_us, 1);
			AptOutcome offered = read_with(read);
			APT_offer_second_part(0);
			EXPECT_TRUE(THREAD_IsDone(taker, 10.0f));
			THREAD_Cleanup(taker);
			THREAD_Cleanup();
			EXPECT_EQ(offered.fatal, one.fatal) << name << " " << delay_us;
			for (int k = 0; k < 4; k++) EXPECT_EQ(offered.alert[k], one.alert[k]) << name << " " << delay_us;
			EXPECT_EQ(offered.airports, one.airports) << name << " " << delay_us;
			EXPECT_EQ(offered.lists, one.lists) << name << " " << delay_us;
			EXPECT_EQ(offered.apt_wrl, one.apt_wrl) << name << " " << delay_us;
			EXPECT_EQ(offered.rwy_wrl, one.rwy_wrl) << name << " " << delay_us;
		}
	}
};

// The row with its idx-th blank-separated token replaced by value, right-aligned in the
// token's columns (value no longer than the token and its leading blanks).
static std::string with_token(const std::string& row, int idx, const std::string& value)
{
	size_t p = 0, start = 0;
	for (int t = 0; t <= idx; t++) {
		start = p;
		while (row[p] == ' ') p++;
		while (row[p] != ' ' && row[p] != '\n') p++;
	}
	std::string field(p - start - value.size(), ' ');
	return row.substr(0, start) + field + value + row.substr(p);
}

struct PartsCase {
	const char* name;
	bool crlf;
	bool fatal;
	int airports;  // read in one pass, -1 when it matters not
	// Edits the blocks; k is the airport whose row begins the second part.
	std::function<void(std::vector<AptBlock>&, int k)> damage;
};

TEST_F(AptParts, TwoPartsReadAsOnePassWhateverStandsAtTheSplit)
{
	const PartsCase cases[] = {
	    {"whole file", false, false, 900, [](std::vector<AptBlock>&, int) {}},
	    {"whole file, CR LF", true, false, 900, [](std::vector<AptBlock>&, int) {}},
	    // A runway row cut after its width takes the airport row at the split as the rest of
	    // its fields: the first part reads across the split as one pass does, and
	    // the second part's airports are dropped.
	    {"runway row cut just before the split", false, false, 899,
	     [](std::vector<AptBlock>& b, int k) {
		     std::vector<std::string>& rows = b[k - 1].rows;
		     std::string cut = rows[1];
		     size_t p = 0;
		     for (int t = 0; t < 9; t++) {
			     while (cut[p] == ' ') p++;
			     while (cut[p] != ' ') p++;
		     }
		     cut = cut.substr(0, p) + std::string(cut.size() - 1 - p, ' ') + "\n";
		     rows.erase(rows.begin() + 1);
		     rows.push_back(cut);  // after the tower row and the blank line
	     }},
	    {"airport before the split without runway", false, true, -1,
	     [](std::vector<AptBlock>& b, int k) {
		     for (std::string& row : b[k - 1].rows)
			     if (row.compare(0, 3, "10 ") == 0) row = "15 1 2 3 Moved" + std::string(row.size() - 15, ' ') + "\n";
	     }},
	    {"end line before the split", false, false, -1,
	     [](std::vector<AptBlock>& b, int k) {
		     std::string& row = b[k - 3].rows[b[k - 3].rows.size() - 2];  // the tower row
		     row = "99\n" + std::string(row.size() - 3, '\n');
	     }},
	    {"duplicate runway after the split", false, true, -1,
	     [](std::vector<AptBlock>& b, int k) {
		     for (int j = k; j < k + 3; j++)
			     if (b[j].rows[2].compare(0, 3, "10 ") == 0) {
				     b[j].rows[2] = with_token(b[j].rows[2], 3, b[j].rows[1].substr(28, 3));
				     return;
			     }
	     }},
	    {"narrow runways before and after the split", false, true, -1,
	     [](std::vector<AptBlock>& b, int k) {
		     for (int j : {k - 2, k + 1}) b[j].rows[1] = with_token(b[j].rows[1], 8, "0.5");
	     }},
	};
	for (const PartsCase& c : cases) {
		std::vector<AptBlock> blocks = make_blocks(900);
		std::string plain = join(blocks, c.crlf);
		int split = APT_second_part((const unsigned char*)plain.data(), 0, (int)plain.size());
		ASSERT_GT(split, 0) << c.name;
		// The block whose airport row begins at the split.
		const size_t frame = join({}, c.crlf).size();
		size_t at = frame - (c.crlf ? 4 : 3);
		int k = 0;
		while (at < (size_t)split) at += join({blocks[k++]}, c.crlf).size() - frame;
		ASSERT_EQ(at, (size_t)split) << c.name;
		c.damage(blocks, k);
		std::string text = join(blocks, c.crlf);
		ASSERT_EQ(text.size(), plain.size()) << c.name;
		ASSERT_EQ(APT_second_part((const unsigned char*)text.data(), 0, (int)text.size()), split) << c.name;
		Write(kApt, text);
		ExpectSameBothWays(c.name, [] { IO_apt(0, ""); }, c.fatal);
		if (c.airports >= 0) {
			EXPECT_EQ((int)vec_apt.size(), c.airports) << c.name;
		}
	}
}

// A large custom file after the main one: its ids that repeat the main file's stay with the
// main file's airports, and the current airport is the custom file's last.
TEST_F(AptParts, CustomFileAppendsInTwoPartsAsInOnePass)
{
	Write(kApt, join(make_blocks(20), false));
	std::vector<AptBlock> custom = make_blocks(900);
	Write("Custom Scenery/Big/Earth nav data/apt.dat", join(custom, false));
	std::string stored = root_ + "Custom Scenery:Big:Earth nav data:apt.dat";
	ExpectSameBothWays("custom", [&] {
		IO_apt(0, "");
		IO_apt(2, stored);
	}, false);
	EXPECT_EQ(vec_apt.size(), 920u);
	EXPECT_EQ(apt_hash.at(APT_key("A005")), 5);
	EXPECT_EQ(apt_wrl, 919);
}

// With the only worker busy, the main thread reads the second part itself once its own part
// is read, and the worker's late call leaves the lists alone.
static std::atomic<int> g_hold_worker;

TEST_F(AptParts, BusyWorkerLeavesTheSecondPartToTheMainThread)
{
	std::vector<AptBlock> blocks = make_blocks(900);
	blocks[600].rows[1] = with_token(blocks[600].rows[1], 8, "0.5");  // a fatal alert after the split
	Write(kApt, join(blocks, false));
	AptOutcome one = read_with([] { IO_apt(0, ""); });
	ASSERT_TRUE(one.fatal);

	THREAD_InitCount(1);
	g_hold_worker = 1;
	int blocker = THREAD_RunAsync([](int) {
		while (g_hold_worker) std::this_thread::yield();
		return 1;
	}, 0, 1);
	AptOutcome two = read_with([] { IO_apt(0, ""); });
	g_hold_worker = 0;
	ASSERT_TRUE(THREAD_IsDone(blocker, 10.0f));
	THREAD_Cleanup(blocker);
	THREAD_Cleanup();  // runs the late call of the second part: it finds the part taken
	EXPECT_TRUE(two.fatal);
	for (int k = 0; k < 4; k++) EXPECT_EQ(two.alert[k], one.alert[k]);
	EXPECT_EQ(two.airports, one.airports);
	EXPECT_EQ(two.lists, one.lists);
	EXPECT_EQ(hash_airports(), one.lists);
	EXPECT_EQ(two.rwy_wrl, one.rwy_wrl);
}

// A reload fills the records of the load before, in one pass and in two parts: the lists are
// those a first read gives, with nothing left of the earlier airports (rows the new file does
// not have, marks the region set, longer lists), whether the new file is shorter or longer.
TEST_F(AptParts, ReloadLeavesNothingOfTheEarlierAirports)
{
	std::vector<AptBlock> rich = make_blocks(1000);
	for (AptBlock& b : rich) {
		b.rows.insert(b.rows.end() - 1, "14  30.000000 -117.000000 50 1 Tower Viewpoint\n");
		b.rows.insert(b.rows.end() - 1, "18  30.000000 -117.000000 1 Rotating Beacon\n");
		b.rows.insert(b.rows.end() - 1, "50 12345 A weather station with a long name\n");
		b.rows.insert(b.rows.end() - 1, "15  30.000000 -117.000000 10.00 Another start with a long name\n");
	}
	std::vector<AptBlock> bare = make_blocks(700);
	for (AptBlock& b : bare) b.rows.resize(2);  // the airport and its first runway only
	const std::string rich_text = join(rich, false), bare_text = join(bare, false);

	for (int pool = 0; pool < 2; pool++) {
		if (pool) THREAD_InitCount(2);
		for (int shorter = 0; shorter < 2; shorter++) {
			const std::string& before = shorter ? rich_text : bare_text;
			const std::string& after = shorter ? bare_text : rich_text;
			const char* what = shorter ? "rich then bare" : "bare then rich";
			vec_apt.clear();
			Write(kApt, after);
			AptOutcome fresh = read_with([] { IO_apt(0, ""); });
			ASSERT_FALSE(fresh.fatal) << what;

			Write(kApt, before);
			ASSERT_FALSE(read_with([] { IO_apt(0, ""); }).fatal) << what;
			for (vec_apt_struct& a : vec_apt) a.inreg = 1;
			Write(kApt, after);
			AptOutcome again = read_with([] { IO_apt(0, ""); });
			EXPECT_EQ(again.airports, fresh.airports) << what << ", pool " << pool;
			EXPECT_EQ(again.lists, fresh.lists) << what << ", pool " << pool;
			EXPECT_EQ(again.apt_wrl, fresh.apt_wrl) << what << ", pool " << pool;
			int stale = 0;
			for (const vec_apt_struct& a : vec_apt) {
				const bool rich_rows = !shorter;
				stale += a.inreg != 0;
				stale += rich_rows != (a.twr_lat != 0.0f) || rich_rows != (a.bcn_typ != 0);
				stale += rich_rows != (a.int_AWOS != 0) || rich_rows != !a.str_AWOS.empty();
				if (!rich_rows) stale += a.rwy.size() != 1u || !a.soc.empty() || a.sta.size() > 1u;
			}
			EXPECT_EQ(stale, 0) << what << ", pool " << pool;
		}
		if (pool) THREAD_Cleanup();
	}
}

// The key index answers as the standard multi-key table it stands in for: the same pairs for
// every key, the last added first among equal keys, across keys close together (a table of
// starts) and far apart (a binary search), pairs added after lookups, and a clear and refill.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <unordered_map>
#include <vector>

#include "framework/hl_key_index.h"

namespace {

using pairs = std::vector<std::pair<int, int>>;

// Every pair of the key in the order the index gives them, and the reference's.
pairs pairs_of(const HL_key_index& index, int key)
{
	auto r = index.equal_range(key);
	return pairs(r.first, r.second);
}

pairs pairs_of(const std::unordered_multimap<int, int>& ref, int key)
{
	auto r = ref.equal_range(key);
	return pairs(r.first, r.second);
}

void expect_same(const HL_key_index& index, const std::unordered_multimap<int, int>& ref,
                 const std::vector<int>& keys, const char* what)
{
	ASSERT_EQ(index.size(), ref.size()) << what;
	for (int key : keys) {
		EXPECT_EQ(pairs_of(index, key), pairs_of(ref, key)) << what << " key " << key;
		EXPECT_EQ(index.count(key), ref.count(key)) << what << " key " << key;
		auto found = index.find(key);
		if (ref.count(key)) {
			ASSERT_NE(found, index.end()) << what << " key " << key;
			EXPECT_EQ(found->second, ref.find(key)->second) << what << " key " << key;
		} else {
			EXPECT_EQ(found, index.end()) << what << " key " << key;
		}
	}
	// The whole index: every pair once, by key.
	pairs all(index.begin(), index.end()), want(ref.begin(), ref.end());
	EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
	                           [](const auto& a, const auto& b) { return a.first < b.first; }))
	    << what;
	std::sort(all.begin(), all.end());
	std::sort(want.begin(), want.end());
	EXPECT_EQ(all, want) << what;
}

TEST(KeyIndex, AnswersAsTheStandardTable)
{
	struct Case {
		const char* what;
		std::function<int(int)> key;  // the key of the n-th pair
		std::vector<int> absent;       // keys never added
	} cases[] = {
	    {"frequencies, many a key", [](int n) { return 10800 + (n * 7919) % 997; }, {10799, 11797, 20000, -1}},
	    {"one key", [](int) { return 0; }, {1, -1, INT_MIN, INT_MAX}},
	    {"negative and positive", [](int n) { return n % 2 ? -(n % 50) : n % 37; }, {-51, 38, 1000}},
	    {"far apart",
	     [](int n) { return n % 3 == 0 ? INT_MIN + n % 5 : n % 3 == 1 ? INT_MAX - n % 4 : (n % 11) * 1000003; },
	     {0, 1, INT_MIN + 7, INT_MAX - 9}},
	};
	for (const Case& c : cases) {
		HL_key_index index;
		std::unordered_multimap<int, int> ref;
		std::vector<int> keys = c.absent;
		auto add = [&](int from, int to) {
			for (int n = from; n < to; n++) {
				index.emplace(c.key(n), n);
				ref.emplace(c.key(n), n);
				keys.push_back(c.key(n));
			}
		};
		index.reserve(3000);
		add(0, 3000);
		index.order();
		expect_same(index, ref, keys, c.what);
		// Pairs added after lookups come before the earlier ones of their key, one by one too.
		add(3000, 3500);
		expect_same(index, ref, keys, c.what);
		add(3500, 3501);
		expect_same(index, ref, keys, c.what);
		// A clear keeps nothing; a smaller refill answers alone.
		index.clear();
		ref.clear();
		EXPECT_EQ(index.size(), 0u) << c.what;
		EXPECT_EQ(index.begin(), index.end()) << c.what;
		for (int key : keys) EXPECT_EQ(index.count(key), 0u) << c.what << " key " << key;
		add(10000, 10040);
		expect_same(index, ref, keys, c.what);
	}
}

}  // namespace

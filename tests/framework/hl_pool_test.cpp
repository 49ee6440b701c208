// Tables whose nodes come from a pool behave as the same tables on the heap: the same
// entries in the same order after inserts, erases and clears, nodes given back are taken
// again, and nodes stay aligned and apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

#include "framework/hl_pool.h"

namespace {

struct test_tag;
using pooled_multi = std::unordered_multimap<int, int, std::hash<int>, std::equal_to<int>,
                                             HL_pool_alloc<std::pair<const int, int>, test_tag>>;

std::vector<std::pair<int, int>> entries_of(const auto& table)
{
	return std::vector<std::pair<int, int>>(table.begin(), table.end());
}

TEST(Pool, TableMatchesTheHeapTableThroughInsertsErasesAndClears)
{
	pooled_multi pooled;
	std::unordered_multimap<int, int> heap;
	for (int round = 0; round < 3; round++) {
		// Many entries share a key, as navaids share a frequency; enough to need several blocks.
		for (int n = 0; n < 20000; n++) {
			pooled.emplace(10800 + n % 997, n);
			heap.emplace(10800 + n % 997, n);
		}
		for (int key : {10800, 10801, 11796}) {
			using pairs = std::vector<std::pair<int, int>>;
			auto a = pooled.equal_range(key);
			auto b = heap.equal_range(key);
			EXPECT_EQ(pairs(a.first, a.second), pairs(b.first, b.second)) << "key " << key;
		}
		pooled.erase(10802);
		heap.erase(10802);
		EXPECT_EQ(entries_of(pooled), entries_of(heap)) << "round " << round;
		pooled.clear();
		heap.clear();
	}
}

TEST(Pool, NodesGivenBackAreTakenAgainAndNodesAreApartAndAligned)
{
	HL_pool pool{nullptr, nullptr, nullptr, nullptr};
	std::set<uintptr_t> seen;
	std::vector<void*> nodes;
	// More nodes than one block holds.
	for (int n = 0; n < 5000; n++) {
		void* p = HL_pool_take(&pool, 24);
		EXPECT_EQ((uintptr_t)p % 8, 0u);
		EXPECT_TRUE(seen.insert((uintptr_t)p).second) << "node " << n << " handed out twice";
		nodes.push_back(p);
	}
	for (void* p : nodes) *(volatile char*)p = 1;  // every node is writable memory
	HL_pool_give(&pool, nodes[10]);
	HL_pool_give(&pool, nodes[20]);
	EXPECT_EQ(HL_pool_take(&pool, 24), nodes[20]);
	EXPECT_EQ(HL_pool_take(&pool, 24), nodes[10]);
	void* fresh = HL_pool_take(&pool, 24);
	EXPECT_FALSE(seen.count((uintptr_t)fresh));
	// The pool's blocks are the test's to release.
	for (void* b = pool.blocks; b;) {
		void* prev = *(void**)b;
		::operator delete(b);
		b = prev;
	}
}

// Once every node is given back, the pool cuts up its blocks again from the oldest: the
// nodes are taken one after another in memory, in the same blocks, with no new block; a
// node taken while others are still out comes from the free nodes as before.
TEST(Pool, AllNodesGivenBackTakesTheBlocksAgainInOrder)
{
	HL_pool pool{nullptr, nullptr, nullptr, nullptr};
	const int n = 3 * ((64 * 1024 - 16) / 24);  // three blocks of 24-byte nodes, full
	std::vector<void*> first;
	for (int k = 0; k < n; k++) first.push_back(HL_pool_take(&pool, 24));
	auto count_blocks = [&] {
		int blocks = 0;
		for (void* b = pool.blocks; b; b = *(void**)b) blocks++;
		return blocks;
	};
	const int blocks = count_blocks();
	EXPECT_EQ(blocks, 3);
	// Given back in a scattered order, as a table's clear gives them.
	for (int k = 0; k < n; k += 2) HL_pool_give(&pool, first[k]);
	EXPECT_EQ(HL_pool_take(&pool, 24), first[n - 2]) << "nodes out: the free nodes come first";
	HL_pool_give(&pool, first[n - 2]);
	for (int k = 1; k < n; k += 2) HL_pool_give(&pool, first[k]);
	for (int k = 0; k < n; k++) ASSERT_EQ(HL_pool_take(&pool, 24), first[k]) << "node " << k;
	EXPECT_EQ(count_blocks(), blocks);
	void* more = HL_pool_take(&pool, 24);
	EXPECT_EQ(count_blocks(), blocks + 1);
	*(volatile char*)more = 1;
	for (void* b = pool.blocks; b;) {
		void* prev = *(void**)b;
		::operator delete(b);
		b = prev;
	}
}

}  // namespace

// An index from int keys to int values with several values a key, kept as one array ordered by
// key: a database read adds one pair a row and orders the whole array once at its end, and a
// lookup finds a key's pairs side by side. Where the keys span a range of a few times the
// entry count (radio frequencies), a table of where each key's pairs begin makes a lookup one
// read; wider keys are found by a binary search.
//
// Among the pairs of one key the one added last comes first, as the node-based table it
// replaces gave them: a reader of the pairs that prefers the later of two equal candidates so
// sees the same station.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class HL_key_index {
public:
	using value_type = std::pair<int, int>;
	using const_iterator = const value_type*;
	using iterator = const_iterator;

	// Adds a pair. The index is ordered again before the next lookup, once for every pair
	// added since the last: a whole list is added pair by pair and ordered at one go.
	void emplace(int key, int value) { items_.push_back(value_type(key, value)); }

	// Orders the pairs added since the last ordering. Lookups do it themselves when needed;
	// a writer calls it when done, so that lookups afterwards only read (from any thread).
	void order() const
	{
		if (ordered_ != items_.size()) order_added();
	}

	// The pairs of a key: the last added first.
	std::pair<const_iterator, const_iterator> equal_range(int key) const;
	// The first pair of a key (the last added), or end().
	const_iterator find(int key) const
	{
		std::pair<const_iterator, const_iterator> r = equal_range(key);
		return r.first == r.second ? end() : r.first;
	}
	size_t count(int key) const
	{
		std::pair<const_iterator, const_iterator> r = equal_range(key);
		return (size_t)(r.second - r.first);
	}

	size_t size() const { return items_.size(); }
	bool empty() const { return items_.empty(); }
	// Every pair, by key.
	const_iterator begin() const
	{
		order();
		return items_.data();
	}
	const_iterator end() const
	{
		order();
		return items_.data() + items_.size();
	}

	// Empties the index, keeping its memory for the next fill.
	void clear();
	// Room for n pairs without growing, in the index and in the room ordering takes.
	void reserve(size_t n);

private:
	void order_added() const;

	// The pairs: the first `ordered_` ordered by key, then the pairs added since, as added.
	mutable std::vector<value_type> items_;
	mutable std::vector<value_type> spare_;  // where ordering writes; the two are swapped
	// With a table: starts_[k] is where the pairs of key lo_ + k begin, for k up to the span
	// of the keys, and starts_[span] the pair count. Empty: found by binary search.
	mutable std::vector<int> starts_;
	mutable int lo_ = 0;
	mutable size_t ordered_ = 0;
};

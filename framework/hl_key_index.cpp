#include "framework/hl_key_index.h"

#include <algorithm>
#include <climits>

// Keys spanning at most this many values beyond the entry count get a table of where each
// begins: a navaid list's frequencies span some 12,000 values for about 25,000 entries.
static const int64_t hl_key_table_extra = 65536;

void HL_key_index::clear()
{
	items_.clear();
	starts_.clear();
	lo_ = 0;
	ordered_ = 0;
}

void HL_key_index::reserve(size_t n)
{
	items_.reserve(n);
	spare_.reserve(n);
}

// The ordered pairs and the added ones are taken in the order that puts, among equal keys,
// the later added first: the ordered pairs from the last to the first (each key's pairs then
// come oldest first), then the added ones as added, every pair placed at the end of its key's
// room still free. Both ways are stable, so a key's pairs keep the order they had.
void HL_key_index::order_added() const
{
	const size_t n = items_.size();
	const size_t old = ordered_;
	ordered_ = n;
	if (n == 0) {
		starts_.clear();
		return;
	}
	int lo = INT_MAX, hi = INT_MIN;
	for (const value_type& e : items_) {
		lo = std::min(lo, e.first);
		hi = std::max(hi, e.first);
	}
	const int64_t span = (int64_t)hi - (int64_t)lo + 1;
	spare_.resize(n);
	if (span <= (int64_t)(4 * n) + hl_key_table_extra) {
		// A counting sort: each key's count, then where its room ends, then every pair placed
		// from the end of its key's room; the ends so become the starts.
		starts_.assign((size_t)span + 1, 0);
		int* const at = starts_.data();
		for (const value_type& e : items_) at[e.first - lo]++;
		for (int64_t k = 1; k < span; k++) at[k] += at[k - 1];
		at[span] = (int)n;
		value_type* const out = spare_.data();
		for (size_t j = old; j-- > 0;) out[--at[items_[j].first - lo]] = items_[j];
		for (size_t j = old; j < n; j++) out[--at[items_[j].first - lo]] = items_[j];
		lo_ = lo;
	} else {
		// Keys too far apart for a table: a stable sort of the pairs, the later added first.
		starts_.clear();
		size_t w = 0;
		for (size_t j = n; j-- > old;) spare_[w++] = items_[j];
		for (size_t j = 0; j < old; j++) spare_[w++] = items_[j];
		std::stable_sort(spare_.begin(), spare_.end(),
		                 [](const value_type& a, const value_type& b) { return a.first < b.first; });
	}
	items_.swap(spare_);
}

std::pair<HL_key_index::const_iterator, HL_key_index::const_iterator> HL_key_index::equal_range(int key) const
{
	order();
	const value_type* const first = items_.data();
	if (!starts_.empty()) {
		const int64_t k = (int64_t)key - (int64_t)lo_;
		if (k < 0 || k >= (int64_t)starts_.size() - 1) return {first, first};
		return {first + starts_[(size_t)k], first + starts_[(size_t)k + 1]};
	}
	return std::equal_range(first, first + items_.size(), value_type(key, 0),
	                        [](const value_type& a, const value_type& b) { return a.first < b.first; });
}

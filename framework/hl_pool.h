// Node allocation for the navigation database's hash tables: their nodes are taken from large
// blocks instead of one heap allocation each (a world-sized database enters some 65,000 of
// them at every load), and a node given back is kept for the next one.
#pragma once
#include <cstddef>
#include <memory>

// The free nodes and the block being cut up of one node size. Plain data, so that it needs no
// construction and outlives every table that uses it.
struct HL_pool {
	void* free_list;  // nodes given back, each holding the next one's address
	char* next;       // the unused part of the current block
	char* stop;
	void* blocks;     // the newest block; each block holds the older one's address in its first
	                  // word and the newer one's (or null) in its second
	size_t live;      // nodes taken and not given back
	void* cursor;     // the block being cut up
};

// Takes a node of size bytes (a multiple of the alignment of its type, at most 16): a node
// given back when there is one, else the next one of the current block, after the next block
// of 64 KB when that is used up (a new one past the newest). Blocks stay until the program ends.
void* HL_pool_take(HL_pool* pool, size_t size);

// Starts cutting up the oldest block again and forgets the free nodes; for a pool whose every
// node is given back. A table refilled after a clear so takes its nodes one after another
// in memory, not in the scattered order the clear gave them back.
void HL_pool_rewind(HL_pool* pool);

// Keeps a node taken with HL_pool_take for the next take; the last node given back rewinds
// the pool.
inline void HL_pool_give(HL_pool* pool, void* node)
{
	*(void**)node = pool->free_list;
	pool->free_list = node;
	if (--pool->live == 0) HL_pool_rewind(pool);
}

// Allocator of a table's single nodes from its own pool (one pool per node type and Tag);
// arrays (the bucket lists) come from the heap as usual. A table that uses it must be changed
// by one thread at a time, as the database tables are: the pool takes no lock.
template <class T, class Tag> struct HL_pool_alloc {
	using value_type = T;
	template <class U> struct rebind {
		using other = HL_pool_alloc<U, Tag>;
	};
	HL_pool_alloc() noexcept = default;
	template <class U> HL_pool_alloc(const HL_pool_alloc<U, Tag>&) noexcept {}

	static_assert(alignof(T) <= 16, "pool nodes are aligned to at most 16 bytes");
	static constexpr size_t node_size =
	    ((sizeof(T) > sizeof(void*) ? sizeof(T) : sizeof(void*)) + alignof(T) - 1) / alignof(T) * alignof(T);
	static inline constinit HL_pool pool{nullptr, nullptr, nullptr, nullptr, 0, nullptr};

	T* allocate(size_t n)
	{
		if (n != 1) return std::allocator<T>().allocate(n);
		return (T*)HL_pool_take(&pool, node_size);
	}
	void deallocate(T* p, size_t n) noexcept
	{
		if (n != 1)
			std::allocator<T>().deallocate(p, n);
		else
			HL_pool_give(&pool, p);
	}
};

template <class T, class U, class Tag>
bool operator==(const HL_pool_alloc<T, Tag>&, const HL_pool_alloc<U, Tag>&)
{
	return true;
}

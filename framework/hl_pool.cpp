/*
 * Cuts equal-sized nodes from a chain of blocks linked both ways by age. Taking a node tries the
 * free list, then the current block, then the next newer block. Rewinding goes back to the oldest
 * block, so the chain is reused before it grows.
 */
#include "framework/hl_pool.h"

#include <new>

static const size_t HL_pool_block = 64 * 1024;
// The first 16 bytes of a block hold its links and keep every node 16-byte aligned.
static const size_t HL_pool_header = 16;

static void*& HL_pool_older(void* block) { return ((void**)block)[0]; }
static void*& HL_pool_newer(void* block) { return ((void**)block)[1]; }

void* HL_pool_take(HL_pool* pool, size_t size)
{
	pool->live++;
	if (void* node = pool->free_list) {
		pool->free_list = *(void**)node;
		return node;
	}
	if (pool->next == nullptr || (size_t)(pool->stop - pool->next) < size) {
		char* b = pool->cursor ? (char*)HL_pool_newer(pool->cursor) : nullptr;
		if (!b) {
			b = (char*)::operator new(HL_pool_block);
			HL_pool_older(b) = pool->blocks;
			HL_pool_newer(b) = nullptr;
			if (pool->blocks) HL_pool_newer(pool->blocks) = b;
			pool->blocks = b;
		}
		pool->cursor = b;
		pool->next = b + HL_pool_header;
		pool->stop = b + HL_pool_block;
	}
	void* node = pool->next;
	pool->next += size;
	return node;
}

void HL_pool_rewind(HL_pool* pool)
{
	// These nodes lie in memory that is about to be cut again; keeping them would hand out the
	// same bytes twice.
	pool->free_list = nullptr;
	pool->live = 0;
	if (!pool->blocks) return;
	void* oldest = pool->blocks;
	while (HL_pool_older(oldest)) oldest = HL_pool_older(oldest);
	pool->cursor = oldest;
	pool->next = (char*)oldest + HL_pool_header;
	pool->stop = (char*)oldest + HL_pool_block;
}

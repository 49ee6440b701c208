#include "framework/hl_pool.h"

#include <new>

void* HL_pool_take(HL_pool* pool, size_t size)
{
	if (void* node = pool->free_list) {
		pool->free_list = *(void**)node;
		return node;
	}
	if (pool->next == nullptr || (size_t)(pool->stop - pool->next) < size) {
		const size_t block = 64 * 1024;
		char* b = (char*)::operator new(block);
		*(void**)b = pool->blocks;
		pool->blocks = b;
		// The first 16 bytes hold the link and keep every node 16-byte aligned.
		pool->next = b + 16;
		pool->stop = b + block;
	}
	void* node = pool->next;
	pool->next += size;
	return node;
}

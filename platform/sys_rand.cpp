/*
 * Steps one shared state modulo 2^32 and returns its bits 16 to 30.
 */
#include "platform/sys_rand.h"

static uint32_t rand_seed = 1;

int SYS_rand()
{
	rand_seed = rand_seed * 214013u + 2531011u;
	// The first draw takes state 1 to 2745024 and gives 41.
	return (int)((rand_seed >> 16) & 0x7FFF);
}

uint32_t SYS_rand_state()
{
	return rand_seed;
}

void SYS_rand_restore(uint32_t state)
{
	rand_seed = state;
}

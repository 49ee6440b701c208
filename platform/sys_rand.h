// The program's one pseudo-random generator: a 15-bit linear congruential sequence that
// starts from seed 1 when the program is loaded and is never reseeded, so every run draws
// the same sequence. Everything that the system describes as "rand()" calls SYS_rand().
#pragma once
#include <cstdint>

// Next value of the sequence, 0 to 32767.
int SYS_rand();

// The generator's state, for tests that must put it back after drawing.
uint32_t SYS_rand_state();
void SYS_rand_restore(uint32_t state);

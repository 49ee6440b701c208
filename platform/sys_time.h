// Clock of the platform layer: one monotonic clock for the whole program.
#pragma once
#include <cstdint>

// Milliseconds since the program started (monotonic, never jumps with the wall clock).
double SYS_Milliseconds();

// Raw high-resolution counter in nanoseconds since the program started; for profile marks.
int64_t SYS_PerfCounter();

// Sleep the calling thread for the given milliseconds (used only by waits, never by the frame loop).
void SYS_Sleep(int ms);

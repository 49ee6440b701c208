// The frame driver's network announcements: "TEST", "PING", "STAT" and "VEHN" in an 11-tick
// cycle of the 20-per-second interval flag.
#pragma once

// One frame of the announcement step (declared with the frame driver as SIM_net_announcements).
void SIM_net_announcements();
// Next peer slot of the status rotation 0, 1, ..., 13, 17, 0.
int ret_next_SATE(int slot);
// Fills net_stat from the global records (cleared first).
void SIM_fill_stat();
// Tests only: the five counters back to their start.
void SIM_net_reset_for_tests();

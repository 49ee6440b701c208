// Aircraft files of the older versions 600, 626 and 700: reading them into an aircraft slot,
// the conversion of the older record into the current one, and the steering-gear set-up that
// every older file gets.
#pragma once

#define OLD_PARTS 57  // parts of the older record

// Reads the aircraft file at path into slot p when it is of version 600, 626 or 700. Returns 1
// when it was read, 0 when it is none of these versions (no alert), -1 when it was refused with
// the reader's alert (cut short, or a count out of range) and the slot was cleared.
int OLD_IO_acf(char* path, int p);
// Puts the older record in old into the machine's byte order when its is_APL says so; texts and
// one-byte fields stay whole.
void rev_bytes_old();
// The current part of older part o_en; any number outside 0 to 56 comes back unchanged.
int new_en(int o_en);
// Clears slot p and fills it from old (already in the machine's byte order).
void ACF_old_to_new(int p);
// Settles which landing gear of slot p steers.
void ACF_update(int p);

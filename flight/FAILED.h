// Whether an equipment failure slot has failed: the failure clock sets a slot's state to 6
// when its equipment fails; other states (working, pending, scheduled) keep it running.
#pragma once
#include "framework/hl_types.h"

inline bool failed(int p, int slot) { return flt[p].fail_stat[slot] == 6; }
inline bool failed(int slot) { return failed(0, slot); }  // the user's aircraft

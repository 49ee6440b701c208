// Network aircraft by dead reckoning and the replay of the flight record (update_with_net and
// update_with_replay, declared in INTEG_acf.h); the replay's own state.
#pragma once

// Forgets the replay clock of the last pass (tests).
void REPLAY_reset();

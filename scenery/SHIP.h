// Ship and sea-platform models: each builder records its drawing calls into the display list
// being compiled (start-up builds the four lists once).
#pragma once

void build_a_carr();  // the aircraft carrier
void build_a_frig();  // the frigate
void build_a_opla();  // the first sea platform
void build_a_orig();  // the second sea platform
// Moves, rocks and draws the vessels with their wakes and decks (once per scene pass).
void manage_ships();

// Ship and sea-platform models: each builder records its drawing calls into the display list
// being compiled (start-up builds the four lists once).
#pragma once

void build_a_carr();  // the aircraft carrier
void build_a_frig();  // the frigate
void build_a_opla();  // the first sea platform
void build_a_orig();  // the second sea platform
// Moves and rocks the vessels, publishes their navaids and checks their decks: once per frame
// in the frame's world work, whatever the scene draws (a plug-in may take the ground's stage).
void SHIP_world_work();
// Draws the wakes and the vessels in view (once per scene pass).
void manage_ships();

// Keeps and draws the wake ring of slot s for a vessel at (x, z), wake drawn at height y,
// moving at v m/s (at least 1) on heading psi degrees.
void plot_wake(int s, float x, float y, float z, float v, float psi);
// 1 when (x, z) lies on the inner side of the edge (x1, z1) -> (x2, z2) turned by a heading.
int inside_cw_reg_rotated(float x1, float z1, float x2, float z2, float x, float z, float sin_psi,
                          float cos_psi);
// Deck, wire, catapult and helideck checks of the user's aircraft against every vessel.
void SHIP_deck_checks();
// Starboard turn rate (deg/s) of a vessel at speed v on heading psi in grid cell (i, j).
float SHIP_turn_rate(float psi, float v, int i, int j);
// The height query of the vessels' water (tests give a stubbed ground; null restores the
// region's own).
void SHIP_set_ground(float (*ground)(float x, float z, int* i, int* j));
// 1 when a vessel slot's position and heading are finite numbers.
int SHIP_slot_valid(int k);
// The wake ring's state of slot s, cross-section e: connected flag, age of point p.
int SHIP_wake_connected(int s, int e);
int SHIP_wake_newest(int s);
// Drops every wake ring (a fresh start).
void SHIP_wake_reset();
float SHIP_wake_age(int s, int e, int p);
// Whether vessels outside the view are drawn (0, for tests) or skipped (1, the default); how
// many vessels the last frame drew.
void SHIP_set_cull(int on);
int SHIP_drawn();

void draw_a_carr(float xcg, float zcg);             // the carrier model in its own axes
void draw_a_frig(float xcg, float zcg);             // the frigate model in its own axes
void draw_a_opla(float x, float y, float z);        // the three-legged platform
void draw_a_orig(float x, float y, float z);        // the crane platform

// The carrier's and frigate's point and light tables, and the carrier's landing aid.
#pragma once

extern float carr_pxyz[52][2][3];  // carrier hull, deck and island points: lower and upper level
extern float carr_lxyz[70][3];     // carrier deck lights and the landing aid's datum row
extern float frig_pxyz[41][2][3];  // frigate hull and superstructure points

// The landing aid's ball seen from the offset dxyz of the landing reference: metres above the
// datum row (within -4 to 4) and whether it shows red (more than one degree low).
void SHIP_landing_aid(const float dxyz[3], float* offset, int* red);
extern float opla_pxyz[16][2][3];  // three-legged platform boxes: corner pairs, lower and upper ring

// A triangular lattice tower of n + 1 segments of height h standing on (x0, y0, z0); segment i
// has scale s0 - ds i and takes its colour from colour(i). One line strip of ten vertices a
// segment.
void SHIP_lattice_tower(float x0, float y0, float z0, int n, float h, float s0, float ds,
                        void (*colour)(int i));
extern float orig_pxyz[100][2][3];  // crane platform boxes: corner pairs, lower and upper ring
extern float crane_tip[3][3];       // the crane platform's three boom tips

// The crane tips from the sine tables (start-up, before the platform's list is built).
void SHIP_crane_tips();

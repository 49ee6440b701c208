// Pathway display (kind 191) and the forward and weapon cameras (kinds 589 and 435): a small
// perspective picture of the terrain and runways inside the slot.
#pragma once
#include <vector>

// One runway quad: corners in drawing order and the texture's repeats along it.
struct HITS_runway {
	float p[4][3];
	float repeats;
};

// Everything one slot draws this frame, worked out before any drawing.
struct HITS_frame {
	int drawn;                    // 0: the slot shows nothing from this display
	int is_camera, is_nitevis;
	int weapon;                   // followed weapon slot (kind 435), else -1
	float dx, dy, yc;             // viewport half sizes and centre height, slot units
	float vis, fog_start, fog_end, bak1, bak2, clip;  // metres
	float sky[3], light[4];       // sky colour; ambient and diffuse of light 0
	float eye[3], phi, the, psi;  // eye point and attitude
	int i1, j1, i2, j2;           // cell window
	float x1, z1, x2, z2;         // its world extent
	// Triangle strips of each pass (0 land, 1 water): grid columns i of a row j, each
	// emitting vertices (i, j) and (i, j + 1).
	struct strip {
		int j;
		std::vector<int> i;
	};
	std::vector<strip> strips[2];
	std::vector<HITS_runway> runways;
	int noise_col;                // colour index of the picture noise
};

// Followed weapon of the user's aircraft for the weapon camera: a released one in flight wins
// over a carried one, the highest slot among several; -1 when none.
int HITS_followed_weapon();
// Steering of weapon w from a drag in the camera's box; commands outside it stay.
void HITS_steer(int w);
// Works out the current slot's frame (kind from ins_type) without drawing.
void HITS_build(HITS_frame* f);
// The half width, half height and centre height of the current slot's picture (kind from
// ins_type), slot units.
void HITS_extent(float* dx, float* dy, float* yc);
// Draws the current slot and, for the weapon camera, steers the followed weapon.
void update_HITS();

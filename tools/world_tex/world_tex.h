// The world-texture generator: the sky and light colour bitmaps, the star catalogues and the
// world images that the renderer loads by fixed texture number.
#pragma once
#include <string>
#include <vector>

#include "tools/world_tex/art.h"

struct WT_star {
	float ra = 0, dec = 0, mag = 0;  // hours, degrees, visual magnitude
	std::string name;
};

// Sky and light bitmaps of both planets under bitmaps/skycolors.
bool WT_make_sky_colors(const std::string& bitmaps);
// Reads the plain-text bright star list; stars sorted brightest first. False when none was read.
bool WT_read_bright_stars(const std::string& path, std::vector<WT_star>& out);
// The text of "astro.dat" for the stars, with the closing record and the end line.
std::string WT_astro_text(const std::vector<WT_star>& stars);
// Writes "astro.dat" into the Earth and Mars navigation data folders under resources.
bool WT_make_astro(const std::string& resources, const std::string& catalogue);

// World images under the bitmap folder, by group.
bool WT_make_planets(const std::string& bitmaps);    // earth1/2, mars1/2
// The whole Earth map, 2w x w, west edge at -180, row 0 at the south pole (the panel's globe).
ART_image WT_earth_map(int w);
bool WT_make_moon(const std::string& bitmaps);       // the 23 moon phases
bool WT_make_lites(const std::string& bitmaps);      // lights atlas, sun glow and reflection, landing light
bool WT_make_clouds(const std::string& bitmaps);     // cirrus, stratus, overcast, puffs
bool WT_make_overlays(const std::string& bitmaps);   // aurora, windshield and screen overlays, fence, wake
bool WT_make_sea(const std::string& bitmaps);        // 7 sea states of 16 frames
bool WT_make_trees(const std::string& bitmaps);      // tree side atlas and forest layers
bool WT_make_objects(const std::string& bitmaps);    // buildings, surfaces, deck, vehicles, figures, fire, film, roads
bool WT_make_prop_disc(const std::string& bitmaps);  // the stock propeller disc
bool WT_make_runways(const std::string& bitmaps);    // runway strips, shoulders, helipads, skid marks, taxi line

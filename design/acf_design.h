// The aircraft editor's side of an aircraft record: a new aircraft and new weapons with their
// defaults, and the values derived from the primary design data after every edit. Shared by
// Craftforge and the aircraft generator of the installation. Works on aircraft slot 0, in the
// aircraft file's units (feet, pounds, degrees).
#pragma once

// A new aircraft in slot 0: the record zeroed, then every default of a new design, its
// geometry built, default weapons in every weapon slot and the panel picture chosen.
void setup_base_acf();
// Weapon slot `slot` (0 to 24) of aircraft 0 emptied, with default fins and a round body.
void setup_base_wpn(int slot);
// Derives from the primary design data what follows from it: which parts exist, the mirrored
// left halves and the other engines' pylons, nacelle and fairing places, the gear springs, one
// step of the resting height and pitch search and of the blade sweep search, engine limits.
void update_plane_specs();
// Copies foil part `from` onto part `to`, mirrored across the centre line when mirror is set.
void copy_foil(int from, int to, int mirror);

// Airfoil files that a new design starts with: propeller blades, wings, tails and pylons.
#define DESIGN_AFL_PROP "propeller blade.afl"
#define DESIGN_AFL_WING "general aviation 12 percent.afl"
#define DESIGN_AFL_TAIL "thin symmetric.afl"

// Chooses the panel picture of a new aircraft; set by the editor, skipped while empty.
extern void (*design_setup_panel)();

// Which built-in panel layout (0 to 5) a cockpit kind and first engine kind get.
int design_default_layout(int cockpit_type, int engn_type0);
// Replaces the panel layout of aircraft 0 by the built-in layout of its cockpit kind and first
// engine: the layout's instruments in slots 0, 1, ..., every other slot empty, sizes 1.
void set_default_instruments();

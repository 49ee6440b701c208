#!/bin/bash
# The real craftforge on a copy of its installation folder, driven by X input events: two
# fixture weapons (a drop tank and an air-to-air missile) written into "Weapons"; the drop tank
# mounted on a free station of the shipped trainer and placed; in the builder the missile
# opened, a fin dihedral, the first stage's thrust and a body point changed, and saved under a
# name typed into the save dialog; the aircraft saved. The simulator's reader and loader take
# the aircraft with the tank on its station and nothing else changed, and the weapon reader
# takes the new missile with its changes. With VL_CF_SHOTS naming a folder, the screenshots are
# kept there for review.
# A tyre radius, a door type and corner, the centre of gravity, the drag chute and a stability gain are edited in the same run.
# Usage: weapons_e2e.sh INSTALL_DIR TOOL
CF_E2E_TAG=vl_cf_wpn_e2e
# shellcheck source=cf_e2e_setup.sh
source "$(dirname "$0")/cf_e2e_setup.sh"
"$TOOL" weapons "$DIR" || { echo "could not write the fixture weapons"; exit 1; }

start

# The first leg's tyre radius raised by 0.1,
menu 126 140 95                      # Landing Gear
click 145 407                        # the tyre radius's tenths digit, upper arrow
at 1010 700; shot window_gear
# door 1 made to open early, and a corner of its outline dragged,
click 150 38                         # the doors tab
click 120 85                         # door 1's type list
click 100 94                         # "opens early"
drag 126 327 131 332 137 338
at 1010 700; shot window_gear_doors
click 60 38                          # back to the gear tab, which the next start opens
click 18 11
# the centre of gravity a foot aft, the drag chute's area raised by 10, the low-speed pitch rate
# gain raised by 0.1.
menu 126 140 107                     # Weight and Balance
click 233 148                        # the centre of gravity's ones digit, upper arrow
at 1010 700; shot window_weight
click 24 63
menu 290 300 47                      # Special Controls
click 425 698                        # the chute area's tens digit, upper arrow
at 1010 700; shot window_special
click 15 11
menu 290 300 59                      # Stability
click 660 139                        # the pitch rate gain's tenths digit, upper arrow
at 1010 700; shot window_stability
click 18 23

# Weapon mounts: the drop tank on station 1 from the dialog, then its z raised by a foot.
menu 348 375 23
click 283 150                        # station 1's file chooser
shot weapon_dialog
click 420 446                        # "droptank.wpn"
click 45 138                         # station 1's z, the ones digit's upper arrow
at 1010 700; shot window_mounts
click 17 56

# Weapon builder: the missile opened; fin 2's dihedral, the first stage's thrust and a body point.
menu 348 375 35
click 199 167                        # Open
click 420 436                        # "aam.wpn"
click 600 655                        # fin 2's dihedral, the ones digit's upper arrow
at 1010 700; shot window_builder
click 133 38                         # the rocket stages tab
click 235 112                        # stage 1's thrust, the hundreds digit's upper arrow
at 1010 700; shot window_builder_rockets
click 302 38                         # the body tab
drag 342 504 347 499 352 494
shot window_builder_body
click 45 38
click 199 137                        # Save As
for _ in 1 2 3 4 5 6 7; do key BackSpace; done
type_text "aam2.wpn"
shot weapon_save_dialog
key Return
click 15 9
menu 76 90 47                        # File, Save
menu 76 90 73                        # File, Quit
ended || fail "Quit after the weapon edits did not end the program"

[ -f "$DIR/Weapons/aam2.wpn" ] || fail "the builder's missile was not saved under the typed name"
"$TOOL" mounted "$DIR" "$ACF" "$SHIPPED" || fail "the saved aircraft does not carry the drop tank with nothing else changed"
"$TOOL" weapon "$DIR" "$DIR/Weapons/aam2.wpn" || fail "the saved missile does not read back with its changes"

echo "end-to-end checks failed: $failures"
[ "$failures" -eq 0 ]

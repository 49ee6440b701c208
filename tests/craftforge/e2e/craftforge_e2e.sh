#!/bin/bash
# The real craftforge on a copy of its installation folder, driven by X input events: the
# shipped trainer saved unchanged equals the shipped file; a fuselage point dragged, undone,
# redone and smoothed is saved and read back by the simulator's reader and loader; quitting
# with unsaved work is cancelled, then discarded; the next start has the view, tab and zoom of
# the last; the shipped trainer edited through the parameter windows is saved with its edits
# and nothing else changed. With VL_CF_SHOTS naming a folder, the screenshots are kept there
# for review.
# Usage: craftforge_e2e.sh INSTALL_DIR TOOL
CF_E2E_TAG=vl_cf_e2e
# shellcheck source=cf_e2e_setup.sh
source "$(dirname "$0")/cf_e2e_setup.sh"
fuselage() { menu 211 197 23; }

# 1. Saved with no edit, the file is the shipped one.
start
shot aircraft_view
file_save
file_quit
ended || fail "Quit without changes did not end the program"
"$TOOL" same "$DIR" "$ACF" "$SHIPPED" || fail "the unchanged save differs from the shipped file"

# 2. A dragged fuselage point, undone, redone, smoothed by F1, saved.
start
fuselage
shot fuselage_stations
drag 177 530 167 520 157 510
shot fuselage_dragged
key z
key y
key F1
close_window
file_save
"$TOOL" changed "$DIR" "$ACF" "$SHIPPED" || fail "the edited save does not load with its change"
# The view of the next start: the top and side tab, zoomed in twice.
fuselage
click 150 38
shot fuselage_top_side
click 238 38
shot fuselage_front_back
click 150 38
key equal
key equal

# 3. Quit with unsaved work: cancel keeps it running, discard quits.
click 600 300
close_window
file_quit
shot save_question
click 582 441
kill -0 "$PID" 2>/dev/null || fail "cancelling the question ended the program"
file_quit
click 442 441
ended || fail "discarding did not end the program"

# 4. The next start has the view, tab and zoom of the last.
prefs=$("$TOOL" show-prefs "$DIR")
echo "$prefs"
case "$prefs" in
	*"zoom 1.1025 view 1 "*) ;;
	*) fail "the preferences do not hold the last view: $prefs" ;;
esac
start
shot next_start
file_quit
ended || fail "Quit after the restart did not end the program"
prefs2=$("$TOOL" show-prefs "$DIR")
[ "$prefs" = "$prefs2" ] || fail "a start and quit changed the kept view: $prefs2"

# 5. The shipped trainer edited through the parameter windows: a tail-number character, the
# description, the never-exceed speed, a dial range, the propeller radius, an aileron on a flap
# element, a tip airfoil and the flap kind; saved, then read by the simulator's reader and
# loader with every edit and nothing else changed.
cp "$SHIPPED" "$ACF"
"$TOOL" prefs "$DIR" "$ACF" || fail "could not write the preferences"
start
menu 126 140 23                      # General Data
click 145 52                         # the last tail-number character's upper arrow
click 600 93                         # the description field
type_text " Edited."
click 123 504                        # Vne: the tens digit's upper arrow
at 1010 380; shot window_general
click 15 23                          # close (the window without tabs)
menu 126 140 35                      # Limits
click 27 89                          # the airspeed dial range
at 1010 700; shot window_limits
click 18 10
menu 126 140 59                      # Engines
click 135 38                         # the locations tab
click 186 515                        # the radius's tenths digit, upper arrow
at 1010 700; shot window_engines_points
click 18 10
menu 211 220 73                      # Wings
click 125 427                        # aileron 1 of element 0 (a flap element)
at 1010 700; shot window_wings
click 18 31
menu 290 300 23                      # Airfoils
click 128 61                         # the wings tab
click 481 113                        # wing 1's tip airfoil chooser
shot airfoil_dialog
click 420 425                        # "laminar 15 percent.afl" in the airfoil folder
at 1010 700; shot window_airfoils
click 15 31
menu 126 140 83                      # Controls
click 725 67                         # the flap kind list
click 690 100                        # Fowler
at 1010 740; shot window_controls
click 33 22
file_save
file_quit
ended || fail "Quit after the window edits did not end the program"
"$TOOL" windows "$DIR" "$ACF" "$SHIPPED" || fail "the file saved after the window edits is not the shipped one with them"

echo "end-to-end checks failed: $failures"
[ "$failures" -eq 0 ]

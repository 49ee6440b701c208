#!/bin/bash
# The panel layout editor of the real craftforge on a copy of its installation folder, driven by
# X input events. First run, on the shipped trainer: the wheel zooms in and out; the clock is
# dragged until its edge snaps to a neighbour (the guides are in the screenshot); an airspeed
# indicator is copied with Alt; a marquee over two switches and Delete removes them; the
# vertical speed indicator is nudged by the arrows; a new one is made from the chooser; undo
# and redo; save. The saved file holds exactly these changes, and the simulator started on the
# installation shows them on its panel. Second run: the airliner's panel
# imported and saved, then the default layout and saved. With VL_CF_SHOTS naming a folder, the
# screenshots are kept there for review.
# Usage: panel_e2e.sh INSTALL_DIR TOOL
CF_E2E_TAG=vl_cf_panel_e2e
# shellcheck source=cf_e2e_setup.sh
source "$(dirname "$0")/cf_e2e_setup.sh"
AIRLINER_REL="Aircraft/Reviv Azoro/B747-400/B747-400.acf"
panel_window() { menu 126 145 47; at 5 400; }
# Screen points are panel units at zoom 1: x as it stands, y from the top (panel y = 768 - y).

# 1. The trainer's panel edited by mouse and keys.
start
panel_window
shot panel_open
at 500 500
xdotool click 4; drawn
shot panel_zoomed
xdotool click 5; drawn
# The chooser box to the top right, by its title strip.
drag 600 100 700 60 780 28
# The clock (centre 60,328) dropped a few units from the lines of the box at 265..385: it snaps,
# and the guides show while it is held.
drag 60 328 120 300 220 248 panel_snap
# The airspeed indicator copied with Alt into the sky.
at 185 347
xdotool keydown alt; drawn
drag 185 347 300 250 420 120 panel_alt_copy
xdotool keyup alt; drawn
# A marquee from the empty space below the first two switches of the row at 613, and Delete.
drag 30 643 60 630 90 620 panel_marquee
key Delete
shot panel_deleted
# The vertical speed indicator nudged: 3 to the right, 10 up.
click 465 483
key Right
key Right
key Right
key shift+Up
# A new one from the chooser's preview (which shows the clicked kind) into the sky.
drag 637 180 400 170 150 150
at 5 400
shot panel_created
key z
shot panel_undone
key y
shot panel_redone
close_window
file_save
file_quit
ended || fail "Quit after saving did not end the program"

changes=$("$TOOL" panel "$DIR" "$ACF" "$SHIPPED") || fail "the saved aircraft differs outside its panel"
echo "$changes"
near() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { exit !((a - b) <= d && (b - a) <= d) }'; }
count() { printf '%s\n' "$changes" | grep -c "^$1 " || true; }
[ "$(count moved)" = 2 ] || fail "expected two instruments moved"
[ "$(count removed)" = 2 ] || fail "expected two instruments removed"
[ "$(count added)" = 2 ] || fail "expected two instruments added"
nudged=$(printf '%s\n' "$changes" | awk '$1 == "moved" && $5 - $3 == 3 && $6 - $4 == 10' | wc -l)
[ "$nudged" = 1 ] || fail "the nudged instrument did not move by exactly 3 and 10"
snapped=$(printf '%s\n' "$changes" | awk '$1 == "moved" && $5 - $3 != 3')
read -r _ _ _ _ sx sy <<<"$snapped"
near "${sx:-0}" 220 6 && near "${sy:-0}" 520 6 || fail "the dragged clock is not where it was dropped: $snapped"
# Dropped at 220,520 (its edges a few units from its neighbours' lines), the clock snapped.
[ "${sx:-0} ${sy:-0}" = "220 520" ] && fail "the dragged clock did not snap"
while read -r _ _ x y; do
	near "$y" 155 8 || fail "an instrument was removed at $x,$y, not from the switch row"
done < <(printf '%s\n' "$changes" | grep '^removed ')
copies=$(printf '%s\n' "$changes" | awk '$1 == "added"' | while read -r _ k x y s; do
	if near "$x" 420 6 && near "$y" 648 6; then echo copy; fi
	if near "$x" 150 6 && near "$y" 618 6 && [ "$s" = 1 ]; then echo new; fi
done | sort | tr '\n' ' ')
[ "$copies" = "copy new " ] || fail "the copy and the new instrument are not where they were dropped: $copies"

# The simulator on the same installation flies the edited trainer, chosen with its open dialog
# (its first start flies the airliner): the panel shows the instruments at their new places.
# A loaded machine may take long to start it and to take each click: every click waits for
# the frame that took it, and a step whose region of the picture shows no change clicks again
# (the start may still be going on), within a generous time.
rm -f "$VOLARIN_TEST_FRAME_FILE"
(cd "$DIR" && tied_exec ./volarin) &
PID=$!
region() { import -window root -crop "$1" "$WORK/region_$2.png" 2>/dev/null; }
changed() { [ "$(compare -metric AE "$WORK/region_before.png" "$WORK/region_now.png" null: 2>&1)" != 0 ]; }
# Clicks at X Y until the region W x H + RX + RY shows a change, for at most LIMIT seconds.
click_until_changed() {
	local x=$1 y=$2 crop=$3 limit=$4 end=$((SECONDS + $4))
	region "$crop" before
	while [ $SECONDS -lt $end ]; do
		click "$x" "$y"
		region "$crop" now
		changed && return 0
	done
	fail "the click at $x,$y changed nothing at $crop in $limit s"
	return 1
}
timeout 240 xdotool search --sync --onlyvisible --pid "$PID" >/dev/null 2>&1 || fail "the simulator shows no window"
FRAME_WAIT_LIMIT=240 frames_reach "$PID" 3 || fail "the simulator drew no frame"
# File > Open Aircraft...: the chooser opens once the start is over; until it does, the menu
# is closed again and asked anew.
end=$((SECONDS + 240))
while :; do
	region 300x120+360+400 before
	click 76 5
	click 99 23
	region 300x120+360+400 now
	changed && break
	[ $SECONDS -ge $end ] && { fail "the simulator's aircraft chooser never opened"; break; }
	key Escape
done
click_until_changed 410 425 300x60+360+420 60  # "General Aviation", the first of four
click_until_changed 410 445 300x60+360+420 60  # "172SP"
click 410 445  # the aircraft file: the simulator loads it and shows its panel
end=$((SECONDS + 180))
at 512 700
while :; do
	region 40x40+130+130 vsi
	[ "$(convert "$WORK/region_vsi.png" -colorspace gray -format "%[fx:mean<0.3]" info:)" = 1 ] && break
	[ $SECONDS -ge $end ] && break
	drawn
done
drawn
shot sim_panel
kill "$PID" 2>/dev/null
ended || { kill -9 "$PID" 2>/dev/null; wait "$PID" 2>/dev/null; }
PID=
# Mean grey of a square of the screenshot: an instrument face is dark, sky and panel are not.
grey() { convert "$SHOTS/sim_panel.png" -crop "$1" -colorspace gray -format "%[fx:mean]" info:; }
dark() { awk -v m="$(grey "$1")" 'BEGIN { exit !(m < 0.3) }'; }
dark 40x40+400+100 || fail "the simulator does not show the copied airspeed indicator in the sky"
dark 40x40+130+130 || fail "the simulator does not show the new vertical speed indicator"
dark 30x30+45+313 && fail "the simulator still shows the clock where it was before the drag"

# 2. The airliner's panel imported, saved; then the default layout, saved.
start
panel_window
click 891 26  # Import, on the chooser's title strip where run 1 left it
shot import_dialog
# The dialog lists the aircraft folder with its middle entry on the row at 445, ten a row:
# "Reviv Azoro" of four lies one above, "B747-400" of three and the file alone in the middle.
click 410 435
click 410 445
click 410 445
at 5 400
shot panel_imported
close_window
file_save
"$TOOL" layout "$DIR" "$ACF" "$DIR/$AIRLINER_REL" || fail "the saved panel is not the airliner's"
panel_window
click 841 26  # Reset
at 5 400
shot panel_reset
close_window
file_save
"$TOOL" layout "$DIR" "$ACF" default || fail "the saved panel is not the default layout"
file_quit
ended || fail "Quit after saving did not end the program"

echo "end-to-end checks failed: $failures"
[ "$failures" -eq 0 ]

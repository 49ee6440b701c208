#!/usr/bin/env bash
# Prepdesk as a user runs it: the real program on a fresh copy of its installation folder (no
# preferences, the shipped sample weather report), driven by X input events on the display of
# $DISPLAY. It picks KSBD and KPSP, the shipped trainer and 6,500 ft, presses Brief, then writes
# the briefing file with the File menu. The briefing file must equal the reviewed golden text;
# the window shots are kept to be looked at when VL_PD_SHOTS names a folder for them.
# Usage: prepdesk_user_run.sh INSTALL_FOLDER GOLDEN_FILE
set -euo pipefail
install=$1
golden=$2

for tool in xdotool import; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -n "${DISPLAY:-}" ] || { echo "SKIP: no display"; exit 77; }

work=$(mktemp -d -t vl_pd_user.XXXXXX)
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
shots=${VL_PD_SHOTS:-$work/shots}
mkdir -p "$shots"

# The installation as shipped: the program, its sample weather and the aircraft copied (the
# program writes beside itself and reads aircraft only from inside its folder), the rest linked,
# and no preferences but the licence marker.
inst=$work/Volarin
mkdir -p "$inst/Resources/Preferences"
for entry in "$install"/*; do
  name=$(basename "$entry")
  case "$name" in
    Resources) ;;
    Aircraft|Output) cp -r "$entry" "$inst/" ;;
    *) if [ -f "$entry" ]; then cp "$entry" "$inst/"; else ln -s "$entry" "$inst/$name"; fi ;;
  esac
done
for entry in "$install"/Resources/*; do
  [ "$(basename "$entry")" = Preferences ] || ln -s "$entry" "$inst/Resources/$(basename "$entry")"
done
cp "$install"/Resources/Preferences/*EULA* "$inst/Resources/Preferences/" 2>/dev/null || true
[ -f "$inst/METAR.wxd" ] || { echo "FAIL: the installation ships no METAR.wxd"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }
alive() { kill -0 "$pid" 2>/dev/null || fail "prepdesk ended: $(tail -c 2000 "$inst/Prepdesk Error.out" 2>/dev/null)"; }
# Waits (up to a minute) until the command succeeds.
wait_for() {
  for _ in $(seq 1 600); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}
# Every input waits for the frame that took it (frame_wait.sh), within a generous time.
# shellcheck source=../../support/frame_wait.sh
source "$(dirname "$0")/../../support/frame_wait.sh"
export VOLARIN_TEST_FRAME_FILE=$work/frames
drawn() { frames_after "$pid" || fail "no frame drawn within ${FRAME_WAIT_LIMIT:-120} s of the input"; }
# Window positions are interface units (1024 x 768, y upwards), as the program lays them out.
click() { alive; xdotool mousemove --window "$win" "$1" $((768 - $2)); drawn; press_apart; xdotool click 1; drawn; }
# A character at a time, each taken in a frame of its own.
type_text() {
  local i
  alive
  for ((i = 0; i < ${#1}; i++)); do
    xdotool type --window "$win" -- "${1:i:1}"
    drawn
  done
}
shot() { alive; import -window "$win" "$shots/$1"; }

cd "$inst"
(export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy && tied_exec ./prepdesk) >"$work/stdout" 2>&1 &
pid=$!
win_of_pid() { win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1); [ -n "$win" ]; }
wait_for win_of_pid || fail "no window"
frames_reach "$pid" 3 || fail "no frame drawn after the start"

# A first start asks for the language; accepting English leaves the briefing screen.
shot 0_first_start.png
click 512 293
shot 1_started.png
alive
grep -q "file: " "$inst/Prepdesk Error.out" 2>/dev/null && fail "an alert was raised at start: $(cat "$inst/Prepdesk Error.out")"

# Departure: the identifier search box of the left list, then the row it moved to.
click 270 437
type_text KSBD
click 100 565
# Destination: the right list's identifier search box, then its row.
click 610 437
type_text KPSP
click 440 565
# The shipped trainer through the aircraft selector's open dialog.
click 681 650
shot 2_dialog.png
click 420 332   # General Aviation
click 420 322   # 172SP
click 420 322   # 172SP.acf
# 5,000 ft to 6,500: the thousands digit once, the hundreds digit five times.
click 816 618
for _ in 1 2 3 4 5; do click 826 618; done
click 830 550   # Brief
shot 3_briefed.png

# File menu, "Write Briefing"; the notice is accepted.
rm -f "$inst/Prepdesk.txt"
click 76 760
click 100 745
shot 4_notice.png
click 511 292
xdotool mousemove --window "$win" 500 60
drawn
shot 5_written.png
wait_for test -s "$inst/Prepdesk.txt" || fail "no briefing file"

# Quit through the File menu.
click 76 760
click 100 730
wait_for bash -c "! kill -0 $pid 2>/dev/null" || fail "prepdesk did not quit"
wait "$pid" && status=0 || status=$?
pid=""
[ "$status" = 0 ] || fail "exit status $status"

cp "$inst/Prepdesk.txt" "$shots/Prepdesk.txt"
if ! cmp -s "$inst/Prepdesk.txt" "$golden"; then
  diff "$golden" "$inst/Prepdesk.txt" || true
  fail "the briefing file differs from the reviewed one"
fi
echo "PASS: the briefing file equals the reviewed one"

# The set-up the craftforge end-to-end scripts share, sourced with the script's own arguments
# (INSTALL_DIR TOOL) and CF_E2E_TAG naming its scratch folder: the tools checked, a display
# found (the script runs again inside Xvfb without one), a copy of the installation in a
# scratch folder removed at the end, the shipped trainer kept beside it for comparison, the
# preferences written, and the helpers that drive the program by X input events.
set -u
INSTALL=$1
TOOL=$2
TRAINER_REL="Aircraft/General Aviation/172SP/172SP.acf"

# XTest input and screenshots (Debian's packages, installed by the project's set-up scripts).
command -v xdotool >/dev/null || { echo "xdotool is missing: run the set-up scripts"; exit 1; }
command -v import >/dev/null || { echo "ImageMagick's import is missing: run the set-up scripts"; exit 1; }

# Without a display, run again inside one.
if [ -z "${DISPLAY:-}" ]; then
	exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

WORK=$(mktemp -d -t "$CF_E2E_TAG.XXXXXX")
PID=
cleanup() {
	[ -n "$PID" ] && kill "$PID" 2>/dev/null && wait "$PID" 2>/dev/null
	rm -rf "$WORK"
}
trap cleanup EXIT
DIR="$WORK/Volarin"
cp -a "$INSTALL" "$DIR"
ACF="$DIR/$TRAINER_REL"
# The shipped file for comparison, inside the folder (the reader takes no file from outside).
SHIPPED="$DIR/Aircraft/reference/172SP.acf"
mkdir -p "$(dirname "$SHIPPED")"
cp "$INSTALL/$TRAINER_REL" "$SHIPPED"
SHOTS=${VL_CF_SHOTS:-$WORK/shots}
mkdir -p "$SHOTS"
printf 'I\n760 version\n  1024   768    32     0     0     0    0.030000    0.030000' \
	>"$DIR/Resources/Preferences/Corvane 7 Resolution.prf"
"$TOOL" prefs "$DIR" "$ACF" || { echo "could not write the preferences"; exit 1; }

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# The program's frames: every input below waits for the frame that took it (frame_wait.sh).
# shellcheck source=../../support/frame_wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../support/frame_wait.sh"
export VOLARIN_TEST_FRAME_FILE="$WORK/frames"
drawn() { frames_after "$PID" || fail "no frame drawn within ${FRAME_WAIT_LIMIT:-120} s of the input"; }

# Starts the program and waits (bounded) for its window and its first hundred frames: the loop
# draws once the start-up has loaded every instrument image, and the aircraft shown settles on
# its gear over the frames (as the program's own re-save of a folder shows each aircraft for a
# hundred), so that a save writes the settled attitude and gear deflections.
start() {
	rm -f "$VOLARIN_TEST_FRAME_FILE"
	(cd "$DIR" && tied_exec ./craftforge) &
	PID=$!
	timeout 120 xdotool search --sync --onlyvisible --pid "$PID" >/dev/null 2>&1 || fail "no window shown"
	frames_reach "$PID" 100 || fail "no hundred frames drawn after the start"
}
# Waits (bounded) for the program to end; 0 when it did.
ended() {
	local end=$((SECONDS + 120))
	while [ $SECONDS -lt $end ]; do
		kill -0 "$PID" 2>/dev/null || { wait "$PID"; PID=; return 0; }
		sleep 0.1
	done
	return 1
}
at() { xdotool mousemove "$1" "$2"; drawn; }
click() { at "$1" "$2"; press_apart; xdotool click 1; drawn; }
menu() { click "$1" 8; click "$2" "$3"; }
file_save() { menu 76 90 47; }
file_quit() { menu 76 90 73; }
close_window() { click 15 9; }  # the menu bar shows again
key() { xdotool key "$1"; drawn; }
# Types a text a character at a time, each taken in a frame of its own.
type_text() {
	local i
	for ((i = 0; i < ${#1}; i++)); do
		xdotool type -- "${1:i:1}"
		drawn
	done
}
# Presses at one point, moves through a second to a third and releases, each step drawn.
drag() {
	xdotool mousemove "$1" "$2"; drawn
	press_apart; xdotool mousedown 1; drawn
	xdotool mousemove "$3" "$4"; drawn
	xdotool mousemove "$5" "$6"; drawn
	[ -n "${7:-}" ] && shot "$7"
	xdotool mouseup 1; drawn
}
shot() { import -window root -crop 1024x768+0+0 "$SHOTS/$1.png"; }

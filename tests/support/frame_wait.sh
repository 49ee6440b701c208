# Waiting for a program's frames in the end-to-end scripts that drive it by X input events. The
# program, started with VOLARIN_TEST_FRAME_FILE naming a file, keeps there the number of frames
# its loop has drawn. Input sent now reaches the program before the second frame from now
# starts, so that frame takes it and draws what came of it; one frame more and the picture is on
# the screen. Every wait is bounded by a generous wall time (FRAME_WAIT_LIMIT seconds, 120 by
# default), for a machine loaded by other runs; the caller exports VOLARIN_TEST_FRAME_FILE.

# The frames drawn so far (0 before the first, or with no file yet).
frames_drawn() {
	local n=
	read -r n 2>/dev/null <"$VOLARIN_TEST_FRAME_FILE" || true
	echo "${n:-0}"
}
# Waits until the program PID has drawn N frames more than it has now (3 by default): 0 when it
# has, or when it has ended; 1 when the time ran out.
frames_after() {
	local pid=$1 want=$(($(frames_drawn) + ${2:-3})) end=$((SECONDS + ${FRAME_WAIT_LIMIT:-120}))
	while [ "$(frames_drawn)" -lt "$want" ]; do
		kill -0 "$pid" 2>/dev/null || return 0
		[ $SECONDS -ge $end ] && return 1
		sleep 0.02
	done
}
# Waits until the program PID has drawn at least N frames in all: 0 when it has, 1 when it ended
# or the time ran out first.
frames_reach() {
	local pid=$1 want=$2 end=$((SECONDS + ${FRAME_WAIT_LIMIT:-120}))
	while [ "$(frames_drawn)" -lt "$want" ]; do
		kill -0 "$pid" 2>/dev/null || return 1
		[ $SECONDS -ge $end ] && return 1
		sleep 0.02
	done
}
# Single clicks: the programs take two presses within a quarter of a second of their own clock
# as a double click (whatever lies under the second), so a press of its own comes at least
# 0.3 s of wall time after the one before; the program's clock is wall time.
last_press_ns=0
press_apart() {
	local gap=$((last_press_ns + 300000000 - $(date +%s%N)))
	if [ "$gap" -gt 0 ]; then sleep "0.$(printf %09d "$gap")"; fi
	last_press_ns=$(date +%s%N)
}
# Runs a program in place of the calling subshell, as in `(cd "$DIR" && tied_exec ./prog) &`,
# tied to the script: the program is killed when the script ends, also when the script is
# ended by force (its time-out), so that none is left behind holding the display and the
# machine. Where setpriv is missing the program runs untied.
tied_exec() {
	if command -v setpriv >/dev/null 2>&1; then exec setpriv --pdeathsig KILL -- "$@"; fi
	exec "$@"
}

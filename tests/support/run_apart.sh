#!/bin/sh
# Runs one test command so that it can run beside others:
# - on the virtual display ctest handed it, when the run hands out displays (scripts/test gives
#   each parallel window test a display of its own: the resource "display", its id the display's
#   number), else on $DISPLAY as it is;
# - with a temporary folder of its own as TMPDIR and as its working folder (the logs a program
#   writes where it is started), removed afterwards;
# - in a network namespace of its own with only loopback up, where the system allows one, so that
#   the UDP link's ports and the loopback servers of one test never meet another's.
# Usage: run_apart.sh COMMAND [ARG ...]
set -u

# gtest's listing of a test program at build time needs none of it.
case "${2:-}" in
--gtest_list_tests) exec "$@" ;;
esac

if [ -n "${CTEST_RESOURCE_GROUP_0_DISPLAY:-}" ]; then
	# "id:57,slots:1"
	id=${CTEST_RESOURCE_GROUP_0_DISPLAY#id:}
	id=${id%%,*}
	DISPLAY=":$id"
	export DISPLAY
fi

# The command named by a relative path is found from where the run started.
case "$1" in
/*) ;;
*/*) cmd=$(pwd)/$1; shift; set -- "$cmd" "$@" ;;
esac

base=${TMPDIR:-/tmp}
own=$(mktemp -d "$base/vl.XXXXXX") || exit 1
TMPDIR=$own
export TMPDIR
cd "$own" || exit 1

# A namespace of one's own needs the right to make one (root, or user namespaces allowed) and
# a loopback that comes up in it; without either the test runs in the shared network.
if unshare -n ip link set lo up 2>/dev/null; then
	unshare -n sh -c 'ip link set lo up && exec "$@"' sh "$@"
else
	"$@"
fi
status=$?
cd / && rm -rf "$own"
exit $status

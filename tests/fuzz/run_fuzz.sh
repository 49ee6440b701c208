#!/bin/bash
# Fuzzes one target, or each in turn, for a while with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer. The target and the readers it drives are compiled with clang and
# instrumented; the rest of the program comes from the libraries of an ordinary build (whose
# link line is reused), so a run needs no second build of everything.
#   tests/fuzz/run_fuzz.sh <build folder> <target>|all [seconds]
# The targets and their readers are those of tests/fuzz/CMakeLists.txt: each target's SOURCES,
# which the build writes to tests/fuzz/fuzz_<target>.readers. Findings are written to
# <build folder>/fuzz-run/<target>/; new inputs to the target's corpus work folder there (copy
# the few that matter into tests/fuzz/corpus/<target>).
# The link needs clang and its fuzzing engine and sanitizer runtimes (on Debian 12 the packages
# clang and libclang-rt-14-dev): where a trial link fails, the script installs them with apt-get
# (after apt-get update; sudo when not root).
set -euo pipefail
usage() {
	echo "usage: $0 <build folder> <target>|all [seconds]"
	echo "Fuzzes a target (or each in turn) for the seconds given (180 by default)."
	echo "Needs clang with libFuzzer and the sanitizer runtimes; where they are missing it runs"
	echo "apt-get update and installs clang and libclang-rt-<clang major version>-dev"
	echo "(libclang-rt-14-dev on Debian 12)."
}
case ${1:-} in -h | --help) usage; exit 0 ;; esac
if [ $# -lt 2 ]; then
	usage >&2
	exit 2
fi
build=$(realpath "$1")
target=$2
seconds=${3:-180}
src=$(cd "$(dirname "$0")/../.." && pwd)
here=$(realpath "$0")

known=$(cd "$build/tests/fuzz" 2>/dev/null && ls fuzz_*.readers 2>/dev/null | sed 's/^fuzz_//; s/\.readers$//' || true)
if [ -z "$known" ]; then
	echo "no fuzz targets in $build: configure and build it first (source scripts/common.sh && vl_build)" >&2
	exit 2
fi
if [ "$target" = all ]; then
	failed=""
	for t in $known; do
		echo "=== $t"
		"$here" "$build" "$t" "$seconds" || failed="$failed $t"
	done
	[ -z "$failed" ] || { echo "targets with findings or errors:$failed" >&2; exit 1; }
	exit 0
fi
if ! echo "$known" | grep -qx -- "$target"; then
	echo "unknown target $target; the targets are:" $known >&2
	exit 2
fi
readers=$(cat "$build/tests/fuzz/fuzz_$target.readers")

# clang with its fuzzing engine and sanitizer runtimes; the build itself does not need them.
# clang alone links no fuzzer: libFuzzer and the sanitizer runtimes come in their own package,
# which an install without recommended packages leaves out. A trial link tells.
fuzz_link_works() {
	command -v clang++ > /dev/null || return 1
	local t
	t=$(mktemp -d)
	echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$t/t.cpp"
	clang++ -fsanitize=fuzzer,address,undefined "$t/t.cpp" -o "$t/t" > "$t/log" 2>&1 &&
		rm -rf "$t" && return 0
	cat "$t/log" >&2
	rm -rf "$t"
	return 1
}
if ! fuzz_link_works 2> /dev/null; then
	apt_get() {
		if [ "$(id -u)" -ne 0 ]; then
			sudo DEBIAN_FRONTEND=noninteractive apt-get "$@"
		else
			DEBIAN_FRONTEND=noninteractive apt-get "$@"
		fi
	}
	echo "run_fuzz.sh needs clang with libFuzzer and the sanitizer runtimes; installing them now" >&2
	apt_get update -qq || true
	command -v clang++ > /dev/null ||
		apt_get install -y -qq --no-install-recommends clang ||
		{ echo "could not install clang: install it with apt-get install clang" >&2; exit 2; }
	rt=libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev
	apt_get install -y -qq --no-install-recommends clang "$rt" ||
		{ echo "could not install $rt: install it with apt-get install clang $rt" >&2; exit 2; }
	fuzz_link_works ||
		{ echo "clang still links no fuzzer: see the lines above (packages clang and $rt)" >&2; exit 2; }
fi

ninja -C "$build" "fuzz_$target" > /dev/null
out=$build/fuzz-run/$target
mkdir -p "$out/obj" "$out/work"
flags="-std=c++20 -g -O1 -fno-omit-frame-pointer -ffp-contract=off -I$src -I$build"
objs=""
for f in tests/fuzz/${target}_fuzz.cpp tests/fuzz/support/fuzz_support.cpp $readers; do
	o=$out/obj/$(echo "$f" | tr '/' '_').o
	clang++ $flags -fsanitize=fuzzer-no-link,address,undefined -c "$src/$f" -o "$o" \
		$(pkg-config --cflags sdl2 libpng 2>/dev/null)
	objs="$objs $o"
done

# The ordinary link line, with the replay main and the target's own objects left out.
link=$(cd "$build" && ninja -t commands "fuzz_$target" | tail -1)
link=${link#*&& }
args=""
for a in $link; do
	case $a in
	*c++|*g++|*ccache|'&&'|:) ;;
	-o) ;;
	tests/fuzz/fuzz_$target) ;;
	*tests/fuzz/CMakeFiles/*) ;;
	*.o)
		# An object of a program's library that is instrumented above is left out.
		keep=1
		for r in $readers; do
			case $a in "$(dirname "$r")"/CMakeFiles/*/"$(basename "$r")".o) keep=0 ;; esac
		done
		[ $keep = 1 ] && args="$args $a" ;;
	*) args="$args $a" ;;
	esac
done
(cd "$build" && clang++ -fsanitize=fuzzer,address,undefined $objs $args -o "$out/fuzz_$target")

cp -n "$src/tests/fuzz/corpus/$target"/* "$out/work/" 2>/dev/null || true
cd "$out"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=0 \
	"./fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 -print_final_stats=1 work

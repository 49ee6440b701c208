#!/bin/bash
# Fuzzes one target for a while with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
# The target and the readers it drives are compiled with clang and instrumented; the rest of
# the program comes from the libraries of an ordinary build (whose link line is reused), so a
# run needs no second build of everything.
#   tests/fuzz/run_fuzz.sh <build folder> <target> <seconds>
# Findings are written to <build folder>/fuzz-run/<target>/; new inputs to the target's corpus
# work folder there (copy the few that matter into tests/fuzz/corpus/<target>).
set -euo pipefail
build=$(realpath "$1")
target=$2
seconds=${3:-180}
src=$(cd "$(dirname "$0")/../.." && pwd)

# The readers each target drives: their code is instrumented too.
case $target in
old_acf) readers="aircraft/IO_ACF.cpp aircraft/OLD_IO_ACF.cpp aircraft/VEH_fields.cpp aircraft/OLD_fields.cpp
                  aircraft/ACF_check.cpp aircraft/ACF_autoset.cpp framework/io_utils.cpp" ;;
cf_prefs) readers="programs/craftforge/PLN_MAIN.cpp framework/io_prf.cpp framework/io_prf_program.cpp
                   aircraft/IO_WPN.cpp aircraft/IO_ACF.cpp framework/io_utils.cpp" ;;
wxd_reply) readers="world/IO_wxd.cpp" ;;
tf_tile) readers="programs/terraforge/IO_ENV.cpp design/DSN_tile.cpp framework/io_utils.cpp" ;;
*) echo "unknown target $target" >&2; exit 2 ;;
esac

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

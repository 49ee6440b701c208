# Shared by scripts/test and scripts/run: install what is missing, configure, build.
# Sourced, not run.

VL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VL_BUILD=${VL_BUILD:-$VL_ROOT/build}

VL_PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  libsdl2-dev libpng-dev zlib1g-dev libgl-dev libgl1-mesa-dri
  libopenal-dev libasound2-dev libespeak-ng-dev espeak-ng
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  iproute2  # each test's own network namespace brings its loopback up
  libfreetype-dev fonts-dejavu-core
  xdotool imagemagick  # the companion programs' runs as a user: X input events and window shots
  xplanet  # its plain-text bright star list is read into the star catalogue
)

vl_install_missing() {
  local missing=()
  local p
  for p in "${VL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

vl_build() {
  if [ ! -f "$VL_BUILD/build.ninja" ]; then
    cmake -S "$VL_ROOT" -B "$VL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$VL_BUILD" -j "$(nproc)" "$@"
}

# Headless defaults: software OpenGL, silent sound.
vl_headless_env() {
  export LIBGL_ALWAYS_SOFTWARE=1
  export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}

# Window tests side by side: each starts a program under software OpenGL, which keeps a core
# busy and holds up to about 1.5 GB; one more than the cores keeps them busy while a test waits
# for its program, as far as the memory free now holds.
vl_gl_jobs() {
  local cores mem_kb by_mem jobs
  cores=$(nproc)
  mem_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
  by_mem=$((mem_kb / 1572864))
  jobs=$((cores + 1))
  [ "$by_mem" -lt "$jobs" ] && jobs=$by_mem
  [ "$jobs" -lt 1 ] && jobs=1
  echo "$jobs"
}

# Starts N virtual displays and writes the ctest resource file that hands them out, one to a
# window test ("display", its id the display's number).
VL_DISPLAY_PIDS=()
vl_start_displays() {
  local n=$1 spec=$2 i dir number entries=""
  dir=$(mktemp -d)
  for ((i = 0; i < n; i++)); do
    # Xvfb picks a free display number and writes it to the descriptor once it is ready.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/$i" >/dev/null 2>&1 &
    VL_DISPLAY_PIDS+=($!)
    number=
    for _ in $(seq 1 200); do
      { read -r number <"$dir/$i"; } 2>/dev/null || true
      [ -n "$number" ] && break
      sleep 0.05
    done
    [ -n "$number" ] || { echo "A virtual display did not start"; rm -rf "$dir"; return 1; }
    entries+="${entries:+,}{\"id\":\"$number\",\"slots\":1}"
  done
  rm -rf "$dir"
  printf '{"version":{"major":1,"minor":0},"local":[{"display":[%s]}]}\n' "$entries" >"$spec"
}

vl_stop_displays() {
  local p
  for p in "${VL_DISPLAY_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${VL_DISPLAY_PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
  VL_DISPLAY_PIDS=()
}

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

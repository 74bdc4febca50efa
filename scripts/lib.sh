# Shared by scripts/play and scripts/test: install what is missing, then configure and build.
# Sourced, not run.

FLANKFIST_PACKAGES=(
  cmake ninja-build g++ pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libspdlog-dev libcli11-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core libx11-dev
  libsndfile1-dev lame
  # the window run's end-to-end test: an X server, key presses, a picture of the window
  xvfb xdotool x11-apps
  # the balance chart's test draws the SVG with a real renderer
  librsvg2-bin
  # the phone's JNI host, tested in a real Java VM (javac, jni.h, libjvm)
  openjdk-17-jdk-headless
)

flankfist_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }

# Installs missing Debian packages; when not root, prints the apt-get line to run and stops.
flankfist_install_deps() {
  local missing=()
  for pkg in "${FLANKFIST_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Flankfist needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    echo "then run this command again." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q || true
  apt-get install -y -q "${missing[@]}"
}

# Configures and builds one preset (debug, release, asan) into build/<preset>; further arguments
# name the targets to build (default: everything).
flankfist_build() {
  local preset="$1"
  shift
  local root
  root="$(flankfist_root)"
  cmake --preset "$preset" -S "$root" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "$@"
  else
    cmake --build --preset "$preset" --parallel "$(nproc)"
  fi
}

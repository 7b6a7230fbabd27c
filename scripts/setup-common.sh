# Shared by scripts/play and scripts/test: installs the Debian packages the
# build needs, when they are missing, then configures a build folder.

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libbox2d-dev libcairo2-dev libfontconfig-dev libsqlite3-dev nlohmann-json3-dev libpng-dev
  liblitehtml-dev liburiparser-dev libebur128-dev libasound2-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-comfortaa xdg-utils desktop-file-utils
)

install_missing_packages() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# configure BUILD_DIR [cmake options...]
configure() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja "$@"
}

# The release build, which scripts/play and scripts/bench share.
release_build="$root/build/release"
# The flight tools, which both scripts build into "$release_build/tools".
flight_tools=(wendrill_flight_report wendrill_pass_search)

# configure_release play|bench: each names every switch it relies on, so
# either script works after the other.
configure_release() {
  local bench=OFF
  [ "$1" = bench ] && bench=ON
  configure "$release_build" -DCMAKE_BUILD_TYPE=Release -DWENDRILL_TESTS=OFF -DWENDRILL_BENCH=$bench
}

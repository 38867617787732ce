# Sourced by scripts/run and scripts/test: installs the Debian packages that are missing.
# As root it runs apt-get; otherwise it prints the exact command and stops.

need_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null || {
      echo "apt-get install failed for: ${missing[*]}" >&2
      exit 1
    }
  else
    echo "Missing packages. Run this, then try again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

BUILD_PACKAGES=(g++ make cmake libfltk1.3-dev libgtest-dev)
# What the programs need to run as designed: the typeface both windows are laid out for.
RUN_PACKAGES=(fonts-liberation2)
TEST_PACKAGES=(xvfb xauth xdotool x11-utils acl)
# The cross build for Windows (GoogleTest from its sources), and running and reading its programs.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 googletest)
WINDOWS_TEST_PACKAGES=(wine wine64 icoutils)

jobs() { nproc 2>/dev/null || echo 4; }

# configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
    cmake --build "$dir" -j "$(jobs)"
}

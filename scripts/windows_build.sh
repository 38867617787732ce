# Sourced by scripts/test and scripts/windows (after deps.sh): the cross build for Windows, and
# the wine prefix that its tests run in.

WINDOWS_TOOLCHAIN="$ROOT/cmake/mingw-w64-x86_64.cmake"
WINDOWS_GOOGLETEST="$ROOT/build-windows-googletest"

# GoogleTest for Windows, built once from Debian's sources (without gmock).
windows_googletest() {
  [ -f "$WINDOWS_GOOGLETEST/install/lib/cmake/GTest/GTestConfig.cmake" ] && return 0
  cmake -S /usr/src/googletest -B "$WINDOWS_GOOGLETEST/build" -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" \
    -DBUILD_GMOCK=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$WINDOWS_GOOGLETEST/install" >/dev/null &&
    cmake --build "$WINDOWS_GOOGLETEST/build" -j "$(jobs)" >/dev/null &&
    cmake --install "$WINDOWS_GOOGLETEST/build" >/dev/null
}

# configure_windows DIR BUILD-TYPE [cmake options...]
configure_windows() {
  local dir=$1 type=$2
  shift 2
  windows_googletest &&
    cmake -S "$ROOT" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" \
      -DCMAKE_PREFIX_PATH="$WINDOWS_GOOGLETEST/install" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

# A wine session for the tests, until stop_wine: a fresh prefix on /dev/shm at 96 DPI, an Xvfb
# display for its windows, and the prefix's server, started first so that no server started by a
# test holds the test runner's output open. Unmanaged windows take the focus and return from
# message boxes without a window manager; marlett.ttf draws the caption buttons.
start_wine() {
  WINE_SESSION=$(mktemp -d /dev/shm/kalvr-wine-XXXXXX)
  export WINEPREFIX="$WINE_SESSION/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir "$WINEPREFIX"
  # Xvfb picks a free display itself and writes its number to the file.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WINE_SESSION/display" >/dev/null 2>&1 </dev/null &
  WINE_XVFB_PID=$!
  local tries=100
  until [ -s "$WINE_SESSION/display" ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || { echo "Xvfb did not start" >&2; return 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$WINE_SESSION/display")"

  wineserver -p </dev/null >/dev/null 2>&1
  wineboot -i </dev/null >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f </dev/null >/dev/null 2>&1
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  # Wine's own services start now, with no pipe of the caller's to hold.
  wine cmd /c exit </dev/null >/dev/null 2>&1
}

stop_wine() {
  [ -n "${WINE_SESSION:-}" ] || return 0
  wineserver -k </dev/null >/dev/null 2>&1 || true
  kill "$WINE_XVFB_PID" 2>/dev/null || true
  rm -rf "$WINE_SESSION"
}

#!/usr/bin/env bash
# End-to-end under wine: kalvr.exe in a folder with its maps.lst; type a Quake II folder with a
# blank in its name, flip two options, click the start picture. A recording quake2.exe there
# writes down the arguments its run time split from the command line.
# Runs in the wine session scripts/test sets up: its WINEPREFIX, its server and its Xvfb DISPLAY.
set -euo pipefail

KALVR=$(realpath "$1")
RECORDER=$(realpath "$2")
WORK=$(mktemp -d)
KALVR_PID=

cleanup() {
  [ -n "$KALVR_PID" ] && kill "$KALVR_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$WORK/kalvr.log" ] && sed 's/^/kalvr: /' "$WORK/kalvr.log" >&2
  [ -f "$WORK/quake two/command line" ] && echo "command line: $(cat "$WORK/quake two/command line")" >&2
  exit 1
}

# wait_for SECONDS COMMAND...: polls until the command succeeds.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

[ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ] || fail "no wine session: run it through scripts/test"

mkdir "$WORK/quake two" "$WORK/run"
cp "$RECORDER" "$WORK/quake two/quake2.exe"
cp "$KALVR" "$WORK/run/kalvr.exe"
# The first map's name has a letter of the system's code page (1252 here): é.
printf 'dm\xe9 "Ar\xe8ne"\r\narena2 "Arena Two"\r\n' >"$WORK/run/maps.lst"
QUAKE_FOLDER=$(winepath -w "$WORK/quake two" 2>/dev/null)

# The launcher's places are pixels at 96 DPI; the editor's test, in the same session, sets another.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f </dev/null >/dev/null 2>&1
(cd "$WORK/run" && exec wine kalvr.exe </dev/null >"$WORK/kalvr.log" 2>&1) &
KALVR_PID=$!

# A window that closes while xdotool looks at it stops the search with an X error: poll it.
find_window() { FOUND=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$FOUND" ]; }
wait_for 30 find_window "Kalvarine Launcher" || fail "no launcher window"
WID=$FOUND

[ "$(xdotool getwindowname "$WID")" = "Kalvarine Launcher" ] || fail "the caption is $(xdotool getwindowname "$WID")"

# The X window holds the frame and the caption too, the same border on the left, right and
# bottom. At 96 DPI the client area is 512 x 384 with its corner at 486, 272 on the screen.
eval "$(xdotool getwindowgeometry --shell "$WID")"
BORDER=$(((WIDTH - 512) / 2))
TOP=$((HEIGHT - 384 - BORDER))
[ $((X + BORDER)) -eq 486 ] && [ $((Y + HEIGHT - BORDER)) -eq $((272 + 384)) ] ||
  fail "the window is ${WIDTH}x${HEIGHT} at $X,$Y: its client area is not 512 x 384 at 486, 272"
click() { xdotool mousemove --window "$WID" $((BORDER + $1)) $((TOP + $2)) click 1; }

click 120 129 # Location of Quake II
sleep 0.3
xdotool key End shift+Home Delete
xdotool type --delay 20 "$QUAKE_FOLDER"
click 300 88  # Falling Damage: off
click 300 104 # Weapons Stay: on
sleep 0.3
click 332 352 # the start picture

wait_for 30 test -f "$WORK/quake two/arguments" || fail "quake2.exe was not started"
exited() { ! kill -0 "$KALVR_PID" 2>/dev/null; }
wait_for 20 exited || fail "kalvr.exe is still running after the start"
status=0
wait "$KALVR_PID" || status=$?
KALVR_PID=
[ "$status" -eq 0 ] || fail "kalvr.exe ended with exit code $status"

# The folder holds a blank and the map name a byte above 0x7F, so both pieces carry their quotes,
# as on Linux.
expected=$(printf '%s\n' +set basedir "\"$QUAKE_FOLDER\"" +set game kalvr +set deathmatch 1 +set dmflags 12 \
  +set timelimit 0 +set fraglimit 0 +map "\"dm$(printf '\xc3\xa9')\"" +set teamplay 0 +set listen 1)
actual=$(cat "$WORK/quake two/arguments")
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "quake2.exe got other arguments"
fi
echo "PASS: kalvr.exe started quake2.exe with each piece whole and ended"

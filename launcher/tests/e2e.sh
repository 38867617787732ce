#!/usr/bin/env bash
# End-to-end: the real kalvr under its own Xvfb; type a folder, flip two options, click the start picture.
set -euo pipefail

KALVR=$(realpath "$1")
WORK=$(mktemp -d)
XVFB_PID=
KALVR_PID=

cleanup() {
  [ -n "$KALVR_PID" ] && kill "$KALVR_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$WORK/kalvr.log" ] && sed 's/^/kalvr: /' "$WORK/kalvr.log" >&2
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

# Xvfb picks a free display itself and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 </dev/null &
XVFB_PID=$!
wait_for 10 test -s "$WORK/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$WORK/display")"

# A fake quake2 that writes its arguments one a line, complete or not at all.
mkdir "$WORK/q2"
cat >"$WORK/q2/quake2" <<'FAKE'
#!/bin/sh
printf '%s\n' "$@" > "$(dirname "$0")/arguments.part" && mv "$(dirname "$0")/arguments.part" "$(dirname "$0")/arguments"
FAKE
chmod +x "$WORK/q2/quake2"

mkdir "$WORK/run"
printf 'arena1 "Arena One"\r\narena2 "Arena Two"\r\n' >"$WORK/run/maps.lst"
(cd "$WORK/run" && exec "$KALVR" </dev/null >"$WORK/kalvr.log" 2>&1) &
KALVR_PID=$!

WID=$(timeout 15 xdotool search --sync --onlyvisible --name "Kalvarine Launcher" | head -n1) || fail "no launcher window"

# No window manager: the pointer gives the keyboard focus, so it stays over the box while typing.
xdotool mousemove --window "$WID" 120 129 click 1
sleep 0.2
xdotool key ctrl+a BackSpace
xdotool type --delay 10 "$WORK/q2"
xdotool mousemove --window "$WID" 279 88 click 1   # Falling Damage: off
xdotool mousemove --window "$WID" 279 104 click 1  # Weapons Stay: on
sleep 0.2
xdotool mousemove --window "$WID" 332 352 click 1  # the start picture

wait_for 15 test -f "$WORK/q2/arguments" || fail "quake2 was not started"
exited() { ! kill -0 "$KALVR_PID" 2>/dev/null; }
wait_for 10 exited || fail "kalvr is still running after the start"
status=0
wait "$KALVR_PID" || status=$?
KALVR_PID=
[ "$status" -eq 0 ] || fail "kalvr ended with exit code $status"

expected=$(printf '%s\n' +set basedir "$WORK/q2" +set game kalvr +set deathmatch 1 +set dmflags 12 \
  +set timelimit 0 +set fraglimit 0 +map arena1 +set teamplay 0 +set listen 1)
actual=$(cat "$WORK/q2/arguments")
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "quake2 got other arguments"
fi
echo "PASS: kalvr started quake2 with +set dmflags 12 and ended"

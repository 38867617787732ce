#!/usr/bin/env bash
# End-to-end: the real kalvr under its own Xvfb: its message boxes as the window manager sees them;
# type a folder, flip two options, click the start picture.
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

# check_dialog BOX OWNER: BOX is a modal dialog of OWNER (of no window when OWNER is empty) that
# offers neither minimise nor maximise.
check_dialog() {
  local props transient hints flags functions decorations
  props=$(xprop -id "$1" WM_TRANSIENT_FOR _MOTIF_WM_HINTS _NET_WM_STATE)
  transient=$(sed -n 's/^WM_TRANSIENT_FOR(WINDOW): window id # //p' <<<"$props")
  if [ -n "$2" ]; then
    [ -n "$transient" ] && [ "$((transient))" -eq "$2" ] || fail "box $1 is not transient for window $2: ${transient:-none}"
  else
    [ -z "$transient" ] || fail "box $1 is transient for $transient"
  fi
  grep -q '_NET_WM_STATE_MODAL' <<<"$props" || fail "box $1 is not modal"
  hints=$(sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p' <<<"$props")
  IFS=', ' read -r flags functions decorations _ <<<"$hints"
  # Functions (1) and decorations (2) are listed, each without "all but" (1), minimise and maximise.
  [ -n "$flags" ] && (((flags & 3) == 3 && (functions & (1 | 8 | 16)) == 0 && (decorations & (1 | 32 | 64)) == 0)) ||
    fail "box $1 may be minimised or maximised: _MOTIF_WM_HINTS ${hints:-none}"
}

# Without maps the launcher says so in a box of its own, before its window exists, and ends.
mkdir "$WORK/nomaps"
: >"$WORK/nomaps/maps.lst"
(cd "$WORK/nomaps" && exec "$KALVR" </dev/null >"$WORK/kalvr.log" 2>&1) &
KALVR_PID=$!
BOX=$(timeout 15 xdotool search --sync --onlyvisible --name '^Error!$' | head -n1) || fail "no \"No maps defined!\" box"
check_dialog "$BOX" ""
xdotool mousemove --window "$BOX" 5 5 key Return
exited() { ! kill -0 "$KALVR_PID" 2>/dev/null; }
wait_for 10 exited || fail "kalvr is still running after the \"No maps defined!\" box"
KALVR_PID=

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

xdotool mousemove --window "$WID" 450 368 click 1  # About
BOX=$(timeout 10 xdotool search --sync --onlyvisible --name '^About$' | head -n1) || fail "no About box"
check_dialog "$BOX" "$WID"
xdotool mousemove --window "$BOX" 5 5 key Return
gone() { ! xdotool search --onlyvisible --name '^About$' >/dev/null 2>&1; }
wait_for 10 gone || fail "Return did not close the About box"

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
echo "PASS: kalvr's boxes are modal dialogs without minimise; it started quake2 with +set dmflags 12 and ended"

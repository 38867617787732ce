#!/usr/bin/env bash
# End-to-end test of the editor: the real torvek window under its own Xvfb, driven with xdotool.
# Usage: bash e2e.sh /path/to/torvek
set -euo pipefail

TORVEK=$(realpath "$1")
WORK=$(mktemp -d)
SHOTS=${TMPDIR:-/tmp}/torvek-e2e-shots
mkdir -p "$SHOTS"
XVFB_PID=""
APP_PID=""

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

shot() { import -window root "$SHOTS/$1.png" 2>/dev/null || true; }
fail() {
  echo "FAIL: $*" >&2
  shot failure
  [ -f "$WORK/app.log" ] && sed 's/^/torvek: /' "$WORK/app.log" >&2
  echo "screenshot: $SHOTS/failure.png" >&2
  exit 1
}

# ---- display

start_display() {
  local n
  for n in $(seq 91 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  done
  fail "no Xvfb display could be started"
}

# ---- the program

# start_app FOLDER: runs torvek with FOLDER as its current folder; sets APP_PID and WID.
start_app() {
  (cd "$1" && exec "$TORVEK" </dev/null >"$WORK/app.log" 2>&1) &
  APP_PID=$!
  WID=$(timeout 15 xdotool search --sync --onlyvisible --name '^Torvek' | head -1) || fail "the main window did not appear"
}

# wait_exit: the program must end by itself within 10 s with exit code 0.
wait_exit() {
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$APP_PID" 2>/dev/null && fail "torvek did not end"
  local code=0
  wait "$APP_PID" || code=$?
  APP_PID=""
  [ "$code" -eq 0 ] || fail "torvek ended with exit code $code"
}

# Without a window manager the keyboard follows the pointer, so keys go where the pointer is.
# (No --sync on mousemove: it waits for a motion that never comes when the pointer is already there.)
keys_to() {
  local window=$1
  shift
  xdotool mousemove --window "$window" 5 5
  sleep 0.1
  xdotool key --delay 60 "$@"
}
# menu_pick LETTER: opens "&File" with Alt+F and, once it is open, picks the entry of that access letter.
menu_pick() {
  keys_to "$WID" alt+f
  sleep 0.3
  xdotool key "$1"
}
click() {
  xdotool mousemove --window "$WID" "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

# wait_window TITLE: the id of a visible window of exactly that title, within 10 s.
wait_window() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1 || fail "no window titled \"$1\""
}

expect_title() {
  local title=""
  for _ in $(seq 50); do
    title=$(xdotool getwindowname "$WID")
    [ "$title" = "$1" ] && return 0
    sleep 0.1
  done
  fail "title is \"$title\", expected \"$1\""
}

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

# open_list: sets LIST_X, LIST_Y (window-relative) and LIST_H of the open drop-down list, the one
# unnamed window on the screen besides the root.
open_list() {
  local root w
  root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --maxdepth 1 --name '^$' 2>/dev/null); do
      [ "$w" -eq "$((root))" ] && continue
      eval "$(xdotool getwindowgeometry --shell "$w")"
      local list_x=$X list_y=$Y
      LIST_H=$HEIGHT
      eval "$(xdotool getwindowgeometry --shell "$WID")"
      LIST_X=$((list_x - X)) LIST_Y=$((list_y - Y))
      return 0
    done
    sleep 0.1
  done
  fail "no drop-down list opened"
}

no_error_box() {
  local box
  box=$(xdotool search --onlyvisible --name '^(Torvek|Error)$' 2>/dev/null | head -1) || true
  [ -z "$box" ] || fail "an error box is open: $(xdotool getwindowname "$box")"
}

# ---- a car file

# make_car FILE: 512 bytes of a running pattern, with a name, slots 1 and 2 present, slots 3 to 5 absent,
# and valid codes in every decoded field so that a save with no edit would write them back unchanged.
make_car() {
  local file=$1 i
  for i in $(seq 0 511); do printf "\\x$(printf %02x $(((i * 7 + 3) % 256)))"; done >"$file"
  put() { printf "$2" | dd of="$file" bs=1 seek="$1" conv=notrunc status=none; }
  put 28 'Test Car\0\0\0\0\0\0\0'
  put 70 '\x01'; put 74 '\x02'; put 78 '\x03'        # engine, suspension, brakes
  put 83 'auto_2b'; put 109 'btck_1c'                 # front and rear wheels
  put 121 '\x10\x27'; put 125 '\xe8\x03'; put 129 '\x00\x00'; put 133 '\xfa\x00'  # armor 1000, 100, 0, 25
  put 137 '\xe8\x03'; put 141 '\xe8\x03'; put 145 '\xe8\x03'; put 149 '\xe8\x03'  # chassis 100 each
  put 165 '\x01'; put 177 '\x02'; put 189 '\x03'      # specials
  put 193 'W'; put 218 'W'; put 243 '\x00'; put 268 'w'; put 293 '\x00'
}

# ---- a. start, title, About, Exit

start_display
start_app "$WORK"
expect_title "Torvek .50b"
shot started
keys_to "$WID" alt+a
ABOUT=$(wait_window "Information")
shot about
check_dialog "$ABOUT" "$WID"
keys_to "$ABOUT" Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 && fail "Return did not close the About box"
keys_to "$WID" Escape
sleep 0.3
kill -0 "$APP_PID" 2>/dev/null || fail "Escape closed the window"
menu_pick x
wait_exit
echo "ok: title, About box as a modal dialog of the window, Escape, Exit"

# ---- b. open a car file; a list and a size group by keys, Max All armor, weapons in slots 1 and 2; save

CARS="$WORK/cars"
mkdir -p "$CARS"
make_car "$CARS/e2ecar.vcf"
cp "$CARS/e2ecar.vcf" "$WORK/before.vcf"

start_app "$CARS"
menu_pick o
OPEN=$(wait_window "Open")
sleep 0.3
xdotool mousemove --window "$OPEN" 5 5
xdotool type --delay 60 "e2ecar.vcf"
xdotool key Return
expect_title "Torvek .50b - [Test Car]"
no_error_box
shot opened

# Places in the window: the menu bar (25) and two tab rows (38) stand above the page, whose
# client area starts at (2, 65). The row of the selected tab is the one next to the page.
click 230 137   # Engine at (152, 60): its list of four opens below the box
open_list
[ "$LIST_X" -eq 154 ] && [ "$LIST_Y" -eq 149 ] || fail "the Engine list opened at $LIST_X,$LIST_Y, not below its box"
ROWS4_H=$LIST_H
xdotool key Escape
sleep 0.3
xdotool key Down   # the closed list steps from the file's engine 01 to 02
sleep 0.3
click 158 52    # "Wheels", in the front row
click 160 161   # FrontSizeb at (128, 72) in the front group: 14 inches, as the file has it
xdotool key Right
sleep 0.3
shot wheels
click 265 52    # "Armor", in the front row
click 367 85    # "Max All" at (328, 8) on the page
shot armor
click 318 36    # "Wepns/Paint", in the back row
click 210 141   # Wepn1 at (128, 64): 16 of its 43 entries show, each row as high as the Engine list's
open_list
shot weapon-list
rows=$(((LIST_H - 2) * 4 / (ROWS4_H - 2)))
[ $(((LIST_H - 2) * 4 % (ROWS4_H - 2))) -eq 0 ] && [ "$rows" -eq 16 ] ||
  fail "the Wepn1 list shows $rows rows ($LIST_H px; four rows take $ROWS4_H), not 16 of 43"
xdotool key --delay 100 Down Return
sleep 0.3
click 210 189   # Wepn2 at (128, 112)
xdotool key --delay 100 Down Return
sleep 0.3
shot weapons
menu_pick s
for _ in $(seq 50); do cmp -s "$CARS/e2ecar.vcf" "$WORK/before.vcf" || break; sleep 0.1; done
no_error_box

# Expected: the file as it was, but for the engine code 02, the front size letter "c" (15 inches),
# the four armor words (6553 stored as 65530), and slots 1 and 2's weapon files, now the second
# weapon's "tmheavy.gdf" padded with zero bytes.
cp "$WORK/before.vcf" "$WORK/expected.vcf"
expect() { printf "$2" | dd of="$WORK/expected.vcf" bs=1 seek="$1" conv=notrunc status=none; }
expect 70 '\x02'
expect 89 'c'
for offset in 121 125 129 133; do expect "$offset" '\xfa\xff'; done
expect 205 'tmheavy.gdf\0\0'
expect 230 'tmheavy.gdf\0\0'
[ "$(stat -c %s "$CARS/e2ecar.vcf")" -eq 512 ] || fail "the saved file is not 512 bytes long"
if ! cmp -l "$WORK/expected.vcf" "$CARS/e2ecar.vcf" >"$WORK/diff.txt"; then
  echo "offset (1-based), expected, saved (octal):" >&2
  head -40 "$WORK/diff.txt" >&2
  fail "the saved bytes differ from the expected ones"
fi
menu_pick x
wait_exit
echo "ok: open, list keys, size arrow key, Max All, 16-row weapon list, weapon picks, save"

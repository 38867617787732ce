#!/usr/bin/env bash
# End-to-end under wine: torvek.exe at 120 DPI, the density the form's places are given in, read
# from outside by a probe of the test's own and driven with xdotool: the window, its pages and
# controls at their places, the open lists' rows, a car file opened through the real open dialog,
# a list and a size group by keys, Max All and the spin boxes, a weapon picked, Save, the saved
# bytes, Save As's question; About, Escape, a missing file, Exit and Close.
# Runs in the wine session scripts/test sets up: its WINEPREFIX, its server and its Xvfb DISPLAY.
set -euo pipefail

TORVEK=$(realpath "$1")
PROBE=$(realpath "$2")
WORK=$(mktemp -d)
APP_PID=

set_dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1; }

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  set_dpi 96  # the density the launcher's test, in the same session, relies on
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$WORK/torvek.log" ] && sed 's/^/torvek: /' "$WORK/torvek.log" >&2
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

# ---- reading the window

TITLE="Torvek .50b"
# Fields of a control line: class, text, style, place in its parent (left,top,width,height), place
# on the screen (left,top), visible, parent's number, own number, what its kind tells.
probe() { wine "$PROBE" "$TITLE" 2>/dev/null | tr -d '\r' >"$WORK/probe.txt" || fail "the probe found no window \"$TITLE\""; }
visible() { awk -F'\t' -v c="$1" -v t="${2-}" '$1 == "control" && $2 == c && $7 == 1 && (t == "" || $3 == t)' "$WORK/probe.txt"; }
# centre CLASS TEXT [N]: the screen point in the middle of the Nth visible control of that class and text.
centre() {
  visible "$1" "$2" | awk -F'\t' -v n="${3:-1}" 'NR == n { split($5, s, ","); split($6, p, ","); print p[1] + int(s[3] / 2), p[2] + int(s[4] / 2) }'
}
click() {
  [ $# -eq 2 ] || fail "nothing to click"
  xdotool mousemove "$1" "$2" click 1
  sleep 0.4
}
# The open drop-down list's rows: its inside height over its rows' height.
list_rows() {
  local line
  line=$(wine "$PROBE" --list 2>/dev/null | tr -d '\r' | head -n1)
  [ -n "$line" ] || fail "no drop-down list is open"
  awk -F'\t' '{ print $3 / $2 }' <<<"$line"
}
titled() { [ "$(xdotool getwindowname "$WID")" = "$1" ]; }
expect_title() {
  wait_for 10 titled "$1" || fail "the title is \"$(xdotool getwindowname "$WID")\", not \"$1\""
  TITLE=$1
}
# find_window PATTERN: sets FOUND to the first visible window whose name matches. A window that
# closes while xdotool looks at it stops the search with an X error, so callers poll this.
find_window() { FOUND=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$FOUND" ]; }
wait_window() {
  wait_for 10 find_window "^$1\$" || fail "no window titled \"$1\""
  echo "$FOUND"
}
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# ---- a car file: a running pattern, a name, valid codes in every field, weapon slots 1 and 2 only

CAR="$WORK/cars/e2e car.vcf"
mkdir -p "$WORK/cars" "$WORK/run"
for i in $(seq 0 511); do printf "\\x$(printf %02x $(((i * 7 + 3) % 256)))"; done >"$CAR"
put() { printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
put "$CAR" 28 'Test Car\0\0\0\0\0\0\0'
put "$CAR" 70 '\x01'; put "$CAR" 74 '\x02'; put "$CAR" 78 '\x03'
put "$CAR" 83 'auto_2b'; put "$CAR" 109 'btck_1c'
for offset in 121 125 129 133 137 141 145 149; do put "$CAR" "$offset" '\xe8\x03'; done
put "$CAR" 165 '\x01'; put "$CAR" 177 '\x02'; put "$CAR" 189 '\x03'
put "$CAR" 193 'W'; put "$CAR" 218 'W'; put "$CAR" 243 '\x00'; put "$CAR" 268 '\x00'; put "$CAR" 293 '\x00'
cp "$CAR" "$WORK/before.vcf"
CAR_NAME=$(winepath -w "$CAR" 2>/dev/null)

# ---- start: the title, the window's frame, size and place

set_dpi 120
cp "$TORVEK" "$WORK/run/torvek.exe"
(cd "$WORK/run" && exec wine torvek.exe </dev/null >"$WORK/torvek.log" 2>&1) &
APP_PID=$!
wait_for 30 find_window '^Torvek' || fail "no editor window"
WID=$FOUND
expect_title "Torvek .50b"
probe

# A caption, a system menu and a minimise box; no maximise box and no sizing border. The client
# area is the form's 424 x 320 at 120 DPI, and the window stands in the middle of the 1024 x 768 screen.
IFS=$'\t' read -r _ style client _ outer < <(grep '^window' "$WORK/probe.txt")
(((0x$style & 0x00C80000) == 0x00C80000 && (0x$style & 0x00020000) && !(0x$style & 0x00050000))) ||
  fail "the window's style is $style: not a fixed single border with system menu and minimise box only"
[ "$client" = "424,320" ] || fail "the client area is $client, not 424,320"
IFS=, read -r left top right bottom <<<"$outer"
((left + right >= 1023 && left + right <= 1025 && top + bottom >= 767 && top + bottom <= 769)) ||
  fail "the window at $outer is not centred on the screen"

# The multi-line tab control fills the client area, in two rows, the first page in front.
tabs=$(visible SysTabControl32)
[ "$(cut -f5 <<<"$tabs")" = "0,0,424,320" ] || fail "the tab control is at $(cut -f5 <<<"$tabs"), not 0,0,424,320"
(((0x$(cut -f4 <<<"$tabs") & 0x0200))) || fail "the tab control is not multi-line"
[ "$(cut -f10 <<<"$tabs")" = "rows=2 selected=0" ] || fail "the tabs: $(cut -f10 <<<"$tabs"), not two rows and the first in front"
visible Static Engine | grep -q . || fail "the Performance page is not in front"

# Every control on its page: what each page window holds, in its keyboard order, with the texts
# it shows at start: the first entry of every list, 0 in every spin box.
pages=$(awk -F'\t' '
  $1 == "control" && $2 == "TorvekPage" { page[$9] = 1 }
  $1 == "control" && ($8 in page) { held[$8] = held[$8] " " $2 (length($3) ? ":" $3 : "") }
  END { for (p in held) print substr(held[p], 2) }' "$WORK/probe.txt" | sort)
expected_pages=$(sort <<'PAGES'
Static:Engine Static:Suspension Static:Brakes ComboBox:00 - 261ci 6 cyl ComboBox:00 - Stock ComboBox:00 - 4-Wheel Drum
Button:Front Wheels Static:Style Static:Size ComboBox:Courchelle Button:13" Button:14" Button:15" Button:16" Button:Rear Wheels Static:Style Static:Size Button:13" Button:14" Button:15" Button:16" ComboBox:Courchelle
Static:Front Static:Left Static:Right Static:Rear Edit:0 msctls_updown32 Edit:0 msctls_updown32 Edit:0 msctls_updown32 Edit:0 msctls_updown32 Button:Min All Button:Max All
Static:Front Static:Left Static:Right Static:Rear Edit:0 msctls_updown32 Edit:0 msctls_updown32 Edit:0 msctls_updown32 Edit:0 msctls_updown32 Button:Max All Button:Min All
Static:Special 1 Static:Special 2 Static:Special 3 ComboBox:00-None ComboBox:00-None ComboBox:00 - None
Static:Paintjob Static:Weapon 1 Static:Weapon 2 Static:Weapon 3 Static:Weapon 4 Static:Weapon 5 ComboBox:420LG Wagon brown ComboBox:7.62mm Machine Gun ComboBox:7.62mm Machine Gun ComboBox:7.62mm Machine Gun ComboBox:7.62mm Machine Gun ComboBox:7.62mm Machine Gun
PAGES
)
[ "$pages" = "$expected_pages" ] || { diff <(echo "$expected_pages") <(echo "$pages") >&2; fail "the pages hold other controls"; }

# Places in their page at 120 DPI are the form's pixels; a group box's controls are placed from its corner.
while IFS='|' read -r class text place; do
  actual=$(awk -F'\t' -v c="$class" -v t="$text" '$1 == "control" && $2 == c && $3 == t { print $5; exit }' "$WORK/probe.txt")
  [ "$actual" = "$place" ] || fail "$class \"$text\" is at ${actual:-nowhere}, not $place"
done <<'PLACES'
Static|Suspension|40,128,98,20
Static|Paintjob|40,24,69,20
Static|Weapon 5|32,256,83,20
Static|Rear|182,234,41,20
Button|Max All|328,8,75,25
Button|Min All|8,8,75,25
Button|Front Wheels|24,16,361,105
Button|Rear Wheels|24,144,361,105
Button|16"|264,88,41,17
PLACES

# ---- the open lists show their rows; Escape after arrowing through one changes nothing

click $(centre ComboBox "" 1)   # Engine: four entries, four rows
[ "$(list_rows)" = 4 ] || fail "the Engine list shows $(list_rows) rows, not 4"
xdotool key Escape
sleep 0.3

# ---- open a car file through the open dialog, typing its path

xdotool key alt+f
sleep 0.3
xdotool key o
wait_window Open >/dev/null
sleep 0.5
xdotool type --delay 20 "$CAR_NAME"
xdotool key Return
expect_title "Torvek .50b - [Test Car]"
gone Error || fail "opening the car file showed an error"

# ---- a closed list steps by its arrow keys; a size group moves its check by them

# The tabs stand four in the row next to the page, which holds the front tab, and two above it;
# each tab is a quarter of the width.
IFS=, read -r tabsLeft tabsTop <<<"$(cut -f6 <<<"$tabs")"
tab() { click $((tabsLeft + 54 + 105 * $1)) $((tabsTop + ($2 == 0 ? 26 : 9))); probe; }

click $(centre ComboBox "" 1)   # Engine, opened and closed again: the file's 01 becomes 02
xdotool key Escape
sleep 0.3
xdotool key Down
sleep 0.3
tab 1 0   # Wheels
click $(centre Button '14"' 1)   # the front size, as the file has it; the arrow key moves the check on
xdotool key Right
sleep 0.3
probe
[ "$(visible Button | awk -F'\t' '$3 ~ /"$/ { printf "%s ", substr($10, 7) }')" = "0 0 1 0 0 0 1 0 " ] ||
  fail "the size buttons are $(visible Button | awk -F'\t' '$3 ~ /"$/ { printf "%s ", substr($10, 7) }'): not 15 inches on both axles"

# ---- the Armor page: Max All, then the spin boxes' keys and arrows

tab 2 0
visible Button "Max All" | grep -q . || fail "the Armor page did not come to the front"
click $(centre Button "Max All")
probe
[ "$(visible Edit | cut -f3 | tr '\n' ' ')" = "6553 6553 6553 6553 " ] ||
  fail "after Max All the armor boxes show $(visible Edit | cut -f3 | tr '\n' ' ')"
click $(centre Edit 6553 2)   # armorL takes no typing, but its arrow keys step and stop at the limit
xdotool key --delay 60 End 7 BackSpace Up Down
IFS=' ' read -r x y <<<"$(centre msctls_updown32 "" 3)"   # armorR's lower arrow
click "$x" $((y + 6))
click $(centre Edit 6553 1)   # armorF takes typing; out of the limits it is clamped when it loses the focus
xdotool key --delay 60 End BackSpace BackSpace BackSpace BackSpace 9 9 9 9 9
sleep 0.3
probe
[ "$(visible Edit | cut -f3 | tr '\n' ' ')" = "99999 6528 6528 6553 " ] ||
  fail "the armor boxes show $(visible Edit | cut -f3 | tr '\n' ' '), not 99999 6528 6528 6553"
xdotool key Tab
sleep 0.3
probe
[ "$(visible Edit | cut -f3 | head -n1)" = 6553 ] || fail "armorF shows $(visible Edit | cut -f3 | head -n1) after losing the focus"

# ---- the weapon lists: Wepn1 arrowed through and escaped, Wepn2 picked

tab 1 1   # Wepns/Paint
visible Static Paintjob | grep -q . || fail "the Wepns/Paint page did not come to the front"
click $(centre ComboBox "" 2)   # Wepn1: 16 of its 43 entries show
[ "$(list_rows)" = 16 ] || fail "the Wepn1 list shows $(list_rows) rows, not 16"
xdotool key --delay 100 Down Down Escape
sleep 0.3
click $(centre ComboBox "" 3)   # Wepn2
xdotool key --delay 100 Down Return
sleep 0.3
probe
[ "$(visible ComboBox | sed -n '2,3p' | cut -f10 | tr '\n' ' ')" = "entries=43 selected=0 entries=43 selected=1 " ] ||
  fail "Wepn1 and Wepn2 show $(visible ComboBox | sed -n '2,3p' | cut -f10 | tr '\n' ' ')"

# ---- save, and compare the bytes

xdotool key alt+f
sleep 0.3
xdotool key s
wait_for 10 bash -c '! cmp -s "$0" "$1"' "$CAR" "$WORK/before.vcf" || fail "Save wrote nothing"
gone Error && gone Torvek || fail "saving showed an error"
# The file as it was, but for the engine code 02, the front size letter "c" (15 inches), the four
# armor words (6553 stored as 65530, 6528 as 65280) and slot 2's weapon file, now the second
# weapon's "tmheavy.gdf" padded with zero bytes. Slot 1 went back as it was read.
cp "$WORK/before.vcf" "$WORK/expected.vcf"
put "$WORK/expected.vcf" 70 '\x02'
put "$WORK/expected.vcf" 89 'c'
put "$WORK/expected.vcf" 121 '\xfa\xff'
put "$WORK/expected.vcf" 125 '\x00\xff'
put "$WORK/expected.vcf" 129 '\x00\xff'
put "$WORK/expected.vcf" 133 '\xfa\xff'
put "$WORK/expected.vcf" 230 'tmheavy.gdf\0\0'
if ! cmp -l "$WORK/expected.vcf" "$CAR" >"$WORK/diff.txt"; then
  echo "offset (1-based), expected, saved (octal):" >&2
  head -40 "$WORK/diff.txt" >&2
  fail "the saved bytes differ from the expected ones"
fi

# Save As starts from the opened file and asks before replacing it; No, then Cancel, writes nothing.
cp "$CAR" "$WORK/saved.vcf"
xdotool key alt+f
sleep 0.3
xdotool key a
wait_window "Save As" >/dev/null
sleep 0.5
xdotool key Return
wait_window Error >/dev/null   # the question's caption under wine
xdotool key n
sleep 0.5
xdotool key Escape
wait_for 10 gone "Save As" || fail "Escape did not cancel the save dialog"
cmp -s "$CAR" "$WORK/saved.vcf" || fail "a cancelled Save As changed the file"

# ---- About, Escape, a missing file, Exit

xdotool key alt+a
wait_window Information >/dev/null
xdotool key Return
wait_for 10 gone Information || fail "Return did not close the About box"
xdotool key Escape
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "Escape closed the window"

xdotool key alt+f
sleep 0.3
xdotool key o
wait_window Open >/dev/null
sleep 0.5
xdotool type --delay 20 "$(winepath -w "$WORK/cars" 2>/dev/null)\\no such car.vcf"
xdotool key Return
wait_window Error >/dev/null
xdotool key Return
wait_for 10 gone Error || fail "Return did not close the error box"
expect_title "Torvek .50b - [Test Car]"

# end_with KEYS...: the keys end the program, with exit code 0.
exited() { ! kill -0 "$APP_PID" 2>/dev/null; }
end_with() {
  xdotool key --delay 300 "$@"
  wait_for 20 exited || fail "torvek.exe is still running after $*"
  local status=0
  wait "$APP_PID" || status=$?
  APP_PID=
  [ "$status" -eq 0 ] || fail "torvek.exe ended with exit code $status after $*"
}
end_with alt+f x

# The system menu's Close, which the close box sends too, ends it as well, also with an unsaved edit.
(cd "$WORK/run" && exec wine torvek.exe </dev/null >"$WORK/torvek.log" 2>&1) &
APP_PID=$!
wait_for 30 find_window '^Torvek' || fail "no editor window"
WID=$FOUND
TITLE="Torvek .50b"
tab 2 0
click $(centre Button "Max All")
end_with alt+F4
echo "PASS: torvek.exe's window, pages, lists, size group, spin boxes, open, save, save as, About, Escape, Exit and Close under wine"

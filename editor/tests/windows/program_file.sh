#!/usr/bin/env bash
# What the built torvek.exe carries, read back from the file with icoutils: its version record and
# its icon of two images, and the DLLs it needs, which must all be Windows' own.
set -euo pipefail

EXE=$1
failures=0
expect() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected '$2', got '$3'" >&2
    failures=$((failures + 1))
  fi
}

# The record's strings are UTF-16, each value after its key, which follows its lengths.
record=$(wrestool -x --raw -t 16 "$EXE" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' | grep -v '^$')
value() { awk -v key="$1" 'found { print; exit } $0 ~ key "$" { found = 1 }' <<<"$record"; }
while IFS='|' read -r key wanted; do
  expect "$key" "$wanted" "$(value "$key")"
done <<'RECORD'
ProductName|torvek
InternalName|torvek
OriginalFilename|torvek.exe
FileVersion|0.50
ProductVersion|0.50
RECORD

# One icon: the car in 16 and in 256 colours, 32 x 32 each.
expect "icon resources" 1 "$(wrestool -l -t 14 "$EXE" | wc -l)"
expect "icon images" "--icon --index=1 --width=32 --height=32 --bit-depth=4 --palette-size=16
--icon --index=2 --width=32 --height=32 --bit-depth=8 --palette-size=256" "$(wrestool -x -t 14 "$EXE" | icotool -l - | sort)"

# Linked statically: no run-time DLL of the compiler's.
expect "DLLs that are not Windows' own" "" "$(x86_64-w64-mingw32-objdump -p "$EXE" | awk '/DLL Name:/ { print $3 }' |
  grep -viE '^(kernel32|user32|gdi32|comctl32|comdlg32|msvcrt)\.dll$' || true)"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: version record, icon and DLLs of $(basename "$EXE")"

#!/usr/bin/env bash
# What the built kalvr.exe carries, read back from the file: the version record, the window
# icon's two images and the sizes of the two pictures (with icoutils), and the DLLs it needs,
# which must all be Windows' own.
set -euo pipefail

EXE=$1
failures=0
check() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected '$2', got '$3'" >&2
    failures=$((failures + 1))
  fi
}

# The strings of the version record are UTF-16; each key's value follows it after a NUL or two.
version_value() {
  wrestool -x --raw -t 16 "$EXE" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' |
    awk -v key="$1" 'found && length($0) { print; exit } $0 ~ key "$" { found = 1 }'
}
check ProductName kalvr "$(version_value ProductName)"
check InternalName kalvr "$(version_value InternalName)"
check OriginalFilename kalvr.exe "$(version_value OriginalFilename)"
check FileVersion 1.00 "$(version_value FileVersion)"
check ProductVersion 1.00 "$(version_value ProductVersion)"
check CompanyName "The Kalvarine Team" "$(version_value CompanyName)"

# One icon, two 32 x 32 images: 16 colours (4 bits) and 256 colours (8 bits).
icons=$(wrestool -x -t 14 "$EXE" | icotool -l - | sort)
check "icon images" "--icon --index=1 --width=32 --height=32 --bit-depth=4 --palette-size=16
--icon --index=2 --width=32 --height=32 --bit-depth=8 --palette-size=256" "$icons"
check "icon resources" 1 "$(wrestool -l -t 14 "$EXE" | wc -l)"

# A bitmap resource starts with its header: width, height, planes and bits a pixel.
bitmap_size() {
  wrestool -x --raw -t 2 -n "$1" "$EXE" | head -c 16 | od -An -v -tu1 | tr -s ' \n' ' ' |
    awk '{ print $5 + 256 * $6 + 65536 * $7 "x" $9 + 256 * $10 + 65536 * $11 "x" $15 + 256 * $16 }'
}
check "background picture" 512x384x24 "$(bitmap_size 101)"
check "start picture" 105x33x24 "$(bitmap_size 102)"

# Linked statically: nothing from the compiler (libwinpthread-1.dll, libstdc++-6.dll) is needed.
foreign=$(x86_64-w64-mingw32-objdump -p "$EXE" | awk '/DLL Name:/ { print $3 }' |
  grep -viE '^(kernel32|user32|gdi32|comctl32|comdlg32|uxtheme|shell32|advapi32|msvcrt)\.dll$' || true)
check "DLLs that are not Windows' own" "" "$foreign"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: version record, icon, pictures and DLLs of $(basename "$EXE")"

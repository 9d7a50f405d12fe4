#!/usr/bin/env bash
# Checks one release zip made by scripts/dist.sh: exactly the four files in a folder "Hushpane",
# binaries with no debug sections and a version resource naming them, the exe's manifest, the
# default Uenroll.dat, a read-me in both languages, and imports that XP SP3 and Server 2003 have.
# Usage: scripts/check-dist.sh x64|x86   Prints one "PASS"/"FAIL" line per check.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=$1
case "$arch" in
    x64) objdump=x86_64-w64-mingw32-objdump ;;
    x86) objdump=i686-w64-mingw32-objdump ;;
    *) echo "usage: $0 x64|x86" >&2; exit 2 ;;
esac
version=$(sed -nE 's/^project\(Hushpane VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
zip_path="$root/dist/Hushpane-$version-$arch.zip"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
failed=0

check() {
    local name=$1; shift
    if "$@"; then echo "PASS $arch zip: $name"; else echo "FAIL $arch zip: $name"; failed=1; fi
}

holds_exactly_the_release_files() {
    local listed expected
    listed=$(unzip -Z1 "$zip_path" | sort) || return 1
    expected=$(printf '%s\n' Hushpane/Hushpane.exe Hushpane/HushpaneEng.dll Hushpane/ReadMe.txt \
        Hushpane/Uenroll.dat)
    [ "$listed" = "$expected" ] || { echo "  holds: $listed" >&2; return 1; }
    unzip -q "$zip_path" -d "$unpacked"
}

has_no_debug_sections() {
    ! "$objdump" -h "$unpacked/Hushpane/$1" | grep -qE '\.debug|\.stab'
}

# The resource holds its strings in UTF-16; the file names itself as OriginalFilename.
has_version_resource() {
    local strings
    strings=$(strings -el "$unpacked/Hushpane/$1")
    grep -qx VS_VERSION_INFO <<<"$strings" &&
        grep -A1 -x OriginalFilename <<<"$strings" | grep -qx "$1" &&
        grep -A1 -x ProductVersion <<<"$strings" | grep -qx "$version"
}

keeps_its_manifest() {
    grep -q 'Microsoft.Windows.Common-Controls' "$unpacked/Hushpane/Hushpane.exe"
}

holds_the_default_settings() {
    cmp -s "$unpacked/Hushpane/Uenroll.dat" "$root/build/$arch/bin/Uenroll.dat"
}

has_both_read_mes() {
    local readme="$unpacked/Hushpane/ReadMe.txt"
    grep -q '【中文】' "$readme" && grep -q '\[English\]' "$readme" && ! grep -q '@[A-Z]*@' "$readme"
}

check "holds Hushpane.exe, HushpaneEng.dll, Uenroll.dat and ReadMe.txt" holds_exactly_the_release_files
for file in Hushpane.exe HushpaneEng.dll; do
    check "$file has no debug sections" has_no_debug_sections "$file"
    check "$file has its version resource" has_version_resource "$file"
done
check "Hushpane.exe keeps its manifest" keeps_its_manifest
check "Uenroll.dat is the default one" holds_the_default_settings
check "ReadMe.txt is in Chinese and English" has_both_read_mes
if [ -f "$unpacked/Hushpane/Hushpane.exe" ]; then
    "$root/scripts/check-imports.sh" "$arch" "$unpacked/Hushpane/Hushpane.exe" \
        "$unpacked/Hushpane/HushpaneEng.dll" | sed "s/^\(PASS\|FAIL\) $arch:/\1 $arch zip:/" || failed=1
fi
exit $failed

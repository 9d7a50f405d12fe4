#!/usr/bin/env bash
# Checks that Windows files can load on the oldest systems we ship for: every import must be
# exported by name on Windows XP SP3 (x86) or Server 2003 / XP x64 (x64), as listed in
# tests/compat/exports/, and the PE header must not ask for a newer system. A missing import
# stops the loader before our code runs, so nothing at run time could report it.
# Usage: scripts/check-imports.sh x64|x86 FILE...
# Prints one "PASS"/"FAIL" line per file and check; what fails is listed below its line.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:-}
case "$arch" in
    x64) objdump=x86_64-w64-mingw32-objdump; newest=5.2; system="Server 2003 / XP x64" ;;
    x86) objdump=i686-w64-mingw32-objdump; newest=5.1; system="XP SP3" ;;
    *) echo "usage: $0 x64|x86 FILE..." >&2; exit 2 ;;
esac
shift
exports="$root/tests/compat/exports"
failed=0

report() {
    local status=$1 what=$2 details=$3
    echo "$status $arch: $what"
    [ -n "$details" ] && sed 's/^/  /' <<<"$details" >&2
    [ "$status" = PASS ] || failed=1
}

# comctl32 6.0 exports the window-subclass functions by name; XP's system32 comctl32 5.82 only
# by ordinal. The loader binds a file to 6.0 only when its embedded manifest asks for it.
asks_for_common_controls_6() {
    grep -aqE 'name="Microsoft\.Windows\.Common-Controls"[^>]*version="6\.' "$1"
}

# Prints one line per import that the target system lacks, from `objdump -p` on stdin.
missing_imports() {
    local manifest=$1
    awk -v arch="$arch" -v target="$system" -v manifest="$manifest" '
        FNR == 1 && FILENAME != "-" {
            dll = FILENAME; sub(/.*\//, "", dll); sub(/\.txt$/, ".dll", dll); listed[dll] = 1
        }
        FILENAME != "-" {
            if ($0 ~ /^#/ || NF == 0) next
            if (NF == 1 || $2 == arch || $2 == "v6") exported[dll, $1] = (NF == 1 ? "" : $2)
            next
        }
        /^The Import Tables/ { in_imports = 1; next }
        /^The / { in_imports = 0 }
        !in_imports { next }
        /DLL Name:/ { dll = tolower($3); next }
        /^\t[0-9a-f]+\t/ {
            if (!(dll in listed)) { unlisted[dll] = 1; next }
            if (NF < 3 || $3 == "<none>") {
                print dll " ordinal " $2 ": imported by ordinal, which we accept from no DLL"
            } else if (!((dll, $3) in exported)) {
                print dll " " $3 ": not exported by name on " target
            } else if (exported[dll, $3] == "v6" && !manifest) {
                print dll " " $3 ": exported by name only by comctl32 6, which no manifest asks for"
            }
        }
        END { for (d in unlisted) print d ": no export list for this DLL in tests/compat/exports" }
    ' "$exports"/*.txt - | LC_ALL=C sort
}

# Hushpane.exe loads some system DLLs at the first call into them. MinGW's delay-load thunks
# leave no PE delay-import table for objdump to show, so those imports are taken from the
# .def files the link uses, in the form of objdump's import table.
delay_loaded_imports() {
    local def dll
    [ "$(basename "$1")" = Hushpane.exe ] || return 0
    echo "The Import Tables (delay-loaded, from app/win32/delayload)"
    for def in "$root"/app/win32/delayload/*.def; do
        dll=$(awk '$1 == "LIBRARY" { print $2 }' "$def")
        printf '\tDLL Name: %s\n' "$dll"
        awk 'listing { sub(/@[0-9]+$/, "", $1); printf "\t0\t    0  %s\n", $1 } $1 == "EXPORTS" { listing = 1 }' "$def"
    done
}

# Prints the header fields that ask for a system newer than the target, from `objdump -p`.
newer_header_fields() {
    awk -v newest="$newest" '
        $1 == "MajorOSystemVersion" { os = $2 } $1 == "MinorOSystemVersion" { os = os "." $2 }
        $1 == "MajorSubsystemVersion" { sub_ = $2 } $1 == "MinorSubsystemVersion" { sub_ = sub_ "." $2 }
        function newer(v,   a, b) {
            split(v, a, "."); split(newest, b, ".")
            return a[1] + 0 > b[1] + 0 || (a[1] + 0 == b[1] + 0 && a[2] + 0 > b[2] + 0)
        }
        END {
            if (os == "" || sub_ == "") { print "no version fields in the PE header"; exit }
            if (newer(os)) print "OperatingSystemVersion " os " is newer than " newest
            if (newer(sub_)) print "SubsystemVersion " sub_ " is newer than " newest
        }'
}

for file in "$@"; do
    name=$(basename "$file")
    if ! headers=$("$objdump" -p "$file" 2>&1); then
        report FAIL "$name loads on $system" "$headers"
        continue
    fi
    manifest=0
    asks_for_common_controls_6 "$file" && manifest=1
    # A check that cannot run fails rather than passing on an empty list.
    missing=$(missing_imports "$manifest" < <(echo "$headers"; delay_loaded_imports "$file")) ||
        missing+=$'\n'"the import check did not run"
    report "$([ -z "$missing" ] && echo PASS || echo FAIL)" \
        "$name imports only what $system exports" "$missing"
    newer=$(newer_header_fields <<<"$headers") || newer+=$'\n'"the header check did not run"
    report "$([ -z "$newer" ] && echo PASS || echo FAIL)" \
        "$name PE header asks for Windows $newest or older" "$newer"
done
exit $failed

#!/usr/bin/env bash
# Checks the shipped Windows files of one build: they import system DLLs only (nothing needs
# to ship beside them), the hook library exports SetHook under its plain name, and both load on the
# oldest Windows we ship for (scripts/check-imports.sh).
# Usage: scripts/check-binaries.sh x64|x86   Prints one "PASS"/"FAIL" line per check.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=$1
case "$arch" in
    x64) objdump=x86_64-w64-mingw32-objdump ;;
    x86) objdump=i686-w64-mingw32-objdump ;;
    *) echo "usage: $0 x64|x86" >&2; exit 2 ;;
esac
bin="$root/build/$arch/bin"
# DLLs every Windows has; names compare without regard to case, as Windows does.
system_dlls='^(kernel32|user32|gdi32|shell32|advapi32|ole32|oleaut32|comctl32|comdlg32|psapi|winmm|msvcrt|shlwapi|uxtheme|imm32|version)\.dll$'
failed=0

check() {
    local name=$1; shift
    if "$@"; then echo "PASS $arch: $name"; else echo "FAIL $arch: $name"; failed=1; fi
}

imports_system_only() {
    local file=$1 dll
    [ -f "$file" ] || return 1
    for dll in $("$objdump" -p "$file" | awk '/DLL Name:/ {print $3}'); do
        if ! [[ "${dll,,}" =~ $system_dlls ]]; then
            echo "  $file imports $dll" >&2
            return 1
        fi
    done
}

exports_plain_sethook() {
    local table
    table=$("$objdump" -p "$bin/HushpaneEng.dll") || return 1
    grep -qE '^[[:space:]]+\[[[:space:]]*[0-9]+\][[:space:]]+SetHook$' <<<"$table"
}

# The DLLs app/win32/delayload names are loaded at the first call, off the way to the tray icon;
# a call left out of their .def files would bring its DLL back into the start-up.
loads_late_what_it_can() {
    local imported def dll
    imported=$("$objdump" -p "$bin/Hushpane.exe" | awk '/DLL Name:/ {print tolower($3)}') || return 1
    for def in "$root"/app/win32/delayload/*.def; do
        dll=$(awk '$1 == "LIBRARY" { print tolower($2) }' "$def")
        if grep -qx "$dll" <<<"$imported"; then
            echo "  Hushpane.exe imports $dll at start" >&2
            return 1
        fi
    done
}

check "Hushpane.exe imports system DLLs only" imports_system_only "$bin/Hushpane.exe"
check "Hushpane.exe loads the delay-loaded DLLs at first use" loads_late_what_it_can
check "HushpaneEng.dll imports system DLLs only" imports_system_only "$bin/HushpaneEng.dll"
check "HushpaneEng.dll exports SetHook undecorated" exports_plain_sethook
"$root/scripts/check-imports.sh" "$arch" "$bin/Hushpane.exe" "$bin/HushpaneEng.dll" || failed=1
exit $failed

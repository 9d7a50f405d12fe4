#!/usr/bin/env bash
# Builds the native logic and tests, and the Windows x64 and x86 programs with their tests.
# Usage: scripts/build.sh [native|x64|x86]...   (all three by default)
# BUILD_TARGETS="Hushpane HushpaneEng" builds only those targets (everything by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

configure_and_build() {
    local name=$1; shift
    cmake -S "$root" -B "$root/build/$name" -DCMAKE_BUILD_TYPE=Release -DHUSHPANE_BUILD_TESTS=ON "$@" >/dev/null
    # shellcheck disable=SC2086 # a list of target names
    cmake --build "$root/build/$name" -j "$jobs" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(native x64 x86)
for t in "${targets[@]}"; do
    case "$t" in
        native) configure_and_build native ;;
        x64) configure_and_build x64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x64.cmake" ;;
        x86) configure_and_build x86 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86.cmake" ;;
        *) echo "unknown build: $t" >&2; exit 2 ;;
    esac
done

#!/usr/bin/env bash
# Installs what is missing, builds all three builds and runs every test layer:
#   1. native unit tests (the logic against fakes),
#   2. checks of the shipped x64 and x86 files and of the release zips,
#   3. Windows-side tests of the Win32 adapters and the hook library, under Wine,
#   4. end-to-end tests of the real program under Wine and Xvfb.
# Ends with one line "N passed, M failed" and exits non-zero on any failure.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

passed=0
failed=0
logs="$root/build/test-logs"

# Adds the counts of a ctest run from its closing line.
count_ctest() {
    local line total bad
    line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
    if [ -z "$line" ]; then
        echo "  (no ctest summary in $1)"
        failed=$((failed + 1))
        return
    fi
    bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}

# Adds the counts of a GoogleTest program's own summary.
count_gtest() {
    local ok bad
    ok=$(grep -E '^\[  PASSED  \] [0-9]+ test' "$1" | tail -n 1 | grep -oE '[0-9]+' | head -n 1)
    bad=$(grep -E '^\[  FAILED  \] [0-9]+ test' "$1" | tail -n 1 | grep -oE '[0-9]+' | head -n 1)
    if [ -z "$ok" ] && [ -z "$bad" ]; then
        echo "  (no GoogleTest summary in $1)"
        failed=$((failed + 1))
        return
    fi
    passed=$((passed + ${ok:-0}))
    failed=$((failed + ${bad:-0}))
}

# Adds the counts of PASS/FAIL lines.
count_lines() {
    passed=$((passed + $(grep -c '^PASS' "$1")))
    failed=$((failed + $(grep -c '^FAIL' "$1")))
}

# Prints the output of every GoogleTest case that failed, so that a log of the run alone
# shows what went wrong.
show_gtest_failures() {
    tr -d '\r' <"$1" | awk '
        /^\[ RUN      \]/ { body = $0 "\n"; next }
        /^\[  FAILED  \] .*\([0-9]+ ms\)$/ { printf "%s%s\n", body, $0; body = ""; next }
        /^\[       OK \]/ { body = ""; next }
        body != "" { body = body $0 "\n" }'
}

step() { printf '\n== %s\n' "$*"; }

step "Installing what is missing"
"$root/scripts/install-deps.sh" || { echo "0 passed, 1 failed"; exit 1; }

step "Building native, x64 and x86"
mkdir -p "$logs"
if ! "$root/scripts/build.sh" >"$logs/build.log" 2>&1; then
    tail -n 40 "$logs/build.log"
    echo "0 passed, 1 failed"
    exit 1
fi

step "Native unit tests"
ctest --test-dir "$root/build/native" --output-on-failure -j "$(nproc)" 2>&1 | tee "$logs/native.log" | tail -n 3
count_ctest "$logs/native.log"

step "Shipped files"
for arch in x64 x86; do
    "$root/scripts/check-binaries.sh" "$arch" 2>&1 | tee "$logs/binaries-$arch.log"
    count_lines "$logs/binaries-$arch.log"
done

step "Release zips"
if "$root/scripts/dist.sh" >"$logs/dist.log" 2>&1; then
    for arch in x64 x86; do
        "$root/scripts/check-dist.sh" "$arch" 2>&1 | tee "$logs/dist-$arch.log"
        count_lines "$logs/dist-$arch.log"
    done
else
    tail -n 20 "$logs/dist.log"
    echo "FAIL: scripts/dist.sh"
    failed=$((failed + 1))
fi

step "Windows-side tests under Wine"
(
    source "$root/scripts/wine-env.sh"
    trap wine_env_stop EXIT
    wine_env_start
    cd "$root/build/x64/bin" && wine_run win_tests.exe
) | tee "$logs/windows.log" | grep -E '^\[  (PASSED|FAILED)  \]'
show_gtest_failures "$logs/windows.log"
count_gtest "$logs/windows.log"

step "End-to-end tests under Wine"
"$root/scripts/e2e.sh" 2>&1 | tee "$logs/e2e.log" | tail -n 12
show_gtest_failures "$logs/e2e.log"
count_gtest "$logs/e2e.log"

echo
echo "${passed} passed, ${failed} failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Runs the end-to-end tests: the built x64 program driven under Wine, on a private X display and
# in a fresh Wine prefix, with real windows and real input. Screenshots the tests take are
# turned into PNGs. Exits non-zero if any test fails or the run does not complete.
#
# Usage: scripts/e2e.sh [TESTS_EXE [SCREENSHOT_DIR]]
#   TESTS_EXE       default build/x64/bin/e2e_tests.exe (the program under test sits beside it,
#                   unless HUSHPANE_BIN names another folder)
#   SCREENSHOT_DIR  default build/x64/screenshots
# GTEST_FILTER and the other GTEST_* variables pass through to the tests.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

tests=$(realpath -m "${1:-$root/build/x64/bin/e2e_tests.exe}")
out_dir=$(dirname "$(dirname "$tests")")
screenshots=$(realpath -m "${2:-$out_dir/screenshots}")
report="$out_dir/e2e-report.xml"
# The whole run; each test bounds its own waits far below this.
run_timeout=600

if [ ! -f "$tests" ]; then
    echo "e2e: $tests not found; build it with scripts/build.sh x64" >&2
    exit 2
fi

source "$root/scripts/wine-env.sh"
bitmaps=$(mktemp -d /tmp/hushpane-e2e-shots.XXXXXX)
log=$(mktemp /tmp/hushpane-e2e-log.XXXXXX)
browser=$(mktemp -d /tmp/hushpane-e2e-browser.XXXXXX)
cleanup() {
    wine_env_stop
    rm -rf "$bitmaps" "$log" "$browser"
}
trap cleanup EXIT

if ! wine_env_start; then
    echo "e2e: could not start the X display and Wine prefix" >&2
    exit 1
fi

# Wine opens a web address with winebrowser, which passes it to the desktop's xdg-open. A
# stand-in first on the PATH opens no browser: it adds the address it was given as a line to
# a file the tests read.
cat >"$browser/xdg-open" <<'STAND_IN'
#!/bin/sh
printf '%s\n' "$*" >>"$HUSHPANE_OPENED_ADDRESSES"
STAND_IN
chmod +x "$browser/xdg-open"
export PATH="$browser:$PATH"

# Unix paths: the tests map them onto Wine's drive for the Unix root.
export HUSHPANE_SCREENSHOTS="$bitmaps"
export HUSHPANE_OPENED_ADDRESSES="$browser/opened-addresses"
start=$(date +%s)
# Into a file, not a pipe: the Wine services started during the run inherit the output and
# would hold a pipe open long after the tests have ended.
timeout "$run_timeout" "$WINE" "$tests" --gtest_output="xml:Z:$report" >"$log" 2>&1 &
pid=$!
tail -n +1 -f --pid="$pid" "$log"
wait "$pid"
status=$?
elapsed=$(($(date +%s) - start))

failed=0
if [ "$status" -eq 124 ]; then
    echo "e2e: the tests did not finish within ${run_timeout}s" >&2
    failed=1
elif [ "$status" -ne 0 ]; then
    failed=1
fi
# A crash can end the run early with any status; only gtest's closing line proves it completed.
if ! grep -q '^\[==========\] .* ran\.' "$log"; then
    echo "e2e: the test run did not complete" >&2
    failed=1
fi

mkdir -p "$screenshots"
rm -f "$screenshots"/*.png
shopt -s nullglob
for bitmap in "$bitmaps"/*.bmp; do
    png="$screenshots/$(basename "${bitmap%.bmp}").png"
    if convert "$bitmap" "$png"; then
        echo "screenshot: $png"
    else
        echo "e2e: could not convert $bitmap" >&2
        failed=1
    fi
done

passed_count=$(grep -c '^\[       OK \]' "$log")
# Wine ends the lines with "\r\n".
failed_count=$(tr -d '\r' <"$log" | grep -c '^\[  FAILED  \] .*([0-9]* ms)$')
echo "e2e: ${passed_count} passed, ${failed_count} failed in ${elapsed}s (exit ${status}); report: $report"
exit "$failed"

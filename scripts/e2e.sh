#!/usr/bin/env bash
# Runs only the end-to-end tests: the built x64 program driven under Wine, on a private X display
# and in a fresh Wine prefix, with real windows and real input, all in one run of the test
# program (scripts/test.sh runs them through CTest, one test per group). Screenshots the tests
# take are turned into PNGs. Exits non-zero if any test fails or the run does not complete.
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

# The same session as the one CTest's fixture starts for the whole test run.
session=$(mktemp -u /tmp/hushpane-e2e-session.XXXXXX)
log=$(mktemp /tmp/hushpane-e2e-log.XXXXXX)
cleanup() {
    "$root/scripts/wine-session.sh" stop "$session"
    rm -f "$log"
}
trap cleanup EXIT

"$root/scripts/wine-session.sh" start "$session" >/dev/null || exit 1
source "$root/scripts/wine-env.sh"
# shellcheck source=/dev/null  # written by scripts/wine-session.sh
source "$session"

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

"$root/scripts/wine-session.sh" stop "$session" "$screenshots" || failed=1

passed_count=$(grep -c '^\[       OK \]' "$log")
# Wine ends the lines with "\r\n".
failed_count=$(tr -d '\r' <"$log" | grep -c '^\[  FAILED  \] .*([0-9]* ms)$')
echo "e2e: ${passed_count} passed, ${failed_count} failed in ${elapsed}s (exit ${status}); report: $report"
exit "$failed"

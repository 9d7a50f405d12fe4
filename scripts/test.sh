#!/usr/bin/env bash
# Installs what is missing, builds all three builds and the release zips, and runs every test
# through CTest:
#   native  the unit tests of the logic against fakes,
#   x64     the checks of the shipped files and the release zip, the Windows-side tests of the
#           Win32 adapters and the hook library (one CTest test per case), and the end-to-end
#           tests of the real program (one CTest test per group), both under Wine and Xvfb,
#   x86     the checks of the shipped files and the release zip.
# Counts from CTest's JUnit reports in build/test-logs/, one unit per CTest test, prints the
# output of every test that failed, and ends with one line "N passed, M failed"; exits
# non-zero on any failure.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

passed=0
failed=0
logs="$root/build/test-logs"

step() { printf '\n== %s\n' "$*"; }

# Prints the output of each test the report lists as failed, and adds its counts: a test that
# ran and passed, one that failed or could not run (its fixture failed, say), and one skipped
# as the test itself asked, which counts as neither.
read_report() {
    local counts
    counts=$(awk '
        function unescape(text) {
            gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
            gsub(/&apos;/, "\047", text); gsub(/&amp;/, "\\&", text)
            return text
        }
        function attribute(line, name,    found) {
            if (!match(line, name "=\"[^\"]*\"")) return ""
            found = substr(line, RSTART + length(name) + 2, RLENGTH - length(name) - 3)
            return unescape(found)
        }
        /^[ \t]*<testcase / {
            name = attribute($0, "name"); status = attribute($0, "status"); why = ""; out = ""
            next
        }
        /^[ \t]*<(failure|skipped) / { why = attribute($0, "message"); next }
        /<system-out>/ { capturing = 1; sub(/.*<system-out>/, "") }
        capturing {
            line = $0
            if (sub(/<\/system-out>.*/, "", line)) capturing = 0
            out = out unescape(line) "\n"
            next
        }
        /<\/testcase>/ {
            if (status == "run") ok++
            else if (status == "notrun" && why ~ /^(Skipped|Disabled|SKIP_REGULAR_EXPRESSION_MATCHED)$/) skipped++
            else {
                bad++
                printf "\n---- FAILED %s (%s)\n%s", name, why == "" ? status : why, out > "/dev/stderr"
            }
        }
        END { printf "%d %d %d\n", ok, bad, skipped }' "$1")
    read -r ok bad skipped <<<"$counts"
    echo "  $(basename "$1"): ${ok} passed, ${bad} failed, ${skipped} skipped"
    passed=$((passed + ok))
    failed=$((failed + bad))
}

# Runs the tests of one build, keeping CTest's log and JUnit report.
run_ctest() {
    local build=$1 report="$logs/$1.xml"
    rm -f "$report"
    ctest --test-dir "$root/build/$build" -j 2 --output-junit "$report" >"$logs/$build.log" 2>&1
    grep -E '^[0-9]+% tests passed|^Total Test time' "$logs/$build.log" | sed 's/^/  /'
    if [ -s "$report" ]; then
        read_report "$report"
    else
        tail -n 40 "$logs/$build.log"
        echo "  no CTest report for the $build build"
        failed=$((failed + 1))
    fi
}

step "Installing what is missing"
"$root/scripts/install-deps.sh" || { echo "0 passed, 1 failed"; exit 1; }

step "Building native, x64 and x86"
mkdir -p "$logs"
if ! "$root/scripts/build.sh" >"$logs/build.log" 2>&1; then
    tail -n 40 "$logs/build.log"
    echo "0 passed, 1 failed"
    exit 1
fi

step "Release zips"
# A zip left from an earlier run must not pass for this one's.
rm -f "$root"/dist/Hushpane-*.zip
if ! "$root/scripts/dist.sh" >"$logs/dist.log" 2>&1; then
    tail -n 20 "$logs/dist.log"
    echo "  scripts/dist.sh failed; the checks of the zips fail with it"
fi

for build in native x64 x86; do
    step "Tests of the $build build"
    run_ctest "$build"
done

echo
echo "${passed} passed, ${failed} failed"
[ "$failed" -eq 0 ]

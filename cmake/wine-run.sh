#!/usr/bin/env bash
# Runs a cross-built test program under Wine: CTest's emulator for the x64 build.
# Usage: cmake/wine-run.sh SESSION_FILE PROGRAM [ARGUMENT]...
# In the session scripts/wine-session.sh wrote to SESSION_FILE, as the tests' fixture starts
# one for the whole run; without one (CTest lists a program's tests before any test runs) in a
# session of its own, started and stopped around the program.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
session=$1
shift

own_session=
if [ ! -f "$session" ]; then
    own_session=$(mktemp -u /tmp/hushpane-session.XXXXXX)
    "$root/scripts/wine-session.sh" start "$own_session" >/dev/null || exit 1
    session=$own_session
fi

source "$root/scripts/wine-env.sh"
# shellcheck source=/dev/null  # written by scripts/wine-session.sh
source "$session"
# Now and then Wine fails to start a program at all: it ends at once and prints nothing, where
# every program run here prints something. That is no result of the program, so it runs again.
for attempt in 1 2 3; do
    output=$(wine_run "$@")
    status=$?
    [ -n "$output" ] && printf '%s\n' "$output"
    [ "$status" -eq 0 ] || [ -n "$output" ] && break
    echo "wine-run: $(basename "$1") did not start (attempt $attempt, exit status $status)" >&2
done
[ -n "$own_session" ] && "$root/scripts/wine-session.sh" stop "$own_session"
exit "$status"

#!/usr/bin/env bash
# Soak run, beside the benchmarks and not part of CI: the built x64 program under Wine on a
# populated desktop, pressed many times with Esc through SendInput; counts the presses after
# which the test windows did not reach their new state within 5 s, and prints the memory and
# handles of Hushpane.exe and tray_shell.exe at the start, every 1000 presses and at the end.
# A press that did nothing or ran twice leaves the windows as they were, so the count of lost
# presses is the count of presses that went out of step with the user's.
# Prints figures only; goals: no press lost, memory and handles flat.
#
# Usage: scripts/soak.sh [--load[=N]] [PRESSES]   (default 10000 presses)
#   --load  keeps the machine busy throughout with N processes that spin on the processor
#           (default twice the processors), as a loaded machine at logon or during a build.
# With HUSHPANE_BIN naming a folder of built x64 programs, those are run and nothing is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage() { echo "usage: $0 [--load[=N]] [PRESSES]" >&2; exit 2; }
load=0
case "${1:-}" in
    --load) load=$((2 * $(nproc))); shift ;;
    --load=*) load=${1#--load=}; shift ;;
esac
case "$load" in '' | *[!0-9]*) usage ;; esac
presses=${1:-10000}
case "$presses" in
    '' | *[!0-9]* | 0) usage ;;
esac

built=${HUSHPANE_BIN:-}
if [ -z "$built" ]; then
    "$root/scripts/build.sh" x64 >/dev/null
    built="$root/build/x64/bin"
fi
# The driver installs the program from its own folder, the copy below.
unset HUSHPANE_BIN
source "$root/scripts/wine-env.sh"
spinners=()
stop_all() {
    [ ${#spinners[@]} -gt 0 ] && kill "${spinners[@]}" 2>/dev/null
    wine_env_stop
}
trap stop_all EXIT
wine_env_start

# The programs run from a copy in this run's own folder: on the Linux side their command
# lines then name a path no other run shares.
bin="$WINE_ENV_DIR/bin"
acks="$WINE_ENV_DIR/acks"
log="$WINE_ENV_DIR/driver.log"
mkdir -p "$bin" "$acks"
for file in soak_driver.exe press_bench_windows.exe e2e_windows.exe tray_shell.exe \
    Hushpane.exe HushpaneEng.dll Uenroll.dat; do
    cp "$built/$file" "$bin/"
done

# A Wine program's Linux process; the program installs Hushpane.exe in a folder of the prefix,
# so its name is matched together with the prefix it runs in.
unix_pid() {
    local pid
    for pid in $(pgrep -f "$1" || true); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
            echo "$pid"
            return 0
        fi
    done
    return 1
}

rss_kb() {
    local pid
    pid=$(unix_pid "$1") && awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" || echo "?"
}

# checkpoint PRESSES lost LOST hushpane_handles H shell_handles S
report_checkpoint() {
    local done=$2 lost=$4 program_handles=$6 shell_handles=$8 program_rss shell_rss
    program_rss=$(rss_kb 'Hushpane\.exe')
    shell_rss=$(rss_kb 'tray_shell\.exe')
    printf '%6d presses, %d lost | Hushpane.exe %s kB, %s handles | tray_shell.exe %s kB, %s handles\n' \
        "$done" "$lost" "$program_rss" "$program_handles" "$shell_rss" "$shell_handles"
    if [ "$done" -eq 0 ]; then
        start_figures="Hushpane.exe $program_rss kB, $program_handles handles; tray_shell.exe $shell_rss kB, $shell_handles handles"
    else
        end_figures="Hushpane.exe $program_rss kB, $program_handles handles; tray_shell.exe $shell_rss kB, $shell_handles handles"
    fi
}

echo "Soak: $presses presses of Esc; a press is lost when the test windows do not change within 5 s"
if [ "$load" -gt 0 ]; then
    echo "Load: $load processes spinning on $(nproc) processors throughout"
    for _ in $(seq "$load"); do
        bash -c 'while :; do :; done' &
        spinners+=($!)
    done
fi
started=$(date +%s)
# Through a file, as wine_run does: the services Wine starts would hold a pipe open.
timeout $((presses * 6 + 600)) "$WINE" "$bin/soak_driver.exe" "$presses" "$acks" \
    </dev/null >"$log" 2>&1 &
driver=$!
start_figures='?' end_figures='?'
while IFS= read -r line; do
    line=${line%$'\r'}
    case "$line" in
        checkpoint\ *)
            # shellcheck disable=SC2086  # the fields are words on purpose
            report_checkpoint $line
            touch "$acks/ack-$(echo "$line" | cut -d' ' -f2)"
            ;;
        *) echo "$line" ;;
    esac
done < <(tail -n +1 -f --pid="$driver" "$log")
status=0
wait "$driver" || status=$?
echo "start: $start_figures"
echo "end:   $end_figures"
echo "out of step: $(grep -c ' lost$' "$log" || true) of $presses presses (did nothing or ran twice)"
echo "soak: driver exit $status after $(($(date +%s) - started)) s"
exit "$status"

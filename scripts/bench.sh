#!/usr/bin/env bash
# Builds and runs the benchmarks: the hook library's per-event cost natively, and the window
# passes and the program's CPU at rest and cleared under Wine inside a virtual desktop. Prints
# figures and ratios; asserts nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" native x64 >/dev/null
"$root/scripts/dist.sh" >/dev/null

echo "== Release: the shipped files as the zips hold them (stripped), beside the goals"
version=$(sed -nE 's/^project\(Hushpane VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
for arch in x64 x86; do
    unzip -Z -l "$root/dist/Hushpane-$version-$arch.zip" | awk -v arch="$arch" '
        / Hushpane\/Hushpane(\.exe|Eng\.dll)$/ {
            n = split($NF, path, "/"); size[path[n]] = $4; pair += $4
            printf "%s %-16s %8d bytes (%.1f KB)\n", arch, path[n], $4, $4 / 1024 }
        END {
            printf "%s pair             %8d bytes (%.1f KB)", arch, pair, pair / 1024
            if (arch == "x64") printf ", %.2f of the 300 KB goal; DLL %.2f of 40 KB", pair / 307200, size["HushpaneEng.dll"] / 40960
            printf "\n" }'
done
echo

echo "== Input-hook library: one event through the hook's decision"
"$root/build/native/bench/hook_event_bench" --benchmark_min_time=0.2

echo
echo "== Window hiding under Wine"
source "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start
cd "$root/build/x64/bin"
wine_run window_pass_bench.exe

echo
echo "== Notification-area passes under Wine, against tray_shell.exe's toolbar"
wine_run tray_pass_bench.exe

echo
echo "== Notification-area hide press under Wine, on a taskbar that draws its icons itself: 20 icons"
echo "   of 10 programs, the first press and a later one beside the same hide requests sent bare"
# The prefix's own desktop shows no taskbar. Wine's explorer gives the desktop named "shell" its
# taskbar, whose notification area it draws itself as Windows 11's does; the programs the bench
# starts join that desktop.
wine_run explorer /desktop=shell,1280x800 shell_drawn_tray_bench.exe

echo
echo "== Start-up and memory under Wine, with Uenroll.dat and config.ini present"
app="$WINE_ENV_DIR/app"
mkdir -p "$app"
cp Hushpane.exe HushpaneEng.dll "$app/"
[ -f Uenroll.dat ] && cp Uenroll.dat "$app/"
printf '[Dovavov]\r\nfile=C:\\windows\\win.ini\r\nweb=www.example.com\r\n' >"$app/config.ini"
wine_run startup_memory_bench.exe "Z:${app//\//\\}"

echo
echo "== Presses end to end under Wine: Esc through Hushpane.exe over 100 windows, then with one"
echo "   more on a hung thread, each press beside the same asynchronous calls made by the bench"
wine_run press_bench.exe

echo
echo "== CPU of Hushpane.exe under Wine: user + system ticks of its Linux process per 60 s phase,"
echo "   with ten windows of press_bench_windows.exe on the desktop, through real Esc presses"
cpu="$WINE_ENV_DIR/cpu"
mkdir -p "$cpu"
cp Hushpane.exe HushpaneEng.dll Uenroll.dat press_bench_windows.exe "$cpu/"
hz=$(getconf CLK_TCK)
cpu_pids=()
cpu_stop() {
    local pid
    for pid in "${cpu_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    cpu_pids=()
}
trap 'cpu_stop; wine_env_stop' EXIT
# The Linux process of a program started from this run's copy: Wine keeps the Unix path it was
# given as the command line, and the folder is this run's alone.
cpu_pid() {
    for _ in $(seq 100); do pgrep -f "^$cpu/$1" && return 0; sleep 0.1; done
    return 1
}
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
cpu_report() {  # NAME TICKS SECONDS
    awk -v name="$1" -v t="$2" -v s="$3" -v hz="$hz" 'BEGIN {
        printf "%-40s %5d ticks in %2d s = %5.1f per 60 s, %6.3f%% of a core\n",
            name, t, s, t * 60 / s, t * 100 / hz / s }'
}
# A spot no window covers, below the bench windows and above the taskbar.
rest_pointer() { xdotool mousemove 640 600; }
# A hand on the mouse for a minute: every move goes through the input hook's thread, and must
# wake nothing else. Prints the ticks it cost.
ticks_with_pointer_moving() {
    local start mover
    start=$(cpu_ticks "$hushpane_pid")
    ( while :; do
          for x in 420 520 620 720 820 720 620 520; do xdotool mousemove "$x" 600; sleep 0.03; done
      done ) >/dev/null 2>&1 &
    mover=$!
    sleep 60
    kill "$mover" 2>/dev/null || true
    rest_pointer
    echo $(($(cpu_ticks "$hushpane_pid") - start))
}
"$WINE" "$cpu/press_bench_windows.exe" 10 </dev/null >/dev/null 2>&1 &
cpu_pids+=($!)
"$WINE" "$cpu/Hushpane.exe" </dev/null >/dev/null 2>&1 &
cpu_pids+=($!)
hushpane_pid=$(cpu_pid Hushpane.exe)
rest_pointer
echo "clock ticks per second: $hz; goal (not asserted): cleared, at most 3 ticks in 60 s (0.05% of a core)"
# A minute in, the start-up and the icon's round with the shell are over: what is left is what
# the program costs while it only waits for a press.
sleep 60
start=$(cpu_ticks "$hushpane_pid"); sleep 60
cpu_report "1. at rest, shown, pointer resting" $(($(cpu_ticks "$hushpane_pid") - start)) 60
# What the input hook costs by itself, to set the cleared figure with the pointer moving against.
cpu_report "   at rest, shown, pointer moving every 30 ms" "$(ticks_with_pointer_moving)" 60
start=$(cpu_ticks "$hushpane_pid")
xdotool key Escape
# The watch looks five times a second for its first 3 s; the cleared figure is what it costs
# from then on, for as long as the screen stays cleared.
sleep 5
quick=$(cpu_ticks "$hushpane_pid")
cpu_report "   the Esc and the first 5 s cleared" $((quick - start)) 5
sleep 60
cpu_report "2. cleared, pointer resting" $(($(cpu_ticks "$hushpane_pid") - quick)) 60
# The record exists only while the screen is cleared and names each window the hide took.
record=("$WINEPREFIX"/drive_c/users/*/AppData/Local/Hushpane/hidden.txt)
echo "   windows in the record: $(grep -c '^window ' "${record[@]}" || true)," \
    "$(grep -c '^window .* HushpaneBenchWindow$' "${record[@]}" || true) of them press_bench_windows.exe's"
cpu_report "3. cleared, pointer moving every 30 ms" "$(ticks_with_pointer_moving)" 60
xdotool key Escape
sleep 2
echo "   after the second Esc the record is $([ -e "${record[0]}" ] && echo "still there" || echo gone)"
cpu_stop

#!/usr/bin/env bash
# Builds and runs the benchmarks: the hook library's per-event cost natively, and the window
# passes under Wine inside a virtual desktop. Prints figures and ratios; asserts nothing.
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

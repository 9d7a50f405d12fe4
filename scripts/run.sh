#!/usr/bin/env bash
# Installs what is missing, builds the x64 program and starts it under Wine.
# With no display available it runs a short scripted demonstration on a virtual display
# instead: real windows open beside a classic notification area (Wine's own taskbar has
# none, so the test stand-in plays it), Esc is pressed twice through real input, and a
# screenshot is saved before the first press, after it and after the second.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" x64 >/dev/null
bin="$root/build/x64/bin"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec /usr/lib/wine/wine64 "$bin/Hushpane.exe"
fi

source "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start

shots="$root/build/demo"
mkdir -p "$shots"
app="$WINE_ENV_DIR/app"
mkdir -p "$app"
cp "$bin/Hushpane.exe" "$bin/HushpaneEng.dll" "$bin/Uenroll.dat" "$app/"

timeout 300 "$WINE" "$app/Hushpane.exe" >/dev/null 2>&1 &
sleep 3
timeout 300 "$WINE" "$bin/tray_shell.exe" >/dev/null 2>&1 &
for program in notepad winemine regedit; do
    timeout 300 "$WINE" "$program" >/dev/null 2>&1 &
done
sleep 6

screenshot() { import -window root "$shots/$1.png" && echo "$shots/$1.png"; }
screenshot 1-before-press
xdotool key Escape
sleep 2
screenshot 2-after-first-press
xdotool key Escape
sleep 2
screenshot 3-after-second-press

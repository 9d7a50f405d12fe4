#!/usr/bin/env bash
# Installs what is missing, builds the x64 program and starts it under Wine.
# With no display available it runs a short scripted demonstration on a virtual display
# instead: real windows open, Esc pressed twice through real input, and a screenshot saved
# before the first press, after it and after the second.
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
cp "$bin/Hushpane.exe" "$bin/HushpaneEng.dll" "$bin/Uenroll.dat" "$app/" 2>/dev/null ||
    cp "$bin/Hushpane.exe" "$bin/HushpaneEng.dll" "$app/"

timeout 300 "$WINE" "$app/Hushpane.exe" >/dev/null 2>&1 &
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

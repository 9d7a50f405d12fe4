#!/usr/bin/env bash
# Starts or stops the session the Windows programs of the tests run in: a private X display and
# a fresh Wine prefix (scripts/wine-env.sh), with what the end-to-end tests need around them.
# The start writes the session's environment to a file for the programs run in it
# (cmake/wine-run.sh sources it) and for the stop.
#
# Usage: scripts/wine-session.sh start SESSION_FILE
#        scripts/wine-session.sh stop SESSION_FILE [SCREENSHOT_DIR]
#   SCREENSHOT_DIR  where the pictures the tests took go as PNGs; without it they are dropped
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
action=${1:-}
session=${2:-}
[ -n "$session" ] || { echo "usage: $0 start|stop SESSION_FILE [SCREENSHOT_DIR]" >&2; exit 2; }
source "$root/scripts/wine-env.sh"

start() {
    # A session left behind by a run that was killed would keep its display and server.
    [ -f "$session" ] && stop
    wine_env_start || { wine_env_stop; echo "could not start the X display and Wine prefix" >&2; return 1; }

    # Wine opens a web address with winebrowser, which passes it to the desktop's xdg-open. A
    # stand-in first on the PATH opens no browser: it adds the address it was given as a line
    # to a file the tests read.
    local browser="$WINE_ENV_DIR/browser" bitmaps="$WINE_ENV_DIR/screenshots"
    mkdir -p "$browser" "$bitmaps"
    cat >"$browser/xdg-open" <<'STAND_IN'
#!/bin/sh
printf '%s\n' "$*" >>"$HUSHPANE_OPENED_ADDRESSES"
STAND_IN
    chmod +x "$browser/xdg-open"

    mkdir -p "$(dirname "$session")"
    # Unix paths: the tests map them onto Wine's drive for the Unix root.
    {
        printf 'export DISPLAY=%q WINEPREFIX=%q\n' "$DISPLAY" "$WINEPREFIX"
        printf 'WINE_ENV_XVFB_PID=%q WINE_ENV_DIR=%q\n' "$WINE_ENV_XVFB_PID" "$WINE_ENV_DIR"
        # shellcheck disable=SC2016  # PATH is expanded where the file is sourced
        printf 'export PATH=%q:"$PATH"\n' "$browser"
        printf 'export HUSHPANE_SCREENSHOTS=%q\n' "$bitmaps"
        printf 'export HUSHPANE_OPENED_ADDRESSES=%q\n' "$browser/opened-addresses"
    } >"$session"
    echo "Wine session on display $DISPLAY, prefix $WINEPREFIX"
}

# Turns the pictures the tests took into PNGs; false if one could not be converted.
convert_screenshots() {
    local pngs=$1 bitmap png converted=0
    mkdir -p "$pngs"
    rm -f "$pngs"/*.png
    shopt -s nullglob
    for bitmap in "$HUSHPANE_SCREENSHOTS"/*.bmp; do
        png="$pngs/$(basename "${bitmap%.bmp}").png"
        if convert "$bitmap" "$png"; then
            echo "screenshot: $png"
        else
            echo "could not convert $bitmap" >&2
            converted=1
        fi
    done
    return "$converted"
}

stop() {
    local pngs=${1:-} status=0
    [ -f "$session" ] || return 0
    # shellcheck source=/dev/null  # written by start
    source "$session"
    # The file may outlive its display (a killed run, a restarted machine): only our Xvfb is
    # stopped, never a process that took its number since.
    [ "$(cat "/proc/$WINE_ENV_XVFB_PID/comm" 2>/dev/null)" = Xvfb ] || WINE_ENV_XVFB_PID=
    if [ -n "$pngs" ]; then
        convert_screenshots "$pngs" || status=1
    fi
    wine_env_stop
    rm -f "$session"
    return "$status"
}

case "$action" in
    start) start ;;
    stop) stop "${3:-}" ;;
    *) echo "usage: $0 start|stop SESSION_FILE [SCREENSHOT_DIR]" >&2; exit 2 ;;
esac

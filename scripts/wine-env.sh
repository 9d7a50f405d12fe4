# Sourced by the scripts that run Windows programs: a private Xvfb display and a fresh Wine
# prefix in a temporary folder, both removed again by wine_env_stop. Only what we started is
# stopped.

WINE=/usr/lib/wine/wine64
export WINEDEBUG=-all
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

# Starts Xvfb on a free display number and exports DISPLAY.
wine_env_start_display() {
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] && continue
        Xvfb ":${n}" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
        WINE_ENV_XVFB_PID=$!
        export DISPLAY=":${n}"
        local i
        for i in $(seq 50); do
            xdpyinfo >/dev/null 2>&1 && return 0
            kill -0 "$WINE_ENV_XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
    done
    echo "Could not start Xvfb" >&2
    return 1
}

# Makes a fresh prefix in which every program runs inside one virtual desktop: there a hidden
# window is unmapped at once, while on a bare X server Wine waits about 2 s for each one.
wine_env_make_prefix() {
    WINE_ENV_DIR=$(mktemp -d /tmp/hushpane-wine.XXXXXX)
    export WINEPREFIX="$WINE_ENV_DIR/pfx"
    timeout 180 "$WINE" wineboot -i >/dev/null 2>&1
    timeout 60 "$WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    timeout 60 "$WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x800 /f >/dev/null 2>&1
    local face
    for face in 'MS Shell Dlg' 'MS Shell Dlg 2' 'Tahoma' 'Microsoft Sans Serif' 'MS Sans Serif'; do
        timeout 60 "$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
            /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1
    done
    timeout 60 /usr/lib/wine/wineserver -w
    # A persistent server saves a second or so on every program start. Like everything Wine
    # starts in the background, it must not hold our output pipes open. The server opens
    # files for the programs: as root it would write read-only files too, so it runs without
    # root's right to override file permissions, and programs see what a user's would.
    local -a as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        # shellcheck disable=SC2016  # expanded by the inner shell
        as_user=(capsh --drop=cap_dac_override,cap_dac_read_search -- -c 'exec "$@"' as-user)
    fi
    "${as_user[@]}" /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
}

# Runs a Windows program and prints its output without Wine's carriage returns. The output
# goes through a file: the services Wine starts alongside the first program inherit its
# output handles and outlive it, so a pipe would never see its end.

wine_run() {
    local out rc
    out=$(mktemp)
    timeout "${WINE_RUN_TIMEOUT:-600}" "$WINE" "$@" </dev/null >"$out" 2>&1
    rc=$?
    tr -d '\r' <"$out"
    rm -f "$out"
    return $rc
}

wine_env_start() {
    wine_env_start_display && wine_env_make_prefix
}

wine_env_stop() {
    if [ -n "${WINEPREFIX:-}" ]; then
        /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
    fi
    [ -n "${WINE_ENV_XVFB_PID:-}" ] && kill "$WINE_ENV_XVFB_PID" 2>/dev/null
    [ -n "${WINE_ENV_DIR:-}" ] && rm -rf "$WINE_ENV_DIR"
    WINE_ENV_XVFB_PID= WINE_ENV_DIR=
    return 0
}

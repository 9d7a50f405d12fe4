#!/bin/sh
# Runs a cross-built x64 test program under Wine; the caller sets WINEPREFIX and DISPLAY.
exec /usr/lib/wine/wine64 "$@"

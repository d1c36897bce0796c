#!/bin/sh
# Regenerates the pictures of the sheets in docs/screenshots (sheet-*-light.png and
# sheet-*-dark.png): settings, client list, databases, schedules, process list, server events and
# the update sheet in its states.
# Runs the sheet picture test under Xvfb with stand-in tools, a local HTTPS server and private
# settings, so nothing of this machine's own settings, keyring or server is touched.
#
#   scripts/screenshots-sheets.sh [path/to/tst_sheetscreenshots]
#                                 (default: build/tests/ui/tst_sheetscreenshots)
#
# Needs xvfb-run.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/tests/ui/tst_sheetscreenshots}
out=$root/docs/screenshots

if [ ! -x "$program" ]; then
    echo "screenshots-sheets.sh: no program at $program; build the 'tst_sheetscreenshots' target first" >&2
    exit 1
fi

# Everything below needs a display: start a private X server and come back.
if [ -z "${VANTOREL_SCREENSHOT_DISPLAY:-}" ]; then
    export VANTOREL_SCREENSHOT_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/runtime" "$work/config" "$work/data"
chmod 700 "$work/runtime"

# No session bus: the password goes nowhere, and no keyring prompt can open on the display.
if ! env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY \
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work" \
    QT_QPA_PLATFORM=xcb VANTOREL_SCREENSHOT_DIR="$out" "$program" >"$work/log" 2>&1; then
    cat "$work/log" >&2
    echo "screenshots-sheets.sh: the pictures could not all be taken" >&2
    exit 1
fi
for picture in "$out"/sheet-*.png; do
    echo "docs/screenshots/${picture##*/}"
done

#!/bin/sh
# Regenerates the tray screenshots in docs/screenshots: the tray menu and an announcement of a
# stop behind the program's back, in the light and the dark appearance. Runs the real program
# under Xvfb with a real X tray (trayer) and a real notification daemon (dunst) on a private
# session bus, against stand-in tools (a pgrep that reports the processes the script wants, an
# fmsadmin that lists a few clients and files) and private settings.
#
#   scripts/screenshots-tray.sh [path/to/vantorel]     (default: build/src/app/vantorel)
#
# Needs xvfb-run, dbus-run-session (dbus-send), trayer, dunst, xdotool, xwininfo and ImageMagick's import.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/src/app/vantorel}
out=$root/docs/screenshots

if [ ! -x "$program" ]; then
    echo "screenshots-tray.sh: no program at $program; build the 'vantorel' target first" >&2
    exit 1
fi
for tool in xvfb-run dbus-run-session trayer dunst xdotool xwininfo import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "screenshots-tray.sh: $tool is missing (Debian: trayer dunst xdotool xvfb x11-utils imagemagick)" >&2
        exit 1
    fi
done

# Per appearance: a private X server (its desktop white for the light one, black for the dark one)
# and session bus, with private home and data folders for everything the bus may start (a keyring
# the program asks for lands there, not in this user's); then back here.
if [ -z "${VANTOREL_SCREENSHOT_DISPLAY:-}" ]; then
    export VANTOREL_SCREENSHOT_DISPLAY=1
    for appearance in light dark; do
        scratch=$(mktemp -d)
        mkdir -p "$scratch/runtime" "$scratch/data" "$scratch/cache"
        chmod 700 "$scratch/runtime"
        root_colour=""
        [ "$appearance" = light ] && root_colour=-wr
        VANTOREL_SCREENSHOT_APPEARANCE=$appearance VANTOREL_SCREENSHOT_HOME="$scratch" HOME="$scratch" \
            XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" \
            xvfb-run -a -s "-screen 0 1024x640x24 $root_colour" dbus-run-session -- "$0" "$program"
    done
    exit 0
fi

screen_width=1024
tray_width=40
tray_height=32
work=$VANTOREL_SCREENSHOT_HOME/work
mkdir -p "$work"
pids=""
# The keyring the bus started for the program, if any: it would outlive the session.
bus_started_keyring() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
        awk '/uint32/ { print $2 }'
}
cleanup() {
    for p in $pids $(bus_started_keyring); do kill "$p" 2>/dev/null || true; done
    rm -rf "$VANTOREL_SCREENSHOT_HOME"
}
trap cleanup EXIT
mkdir -p "$out"

write_tools() {
    mkdir -p "$1/running"
    cat >"$1/fmsadmin" <<'SCRIPT'
#!/bin/sh
case "$1 $2" in
"LIST CLIENTS")
    cat <<'TABLE'
Client ID User Name      Computer Name                  Ext Privilege
1         Admin          FMS-HOST (127.0.0.1)           fmapp
14        anna.berg      Anna's MacBook Pro (10.0.4.21) fmapp
305       Jürgen Müller  iMac-Buchhaltung (10.0.4.37)   fmapp
TABLE
    ;;
"LIST FILES") printf 'Sales.fmp12\nInventory.fmp12\nContacts.fmp12\n' ;;
*) echo "Command completed." ;;
esac
SCRIPT
    # A process "runs" while a file of its name is in running/.
    printf '#!/bin/sh\n[ -e "$(dirname "$0")/running/$2" ]\n' >"$1/pgrep"
    printf '#!/bin/sh\necho COMMAND\nls "$(dirname "$0")/running"\n' >"$1/ps"
    chmod +x "$1/fmsadmin" "$1/pgrep" "$1/ps"
    touch "$1/running/fmserverd" "$1/running/fmshelper"
}

write_dunstrc() {
    case $1 in
    light) background="#ffffff" foreground="#1d1d1f" frame="#c6c6c8" ;;
    dark) background="#2c2c2e" foreground="#f2f2f7" frame="#545458" ;;
    esac
    cat >"$2" <<CONFIG
[global]
    font = DejaVu Sans 10
    width = 340
    origin = top-right
    offset = 10x$((tray_height + 8))
    padding = 10
    horizontal_padding = 12
    frame_width = 1
    frame_color = "$frame"
    corner_radius = 8
    format = "<b>%s</b>\n%b"
[urgency_low]
    background = "$background"
    foreground = "$foreground"
    timeout = 0
[urgency_normal]
    background = "$background"
    foreground = "$foreground"
    timeout = 0
CONFIG
}

# Waits for the program's window (up to 30 s on a busy machine).
wait_for_window() {
    tries=0
    while [ $tries -lt 300 ] && kill -0 "$pid" 2>/dev/null; do
        if xwininfo -root -tree 2>/dev/null | grep -q '"Vantorel": ("vantorel"'; then
            return 0
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    return 1
}

shoot() {
    appearance=$1
    case_dir=$work/$appearance
    mkdir -p "$case_dir/tools" "$case_dir/config/Brindlewick" "$case_dir/runtime"
    chmod 700 "$case_dir/runtime"
    write_tools "$case_dir/tools"
    write_dunstrc "$appearance" "$case_dir/dunstrc"
    cat >"$case_dir/config/Brindlewick/Vantorel.conf" <<CONFIG
[General]
appAppearance=$appearance
autoCheckForUpdatesOnLaunch=false
fmsadminUsername=admin
keepRunningInTray=true
CONFIG
    case $appearance in
    light) tint=0xe8e8ea ;;
    dark) tint=0x2c2c2e ;;
    esac

    trayer --edge top --align right --widthtype pixel --width $tray_width --heighttype pixel \
        --height $tray_height --tint $tint --transparent true --alpha 0 --SetDockType true >/dev/null 2>&1 &
    tray_pid=$!
    dunst -config "$case_dir/dunstrc" >/dev/null 2>&1 &
    dunst_pid=$!
    pids="$tray_pid $dunst_pid"
    sleep 1

    env XDG_CONFIG_HOME="$case_dir/config" XDG_RUNTIME_DIR="$case_dir/runtime" \
        VANTOREL_TOOLS_DIR="$case_dir/tools" QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
    pid=$!
    pids="$pids $pid"
    if ! wait_for_window; then
        echo "screenshots-tray.sh: the window did not appear ($appearance)" >&2
        exit 1
    fi
    # Time for the first refresh and the figures.
    sleep 3

    # The tray menu, opened as a user would, with a right click on the icon.
    xdotool mousemove $((screen_width - tray_width / 2)) $((tray_height / 2)) click 3
    sleep 1
    import -window root -crop 330x200+$((screen_width - 330))+0 +repage "$out/tray-menu-$appearance.png"
    echo "docs/screenshots/tray-menu-$appearance.png"
    xdotool key Escape
    sleep 0.5

    # The Database Server stops behind the program's back; the next check announces it.
    rm -f "$case_dir/tools/running/fmserverd"
    sleep 7
    import -window root -crop 380x120+$((screen_width - 380))+0 +repage "$out/tray-notification-$appearance.png"
    echo "docs/screenshots/tray-notification-$appearance.png"

    for p in $pids; do kill "$p" 2>/dev/null || true; done
    for p in $pids; do wait "$p" 2>/dev/null || true; done
    pids=""
}

shoot "$VANTOREL_SCREENSHOT_APPEARANCE"

#!/bin/sh
# Regenerates the screenshots in docs/screenshots: the main window in the light and the dark
# appearance, in each of the four statuses. Runs the real program under Xvfb with stand-in tools
# (a pgrep that reports the wanted processes, an fmsadmin that lists a few clients and files) and
# private settings, so nothing of this machine's own settings, keyring or server is touched.
#
#   scripts/screenshots.sh [path/to/vantorel]     (default: build/src/app/vantorel)
#
# Needs xvfb-run, xwininfo and ImageMagick's import.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/src/app/vantorel}
out=$root/docs/screenshots

if [ ! -x "$program" ]; then
    echo "screenshots.sh: no program at $program; build the 'vantorel' target first" >&2
    exit 1
fi

# Everything below needs a display: start a private X server and come back.
if [ -z "${VANTOREL_SCREENSHOT_DISPLAY:-}" ]; then
    export VANTOREL_SCREENSHOT_DISPLAY=1
    # A private session bus with an unlocked keyring of its own: the program finds no stored
    # password there, as on a first start, and lists without waiting for one.
    exec "$root/scripts/with-test-session.sh" xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# fmsadmin stand-in: enough of LIST CLIENTS and LIST FILES for the figures.
write_fmsadmin() {
    cat >"$1/fmsadmin" <<'SCRIPT'
#!/bin/sh
case "$1 $2" in
"LIST CLIENTS")
    cat <<'TABLE'
Client ID User Name      Computer Name                  Ext Privilege Connect Time
1         Admin          FMS-HOST (127.0.0.1)           fmapp         2024-03-05 08:02:11
14        anna.berg      Anna's MacBook Pro (10.0.4.21) fmapp         2024-03-05 08:47:55
305       Jürgen Müller  iMac-Buchhaltung (10.0.4.37)   fmapp         2024-03-05 09:13:02
TABLE
    ;;
"LIST FILES")
    printf 'Sales.fmp12\nInventory.fmp12\n'
    ;;
*)
    echo "Command completed."
    ;;
esac
SCRIPT
    chmod +x "$1/fmsadmin"
}

# pgrep stand-in: $2 is the process name; the answers decide the status.
write_pgrep() {
    cat >"$1/pgrep" <<SCRIPT
#!/bin/sh
case "\$2" in
fmserverd) exit $2 ;;
fmshelper|fmserver_helperd) exit $3 ;;
esac
exit 1
SCRIPT
    chmod +x "$1/pgrep"
}

# Waits for the program's window (up to 30 s on a busy machine) and prints its id.
window_id() {
    tries=0
    while [ $tries -lt 300 ] && kill -0 "$pid" 2>/dev/null; do
        id=$(xwininfo -root -tree 2>/dev/null | awk '/"Vantorel( \(simulated server\))?": \("vantorel"/ { print $1; exit }')
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    return 1
}

shoot() {
    appearance=$1 status=$2 server=$3 helper=$4 fmsadmin=$5
    case_dir=$work/$appearance-$status
    mkdir -p "$case_dir/tools" "$case_dir/config/Brindlewick" "$case_dir/runtime"
    chmod 700 "$case_dir/runtime"
    write_pgrep "$case_dir/tools" "$server" "$helper"
    {
        echo "[General]"
        echo "appAppearance=$appearance"
        echo "autoCheckForUpdatesOnLaunch=false"
        echo "fmsadminUsername=admin"
        if [ "$fmsadmin" = yes ]; then
            write_fmsadmin "$case_dir/tools"
        else
            echo "fmsadminPath=/opt/FileMaker/missing/fmsadmin"
        fi
    } >"$case_dir/config/Brindlewick/Vantorel.conf"

    env XDG_CONFIG_HOME="$case_dir/config" XDG_RUNTIME_DIR="$case_dir/runtime" \
        VANTOREL_TOOLS_DIR="$case_dir/tools" QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
    pid=$!
    if ! id=$(window_id); then
        kill "$pid" 2>/dev/null || true
        echo "screenshots.sh: the window did not appear ($appearance, $status)" >&2
        exit 1
    fi
    # Time for the first refresh and the client and database counts to arrive.
    sleep 2
    import -window "$id" "$out/main-$appearance-$status.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "docs/screenshots/main-$appearance-$status.png"
}

for appearance in light dark; do
    shoot "$appearance" running 0 0 yes
    shoot "$appearance" stopped 1 0 yes
    shoot "$appearance" serviceOffline 1 1 yes
    shoot "$appearance" unknown 1 1 no
done

#!/bin/sh
# Regenerates the screenshots in docs/screenshots: the main window in the light and the dark
# appearance, in each of the four statuses, and its Health section all fine, with a warning and
# with a problem. Runs the real program under Xvfb with stand-in tools
# (a pgrep that reports the wanted processes, an fmsadmin that lists a few clients and files) and
# private settings, so nothing of this machine's own settings, keyring or server is touched.
#
#   scripts/screenshots.sh [path/to/vantorel]     (default: build/src/app/vantorel)
#
# Needs xvfb-run, xwininfo, ImageMagick's import and openssl.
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

# A server folder for the Health section: one backup run $2 hours old, an Event.log with a few
# lines, and an HTTPS listener on 127.0.0.1 whose certificate (signed by a throwaway authority)
# has $3 days left (negative: expired). Prints the listener's port.
port_seed=$((40000 + $$ % 20000))
prepare_health() {
    dir=$1 age=$2 days=$3
    mkdir -p "$dir/server/Data/Databases" "$dir/server/Data/Backups/Daily/Databases" "$dir/server/Logs" "$dir/tls/issued"
    echo backup >"$dir/server/Data/Backups/Daily/Databases/Sales.fmp12"
    stamp=$(date -d "-$age hours" '+%Y-%m-%d %H:%M:%S')
    touch -d "$stamp" "$dir/server/Data/Backups/Daily/Databases/Sales.fmp12" \
        "$dir/server/Data/Backups/Daily/Databases" "$dir/server/Data/Backups/Daily"
    touch -d "-3 days" "$dir/server/Data/Backups"
    now=$(date '+%Y-%m-%d %H:%M:%S')
    printf '%s.000 +0000\tInformation\t148\tvm\tSchedule "Daily" completed.\n' "$now" >"$dir/server/Logs/Event.log"
    (
        cd "$dir/tls"
        : >index.txt
        echo 1000 >serial
        printf '[ca]\ndefault_ca = own\n[own]\ndatabase = index.txt\nnew_certs_dir = issued\nserial = serial\ndefault_md = sha256\npolicy = any\nunique_subject = no\n[any]\ncommonName = supplied\n' >ca.cnf
        key="-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
        openssl req -x509 $key -keyout ca.key -out ca.pem -days 3650 -subj "/CN=Example Authority" 2>/dev/null
        openssl req -new $key -keyout server.key -out server.csr -subj "/CN=fms.example.com" 2>/dev/null
        start=$(date -u -d "-60 days" +%Y%m%d%H%M%SZ)
        end=$(date -u -d "$days days 1 hour" +%Y%m%d%H%M%SZ)
        openssl ca -config ca.cnf -batch -notext -cert ca.pem -keyfile ca.key -in server.csr -out server.pem \
            -startdate "$start" -enddate "$end" 2>/dev/null
    )
    port_seed=$((port_seed + 1))
    openssl s_server -quiet -accept "127.0.0.1:$port_seed" -cert "$dir/tls/server.pem" -key "$dir/tls/server.key" \
        </dev/null >/dev/null 2>&1 &
    echo $! >"$dir/tls/pid"
    echo "$port_seed"
}

shoot() {
    appearance=$1 status=$2 server=$3 helper=$4 fmsadmin=$5
    backup_age=${6:-7} certificate_days=${7:-400} name=${8:-main-$appearance-$status}
    case_dir=$work/$appearance-$status-$backup_age-$certificate_days
    https_port=$(prepare_health "$case_dir" "$backup_age" "$certificate_days")
    mkdir -p "$case_dir/tools" "$case_dir/config/Brindlewick" "$case_dir/runtime"
    chmod 700 "$case_dir/runtime"
    write_pgrep "$case_dir/tools" "$server" "$helper"
    {
        echo "[General]"
        echo "appAppearance=$appearance"
        echo "autoCheckForUpdatesOnLaunch=false"
        echo "fmsadminUsername=admin"
        echo "healthHttpsPort=$https_port"
        if [ "$fmsadmin" = yes ]; then
            write_fmsadmin "$case_dir/tools"
        else
            echo "fmsadminPath=/opt/FileMaker/missing/fmsadmin"
        fi
    } >"$case_dir/config/Brindlewick/Vantorel.conf"

    # A busy machine sometimes starts the program too slowly for the wait: one more try.
    for attempt in 1 2; do
        env XDG_CONFIG_HOME="$case_dir/config" XDG_RUNTIME_DIR="$case_dir/runtime" \
            VANTOREL_TOOLS_DIR="$case_dir/tools" VANTOREL_SERVER_DIR="$case_dir/server" QT_QPA_PLATFORM=xcb \
            "$program" >"$case_dir/log" 2>&1 &
        pid=$!
        if id=$(window_id); then
            break
        fi
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        if [ "$attempt" = 2 ]; then
            cat "$case_dir/log" >&2
            echo "screenshots.sh: the window did not appear ($appearance, $status)" >&2
            exit 1
        fi
    done
    # Time for the first refresh and the client and database counts to arrive.
    sleep 3
    import -window "$id" "$out/$name.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    kill "$(cat "$case_dir/tls/pid")" 2>/dev/null || true
    echo "docs/screenshots/$name.png"
}

for appearance in light dark; do
    shoot "$appearance" running 0 0 yes
    shoot "$appearance" stopped 1 0 yes
    shoot "$appearance" serviceOffline 1 1 yes
    shoot "$appearance" unknown 1 1 no
    # The Health section: all fine, one warning (a backup 30 hours old), one problem (an expired
    # certificate).
    shoot "$appearance" running 0 0 yes 7 400 "health-$appearance-fine"
    shoot "$appearance" running 0 0 yes 30 400 "health-$appearance-warning"
    shoot "$appearance" running 0 0 yes 7 -2 "health-$appearance-problem"
done

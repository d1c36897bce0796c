#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked Secret Service, no display and
# private runtime and data folders, so tests never touch the user's real keyring or settings and
# no keyring prompt can ever appear.
set -euo pipefail

if [ -z "${VANTOREL_IN_TEST_SESSION:-}" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -p "$scratch/runtime" "$scratch/data" "$scratch/config" "$scratch/cache"
    chmod 700 "$scratch/runtime"
    export XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data"
    export XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" HOME="$scratch"
    export VANTOREL_IN_TEST_SESSION=1
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
    # dbus-run-session ends the bus, and the keyring daemon with it, when the command ends.
    exec dbus-run-session -- "$0" "$@"
fi

# Inside the session.
. "$(dirname "$0")/unlocked-keyring.sh"
start_unlocked_keyring
exec "$@"

#!/usr/bin/env bash
# Inside the private session bus of scripts/run.sh: starts the simulated server with a fresh
# password, stores that password where the program reads it, runs the program against the
# simulation, and stops the simulation when the program quits.
# Usage: run-simulated.sh <profile folder> [display wrapper...]
set -euo pipefail
cd "$(dirname "$0")/.."
profile=$1
shift

tools=$profile/fms
trap 'build/tools/vantorel-sim stop "$tools" >/dev/null 2>&1 || true' EXIT

. scripts/unlocked-keyring.sh
start_unlocked_keyring

password=$(head -c 15 /dev/urandom | base64 | tr -d '/+=')
printf '%s\n' "$password" | build/tools/vantorel-sim start "$tools" --password-stdin --watch-pid $$ >/dev/null
printf '%s\n' "$password" | build/tools/vantorel-sim-credential admin
mkdir -p "$XDG_CONFIG_HOME/Brindlewick"
# The Health section reads the simulation's server folder and its HTTPS listener.
printf '[General]\nfmsadminUsername=admin\nhealthHttpsPort=%s\n' "$(cat "$tools/simulator/https-port")" \
    > "$XDG_CONFIG_HOME/Brindlewick/Vantorel.conf"

echo "No FileMaker Server installed: running Vantorel against a simulated server in a private profile ($profile)."
VANTOREL_TOOLS_DIR=$tools VANTOREL_SERVER_DIR=$tools/server "$@" build/src/app/vantorel

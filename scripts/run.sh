#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vantorel. Without a FileMaker Server on this
# machine, it runs the program against the simulated one in a private profile.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target vantorel vantorel-simulator

# A program with windows needs a display; a machine without one gets a virtual screen.
display=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: showing the program on a virtual screen (Xvfb)."
    display=(xvfb-run -a)
fi

for candidate in /usr/local/bin/fmsadmin "/Library/FileMaker Server/Database Server/bin/fmsadmin" \
    "/opt/FileMaker/FileMaker Server/Database Server/bin/fmsadmin"; do
    if [ -x "$candidate" ]; then
        exec "${display[@]}" build/src/app/vantorel
    fi
done

# The private profile: its own settings folder, and its own keyring on a private session bus
# (which ends with the program), so the user's real settings and keychain are never touched.
profile=$(mktemp -d "${TMPDIR:-/tmp}/vantorel-demo.XXXXXX")
trap 'rm -rf "$profile"' EXIT
mkdir -p "$profile/runtime" "$profile/data" "$profile/config"
chmod 700 "$profile/runtime"
XDG_RUNTIME_DIR="$profile/runtime" XDG_DATA_HOME="$profile/data" XDG_CONFIG_HOME="$profile/config" \
    dbus-run-session -- scripts/run-simulated.sh "$profile" "${display[@]}"

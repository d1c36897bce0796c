# Sourced. Inside a private D-Bus session: starts a Secret Service whose login collection is
# created and unlocked with a throwaway password (no prompt), and waits until it owns its bus name,
# because a request before then would have the bus start a second, locked one.
start_unlocked_keyring() {
    printf '%s' "throwaway-$$-$RANDOM$RANDOM" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    for _ in $(seq 50); do
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; then
            return 0
        fi
        sleep 0.1
    done
    echo "The private Secret Service did not start." >&2
    return 1
}

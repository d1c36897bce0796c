#!/bin/sh
# Asks the real pkexec and polkitd which action, and so which prompt, they use for the service
# helper. Runs as root in a private mount namespace: its own system bus, the policy under test laid
# over polkit's actions, a rule that refuses polkit's generic action, and pkexec run as "nobody".
# Exits 77 (skipped) where that cannot be set up.
# Usage: pkexec-picks-actions.sh <policy file> <helper script> <installed helper path> <action id prefix>
set -eu

policy=$1
helper_source=$2
helper=$3
prefix=$4

skip() {
    echo "SKIP: $*"
    exit 77
}

if [ -z "${VANTOREL_IN_NAMESPACE:-}" ]; then
    [ "$(id -u)" -eq 0 ] || skip "needs root"
    for tool in pkexec dbus-daemon setpriv script timeout; do
        command -v "$tool" >/dev/null || skip "needs $tool"
    done
    [ -x /usr/lib/polkit-1/polkitd ] || skip "needs polkitd"
    unshare --mount --propagation private true 2>/dev/null || skip "cannot make a mount namespace"
    VANTOREL_IN_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi

work=$(mktemp -d)
pids=
cleanup() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Lays the folder $2 over the existing folder $1, leaving what $1 holds visible.
overlay() {
    mount -t overlay overlay -o "lowerdir=$2:$1" "$1" || skip "cannot mount an overlay on $1"
}

# The helper at its installed path: the nearest existing ancestor gets the missing folders.
target=$(dirname "$helper")
existing=$target
while [ ! -d "$existing" ]; do
    existing=$(dirname "$existing")
done
mkdir -p "$work/helper$target"
cp "$helper_source" "$work/helper$helper"
overlay "$existing" "$work/helper$existing"

mkdir -p "$work/actions" "$work/rules" "$work/run"
cp "$policy" "$work/actions/"
overlay /usr/share/polkit-1/actions "$work/actions"
cat > "$work/rules/00-vantorel-test.rules" <<RULES
polkit.addRule(function(action, subject) {
    if (action.id.indexOf("$prefix.") == 0)
        return polkit.Result.AUTH_ADMIN;
    if (action.id == "org.freedesktop.policykit.exec")
        return polkit.Result.NO;
});
RULES
mkdir -p /etc/polkit-1/rules.d
mount --bind "$work/rules" /etc/polkit-1/rules.d
mkdir -p /run/dbus
mount -t tmpfs tmpfs /run/dbus

dbus-daemon --system --fork --print-pid >"$work/dbus.pid"
pids="$(cat "$work/dbus.pid")"
/usr/lib/polkit-1/polkitd --no-debug >"$work/polkitd.log" 2>&1 &
pids="$pids $!"
tries=0
until pkaction --action-id "$prefix.stop-service" >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        cat "$work/polkitd.log"
        echo "FAIL: polkitd does not list $prefix.stop-service"
        exit 1
    fi
    sleep 0.1
done

status=0
# In a terminal pkexec starts its own text agent, which prints the action and its message; nobody
# types a password, so the run is ended after a few seconds.
for verb in start stop; do
    shown=$(timeout 5 script -q -c \
        "setpriv --reuid=65534 --regid=65534 --clear-groups pkexec $helper $verb" /dev/null </dev/null || true)
    echo "pkexec $helper $verb:"
    echo "$shown"
    if ! echo "$shown" | grep -q "AUTHENTICATING FOR $prefix.$verb-service"; then
        echo "FAIL: pkexec did not pick $prefix.$verb-service"
        status=1
    fi
    if ! echo "$shown" | grep -q "Vantorel wants to $verb the FileMaker Server service\."; then
        echo "FAIL: the dialog does not say what \"$verb\" is for"
        status=1
    fi
done

# Any other first argument matches neither action: polkit's generic one, which the rule refuses.
code=0
setpriv --reuid=65534 --regid=65534 --clear-groups pkexec "$helper" restart </dev/null || code=$?
if [ "$code" -ne 127 ]; then
    echo "FAIL: \"restart\" got exit code $code, not pkexec's 127 (not authorised)"
    status=1
fi
exit $status

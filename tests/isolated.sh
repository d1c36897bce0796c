#!/usr/bin/env bash
# Runs a test in a process-ID namespace of its own where the system allows one (as root, or where
# unprivileged user namespaces are open), so that the stand-in FileMaker Server processes of other
# programs on the machine are invisible to its pgrep and ps, and its own are invisible to theirs.
# Elsewhere the test runs as it is; CTest's resource lock still keeps such tests apart.
if unshare --pid --fork --mount-proc true 2>/dev/null; then
    exec unshare --pid --fork --mount-proc "$@"
fi
if unshare --user --map-root-user --pid --fork --mount-proc true 2>/dev/null; then
    exec unshare --user --map-root-user --pid --fork --mount-proc "$@"
fi
exec "$@"

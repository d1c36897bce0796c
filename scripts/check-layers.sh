#!/usr/bin/env bash
# The layers only point down: core and update know nothing of the windows, and the windows know
# nothing of the application layer above them. Every quoted include is looked up by file name in
# the layers it must not reach.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
headers_of() { find "$@" -name '*.h' -printf '%f\n' | sort -u; }

check() {
    local layer=$1
    shift
    local forbidden
    forbidden=$(headers_of "$@")
    while IFS=: read -r file line include; do
        name=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
        if grep -qxF "$(basename "$name")" <<<"$forbidden"; then
            echo "$file:$line: $layer includes $name from a layer above it"
            status=1
        fi
    done < <(grep -rnE '^#include "' "src/$layer" || true)
}

check core src/ui src/app src/check
check update src/ui src/app
# The on-demand module shares headers with core and update, and nothing of the layers above.
check ondemand src/ui src/app src/check
check ui src/app
# The command-line check stands on core alone: nothing of the windows or the program.
check check src/ui src/app

[ $status -eq 0 ] && echo "Layers: no include points up."
exit $status

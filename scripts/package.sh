#!/usr/bin/env bash
# Builds the Debian package in its own build folder (or from a tree already built, see --built),
# from only what is installed (no tests, benchmarks or simulated server), and checks it with
# lintian: any error fails the script, warnings are shown. Prints the path of the .deb last.
set -euo pipefail
cd "$(dirname "$0")/.."

# With --built DIR, DIR is a tree already configured with the same flags and built (the test
# script's users' build): it is packaged as it stands.
built=
if [ "${1:-}" = --built ]; then
    built=${2:?package.sh --built DIR}
fi

if [ -n "$built" ]; then
    build=$built
else
    scripts/install-deps.sh
    build=${VANTOREL_PACKAGE_DIR:-build-package}
    # shellcheck source=scripts/package-flags.sh
    . scripts/package-flags.sh
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${package_cmake_flags[@]}" \
        -DVANTOREL_TESTS=OFF -DVANTOREL_BENCHMARKS=OFF -DVANTOREL_WERROR=ON >/dev/null
    cmake --build "$build" -j"$(nproc)"
fi

rm -f "$build"/vantorel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(find "$build" -maxdepth 1 -name 'vantorel_*.deb' -print -quit)
if [ -z "$deb" ]; then
    echo "package: cpack made no .deb in $build" >&2
    exit 1
fi

# lintian warns when run as root, as CI does; it only reads our own package here.
as_root=()
if [ "$(id -u)" -eq 0 ]; then
    as_root=(--allow-root)
fi
echo "lintian $deb:"
lintian "${as_root[@]}" --fail-on error --display-info "$deb"
echo "lintian: no errors"
echo "$deb"

#!/usr/bin/env bash
# Builds the Debian package in its own build folder, from only what is installed (no tests,
# benchmarks or simulated server), and checks it with lintian: any error fails the script,
# warnings are shown. Prints the path of the .deb last.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=${VANTOREL_PACKAGE_DIR:-build-package}

# The compiler and linker hardening a Debian package build gets from dpkg-buildpackage, all of it.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DVANTOREL_TESTS=OFF -DVANTOREL_BENCHMARKS=OFF -DVANTOREL_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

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

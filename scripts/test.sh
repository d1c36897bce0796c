#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: as built for users (the tree the
# package is made from), without Qt Widgets on the portable process-start path, and with
# AddressSanitizer and UndefinedBehaviorSanitizer. Ends with the wall time of each stage and
# CTest's summary lines.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
unset DISPLAY

# Compiles are cached by content, keyed on paths relative to this checkout, so a clean clone in
# another folder reuses what an earlier build on this machine compiled.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_COMPILERCHECK=content
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}

summaries=$(mktemp)
stages=$(mktemp)
trap 'rm -f "$summaries" "$stages"' EXIT
status=0

# stage <name> <command...>: runs the command and records how long it took.
stage() {
    local name=$1
    shift
    local start=$SECONDS
    local result=0
    "$@" || result=$?
    printf '%-22s %5d s%s\n' "$name" $((SECONDS - start)) "$([ $result -eq 0 ] || echo '  (failed)')" >> "$stages"
    return $result
}

stage install-deps scripts/install-deps.sh
command -v ccache >/dev/null && ccache --zero-stats >/dev/null

# The users' build is configured exactly as the package's (Debian's hardening flags, /usr), so the
# package is made from this tree instead of a build of its own.
# shellcheck source=scripts/package-flags.sh
. scripts/package-flags.sh
build_users() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOREL_WERROR=ON "${package_cmake_flags[@]}"
    cmake --build build -j"$jobs"
}
stage build build_users
# The sources keep the checked-in format, and no include points up a layer.
stage format bash -c "git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror"
stage layers scripts/check-layers.sh
# Everything below the windows (core, update, the simulator and their tests) must build and pass
# where Qt Widgets is not even looked for; this tree also starts children the portable way that
# macOS uses.
build_nogui() {
    cmake -S . -B build-nogui -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_GUI=OFF -DVANTOREL_BENCHMARKS=OFF \
        -DVANTOREL_WERROR=ON -DVANTOREL_PORTABLE_SPAWN=ON
    cmake --build build-nogui -j"$jobs"
}
stage build-nogui build_nogui
build_asan() {
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_SANITIZE=ON -DVANTOREL_WERROR=ON \
        -DVANTOREL_BENCHMARKS=OFF
    cmake --build build-asan -j"$jobs"
}
stage build-asan build_asan

if [ -x tests/fuzz/run-fuzz.sh ]; then
    stage fuzz tests/fuzz/run-fuzz.sh "${VANTOREL_FUZZ_SECONDS:-60}"
fi

run_suite() {
    local dir=$1
    shift
    local log
    log=$(mktemp)
    local result=0
    env "$@" scripts/with-test-session.sh ctest --test-dir "$dir" --output-on-failure -j2 2>&1 | tee "$log" ||
        result=1
    echo "$dir: $(grep -E 'tests passed|tests failed' "$log" | tail -n 1)" >> "$summaries"
    rm -f "$log"
    return $result
}

stage tests run_suite build CI="${CI:-}" || status=1
stage tests-nogui run_suite build-nogui CI="${CI:-}" || status=1
stage tests-asan run_suite build-asan CI="${CI:-}" VANTOREL_TIMEOUT_SCALE=4 \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 || status=1

# The Debian package, made from the users' tree, must pass lintian without errors.
if stage package scripts/package.sh --built build; then
    echo "package: lintian found no errors" >> "$summaries"
else
    echo "package: failed (see the lintian output above)" >> "$summaries"
    status=1
fi
# Five minutes of the sanitizer-built program against a simulation whose clients come and go every
# half second: fails on a leak or on threads or descriptors that keep growing after the first minute.
soak_log=$(mktemp)
soak() {
    env ASAN_OPTIONS=detect_leaks=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        bench/soak.sh "${VANTOREL_SOAK_MINUTES:-5}" --app build-asan/src/app/vantorel --tools build-asan/tools \
        --warmup 1 --interval 10 --check 2>&1 | tee "$soak_log"
    return "${PIPESTATUS[0]}"
}
if ! stage soak soak; then
    status=1
    echo "soak: failed" >> "$summaries"
else
    echo "soak: $(grep -E '^  (threads|fds|RSS)' "$soak_log" | tr -s ' ' | paste -sd ';')" >> "$summaries"
fi
rm -f "$soak_log"

echo
echo "Wall time of each stage:"
cat "$stages"
if command -v ccache >/dev/null; then
    echo "ccache: $(ccache --print-stats 2>/dev/null | awk -F'\t' '$1=="direct_cache_hit"||$1=="preprocessed_cache_hit"{h+=$2} $1=="cache_miss"{m=$2} END{print h+0 " hits, " m+0 " misses"}')"
fi
echo
cat "$summaries"
exit $status

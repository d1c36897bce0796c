#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite twice: once as built for users,
# once with AddressSanitizer and UndefinedBehaviorSanitizer. Ends with CTest's summary lines.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
unset DISPLAY

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOREL_WERROR=ON
cmake --build build -j"$jobs"
# The sources keep the checked-in format.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
# Everything below the windows (core, update, the simulator and their tests) must build and pass
# where Qt Widgets is not even looked for, and no include may point up a layer.
scripts/check-layers.sh
cmake -S . -B build-nogui -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_GUI=OFF -DVANTOREL_BENCHMARKS=OFF -DVANTOREL_WERROR=ON
cmake --build build-nogui -j"$jobs"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_SANITIZE=ON -DVANTOREL_WERROR=ON -DVANTOREL_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"

if [ -x tests/fuzz/run-fuzz.sh ]; then
    tests/fuzz/run-fuzz.sh "${VANTOREL_FUZZ_SECONDS:-60}"
fi

summaries=$(mktemp)
trap 'rm -f "$summaries"' EXIT
status=0
run_suite() {
    local dir=$1
    shift
    local log
    log=$(mktemp)
    if ! env "$@" scripts/with-test-session.sh ctest --test-dir "$dir" --output-on-failure -j2 2>&1 | tee "$log"; then
        status=1
    fi
    echo "$dir: $(grep -E 'tests passed|tests failed' "$log" | tail -n 1)" >> "$summaries"
    rm -f "$log"
}

run_suite build CI="${CI:-}"
run_suite build-nogui CI="${CI:-}"
run_suite build-asan CI="${CI:-}" VANTOREL_TIMEOUT_SCALE=4 \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The Debian package, built from only what is installed, must pass lintian without errors.
if scripts/package.sh; then
    echo "package: lintian found no errors" >> "$summaries"
else
    echo "package: failed (see the lintian output above)" >> "$summaries"
    status=1
fi
# Five minutes of the sanitizer-built program against a simulation whose clients come and go every
# half second: fails on a leak or on threads or descriptors that keep growing after the first minute.
soak_log=$(mktemp)
if ! env ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    bench/soak.sh "${VANTOREL_SOAK_MINUTES:-5}" --app build-asan/src/app/vantorel --tools build-asan/tools \
    --warmup 1 --interval 10 --check 2>&1 | tee "$soak_log"; then
    status=1
    echo "soak: failed" >> "$summaries"
else
    echo "soak: $(grep -E '^  (threads|fds|RSS)' "$soak_log" | tr -s ' ' | paste -sd ';')" >> "$summaries"
fi
rm -f "$soak_log"

echo
cat "$summaries"
exit $status

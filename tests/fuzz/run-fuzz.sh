#!/bin/sh
# Builds the parsers' fuzz target with clang and runs it for a bounded time.
#
#   tests/fuzz/run-fuzz.sh [seconds]      (default 60)
#
# The build goes to $FUZZ_BUILD_DIR (default build-fuzz at the top of the repository). The seed
# corpus is the captured output in tests/data/clients and tests/data/files; inputs the fuzzer
# finds are kept in the build directory, never in the repository. Exits non-zero on a finding
# (the input is saved under <build>/artifacts) or when the build fails. Without clang and
# libFuzzer the run is skipped, except in CI (CI=true), where that is a failure.
set -eu

seconds=${1:-60}
case $seconds in
    '' | *[!0-9]*) echo "run-fuzz.sh: the time must be a whole number of seconds, not '$seconds'" >&2; exit 2 ;;
esac

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=${FUZZ_BUILD_DIR:-$repo/build-fuzz}
clang=${FUZZ_CXX:-}
if [ -z "$clang" ]; then
    for candidate in clang++-14 clang++; do
        if command -v "$candidate" >/dev/null 2>&1; then
            clang=$candidate
            break
        fi
    done
fi

skip() {
    if [ "${CI:-}" = true ]; then
        echo "run-fuzz.sh: $1" >&2
        exit 1
    fi
    echo "run-fuzz.sh: $1; fuzzing skipped"
    exit 0
}

[ -n "$clang" ] || skip "no clang++ found (set FUZZ_CXX)"

mkdir -p "$build"
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j2
[ -x "$build/fuzz_parsers" ] || skip "$clang cannot build libFuzzer targets (libclang-rt-14-dev missing?)"

corpus=$build/corpus
mkdir -p "$corpus" "$build/artifacts"
cp "$repo"/tests/data/clients/*.txt "$corpus"/
cp "$repo"/tests/data/files/*.txt "$corpus"/

# -timeout catches an input that makes the parsers crawl; -rss_limit_mb one that makes them bloat.
exec "$build/fuzz_parsers" "$corpus" \
    -dict="$here/parsers.dict" \
    -max_total_time="$seconds" \
    -max_len=8192 \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/" \
    -print_final_stats=1

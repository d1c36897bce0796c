#!/usr/bin/env bash
# Runs the program against the simulated server for a long time, with clients joining and leaving
# all the while, and shows whether anything it holds grows: resident memory, the heap in use (as
# malloc counts it, printed by the program on SIGUSR1), threads and open file descriptors, sampled
# at a fixed interval. At the end it prints the growth per hour after the warm-up and the CPU time
# per hour of the program, of the tools it started (fmsadmin, pgrep, ps: the children it waited
# for) and of the simulator.
#
# Usage: bench/soak.sh <minutes> [--app PATH] [--tools DIR] [--warmup MINUTES] [--interval SECONDS]
#                      [--churn-ms N] [--check]
#   --app        the program (default build/src/app/vantorel)
#   --tools      the folder of the simulator's programs (default build/tools)
#   --warmup     minutes left out of the growth figures (default 10)
#   --interval   seconds between samples (default 60)
#   --churn-ms   mean time between clients joining and leaving (default 500)
#   --check      exit 1 on a sanitizer report in the program's output, on a program that does not
#                quit cleanly when asked, or on more threads or descriptors in each of the last three
#                samples than in any sample of the warm-up
#
# Runs in a private D-Bus session with its own keyring and settings; offscreen unless
# QT_QPA_PLATFORM says otherwise. Samples go to standard output as they are taken.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)

if [ -z "${VANTOREL_IN_TEST_SESSION:-}" ]; then
    exec "$root/scripts/with-test-session.sh" "$here/$(basename "$0")" "$@"
fi

minutes=${1:?usage: soak.sh <minutes> [options]}
shift
app=$root/build/src/app/vantorel
tools=$root/build/tools
warmup=10
interval=60
churn=500
check=0
while [ $# -gt 0 ]; do
    case $1 in
    --app) app=$2; shift 2 ;;
    --tools) tools=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --interval) interval=$2; shift 2 ;;
    --churn-ms) churn=$2; shift 2 ;;
    --check) check=1; shift ;;
    *) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
app=$(realpath "$app")
tools=$(realpath "$tools")

work=$(mktemp -d "${TMPDIR:-/tmp}/vantorel-soak.XXXXXX")
folder=$work/fms
applog=$work/program.log
app_pid=
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill -KILL "$app_pid" 2>/dev/null || true
    fi
    "$tools/vantorel-sim" stop "$folder" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

password=$(head -c 15 /dev/urandom | base64 | tr -d '/+=')
printf '%s\n' "$password" | "$tools/vantorel-sim" start "$folder" --password-stdin --churn-ms "$churn" \
    --watch-pid $$ >/dev/null
printf '%s\n' "$password" | "$tools/vantorel-sim-credential" admin
mkdir -p "$XDG_CONFIG_HOME/Brindlewick"
printf '[General]\nfmsadminUsername=admin\n' > "$XDG_CONFIG_HOME/Brindlewick/Vantorel.conf"
supervisor_pid=$(cat "$folder/simulator/supervisor.pid")

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
VANTOREL_TOOLS_DIR=$folder "$app" 2>"$applog" &
app_pid=$!

ticks=$(getconf CLK_TCK)
# Own and waited-for children's CPU seconds of a process.
cpu_of() {
    awk -v t="$ticks" '{ sub(/^.*\) /, ""); printf "%.2f %.2f\n", ($12 + $13) / t, ($14 + $15) / t }' "/proc/$1/stat"
}
# The smallest of five readings a quarter of a second apart: a tool running at the moment of one
# reading holds pipes (and Qt a reader thread) only for milliseconds, and is no growth.
least_of_five() {
    local least= value
    for _ in 1 2 3 4 5; do
        value=$("$@")
        if [ -z "$least" ] || [ "$value" -lt "$least" ]; then least=$value; fi
        sleep 0.25
    done
    echo "$least"
}
threads_of() { awk '/^Threads:/ { print $2 }' "/proc/$app_pid/status"; }
fds_of() { find "/proc/$app_pid/fd" -mindepth 1 -maxdepth 1 | wc -l; }
heap_of() {
    local before after
    before=$(grep -c '^heap: ' "$applog" || true)
    kill -USR1 "$app_pid"
    for _ in $(seq 40); do
        after=$(grep -c '^heap: ' "$applog" || true)
        [ "$after" -gt "$before" ] && break
        sleep 0.05
    done
    grep '^heap: ' "$applog" | tail -n 1 | awk '{ printf "%d", $3 / 1024 }'
}

samples=$work/samples
echo "# vantorel soak: ${minutes} min, clients churning every ${churn} ms, sample every ${interval} s, warm-up ${warmup} min"
echo "# program $app (pid $app_pid), simulator supervisor pid $supervisor_pid, started $(date -u '+%F %T') UTC"
printf '%8s %9s %9s %7s %4s %9s %9s %9s\n' minute rss_kib heap_kib threads fds prog_cpu tools_cpu sim_cpu
start=$(date +%s)
end=$(awk -v s="$start" -v m="$minutes" 'BEGIN { printf "%d", s + m * 60 }')
next=$((start + 5))
while :; do
    now=$(date +%s)
    [ "$now" -ge "$next" ] || { sleep $((next - now)); continue; }
    if ! kill -0 "$app_pid" 2>/dev/null; then
        echo "# the program ended by itself" >&2
        cat "$applog" >&2
        exit 1
    fi
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status")
    heap=$(heap_of)
    heap=${heap:-0}
    threads=$(least_of_five threads_of)
    fds=$(least_of_five fds_of)
    read -r prog_cpu tools_cpu < <(cpu_of "$app_pid")
    read -r sim_own sim_children < <(cpu_of "$supervisor_pid")
    if ! kill -0 "$app_pid" 2>/dev/null; then
        echo "# the program ended by itself while being sampled" >&2
        cat "$applog" >&2
        exit 1
    fi
    sim_cpu=$(awk -v a="$sim_own" -v b="$sim_children" 'BEGIN { printf "%.2f", a + b }')
    minute=$(awk -v s="$(($(date +%s) - start))" 'BEGIN { printf "%.2f", s / 60 }')
    printf '%8s %9s %9s %7s %4s %9s %9s %9s\n' "$minute" "$rss" "$heap" "$threads" "$fds" \
        "$prog_cpu" "$tools_cpu" "$sim_cpu" | tee -a "$samples"
    [ "$(date +%s)" -lt "$end" ] || break
    next=$((next + interval))
    [ "$next" -le "$end" ] || next=$end
done

kill -TERM "$app_pid"
quit_status=0
for _ in $(seq 120); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.25
done
if kill -0 "$app_pid" 2>/dev/null; then
    echo "# the program did not quit within 30 s of SIGTERM" >&2
    quit_status=1
else
    wait "$app_pid" || quit_status=$?
fi
app_pid=

# Least-squares slopes per hour over the samples after the warm-up, and the CPU spent per hour.
summary=$(awk -v warmup="$warmup" '
    $1 <= warmup {
        if ($4 > warmThreads) warmThreads = $4
        if ($5 > warmFds) warmFds = $5
    }
    { tailThreads[NR % 3] = $4; tailFds[NR % 3] = $5; rows = NR }
    $1 >= warmup {
        n++; x = $1 / 60
        sx += x; sxx += x * x
        for (c = 2; c <= 5; c++) { sy[c] += $c; sxy[c] += x * $c }
        if (n == 1) { for (c = 2; c <= 8; c++) first[c] = $c; x0 = x }
        for (c = 2; c <= 8; c++) last[c] = $c; x1 = x
    }
    END {
        if (n < 2 || x1 <= x0) { print "too few samples after the warm-up"; exit }
        d = n * sxx - sx * sx
        for (c = 2; c <= 5; c++) slope[c] = (n * sxy[c] - sx * sy[c]) / d
        h = x1 - x0
        printf "growth per hour after the %s-minute warm-up (least-squares slope over %d samples, %.2f h):\n", warmup, n, h
        printf "  RSS        %+10.1f KiB/h   (%d -> %d KiB)\n", slope[2], first[2], last[2]
        if (first[3] == 0 && last[3] == 0)
            printf "  heap       not counted (a sanitizer allocator keeps no malloc statistics)\n"
        else
            printf "  heap       %+10.1f KiB/h   (%d -> %d KiB in use)\n", slope[3], first[3], last[3]
        printf "  threads    %+10.2f /h      (%d -> %d)\n", slope[4], first[4], last[4]
        printf "  fds        %+10.2f /h      (%d -> %d)\n", slope[5], first[5], last[5]
        printf "CPU seconds per hour after the warm-up:\n"
        printf "  program %.1f s/h, tools it started %.1f s/h, simulator %.1f s/h\n",
            (last[6] - first[6]) / h, (last[7] - first[7]) / h, (last[8] - first[8]) / h
        # A sanitizer build spends several times the CPU of the build users run: its figure is shown
        # but the goal is not held against it.
        sanitized = first[3] == 0 && last[3] == 0
        if (last[7] > first[7])
            printf "  program / tools it started: %.2f (%s)\n", (last[6] - first[6]) / (last[7] - first[7]),
                sanitized ? "a sanitizer build; the goal of under 0.25 is for the build users run" : "goal: under 0.25"
        # For the check: the most seen during the warm-up against the least of the last three
        # samples, so that a pool thread kept a little longer is not taken for growth.
        endThreads = tailThreads[rows % 3]; endFds = tailFds[rows % 3]
        for (i = 0; i < 3 && i < rows; i++) {
            if (tailThreads[i] < endThreads) endThreads = tailThreads[i]
            if (tailFds[i] < endFds) endFds = tailFds[i]
        }
        printf "ends %d %d %d %d\n", warmThreads, endThreads, warmFds, endFds
    }' "$samples")
grep -v '^ends ' <<<"$summary"

reports=$(grep -E 'ERROR: (LeakSanitizer|AddressSanitizer)|runtime error:' "$applog" || true)
if [ -n "$reports" ]; then
    echo "# sanitizer reports in the program's output:"
    cat "$applog"
fi
echo "# program quit with status $quit_status"

[ "$check" = 1 ] || exit 0
status=0
read -r _ t0 t1 f0 f1 <<<"$(grep '^ends ' <<<"$summary" || echo 'ends 0 0 0 0')"
if [ "$t1" -gt "$t0" ] || [ "$f1" -gt "$f0" ]; then
    echo "FAIL: threads $t0 -> $t1, descriptors $f0 -> $f1 (most during the warm-up -> least of the last three samples)"
    status=1
fi
if [ -n "$reports" ]; then
    echo "FAIL: the sanitizers reported problems"
    status=1
fi
if [ "$quit_status" != 0 ]; then
    echo "FAIL: the program did not quit cleanly (status $quit_status)"
    status=1
fi
exit $status

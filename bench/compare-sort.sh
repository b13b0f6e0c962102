#!/usr/bin/env bash
# Times whole processes side by side on one file of 100,000 short lines: the headless runner's
# sort, duplicate removal and reversal against LC_ALL=C sort, uniq and tac. For each side it
# prints the best of several runs, as wall-clock time and as CPU time (user + system, which a busy
# machine disturbs less), and the ratios ours / theirs (at most 1.00 means not slower). It also
# checks that both sides give the same lines.
set -euo pipefail
BUILD_DIR=${1:-build}
LINES=${LINES_COUNT:-100000}
RUNS=${RUNS:-9}
CLI="$BUILD_DIR/vorlane-cli"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Short lines keep 100,000 of them under the note's capacity of 1,048,575 UTF-16 units.
"$BUILD_DIR/bench/vorlane-corpus" --lines "$LINES" > "$WORK/lines.txt"

# "best-wall-ms best-cpu-ms" over RUNS runs.
best_times() {
    local wall=999999 cpu=999999 t r u s
    local TIMEFORMAT='%3R %3U %3S'
    for ((k = 0; k < RUNS; k++)); do
        t=$( { time "$@" > /dev/null; } 2>&1 )
        read -r r u s <<< "$t"
        r=$(awk -v x="$r" 'BEGIN { printf "%d", x * 1000 }')
        u=$(awk -v x="$u" -v y="$s" 'BEGIN { printf "%d", (x + y) * 1000 }')
        ((r < wall)) && wall=$r
        ((u < cpu)) && cpu=$u
    done
    echo "$wall $cpu"
}

# Our output has CR LF breaks; with those turned back into LF it must equal the Unix tool's.
same_output() {
    local command=$1
    shift
    cmp -s <("$CLI" --in "$WORK/lines.txt" "$command" | sed 's/\r$//') <("$@")
}

echo "Whole processes on $LINES lines ($(wc -c < "$WORK/lines.txt") bytes), best of $RUNS runs:"
printf '%-26s %-22s %9s %9s %6s %9s %9s %6s  %s\n' command "unix tool" "wall ms" "unix ms" ratio \
    "cpu ms" "unix ms" ratio same
compare() {
    local command=$1 tool=$2
    shift 2
    local ours theirs same=yes
    ours=$(best_times "$CLI" --in "$WORK/lines.txt" "$command")
    theirs=$(best_times "$@" "$WORK/lines.txt")
    same_output "$command" "$@" "$WORK/lines.txt" || same=NO
    awk -v c="$command" -v tool="$tool" -v o="$ours" -v t="$theirs" -v s="$same" 'BEGIN {
        split(o, a, " "); split(t, b, " ")
        printf "%-26s %-22s %9d %9d %6.2f %9d %9d %6.2f  %s\n", c, tool, a[1], b[1],
               a[1] / (b[1] ? b[1] : 1), a[2], b[2], a[2] / (b[2] ? b[2] : 1), s }'
}

compare ID_SORT_ASCENDING "LC_ALL=C sort" env LC_ALL=C sort
compare ID_DELETE_DUPLICATE_LINES uniq uniq
compare ID_REVERSE_LINES tac tac
# What every run of the runner pays before any command: start-up and one empty note.
startup=$(best_times "$CLI" --in /dev/null ID_SORT_ASCENDING)
echo "runner start-up alone (empty note): wall ${startup% *} ms, cpu ${startup#* } ms"

#!/usr/bin/env bash
# Times whole processes side by side on one file of 100,000 short lines: the headless runner's
# sort, duplicate removal and reversal against LC_ALL=C sort, uniq and tac. Prints the best of
# several runs of each and the ratio (ours / theirs; at most 1.00 means not slower).
set -euo pipefail
BUILD_DIR=${1:-build}
LINES=${LINES_COUNT:-100000}
RUNS=${RUNS:-7}
CLI="$BUILD_DIR/vorlane-cli"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

"$BUILD_DIR/bench/vorlane-corpus" --lines "$LINES" > "$WORK/lines.txt"

# Best wall-clock time of RUNS runs, in milliseconds.
best_ms() {
    local best=""
    for ((r = 0; r < RUNS; r++)); do
        local t0 t1
        t0=$(date +%s%N)
        "$@" > /dev/null
        t1=$(date +%s%N)
        local ms=$(( (t1 - t0) / 1000 ))
        if [[ -z $best || $ms -lt $best ]]; then best=$ms; fi
    done
    echo "$best"
}

# Our output has CR LF breaks; with those turned back into LF it must equal the Unix tool's.
same_output() {
    diff -q <("$CLI" --in "$WORK/lines.txt" "$1" | sed 's/\r$//') <(shift; "$@") > /dev/null
}

printf '%-28s %12s %12s %8s  %s\n' "command ($LINES lines)" "ours (ms)" "unix (ms)" "ratio" "same output"
compare() {
    local command=$1
    shift
    local ours theirs same=yes
    ours=$(best_ms "$CLI" --in "$WORK/lines.txt" "$command")
    theirs=$(best_ms "$@")
    same_output "$command" "$@" || same=NO
    awk -v c="$command" -v o="$ours" -v t="$theirs" -v u="$*" -v s="$same" 'BEGIN {
        printf "%-28s %12.2f %12.2f %8.2f  %s (vs %s)\n", c, o / 1000, t / 1000, o / t, s, u }'
}

compare ID_SORT_ASCENDING env LC_ALL=C sort "$WORK/lines.txt"
compare ID_DELETE_DUPLICATE_LINES uniq "$WORK/lines.txt"
compare ID_REVERSE_LINES tac "$WORK/lines.txt"

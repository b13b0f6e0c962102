#!/usr/bin/env bash
# Times vorlane-cli against the Unix tool that does the same job on the same note, and prints
# the ratio (ours / theirs; below 1 means we are faster). Best of RUNS runs each, whole processes.
# The note is the standard workload cut to CORPUS_UNITS units (800,000 by default), so that
# tabs expanded to spaces still fit the note's capacity and the result is really written.
# Usage: bench/compare-unix.sh [BUILD_DIR]
set -euo pipefail
BUILD_DIR=${1:-build}
RUNS=${RUNS:-7}
CLI="$BUILD_DIR/vorlane-cli"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

"$BUILD_DIR/bench/vorlane-corpus" "${CORPUS_UNITS:-800000}" >"$WORK/corpus.txt"
printf 'corpus: %s bytes, %s lines\n' "$(wc -c <"$WORK/corpus.txt")" "$(wc -l <"$WORK/corpus.txt")"

# Best wall time of RUNS runs of a command line, in milliseconds.
best_ms() {
    local best=
    for _ in $(seq "$RUNS"); do
        local t0 t1
        t0=$(date +%s%N)
        "$@" <"$WORK/corpus.txt" >"$WORK/out" 2>/dev/null
        t1=$(date +%s%N)
        local ms=$(((t1 - t0) / 1000))
        if [[ -z $best || $ms -lt $best ]]; then best=$ms; fi
    done
    echo "$best"
}

# name | our command | their command
compare() {
    local name=$1 ours theirs
    shift
    local -a mine=() other=()
    while [[ $1 != "--" ]]; do mine+=("$1"); shift; done
    shift
    other=("$@")
    ours=$(best_ms "${mine[@]}")
    theirs=$(best_ms "${other[@]}")
    awk -v n="$name" -v a="$ours" -v b="$theirs" -v t="${other[*]}" 'BEGIN {
        printf "%-22s vorlane-cli %8.1f ms   %-16s %8.1f ms   ratio %.2f\n",
               n, a / 1000, t, b / 1000, a / b }'
}

compare ID_TABS_TO_SPACES "$CLI" ID_TABS_TO_SPACES -- expand -t 8
compare ID_SPACES_TO_TABS "$CLI" ID_SPACES_TO_TABS -- unexpand -a -t 8
# The runner's own cost (start-up, read, decode, encode, write) without a command, for reference.
compare "(no command)" "$CLI" -- cat

#!/usr/bin/env bash
# Whole processes side by side: vorlane against the program that does the same job on the same
# input. The two are run alternately, run by run, so that both meet the same load on a shared
# machine; each row gives the median CPU time (user + system) of each side, their ratio (ours /
# theirs), the bar the ratio must stay under, whether both gave the same lines, and the same three
# figures for the wall time.
# Output: one tab-separated row per comparison: what, ours ms, peer ms, ratio, bar, same, ours
# wall ms, peer wall ms, wall ratio.
# Usage: bench/side-by-side.sh [BUILD_DIR]   (RUNS=N runs per side, 11 by default)
set -euo pipefail
BUILD_DIR=${1:-build}
RUNS=${RUNS:-11}
CLI="$BUILD_DIR/vorlane-cli"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

"$BUILD_DIR/bench/vorlane-corpus" >"$WORK/capacity.txt"
"$BUILD_DIR/bench/vorlane-corpus" 800000 >"$WORK/corpus.txt"
# Short lines for the line tools: 100,000 of them stay under the note's capacity.
"$BUILD_DIR/bench/vorlane-corpus" --lines 100000 >"$WORK/lines.txt"

# One run of a command line with standard input from $1, output to $2: "wall-ms cpu-ms", the CPU
# time being user + system of the process (what a busy machine disturbs less).
run_ms() {
    local in=$1 out=$2 t r u s
    shift 2
    local TIMEFORMAT='%3R %3U %3S'
    t=$( { time "$@" <"$in" >"$out" 2>/dev/null; } 2>&1 ) || true
    read -r r u s <<<"$t"
    awk -v r="$r" -v u="$u" -v s="$s" 'BEGIN { printf "%.1f %.1f\n", r * 1000, (u + s) * 1000 }'
}

# The median of column $1 of the lines on standard input.
median() {
    awk -v c="$1" '{ print $c }' | sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2];
                                         else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# pair WHAT BAR INPUT CHECK ours... -- theirs...
# CHECK "lines": both outputs must hold the same lines once our CR LF breaks are LF; "bytes": the
# same bytes; "-": nothing to compare (the tools differ in details, such as tab stops at a mark).
pair() {
    local what=$1 bar=$2 in=$3 check=$4
    shift 4
    local -a ours=() theirs=()
    while [[ $1 != "--" ]]; do ours+=("$1"); shift; done
    shift
    theirs=("$@")
    : >"$WORK/ours.ms"
    : >"$WORK/theirs.ms"
    for ((k = 0; k < RUNS; k++)); do
        # Alternate which side goes first as well.
        if ((k % 2)); then
            run_ms "$in" "$WORK/theirs.out" "${theirs[@]}" >>"$WORK/theirs.ms"
            run_ms "$in" "$WORK/ours.out" "${ours[@]}" >>"$WORK/ours.ms"
        else
            run_ms "$in" "$WORK/ours.out" "${ours[@]}" >>"$WORK/ours.ms"
            run_ms "$in" "$WORK/theirs.out" "${theirs[@]}" >>"$WORK/theirs.ms"
        fi
    done
    local same=-
    if [[ $check == lines ]]; then
        same=yes
        cmp -s <(sed 's/\r$//' "$WORK/ours.out") "$WORK/theirs.out" || same=NO
    elif [[ $check == bytes ]]; then
        same=yes
        cmp -s "$WORK/ours.out" "$WORK/theirs.out" || same=NO
    fi
    local a b aw bw
    a=$(median 2 <"$WORK/ours.ms")
    b=$(median 2 <"$WORK/theirs.ms")
    aw=$(median 1 <"$WORK/ours.ms")
    bw=$(median 1 <"$WORK/theirs.ms")
    awk -v w="$what" -v a="$a" -v b="$b" -v bar="$bar" -v s="$same" -v aw="$aw" -v bw="$bw" 'BEGIN {
        printf "%s\t%.1f\t%.1f\t%.2f\t%s\t%s\t%.1f\t%.1f\t%.2f\n", w, a, b, a / (b > 0 ? b : 1),
               bar, s, aw, bw, aw / (bw > 0 ? bw : 1) }'
}

pair "runner, no command (read, decode, encode, write) vs cat" 2.0 "$WORK/capacity.txt" bytes \
    "$CLI" -- cat
pair "ID_SORT_ASCENDING vs LC_ALL=C sort" 1.0 "$WORK/lines.txt" lines \
    "$CLI" ID_SORT_ASCENDING -- env LC_ALL=C sort
pair "ID_REVERSE_LINES vs tac" 2.5 "$WORK/lines.txt" lines "$CLI" ID_REVERSE_LINES -- tac
pair "ID_DELETE_DUPLICATE_LINES vs uniq" 2.5 "$WORK/lines.txt" lines \
    "$CLI" ID_DELETE_DUPLICATE_LINES -- uniq
pair "ID_TABS_TO_SPACES vs expand -t 8" 2.5 "$WORK/corpus.txt" - \
    "$CLI" ID_TABS_TO_SPACES -- expand -t 8
pair "ID_SPACES_TO_TABS vs unexpand -a -t 8" 2.5 "$WORK/corpus.txt" - \
    "$CLI" ID_SPACES_TO_TABS -- unexpand -a -t 8

# Start-up to the first paint of the window with the capacity note given as argument, against a
# bare text edit given the same file; a fresh profile, so both start from the defaults.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share"
export XDG_CACHE_HOME="$WORK/home/.cache"
mkdir -p "$HOME"
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then export QT_QPA_PLATFORM=offscreen; fi
VORLANE_EXIT_AFTER_FIRST_PAINT=1 pair "window start to first paint, capacity note (peer: bare QPlainTextEdit)" \
    - /dev/null - \
    env VORLANE_EXIT_AFTER_FIRST_PAINT=1 "$BUILD_DIR/vorlane-shots" "$WORK/capacity.txt" -- \
    "$BUILD_DIR/bench/vorlane-bench-bare-edit" "$WORK/capacity.txt"

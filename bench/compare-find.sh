#!/usr/bin/env bash
# Lists a tree of 100,000 entries (1,000 folders of 99 files each) with the folder listing and with
# find, and prints both medians and their ratio. Usage: bench/compare-find.sh [BUILD_DIR]
set -euo pipefail
BUILD_DIR=${1:-build}
BENCH="$BUILD_DIR/bench/vorlane-bench"
TREE=$(mktemp -d)
trap 'rm -rf "$TREE"' EXIT

for d in $(seq -w 1 1000); do
    mkdir "$TREE/dir$d"
    (cd "$TREE/dir$d" && touch file{01..99}.txt)
done
entries=$(find "$TREE" -mindepth 1 | wc -l)

# find: median of seven runs, in milliseconds.
times=()
for _ in 1 2 3 4 5 6 7; do
    t0=$EPOCHREALTIME
    find "$TREE" >/dev/null
    t1=$EPOCHREALTIME
    times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
done
best_find=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 4p)

# The folder listing in full-path mode (one path a line, as find prints): median of five
# repetitions.
ours=$(VORLANE_BENCH_TREE="$TREE" "$BENCH" --benchmark_filter='BM_ListFolderTree/1$' \
           --benchmark_format=csv --benchmark_min_time=0.5 --benchmark_repetitions=5 \
           --benchmark_report_aggregates_only=true 2>/dev/null |
       awk -F, '/BM_ListFolderTree\/1_median/ { printf "%.1f", $3 }')

ratio=$(awk -v a="$ours" -v b="$best_find" 'BEGIN { if (b < 1) b = 1; printf "%.2f", a / b }')
echo "folder listing of $entries entries: vorlane ${ours} ms, find ${best_find} ms, ratio $ratio"

#!/usr/bin/env bash
# The README's table recipe on 2,000 files of 1 to 50 KB: one vorlane-cli process for all of them
# (--out-dir, every core) against one process per file (--in F --save F), run alternately. Prints
# one tab-separated row: what, batch ms, per-file ms, their ratio, "-", whether both wrote the
# same files, and the same for the wall time. CPU time is user + system of every process.
# Usage: bench/recipe-batch.sh [BUILD_DIR]   (BATCH_RUNS=N runs per side, 3 by default;
# FILES=N files, 2000 by default)
set -euo pipefail
BUILD_DIR=${1:-build}
RUNS=${BATCH_RUNS:-3}
FILES=${FILES:-2000}
HERE=$(cd "$(dirname "$0")" && pwd)
CLI="$BUILD_DIR/vorlane-cli"
RECIPE="$HERE/table.vrecipe"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The files: pieces of the standard workload (tabs, blanks at line ends, empty lines, kana and
# kanji), cut at line ends, 1 to 50 KB each, the same every run.
"$BUILD_DIR/bench/vorlane-corpus" >"$WORK/corpus.txt"
mkdir "$WORK/in" "$WORK/batch" "$WORK/each"
awk -v files="$FILES" -v dir="$WORK/in" 'BEGIN { RS = "\n"; srand(7) }
    { lines[NR] = $0 }
    END {
        at = 1
        for (f = 0; f < files; f++) {
            want = 1024 + int(rand() * 49 * 1024); size = 0
            name = sprintf("%s/f%04d.txt", dir, f)
            while (size < want) {
                printf "%s\n", lines[at] > name; size += length(lines[at]) + 1
                if (++at > NR) at = 1
            }
            close(name)
        }
    }' "$WORK/corpus.txt"

cpu_ms() { # command... -> "wall-ms cpu-ms" (the CPU of every process it started)
    local TIMEFORMAT='%3R %3U %3S' t r u s
    t=$( { time "$@" >/dev/null 2>&1; } 2>&1 ) || true
    read -r r u s <<<"$t"
    awk -v r="$r" -v u="$u" -v s="$s" 'BEGIN { printf "%.1f %.1f\n", r * 1000, (u + s) * 1000 }'
}
batch() { "$CLI" --recipe "$RECIPE" --out-dir "$WORK/batch" "$WORK"/in/*.txt; }
each() {
    local f
    for f in "$WORK"/in/*.txt; do
        "$CLI" --recipe "$RECIPE" --in "$f" --save "$WORK/each/${f##*/}"
    done
}
median() {
    awk -v c="$1" '{ print $c }' | sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2];
                                         else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
: >"$WORK/batch.ms"
: >"$WORK/each.ms"
for ((k = 0; k < RUNS; k++)); do
    if ((k % 2)); then
        cpu_ms each >>"$WORK/each.ms"
        cpu_ms batch >>"$WORK/batch.ms"
    else
        cpu_ms batch >>"$WORK/batch.ms"
        cpu_ms each >>"$WORK/each.ms"
    fi
done
same=yes
diff -rq "$WORK/batch" "$WORK/each" >/dev/null || same=NO
a=$(median 2 <"$WORK/batch.ms")
b=$(median 2 <"$WORK/each.ms")
aw=$(median 1 <"$WORK/batch.ms")
bw=$(median 1 <"$WORK/each.ms")
awk -v n="$FILES" -v a="$a" -v b="$b" -v s="$same" -v aw="$aw" -v bw="$bw" 'BEGIN {
    printf "recipe on %d files: one process vs one per file\t%.1f\t%.1f\t%.2f\t-\t%s\t%.1f\t%.1f\t%.2f\n",
           n, a, b, a / (b > 0 ? b : 1), s, aw, bw, aw / (bw > 0 ? bw : 1) }'

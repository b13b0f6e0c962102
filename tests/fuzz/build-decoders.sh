#!/usr/bin/env bash
# Builds the libFuzzer target for the encoding detector and the file readers, and with
# --run SECONDS runs it that long on the seeds in tests/fuzz/corpus-decoders.
# Usage: tests/fuzz/build-decoders.sh [BUILD_DIR] [--run SECONDS]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD_DIR=build
RUN_SECONDS=""
while [ $# -gt 0 ]; do
    case "$1" in
        --run) RUN_SECONDS=$2; shift 2 ;;
        *) BUILD_DIR=$1; shift ;;
    esac
done
OUT="$BUILD_DIR/fuzz"
mkdir -p "$OUT"
CXX=${CXX:-clang++-14}

# shellcheck disable=SC2046
"$CXX" -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$ROOT/src" $(pkg-config --cflags Qt6Core icu-uc icu-i18n) \
    "$ROOT/tests/fuzz/fuzz_decoders.cpp" \
    "$ROOT/src/document/encodingdetect.cpp" "$ROOT/src/document/textcodec.cpp" \
    "$ROOT/src/document/textfile.cpp" "$ROOT/src/document/foldershowdlg.cpp" \
    "$ROOT/src/document/folderlister.cpp" "$ROOT/src/document/fileinfo.cpp" \
    $(pkg-config --libs Qt6Core icu-uc icu-i18n) \
    -o "$OUT/fuzz_decoders"
echo "built $OUT/fuzz_decoders"

if [ -n "$RUN_SECONDS" ]; then
    WORK="$OUT/corpus-decoders"
    mkdir -p "$WORK"
    "$OUT/fuzz_decoders" -max_total_time="$RUN_SECONDS" -max_len=4096 -print_final_stats=1 \
        "$WORK" "$ROOT/tests/fuzz/corpus-decoders"
fi

#!/usr/bin/env bash
# Records what vorlane-cli gives for every command it runs on the capacity-size note, one line per
# run (variant, command, exit status, SHA-256 of standard output, of standard error and of a saved
# file), so that two builds can be compared byte for byte:
#
#   bench/cli-outputs.sh OLD/vorlane-cli build/bench/vorlane-corpus > old.txt
#   bench/cli-outputs.sh NEW/vorlane-cli build/bench/vorlane-corpus > new.txt
#   diff old.txt new.txt && echo identical
#
# Each command runs five ways: the note on standard input as UTF-8 and the plain result (the
# read, decode, encode and write path); the same with raw UTF-16LE; the note read from a file with
# the result saved with a byte-order mark; a selection with the guide line shown (--json); the
# caret alone inside a line (--json). Dialog commands get answers for their fields.
set -euo pipefail
CLI=${1:?usage: cli-outputs.sh VORLANE-CLI VORLANE-CORPUS}
CORPUS_GEN=${2:?usage: cli-outputs.sh VORLANE-CLI VORLANE-CORPUS}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$CORPUS_GEN" >"$work/note.txt"
iconv -f UTF-8 -t UTF-16LE "$work/note.txt" >"$work/note16.txt"

answers_for() {
    case "$1" in
    ID_BATCH_REPLACE) echo "--answer old=の --answer new=ノ" ;;
    ID_BATCH_DELETE_LINES) echo "--answer string=a --answer position=2" ;;
    ID_DELETE_BETWEEN) echo "--answer leading=a --answer trailing=e" ;;
    ID_NUMBER_LINES) echo "--answer start=7 --answer digits=4 --answer zeros=1" ;;
    ID_ADD_TO_LINES) echo "--answer string=> --answer position=1" ;;
    ID_ADD_EMPTY_LINES) echo "--answer count=3" ;;
    ID_PAD_MATCHING_LINES) echo "--answer text=。" ;;
    ID_DELETE_FROM_NTH_SPACE) echo "--answer count=2 --answer direction=1" ;;
    *) echo "" ;;
    esac
}

# The commands the runner lists in its help, but the one that starts another program.
"$CLI" --help | sed -n 's/^  \(ID_[A-Z0-9_]*\) .*/\1/p' | grep -v '^ID_LAUNCH_EDITOR$' >"$work/commands"

# A fixed clock, so that the time tools give the same text every run.
clip=(--clipboard $'クリップ\r\nボード\tx' --now 2026-01-02T03:04:05)
sum() { sha256sum <"$1" | cut -c1-16; }
run() {
    local variant=$1 cmd=$2 input=$3
    shift 3
    local status=0
    rm -f "$work/saved"
    # shellcheck disable=SC2046
    "$CLI" "${clip[@]}" "$@" $(answers_for "$cmd") "$cmd" <"$input" >"$work/out" 2>"$work/err" ||
        status=$?
    local saved=-
    [[ -e $work/saved ]] && saved=$(sum "$work/saved")
    printf '%s %s %d %s %s %s\n' "$variant" "$cmd" "$status" "$(sum "$work/out")" \
        "$(sum "$work/err")" "$saved"
}

while read -r cmd; do
    run stdin "$cmd" "$work/note.txt"
    run utf16 "$cmd" "$work/note16.txt" --utf16
    run save "$cmd" /dev/null --in "$work/note.txt" --save "$work/saved" --bom
    run selection "$cmd" /dev/null --in "$work/note.txt" --json --select 1000:60000 \
        --set showLine=1 --set posLine=30
    run caret "$cmd" /dev/null --in "$work/note.txt" --json --select 5000:5000 \
        --set showLine=1 --set posLine=12
done <"$work/commands"
# No command at all, and an empty note.
run stdin "(none)" "$work/note.txt"
run utf16 "(none)" "$work/note16.txt" --utf16
run empty "(none)" /dev/null

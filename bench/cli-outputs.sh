#!/usr/bin/env bash
# Records what vorlane-cli prints for every command it runs on the capacity-size note, one line
# per run (variant, command, exit status, SHA-256 of standard output and of standard error), so
# that two builds can be compared byte for byte:
#
#   bench/cli-outputs.sh OLD/vorlane-cli CORPUS-GENERATOR > old.txt
#   bench/cli-outputs.sh NEW/vorlane-cli CORPUS-GENERATOR > new.txt
#   diff old.txt new.txt && echo identical
#
# Each command runs three ways: on the whole note, on a selection with the guide line shown, and
# with the caret alone inside a line; dialog commands get answers for their fields.
set -euo pipefail
CLI=${1:?usage: cli-outputs.sh VORLANE-CLI VORLANE-CORPUS}
CORPUS_GEN=${2:?usage: cli-outputs.sh VORLANE-CLI VORLANE-CORPUS}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$CORPUS_GEN" > "$work/note.txt"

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

# The commands the runner lists in its help.
"$CLI" --help | sed -n 's/^  \(ID_[A-Z0-9_]*\) .*/\1/p' > "$work/commands"

clip=(--clipboard $'クリップ\r\nボード\tx')
run() {
    local variant=$1 cmd=$2
    shift 2
    local status=0
    # shellcheck disable=SC2046
    "$CLI" --in "$work/note.txt" --json "${clip[@]}" "$@" $(answers_for "$cmd") "$cmd" \
        > "$work/out" 2> "$work/err" || status=$?
    printf '%s %s %d %s %s\n' "$variant" "$cmd" "$status" \
        "$(sha256sum < "$work/out" | cut -c1-16)" "$(sha256sum < "$work/err" | cut -c1-16)"
}

while read -r cmd; do
    run whole "$cmd"
    run selection "$cmd" --select 1000:60000 --set showLine=1 --set posLine=30
    run caret "$cmd" --select 5000:5000 --set showLine=1 --set posLine=12
done < "$work/commands"

#!/usr/bin/env bash
# Instructions per drawing pass at the design size, counted by callgrind, for every formula of
# the evaluation benchmark set: evaluated once per abscissa, in order (";0" appended), and once
# per abscissa with every extra on.
# Usage: bench/graph/count_pass_instructions.sh BUILD_DIR  (a Release build with VELLORIND_BUILD_BENCH)
set -euo pipefail
program="$1/bench/graph/pass_instructions"
passes=2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../instructions_per.sh"

# Instructions inside CountedPasses per pass.
count() {
    instructions_per "$passes" '*CountedPasses*' "$work/name" "$program" "$1" "$2" "$passes"
}

printf "%-11s %10s %10s %10s\n" formula memo inorder extras
index=0
while QT_QPA_PLATFORM=offscreen "$program" memo "$index" 0 >"$work/name" 2>/dev/null; do
    m=$(count memo "$index")
    o=$(count inorder "$index")
    e=$(count extras "$index")
    printf "%-11s %10d %10d %10d\n" "$(cat "$work/name")" "$m" "$o" "$e"
    index=$((index + 1))
done

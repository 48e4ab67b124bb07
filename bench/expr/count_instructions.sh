#!/usr/bin/env bash
# Instructions per evaluation, counted by callgrind, for every formula of the benchmark set in
# the compiled evaluator, muparser and native C++, with the ratios of compiled to the others,
# and in the jet evaluation with its ratio to compiled.
# Usage: bench/expr/count_instructions.sh BUILD_DIR  (a Release build with VELLORIND_BUILD_BENCH)
set -euo pipefail
program="$1/bench/expr/eval_instructions"
evaluations=20000
source "$(dirname "$0")/../instructions_per.sh"

# Instructions inside EvaluateAcrossThePlot per evaluation.
count() {
    instructions_per "$evaluations" '*EvaluateAcrossThePlot*' /dev/null "$program" "$1" "$2" \
        "$evaluations"
}

printf "%-11s %9s %9s %7s %10s %8s %7s %9s\n" formula compiled muparser native /muparser /native \
    jet jet/comp
index=0
while name=$("$program" native "$index" 0 2>/dev/null | cut -d' ' -f1) && [ -n "$name" ]; do
    c=$(count compiled "$index")
    m=$(count muparser "$index")
    n=$(count native "$index")
    j=$(count jet "$index")
    awk -v f="$name" -v c="$c" -v m="$m" -v n="$n" -v j="$j" \
        'BEGIN { printf "%-11s %9d %9d %7d %10.2f %8.2f %7d %9.2f\n",
                 f, c, m, n, c / m, c / n, j, j / c }'
    index=$((index + 1))
done

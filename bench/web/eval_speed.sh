#!/usr/bin/env bash
# The evaluator in WebAssembly under node against the native one, on the plot's 826 columns
# (x from -7.72 to 8.78 in steps of 0.02):
# - EvaluateFormula in a loop (eval_loop.cpp, built here against both builds' libraries),
#   nanoseconds per call for each formula;
# - vellorind-eval --batch, nanoseconds per input line (reading, evaluating and printing) for
#   the first formula, the run's start (node and the module's compilation, or the process)
#   measured apart and taken off.
#   bench/web/eval_speed.sh WEB_BUILD NATIVE_BUILD [FORMULA...]
# scripts/web.sh test builds both (build-web, build).
set -euo pipefail
cd "$(dirname "$0")/../.."
web=$1
native=$2
shift 2
formulas=("$@")
((${#formulas[@]})) || formulas=("X*SIN(X+1)" "X" "0.5*X^4-3*X^3+2.5*X^2-X+7")
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

libraries=(expr/libvellorind_expr.a specfun/libvellorind_specfun.a)
flags=(-std=c++20 -O2 -Iexpr/include bench/web/eval_loop.cpp)
em++ "${flags[@]}" "${libraries[@]/#/$web/}" -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -o "$work/loop.js"
c++ "${flags[@]}" "${libraries[@]/#/$native/}" -pthread -o "$work/loop"
echo "EvaluateFormula, native:"
"$work/loop" "${formulas[@]}"
echo "EvaluateFormula, WebAssembly:"
node "$work/loop.js" "${formulas[@]}"

passes=200
awk -v passes="$passes" -v formula="${formulas[0]}" 'BEGIN {
    for (p = 0; p < passes; ++p)
        for (c = 0; c <= 825; ++c) printf "%.17g\t%s\n", -7.72 + c * 0.02, formula
}' >"$work/input"
: >"$work/empty"

# Nanoseconds of the fastest of five runs of the command with the input file $1.
fastest() {
    local input=$1 best=""
    shift
    for _ in 1 2 3 4 5; do
        local start end
        start=$(date +%s%N)
        "$@" --batch <"$input" >/dev/null
        end=$(date +%s%N)
        if [ -z "$best" ] || ((end - start < best)); then best=$((end - start)); fi
    done
    echo "$best"
}

echo "vellorind-eval --batch, ${formulas[0]}:"
for run in native wasm; do
    if [ $run = native ]; then command=("$native/tools/vellorind-eval"); else
        command=(node "$web/tools/vellorind-eval.js")
    fi
    full=$(fastest "$work/input" "${command[@]}")
    idle=$(fastest "$work/empty" "${command[@]}")
    awk -v run=$run -v f="$full" -v i="$idle" -v n=$((passes * 826)) 'BEGIN {
        printf "%9.1f ns per line  %s (start %.0f ms)\n", (f - i) / n, run, i / 1e6
    }'
done

#!/usr/bin/env bash
# The WebAssembly vellorind-eval under node against the native one, on the formulas of the
# differential tests; compare_evaluations.mjs says what counts as the same, and
# evaluator_differences.tsv lists the cases that may differ, with their causes.
#   tests/web/evaluator_differential.sh WEB_BUILD NATIVE_BUILD
set -euo pipefail
here=$(dirname "$0")
web=$1
native=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$native/tests/web/web_evaluator_corpus" >"$work/input"
"$native/tools/vellorind-eval" --batch <"$work/input" >"$work/native"
node "$web/tools/vellorind-eval.js" --batch <"$work/input" >"$work/web"
node "$here/compare_evaluations.mjs" "$work/input" "$work/native" "$work/web" \
    "$here/evaluator_differences.tsv"

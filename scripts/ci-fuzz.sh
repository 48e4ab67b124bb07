#!/usr/bin/env bash
# Builds the fuzzers with clang into build-fuzz/, replays every seed once, then fuzzes each
# target for the given number of seconds (default 60). Fails on any crash, sanitizer report
# or slow input; the input is kept as build-fuzz/<fuzzer>-crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/setup.sh fuzz
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIND_WERROR=ON
cmake --build build-fuzz -j "$(nproc)"
ctest --test-dir build-fuzz --output-on-failure

for corpus in fuzz/corpus/*/; do
    fuzzer=$(basename "$corpus")
    work=$(mktemp -d)
    log=build-fuzz/$fuzzer.log
    echo "fuzzing $fuzzer for ${seconds}s"
    if ! "build-fuzz/$fuzzer" "$work" "$corpus" -max_total_time="$seconds" -timeout=2 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="build-fuzz/$fuzzer-" >"$log" 2>&1; then
        tail -n 60 "$log"
        exit 1
    fi
    grep -E "^stat::(number_of_executed_units|average_exec_per_sec)" "$log"
    rm -rf "$work"
done

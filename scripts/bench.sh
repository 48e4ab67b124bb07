#!/usr/bin/env bash
# Installs what is missing, builds optimised and runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVELLORIND_BUILD_TESTS=OFF -DVELLORIND_BUILD_BENCH=ON
cmake --build build-bench -j "$(nproc)"
# Repetitions in random order, so that a slow spell of a shared machine spreads over all
# benchmarks instead of spoiling the one that runs during it.
for b in $(find build-bench/bench -type f -name "*_bench" -perm -u+x | sort); do
    "$b" --benchmark_enable_random_interleaving=true "$@"
done

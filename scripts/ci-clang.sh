#!/usr/bin/env bash
# Builds every target with clang and warnings as errors into build-clang/, the benchmarks too,
# so that the code stays clean for both compilers the sanitizer and fuzz builds use and no
# benchmark falls behind a change it is not run for. Nothing of it runs, so it is built without
# optimisation or debug information: clang warns the same, in far less of CI's time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test fuzz bench
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -DNDEBUG" \
    -DVELLORIND_BUILD_TESTS=ON -DVELLORIND_BUILD_BENCH=ON -DVELLORIND_WERROR=ON
cmake --build build-clang -j "$(nproc)"

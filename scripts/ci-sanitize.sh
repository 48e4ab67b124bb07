#!/usr/bin/env bash
# Builds everything with ASan and UBSan into build-asan/ and runs the whole test suite there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIND_SANITIZE=ON \
    -DVELLORIND_BUILD_TESTS=ON -DVELLORIND_WERROR=ON
cmake --build build-asan -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test headless: the
# desktop's suite, then the browser page's tests (scripts/web.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/build.sh -DVELLORIND_BUILD_TESTS=ON -DVELLORIND_WERROR=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/web.sh test

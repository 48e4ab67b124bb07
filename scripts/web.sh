#!/usr/bin/env bash
# Vellorind in the browser: installs what is missing, builds the WebAssembly targets with
# Debian's emscripten into build-web/ and prints the folder to open.
#   scripts/web.sh        build
#   scripts/web.sh test   build, build the native programs the tests compare against in the
#                         desktop's build/ (as scripts/test.sh leaves it), and run every web test
#   scripts/web.sh bench  build, and time the page's pass in headless Chromium
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's emscripten finds its JavaScript modules (acorn) only through this.
export NODE_PATH=/usr/share/nodejs

# The web tests: each is run as `TEST build-web build` and fails with a nonzero exit status.
# Add one with a line.
web_tests=(
    tests/web/evaluator_differential.sh
    tests/web/number_texts.sh
    tests/web/page_test.sh
)

build_web() {
    scripts/setup.sh web
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
    cmake --build build-web -j "$(nproc)"
}

build_native() {
    scripts/setup.sh test
    cmake -S . -B build -DVELLORIND_BUILD_TESTS=ON
    cmake --build build -j "$(nproc)" --target vellorind-eval web_evaluator_corpus \
        vellorind vellorind_painter_reference
}

run_tests() {
    local failed=()
    for test in "${web_tests[@]}"; do
        echo "== $test"
        if "$test" build-web build; then
            echo "passed: $test"
        else
            echo "FAILED: $test"
            failed+=("$test")
        fi
    done
    if ((${#failed[@]})); then
        echo "web.sh: failed: ${failed[*]}" >&2
        return 1
    fi
    echo "web.sh: all web tests passed"
}

case "${1:-}" in
"")
    build_web
    echo "Built into $PWD/build-web (node build-web/tools/vellorind-eval.js --help)"
    echo "The page: $PWD/build-web/web/vellorind.html"
    ;;
test)
    build_web
    build_native
    run_tests
    ;;
bench)
    build_web
    node bench/web/page_bench.mjs build-web/web/vellorind.html
    ;;
*)
    echo "usage: scripts/web.sh [test|bench]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Vellorind in the browser: installs what is missing, builds the WebAssembly targets with
# Debian's emscripten into build-web/ and prints the folder to open.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's emscripten finds its JavaScript modules (acorn) only through this.
export NODE_PATH=/usr/share/nodejs

build_web() {
    scripts/setup.sh web
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
    cmake --build build-web -j "$(nproc)"
}

case "${1:-}" in
"")
    build_web
    echo "Built into $PWD/build-web (node build-web/tools/vellorind-eval.js --help)"
    ;;
*)
    echo "usage: scripts/web.sh" >&2
    exit 2
    ;;
esac

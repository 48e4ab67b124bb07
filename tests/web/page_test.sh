#!/usr/bin/env bash
# The web page's tests in headless Chromium (page_test.mjs), against the desktop programs of a
# native build: vellorind, vellorind-eval and the painter reference of this folder.
#   tests/web/page_test.sh BUILD_WEB BUILD_NATIVE
set -euo pipefail
web=$(realpath "$1")
native=$(realpath "$2")
VELLORIND_PAGE="$web/web/vellorind.html" \
VELLORIND_DESKTOP="$native/app/vellorind" \
VELLORIND_EVAL="$native/tools/vellorind-eval" \
VELLORIND_PAINTER="$native/tests/web/vellorind-painter-reference" \
    exec node --test "$(dirname "$0")/page_test.mjs"

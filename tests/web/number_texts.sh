#!/usr/bin/env bash
# The fallbacks of portable.h on emscripten's libc against the standard calls natively: the
# texts of to_chars and the readings of from_chars must be the same bytes.
#   tests/web/number_texts.sh WEB_BUILD NATIVE_BUILD (neither is used: it builds its own)
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

flags=(-std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -Iportable/include)
em++ "${flags[@]}" -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 tests/web/number_texts.cpp -o "$work/web.js"
c++ "${flags[@]}" tests/web/number_texts.cpp -o "$work/native"
node "$work/web.js" >"$work/web"
"$work/native" >"$work/native.out"
if ! cmp -s "$work/native.out" "$work/web"; then
    diff "$work/native.out" "$work/web" | head -20
    exit 1
fi

#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out as .clang-format says, with
# Debian 12's clang-format (14); prints what differs and fails if anything does.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh format
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror; then
    echo "ci-format.sh: run clang-format -i on the files above" >&2
    exit 1
fi

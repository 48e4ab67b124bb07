#!/bin/sh
# Runs lupdate over the sources into a copy of a .ts file and fails when it finds a text of the
# sources that the file lacks (lupdate adds it unfinished), a translation left unfinished, or a
# translation of a text that the sources no longer have (vanished or obsolete).
# Usage: check_translations.sh LUPDATE TS_FILE SOURCE...
lupdate=$1
ts=$2
shift 2
copy=$(mktemp --suffix=.ts) || exit 1
trap 'rm -f "$copy"' EXIT
cp "$ts" "$copy" || exit 1
"$lupdate" -silent -locations none "$@" -ts "$copy" || exit 1
if grep -B 3 -E 'type="(unfinished|vanished|obsolete)"' "$copy"; then
    echo "$(basename "$ts"): the texts above are new, unfinished or gone from the sources;" \
        "cmake --build build --target update_translations, then translate them"
    exit 1
fi

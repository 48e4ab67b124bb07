#!/bin/sh
# Every option that the program's --help lists has an entry in the manual page: a tagged
# paragraph whose tag names it as groff wants it (\-\-name), not only as the start of a longer
# name (--lesson, --lesson-step).
program=$1
page=$2
options=$("$program" --lang en --help | sed -n 's/^ *\(-[a-z], \)\{0,1\}\(--[a-z-]*\).*/\2/p')
[ -n "$options" ] || { echo "no options in --help"; exit 1; }
tags=$(sed -n '/^\.TP$/{n;p;}' "$page")
status=0
for option in $options; do
    escaped=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
    if ! printf '%s\n' "$tags" | grep -Eq -e "$escaped([^a-z0-9\\]|$)"; then
        echo "no entry in the manual page: $option"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every option has an entry"
exit $status

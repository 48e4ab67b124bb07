#!/bin/sh
# Renders a manual page as man -l does, and fails on any warning of groff or man, or when the
# page lacks its name section. Exit status 77 (skipped) when man is not installed.
page=$1
command -v man >/dev/null || exit 77
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    printf '%s\n' "$warnings"
    exit 1
fi
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" | grep -q '^NAME$'

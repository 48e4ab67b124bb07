#!/bin/sh
# The main window's frame hints as the X server holds them, on a virtual screen of Xvfb with no
# window manager: the design's Motif hints (move, maximize, close; border, title, menu and
# maximize box) replace the ones Qt writes. Skipped (77) without Xvfb, xprop and xwininfo.
set -u
program=$1
for tool in Xvfb xprop xwininfo; do
    command -v "$tool" >/dev/null || exit 77
done

work=$(mktemp -d)
server=
app=
trap 'kill $app $server 2>/dev/null; rm -rf "$work"' EXIT

# Runs COMMAND until it succeeds, for up to a minute (a sanitizer build starts slowly).
await() {
    tries=600
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Xvfb picks a free display and names it on descriptor 3 once it accepts clients; -noreset
# keeps it from starting afresh, refusing clients for a moment, each time the last one leaves.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
await test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

main_window() {
    window=$(xwininfo -root -tree | awk '/\("vellorind" "Vellorind"\)/ { print $1 }')
    [ -n "$window" ]
}

QT_QPA_PLATFORM=xcb "$program" >"$work/vellorind.log" 2>&1 &
app=$!
await main_window || { echo "no main window"; cat "$work/vellorind.log"; exit 1; }

hints_are() {
    [ "$(xprop -id "$window" _MOTIF_WM_HINTS)" = "$1" ]
}

# Qt creates the window with hints of its own before it shows it.
expected='_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x34, 0x5a, 0x0, 0x0'
if ! await hints_are "$expected"; then
    printf 'frame hints: %s\nexpected:    %s\n' "$(xprop -id "$window" _MOTIF_WM_HINTS)" "$expected"
    exit 1
fi

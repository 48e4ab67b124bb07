#!/bin/sh
# The main window's frame hints as the X server holds them, on a virtual screen of Xvfb with no
# window manager: the design's Motif hints (move, maximize, close; border, title, menu and
# maximize box) replace the ones Qt writes. The test then plays the window manager's part and
# lists the actions it allows: one that would not maximize, or that resizes anyway, gets a
# resizable border back with the design size as the least. Skipped (77) without Xvfb, xprop
# and xwininfo.
#     frame_hints_test.sh VELLORIND SET_WINDOW_ATOMS
set -u
program=$1
set_atoms=$2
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

# Hints and least size as the window has them now, on one line.
frame() {
    xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.* = //' | tr -d '\n'
    xprop -id "$window" WM_NORMAL_HINTS | sed -n 's/.*minimum size: */; least /p'
}

frame_is() {
    [ "$(frame)" = "$1" ]
}

design='0x3, 0x34, 0x5a, 0x0, 0x0'
resizable='0x3, 0x36, 0x5e, 0x0, 0x0'
least='; least 1001 by 701'

# CASE EXPECTED [ACTIONS...]: starts the program, checks the design's frame, lists each set of
# allowed actions in turn (comma-separated names without the _NET_WM_ACTION_ prefix) and
# awaits the frame EXPECTED.
check() {
    name=$1 expected=$2
    shift 2
    QT_QPA_PLATFORM=xcb "$program" >"$work/vellorind.log" 2>&1 &
    app=$!
    await main_window || { echo "$name: no main window"; cat "$work/vellorind.log"; exit 1; }
    # Qt creates the window with hints of its own before it shows it.
    await frame_is "$design" || { echo "$name: frame at start: $(frame)"; exit 1; }
    for actions in "$@"; do
        # shellcheck disable=SC2046 # one word per action
        "$set_atoms" "$window" _NET_WM_ALLOWED_ACTIONS \
            $(echo "$actions" | tr ',' ' ' | sed 's/[^ ]*/_NET_WM_ACTION_&/g')
    done
    if ! await frame_is "$expected"; then
        printf '%s: frame %s\n  expected %s\n' "$name" "$(frame)" "$expected"
        exit 1
    fi
    kill "$app"
    wait "$app" 2>/dev/null
    app=
}

check "no window manager" "$design"
check "resizes anyway" "$design$least" MOVE,RESIZE,MAXIMIZE_HORZ,MAXIMIZE_VERT,CLOSE
# The first list is the frame as asked and changes nothing; a program that took it for a reason
# to give in would stop listening and keep the design's hints after the second.
check "would not maximize" "$resizable$least" MOVE,MAXIMIZE_HORZ,MAXIMIZE_VERT,CLOSE MOVE,CLOSE

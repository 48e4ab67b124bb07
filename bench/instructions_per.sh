# Sourced by the scripts that count instructions with callgrind.
#     instructions_per DIVISOR TOGGLE OUT COMMAND...
# runs COMMAND under callgrind, its standard output into OUT, and prints the instructions
# executed inside the functions that match TOGGLE, divided by DIVISOR.
instructions_per() {
    local divisor=$1 toggle=$2 out=$3
    shift 3
    local counts total
    counts=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$counts" --toggle-collect="$toggle" \
        "$@" >"$out" 2>/dev/null
    total=$(awk '/^summary:/ {print $2}' "$counts")
    rm -f "$counts"
    echo $((total / divisor))
}

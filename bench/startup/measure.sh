#!/usr/bin/env bash
# Whole runs of Polvane against a bare Qt window built the same way, taken in turn (A B A B ...).
# Each run starts the program, waits for the first shown window and closes it; further runs of
# Polvane make one edit before closing, at once or 250 ms after the window showed (as soon as a
# person could). Prints the median of each figure over the runs and the median of the pairwise
# ratios to the bare window:
#   startup_ms  from starting the process to the first shown window
#   shown_ms    the same from the start of main
#   edit_ms     one slider step on the editor, sent at once (the first message after start-up)
#   quit_ms     from the close request to the end of the process's own clean-up
#   wall_ms     the whole process;  peak_mib  its peak resident memory
#
#   bench/startup/measure.sh BUILD OUTPUT INPUT [RUNS [BEFORE]]
#
# BUILD is a build folder made with the tests on (bin/polvane_startup, bin/bare_window); OUTPUT
# and INPUT are the MIDI devices the settings name, as the device lists show them (a JACK port
# reads "client:port"). Start the MIDI system and those ports first. BEFORE, another such build
# folder (of an earlier version), is run in the same turns, so that the two compare under the same
# load. Qt's offscreen platform is used unless QT_QPA_PLATFORM says otherwise.
set -euo pipefail
build=$(cd "$1" && pwd)
output=$2
input=$3
runs=${4:-21}
before=${5:+$(cd "$5" && pwd)}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$build/bin/JX8P.FNT" "$folder/"
results="$folder/results"

# One run: its figures, each a line "NAME figure value".
run() {
    local name=$1
    shift
    printf '[MIDI]\r\nOutput=%s\r\nInput=%s\r\n' "$output" "$input" >"$folder/Polvane.INI"
    local start=$EPOCHREALTIME
    /usr/bin/time -f "peak_mib %M" -o "$folder/time" "$@" >"$folder/out" 2>"$folder/err"
    local end=$EPOCHREALTIME
    awk -v n="$name" -v s="$start" -v e="$end" '
        $1 == "peak_mib" { $2 = $2 / 1024 }
        $1 == "shown_at_us" { $1 = "startup_ms"; $2 = ($2 / 1e6 - s) * 1000 }
        NF == 2 { printf "%s %s %.2f\n", n, $1, $2 }
        END { printf "%s wall_ms %.2f\n", n, (e - s) * 1000 }' "$folder/out" "$folder/time" \
        >>"$results"
    # The edit leaves the tone unsaved: quitting asks, and is answered No.
    if grep '^box:' "$folder/err" | grep -qv 'Save actual TONE first?'; then
        echo "$name showed a message box:" >&2
        grep '^box:' "$folder/err" >&2
    fi
}

versions=("$build")
[ -z "$before" ] || versions+=("$before")
for ((i = 0; i < runs; ++i)); do
    for b in "${versions[@]}"; do
        prefix=$([ "$b" = "$build" ] && echo polvane || echo before)
        run "$prefix" "$b/bin/polvane_startup" "$folder"
        run bare "$build/bin/bare_window" "$folder"
        run "${prefix}_edit" "$b/bin/polvane_startup" "$folder" edit
        run "${prefix}_later" "$b/bin/polvane_startup" "$folder" edit 250
    done
done

columns="polvane bare polvane_edit polvane_later"
[ -z "$before" ] || columns="$columns before before_edit before_later"
awk -v columns="$columns" '
    { v[$1, $2] = v[$1, $2] " " $3; n[$1, $2]++; r[$1, $2, n[$1, $2]] = $3; figures[$2] = 1 }
    function median(list,   x, k, i, j, t) {
        k = split(list, x, " ")
        if (k == 0) return "-"
        for (i = 2; i <= k; ++i) for (j = i; j > 1 && x[j - 1] + 0 > x[j] + 0; --j) {
            t = x[j]; x[j] = x[j - 1]; x[j - 1] = t }
        return sprintf("%.2f", k % 2 ? x[(k + 1) / 2] : (x[k / 2] + x[k / 2 + 1]) / 2)
    }
    # The median of one run kind over the bare window, pair by pair in turn.
    function ratio(name, f,   list, i) {
        list = ""
        for (i = 1; i <= n[name, f] && i <= n["bare", f]; ++i)
            if (r["bare", f, i] > 0) list = list " " r[name, f, i] / r["bare", f, i]
        return median(list)
    }
    END {
        k = split(columns, c, " ")
        printf "%-11s", "median"
        for (i = 1; i <= k; ++i) printf " %13s", c[i]
        printf " %13s", "polvane/bare"
        if (k > 4) printf " %13s", "before/bare"
        printf "\n"
        fflush()
        for (f in figures) {
            row = sprintf("%-11s", f)
            for (i = 1; i <= k; ++i) row = row sprintf(" %13s", median(v[c[i], f]))
            row = row sprintf(" %13s", ratio("polvane", f))
            if (k > 4) row = row sprintf(" %13s", ratio("before", f))
            print row | "sort"
        }
        close("sort")
    }' "$results"
echo "($runs runs of each, in turn; _edit: one edit at once, _later: 250 ms after the window showed;"
echo " a ratio is the median of the figure over the bare window's, run by run)"

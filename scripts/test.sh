#!/usr/bin/env bash
# Builds Polvane with its tests, starts what the tests need, runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOLVANE_TESTS=ON >/dev/null
cmake --build "$build"

# A JACK server on the dummy driver (no audio hardware) with jack_midi_dump listening lets the
# MIDI tests check the bytes that really arrive. They read where from these variables:
# POLVANE_JACK_SERVER (server name), POLVANE_JACK_DUMP (the receiver's output file),
# POLVANE_JACK_DUMP_PID (the receiver, which a test may stop) and POLVANE_JACK_PORT.
jack_pids=()
stop_jack() {
    for pid in "${jack_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${jack_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    jack_pids=()
}
trap stop_jack EXIT
if command -v jackd >/dev/null 2>&1 && command -v jack_midi_dump >/dev/null 2>&1; then
    export JACK_DEFAULT_SERVER="polvane-test-$$" JACK_NO_AUDIO_RESERVATION=1
    jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy >"$build/jackd.log" 2>&1 &
    jack_pids+=($!)
    if timeout 10 jack_wait -w >/dev/null 2>&1; then
        stdbuf -oL jack_midi_dump >"$build/jack_midi_dump.log" 2>&1 &
        dump_pid=$!
        jack_pids=("$dump_pid" "${jack_pids[@]}")
        for _ in $(seq 50); do
            jack_lsp 2>/dev/null | grep -qx "midi-monitor:input" && break
            sleep 0.1
        done
        export POLVANE_JACK_SERVER="$JACK_DEFAULT_SERVER" POLVANE_JACK_PORT="midi-monitor:input"
        export POLVANE_JACK_DUMP="$build/jack_midi_dump.log" POLVANE_JACK_DUMP_PID="$dump_pid"
    else
        echo "jackd did not start; the JACK end-to-end tests are skipped" >&2
    fi
fi

status=0
# The JACK tests share one server and its clock: they run one at a time, before the others.
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 120 -R Jack) || status=1
stop_jack
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 120 -E Jack) ||
    status=1

# Fuzzers need clang's libFuzzer; each runs for a bounded time.
if command -v clang++ >/dev/null 2>&1 && [ -f "$root/fuzz/CMakeLists.txt" ]; then
    CXX=clang++ cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$root/build-fuzz"
    for f in "$root"/build-fuzz/*_fuzz; do
        [ -x "$f" ] || continue
        echo "Fuzzing $(basename "$f") for ${POLVANE_FUZZ_SECONDS:-20} s"
        "$f" -max_total_time="${POLVANE_FUZZ_SECONDS:-20}" -print_final_stats=0 >"$f.log" 2>&1 ||
            { tail -n 40 "$f.log"; status=1; }
    done
fi
exit $status

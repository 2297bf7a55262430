#!/usr/bin/env bash
# Builds Polvane with its tests, starts what the tests need, runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOLVANE_TESTS=ON >/dev/null
cmake --build "$build"

# The suite a second time, built with AddressSanitizer and UndefinedBehaviorSanitizer: a handler
# that runs events can outlive its window, and only a sanitizer sees the freed memory it touches.
asan="$root/build-asan"
export ASAN_OPTIONS="detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPOLVANE_TESTS=ON -DPOLVANE_SANITIZE=ON >/dev/null
cmake --build "$asan" --target polvane_tests

# A JACK server on the dummy driver (no audio hardware) with jack_midi_dump listening lets the
# MIDI tests check the bytes that really arrive. They read where from these variables:
# POLVANE_JACK_SERVER (server name), POLVANE_JACK_DUMP (the receiver's output file),
# POLVANE_JACK_DUMP_PID (the receiver, which a test may stop) and POLVANE_JACK_PORT.
#
# JACK registers at most eight servers, and a killed server keeps its slot until a server of the
# same name starts: one name per build folder reuses the slot of a run that was cut short.
# The server is temporary: it leaves by itself, cleanly, once its last client has gone. A keeper
# client holds it up between the tests; the clients leave after a bounded time, so a server
# orphaned by a killed run ends too.
jack_name="polvane-test-$(printf %s "$build" | cksum | cut -d ' ' -f 1)"
jack_life=900
jack_pid="" keeper_pid="" dump_pid=""
stop_jack() {
    # SIGINT lets the clients close their connections; killed ones would make the server abort.
    for pid in $dump_pid $keeper_pid; do kill -INT "$pid" 2>/dev/null || true; done
    for pid in $dump_pid $keeper_pid; do wait "$pid" 2>/dev/null || true; done
    dump_pid="" keeper_pid=""
    [ -n "$jack_pid" ] || return 0
    for _ in $(seq 50); do
        kill -0 "$jack_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$jack_pid" 2>/dev/null || true
    wait "$jack_pid" 2>/dev/null || true
    jack_pid=""
}
trap stop_jack EXIT
jack_fail() {
    echo "The JACK end-to-end tests cannot run: $1. Server log ($build/jackd.log):" >&2
    tail -n 20 "$build/jackd.log" >&2 || true
    exit 1
}
# A receiver writing every message it gets to $1, for the tests to read.
start_dump() {
    timeout -s INT "$jack_life" stdbuf -oL jack_midi_dump >"$1" 2>&1 &
    dump_pid=$!
    for _ in $(seq 50); do
        jack_lsp 2>/dev/null | grep -qx "midi-monitor:input" && break
        sleep 0.1
    done
    jack_lsp 2>/dev/null | grep -qx "midi-monitor:input" || jack_fail "jack_midi_dump's port did not appear"
    export POLVANE_JACK_DUMP="$1" POLVANE_JACK_DUMP_PID="$dump_pid"
}
if command -v jackd >/dev/null 2>&1; then
    command -v jack_midi_dump >/dev/null 2>&1 || jack_fail "jack_midi_dump is not installed"
    # No client may start a server of its own (with real audio) when ours is not up.
    export JACK_DEFAULT_SERVER="$jack_name" JACK_NO_AUDIO_RESERVATION=1 JACK_NO_START_SERVER=1
    # Without realtime scheduling a client on a busy machine can wake too late for its cycle, and
    # the server goes on without it: that cycle's messages are lost to it. Cycles of 4096 frames
    # (85 ms) leave the clients time to wake.
    jackd --no-realtime --temporary -n "$jack_name" -d dummy -p 4096 >"$build/jackd.log" 2>&1 &
    jack_pid=$!
    # A client that merely looks (jack_wait, jack_lsp) would end a temporary server as it leaves,
    # so the keeper is the first client: it fails at once until the server is up.
    for _ in $(seq 100); do
        kill -0 "$jack_pid" 2>/dev/null || jack_fail "jackd exited"
        timeout -s INT "$jack_life" jack_midi_dump polvane-keeper >/dev/null 2>&1 &
        keeper_pid=$!
        sleep 0.1
        kill -0 "$keeper_pid" 2>/dev/null && break
        keeper_pid=""
    done
    [ -n "$keeper_pid" ] || jack_fail "jackd did not accept clients within 10 s"
    start_dump "$build/jack_midi_dump.log"
    export POLVANE_JACK_SERVER="$jack_name" POLVANE_JACK_PORT="midi-monitor:input"
else
    echo "jackd is not installed; the JACK end-to-end tests are skipped" >&2
fi

status=0
# The JACK tests share one server and its clock: they run one at a time, before the others.
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 120 -R Jack) || status=1
if [ -n "$jack_pid" ]; then
    # A test stops the receiver; the sanitizer run gets a fresh one.
    kill -INT "$dump_pid" 2>/dev/null || true
    wait "$dump_pid" 2>/dev/null || true
    start_dump "$asan/jack_midi_dump.log"
fi
(cd "$asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 120 -R Jack) || status=1
stop_jack
for dir in "$build" "$asan"; do
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 120 -E Jack) ||
        status=1
done

# Fuzzers need clang's libFuzzer; each runs for a bounded time, starting from its seeds in
# fuzz/seeds/<name>/ (copied, so the inputs it finds stay out of the repository).
if command -v clang++ >/dev/null 2>&1 && [ -f "$root/fuzz/CMakeLists.txt" ]; then
    CXX=clang++ cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$root/build-fuzz"
    for f in "$root"/build-fuzz/*_fuzz; do
        [ -x "$f" ] || continue
        corpus="$f.corpus"
        rm -rf "$corpus" && mkdir -p "$corpus"
        cp -R "$root/fuzz/seeds/$(basename "$f")/." "$corpus/" 2>/dev/null || true
        echo "Fuzzing $(basename "$f") for ${POLVANE_FUZZ_SECONDS:-20} s"
        "$f" "$corpus" -max_total_time="${POLVANE_FUZZ_SECONDS:-20}" -print_final_stats=0 >"$f.log" 2>&1 ||
            { tail -n 40 "$f.log"; status=1; }
    done
fi
exit $status

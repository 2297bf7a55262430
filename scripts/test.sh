#!/usr/bin/env bash
# Builds Polvane with its tests, starts what the tests need, runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOLVANE_TESTS=ON >/dev/null
cmake --build "$build"

status=0
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") || status=1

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

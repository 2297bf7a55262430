#!/usr/bin/env bash
# Builds Polvane in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOLVANE_TESTS=OFF >/dev/null
cmake --build "$root/build-release"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Polvane needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set." >&2
    exit 1
fi
exec "$root/build-release/bin/polvane" "$@"

#!/usr/bin/env bash
# Installs the Debian packages Polvane needs to build, run and test; does nothing when all are present.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev librtmidi-dev libjack-jackd2-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core jackd2 clang libclang-rt-14-dev
          clang-format)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

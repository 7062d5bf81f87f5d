#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize).
# build/ is built by the default compiler (GCC); build-sanitize/ by Clang 14,
# whose AddressSanitizer and UBSan are the reference, so every change is
# compiled by both.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  extra=(-DHOLDEM_SANITIZE=ON -DHOLDEM_BUILD_BENCH=OFF)
  export CC=clang-14 CXX=clang++-14
  # A folder configured with another compiler keeps it: configure it anew.
  if [ -f "$dir/CMakeCache.txt" ] &&
     ! grep -qE '^CMAKE_CXX_COMPILER:[A-Z]+=(.*/)?clang\+\+-14$' "$dir/CMakeCache.txt"; then
    extra+=(--fresh)
  fi
fi
cmake -S . -B "$dir" -G Ninja "${extra[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# With --sanitize the tests run under AddressSanitizer and UBSan.
# The window tests run offscreen; the desktop tests start their own X
# servers and window managers (scripts/xdesktop.sh) and stop them after.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-format.sh
bash scripts/build.sh "$@"
dir=build
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"

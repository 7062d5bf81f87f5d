#!/usr/bin/env bash
# Formats every tracked C++ source in place with .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is not installed (Debian package clang-format)." >&2
  exit 1
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format -i

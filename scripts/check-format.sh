#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what .clang-format makes of it.
# Without clang-format on the machine there is nothing to check against.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is not installed: the format is not checked."
  exit 0
fi

# The tree is laid out by Debian 12's clang-format 14; another major version
# lays some constructs out differently, so its verdict would not be ours.
if ! clang-format --version | grep -qE 'version 14\.'; then
  echo "clang-format is not version 14: the format is not checked."
  exit 0
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "Not a git checkout: the format is not checked."
  exit 0
fi

mapfile -d '' files < <(git ls-files -z '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
  echo "No C++ sources found." >&2
  exit 1
fi
# A style file clang-format cannot read would list every file as unformatted.
clang-format --dump-config "${files[0]}" >/dev/null

unformatted=()
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    unformatted+=("$f")
  fi
done

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted ($(clang-format --version)):"
  printf '  %s\n' "${unformatted[@]}"
  echo "Run bash scripts/format.sh to format them."
  exit 1
fi
echo "Every C++ source is formatted."

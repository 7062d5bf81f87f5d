#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those missing, so a
# machine that has everything needs no network. The sanitizer build is
# Clang's: clang-14, with its sanitizer runtimes in libclang-rt-14-dev.
set -euo pipefail

packages=(build-essential cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core fonts-liberation
          xvfb openbox xdotool x11-utils clang-format clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

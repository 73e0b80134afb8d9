#!/usr/bin/env bash
# Installs what building and testing QUORIX needs on Debian 12, only when it
# is missing: the compiler and CMake, SDL2, libpng, GoogleTest, clang-format, and for the
# real-window test Xvfb, xdotool and ImageMagick.
set -euo pipefail

packages=(g++ cmake make pkg-config libsdl2-dev libpng-dev libgtest-dev clang-format
          xvfb xdotool imagemagick)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

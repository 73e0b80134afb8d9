#!/usr/bin/env bash
# Installs what the browser build and its test need on Debian 12, only when it
# is missing: Emscripten (with its prebuilt system libraries, so nothing is
# downloaded at build time), Chromium for the headless browser test, and
# python3-websockets for the script that drives it.
set -euo pipefail

packages=(emscripten chromium python3-websockets)
if [ "${1:-}" = "--build-only" ]; then
  packages=(emscripten)
fi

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

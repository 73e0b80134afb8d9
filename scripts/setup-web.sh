#!/usr/bin/env bash
# Installs what the browser build and its test need on Debian 12, only when it
# is missing: Emscripten (with its prebuilt system libraries, so nothing is
# downloaded at build time), Chromium for the headless browser test, and
# python3-websockets for the script that drives it. With --build-only, only
# Emscripten.
set -euo pipefail
packages=(emscripten chromium python3-websockets)
if [ "${1:-}" = "--build-only" ]; then
  packages=(emscripten)
fi
exec bash "$(dirname "$0")/install_missing.sh" "${packages[@]}"

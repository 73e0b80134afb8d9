#!/usr/bin/env bash
# Installs what the browser build and its tests need on Debian 12, only when
# it is missing: Emscripten (with its prebuilt system libraries, so nothing is
# downloaded at build time), Chromium for the headless browser tests,
# python3-websockets for the script that drives it, npm, and the npm packages
# pinned in tests/web/package-lock.json (scorm-again, a learning platform's
# side of SCORM). With --build-only, only Emscripten.
set -euo pipefail
here="$(dirname "$0")"
if [ "${1:-}" = "--build-only" ]; then
  exec bash "$here/install_missing.sh" emscripten
fi
packages=(emscripten chromium python3-websockets)
command -v npm >/dev/null || packages+=(npm)
bash "$here/install_missing.sh" "${packages[@]}"
# npm ci installs exactly the lockfile's versions; again only when they are not there.
web_tests="$here/../tests/web"
if ! cmp -s "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json" 2>/dev/null; then
  (cd "$web_tests" && npm ci --no-audit --no-fund --loglevel=error &&
    cp package-lock.json node_modules/.installed-lock.json)
fi

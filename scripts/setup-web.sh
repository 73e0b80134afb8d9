#!/usr/bin/env bash
# Installs what the browser build and its tests need on Debian 12, only when
# it is missing: Emscripten (with its prebuilt system libraries, so nothing is
# downloaded at build time), Chromium for the headless browser tests,
# python3-websockets for the script that drives it, npm, and the npm packages
# pinned in tests/web/package-lock.json (scorm-again, a learning platform's
# side of SCORM). With --build-only, only what the build needs: Emscripten,
# npm and the optimiser pinned in scripts/web-build/package-lock.json.
set -euo pipefail
here="$(dirname "$0")"

# npm ci installs exactly a lockfile's versions into DIR/node_modules; again
# only when they are not there.
npm_packages() {
  if ! cmp -s "$1/package-lock.json" "$1/node_modules/.installed-lock.json" 2>/dev/null; then
    (cd "$1" && npm ci --no-audit --no-fund --loglevel=error &&
      cp package-lock.json node_modules/.installed-lock.json)
  fi
}

packages=(emscripten)
[ "${1:-}" = "--build-only" ] || packages+=(chromium python3-websockets)
command -v npm >/dev/null || packages+=(npm)
bash "$here/install_missing.sh" "${packages[@]}"
# The build's own: a newer WebAssembly optimiser than Debian's, run over the
# page's program once it is linked.
npm_packages "$here/web-build"
[ "${1:-}" = "--build-only" ] || npm_packages "$here/../tests/web"

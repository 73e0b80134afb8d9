#!/usr/bin/env bash
# The browser test: sets up (emscripten, chromium, python3-websockets when
# missing), builds the page and runs it in headless Chromium through the
# DevTools protocol. Extra arguments go to browser_test.py (--keep DIR keeps
# the screenshots).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/setup-web.sh
bash scripts/web.sh --build
# axe-core, pinned in tests/web/package-lock.json, checks the page's accessibility.
command -v npm > /dev/null || bash scripts/install_missing.sh npm
npm ci --prefix tests/web --no-audit --no-fund --silent
# The desktop program opens the laboratory the page saves (same format).
if [ ! -x build/release/src/quorix-script ] && [ ! -x build/debug/src/quorix-script ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target quorix-script >/dev/null
fi
# Debian's python sees Debian's python3-websockets; a python3 earlier on PATH may not.
exec /usr/bin/python3 tests/web/browser_test.py build/web/site "$@"

#!/usr/bin/env bash
# The browser tests: sets up (emscripten, chromium, python3-websockets and
# the npm packages pinned in tests/web/package-lock.json when missing: axe-core
# checks the page's accessibility, scorm-again is a learning platform's side),
# builds the page and the SCORM package and runs them in headless Chromium
# through the DevTools protocol: the laboratory in the page (browser_test.py),
# then the page where a teacher puts it (classroom_test.py). Extra arguments
# go to browser_test.py (--keep DIR keeps the screenshots).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/setup-web.sh
bash scripts/scorm.sh
# The desktop program opens the laboratory the page saves (same format).
if [ ! -x build/release/src/quorix-script ] && [ ! -x build/debug/src/quorix-script ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target quorix-script >/dev/null
fi
# Debian's python sees Debian's python3-websockets; a python3 earlier on PATH may not.
/usr/bin/python3 tests/web/browser_test.py build/web/site "$@"
exec /usr/bin/python3 tests/web/classroom_test.py build/web/site build/package/quorix-scorm.zip

#!/usr/bin/env bash
# Builds QUORIX as a static site (build/web/site/, with the single file
# quorix.html in it) and serves it on 127.0.0.1 for a browser.
# `bash scripts/web.sh [PORT]` (default 8080); `bash scripts/web.sh --build`
# only builds. Installs Debian's emscripten first when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-web.sh --build-only
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
site="$PWD/build/web/site"
if [ "${1:-}" = "--build" ]; then
  echo "built the page in $site (and the single file $site/quorix.html)"
  exit 0
fi
port="${1:-8080}"
echo "QUORIX in the browser: http://127.0.0.1:$port/   (the folder $site; Ctrl+C stops the server)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"

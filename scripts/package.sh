#!/usr/bin/env bash
# Builds the Debian package build/package/quorix_VERSION_amd64.deb from the
# release build with CPack (what `cmake --install` installs, under /usr), and
# checks it with lintian, which must report no error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-package.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
rm -rf build/package
(cd build/release && cpack -G DEB -B "$PWD/../package" >/dev/null)
rm -rf build/package/_CPack_Packages
deb=$(ls build/package/quorix_*_amd64.deb)
echo "built $deb"
lintian --fail-on error "$deb"

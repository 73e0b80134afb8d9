#!/usr/bin/env bash
# Installs what building and checking the Debian package needs, only when it
# is missing: dpkg-dev (dpkg-shlibdeps computes the dependencies) and file
# (CPack finds the programs with it), lintian, and debootstrap for the test
# that installs the package into a clean Debian 12 root.
set -euo pipefail
bash "$(dirname "$0")/setup.sh"
exec bash "$(dirname "$0")/install_missing.sh" dpkg-dev file lintian debootstrap

#!/usr/bin/env bash
# Installs what building and testing QUORIX needs on Debian 12, only when it
# is missing: the compiler and CMake, SDL2 and Xlib (the window waits on the
# display's connection itself), libpng, GoogleTest, clang-format, for the
# real-window tests Xvfb, openbox, wmctrl, xdotool, xwininfo and ImageMagick,
# and for the install test desktop-file-validate, appstreamcli and man.
set -euo pipefail
exec bash "$(dirname "$0")/install_missing.sh" g++ cmake make pkg-config libsdl2-dev libx11-dev libpng-dev libgtest-dev \
  clang-format xvfb openbox wmctrl xdotool x11-utils imagemagick desktop-file-utils appstream man-db

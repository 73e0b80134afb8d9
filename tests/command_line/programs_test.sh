#!/usr/bin/env bash
# The three programs' --help, --version and an unknown option, run as a user
# would, with no display: nothing may try to open a window.
#   programs_test.sh QUORIX QUORIX-SCRIPT QUORIX-MONKEY
set -uo pipefail
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11  # with no display, opening a window would fail at once
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for program in "$@"; do
  name=$(basename "$program")
  out=$("$program" --version 2>"$work/err"); rc=$?
  [ "$rc" -eq 0 ] || fail "$name --version exits $rc"
  [ "$out" = "quorix 1.0.0" ] || fail "$name --version printed '$out'"
  [ ! -s "$work/err" ] || fail "$name --version wrote on standard error: $(cat "$work/err")"

  for help in --help -h; do
    "$program" "$help" >"$work/out" 2>"$work/err"; rc=$?
    [ "$rc" -eq 0 ] || fail "$name $help exits $rc: $(cat "$work/err")"
    head -1 "$work/out" | grep -q "^usage: $name " || fail "$name $help: no usage line"
    grep -q -- "--version" "$work/out" || fail "$name $help does not name --version"
    grep -q "QUORIX_DATA" "$work/out" || fail "$name $help does not say where the data is looked for"
    [ ! -s "$work/err" ] || fail "$name $help wrote on standard error"
  done

  "$program" --no-such-option >"$work/out" 2>"$work/err"; rc=$?
  [ "$rc" -eq 2 ] || fail "$name --no-such-option exits $rc, not 2"
  [ ! -s "$work/out" ] || fail "$name --no-such-option wrote on standard output"
  grep -q -- "--no-such-option" "$work/err" || fail "$name does not name the unknown option"
  grep -q "^usage: $name " "$work/err" || fail "$name prints no usage on standard error"
done

[ "$failed" -eq 0 ] && echo "the programs' --help, --version and unknown options work without a display"
exit "$failed"

#!/usr/bin/env bash
# `cmake --install` into a fresh folder, as an administrator would (moved
# somewhere else afterwards): every file in its place, the menu entry and the
# AppStream data valid, the manual page rendered, the icons of their size; the
# installed programs find their data from an empty folder, and without it name
# every place they looked.
#   install_test.sh BUILD_DIR
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cmake --install "$build" --prefix "$work/first" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
mv "$work/first" "$work/moved"  # a relocated install must still find its data
root=$work/moved

for file in bin/quorix bin/quorix-script bin/quorix-monkey \
  share/quorix/virlist.txt share/quorix/qrixhelp.DOC share/quorix/qrixinfo.DOC share/quorix/virus.pic \
  share/quorix/lessons/boot_virus.qs share/quorix/lessons/program_virus.qs \
  share/applications/quorix.desktop share/metainfo/quorix.metainfo.xml share/mime/packages/quorix.xml \
  share/icons/hicolor/48x48/apps/quorix.png share/icons/hicolor/256x256/apps/quorix.png \
  share/man/man6/quorix.6.gz share/doc/quorix/copyright; do
  [ -f "$root/$file" ] || fail "$file is not installed"
done

desktop-file-validate "$root/share/applications/quorix.desktop" || fail "desktop-file-validate"
entry=$root/share/applications/quorix.desktop
for line in "Name=QUORIX" "Exec=quorix %f" "Icon=quorix" "Categories=Education;Science;" \
  "MimeType=application/x-quorix-laboratory;"; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
grep -q "^Comment=." "$entry" || fail "the desktop entry has no Comment"
grep -q 'glob pattern="\*.qlab"' "$root/share/mime/packages/quorix.xml" || fail "no type for .qlab files"
if command -v xmllint >/dev/null; then
  xmllint --noout "$root/share/mime/packages/quorix.xml" || fail "the type of .qlab files is no well-formed XML"
fi
appstreamcli validate --no-net "$root/share/metainfo/quorix.metainfo.xml" || fail "appstreamcli validate"
grep -q "start_screen.png" "$root/share/metainfo/quorix.metainfo.xml" || fail "no screenshot in the AppStream data"

for size in 48 256; do
  got=$(identify -format "%wx%h" "$root/share/icons/hicolor/${size}x${size}/apps/quorix.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done

man --warnings -l "$root/share/man/man6/quorix.6.gz" >"$work/man.txt" 2>"$work/man.err" || fail "man -l"
grep -q "QUORIX_DATA" "$work/man.txt" || fail "the manual page does not say where the data is"
[ ! -s "$work/man.err" ] || fail "man -l warns: $(cat "$work/man.err")"

mkdir "$work/empty"
cd "$work/empty" || exit 1
unset QUORIX_DATA DISPLAY WAYLAND_DISPLAY
[ "$("$root/bin/quorix" --version)" = "quorix 1.0.0" ] || fail "quorix --version"
out=$(echo ver | "$root/bin/quorix-script" --from-prompt -)
[ "$out" = $'C:\\> ver\nrestricted simulation of DOS 3.2' ] || fail "quorix-script from an empty folder printed: $out"

# Without the installed data the start stops and names every place looked.
mv "$root/share/quorix" "$work/data-away"
out=$(echo | "$root/bin/quorix-script" - 2>"$work/err")
for line in "File not found: virus.pic" "Looked for it in:" "  QUORIX_DATA: (not set)" \
  "  current folder: $work/empty" "  installed data: $root/share/quorix"; do
  grep -qxF -- "$line" <<<"$out" || fail "the text screen lacks '$line': $out"
  grep -qxF -- "$line" "$work/err" || fail "standard error lacks '$line'"
done
# QUORIX_DATA names a folder to read first.
out=$(echo ver | QUORIX_DATA="$work/data-away" "$root/bin/quorix-script" --from-prompt -)
[ "$out" = $'C:\\> ver\nrestricted simulation of DOS 3.2' ] || fail "QUORIX_DATA was not read: $out"

[ "$failed" -eq 0 ] && echo "the install is complete, valid and finds its data when moved"
exit "$failed"

#!/usr/bin/env bash
# The real window: runs quorix on a private Xvfb display, types into the
# console and clicks with real X events, reads the window back from
# screenshots and closes it as a window manager would.
#
# usage: bash xvfb_console_test.sh PATH-TO-quorix   (working directory: data/)
set -u

quorix=${1:?usage: xvfb_console_test.sh PATH-TO-quorix}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quorix-window.XXXXXX")
xvfb_pid=""
quorix_pid=""

# Still running, not a finished child waiting to be reaped.
running() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)
  [ -n "$state" ] && [ "$state" != Z ]
}

cleanup() {
  if [ -n "$quorix_pid" ] && running "$quorix_pid"; then kill "$quorix_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ] && running "$xvfb_pid"; then kill "$xvfb_pid" 2>/dev/null; fi
  wait 2>/dev/null
  if [ "${keep_work:-0}" = 1 ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ "${shot_count:-0}" -gt 0 ] && keep_work=1
  if [ -s "$work/quorix.err" ]; then
    echo "--- quorix stderr (last lines) ---"
    grep -v '^ALSA lib' "$work/quorix.err" | tail -n 15
  fi
  exit 1
}
ok() { echo "ok: $*"; }

for tool in Xvfb xdotool import convert compare identify; do
  command -v "$tool" >/dev/null ||
    fail "'$tool' is not installed; this test needs the packages xvfb, xdotool and imagemagick (bash scripts/setup.sh)"
done
[ -x "$quorix" ] || fail "no program at $quorix"

# A window manager asks a window to close with WM_DELETE_WINDOW; xdotool can
# only destroy it, which is not what a user does.
"${CXX:-c++}" -std=c++20 -O1 -o "$work/send_window_close" "$here/send_window_close.cpp" -lX11 \
  2>"$work/helper.err" || fail "cannot build the close helper: $(head -n 3 "$work/helper.err")"

# --- a private X server -------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  running "$xvfb_pid" || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not report a display"
export DISPLAY=":$(head -n 1 "$work/display")"
ok "Xvfb runs on display $DISPLAY"

# In a sanitizer build, leaks inside the system libraries SDL loads are not ours.
case "${LSAN_OPTIONS:-}" in
  *suppressions=*) ;;
  *) export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp" ;;
esac
mkdir "$work/pictures"
XDG_PICTURES_DIR="$work/pictures" SDL_AUDIODRIVER=dummy "$quorix" >"$work/quorix.out" 2>"$work/quorix.err" &
quorix_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUORIX$' 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "no window titled QUORIX appeared within 20 s"
eval "$(xdotool getwindowgeometry --shell "$window")"
win_w=$WIDTH
win_h=$HEIGHT
ok "window QUORIX appeared, $win_w x $win_h"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

# --- screen pixels to window pixels: the 640 x 350 picture fills a 4:3 box ----
if [ $((win_w * 3)) -gt $((win_h * 4)) ]; then
  box_h=$win_h; box_w=$((win_h * 4 / 3))
else
  box_w=$win_w; box_h=$((win_w * 3 / 4))
fi
box_x=$(((win_w - box_w) / 2))
box_y=$(((win_h - box_h) / 2))
wx() { echo $((box_x + (2 * $1 + 1) * box_w / 1280)); }  # centre of screen column $1
wy() { echo $((box_y + (2 * $1 + 1) * box_h / 700)); }   # centre of screen row $1
wx_edge() { echo $((box_x + $1 * box_w / 640)); }        # left edge of screen column $1
wy_edge() { echo $((box_y + $1 * box_h / 350)); }        # top edge of screen row $1

shot_count=0
shot_file=""
shot() {  # shot NAME: a screenshot of the window into $shot_file, checked for its size
  shot_count=$((shot_count + 1))
  shot_file="$work/$(printf %02d $shot_count)-$1.png"
  import -window "$window" "$shot_file" 2>/dev/null || fail "screenshot $1 failed"
  local size
  size=$(identify -format '%wx%h' "$shot_file")
  [ "$size" = "${win_w}x${win_h}" ] || fail "screenshot $1 is $size, the window is ${win_w}x${win_h}"
}
pixel() {  # pixel FILE SX SY: the colour of screen pixel (SX, SY) as RRGGBB
  convert "$1" -format "%[hex:p{$(wx "$2"),$(wy "$3")}]" info:- | cut -c1-6
}
# The window pixels of screen rectangle (X1, Y1)-(X2, Y2), inclusive, as a crop geometry.
crop() {
  local x1 y1 x2 y2
  x1=$(wx_edge "$1"); y1=$(wy_edge "$2"); x2=$(wx_edge $(($3 + 1))); y2=$(wy_edge $(($4 + 1)))
  echo "$((x2 - x1))x$((y2 - y1))+$x1+$y1"
}
count_colour() {  # count_colour FILE GEOMETRY RRGGBB: pixels of that colour
  local n
  n=$(convert "$1" -crop "$2" +repage -format %c histogram:info:- | grep -i "#$3" | awk -F: '{s += $1} END {print s + 0}')
  echo "${n:-0}"
}
# Only the pixels of one colour, white on black, for comparing text.
mask() { convert "$1" -crop "$2" +repage -fill black +opaque "#$3" -fill white -opaque "#$3" "$4"; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

dark_blue=000055   # colour 3, EGA 8: console background
blue=0000AA        # colour 0, EGA 1: screen background
text=AAAAFF        # colour 15, EGA 15: console text
console=$(crop 15 35 345 182)

# The drawn mouse cursor is colour 15 too: park it on the empty desktop.
xdotool mousemove --window "$window" "$(wx 380)" "$(wy 215)"

# --- wait until the console waits for a command line --------------------------
# The shell shows the arrow while its line editor waits and the hourglass
# while it works (booting): (381,216) and (383,219) lie inside the arrow at
# the parked pointer and outside the hourglass.
arrow_at_pointer() {
  [ "$(pixel "$1" 381 216)" = "$text" ] && [ "$(pixel "$1" 383 219)" = "$text" ]
}
waiting=0
for _ in $(seq 60); do
  running "$quorix_pid" || fail "quorix ended before the console was ready"
  shot waiting
  if arrow_at_pointer "$shot_file" && [ "$(count_colour "$shot_file" "$console" "$text")" -gt 0 ]; then
    waiting=1
    break
  fi
  sleep 0.5
done
[ $waiting = 1 ] || fail "within 30 s the console showed no text with the arrow cursor (line editor waiting)"
ok "the console shows text and the arrow cursor: the line editor waits"
file=$shot_file
ready=$file

for point in "15 35" "345 35" "15 182" "345 182"; do
  set -- $point
  colour=$(pixel "$ready" "$1" "$2")
  [ "$colour" = "$dark_blue" ] || fail "console corner ($1, $2) is #$colour, expected dark blue #$dark_blue"
done
console_pixels=$(convert "$ready" -crop "$console" +repage -format '%[fx:w*h]' info:-)
dark=$(count_colour "$ready" "$console" "$dark_blue")
[ $((dark * 2)) -gt "$console_pixels" ] || fail "only $dark of $console_pixels console pixels are dark blue"
ok "console area (15,35)-(345,182) is dark blue #$dark_blue ($dark of $console_pixels pixels, corners exact)"
for point in "5 200" "5 25" "370 200"; do
  set -- $point
  colour=$(pixel "$ready" "$1" "$2")
  [ "$colour" = "$blue" ] || fail "background at ($1, $2) is #$colour, expected blue #$blue"
done
ok "background at (5,200), (5,25), (370,200) is blue #$blue"

# The prompt is the lowest text in the console: its row band is the 9 screen
# lines ending at the lowest text pixel.
lowest_text_row() {  # lowest_text_row FILE: screen y of the lowest colour-15 pixel in the console
  local box
  box=$(convert "$1" -crop "$console" +repage -fill black +opaque "#$text" -format '%@' info:- 2>/dev/null)
  local h=${box#*x}; h=${h%%+*}
  local y=${box##*+}
  if [ "$h" = 0 ]; then echo -1; return; fi
  local window_y=$(($(wy_edge 35) + y + h - 1))
  echo $(((window_y - box_y) * 350 / box_h))
}
prompt_y=$(lowest_text_row "$ready")
row=$(crop 15 $((prompt_y - 8)) 345 "$prompt_y")
before=$(count_colour "$ready" "$row" "$text")
ok "prompt row found at screen lines $((prompt_y - 8))-$prompt_y ($before text pixels)"

# --- typing -------------------------------------------------------------------
await_row_change() {  # await_row_change NAME OLD-COUNT: $shot_file once the prompt row changed
  local n
  for _ in $(seq 20); do
    shot "$1"
    n=$(count_colour "$shot_file" "$row" "$text")
    [ "$n" != "$2" ] && break
    sleep 0.25
  done
}
xdotool type --delay 40 "abc"
await_row_change typed "$before"
typed=$shot_file
after_typing=$(count_colour "$typed" "$row" "$text")
[ "$after_typing" -gt $((before + 10)) ] ||
  fail "typing abc did not show in the prompt row (text pixels $before before, $after_typing after)"
ok "typed abc shows in the prompt row (text pixels $before -> $after_typing)"

xdotool key BackSpace
await_row_change backspace "$after_typing"
erased=$shot_file
after_backspace=$(count_colour "$erased" "$row" "$text")
[ "$after_backspace" -lt "$after_typing" ] && [ "$after_backspace" -gt "$before" ] ||
  fail "Backspace did not remove one character (text pixels $after_typing before, $after_backspace after)"
ok "Backspace removed the c (text pixels $after_typing -> $after_backspace)"

mask "$erased" "$console" "$text" "$work/mask-before-enter.png"
xdotool key Return
entered=""
for _ in $(seq 20); do
  sleep 0.25
  shot entered
  entered=$shot_file
  mask "$entered" "$console" "$text" "$work/mask-after-enter.png"
  [ "$(differing "$work/mask-before-enter.png" "$work/mask-after-enter.png")" != 0 ] && break
done
changed=$(differing "$work/mask-before-enter.png" "$work/mask-after-enter.png")
new_prompt_y=$(lowest_text_row "$entered")
[ "$changed" != 0 ] || fail "Return changed nothing in the console"
[ "$new_prompt_y" -gt "$prompt_y" ] || [ "$prompt_y" -ge 174 ] ||
  fail "after Return the lowest text stays at line $new_prompt_y (was $prompt_y): no answer, no new prompt"
ok "Return answered in the console ($changed text pixels changed, lowest text now at line $new_prompt_y)"

# --- the mouse ----------------------------------------------------------------
# One click on the empty desktop; then the arrow cursor (colour 15 inside, its
# hot spot at the pointer) must be drawn there, and the program must go on.
xdotool mousemove --window "$window" "$(wx 5)" "$(wy 200)" click 1
cursor_ok=0
for _ in $(seq 20); do
  sleep 0.25
  shot clicked
  clicked=$shot_file
  if [ "$(pixel "$clicked" 7 205)" = "$text" ] && [ "$(pixel "$clicked" 6 203)" = "$text" ]; then
    cursor_ok=1
    break
  fi
done
[ $cursor_ok = 1 ] || fail "after the click at (5,200) no arrow cursor is drawn there (pixel (7,205) is #$(pixel "$clicked" 7 205))"
running "$quorix_pid" || fail "quorix ended after the click"
colour=$(pixel "$clicked" 5 220)
[ "$colour" = "$blue" ] || fail "the click changed the desktop: (5,220) is #$colour"
ok "the click at (5,200) arrived; the arrow cursor is drawn at the pointer"

# --- the screenshot key ----------------------------------------------------------
# F12 saves the screen in the pictures folder and the title says so for three
# seconds; then the title is the window's own again.
title_becomes() {  # title_becomes REGEX SECONDS: the title once it matches, or fail
  local name=""
  for _ in $(seq $(($2 * 10))); do
    name=$(xdotool getwindowname "$window" 2>/dev/null)
    grep -Eq "$1" <<<"$name" && { echo "$name"; return 0; }
    sleep 0.1
  done
  echo "$name"
  return 1
}
xdotool key F12
title=$(title_becomes '^Screenshot saved: quorix-[0-9]{8}-[0-9]{6}\.png$' 5) ||
  fail "after F12 the title is '$title', not 'Screenshot saved: quorix-YYYYMMDD-HHMMSS.png'"
saved="$work/pictures/${title#Screenshot saved: }"
[ -f "$saved" ] || fail "the title names $saved, which is not there: $(ls "$work/pictures")"
[ "$(identify -format '%wx%h' "$saved")" = 640x350 ] || fail "the screenshot is $(identify -format '%wx%h' "$saved")"
for point in "15 35 $dark_blue" "5 200 $blue" "370 200 $blue"; do
  set -- $point
  colour=$(convert "$saved" -format "%[hex:p{$1,$2}]" info:- | cut -c1-6)
  [ "$colour" = "$3" ] || fail "the screenshot's pixel ($1, $2) is #$colour, the screen's #$3"
done
started=$(date +%s%N)
title=$(title_becomes '^QUORIX$' 6) || fail "6 s after F12 the title is still '$title'"
shown_ms=$((($(date +%s%N) - started) / 1000000))
[ "$shown_ms" -gt 2000 ] || fail "the title went back after only $shown_ms ms"
ok "F12 saved $(basename "$saved") (640 x 350, the screen's colours); the title said so, then QUORIX again"

# A pictures folder that cannot be written: the title says why, nothing else changes.
rm -rf "$work/pictures"
echo "in the way" >"$work/pictures"
shot before-failed-screenshot
before_failed=$shot_file
xdotool key F12
title=$(title_becomes '^Screenshot not saved: ' 5) || fail "a failed F12 shows the title '$title'"
grep -q "Not a directory" <<<"$title" || fail "the title does not say why: $title"
shot after-failed-screenshot
# The console's text cursor blinks: the console is left out of the comparison.
blank_console() {
  convert "$1" -fill black -draw "rectangle $(wx_edge 15),$(wy_edge 35) $(wx_edge 346),$(wy_edge 183)" "$2"
}
blank_console "$before_failed" "$work/before-failed.png"
blank_console "$shot_file" "$work/after-failed.png"
[ "$(differing "$work/before-failed.png" "$work/after-failed.png")" = 0 ] ||
  fail "a failed screenshot changed the window"
running "$quorix_pid" || fail "quorix ended after a failed screenshot"
ok "a failed F12 says why in the title ($title) and changes nothing else"

# --- closing --------------------------------------------------------------------
"$work/send_window_close" "$window" || fail "could not send the close request"
status=""
for _ in $(seq 50); do
  if ! running "$quorix_pid"; then
    wait "$quorix_pid"
    status=$?
    break
  fi
  sleep 0.1
done
[ -n "$status" ] || fail "quorix still runs 5 s after the window was closed"
quorix_pid=""
[ "$status" = 0 ] || fail "quorix exited with code $status after the window was closed"
ok "closing the window ended quorix with exit code 0"
echo "PASS"

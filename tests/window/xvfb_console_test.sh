#!/usr/bin/env bash
# The real window: runs quorix on a private Xvfb display, types into the
# console and clicks with real X events, reads the window back from
# screenshots and closes it as a window manager would.
#
# usage: bash xvfb_console_test.sh PATH-TO-quorix   (working directory: data/)
set -u

quorix=${1:?usage: xvfb_console_test.sh PATH-TO-quorix}
source "$(dirname "$0")/xvfb_lib.sh"
start_work quorix-window

need_tools "the packages xvfb, xdotool and imagemagick" Xvfb xdotool import convert compare identify
[ -x "$quorix" ] || fail "no program at $quorix"
build_close_helper

start_xvfb
ok "Xvfb runs on display $DISPLAY"

use_lsan_suppressions
mkdir "$work/pictures"
XDG_PICTURES_DIR="$work/pictures" SDL_AUDIODRIVER=dummy "$quorix" >"$work/quorix.out" 2>"$work/quorix.err" &
quorix_pid=$!
find_window '^QUORIX$'
ok "window QUORIX appeared, $win_w x $win_h"

# Only the pixels of one colour, white on black, for comparing text.
mask() { convert "$1" -crop "$2" +repage -fill black +opaque "#$3" -fill white -opaque "#$3" "$4"; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

dark_blue=000055   # colour 3, EGA 8: console background
blue=0000AA        # colour 0, EGA 1: screen background
text=AAAAFF        # colour 15, EGA 15: console text
console=$(crop 15 35 345 182)

# The drawn mouse cursor is colour 15 too: park it on the empty desktop.
park_pointer

# --- wait until the console waits for a command line --------------------------
# The arrow at the parked pointer, not the hourglass of the boot.
waiting=0
for _ in $(seq 60); do
  running "$quorix_pid" || fail "quorix ended before the console was ready"
  shot waiting
  if arrow_at_parked_pointer "$shot_file" && [ "$(count_colour "$shot_file" "$console" "$text")" -gt 0 ]; then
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
  echo $(((window_y - box_y) * screen_h / box_h))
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
xdotool key F12
title=$(title_becomes '^Screenshot saved in pictures: quorix-[0-9]{8}-[0-9]{6}\.png$' 5) ||
  fail "after F12 the title is '$title', not 'Screenshot saved in pictures: quorix-YYYYMMDD-HHMMSS.png'"
saved="$work/pictures/${title#Screenshot saved in pictures: }"
[ -f "$saved" ] || fail "the title names $saved, which is not there: $(ls "$work/pictures")"
[ "$(identify -format '%wx%h' "$saved")" = "${screen_w}x$screen_h" ] || fail "the screenshot is $(identify -format '%wx%h' "$saved")"
for point in "15 35 $dark_blue" "5 200 $blue" "370 200 $blue"; do
  set -- $point
  colour=$(convert "$saved" -format "%[hex:p{$1,$2}]" info:- | cut -c1-6)
  [ "$colour" = "$3" ] || fail "the screenshot's pixel ($1, $2) is #$colour, the screen's #$3"
done
started=$(date +%s%N)
title=$(title_becomes '^QUORIX$' 6) || fail "6 s after F12 the title is still '$title'"
shown_ms=$((($(date +%s%N) - started) / 1000000))
[ "$shown_ms" -gt 2000 ] || fail "the title went back after only $shown_ms ms"
ok "F12 saved $(basename "$saved") ($screen_w x $screen_h, the screen's colours); the title said so, then QUORIX again"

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
close_window_expect_exit_0
echo "PASS"

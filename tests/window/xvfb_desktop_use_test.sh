#!/usr/bin/env bash
# The real window as a user of today's desktop programs meets it, under Xvfb
# with a window manager (openbox): a waiting box says in the title how it
# closes, an open menu follows the pointer, the wheel over the monitor turns
# the console back, the title says when the lab runs silent, and closing the
# window while SONG plays takes the window away at once.
#
# usage: bash xvfb_desktop_use_test.sh PATH-TO-quorix   (working directory: data/)
set -u

quorix=${1:?usage: xvfb_desktop_use_test.sh PATH-TO-quorix}
source "$(dirname "$0")/xvfb_lib.sh"
start_work quorix-desktop-use

need_tools "xvfb, openbox, wmctrl, xdotool, x11-utils and imagemagick" \
  Xvfb openbox wmctrl xdotool xwininfo import convert compare identify
[ -x "$quorix" ] || fail "no program at $quorix"

# --- a private X server with a window manager ---------------------------------
start_xvfb
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  wmctrl -m >/dev/null 2>&1 && break
  running "$wm_pid" || fail "openbox did not start: $(tail -n 3 "$work/openbox.log")"
  sleep 0.1
done
wmctrl -m >/dev/null 2>&1 || fail "no window manager answers on $DISPLAY"
ok "Xvfb and openbox run on display $DISPLAY"

use_lsan_suppressions

# start_quorix AUDIO-DRIVER TITLE-REGEX: starts quorix and finds its window.
start_quorix() {
  SDL_AUDIODRIVER=$1 "$quorix" >"$work/quorix.out" 2>"$work/quorix.err" &
  quorix_pid=$!
  find_window "$2"
}
# until_shot NAME SECONDS CONDITION...: screenshots until the condition holds
# for $shot_file, or return 1.
until_shot() {
  local name=$1 seconds=$2
  shift 2
  for _ in $(seq $((seconds * 4))); do
    shot "$name"
    "$@" "$shot_file" && return 0
    sleep 0.25
  done
  return 1
}

black=000000      # colour 1, EGA 0: menu text and highlight bars
text=AAAAFF       # colour 15: console text, the pointer's inside

console_has_text() { [ "$(count_colour "$1" "$console" "$text")" -gt 0 ]; }
at_prompt() { arrow_at_parked_pointer "$1" && console_has_text "$1"; }

# === with a sound device ======================================================
start_quorix dummy '^QUORIX'
console=$(crop 15 35 345 182)
title=$(xdotool getwindowname "$window")
[ "$title" = QUORIX ] || fail "with a sound device the title is '$title', not QUORIX"
park_pointer
until_shot waiting 30 at_prompt || fail "within 30 s the console did not wait for a line under the arrow"
ok "the console waits for a line; the title is QUORIX"

# --- a waiting box says how it closes -------------------------------------------
# Esc, Enter: About QUORIX. A click on the box only moves it; the title says
# what closes it, and the pointer is the arrow while it waits.
xdotool key Escape
sleep 0.3
xdotool key Return
title=$(title_becomes '^QUORIX - Enter, Esc or a right click closes the box$' 5) ||
  fail "while the About box waits the title is '$title'"
shot about-box
arrow_at_parked_pointer "$shot_file" || fail "the About box waits under the hourglass, not the arrow"
ok "the About box waits under the arrow; the title says 'Enter, Esc or a right click closes the box'"
xdotool key Return
title=$(title_becomes '^QUORIX$' 5) || fail "after the box closed the title is '$title'"
ok "closing the box puts the title back to QUORIX"

# --- an open menu follows the pointer --------------------------------------------
# A quick click on "Virus" opens it; moving onto an item highlights it; a
# click outside closes the menu. (128, 16 + 9 (k - 1)) lies in the highlight
# bar of item k, left of its centred text.
highlighted() { [ "$(pixel "$1" 128 $((16 + 9 * ($2 - 1))))" = "$black" ]; }
pull_down=$(crop 122 12 248 113)
shot before-menu
convert "$shot_file" -crop "$pull_down" +repage "$work/under-menu.png"
point_at 140 5
xdotool click 1
open_on_first() { highlighted "$1" 1; }
until_shot menu-open 5 open_on_first || fail "a click on Virus did not open its menu with item 1 highlighted"
point_at 185 80  # over "Stealth", item 8
on_stealth() { highlighted "$1" 8 && ! highlighted "$1" 1; }
until_shot menu-stealth 5 on_stealth || fail "moving the pointer onto Stealth did not highlight it"
point_at 185 35  # over "EXE infecting", item 3
on_exe() { highlighted "$1" 3 && ! highlighted "$1" 8; }
until_shot menu-exe 5 on_exe || fail "moving on to EXE infecting did not move the highlight"
ok "the open Virus menu follows the pointer: Stealth, then EXE infecting highlighted"
point_at 380 215
xdotool click 1
# Closed: the screen under the pull-down is as it was before it opened.
closed_menu() {
  convert "$1" -crop "$pull_down" +repage "$work/after-menu.png"
  [ "$(compare -metric AE "$work/under-menu.png" "$work/after-menu.png" null: 2>&1 | cut -d' ' -f1)" = 0 ] &&
    at_prompt "$1"
}
until_shot menu-closed 5 closed_menu || fail "a click outside did not close the menu"
ok "a click outside closed the menu"

# --- the wheel over the monitor turns the console back ----------------------------
for _ in $(seq 8); do
  xdotool type --delay 20 "ver"
  xdotool key Return
done
sleep 1
shot live
live=$shot_file
mark=$(crop 282 172 342 178)  # the right end of the last row, where the mark goes
live_mark=$(count_colour "$live" "$mark" "$text")
point_at 100 100
xdotool click 4  # the wheel turned away from the user: back
turned_back() { [ "$(count_colour "$1" "$mark" "$text")" -gt $((live_mark + 150)) ]; }
until_shot wheel-back 5 turned_back || fail "the wheel over the monitor did not turn the console back (no mark)"
convert "$live" -crop "$console" +repage "$work/live-console.png"
convert "$shot_file" -crop "$console" +repage "$work/back-console.png"
changed=$(compare -metric AE "$work/live-console.png" "$work/back-console.png" null: 2>&1 | cut -d' ' -f1)
[ "$changed" != 0 ] || fail "the console did not change when turned back"
ok "the wheel over the monitor turned the console back, marked as not the live view"
xdotool type "x"
back_to_live() { [ "$(count_colour "$1" "$mark" "$text")" -le $((live_mark + 64)) ]; }
until_shot typed-live 5 back_to_live || fail "typing did not return the console to its live rows"
xdotool key BackSpace
xdotool key shift+Prior
until_shot shift-page-up 5 turned_back || fail "Shift+PgUp did not turn the console back"
xdotool key shift+Next
until_shot shift-page-down 5 back_to_live || fail "Shift+PgDn did not bring the live rows back"
ok "typing returns to the live rows; Shift+PgUp and Shift+PgDn turn back and forward"

# --- closing the window while SONG plays -------------------------------------------
xdotool type --delay 20 "song"
xdotool key Return
sleep 1.5
running "$quorix_pid" || fail "quorix ended while SONG played"
started=$(date +%s%N)
wmctrl -i -c "$window" || fail "wmctrl could not close the window"
gone_ms=""
for _ in $(seq 1000); do
  if ! xwininfo -id "$window" >/dev/null 2>&1; then
    gone_ms=$((($(date +%s%N) - started) / 1000000))
    break
  fi
  sleep 0.005
done
[ -n "$gone_ms" ] || fail "the window is still there 5 s after the close during SONG"
[ "$gone_ms" -le 100 ] || fail "the window went away $gone_ms ms after the close during SONG, not within 100 ms"
await_end 10
[ -n "$status" ] || fail "quorix still runs 10 s after its window went away"
[ "$status" = 0 ] || fail "quorix exited with code $status after the close"
ok "closing the window during SONG took it away in $gone_ms ms; quorix ended with exit code 0"

# === without a sound device ======================================================
# A driver name SDL does not know: no device opens, the lab runs silent.
start_quorix no-such-audio-driver '^QUORIX'
title=$(title_becomes '^QUORIX \(no sound\)$' 5) || fail "without a sound device the title is '$title'"
ok "without a sound device the title says 'QUORIX (no sound)'"
wmctrl -i -c "$window" || fail "wmctrl could not close the silent window"
await_end 10
[ -n "$status" ] || fail "the silent quorix still runs 10 s after the close"
[ "$status" = 0 ] || fail "the silent quorix exited with code $status"
ok "the silent quorix ended with exit code 0"
echo "PASS"

#!/usr/bin/env bash
# The real window with a folder in place of each data file: quorix must end
# as it does when that file is missing (the virus list and the picture on the
# text screen, which waits for Return, exit code 0; the help and information
# texts with the run-time error report, exit code 2), name the file and the
# reason, and never abort.
#
# usage: bash xvfb_data_files_test.sh PATH-TO-quorix PATH-TO-data
set -u

quorix=${1:?usage: xvfb_data_files_test.sh PATH-TO-quorix PATH-TO-data}
data=${2:?usage: xvfb_data_files_test.sh PATH-TO-quorix PATH-TO-data}
source "$(dirname "$0")/xvfb_lib.sh"
start_work quorix-window-data

need_tools "the packages xvfb, xdotool and imagemagick" Xvfb xdotool import convert identify
[ -x "$quorix" ] || fail "no program at $quorix"
quorix=$(cd "$(dirname "$quorix")" && pwd)/$(basename "$quorix")
data=$(cd "$data" && pwd)

start_xvfb
use_lsan_suppressions

# start FOLDER: quorix in FOLDER; sets quorix_pid.
start() {
  (cd "$1" && exec env SDL_AUDIODRIVER=dummy "$quorix" >"$work/quorix.out" 2>"$work/quorix.err") &
  quorix_pid=$!
}
# text_right_edge FILE TOP: the screen column after the last grey text pixel in
# the 8 screen rows from TOP; 0 when the band holds none.
text_right_edge() {
  local y1 y2 box w x
  y1=$((box_y + $2 * box_h / screen_h)); y2=$((box_y + ($2 + 8) * box_h / screen_h))
  box=$(convert "$1" -crop "${box_w}x$((y2 - y1))+${box_x}+${y1}" +repage \
    -fill black +opaque "#$grey" -format '%@' info:- 2>/dev/null)
  w=${box%%x*}; x=${box#*+}; x=${x%%+*}
  if [ "$w" = 0 ]; then echo 0; return; fi
  echo $(((x + w) * screen_w / box_w))
}
# no_abort WHAT: quorix's standard error shows no escaped exception.
no_abort() {
  if grep -q "terminate called\|the program stopped" "$work/quorix.err"; then
    fail "$1: $(grep -m1 "terminate called\|the program stopped" "$work/quorix.err")"
  fi
}

grey=AAAAAA  # colour 7 of the text screen
black=000000

for file in virlist.txt virus.pic qrixhelp.DOC qrixinfo.DOC; do
  folder="$work/$file.case"
  mkdir "$folder"
  cp "$data"/virlist.txt "$data"/virus.pic "$data"/qrixhelp.DOC "$data"/qrixinfo.DOC "$folder/"
  rm "$folder/$file"
  mkdir "$folder/$file"
  start "$folder"
  case $file in
    virlist.txt | virus.pic)
      # The text screen: the message on the first row, "Hit return ..." on the
      # second, light grey on black; it waits for Return.
      message="$file cannot be read: Is a directory"
      find_window '^QUORIX$'
      shown=0
      for _ in $(seq 40); do
        running "$quorix_pid" || break
        shot text-screen
        if [ "$(pixel "$shot_file" 5 200)" = "$black" ] &&
          [ "$(text_right_edge "$shot_file" 0)" -gt $((8 * ${#message} - 8)) ]; then
          shown=1
          break
        fi
        sleep 0.25
      done
      [ $shown = 1 ] || fail "$file as a folder: no text screen with the message as wide as \"$message\""
      message_edge=$(text_right_edge "$shot_file" 0)
      prompt_edge=$(text_right_edge "$shot_file" 8)
      [ "$message_edge" -le $((8 * ${#message})) ] ||
        fail "$file as a folder: the first row's text ends at column $message_edge, wider than \"$message\""
      [ "$prompt_edge" -gt 96 ] && [ "$prompt_edge" -le 112 ] ||
        fail "$file as a folder: the second row's text ends at column $prompt_edge, not as \"Hit return ...\""
      running "$quorix_pid" || fail "$file as a folder: quorix ended before Return"
      grep -qxF "$message" "$work/quorix.err" || fail "$file as a folder: standard error lacks \"$message\""
      xdotool key Return
      await_end 10
      [ -n "$status" ] || fail "$file as a folder: quorix still runs 10 s after Return"
      [ "$status" = 0 ] || fail "$file as a folder: exit code $status after Return, expected 0"
      no_abort "$file as a folder"
      ok "$file as a folder: the text screen says \"$message\"; Return ends quorix with exit code 0"
      ;;
    qrixhelp.DOC)
      # The first help page is shown right after the boot.
      message="Runtime error 2: $file cannot be read: Is a directory"
      await_end 60
      [ -n "$status" ] || fail "$file as a folder: quorix still runs 60 s after the start"
      [ "$status" = 2 ] || fail "$file as a folder: exit code $status, expected 2"
      grep -qxF "$message" "$work/quorix.err" || fail "$file as a folder: standard error lacks \"$message\""
      no_abort "$file as a folder"
      ok "$file as a folder: \"$message\", exit code 2, after the boot"
      ;;
    qrixinfo.DOC)
      # Read when the Info window first needs it: Info, Virus with no virus
      # chosen, from the keyboard once the console waits for a line (the
      # arrow cursor at the parked pointer).
      message="Runtime error 2: $file cannot be read: Is a directory"
      find_window '^QUORIX$'
      park_pointer
      waiting=0
      for _ in $(seq 60); do
        running "$quorix_pid" || fail "$file as a folder: quorix ended before the console waited"
        shot waiting
        if arrow_at_parked_pointer "$shot_file"; then
          waiting=1
          break
        fi
        sleep 0.5
      done
      [ $waiting = 1 ] || fail "$file as a folder: within 30 s the console did not wait for a line"
      xdotool key Escape Right Right Right Right Return
      await_end 20
      [ -n "$status" ] || fail "$file as a folder: quorix still runs 20 s after Info, Virus"
      [ "$status" = 2 ] || fail "$file as a folder: exit code $status, expected 2"
      grep -qxF "$message" "$work/quorix.err" || fail "$file as a folder: standard error lacks \"$message\""
      no_abort "$file as a folder"
      ok "$file as a folder: \"$message\", exit code 2, when the Info window needs it"
      ;;
  esac
done
echo "PASS"

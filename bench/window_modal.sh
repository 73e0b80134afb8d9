#!/usr/bin/env bash
# The window while the user thinks: processor time of quorix on a private
# Xvfb display for 10 s each at the prompt, with the menu open, with a message
# box waiting and with a selection list open; and the time from a key's
# arrival to the changed frame (input latency) at the prompt and in the open
# menu, as the program itself logs it with QUORIX_LATENCY_LOG.
#
# usage: bash bench/window_modal.sh [PATH-TO-quorix]   (default: build/release/src/quorix)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
quorix=${1:-$root/build/release/src/quorix}
seconds=10
target_cpu=2        # % of one core; the goal is 0.5
target_latency=16.7 # ms, one frame of a 60 Hz screen

[ -x "$quorix" ] || { echo "no program at $quorix (build it, or pass its path)"; exit 1; }
quorix=$(realpath "$quorix")
source "$root/bench/xvfb_setup.sh"

cd "$root/data"
QUORIX_LATENCY_LOG=1 SDL_AUDIODRIVER=dummy "$quorix" >/dev/null 2>"$work/quorix.err" &
quorix_pid=$!
bench_track "$quorix_pid"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUORIX$' 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no QUORIX window appeared"; exit 1; }
sleep 9  # the boot and the help page

clock_ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$quorix_pid/stat"; }
idle() {  # label
  local before after start elapsed
  before=$(cpu_ticks)
  start=$(date +%s%N)
  sleep "$seconds"
  after=$(cpu_ticks)
  elapsed=$(( $(date +%s%N) - start ))
  awk -v t=$((after - before)) -v hz="$clock_ticks" -v ns="$elapsed" -v label="$1" -v target=$target_cpu \
    'BEGIN {cpu = 100 * t / hz / (ns / 1e9);
            printf "  %-28s %5.2f %% of one core   (target: at most %s %%)  %s\n", label, cpu, target,
                   (cpu <= target) ? "met" : "MISSED"}'
}
key() { xdotool key --window "$window" "$@"; sleep 0.3; }
latencies() {  # label, then the keys whose frames count
  local label=$1
  shift
  local from
  from=$(wc -l <"$work/quorix.err")
  for k in "$@"; do key "$k"; done
  tail -n +"$((from + 1))" "$work/quorix.err" | awk -v label="$label" -v target=$target_latency \
    '/^latency/ {n++; s += $2; if ($2 > m) m = $2}
     END {if (n == 0) {printf "  %-28s no frame logged\n", label; exit}
          printf "  %-28s mean %.2f ms, worst %.2f ms over %d keys (target: at most %s ms)  %s\n",
                 label, s / n, m, n, target, (m <= target) ? "met" : "MISSED"}'
}

echo "window_modal: $quorix under Xvfb, $seconds s each"
idle "idle at the prompt"
latencies "latency at the prompt" v e r BackSpace BackSpace BackSpace
key Escape
latencies "latency in the open menu" Right Right Left Left
idle "idle with the menu open"
key Return            # About QUORIX: a message box
idle "idle with a box waiting"
key Return
key Escape Right Right Return   # the Virus menu's Examples: a selection list
idle "idle with a list open"
key Escape

#!/usr/bin/env bash
# The window while the user thinks, beside its peer: processor time of quorix
# on a private Xvfb display for 10 s each at the prompt, with the menu open,
# with a message box waiting and with a selection list open, each beside
# Debian's dosbox idling at its prompt over the same 10 s; the processor time
# a typed key costs (quorix at its prompt, dosbox at its own, the same keys),
# beside the floor under it (bench_sdl_key_floor: an SDL window like the
# lab's that flips a few pixels per key, the same presenting nothing, the same
# sleeping in SDL_WaitEvent, and a bare Xlib window that only reads its key
# events), with the sleeps a key costs each; and the time from a key's arrival to the changed frame (input latency) at
# the prompt and in the open menu, as quorix logs it with QUORIX_LATENCY_LOG.
#
# usage: bash bench/window_modal.sh [PATH-TO-quorix [PATH-TO-bench_sdl_key_floor]]
#   (default: build/release/src/quorix and the floor built beside it)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
quorix=${1:-$root/build/release/src/quorix}
floor=${2:-$(dirname "$quorix")/../bench/bench_sdl_key_floor}
seconds=10
target_cpu=0.3       # % of one core, idle in a menu, a box or a list
target_prompt=0.2    # % of one core, idle at the prompt
target_key_ms=0.1    # processor time a typed key costs
target_latency=16.7  # ms, one frame of a 60 Hz screen
keys=100

[ -x "$quorix" ] || { echo "no program at $quorix (build it, or pass its path)"; exit 1; }
quorix=$(realpath "$quorix")
floor=$(realpath -q "$floor")
source "$root/bench/xvfb_setup.sh"

bench_start_dosbox
cd "$root/data"
QUORIX_LATENCY_LOG=1 SDL_AUDIODRIVER=dummy "$quorix" >/dev/null 2>"$work/quorix.err" &
quorix_pid=$!
bench_track "$quorix_pid"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUORIX$' 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no QUORIX window appeared"; exit 1; }
xdotool key --window "$window" space
sleep 4  # the hurried boot and the help page

idle() {  # label target
  local q0 d0 q1 d1 start elapsed
  for pid in "$quorix_pid" "$dosbox_pid"; do
    kill -0 "$pid" 2>/dev/null || { echo "  process $pid has ended: no figures"; exit 1; }
  done
  q0=$(bench_cpu_ns "$quorix_pid")
  d0=$(bench_cpu_ns "$dosbox_pid")
  start=$(date +%s%N)
  sleep "$seconds"
  q1=$(bench_cpu_ns "$quorix_pid")
  d1=$(bench_cpu_ns "$dosbox_pid")
  elapsed=$(( $(date +%s%N) - start ))
  awk -v q=$((q1 - q0)) -v d=$((d1 - d0)) -v ns="$elapsed" -v label="$1" -v target="$2" \
    'BEGIN {cpu = 100 * q / ns; peer = 100 * d / ns;
            printf "  %-26s %6.3f %% of one core, dosbox %6.3f %%  (target: at most %s %%)  %s\n", label, cpu,
                   peer, target, (cpu <= target) ? "met" : "MISSED"}'
}
key() { xdotool key --window "$window" "$@"; sleep 0.3; }

# Times the process went to sleep so far, all threads.
sleeps() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }

# Processor time of one typed key beyond idling: the same keys into each
# program, less what it spends idle over as long; and the times it went to
# sleep per key (each costs a wake-up), as "MS SLEEPS"; the sleeps mean
# nothing for a program that also sleeps between polls, as dosbox does.
per_key() {  # pid window
  local pid=$1 win=$2 c0 c1 t0 t1 i0 i1 s0 s1 z0 z1 letters
  letters=$(printf 'v%.0s' $(seq $((keys / 2))))
  i0=$(bench_cpu_ns "$pid"); s0=$(date +%s%N); sleep 3; i1=$(bench_cpu_ns "$pid"); s1=$(date +%s%N)
  # Through the keyboard's focus (XTEST), which every program takes; events
  # sent to a window are ignored by some.
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  z0=$(sleeps "$pid"); c0=$(bench_cpu_ns "$pid"); t0=$(date +%s%N)
  xdotool type --delay 30 "$letters"
  for _ in $(seq $((keys / 2))); do xdotool key --delay 30 BackSpace; done
  sleep 0.5
  c1=$(bench_cpu_ns "$pid"); t1=$(date +%s%N); z1=$(sleeps "$pid")
  awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) -v i=$((i1 - i0)) -v s=$((s1 - s0)) -v n="$keys" -v z=$((z1 - z0)) \
    'BEGIN {extra = c - i * t / s; if (extra < 0) extra = 0; printf "%.3f %.1f", extra / n / 1e6, z / n}'
}

# The floor under a key, one kind at a time on the same display: its window
# appears, takes the same keys, and is stopped again.
floor_key() {  # label, then the floor's arguments after its title
  local label=$1 pid win figures
  shift
  "$floor" "key floor $*" "$@" >/dev/null 2>"$work/floor.err" &
  pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name "^key floor $*\$" 2>/dev/null | head -n 1)
  if [ -z "$win" ]; then
    echo "  $label: no window ($(head -n 1 "$work/floor.err"))"
  else
    figures=$(per_key "$pid" "$win")
    awk -v f="$figures" -v label="$label" \
      'BEGIN {split(f, v, " "); printf "    %-62s %6.3f ms, %.1f sleeps\n", label, v[1], v[2]}'
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

echo "window_modal: $quorix under Xvfb, $seconds s each, beside dosbox at its prompt"
idle "idle at the prompt" $target_prompt
quorix_key=$(per_key "$quorix_pid" "$window")
dosbox_key=$(per_key "$dosbox_pid" "$dosbox_window")
xdotool windowfocus "$window" 2>/dev/null
awk -v q="$quorix_key" -v d="$dosbox_key" -v n="$keys" -v target=$target_key_ms \
  'BEGIN {split(q, qv, " "); split(d, dv, " ");
          printf "  %-26s %6.3f ms, %.1f sleeps; dosbox %6.3f ms (%d keys)  (target: at most %s ms)  %s\n",
                 "processor time a key", qv[1], qv[2], dv[1], n, target, (qv[1] <= target) ? "met" : "MISSED"}'
if [ -x "$floor" ]; then
  echo "  the floor under a key, the same keys:"
  floor_key "SDL window as the lab's, one small frame a key" display-wait present
  floor_key "the same, nothing presented" display-wait events
  floor_key "the same sleeping in SDL_WaitEvent, one small frame a key" sdl-wait present
  floor_key "an Xlib window reading its key events, nothing else" xlib
  xdotool windowfocus "$window" 2>/dev/null
else
  echo "  no floor program at $floor (build bench_sdl_key_floor)"
fi

latencies() {  # label, then the keys whose frames count
  local label=$1
  shift
  local from
  from=$(wc -l <"$work/quorix.err")
  for k in "$@"; do key "$k"; done
  tail -n +"$((from + 1))" "$work/quorix.err" | awk -v label="$label" -v target=$target_latency \
    '/^latency/ {n++; s += $2; if ($2 > m) m = $2}
     END {if (n == 0) {printf "  %-26s no frame logged\n", label; exit}
          printf "  %-26s mean %.2f ms, worst %.2f ms over %d keys (target: at most %s ms)  %s\n",
                 label, s / n, m, n, target, (m <= target) ? "met" : "MISSED"}'
}
latencies "latency at the prompt" v e r BackSpace BackSpace BackSpace
key Escape
latencies "latency in the open menu" Right Right Left Left
idle "idle with the menu open" $target_cpu
key Return            # About QUORIX: a message box
idle "idle with a box waiting" $target_cpu
key Return
key Escape Right Right Return   # the Virus menu's Examples: a selection list
idle "idle with a list open" $target_cpu
key Escape

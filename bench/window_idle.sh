#!/usr/bin/env bash
# The window idling at the DOS prompt: processor time and peak memory of
# quorix on a private Xvfb display while nobody touches it for 10 s (the
# text cursor keeps blinking).
#
# usage: bash bench/window_idle.sh [PATH-TO-quorix]   (default: build/release/src/quorix)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
quorix=${1:-$root/build/release/src/quorix}
seconds=10
target_cpu=2     # % of one core
target_mb=40     # VmHWM

[ -x "$quorix" ] || { echo "no program at $quorix (build it, or pass its path)"; exit 1; }
quorix=$(realpath "$quorix")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "'$tool' is not installed (packages xvfb, xdotool)"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quorix-idle.XXXXXX")
xvfb_pid=""
quorix_pid=""
cleanup() {
  [ -n "$quorix_pid" ] && kill "$quorix_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

cd "$root/data"
SDL_AUDIODRIVER=dummy "$quorix" >/dev/null 2>"$work/quorix.err" &
quorix_pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^QUORIX$' >/dev/null 2>&1 ||
  { echo "no QUORIX window appeared"; exit 1; }
# Let the boot finish and the prompt wait.
sleep 5

clock_ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$quorix_pid/stat"; }
before=$(cpu_ticks)
start=$(date +%s%N)
sleep "$seconds"
after=$(cpu_ticks)
elapsed_ns=$(( $(date +%s%N) - start ))
hwm_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$quorix_pid/status")

cpu=$(awk -v t=$((after - before)) -v hz="$clock_ticks" -v ns="$elapsed_ns" 'BEGIN {printf "%.2f", 100 * t / hz / (ns / 1e9)}')
mb=$(awk -v kb="$hwm_kb" 'BEGIN {printf "%.1f", kb / 1024}')
verdict() { awk -v v="$1" -v t="$2" 'BEGIN {print (v <= t) ? "met" : "MISSED"}'; }
echo "window_idle: $quorix idle at the prompt for $seconds s under Xvfb"
echo "  processor   $cpu % of one core   (target: at most $target_cpu %)  $(verdict "$cpu" $target_cpu)"
echo "  peak memory $mb MB (VmHWM)      (target: at most $target_mb MB)  $(verdict "$mb" $target_mb)"

# Sourced by the window benchmarks: a private Xvfb display for the run, the
# tools checked, a work folder, and everything started stopped again at exit.
# After sourcing: $work, DISPLAY, and bench_track PID to have PID stopped at exit.
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "'$tool' is not installed (packages xvfb, xdotool)"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quorix-bench.XXXXXX")
bench_pids=()
bench_track() { bench_pids+=("$1"); }
bench_cleanup() {
  local i
  # The last started first: the programs before their display.
  for ((i = ${#bench_pids[@]} - 1; i >= 0; i--)); do kill "${bench_pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap bench_cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
bench_track $!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# Processor time of every thread of a process so far, in nanoseconds.
bench_cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'
}

# The peer: Debian's dosbox idling at its Z:\> prompt on this display, with
# its audio thread running as on a desktop with sound. Installed when missing
# (the benchmarks only; no test needs it). Sets dosbox_pid and dosbox_window.
bench_start_dosbox() {
  if ! command -v dosbox >/dev/null; then
    bash "$root/scripts/install_missing.sh" dosbox >/dev/null ||
      { echo "could not install dosbox, the peer"; exit 1; }
  fi
  mkdir -p "$work/dosbox-home"
  HOME="$work/dosbox-home" SDL_AUDIODRIVER=dummy dosbox >/dev/null 2>&1 &
  dosbox_pid=$!
  bench_track "$dosbox_pid"
  dosbox_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^DOSBox' 2>/dev/null | head -n 1)
  [ -n "$dosbox_window" ] || { echo "no dosbox window appeared"; exit 1; }
}

# Peak resident memory of a process, in MB.
bench_peak_mb() { awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

#!/usr/bin/env bash
# Whole-process start-up of the desktop program, measured from outside with
# public tools: the program is started on a virtual X server, and the time
# runs until xdotool finds its main window mapped (viewable). The window is
# looked for in a tight loop, so a figure is late by at most one look-up
# (printed too). Also prints the program's peak memory once it is up.
# Usage: startup_time.sh PROGRAM [RUNS]
set -euo pipefail

program=$1
runs=${2:-20}

if [ "${STARTUP_ON_DISPLAY:-}" != 1 ]; then
  STARTUP_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$@"
fi

now_us() { echo $(( $(date +%s%N) / 1000 )); }

# One look-up when nothing is there: how late a figure can be.
start=$(now_us)
xdotool search --onlyvisible --pid $$ --name "Talvessa" >/dev/null || true
lookup_us=$(( $(now_us) - start ))

times=()
for _ in $(seq "$runs"); do
  start=$(now_us)
  "$program" 2>/dev/null &
  pid=$!
  # This run's window only: looked for by the process that owns it.
  until xdotool search --onlyvisible --pid "$pid" --name "Talvessa" >/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before its main window was mapped" >&2
      exit 1
    fi
    if [ $(( $(now_us) - start )) -gt 20000000 ]; then
      echo "no main window after 20 s" >&2
      kill "$pid"
      exit 1
    fi
  done
  times+=($(( $(now_us) - start )))
  peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | awk -v n="$runs" 'NR == int((n + 1) / 2)')
echo "start-up to the main window mapped, $runs runs: median $((median / 1000)) ms," \
  "fastest $(( $(echo "$sorted" | head -n 1) / 1000 )) ms, slowest $(( $(echo "$sorted" | tail -n 1) / 1000 )) ms"
echo "one look-up for the window: $((lookup_us / 1000)) ms"
echo "peak memory of the program once up: $((peak_kb / 1024)) MB"

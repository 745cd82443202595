#!/usr/bin/env bash
# Runs inside an X display for peak_memory.sh: RUNS times the real program,
# closed with Alt+X as soon as its window shows, and the bare window, printing
# "Xvfb vantrel KIB" and "Xvfb bare KIB" lines.
# Usage: peak_memory_session.sh FOLDER PROBE RUNS
set -euo pipefail

work=$1 probe=$2 runs=$3
cd /   # the program finds bus.db beside itself, not in the working folder

for ((run = 0; run < runs; ++run)); do
  /usr/bin/time -f %M -o "$work/rss" "$work/vantrel" >/dev/null 2>&1 &
  timer=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantrel$' | head -n 1)
  xdotool windowfocus --sync "$window"
  xdotool key --window "$window" alt+x
  wait "$timer"
  echo "Xvfb vantrel $(tail -n 1 "$work/rss")"

  QT_QPA_PLATFORM=xcb /usr/bin/time -f %M -o "$work/rss" "$probe" bare >/dev/null 2>&1
  echo "Xvfb bare $(tail -n 1 "$work/rss")"
done

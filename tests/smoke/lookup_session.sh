#!/usr/bin/env bash
# Runs inside an X display, as a user would: starts the program, picks the
# manufacturer by typing its name into the list, types the code, reads the
# definition back through the clipboard, checks the window's X11 class when
# one is given, and closes the window with Alt+X.
# Usage: lookup_session.sh PROGRAM MANUFACTURER CODE DEFINITION [WINDOW_CLASS]
set -euo pipefail

program=$1 manufacturer=$2 code=$3 expected=$4 class=${5:-}

cd /   # the program must find bus.db beside itself, not in the working folder
"$program" 2>"${PROGRAM_LOG:-/dev/null}" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel$' | head -n 1)
xdotool windowfocus --sync "$window"

if [ -n "$class" ]; then
  # WM_CLASS(STRING) = "instance", "class"
  shown_class=$(xprop -id "$window" WM_CLASS)
  echo "$shown_class"
  [[ $shown_class == *", \"$class\"" ]]
fi

# Focus starts on the manufacturer list; Tab then selects the field's "P".
xdotool type --window "$window" --delay 30 "$manufacturer"
xdotool key --window "$window" --delay 30 Tab
xdotool type --window "$window" --delay 30 "$code"
xdotool key --window "$window" --delay 30 Tab ctrl+a ctrl+c

shown=""
for _ in $(seq 50); do
  shown=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ -n "$shown" ] && break
  sleep 0.1
done
echo "definition shown: $shown"
[ "$shown" = "$expected" ]

xdotool key --window "$window" alt+x
timeout 10 tail --pid="$pid" -f /dev/null
wait "$pid"
echo "closed with Alt+X"

#!/usr/bin/env bash
# End to end: copies the built program into a fresh folder beside its own
# bus.db, starts it under Xvfb, types a code as a user would, reads the
# definition back through the clipboard, and closes the window with Alt+X.
# Usage: type_a_code.sh PATH/TO/vantrel
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/Werkstatt Müller"
mkdir -p "$folder"
cp "$program" "$folder/vantrel"
sqlite3 -bail "$folder/bus.db" \
  "create table dtc(Bus text, ErrId text, ErrInfo text);" \
  "insert into dtc values ('Ford','P0420','Catalyst System Efficiency Below Threshold (Bank 1)');" \
  "insert into dtc values ('Honda','P0420','Honda catalyst');"

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
cd /   # the program must find bus.db beside itself, not in the working folder
"$1" 2>"$2" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel$' | head -n 1)
xdotool windowfocus --sync "$window"

# Focus starts on the manufacturer list (Ford); Tab selects the field's "P".
xdotool key --window "$window" --delay 30 Tab
xdotool type --window "$window" --delay 30 p0420
xdotool key --window "$window" --delay 30 Tab ctrl+a ctrl+c

shown=""
for _ in $(seq 50); do
  shown=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ -n "$shown" ] && break
  sleep 0.1
done
echo "definition shown: $shown"
[ "$shown" = "Catalyst System Efficiency Below Threshold (Bank 1)" ]

xdotool key --window "$window" alt+x
timeout 10 tail --pid="$pid" -f /dev/null
wait "$pid"
echo "closed with Alt+X"
SESSION

# The program's own messages (a sanitizer's report among them) are shown only
# when the session fails.
log="$work/program.log"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session.sh" "$folder/vantrel" "$log" || {
  echo "the program wrote:"
  cat "$log"
  exit 1
}

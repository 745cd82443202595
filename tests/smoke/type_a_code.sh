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

# The program's own messages (a sanitizer's report among them) are shown only
# when the session fails.
log="$work/program.log"
PROGRAM_LOG=$log xvfb-run -a -s "-screen 0 1024x768x24" bash "$(dirname "$0")/lookup_session.sh" \
  "$folder/vantrel" Honda p0420 "Honda catalyst" || {
  echo "the program wrote:"
  cat "$log"
  exit 1
}

#!/usr/bin/env bash
# End to end: starts the program under Xvfb beside a WAL bus.db, on which
# SQLite keeps its -wal and -shm while it reads, and sends the signal a session
# sends when it ends (TERM, HUP or INT). The program must close as through the
# close box, exit with 0, and leave no -wal or -shm behind.
# Usage: close_on_signal.sh PATH/TO/vantrel SIGNAL
set -euo pipefail

program=$1 signal=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/program"
mkdir "$folder"
cp "$program" "$folder/vantrel"
sqlite3 -bail "$folder/bus.db" "pragma journal_mode = wal;" \
  "create table dtc(Bus text, ErrId text, ErrInfo text);" \
  "insert into dtc values ('Ford','P0420','Catalyst');" >/dev/null

log="$work/program.log"
PROGRAM_LOG=$log xvfb-run -a -s "-screen 0 1024x768x24" bash "$(dirname "$0")/signal_session.sh" \
  "$folder/vantrel" "$signal" || {
  echo "the program wrote:"
  cat "$log"
  exit 1
}
echo "after exit: $(ls "$folder" | tr '\n' ' ')"
[ ! -e "$folder/bus.db-wal" ] && [ ! -e "$folder/bus.db-shm" ]

#!/usr/bin/env bash
# The accessibility test's session: copies the built program into a fresh
# folder beside a small bus.db, and runs atspi_window_test.py against it inside
# its own X display and its own session bus, where the AT-SPI registry starts
# on demand.
# Usage: run_atspi_test.sh PATH/TO/vantrel
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/vantrel"
sqlite3 -bail "$work/bus.db" \
  "create table dtc(Bus text, ErrId text, ErrInfo text);" \
  "insert into dtc values ('Chevrolet','P0420','Chevrolet catalyst'),('Ford','P0420','Ford catalyst');"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/atspi_window_test.py" "$work/vantrel"

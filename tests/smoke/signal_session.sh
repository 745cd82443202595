#!/usr/bin/env bash
# Runs inside an X display: starts the program, waits for its window, checks
# that SQLite keeps its -wal and -shm beside bus.db, sends the signal, and
# checks that the program exits with 0.
# Usage: signal_session.sh PROGRAM SIGNAL
set -euo pipefail

program=$1 signal=$2
folder=$(dirname "$program")

# With job control the program is not started with SIGINT ignored, as a
# script's background commands otherwise are.
set -m
cd /
"$program" 2>"${PROGRAM_LOG:-/dev/null}" &
pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel$' >/dev/null
echo "while open: $(ls "$folder" | tr '\n' ' ')"
if [ ! -e "$folder/bus.db-wal" ] || [ ! -e "$folder/bus.db-shm" ]; then
  echo "SQLite made no -wal and -shm, so the test shows nothing"
  exit 1
fi

kill -s "$signal" "$pid"
status=0
wait "$pid" || status=$?
echo "exit status after SIG$signal: $status"
[ "$status" -eq 0 ]

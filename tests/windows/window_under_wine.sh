#!/usr/bin/env bash
# The real vantrel.exe, from the portable .zip, under Wine on a virtual X
# display (run it inside one, e.g. through xvfb-run): the code field shows its
# "P" inside the field, Ford P0420 gives its definition, read back through the
# clipboard, and Alt+X ends the program with status 0. Then the bus.db cases
# that apply on Windows: a missing bus.db is made empty and every lookup
# answers "No Definition Available"; the folder holds nothing more afterwards.
# Last, the end of the Windows session (wineboot --end-session sends the
# windows WM_QUERYENDSESSION and WM_ENDSESSION, as logging off does) ends the
# program with status 0 and leaves the folder as found.
# Usage: window_under_wine.sh ZIP SHOTS_FOLDER
set -euo pipefail
shopt -s inherit_errexit  # a failed check inside session() fails the test

zip=$1 shots=$2
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$shots"
(cd "$work" && cmake -E tar xf "$zip")
folder=$(ls -d "$work"/vantrel-*-win64)

# Starts the program, picks the manufacturer and types the code; prints the
# definition shown; ends it with Alt+X (or ENDING "end-session": the session's
# end) and checks that it ended with status 0.
session() {
  local manufacturer=$1 code=$2 shot=$3 ending=${4:-alt+x}
  local started=$EPOCHREALTIME
  # Away from the command substitution's pipe, which would wait for Wine.
  (cd / && exec wine "$folder/vantrel.exe") >/dev/null 2>>"$work/wine.log" &
  local pid=$!
  # Qt may make the window's X window again while it starts: a window found
  # may be gone before it is looked at, and then the next one is taken.
  local window="" attempt
  for attempt in 1 2 3 4 5; do
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantrel$' 2>/dev/null |
             head -n 1) || true
    [ -n "$window" ] && import -window "$window" "$shots/$shot.png" 2>/dev/null && break
    window=""
  done
  [ -n "$window" ]
  awk "BEGIN { printf \"window shown after %.2f s\\n\", $EPOCHREALTIME - $started }" >&2
  # Keys go through XTEST to the focused window: Wine takes no synthetic ones.
  xdotool windowfocus "$window" || true
  # The field's "P" must be drawn inside the field: the field (form_layout.h,
  # kEdit1 within kPanel3 within kPanel2: 282,171 233x21 in the window) holds
  # dark text pixels near its left end.
  local dark
  dark=$(convert "$shots/$shot.png" -crop 40x17+284+173 -colorspace gray \
           -threshold 50% -negate -format '%[fx:mean*w*h]' info:)
  echo "dark pixels at the field's start: $dark" >&2
  [ "${dark%.*}" -ge 8 ]
  xdotool type --delay 30 "$manufacturer"
  xdotool key --delay 30 Tab
  xdotool type --delay 30 "$code"
  xdotool key --delay 30 Tab ctrl+a ctrl+c
  local shown=""
  for _ in $(seq 50); do
    shown=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ -n "$shown" ] && break
    sleep 0.1
  done
  if [ "$ending" = end-session ]; then
    wine wineboot --end-session 2>>"$work/wine.log"
  else
    xdotool key alt+x
  fi
  # A program that stays fails here, rather than at ctest's time-out.
  timeout 30 tail --pid="$pid" -f /dev/null
  wait "$pid"
  echo "$shown"
}

expected=$(sqlite3 "$folder/bus.db" "select ErrInfo from dtc where Bus = 'Ford' and ErrId = 'P0420'")
shown=$(session Ford P0420 start)
echo "Ford P0420: $shown"
[ -n "$expected" ] && [ "$shown" = "$expected" ]
echo "closed with Alt+X, status 0"

rm "$folder/bus.db"
expected=$( (ls -A "$folder"; echo bus.db) | sort)
: | xclip -selection clipboard
shown=$(session Ford P0420 missing-bus-db)
echo "without bus.db: $shown"
[ "$shown" = "No Definition Available" ]
[ -f "$folder/bus.db" ] && [ ! -s "$folder/bus.db" ]
[ "$(ls -A "$folder" | sort)" = "$expected" ]

: | xclip -selection clipboard
shown=$(session Ford P0420 session-end end-session)
echo "the session's end, after: $shown"
[ "$shown" = "No Definition Available" ]
[ "$(ls -A "$folder" | sort)" = "$expected" ]
echo "the session's end closed it with status 0, the folder as found"

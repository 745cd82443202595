#!/usr/bin/env bash
# The compositor test's session: copies the built program into a fresh folder
# beside a small bus.db, and runs window_states_test.py against it inside its
# own X display 1024x600, where the compositor runs nested. mutter gets its own
# session bus, and settings from a private key file that give it a full screen
# shortcut (GNOME has none by default).
# Usage: run_compositor_test.sh PATH/TO/vantrel weston|mutter
# KEEP_WORK=1 keeps the folder, with the screen as a failed run left it.
set -euo pipefail

program=$1 compositor=$2
work=$(mktemp -d)
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
cp "$program" "$work/vantrel"
sqlite3 -bail "$work/bus.db" \
  "create table dtc(Bus text, ErrId text, ErrInfo text);" \
  "insert into dtc values ('Ford','P0420','Ford catalyst');"

export TEST_WORK=$work PROGRAM_LOG=$work/program.log
# In the sanitizer build: leak stacks unwound in full, through libraries built
# without frame pointers, so that tests/sanitizer-leaks.supp can tell Qt's
# start-up on Wayland by its own frames (there, why). No effect otherwise.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0:malloc_context_size=64"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
printf '%s\n' "[org/gnome/desktop/wm/keybindings]" "toggle-fullscreen=['<Super>f']" \
  >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
export GSETTINGS_BACKEND=keyfile

session=()
[ "$compositor" = mutter ] && session=(dbus-run-session --)
xvfb-run -a -s "-screen 0 1024x600x24" \
  "${session[@]}" /usr/bin/python3 "$(dirname "$0")/window_states_test.py" \
  "$work/vantrel" "$compositor" || {
  status=$?
  echo "the program wrote:"; cat "$PROGRAM_LOG"
  echo "the compositor wrote:"; tail -n 20 "$work/compositor.log"
  exit "$status"
}

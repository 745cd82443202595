#!/usr/bin/env bash
# Which Qt platform the program takes, and what it writes on standard error,
# when started as in a GNOME Wayland session: mutter nested in Xvfb, with
# XWayland (the xwayland package), starts the program as its session's client
# with XDG_SESSION_TYPE=wayland and XDG_CURRENT_DESKTOP=GNOME, and both
# WAYLAND_DISPLAY and DISPLAY set. The platform is the plugin the running
# program has mapped. With "without", Qt's Wayland platform plugins are hidden
# by a bind mount in a mount namespace of its own (root only), as where
# qt6-wayland is not installed. docs/desktops.md gives what it measured.
# Usage: platform_choice.sh PATH/TO/vantrel with|without
set -euo pipefail
program=$(realpath "$1") plugins=$2
if [ "$plugins" = without ] && [ -z "${PLATFORM_PLUGINS_HIDDEN:-}" ]; then
  platforms=$(dirname "$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' | head -n 1)")
  copy=$(mktemp -d)
  trap 'rm -rf "$copy"' EXIT
  cp "$platforms"/*.so "$copy"/ && rm "$copy"/libqwayland-*.so
  unshare -m sh -c 'mount --bind "$1" "$2" && PLATFORM_PLUGINS_HIDDEN=1 exec bash "$3" "$4" "$5"' \
    sh "$copy" "$platforms" "$0" "$program" "$plugins"
  exit
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/vantrel"
sqlite3 "$work/bus.db" "create table dtc(Bus text, ErrId text, ErrInfo text);"
mkdir -m 700 "$work/runtime"
# Run by mutter with its session's variables: waits until Qt has loaded a
# platform plugin, checks that the program still runs a moment later, ends it
# (SIGTERM closes the window) and then mutter.
cat > "$work/client.sh" <<'CLIENT'
cd "$1"
XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME ./vantrel 2> stderr &
for _ in $(seq 200); do
  grep -q 'platforms/libq' /proc/$!/maps 2>/dev/null && break
  sleep 0.1
done
grep -o 'platforms/libq[a-z-]*\.so' /proc/$!/maps | sort -u > platform || true
sleep 2
kill -0 $! 2>/dev/null && echo "still running 2 s later" > running
kill -TERM $!; wait $! || true
kill -TERM $PPID
CLIENT
XDG_RUNTIME_DIR=$work/runtime xvfb-run -a -s "-screen 0 1024x600x24" dbus-run-session -- \
  env MUTTER_DEBUG_DUMMY_MODE_SPECS=1000x536 timeout 60 \
  mutter --nested --wayland --wayland-display=vantrel-platform -- sh "$work/client.sh" "$work" \
  > "$work/mutter.log" 2>&1 || true

echo "Qt's Wayland plugins: $plugins"
echo "platform plugin: $(cat "$work/platform" 2>/dev/null)"
cat "$work/running" 2>/dev/null || echo "ended by itself"
echo "standard error:"
cat "$work/stderr" 2>/dev/null

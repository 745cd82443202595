#!/usr/bin/env bash
# Installs into a fresh prefix with `cmake --install`, checks the layout, the
# rendered icons and that the installed import tool writes a file that answers
# a lookup, then starts the program under Xvfb the way the desktop entry does
# (its Exec line, found through PATH in bin/): it must find the installed
# sample bus.db through the link and answer a lookup, in a window whose X11
# class is the entry's StartupWMClass.
# Usage: installed_launcher.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
here=$(dirname "$0")
source "$here/layout.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

diff -u <({ installed_files "$id"; echo lib/vantrel/bus.db; } | sort) \
        <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
launcher_is_relative_link "$prefix"
cmp "$prefix/lib/vantrel/bus.db" "$prefix/lib/vantrel/sample-bus.db"

for png in "$prefix"/share/icons/hicolor/*x*/apps/"$id.png"; do
  size=$(basename "$(dirname "$(dirname "$png")")")   # e.g. 48x48
  file -b "$png" | grep -q "^PNG image data, ${size/x/ x }, "
done

printf 'make,code,meaning\nFord,p0420,Catalyst\n' |
  "$prefix/bin/vantrel-import" --quiet "$prefix/imported.db" -
[ "$(sqlite3 "$prefix/imported.db" "select ErrInfo from dtc where Bus = 'Ford' and ErrId = 'P0420'")" = Catalyst ]

entry="$prefix/share/applications/$id.desktop"
command=$(sed -n 's/^Exec=//p' "$entry")
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
expected=$(sqlite3 "$prefix/lib/vantrel/sample-bus.db" \
  "select ErrInfo from dtc where Bus = 'Ford' and ErrId = 'P0420'")
[ -n "$command" ]
[ -n "$class" ]
[ -n "$expected" ]

PATH="$prefix/bin:$PATH" xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$here/../smoke/lookup_session.sh" "$command" Ford p0420 "$expected" "$class"

#!/usr/bin/env bash
# Installs into a fresh prefix with `cmake --install`, checks the layout, the
# rendered icons and that the installed import tool writes a file that answers
# a lookup, then starts the program under Xvfb the way the desktop entry does
# (its Exec line, found through PATH in bin/): it must find the installed
# default bus.db through the link and answer a lookup from the real data, in a
# window whose X11 class is the entry's StartupWMClass.
# Usage: installed_launcher.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
here=$(dirname "$0")
source "$here/layout.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

# A plain install has, beyond the package's files, bus.db and the data's
# licences, which the package keeps in its copyright file.
diff -u <({ installed_files "$id"; echo lib/vantrel/bus.db
            printf 'share/vantrel/dtc-makes-%s.LICENSE\n' a b c; } | sort) \
        <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
launcher_is_relative_link "$prefix"
cmp "$prefix/lib/vantrel/bus.db" "$prefix/lib/vantrel/default-bus.db"
# Every manufacturer of the three data sets, "Generic" among them, but "Dodge /
# Chrysler / Jeep", whose rows went to its members, and "Other", whose went to
# Ford.
[ "$(sqlite3 "$prefix/lib/vantrel/bus.db" "select count(*) from (select Bus from dtc group by Bus)")" = 42 ]

for png in "$prefix"/share/icons/hicolor/*x*/apps/"$id.png"; do
  size=$(basename "$(dirname "$(dirname "$png")")")   # e.g. 48x48
  file -b "$png" | grep -q "^PNG image data, ${size/x/ x }, "
done

# bus.db made anew from the installed data and a row of one's own, as the
# docs/installing.md shows: the new manufacturer gets the generic codes too.
printf 'make,code,meaning\nTesla,p0a80,Replace Hybrid Battery Pack\n' |
  "$prefix/bin/vantrel-import" --quiet --generic Generic \
    --groups "$prefix/share/vantrel/groups.txt" \
    --decisions "$prefix/share/vantrel/decisions.txt" "$prefix/imported.db" \
    "$prefix"/share/vantrel/dtc-makes-{a,b,c}.csv -
tesla() { sqlite3 "$prefix/imported.db" "select distinct ErrInfo from dtc where Bus = 'Tesla' and ErrId = '$1'"; }
[ "$(tesla P0A80)" = "Replace Hybrid Battery Pack" ]
[ "$(tesla P0420)" = "Catalyst System Efficiency Below Threshold Bank 1" ]

entry="$prefix/share/applications/$id.desktop"
command=$(sed -n 's/^Exec=//p' "$entry")
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
# The generic definition, from data/, which the build gave every manufacturer.
expected="Catalyst System Efficiency Below Threshold Bank 1"
[ -n "$command" ]
[ -n "$class" ]

PATH="$prefix/bin:$PATH" xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$here/../smoke/lookup_session.sh" "$command" Ford p0420 "$expected" "$class"

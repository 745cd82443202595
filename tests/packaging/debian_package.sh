#!/usr/bin/env bash
# Builds the Debian package into a fresh folder and checks its control fields,
# that it holds exactly the installed files (bus.db is no file of the
# package), its changelog and copyright file, and how its maintainer scripts
# treat bus.db, run on the unpacked tree through DPKG_ROOT as dpkg would.
# Usage: debian_package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
source "$(dirname "$0")/layout.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb="$out/vantrel_${version}_$(dpkg --print-architecture).deb"

[ "$(dpkg-deb -f "$deb" Package)" = vantrel ]
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ]
# One test a line: set -e ignores a failure inside an && list.
for field in Maintainer Section Homepage; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || { echo "no $field field"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libsqlite3-0 libqt6svg6 qt6-qpa-plugins libcsv3; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || { echo "Depends lacks $package: $depends"; exit 1; }
done

diff -u <(installed_files "$id" | sort) \
        <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)

root="$out/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -e "$deb" "$out/control"
launcher_is_relative_link "$root/usr"

# The changelog's latest entry is this release, of the day the metainfo gives
# it, and the copyright file carries LICENSE's terms word for word.
doc="$root/usr/share/doc/vantrel"
[ "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)" = "$version" ] ||
  { echo "changelog.gz does not begin with version $version"; exit 1; }
released=$(date -u -d "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Date)" +%F)
grep -q "<release version=\"$version\" date=\"$released\"/>" \
  "$root/usr/share/metainfo/$id.metainfo.xml" ||
  { echo "the metainfo does not say $version was released on $released"; exit 1; }
diff -u <(sed -n '/^Permission/,$p' "$(dirname "$0")/../../LICENSE") \
        <(sed -n '/^License: Expat$/,/^$/{/^ /p}' "$doc/copyright" | sed 's/^ //; s/^\.$//')

folder="$root/usr/lib/vantrel"
db="$folder/bus.db"
maintainer_script() { DPKG_ROOT="$root" sh "$out/control/$1" "${@:2}"; }

# A new install gets the sample as its bus.db; an unchanged one goes away on
# upgrade, so the new postinst can copy the new sample.
maintainer_script postinst configure ""
cmp "$db" "$folder/sample-bus.db"
maintainer_script prerm upgrade "$version"
[ ! -e "$db" ]
maintainer_script postinst configure "$version"
cmp "$db" "$folder/sample-bus.db"

# A bus.db the user changed is neither replaced nor removed.
echo "the user's own rows" >> "$db"
cp "$db" "$out/users.db"
maintainer_script postinst configure "$version"
maintainer_script prerm remove
cmp "$db" "$out/users.db"

# The empty file the program leaves when it finds no bus.db is ours to remove.
: > "$db"
maintainer_script prerm remove
[ ! -e "$db" ]
echo "package checked: $(basename "$deb")"

#!/usr/bin/env bash
# The NSIS installer under Wine, in a Wine prefix of its own: a silent
# install per machine (program, default bus.db, Start menu entry, uninstaller
# among the installed apps); upgrades over bus.db files that the rule counts
# as defaults (empty, the 1.0.0 sample) and over one the user changed; and
# silent uninstalls that keep a changed bus.db and take a default with them.
# Usage: installer.sh SETUP_EXE DEFAULT_BUS_DB SAMPLE_BUS_DB_1_0_0
set -euo pipefail

setup=$1 default=$2 sample=$3
work=$(mktemp -d)
export WINEPREFIX=$work/prefix
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Vantrel"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrel'

install() {
  wine "$setup" /S
  wineserver -w
}
# The uninstaller as uninstall.exe starts it: a copy of it outside the folder
# (so that the folder can go), told the folder with "_?=". Run so, the test
# waits for the uninstaller itself and gets its status; uninstall.exe's own
# status says only whether the copy started, and under Wine that start once
# failed with nothing to show for it.
uninstall() {
  cp "$folder/uninstall.exe" "$drive/uninstall-copy.exe"
  # "_?=" takes the rest of the command line, unquoted: cmd passes it as is.
  wine cmd /c 'C:\uninstall-copy.exe /S _?=C:\Program Files\Vantrel'
  wineserver -w
  rm "$drive/uninstall-copy.exe"
}
listed() {
  wine reg query "$key" /v DisplayVersion >/dev/null 2>&1
}

install
ls -A "$folder"
[ -f "$folder/vantrel.exe" ] && [ -f "$folder/vantrel-import.exe" ] && [ -f "$folder/uninstall.exe" ]
cmp "$folder/bus.db" "$default"
[ -f "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Vantrel.lnk" ]
listed
echo "installed: program, default bus.db, Start menu entry, listed among installed apps"

# Upgrades: the rule's cases, each a bus.db found → what the upgrade leaves.
check_upgrade() {
  local name=$1 expected=$2
  install
  if ! cmp -s "$folder/bus.db" "$expected"; then
    echo "upgrade over $name: bus.db is not what the rule says"
    exit 1
  fi
  echo "upgrade over $name: as the rule says"
}
: > "$folder/bus.db"
check_upgrade "an empty bus.db" "$default"
cp "$sample" "$folder/bus.db"
check_upgrade "1.0.0's default" "$default"
printf 'changed' >> "$folder/bus.db"
cp "$folder/bus.db" "$work/changed.db"
check_upgrade "a changed bus.db" "$work/changed.db"

uninstall
echo "after uninstalling with a changed bus.db: $(ls -A "$folder" | tr '\n' ' ')"
[ "$(ls -A "$folder")" = bus.db ]
cmp "$folder/bus.db" "$work/changed.db"
[ ! -e "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Vantrel.lnk" ]
! listed

rm "$folder/bus.db"
install
uninstall
[ ! -e "$folder" ]
echo "after uninstalling with the default bus.db: the folder is gone"

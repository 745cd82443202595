#!/usr/bin/env bash
# Makes SQLite's amalgamation, sqlite3.c with sqlite3.h, from Debian's source
# package, for the builds that compile SQLite themselves (the Windows build,
# the page), so that they run the SQLite of the Linux build.
#   sqlite_amalgamation.sh SOURCE WORK
# SOURCE is the unpacked source package sqlite3; the files land in WORK.
set -euo pipefail
source=$1 work=$2
mkdir -p "$work"
(cd "$work" && "$source/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null)

#!/usr/bin/env bash
# Builds what Vantrel links besides Qt for Windows x86_64, as static libraries
# from Debian's source packages, into PREFIX: SQLite (its amalgamation made
# with tclsh), libcsv and GoogleTest; and copies CLI11, which is headers only,
# from Debian's libcli11-dev.
#   build_deps.sh SOURCES PREFIX TOOLCHAIN
# SOURCES holds the unpacked source packages sqlite3, libcsv and googletest.
set -euo pipefail
sources=$1 prefix=$2 toolchain=$3
cc=x86_64-w64-mingw32-gcc-posix
ar=x86_64-w64-mingw32-gcc-ar-posix
work=$prefix/work
mkdir -p "$work" "$prefix/include" "$prefix/lib"

# SQLite with its default options, as the Linux build's library behaves.
bash "$(dirname "$0")/../sqlite_amalgamation.sh" "$sources/sqlite3" "$work/sqlite"
"$cc" -O2 -c "$work/sqlite/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=1
"$ar" rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$work/sqlite/sqlite3.h" "$work/sqlite/sqlite3ext.h" "$prefix/include/"

"$cc" -O2 -c "$sources/libcsv/libcsv.c" -o "$work/libcsv.o"
"$ar" rcs "$prefix/lib/libcsv.a" "$work/libcsv.o"
cp "$sources/libcsv/csv.h" "$prefix/include/"

cmake -S "$sources/googletest" -B "$work/googletest" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build "$work/googletest" -j "${JOBS:-2}" >/dev/null
cmake --install "$work/googletest" >/dev/null

cp -r /usr/include/CLI "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/CLI11 "$prefix/share/cmake/"
rm -rf "$work"

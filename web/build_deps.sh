#!/usr/bin/env bash
# Builds what the page's core links, as WebAssembly static libraries made by
# emscripten from Debian's source packages, into PREFIX: SQLite (the
# amalgamation of the version the Linux build links) and liblzma's decoder
# (from xz-utils), which unpacks the page's data.
#   build_deps.sh SOURCES PREFIX
# SOURCES holds the unpacked source packages sqlite3 and xz-utils.
set -euo pipefail
sources=$1 prefix=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$prefix/work
mkdir -p "$work" "$prefix/include" "$prefix/lib"

# One thread, and no extensions loaded from files, which a page cannot do;
# otherwise SQLite's defaults, as the Linux build's library behaves.
bash "$here/../packaging/sqlite_amalgamation.sh" "$sources/sqlite3" "$work/sqlite"
emcc -Oz -c "$work/sqlite/sqlite3.c" -o "$work/sqlite3.o" \
  -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$work/sqlite/sqlite3.h" "$prefix/include/"

# The decoder alone, of the .xz format with LZMA2 (which needs LZMA1's),
# single-threaded, in its small variant.
mkdir -p "$work/xz"
(cd "$work/xz" &&
 emconfigure "$sources/xz-utils/configure" --host=wasm32-unknown-emscripten \
   --disable-shared --enable-static --disable-threads --disable-encoders \
   --enable-decoders=lzma1,lzma2 --enable-checks=crc32,crc64,sha256 --enable-small \
   --disable-xz --disable-xzdec --disable-lzmadec --disable-lzmainfo --disable-lzma-links \
   --disable-scripts --disable-doc --disable-nls CFLAGS=-Oz >/dev/null &&
 emmake make -C src/liblzma -j "${JOBS:-2}" >/dev/null)
cp "$work/xz/src/liblzma/.libs/liblzma.a" "$prefix/lib/"
cp -r "$sources/xz-utils/src/liblzma/api/lzma.h" "$sources/xz-utils/src/liblzma/api/lzma" \
  "$prefix/include/"
rm -rf "$work"

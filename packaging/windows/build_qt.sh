#!/usr/bin/env bash
# Builds the static Qt that vantrel.exe links: Debian's qtbase source, cross-
# compiled for Windows x86_64 with only Core, Gui, Widgets and the windows
# platform, and installed into PREFIX. Debian's Qt tools of the same version
# (qt6-base-dev-tools) serve as the host Qt.
#   build_qt.sh SOURCE BUILD PREFIX TOOLCHAIN
# scripts/windows keys its cache by this file, the patch and the toolchain.
set -euo pipefail
source=$1 build=$2 prefix=$3 toolchain=$4
here=$(cd "$(dirname "$0")" && pwd)

# Debian's source lacks Direct2D's headers, and Qt 6.4 then still links the
# DirectWrite font database into the windows platform: the patch keeps the
# platform on GDI's font database, as the library it links against does.
patch -d "$source" -p1 -N < "$here/qt-directwrite3-needs-direct2d.patch"

mkdir -p "$build"
cd "$build"
# Debian's source also lacks the Wintab headers (tablet events). Everything
# the program does not use is left out: it keeps the build short and the
# program small.
"$source/configure" \
  -prefix "$prefix" \
  -xplatform win32-g++ \
  -qt-host-path /usr \
  -release -static -static-runtime -optimize-size \
  -nomake tests -nomake examples \
  -no-opengl -no-dbus -no-feature-vulkan \
  -no-feature-network -no-feature-sql -no-feature-testlib -no-feature-xml \
  -no-feature-concurrent -no-feature-printsupport \
  -no-feature-direct2d -no-feature-tabletevent \
  -no-freetype -no-fontconfig -no-harfbuzz \
  -no-zstd -no-icu -no-libjpeg -no-gif \
  -qt-zlib -qt-pcre -qt-libpng -qt-doubleconversion \
  -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF
ninja -j "${JOBS:-2}"
ninja install

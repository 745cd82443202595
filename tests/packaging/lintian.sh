#!/usr/bin/env bash
# Builds the Debian package into a fresh folder and runs lintian on it: any
# error or warning fails. Informational and pedantic tags are shown, not
# failed on; docs/installing.md says which ones stay and why.
# Usage: lintian.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb="$out/vantrel_${version}_$(dpkg --print-architecture).deb"

lintian --no-cfg --fail-on error,warning --display-info --pedantic --display-experimental "$deb"
echo "lintian passed: $(basename "$deb")"

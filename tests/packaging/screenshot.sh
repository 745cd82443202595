#!/usr/bin/env bash
# Draws the metainfo's screenshot as the `screenshot` target does and checks
# that it is a PNG of the size the metainfo gives for it, as is the copy the
# README shows (drawn again by the `docs_screenshot` target).
# Usage: screenshot.sh TAKE_SCREENSHOT BUS_DB METAINFO DOCS_SCREENSHOT
set -euo pipefail
tool=$1 database=$2 metainfo=$3 committed=$4

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$tool" "$database" Ford P0420 "$out/screenshot.png"

width=$(sed -n 's/.*<image [^>]*width="\([0-9]*\)".*/\1/p' "$metainfo")
height=$(sed -n 's/.*<image [^>]*height="\([0-9]*\)".*/\1/p' "$metainfo")
[ -n "$width" ]
[ -n "$height" ]
file -b "$out/screenshot.png" | grep "^PNG image data, $width x $height, "
file -b "$committed" | grep "^PNG image data, $width x $height, "

#!/bin/sh
# Runs one file of the page's tests, web/tests/NAME_test.mjs, against what
# `bash scripts/web` built into BUILD_WEB (the site, the core, the icons and
# the tests' packages). Without them the test is skipped (status 77), unless
# VANTREL_WEB_REQUIRED is set, as the test command sets it.
#   run.sh NAME BUILD_WEB
set -eu
here=$(dirname "$0")
if [ ! -f "$2/site/index.html" ] || [ ! -d "$2/npm/node_modules/playwright-core" ]; then
  echo "No page in $2: bash scripts/web builds it"
  [ -n "${VANTREL_WEB_REQUIRED:-}" ] && exit 1
  exit 77
fi
VANTREL_WEB_BUILD=$2 exec node --test "$here/$1_test.mjs"

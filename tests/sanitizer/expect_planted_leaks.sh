#!/usr/bin/env bash
# Runs a session of the smoke or compositor tests with the program whose event
# handling leaks twice (planted_leaks.cpp), under the same suppressions and
# settings as those tests, and passes only when LeakSanitizer reports both
# leaks and so fails the session: the suppressions and the sessions' own
# settings must never hide a leak in Vantrel's own code.
# Usage: expect_planted_leaks.sh RUNNER PROGRAM [ARGUMENT...]
set -uo pipefail

output=$(bash "$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -eq 0 ]; then
  echo "FAIL: the session passed: the planted leaks went unreported"
  exit 1
fi
grep -q "ERROR: LeakSanitizer: detected memory leaks" <<<"$output" || {
  echo "FAIL: the session failed (status $status), but not on a leak report"
  exit 1
}
for planted in PlantedLeakOnKey PlantedLeakOnPaint; do
  # A frame of the report's stacks, as the symbolizer names it.
  grep -qE "#[0-9]+ 0x[0-9a-f]+ in (\(anonymous namespace\)::)?$planted( |\()" <<<"$output" || {
    echo "FAIL: no leak reported from $planted"
    exit 1
  }
done
echo "PASS: both planted leaks reported"

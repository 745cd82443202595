#!/bin/sh
# Puts the default bus.db beside the built program by the rule that installs
# follow (RULE, packaging/default_bus_db.sh.in): a bus.db there that the user
# made or changed stays. The default that an earlier build put there counts
# as one made earlier: RECORD keeps its sum.
# Usage: place_beside_program.sh RULE BUS_DB DEFAULT RECORD [EARLIER_DEFAULT...]
set -e
. "$1"
db=$2 default=$3 record=$4
shift 4
if [ -f "$record" ]; then
  earlier_default_sums="$earlier_default_sums $(cat "$record")"
fi
if place_default "$db" "$default" "$@"; then
  sha256sum < "$default" | cut -d ' ' -f 1 > "$record"
else
  # 1: the user's bus.db stays; anything else is a failure.
  [ $? -eq 1 ]
fi

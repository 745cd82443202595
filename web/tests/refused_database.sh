#!/usr/bin/env bash
# scripts/web --db FILE refuses every FILE that is not an SQLite database
# with the table or view dtc: a clear message, status 1, and the site that
# was there (if any) as it was, before anything is installed or built.
#   refused_database.sh REPO
set -euo pipefail
repo=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf 'Bus,ErrId,ErrInfo\nFord,P0420,Catalyst\n' > "$scratch/codes.csv"
: > "$scratch/empty.db"
sqlite3 "$scratch/other-table.db" "create table codes(Bus, ErrId, ErrInfo)"
sqlite3 "$scratch/dtc-index.db" "create table t(x); create index dtc on t(x)"
mkdir "$scratch/folder.db"
head -c 2048 /dev/urandom > "$scratch/random.db"

site_sum() {
  (cd "$repo" && find build-web/site -type f -exec sha256sum {} + 2>/dev/null | sort) || true
}
before=$(site_sum)
failed=0
for name in missing.db codes.csv empty.db other-table.db dtc-index.db folder.db random.db; do
  status=0
  output=$(bash "$repo/scripts/web" --db "$scratch/$name" 2>&1) || status=$?
  expected="scripts/web: $scratch/$name is not an SQLite database with a table or view dtc; the site is left as it was"
  if [ "$status" != 1 ] || [ "$output" != "$expected" ]; then
    echo "FAIL $name: status $status, said: $output"
    failed=1
  else
    echo "ok $name"
  fi
done
[ "$(site_sum)" = "$before" ] || { echo "FAIL: the site changed"; failed=1; }
exit $failed

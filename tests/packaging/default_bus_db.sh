#!/usr/bin/env bash
# When the default bus.db takes the place of the bus.db beside the program, in
# the build tree (data/place_beside_program.sh) and in `cmake --install` (its
# bus_db component): a bus.db that is missing, empty, or still a default made
# earlier becomes the new default; a link, or a file the user made or changed,
# stays as it is.
# Usage: default_bus_db.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build=$2
rule="$build/packaging/default_bus_db.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Small stand-ins for the defaults and the user's file.
echo "the new default" > "$work/default"
echo "the default of an earlier build" > "$work/earlier"
echo "the sample that 1.0.0 and its builds put there" > "$work/sample"
echo "the user's own rows" > "$work/own"
failures=0

# Puts at $1 what $2 names: none, empty, link (to a file of the same bytes as
# the earlier default), or one of the files above.
put() {
  local db=$1 state=$2
  rm -f "$db"
  case $state in
    none) ;;
    empty) : > "$db" ;;
    link) ln -s "$work/earlier" "$db" ;;
    *) cp "$work/$state" "$db" ;;
  esac
}

# Whether $1 is what $2 names: none, link (the one put() makes), or a file
# whose bytes it holds.
holds() {
  case $2 in
    none) [ ! -e "$1" ] && [ ! -L "$1" ] ;;
    link) [ -L "$1" ] && [ "$(readlink "$1")" = "$work/earlier" ] ;;
    *) [ -f "$1" ] && [ ! -L "$1" ] && cmp -s "$1" "$2" ;;
  esac
}

# The file that a state of the tables below stands for; none and link stand
# for themselves.
file_of() { case $1 in none|link) echo "$1" ;; *) echo "$work/$1" ;; esac; }

check() {
  local name=$1 db=$2 expected=$3
  if holds "$db" "$expected"; then
    echo "ok: $name"
  else
    echo "FAILED: $name: bus.db is not $(basename "$expected")"
    failures=$((failures + 1))
  fi
}

sum() { sha256sum < "$1" | cut -d ' ' -f 1; }

# The build tree: the sum of the default an earlier build placed is in the
# record, the sample is passed as a default made earlier.
place_in_build() {
  sh "$source_dir/data/place_beside_program.sh" "$rule" "$work/build/bus.db" "$1" \
    "$work/build/placed.sha256" "$work/sample"
}
build_case() {
  local name=$1 before=$2 after=$3
  rm -rf "$work/build" && mkdir "$work/build"
  sum "$work/earlier" > "$work/build/placed.sha256"
  put "$work/build/bus.db" "$before"
  place_in_build "$work/default" >/dev/null
  check "build tree, $name" "$work/build/bus.db" "$(file_of "$after")"
}

#          case                                  bus.db before  after
build_case "nothing there"                       none           default
build_case "the empty file the program leaves"   empty          default
build_case "the sample of 1.0.0 builds"          sample         default
build_case "the default of the last build"       earlier        default
build_case "already the default"                 default        default
build_case "a file the user made"                own            own
build_case "a link the user put there"           link           link

# Two data updates in a row, then a change by hand: the record follows what
# was placed, and never what the user put there.
rm -rf "$work/build" && mkdir "$work/build"
place_in_build "$work/earlier" >/dev/null
place_in_build "$work/default" >/dev/null
check "build tree, a second update replaces the first" "$work/build/bus.db" "$work/default"
echo "more rows of the user's own" >> "$work/build/bus.db"
cp "$work/build/bus.db" "$work/changed"
said=$(place_in_build "$work/earlier")
check "build tree, an update after a change by hand" "$work/build/bus.db" "$work/changed"
[[ $said == *"made or changed by hand"* ]] ||
  { echo "FAILED: the build does not say why bus.db stays: '$said'"; failures=$((failures + 1)); }

# A default that cannot be copied fails the build and leaves bus.db as it was.
rm -rf "$work/build" && mkdir "$work/build"
put "$work/build/bus.db" earlier
sum "$work/earlier" > "$work/build/placed.sha256"
if place_in_build "$work/missing" >/dev/null 2>&1; then
  echo "FAILED: a default that cannot be copied does not fail the build"
  failures=$((failures + 1))
fi
check "build tree, a default that cannot be copied" "$work/build/bus.db" "$work/earlier"
[ ! -e "$work/build/bus.db.new-default" ] ||
  { echo "FAILED: the unfinished copy stays"; failures=$((failures + 1)); }

# `cmake --install`: the earlier install's default-bus.db, or 1.0.0's
# sample-bus.db, still lies in the folder when the rule runs.
default_db="$build/data/default-bus.db"
install_case() {
  local name=$1 before=$2 earlier_file=$3 after=$4
  local prefix="$work/prefix" folder="$work/prefix/lib/vantrel"
  rm -rf "$prefix" && mkdir -p "$folder"
  put "$folder/bus.db" "$before"
  [ "$earlier_file" = - ] || cp "$work/earlier" "$folder/$earlier_file"
  cmake --install "$build" --prefix "$prefix" --component bus_db >/dev/null
  if [ "$after" = default ]; then
    check "install, $name" "$folder/bus.db" "$default_db"
  else
    check "install, $name" "$folder/bus.db" "$(file_of "$after")"
  fi
}

#            case                                  bus.db   earlier file beside  after
install_case "a fresh install"                     none     -                    default
install_case "over 1.0.0, its sample unchanged"    earlier  sample-bus.db        default
install_case "over an earlier install, unchanged"  earlier  default-bus.db       default
install_case "over an earlier install, changed"    own      default-bus.db       own
install_case "over a link the user put there"      link     default-bus.db       link

# The sample-bus.db that 1.0.0 installed goes while it is that sample, byte for
# byte; changed, or where bus.db leads to it, it stays.
cp "$build/assets/sample-bus.db" "$work/sample100"
cat "$work/sample100" "$work/own" > "$work/sample_changed"
sample_case() {
  local name=$1 before=$2 sample_before=$3 after=$4 sample_after=$5
  local prefix="$work/prefix" folder="$work/prefix/lib/vantrel"
  rm -rf "$prefix" && mkdir -p "$folder"
  if [ "$before" = "link to the sample" ]; then
    ln -s sample-bus.db "$folder/bus.db"
  else
    put "$folder/bus.db" "$before"
  fi
  cp "$work/$sample_before" "$folder/sample-bus.db"
  cmake --install "$build" --prefix "$prefix" --component bus_db >/dev/null
  if [ "$after" = default ]; then
    check "install over 1.0.0, $name: bus.db" "$folder/bus.db" "$default_db"
  elif [ "$after" = "link to the sample" ]; then
    if [ -L "$folder/bus.db" ] && [ "$(readlink "$folder/bus.db")" = sample-bus.db ]; then
      echo "ok: install over 1.0.0, $name: bus.db"
    else
      echo "FAILED: install over 1.0.0, $name: the link changed"
      failures=$((failures + 1))
    fi
  else
    check "install over 1.0.0, $name: bus.db" "$folder/bus.db" "$(file_of "$after")"
  fi
  check "install over 1.0.0, $name: sample-bus.db" "$folder/sample-bus.db" "$(file_of "$sample_after")"
}

#           case                               bus.db               sample-bus.db   bus.db after         sample-bus.db after
sample_case "both as they came"                sample100            sample100       default              none
sample_case "bus.db the user's own"            own                  sample100       own                  none
sample_case "the sample changed"               sample100            sample_changed  default              sample_changed
sample_case "bus.db a link to the sample"      "link to the sample" sample100       "link to the sample" sample100

[ "$failures" -eq 0 ]

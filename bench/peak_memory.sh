#!/usr/bin/env bash
# Peak memory of Vantrel's start-up on the benchmarks' 1,000,000-row bus.db,
# beside a bare window's: the maximum resident set size that /usr/bin/time
# reports, the median of RUNS runs of each (default 5), measured two ways:
#
#   offscreen  vantrel-first-paint shows Vantrel's window on the file, or the
#              bare window of vantrel-startup-bench, on Qt's offscreen platform
#              and exits after the first paint;
#   Xvfb       the real vantrel executable, copied beside the file, is closed
#              with Alt+X as soon as its window shows; the bare window is
#              vantrel-first-paint on the same display.
#
# Usage: bench/peak_memory.sh BUILD_DIR [RUNS]
set -euo pipefail

build=$(realpath "$1")
runs=${2:-5}
probe=$build/bench/vantrel-first-paint
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$probe" write 1000000 "$work/bus.db"
cp "$build/window/vantrel" "$work/vantrel"

peak() {
  /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1
  tail -n 1 "$work/rss"
}

for ((run = 0; run < runs; ++run)); do
  echo "offscreen vantrel $(QT_QPA_PLATFORM=offscreen peak "$probe" vantrel "$work/bus.db")"
  echo "offscreen bare $(QT_QPA_PLATFORM=offscreen peak "$probe" bare)"
done >"$work/figures"

xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$(dirname "$0")/peak_memory_session.sh" "$work" "$probe" "$runs" >>"$work/figures"

echo "maximum resident set size, median of $runs runs, 1,000,000-row bus.db"
awk '
  { key = $1 " " $2; kib[key, ++count[key]] = $3 }
  function median(key,   n, i, j, t, v) {
    n = count[key]
    for (i = 1; i <= n; ++i) v[i] = kib[key, i] + 0
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return v[int((n + 1) / 2)]
  }
  END {
    printf "%-10s %12s %12s %8s\n", "", "Vantrel KiB", "bare KiB", "ratio"
    split("offscreen Xvfb", ways, " ")
    for (w = 1; w <= 2; ++w) {
      v = median(ways[w] " vantrel"); b = median(ways[w] " bare")
      printf "%-10s %12d %12d %8.3f\n", ways[w], v, b, v / b
    }
  }' "$work/figures"

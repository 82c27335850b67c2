#!/usr/bin/env bash
# Runs every benchmark program of bench/ from a build directory and writes bench/REPORT.md:
# the machine, the date and the revision, a phone's first visit (the download, the page's first
# frame against the spin-wheel library, the first custom wheel in the browser and on the
# desktop, the slot switch at 1000 entries) in one table per kind, the targets (cold start,
# frame times, peak memory) against what was measured, each program's own section and a table
# of all its Google Benchmark cases.
#   ./bench/report.sh build/release        (make bench builds the programs first)
# Builds nothing. A program that is missing, fails or runs longer than BENCH_TIMEOUT seconds
# (default 900) is named in the report, and the script then exits non-zero after writing it.
set -u -o pipefail

build=${1:?usage: bench/report.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
case $build in /*) ;; *) build=$root/$build ;; esac
report=$here/REPORT.md
work=$build/bench-results
# REPORT_ONLY=1 writes the report again from the last run's results without running anything.
[ -n "${REPORT_ONLY:-}" ] || rm -rf "$work"
mkdir -p "$work"

# ---- run -------------------------------------------------------------------------------
limit=${BENCH_TIMEOUT:-900}  # seconds a program may run before it is stopped and reported
status=0
programs=()
for src in "$here"/*.cpp; do
  name=$(basename "$src" .cpp)
  programs+=("$name")
  exe=$build/$name
  if [ ! -x "$exe" ]; then
    echo "missing" >"$work/$name.status"
    echo "report.sh: $exe was not built" >&2
    status=1
    continue
  fi
  if [ -n "${REPORT_ONLY:-}" ] && [ -f "$work/$name.status" ]; then continue; fi
  echo "running $name" >&2
  start=$(date +%s)
  RAZUVAD_BENCH_MARKDOWN=$work/$name.md RAZUVAD_BINARY=$build/razuvad \
    timeout "$limit" "$exe" --benchmark_out="$work/$name.json" --benchmark_out_format=json >"$work/$name.log" 2>&1
  rc=$?
  [ "$rc" = 124 ] && echo "(stopped after $limit s)" >>"$work/$name.log"
  echo "$rc $(( $(date +%s) - start ))" >"$work/$name.status"
  if [ "$rc" != 0 ]; then
    echo "report.sh: $name exited with $rc (log: $work/$name.log)" >&2
    status=1
  fi
done

# The programs that measure what a user waits for run again on two cores only (taskset), since
# phones and small machines may have no more; their results are reported as NAME_2cores.
two_cores=${BENCH_TWO_CORES:-"response_bench startup_bench window_rest_bench"}
if command -v taskset >/dev/null 2>&1; then
  for name in $two_cores; do
    exe=$build/$name
    [ -x "$exe" ] || continue
    programs+=("${name}_2cores")
    if [ -n "${REPORT_ONLY:-}" ] && [ -f "$work/${name}_2cores.status" ]; then continue; fi
    echo "running $name on cores 0-1" >&2
    start=$(date +%s)
    RAZUVAD_BENCH_MARKDOWN=$work/${name}_2cores.md RAZUVAD_BINARY=$build/razuvad \
      timeout "$limit" taskset -c 0-1 "$exe" --benchmark_out="$work/${name}_2cores.json" \
      --benchmark_out_format=json >"$work/${name}_2cores.log" 2>&1
    rc=$?
    echo "$rc $(( $(date +%s) - start ))" >"$work/${name}_2cores.status"
    [ "$rc" != 0 ] && { echo "report.sh: $name on two cores exited with $rc" >&2; status=1; }
  done
fi

# ---- the browser build against the spin-wheel library ----------------------------------------
# Run when `make web` has built the site and the npm packages are in build/web-node (make bench
# sees to both); its table goes into the report as it stands.
site=$root/build/web
npm_dir=$root/build/web-node/node_modules
if [ -z "${REPORT_ONLY:-}" ] && [ -f "$site/razuvad.wasm" ] && [ -d "$npm_dir/spin-wheel" ]; then
  echo "running the browser benchmark" >&2
  NODE_PATH=$npm_dir timeout "$limit" node "$here/browser/frame-bench.cjs" "$site" "$npm_dir/spin-wheel/dist" \
    "$build/razuvad-wheel" "$work/first-visit.md" >"$work/browser.md" 2>"$work/browser.log" ||
    { echo "report.sh: the browser benchmark failed (log: $work/browser.log)" >&2; : >"$work/browser.md"
      : >"$work/first-visit.md"; status=1; }
fi

# ---- what a first visit downloads ----------------------------------------------------------------
# Every file of the site (the offline worker fetches them all at install), raw and gzip-sized
# (gzip -9, as a server that compresses would send it).
if [ -z "${REPORT_ONLY:-}" ] && [ -f "$site/razuvad.wasm" ]; then
  {
    echo "| file | bytes | gzip-sized | sent by tools/web/serve.cjs |"
    echo "|---|---|---|---|"
    raw_total=0 gz_total=0 sent_total=0
    for f in "$site"/*; do
      [ -f "$f" ] || continue
      raw=$(stat -c %s "$f")
      gz=$(gzip -9c "$f" | wc -c)
      sent=$(node -e 'console.log(require(process.argv[1]).sentLength(process.argv[2]))' "$root/tools/web/serve.cjs" "$f")
      raw_total=$((raw_total + raw))
      gz_total=$((gz_total + gz))
      sent_total=$((sent_total + sent))
      echo "| $(basename "$f") | $raw | $gz | $sent |"
    done
    echo "| **all** | **$raw_total** | **$gz_total** | **$sent_total** |"
  } >"$work/wire.md"
  echo "$raw_total $gz_total" >"$work/wire.total"
fi

# ---- Google Benchmark JSON to rows ---------------------------------------------------------
# One line per case: program, name, real time, cpu time, unit, iterations, error, then
# counter=value pairs. The JSON writer puts one key per line, which is all this relies on.
rows() {
  awk -v prog="$1" '
    /"benchmarks": \[/ { inb = 1; next }
    !inb { next }
    /^ *\{ *$/ { n = ""; rt = ""; ct = ""; tu = ""; it = ""; err = ""; cnt = ""; next }
    /^ *"[^"]+": / {
      line = $0
      sub(/^ *"/, "", line); key = line; sub(/".*/, "", key)
      val = line; sub(/^[^"]*": */, "", val); sub(/,$/, "", val); gsub(/"/, "", val)
      if (key == "name") n = val
      else if (key == "real_time") rt = val
      else if (key == "cpu_time") ct = val
      else if (key == "time_unit") tu = val
      else if (key == "iterations") it = val
      else if (key == "error_message") err = val
      else if (key ~ /^(family_index|per_family_instance_index|run_name|run_type|repetitions|repetition_index|threads|aggregate_name|aggregate_unit|error_occurred|label)$/) { }
      else {
        if (val ~ /^-?[0-9.]+([eE][-+]?[0-9]+)?$/) val = sprintf("%.4g", val)
        cnt = cnt (cnt == "" ? "" : " ") key "=" val
      }
      next
    }
    /^ *\},? *$/ { if (err == "") err = "-"; if (cnt == "") cnt = "-"; if (n != "") printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", prog, n, rt, ct, tu, it, err, cnt; n = "" }
  ' "$2"
}

all=$work/all.tsv
: >"$all"
for name in "${programs[@]}"; do
  [ -f "$work/$name.json" ] && rows "$name" "$work/$name.json" >>"$all"
done

# A case's name without the run settings Google Benchmark appends.
short() { sed -E 's#/iterations:[0-9]+##; s#/manual_time##' <<<"$1"; }
# Value of a counter in a row's counter list.
counter() { tr ' ' '\n' <<<"$1" | awk -F= -v k="$2" '$1 == k { print $2 }'; }
num() { awk -v x="$1" -v d="${2:-2}" 'BEGIN { printf "%.*f", d, x }'; }
meets() { awk -v x="$1" -v t="$2" 'BEGIN { print (x < t) ? "met" : "**missed**" }'; }

# ---- the machine -----------------------------------------------------------------------------
cpu=$(awk -F': *' '/^model name/ { print $2; exit }' /proc/cpuinfo 2>/dev/null)
[ -n "$cpu" ] || cpu=$(uname -m)
cores=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN)
mem=$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo 2>/dev/null)
load=$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null)
buildtype=$(awk -F= '/^CMAKE_BUILD_TYPE:/ { print $2 }' "$build/CMakeCache.txt" 2>/dev/null)
rev=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo "not a git checkout")
dirty=$(git -C "$root" status --porcelain --untracked-files=no 2>/dev/null | head -1)
[ -n "$dirty" ] && rev="$rev (with uncommitted changes)"

# ---- a phone's first visit: the download, the page's first frame, the first custom wheel ------
# One section of the figures of this run side by side, each target judged from its figure.
verdict() { awk -v x="$1" -v t="$2" 'BEGIN { print (x <= t) ? "met" : "**NOT met**" }'; }
# A counter of the one case named exactly NAME (run settings left out) in program PROG's rows.
case_counter() {
  local row
  row=$(awk -F'\t' -v p="$1" -v n="$2" '$1 == p { c = $2; sub(/\/iterations:[0-9]+/, "", c); sub(/\/manual_time/, "", c)
    if (c == n) print $8 }' "$all")
  counter "$row" "$3"
}
first_visit() {
  echo "## A phone's first visit: all figures of one run"
  echo
  echo "Every figure of this section comes from this run of \`make bench\` on revision $rev, with the site of"
  echo "build/web and the Release programs of $(basename "$build") built from it."
  echo
  echo "### Bytes over the wire"
  echo
  if [ -s "$work/wire.md" ] && read -r raw_total gz_total <"$work/wire.total"; then
    echo "Every file of build/web (the offline worker fetches them all at install), raw and gzip-sized"
    echo "(\`gzip -9\`)."
    echo
    cat "$work/wire.md"
    echo "| target: all files at most 1 000 000 B gzip-sized | | $gz_total B: $(verdict "$gz_total" 1000000) | |"
    echo
    echo "The last column is what the site's local server sends a browser that takes gzip (node's zlib at"
    echo "level 9: compressible files compressed, pictures as they are)."
  else
    echo "Not measured: build/web has no razuvad.wasm."
  fi
  echo
  if [ -s "$work/first-visit.md" ]; then
    cat "$work/first-visit.md"
  else
    echo "### The browser figures"
    echo
    echo "Not measured: the browser benchmark did not run or failed (see the browser section below)."
  fi
  echo
  echo "### First custom frame, on the desktop"
  echo
  echo "response_bench's BM_FirstCustomFrame: a fresh app per load (headless 540 x 960, software renderer,"
  echo "four saved wheels of n teams), the tap on Custom 0, 100 or 1000 ms after start-up's first 30"
  echo "frames; the wait from the frame of the tap to the end of the first frame that draws the custom"
  echo "wheel with its teams, median of 5 loads (all cores; the two-core run is in response_bench_2cores)."
  echo
  echo "| tap after start-up | 5 teams | 436 teams | 436 / 5 | target | |"
  echo "|---|---|---|---|---|---|"
  local tap five many ratio
  for tap in 0 100 1000; do
    five=$(case_counter response_bench "BM_FirstCustomFrame/teams:5/tap_ms:$tap" wait_ms)
    many=$(case_counter response_bench "BM_FirstCustomFrame/teams:436/tap_ms:$tap" wait_ms)
    if [ -z "$five" ] || [ -z "$many" ]; then
      echo "| $tap ms | not measured | | | at most 2 x | |"
      continue
    fi
    ratio=$(awk -v a="$many" -v b="$five" 'BEGIN { printf "%.2f", a / b }')
    echo "| $tap ms | $(num "$five" 1) ms | $(num "$many" 1) ms | $ratio x | at most 2 x | $(verdict "$ratio" 2) |"
  done
  echo
  echo "### Slot switch at 1000 entries, on the desktop"
  echo
  echo "response_bench's BM_SlotSwitch: four saved wheels of 1000 entries (past 436 the teams come round"
  echo "again), a tap on the next slot's button and the frames until its wheel is drawn, 12 switches."
  echo
  local wait slowest frames
  wait=$(case_counter response_bench BM_SlotSwitch/teams:1000 wait_ms)
  slowest=$(case_counter response_bench BM_SlotSwitch/teams:1000 wait_max_ms)
  frames=$(case_counter response_bench BM_SlotSwitch/teams:1000 frames)
  if [ -n "$wait" ]; then
    echo "| entries | wait after the tap (median) | slowest of the 12 | frames (median) |"
    echo "|---|---|---|---|"
    echo "| 1000 | $(num "$wait" 1) ms | $(num "$slowest" 1) ms | $frames |"
  else
    echo "Not measured: response_bench has no BM_SlotSwitch/teams:1000 result."
  fi
  echo
}

# ---- the report ------------------------------------------------------------------------------
{
  echo "# Benchmark report"
  echo
  echo "Written by \`make bench\` (bench/report.sh); every figure below comes from the run named here."
  echo
  echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- Machine: $cpu, $cores cores, $mem memory, $(uname -sr)"
  echo "- Load average at the end of the run: $load"
  echo "- Build: ${buildtype:-unknown} ($(basename "$build")), revision $rev"
  echo
  first_visit
  echo "## Targets"
  echo
  echo "| what | measured | target | |"
  echo "|---|---|---|---|"
  while IFS=$'\t' read -r prog name rt ct tu it err cnt; do
    name=$(short "$name")
    v=$(counter "$cnt" cold_start_ms)
    [ -n "$v" ] && echo "| cold start to the first drawn frame (median), $name ($prog) | $(num "$v" 1) ms | at most 50 ms | $(meets "$v" 50.05) |"
    v=$(counter "$cnt" p99_ms)
    [ -n "$v" ] && echo "| frame time, 99th percentile, $name | $(num "$v" 2) ms | under 8 ms | $(meets "$v" 8) |"
    v=$(counter "$cnt" peak_rss_mb)
    [ -n "$v" ] && echo "| peak memory (RSS), $name ($prog) | $(num "$v" 1) MB | at most 105 MB | $(meets "$v" 105.05) |"
    v=$(counter "$cnt" wait_ms)
    case $name in
      BM_SlotSwitch*) limitms=20 ;;
      *) limitms=30 ;;
    esac
    [ -n "$v" ] && echo "| wait after the tap (median, whole frames), $name ($prog) | $(num "$v" 1) ms | at most $limitms ms | $(meets "$v" "$limitms.05") |"
    v=$(counter "$cnt" cpu_percent_of_a_core)
    [ -n "$v" ] && echo "| CPU at rest in the window, $name ($prog) | $(num "$v" 2) % of a core | under 2 % | $(meets "$v" 2) |"
  done <"$all"
  # The name under the pointer: the 436-team spinning frame's median with the label and without.
  with=$(awk -F'\t' '$2 ~ /^BM_WheelSceneCustomSpinning\/teams:436\// { print $8 }' "$all")
  without=$(awk -F'\t' '$2 ~ /^BM_WheelSceneCustomSpinningNoPointerName\/teams:436\// { print $8 }' "$all")
  with=$(counter "$with" p50_ms); without=$(counter "$without" p50_ms)
  if [ -n "$with" ] && [ -n "$without" ]; then
    ratio=$(awk -v a="$with" -v b="$without" 'BEGIN { printf "%.3f", a / b }')
    echo "| spinning frame at 436 teams (median) with the name under the pointer against without it, run one after the other: $(num "$with" 3) ms / $(num "$without" 3) ms | ratio $ratio | at most 1.05 | $(meets "$ratio" 1.0500001) |"
  fi
  pair=$(awk -F'\t' '$2 ~ /^BM_PointerNameCostInterleaved/ { print $8 }' "$all")
  ratio=$(counter "$pair" ratio)
  if [ -n "$ratio" ]; then
    echo "| the same, the two apps interleaved frame by frame: $(num "$(counter "$pair" with_p50_ms)" 3) ms / $(num "$(counter "$pair" without_p50_ms)" 3) ms | ratio $(num "$ratio" 3) | at most 1.05 | $(meets "$ratio" 1.0500001) |"
  fi
  echo
  echo "Times are wall-clock on a shared machine; the load average above says how busy it was."
  echo
  # The analysis of the targets (causes, fixes, figures before and after) is kept by hand.
  [ -f "$here/NOTES.md" ] && { sed 's/^# /## /' "$here/NOTES.md"; echo; }
  if [ -s "$work/browser.md" ]; then
    echo "## The browser build against the spin-wheel library (bench/browser)"
    echo
    cat "$work/browser.md"
    echo
  fi
  for name in "${programs[@]}"; do
    read -r rc secs <"$work/$name.status" || true
    echo "## $name"
    echo
    if [ "$rc" = missing ]; then
      echo "Not built: \`$name\` is missing from $(basename "$build")."
      echo
      continue
    fi
    [ "$rc" != 0 ] && { echo "**Exited with status $rc.** Last lines of its output:"; echo; echo '```'; tail -n 15 "$work/$name.log"; echo '```'; echo; }
    [ -s "$work/$name.md" ] && { sed 's/^### /#### /; s/^## /### /' "$work/$name.md"; echo; }
    if grep -q "^$name	" "$all"; then
      echo "| case | time | CPU time | iterations | counters |"
      echo "|---|---|---|---|---|"
      awk -F'\t' -v p="$name" '$1 == p {
        t = sprintf("%.3g %s", $3, $5); c = sprintf("%.3g %s", $4, $5)
        if ($7 != "-") t = "error: " $7
        n = $2; sub(/\/iterations:[0-9]+/, "", n); sub(/\/manual_time/, "", n)
        printf "| %s | %s | %s | %s | %s |\n", n, t, c, $6, ($8 == "-" ? "" : $8) }' "$all"
      echo
    fi
    echo "_${secs:-?} s to run._"
    echo
  done
} >"$report"

echo "wrote $report" >&2
exit $status

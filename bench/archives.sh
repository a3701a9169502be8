#!/usr/bin/env bash
# Times the program's archive code (velmar-archive) against the standard
# tools on the same files, best of three runs each, all files in the page
# cache:
#   unzip    velmar-archive unzip   vs  unzip -o -q        goal: ratio <= 1.1 (time)
#   backup   velmar-archive backup  vs  gzip -1 -r -k      goal: ratio >= 1.0 (throughput)
#   restore  velmar-archive restore vs  gunzip -f -r -k    goal: ratio >= 1.0 (throughput)
# on two data sets: a full demo data set (velmar-demo) and one of about
# 200 MB (the demo files copied six times).
#   bench/archives.sh [work directory]     (default: a temporary directory)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/scripts/build" velmar-archive velmar-demo >/dev/null
archive="$build/bin/velmar-archive"
for tool in zip unzip gzip gunzip; do
  command -v $tool >/dev/null || { echo "archives.sh: $tool missing (scripts/install-deps)" >&2; exit 1; }
done

if [ $# -gt 0 ]; then work=$1; mkdir -p "$work"; else work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; fi
work=$(cd "$work" && pwd)

now() { date +%s.%N; }
div() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
# best <prepare command> <timed command>: the shortest of three runs, in seconds.
best() {
  local prepare=$1 timed=$2 b="" t0 t1 d
  for _ in 1 2 3; do
    eval "$prepare"
    sync
    t0=$(now); eval "$timed"; t1=$(now)
    d=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", b - a }')
    if [ -z "$b" ] || awk -v d="$d" -v b="$b" 'BEGIN { exit !(d < b) }'; then b=$d; fi
  done
  echo "$b"
}

# The data sets.
rm -rf "$work/demo" "$work/big"
"$build/bin/velmar-demo" --out "$work/demo-install" >/dev/null
mv "$work/demo-install/Daten" "$work/demo"
rm -rf "$work/demo-install"
mkdir -p "$work/big"
for copy in 1 2 3 4 5 6; do
  for f in "$work/demo"/*; do cp "$f" "$work/big/c${copy}_$(basename "$f")"; done
done

printf '%-6s %-8s %10s %10s %10s %8s %s\n' "set" "task" "MB" "ours s" "ref s" "ratio" "goal"
for set in demo big; do
  src="$work/$set"
  mb=$(du -sm --apparent-size "$src" | cut -f1)
  (cd "$src" && rm -f "$work/$set.zip" && zip -q -r "$work/$set.zip" .)

  ours=$(best 'rm -rf "$work/out"; mkdir "$work/out"' '"$archive" unzip "$work/$set.zip" "$work/out"')
  ref=$(best 'rm -rf "$work/out"; mkdir "$work/out"' 'unzip -o -q "$work/$set.zip" -d "$work/out"')
  printf '%-6s %-8s %10s %10.3f %10.3f %8.2f %s\n' "$set" unzip "$mb" "$ours" "$ref" "$(div "$ours" "$ref")" "<= 1.1 (time)"

  # Backup: all files of the set into the archive, against gzip -1 of each file.
  ours=$(best 'rm -f "$work/Velmar32.bck"' '"$archive" backup "$work/Velmar32.bck" "$src" "*"')
  ref=$(best 'rm -rf "$work/gz"; cp -r "$src" "$work/gz"' 'gzip -1 -r -k "$work/gz"')
  printf '%-6s %-8s %10s %10.3f %10.3f %8.2f %s\n' "$set" backup "$mb" "$ours" "$ref" "$(div "$ref" "$ours")" ">= 1.0 (throughput)"

  # Restore: the archive back into the emptied folder, against gunzip of the .gz files.
  cp -r "$src" "$work/orig"
  ours=$(best 'rm -rf "$src"' '"$archive" restore "$work/Velmar32.bck" "$src"')
  diff -r "$work/orig" "$src" >/dev/null || { echo "archives.sh: restore differs" >&2; exit 1; }
  rm -rf "$work/orig"
  ref=$(best 'find "$work/gz" -type f ! -name "*.gz" -delete' 'gunzip -f -r -k "$work/gz"')
  printf '%-6s %-8s %10s %10.3f %10.3f %8.2f %s\n' "$set" restore "$mb" "$ours" "$ref" "$(div "$ref" "$ours")" ">= 1.0 (throughput)"
  rm -rf "$work/gz" "$work/out" "$work/$set.zip" "$work/Velmar32.bck"
done

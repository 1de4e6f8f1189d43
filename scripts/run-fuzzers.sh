#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded time each:
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS
# The corpus grows in BUILD_DIR/corpus/<target>, seeded with our own exports by the build's
# vorlay_fuzz_seeds; crashes land in BUILD_DIR; a target's dictionary is fuzz/<target>.dict.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
found=0
[[ -x "$build/fuzz/vorlay_fuzz_seeds" ]] && "$build/fuzz/vorlay_fuzz_seeds" "$build/corpus"
for target in "$build"/fuzz/*_fuzz; do
  [[ -x "$target" ]] || continue
  found=1
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/$name-")
  [[ -f "$here/fuzz/$name.dict" ]] && options+=(-dict="$here/fuzz/$name.dict")
  echo "== $name for ${seconds}s"
  "$target" "${options[@]}" "$corpus"
done
if [[ $found -eq 0 ]]; then
  echo "no fuzz targets in $build/fuzz" >&2
  exit 1
fi

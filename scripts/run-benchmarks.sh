#!/usr/bin/env bash
# Runs every benchmark of a release build directory and prints their figures.
set -euo pipefail
build=${1:-build/bench}
if [[ -x "$build/bench/vorlay_bench" ]]; then
  "$build/bench/vorlay_bench"
fi
for script in "$(dirname "$0")"/bench-*.sh; do
  [[ -e "$script" ]] && "$script" "$build"
done
exit 0

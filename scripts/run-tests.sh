#!/usr/bin/env bash
# Runs ctest on a build preset and prints a short log: ctest's summary, and every failed
# test with its output in full (the lines of tests that started and passed are left out).
#   scripts/run-tests.sh PRESET JOBS
set -euo pipefail
ctest --preset "$1" -j "$2" --output-on-failure 2>&1 |
  grep -vE '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$'

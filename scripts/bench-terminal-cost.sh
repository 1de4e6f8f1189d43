#!/usr/bin/env bash
# Instructions per key and to the first frame, time and memory, beside aewan (see
# bench/terminal_cost.cpp).
set -euo pipefail
build=${1:-build/bench}
"$build/bench/vorlay_terminal_cost" "$build/vorlay"

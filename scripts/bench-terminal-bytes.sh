#!/usr/bin/env bash
# Bytes written to the terminal per action (see bench/terminal_bytes.cpp).
set -euo pipefail
build=${1:-build/bench}
"$build/bench/vorlay_terminal_bytes" "$build/vorlay"

#!/usr/bin/env bash
# Runs a command with its output kept aside, and shows that output only if it fails:
#   scripts/quietly.sh WHAT COMMAND...
set -uo pipefail
what=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$@" >"$log" 2>&1; then
  echo "== $what failed:" >&2
  grep -vE '^\[ *[0-9]+%\] (Building|Linking|Built target)' "$log" >&2
  exit 1
fi

#!/usr/bin/env bash
# Checks that every include in src/ runs down the layers: a file of src/NAME may include
# headers of NAME itself and of the layers NAME uses, directly or through another layer, as
# the vorlay_layer(NAME DEPENDS ...) lines of the top CMakeLists.txt declare them; and only
# the terminal front end may include curses, terminfo or termios headers, and only the web
# front end emscripten's.
#   scripts/check-layers.sh [SOURCE_DIR]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
declare -A uses=()   # layer -> the layers it names
declare -A seen=()
faults=0

fault() {
  echo "layers: $*" >&2
  faults=$((faults + 1))
}

while read -r name rest; do
  [[ -n "$name" ]] || continue
  deps=${rest#DEPENDS}
  for dep in $deps; do
    [[ -n "${seen[$dep]:-}" ]] || fault "$name uses $dep, which is not declared before it"
  done
  seen[$name]=1
  uses[$name]=$deps
done < <(sed -n 's/^vorlay_layer(\([^)]*\)).*/\1/p' "$root/CMakeLists.txt")

# Every layer a layer reaches through the ones it names, itself included.
reach() {
  local todo=("$1") out=" " layer dep
  while ((${#todo[@]})); do
    layer=${todo[0]}
    todo=("${todo[@]:1}")
    [[ "$out" == *" $layer "* ]] && continue
    out+="$layer "
    for dep in ${uses[$layer]:-}; do todo+=("$dep"); done
  done
  echo "$out"
}

for dir in "$root"/src/*/; do
  layer=$(basename "$dir")
  if [[ -z "${seen[$layer]:-}" ]]; then
    fault "src/$layer is not a layer: declare it with vorlay_layer() in CMakeLists.txt"
    continue
  fi
  allowed=$(reach "$layer")
  while IFS=: read -r file line header; do
    target=${header%%/*}
    if [[ -n "${seen[$target]:-}" && "$allowed" != *" $target "* ]]; then
      fault "${file#"$root"/}:$line includes $header, but $layer may not use $target"
    fi
  done < <(grep -HnoE '^#include "[^"]+"' "$dir"*.h "$dir"*.cpp 2>/dev/null |
             sed -E 's/#include "([^"]+)"/\1/')
  if [[ "$layer" != terminal ]]; then
    while IFS=: read -r file line header; do
      fault "${file#"$root"/}:$line includes $header, which only the terminal front end may"
    done < <(grep -HnoE '^#include <(ncurses[^>]*|curses\.h|term\.h|termios\.h)>' \
               "$dir"*.h "$dir"*.cpp 2>/dev/null | sed -E 's/#include <([^>]+)>/\1/')
  fi
  if [[ "$layer" != web ]]; then
    while IFS=: read -r file line header; do
      fault "${file#"$root"/}:$line includes $header, which only the web front end may"
    done < <(grep -HnoE '^#include <emscripten[^>]*>' "$dir"*.h "$dir"*.cpp 2>/dev/null |
               sed -E 's/#include <([^>]+)>/\1/')
  fi
done

if ((faults > 0)); then
  echo "layers: $faults fault(s); the layers and their order are in CMakeLists.txt" >&2
  exit 1
fi

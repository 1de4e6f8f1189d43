#!/usr/bin/env bash
# Installs the Debian packages of debian-packages.txt that are missing, for the groups
# named ([editor], [test], [bench]; all of them when none is named).
# As root it uses apt-get; otherwise it prints the exact command and fails.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
groups=" $* "
wanted=()
group=""
while read -r line; do
  line=${line%%#*}
  line=${line//[[:space:]]/}
  [[ -z "$line" ]] && continue
  if [[ "$line" =~ ^\[(.*)\]$ ]]; then
    group=${BASH_REMATCH[1]}
  elif [[ $# -eq 0 || "$groups" == *" $group "* ]]; then
    wanted+=("$line")
  fi
done < "$here/debian-packages.txt"
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
if [[ $(id -u) -ne 0 ]]; then
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"

#!/usr/bin/env bash
# The program takes every library it needs from the system's folders, also when it is started in a folder that holds
# libraries of the same names: the clock runs in its skin folder, and a library put there must never be loaded.
# Usage: check_library_path.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The loader's own listing (as ldd prints it, without running the program): "name => path (address)".
listing() { (cd "$1" && LD_TRACE_LOADED_OBJECTS=1 "$program"); }

# Every library the program needs, copied into the folder it is then started in.
copied=0
while read -r _ arrow path _; do
  if [[ $arrow == "=>" && -f $path ]]; then cp "$path" "$work/"; copied=$((copied + 1)); fi
done < <(listing /)
[[ $copied -gt 0 ]] || { echo "FAIL: the loader listed no library of $program" >&2; exit 1; }

status=0
while read -r name arrow path _; do
  # The vDSO and the loader itself have no file to look for.
  [[ $name == linux-vdso.so.* || $name == /* ]] && continue
  if [[ $arrow != "=>" || $path != /* || $path == "$work"/* ]]; then
    echo "FAIL: $name is taken from the working folder: $name $arrow $path" >&2
    status=1
  fi
done < <(listing "$work")
exit $status

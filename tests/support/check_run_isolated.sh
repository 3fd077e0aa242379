#!/usr/bin/env bash
# Checks run-isolated, which every test runs through: started from an environment with a display, a Wayland
# socket and a session bus of its own (all of them made up), the program it runs sees none of them but a bus that
# answers; a fresh, empty HOME with its XDG folders inside, the runtime folder for the user alone; nothing that one
# run writes is seen by the next or left behind; two runs at once get folders and buses of their own; the program's
# exit status is the runner's.
# Usage: check_run_isolated.sh RUN_ISOLATED
set -euo pipefail
runner=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# What the program sees, one line each, then whatever it found in its HOME (nothing, in a fresh one).
probe='
printf "%s\n" "$HOME" "${DISPLAY-unset}" "${WAYLAND_DISPLAY-unset}" "${XAUTHORITY-unset}" "$DBUS_SESSION_BUS_ADDRESS"
for d in "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"; do
  case $d in "$HOME"/*) echo inside ;; *) echo "outside: $d" ;; esac
done
stat -c %a "$XDG_RUNTIME_DIR"
dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.GetId \
  >/dev/null && echo "bus answers" || echo "no bus"
find "$HOME" -type f
touch "$XDG_CONFIG_HOME/written" "$XDG_DATA_HOME/written"
sleep "${PAUSE:-0}"
'
run_probe() {
  DISPLAY=:99 WAYLAND_DISPLAY=wayland-99 XAUTHORITY=/nonexistent/Xauthority \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus "$runner" bash -c "$probe"
}

first=$(run_probe)
mapfile -t seen <<<"$first"
home=${seen[0]}
expected=(
  "$home" unset unset unset
  "${seen[4]}" inside inside inside inside inside 700 "bus answers"
)
[ "${#seen[@]}" -eq "${#expected[@]}" ] || fail "the program found files in its HOME or said more: $first"
names=(HOME DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR XDG_CONFIG_HOME
  XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME "runtime folder's mode" "the session bus")
for i in "${!expected[@]}"; do
  [ "${seen[$i]}" = "${expected[$i]}" ] || fail "${names[$i]}: '${seen[$i]}', expected '${expected[$i]}'"
done
[ "${seen[4]}" != unix:path=/nonexistent/bus ] || fail "the program got the bus of the environment it came from"
[ ! -e "$home" ] || fail "the HOME $home was left behind"
echo "one run: no display, a bus of its own that answers, a fresh HOME holding the XDG folders, removed after it"

second=$(run_probe)
mapfile -t again <<<"$second"
[ "${again[0]}" != "$home" ] || fail "two runs got the same HOME $home"
[ "${#again[@]}" -eq "${#expected[@]}" ] || fail "the second run found what the first wrote: $second"
echo "a second run: a HOME of its own, without what the first wrote"

# Two at once, each pausing while the other runs: folders and buses of their own.
PAUSE=1 run_probe >"${TMPDIR:-/tmp}/run-isolated-a.$$" &
a=$!
PAUSE=1 run_probe >"${TMPDIR:-/tmp}/run-isolated-b.$$" &
b=$!
wait "$a" && wait "$b" || fail "a run side by side failed"
mapfile -t one <"${TMPDIR:-/tmp}/run-isolated-a.$$"
mapfile -t other <"${TMPDIR:-/tmp}/run-isolated-b.$$"
rm -f "${TMPDIR:-/tmp}/run-isolated-a.$$" "${TMPDIR:-/tmp}/run-isolated-b.$$"
[ "${#one[@]}" -eq "${#expected[@]}" ] && [ "${#other[@]}" -eq "${#expected[@]}" ] ||
  fail "runs side by side saw each other's files: ${one[*]} / ${other[*]}"
[ "${one[0]}" != "${other[0]}" ] || fail "runs side by side got one HOME"
[ "${one[4]}" != "${other[4]}" ] || fail "runs side by side got one session bus"
echo "two runs at once: HOMEs and buses of their own"

for status in 0 1 3; do
  got=0
  "$runner" bash -c "exit $status" || got=$?
  [ "$got" -eq "$status" ] || fail "a program that exits with $status: the runner exits with $got"
done
echo "the program's exit status is the runner's"

#!/usr/bin/env bash
# Runs a test program on an X server of its own: Xvfb, with openbox as the window manager and
# no compositing manager, so windows show as a plain desktop without effects shows them. The
# program moves the pointer with xdotool. Exits 77 (ctest counts it skipped) when one of the
# three is missing or the server does not come up; the server and the window manager end with
# the script, however it ends.
#   run-on-own-x-server.sh PROGRAM [ARGUMENTS...]
set -u

for tool in Xvfb openbox xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

work=$(mktemp -d)
server=
manager=
finish() {
  [ -z "$manager" ] || kill "$manager" 2>/dev/null
  [ -z "$server" ] || kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# Up to this many tenths of a second for the server and the window manager to come up.
readonly startTenths=100

# The server picks a free display number itself and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq "$startTenths"); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start: skipped"
  cat "$work/server.log"
  exit 77
fi
export DISPLAY=":$(head -n1 "$work/display")"

openbox --startup "touch $work/managed" >"$work/manager.log" 2>&1 &
manager=$!
for _ in $(seq "$startTenths"); do
  [ -e "$work/managed" ] && break
  sleep 0.1
done
if [ ! -e "$work/managed" ]; then
  echo "openbox did not start: skipped"
  cat "$work/manager.log"
  exit 77
fi

QT_QPA_PLATFORM=xcb "$@"

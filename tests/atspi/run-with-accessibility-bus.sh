#!/usr/bin/env bash
# Runs a program as a screen reader's desktop has it: on a D-Bus session bus of its own
# (dbus-run-session) with the accessibility bus of at-spi2-core on it, and Qt's accessibility
# bridge switched on. Meant to run inside tests/x11/run-on-own-x-server.sh, which gives it an X
# server and a window manager. Exits 77 (ctest counts it skipped) when a tool is missing or the
# accessibility bus does not come up; the bus launcher (with the accessibility bus and the
# registry it started) and the session bus end with the script, however it ends. The user's
# folders are left alone: home, settings, data and caches point into a temporary folder.
#   run-with-accessibility-bus.sh PROGRAM [ARGUMENTS...]
set -u

readonly launcher=/usr/libexec/at-spi-bus-launcher
readonly registry=/usr/libexec/at-spi2-registryd
readonly python=/usr/bin/python3

if [ -z "${VUEKIT07_PRIVATE_SESSION_BUS:-}" ]; then
  for tool in dbus-run-session dbus-send "$launcher" "$registry" "$python"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is not installed (at-spi2-core, dbus, python3): skipped"
      exit 77
    fi
  done
  if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "pyatspi is not installed (python3-pyatspi): skipped"
    exit 77
  fi
  VUEKIT07_PRIVATE_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
bus=
finish() {
  [ -z "$bus" ] || kill "$bus" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM INT

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The launcher asks the desktop settings whether to start; they stay in memory.
export GSETTINGS_BACKEND=memory

# Up to this many tenths of a second for the accessibility bus to answer.
readonly startTenths=100

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
bus=$!
address=
for _ in $(seq "$startTenths"); do
  # Asked only once the launcher owns its name: the question would start another one.
  if dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; then
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
    break
  fi
  kill -0 "$bus" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$address" ]; then
  echo "The accessibility bus did not start: skipped"
  cat "$work/bus.log"
  exit 77
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
"$@"

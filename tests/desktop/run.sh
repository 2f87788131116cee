#!/usr/bin/env bash
# The desktop suite: the built program on a real X display with a window manager, a session bus
# and the accessibility bus, driven by real X input (XTest, through xdotool) and read as a screen
# reader reads it (AT-SPI). Everything it starts it stops again.
#
#   tests/desktop/run.sh [BUILD_DIR] [unittest names...]
#
# NUMORA_DESKTOP_WM picks the window manager: openbox (the default, as in CI), xfwm4, mutter or
# kwin_x11 (Debian's kwin-x11, with kwin-style-breeze for its frames). NUMORA_DESKTOP_SHOTS names a folder for a screenshot of every failed test.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ -z "${NUMORA_DESKTOP_SESSION:-}" ]; then
  # A runtime folder of its own: the accessibility bus puts its socket there, named by the display,
  # and two suites on the machine that once had the same display number must not share one.
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/numora-desktop-run-XXXXXX)
  export XDG_RUNTIME_DIR
  status=0
  # the session bus's own chatter (fd limits, service activation) is not the suite's output
  NUMORA_DESKTOP_SESSION=1 dbus-run-session -- "$0" "$@" 2> >(grep --line-buffered -v '^dbus-daemon\[' >&2) || status=$?
  rm -rf "$XDG_RUNTIME_DIR"
  exit $status
fi
build=$(cd "${1:-$here/../../build}" && pwd)
[ $# -gt 0 ] && shift
[ -x "$build/numora" ] || { echo "no program at $build/numora" >&2; exit 1; }

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  for p in "${pids[@]}"; do
    for _ in $(seq 30); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$p" 2>/dev/null || true
  done
}
trap cleanup EXIT

# Waits until the command succeeds, at most $1 seconds.
await() {
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || { echo "gave up waiting for: $*" >&2; return 1; }
    sleep 0.1
  done
}

# The server picks a free display itself and names it: two suites started at once (or another
# server that appears meanwhile) never share one.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
pids+=($!)
await 10 test -s "$displayfile"
export DISPLAY=":$(head -n1 "$displayfile")"
rm -f "$displayfile"
await 10 xdpyinfo
# services the session bus starts on demand (the window manager's helpers) find the display too
dbus-update-activation-environment DISPLAY >/dev/null 2>&1 || true

wm=${NUMORA_DESKTOP_WM:-openbox}
case "$wm" in
  openbox) openbox --sm-disable >/dev/null 2>&1 & ;;
  xfwm4) xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 & ;;
  mutter) mutter --x11 --replace --sm-disable >/dev/null 2>&1 & ;;
  # without compositing: nothing to draw through OpenGL on a virtual screen
  kwin_x11) KWIN_COMPOSE=N kwin_x11 --replace >/dev/null 2>&1 & ;;
  *) echo "unknown window manager $wm" >&2; exit 1 ;;
esac
pids+=($!)
await 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

# The accessibility bus as a desktop session brings it: activated on the session bus, then its
# registry, which relays the programs' events to listeners.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
await 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
pids+=($!)

export NUMORA_DESKTOP_BUILD=$build NUMORA_DESKTOP_WM=$wm PYTHONPATH="$here"
cd "$here"
if [ $# -gt 0 ]; then
  /usr/bin/python3 -W ignore::DeprecationWarning -m unittest -v "$@"
else
  /usr/bin/python3 -W ignore::DeprecationWarning -m unittest discover -v -s "$here" -p 'test_*.py'
fi

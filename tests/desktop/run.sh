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
  # the session bus's own chatter (fd limits, service activation) is not the suite's output
  NUMORA_DESKTOP_SESSION=1 dbus-run-session -- "$0" "$@" 2> >(grep --line-buffered -v '^dbus-daemon\[' >&2)
  exit $?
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

display=""
for n in $(seq 120 399); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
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

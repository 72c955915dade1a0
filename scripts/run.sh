#!/usr/bin/env bash
# Starts Mirvo; on a machine without a display it starts an Xvfb display first.
set -euo pipefail
binary=${1:-build/mirvo}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; starting Mirvo under Xvfb (display :99)"
  Xvfb :99 -screen 0 1440x900x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  export DISPLAY=:99
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
exec_status=0
"$binary" "${@:2}" || exec_status=$?
exit $exec_status

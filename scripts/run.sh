#!/usr/bin/env bash
# Starts Mirvo; on a machine with neither an X nor a Wayland display it starts Xvfb first.
set -euo pipefail
binary=${1:-build/mirvo}
shift || true

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if ! command -v Xvfb >/dev/null; then
    echo "run: no display found and Xvfb is not installed (run scripts/install-deps.sh)" >&2
    exit 1
  fi
  # Xvfb picks a free display itself and writes its number once it is ready.
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "run: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$display_file" ] || { echo "run: Xvfb did not report a display" >&2; exit 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
  echo "run: no display found; starting Mirvo under Xvfb on display $DISPLAY"
fi

status=0
"$binary" "$@" || status=$?
exit "$status"

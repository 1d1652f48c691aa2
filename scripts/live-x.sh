#!/usr/bin/env bash
# Runs the live tests that need a window manager (suite OnX) on a virtual X server of their own
# with openbox, and stops both afterwards. The display number is whichever is free.
# Usage: live-x.sh <test_live program> [further test arguments]
set -euo pipefail
program=$1
shift
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "live-x: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

wait_for_file() { # file with some content, seconds
  for ((t = 0; t < $2 * 10; t++)); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  echo "live-x: timed out waiting for $1" >&2
  return 1
}

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for_file "$work/display" 20
display=":$(head -n1 "$work/display")"
DISPLAY=$display openbox --sm-disable --startup "sh -c 'echo up >$work/wm-ready'" >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for_file "$work/wm-ready" 20

DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" --gtest_filter='OnX*' "$@"

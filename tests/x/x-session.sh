# The program under a window manager on a virtual X server, driven by keys through the server
# with xdotool: sourced by the scripts of tests/x, after they set `program`.
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Waits until the command succeeds, for at most $1 seconds.
wait_until() {
  local seconds=$1; shift
  for _ in $(seq 1 $((seconds * 10))); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
Xvfb -displayfd 3 -screen 0 1920x1350x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_until 20 test -s "$work/display" || { echo "no X server:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable --startup "touch $work/wm-ready" >/dev/null 2>&1 &
pids+=($!)
wait_until 20 test -e "$work/wm-ready" || { echo "no window manager" >&2; exit 1; }
mkdir -p "$work/settings" "$work/runtime"
chmod 700 "$work/runtime"
active() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }
shown() { xdotool search --onlyvisible --name "^$1\$"; }
# Starts the program; the launcher takes the keys.
start() {
  QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-1} QT_QPA_PLATFORM=xcb QUORVIL_SETTINGS_DIR="$work/settings" \
    XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=($program_pid)
  wait_until 60 active Quorvil || fail "the launcher did not show"
}
fail() {
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "$1 (active: \"$(xdotool getactivewindow getwindowname 2>/dev/null)\")"
  else
    echo "$1: the program ended"
    cat "$work/program.log"
  fi
  exit 1
}
# Sends a key and waits for the window it brings up or leaves active.
step() {
  xdotool key "$1"
  wait_until 60 "${@:2}" || fail "after $1: no \"${*:3}\""
}
stop() {
  kill -0 "$program_pid" 2>/dev/null || fail "at the end"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null
}


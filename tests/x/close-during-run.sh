#!/usr/bin/env bash
# Windows closed while they draw, as a user closes them under a window manager: the 2-D window
# closed with Alt+F4 during its redraw asks whether to save, "Nein" closes it and the program goes
# on (the launcher opens the next window); the program quit from the launcher's menu during a
# redraw asks the same and, answered, ends with status 0.
# Usage: close-during-run.sh <program>
set -uo pipefail
program=$1
source "$(dirname "$0")/x-session.sh"
# The program ends on its own here: under the leak checker, the session bus library the X
# platform plugin loads keeps a buffer until the process ends.
echo "leak:libdbus-1.so" >"$work/leaks"
export LSAN_OPTIONS="suppressions=$work/leaks${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
running="Abbruch mit Taste A"
slow="sum(sin(k*x)/k,k,1,20000)"
gone() { ! shown "$1"; }

# A 2-D window with the slow curve drawn whole; then axes off (Ctrl+A), which draws the whole
# picture again inside its paint.
redraw_in() {
  step F1 active "y = f(x)"
  xdotool key ctrl+a type "$slow"
  step Return shown "$running"
  wait_until 240 active "$1" || fail "the first drawing did not end"
  step ctrl+a shown "$running"
}

start
step F2 active Unbenannt1.qv2
redraw_in Unbenannt1.qv2
step alt+F4 active "Vorsicht!"
shown "$running" && fail "the drawing went on behind the question"
step n active Quorvil
wait_until 10 gone Unbenannt1.qv2 || fail "the closed window stayed"
step F2 active Unbenannt2.qv2
redraw_in Unbenannt2.qv2
launcher=$(xdotool search --onlyvisible --name '^Quorvil$' | head -n1)
xdotool windowactivate --sync "$launcher"
wait_until 20 active Quorvil || fail "the launcher did not take the keys"
xdotool key alt+f
sleep 1
step b active "Vorsicht!"
step n true
for _ in $(seq 1 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after the quit"
wait "$program_pid"
status=$?
[ "$status" -eq 0 ] || { cat "$work/program.log"; echo "the program ended with status $status"; exit 1; }
echo "a window closed and the program quit during redraws: asked, closed, status 0"

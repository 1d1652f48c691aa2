#!/usr/bin/env bash
# Names given to the program as a user gives them, on an X server with a window manager: a name
# that opens nothing (another kind, a document without its extension, a folder, a missing file,
# a FIFO, a name too long) ends the start with status 1 and one line on stderr that says why,
# whether the start is the first one or hands its name to a running launcher, and leaves no
# window. A document opens; one that cannot be read says so and leaves no empty window either.
# Usage: start-names.sh <program> <a 2-D document>
set -uo pipefail
program=$(realpath "$1")
document=$(realpath "$2")
source "$(dirname "$0")/x-session.sh"
# Every failure is told, and the script fails at its end.
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
mkdir -p "$work/docs/Ordner.qv2"
export QT_QPA_PLATFORM=xcb QUORVIL_SETTINGS_DIR="$work/settings" XDG_RUNTIME_DIR="$work/runtime"
cd "$work/docs"
echo "Notizen" >notes.txt
cp "$document" kurve.qv2
cp "$document" kurve
echo "kein Dokument" >kaputt.qv2
mkfifo rohr.qv2
long=$(printf 'n%.0s' $(seq 1 260)).qv2

# The graph windows on the screen (their captions end in a document extension).
graph_windows() { xdotool search --onlyvisible --name '\.(qv2|qv3|ma2|maz)$' 2>/dev/null | wc -l; }

# name, the reason the start gives, the name it shows
cases=(
  "notes.txt|Unbekannte Dateiart: Dokumente werden an ihrer Endung erkannt (.qv2, .qv3, .ma2, .maz):|$work/docs/notes.txt"
  "kurve|Unbekannte Dateiart: Dokumente werden an ihrer Endung erkannt (.qv2, .qv3, .ma2, .maz):|$work/docs/kurve"
  "Ordner.qv2|Ein Ordner, keine Datei:|$work/docs/Ordner.qv2"
  "fehlt.qv2|Datei nicht gefunden:|$work/docs/fehlt.qv2"
  "rohr.qv2|Datei nicht lesbar:|$work/docs/rohr.qv2"
  "$long|Dateiname zu lang (höchstens 255 Zeichen):|$long"
)
# Starts the program with the name; checks its status and its one line on stderr.
refused() {
  local start=$1 name=$2 reason=$3 said=$4 status
  timeout 60 "$program" "$name" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" = 1 ] || fail "$start start, ${name:0:20}: status $status"
  [ "$(cat "$work/err")" = "Quorvil: $reason $said" ] ||
    fail "$start start, ${name:0:20}: said \"$(cat "$work/err")\""
  printf '%-6s start  %-22s status %s  %s\n' "$start" "${name:0:20}" "$status" "$(head -c 90 "$work/err")"
}

for c in "${cases[@]}"; do
  IFS='|' read -r name reason said <<<"$c"
  refused first "$name" "$reason" "$said"
done
[ -z "$(shown Quorvil)" ] || fail "a first start that was refused left the launcher"

# The launcher runs; every further start hands its name over.
"$program" >"$work/launcher.log" 2>&1 &
launcher=$!
pids+=($launcher)
wait_until 60 shown Quorvil || { echo "the launcher did not show"; cat "$work/launcher.log"; exit 1; }
for c in "${cases[@]}"; do
  IFS='|' read -r name reason said <<<"$c"
  refused second "$name" "$reason" "$said"
done
sleep 1
[ "$(graph_windows)" = 0 ] || fail "refused names left $(graph_windows) windows"

# A document opens in its window; one that cannot be read says so and leaves no window.
timeout 60 "$program" kurve.qv2 2>"$work/err" || fail "the document's start ended with $?"
[ -s "$work/err" ] && fail "the document's start said \"$(cat "$work/err")\""
wait_until 60 shown 'kurve\.qv2' || fail "the document did not open"
timeout 60 "$program" kaputt.qv2 2>"$work/err" || fail "the damaged document's start ended with $?"
wait_until 60 shown 'hmm \.\.\.' || fail "no message for the damaged document"
xdotool key --window "$(shown 'hmm \.\.\.' | head -n1)" Return
wait_until 60 bash -c "! xdotool search --onlyvisible --name '^hmm \.\.\.$'" ||
  fail "the message stayed"
sleep 1
[ -z "$(shown 'Unbenannt.*')" ] || fail "the damaged document left an empty window"
[ "$(graph_windows)" = 1 ] || fail "$(graph_windows) graph windows instead of the document's"
kill -0 "$launcher" 2>/dev/null || fail "the launcher ended"
printf '%-6s start  %-22s opened its window\n' second kurve.qv2
printf '%-6s start  %-22s said it cannot be read, no window left\n' second kaputt.qv2

if ((failed)); then
  cat "$work/launcher.log"
  exit 1
fi
echo "every name was opened or refused with its reason"

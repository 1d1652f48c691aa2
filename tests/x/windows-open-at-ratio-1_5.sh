#!/usr/bin/env bash
# The program on a screen of device pixel ratio 1.5 with a window manager, as a user starts it:
# F2 opens a 2-D window, F1 and Return draw its example, and "Fenster" > "Planeten" opens the
# planets window with its first run, which A stops. The window manager resizes a new window while
# its first picture is drawn; every window must survive that. Keys go through the X server.
# Usage: windows-open-at-ratio-1_5.sh <program>
set -uo pipefail
program=$1
export QT_SCALE_FACTOR=1.5
source "$(dirname "$0")/x-session.sh"

start
step F2 active Unbenannt1.qv2
step F1 active "y = f(x)"
step Return active Unbenannt1.qv2
stop

start
# "Fenster" > "Planeten": the window shows its first run (or its end, when a body left the view).
xdotool key alt+f
step p shown "(Abbruch mit Taste A|Unbenannt1\\.qv2)"
step a active Unbenannt1.qv2
stop
echo "the 2-D and the planets window opened and drew at ratio 1.5"

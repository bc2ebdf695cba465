#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two links in the user's folder of programs that lead back into it (ln -s . loop1; ln -s .
# loop2) keep GIO's scan of the folder going for ever, as `gio open` shows. A search with all
# sites ticked, worked over the accessibility bus: the window keeps answering while the
# browser is looked up (its search box takes a text before any message shows), then one
# message says that the desktop's list of programs cannot be read, naming the folder, and
# no browser starts. The program keeps running, and the next search says the same at once.
# Usage: program-list-loop-test.sh TILMORA RECORDING_BROWSER
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
recorder=$2
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" || -z "${TILMORA_OWN_BUS:-}" ]]; then
    exec env TILMORA_OWN_BUS=1 dbus-run-session -- "$0" "$@"
fi
source "$here/../support/desktop-session.sh"
press="$here/../support/atspi-press.py"
captions="$here/../support/window-captions.py"

use_scratch_home
register_browser "$recorder %u"
export TILMORA_BROWSER_RECORD="$work/launches"
folder="$XDG_DATA_HOME/applications"
ln -s . "$folder/loop1"
ln -s . "$folder/loop2"
start_session
start_accessibility_bus || fail "no accessibility bus"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/tilmora.log" 2>&1 &
pid=$!
session_pids+=("$pid")

# The message box's text, one line, or nothing while none is shown.
message() {
    "$captions" Tilmora 2>/dev/null | tr '\n' ' ' || true
}

search() {
    local control
    for control in "menu item|Check all Search Sites" "text|Enter search query here:|10179" \
        "push button|Search|--until|push button|Yes" "push button|Yes"; do
        IFS='|' read -r -a control <<<"$control"
        "$press" tilmora "${control[@]}" || fail "$1: cannot work the ${control[0]} ${control[1]}"
    done
}

search "first search"
# Answered while the look-up goes on: a window held up by it would take the text only once
# the message had come.
"$press" tilmora text "Enter search query here:" "answering" || fail "the window did not answer"
shown_now=$(/usr/bin/python3 - "$here/../support" <<'EOT'
import sys
sys.path.insert(0, sys.argv[1])
from atspi_tree import Atspi, highest, programs
showing = Atspi.StateType.SHOWING
print(any(node.get_state_set().contains(showing) for program in programs()
          for node in highest(program, lambda node: node.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT)
                              and node.get_name() == "Tilmora")))
EOT
)
[[ $shown_now == False ]] || fail "the message came before the window answered"
text=$(message)
[[ $text == *"list of programs cannot be read"*"\"$folder\""* ]] || fail "not the message naming $folder: ${text:-none}"
"$press" tilmora "push button" OK || fail "cannot close the message"
kill -0 "$pid" 2>/dev/null || fail "the program ended"

# The scan still runs: the next search does not start another beside it, and says so.
search "second search"
text=$(message)
[[ $text == *"list of programs cannot be read"*"\"$folder\""* ]] || fail "second search: ${text:-no message}"
"$press" tilmora "push button" OK || fail "cannot close the second message"
[[ ! -e $work/launches ]] || fail "a browser was started: $(tr '\0' ' ' <"$work/launches")"
echo "the window answered, one message named $folder at each search, nothing started"

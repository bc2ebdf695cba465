#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings folder as the built program leaves it, on a private X server, driven by real keys:
# - first start: a home without Settings.ini starts with Default.ini's ticks and makes nothing
#   until the user saves; Ctrl+S then writes those ticks;
# - a held lock: while another process holds the settings folder's lock, Ctrl+S waits and the
#   window still answers: a Ctrl+A pressed meanwhile opens the About box, and once the lock is
#   free the save goes through, with no warning;
# - a stranger's link: in a settings folder that everyone may write, nobody plants Settings.ini
#   as a link to a file of root's; root's save refuses it with a warning that names the link,
#   and root's file stays as it was. Needs root, as CI and the test command run;
# - killed saves: SIGTERM and SIGKILL during a stream of saves leave the file whole, and after
#   the next start nothing but Settings.ini is in the folder.
# Usage: settings-files-test.sh TILMORA SAVER_KEYS
#   SAVER_KEYS: the file of the keys a save writes, one a line, in the order it writes them.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
saver_keys=$2
source "$here/../support/desktop-session.sh"
captions="$here/../support/window-captions.py"
((EUID == 0)) || fail "needs root, to plant a link as the user nobody"

start_program() {
    "$program" >>"$work/tilmora.log" 2>&1 &
    pid=$!
    session_pids+=("$pid")
    window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
    activate_window "$window"
}

end_program() {
    activate_window "$window"
    xdotool key ctrl+x
    timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end"
    wait "$pid" || fail "the program failed"
}

# A saved settings file's rows: the keys given True, the rest False.
saved_rows() {
    local key value
    echo "[Tilmora]"
    while IFS= read -r key; do
        value=False
        for on in "$@"; do [[ $key == "$on" ]] && value=True; done
        printf '%s=%s\n' "$key" "$value"
    done <"$saver_keys"
}

holds() {
    [[ -f $1 ]] && cmp -s "$1" "$2"
}

# True while some process waits for the flock of the folder $1 (a "->" line of /proc/locks).
lock_waited_for() {
    local inode
    inode=$(stat -c %i "$1")
    grep -E -- "-> FLOCK .*:$inode " /proc/locks >/dev/null
}

names_in() {
    ls -A "$1" | paste -s -d ' '
}

start_session
start_buses_for_accessibility

# First start, then the held lock.
use_scratch_home first
folder="$XDG_CONFIG_HOME/Tilmora"
start_program
[[ ! -e $folder ]] || fail "the first start made $(ls -lA "$folder")"
xdotool key ctrl+s
saved_rows BrickLink "BrickLink Catalog" Brickset Peeron >"$work/defaults"
wait_until 20 holds "$folder/Settings.ini" "$work/defaults" ||
    fail "Ctrl+S did not save the defaults: $(cat "$folder/Settings.ini" 2>&1)"

# The holder is the process that has the lock, so that ending it frees the lock.
sh -c 'exec 9<"$1" && flock 9 && exec sleep 600' sh "$folder" &
holder=$!
session_pids+=("$holder")
wait_until 20 eval '! flock -n "$folder" true' || fail "the lock was not taken"
xdotool key ctrl+e ctrl+s
wait_until 20 lock_waited_for "$folder" || fail "the save did not wait for the lock"
xdotool key ctrl+a
wait_for_window "About Tilmora" >/dev/null || fail "Ctrl+A during the save's wait opened no About box"
kill "$holder"
wait "$holder" 2>/dev/null || true
mapfile -t all_keys <"$saver_keys"
saved_rows "${all_keys[@]:0:15}" >"$work/all"
wait_until 20 holds "$folder/Settings.ini" "$work/all" || fail "the save after the wait did not go through"
! visible_window Tilmora >/dev/null || fail "a warning came: $(/usr/bin/python3 "$captions" Tilmora)"
[[ $(names_in "$folder") == Settings.ini ]] || fail "the folder holds $(names_in "$folder")"
end_program

# A stranger's link in a folder everyone may write.
use_scratch_home link
folder="$XDG_CONFIG_HOME/Tilmora"
mkdir -p "$folder"
chmod 0755 "$work" "$HOME" "$XDG_CONFIG_HOME"
chmod 0777 "$folder"
printf 'root only\n' >"$work/root-only"
chmod 0600 "$work/root-only"
setpriv --reuid=nobody --regid=nogroup --clear-groups ln -s "$work/root-only" "$folder/Settings.ini"
start_program
xdotool key ctrl+s
warning=$(wait_for_window Tilmora) || fail "no warning of the refused save"
/usr/bin/python3 "$captions" Tilmora >"$work/warning" || fail "no warning of the refused save"
grep -qF "$folder/Settings.ini is a link made by another user" "$work/warning" ||
    fail "the warning names no link: $(cat "$work/warning")"
[[ $(cat "$work/root-only") == "root only" ]] || fail "root's file was written through the link"
activate_window "$warning"
xdotool key Return
wait_until 30 eval '! visible_window Tilmora >/dev/null' || fail "the warning stayed"
end_program

# Killed saves.
use_scratch_home kills
folder="$XDG_CONFIG_HOME/Tilmora"
mkdir -p "$folder"
saved_rows Peeron >"$folder/Settings.ini"
left=0
signals=(TERM KILL)
for round in {1..12}; do
    touch "$work/round"
    start_program
    xdotool key --repeat 200 --delay 2 ctrl+s &
    keys=$!
    wait_until 20 test "$folder/Settings.ini" -nt "$work/round" || fail "round $round: no save"
    sleep "0.0$((RANDOM % 10))"
    kill "-${signals[round % 2]}" "$pid"
    wait "$pid" 2>/dev/null || true
    kill "$keys" 2>/dev/null || true
    wait "$keys" 2>/dev/null || true
    [[ $(names_in "$folder") == Settings.ini ]] || left=$((left + 1))
    cmp -s "$folder/Settings.ini" <(saved_rows Peeron) || fail "round $round: the file is not whole"
done
start_program
[[ $(names_in "$folder") == Settings.ini ]] || fail "after the next start the folder holds $(names_in "$folder")"
end_program

echo "defaults at the first start; the window answered during the lock's wait; a stranger's link" \
    "refused; $left of 12 killed saves left a temporary file, none after the next start"

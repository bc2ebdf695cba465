#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program as a user whose desktop speaks German (LANG=de_DE.UTF-8) and reads,
# over the accessibility bus, the captions of its main window and the warning of a search
# without a query: they must be German, Qt's own button too. The same in Polish, whose
# letters go beyond Latin-1, and in Japanese, whose access keys stand in brackets after the
# text; and with LANG=C.UTF-8 it must read English.
# Usage: language-test.sh TILMORA
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
source "$here/../support/desktop-session.sh"
captions="$here/../support/window-captions.py"

# Runs the program in the language of LANG=$1 and prints the captions of the main window,
# a line "--", then those of the empty-query warning.
read_captions() {
    rm -f "$work/display" "$work/bus"
    start_session
    start_buses_for_accessibility
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" "$program" >"$work/tilmora-$1.log" 2>&1 &
    session_pids+=($!)
    local window
    window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
    /usr/bin/python3 "$captions" "$TILMORA_MAIN_WINDOW_TITLE" || fail "no captions of the main window"
    echo "--"
    activate_window "$window"
    xdotool key Return
    /usr/bin/python3 "$captions" Tilmora || fail "no warning"
    end_session
}

# Fails unless every line after the first argument is one of the captions in the file $1.
expect_captions() {
    local file=$1 caption
    shift
    for caption in "$@"; do
        grep -qxF -- "$caption" "$file" || fail "no caption \"$caption\" in: $(tr '\n' '|' <"$file")"
    done
}

use_scratch_home
read_captions de_DE.UTF-8 >"$work/de"
expect_captions "$work/de" "Suchseite(n)" "Suchbegriff hier eingeben:" "Suchen" "Beim Suchen minimieren" \
    "Datei" "Bearbeiten" "Hilfe" "Bitte geben Sie einen Suchbegriff in das Suchfeld ein." "OK"
read_captions pl_PL.UTF-8 >"$work/pl"
expect_captions "$work/pl" "Przeszukiwane strony" "Wyszukiwane hasło:" "Szukaj" "Plik" "Edycja" "Pomoc" \
    "Proszę wpisać wyszukiwane hasło w polu wyszukiwania."
read_captions ja_JP.UTF-8 >"$work/ja"
expect_captions "$work/ja" "検索サイト" "検索語を入力してください:" "検索(S)" "ファイル(F)" "編集(E)" "ヘルプ(H)" \
    "検索欄に検索語を入力してください。"
read_captions C.UTF-8 >"$work/en"
expect_captions "$work/en" "Search Site(s)" "Enter search query here:" "Search" "Minimize while searching" \
    "File" "Edit" "Help" "Please enter a search query in the search field." "OK"
echo "German, Polish and Japanese captions in their locales, English with LANG=C.UTF-8"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program with windows under Wine on a private X server with a window manager,
# on Qt's Windows platform: wine-gui-run.sh DLL_FOLDER PROGRAM [ARGS...]
#   DLL_FOLDER: Qt for Windows' bin folder; the MinGW runtime DLLs are found beside the compiler.
# The program's exit status is this script's; a missing Wine or Xvfb is a failure, never a skip.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
dll_folder=$1
shift
source "$here/desktop-session.sh"
source "$here/wine.sh"

start_session || exit 1
# A Windows program's language is Wine's, taken from the locale: a test in another language
# (TILMORA_TEST_LANGUAGE) runs in that language's locale, made here, as the machine has none.
language=${TILMORA_TEST_LANGUAGE:-en}
if [[ $language != en ]]; then
    case $language in
    cs) locale=cs_CZ ;;
    da) locale=da_DK ;;
    ja) locale=ja_JP ;;
    sv) locale=sv_SE ;;
    *) locale=${language}_${language^^} ;;
    esac
    mkdir -p "$work/locale"
    localedef -i "$locale" -f UTF-8 "$work/locale/$locale.UTF-8" ||
        fail "wine-gui-run.sh: no locale $locale (Debian package locales)"
    export LOCPATH=$work/locale LANG=$locale.UTF-8
    unset LC_ALL LC_MESSAGES LANGUAGE
fi
# A prefix of its own, whatever the caller's: the Wine desktop of a prefix draws on the
# X server that it started with, which is this one's and ends with it.
export WINEPREFIX=$work/prefix
on_exit() { end_wine; }
make_desktop_prefix "$work/wineboot.log"
# A Japanese Windows draws its windows in a Japanese font (MS UI Gothic, for the dialog font
# MS Shell Dlg); Wine has none and would take any font of the system's. Noto's CJK font
# stands in, as the prefix's substitute for both.
if [[ $language == ja ]]; then
    [[ -n $(fc-list "Noto Sans CJK JP") ]] || fail "wine-gui-run.sh: no CJK font (Debian package fonts-noto-cjk)"
    for family in "MS UI Gothic" "MS Shell Dlg"; do
        "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
            /v "$family" /d "Noto Sans CJK JP" /f >>"$work/wineboot.log" 2>&1 || fail "wine-gui-run.sh: no font substitute"
    done
fi
export QT_QPA_PLATFORM=windows
# Qt writes its warnings to the debugger, not to a console it does not see under Wine.
export QT_FORCE_STDERR_LOGGING=1
# Wine drops every QT_ variable from a program's environment; it hands on WINEQT_ ones as QT_.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)

runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(windows_path "$dll_folder");$(windows_path "$runtime");$(windows_path "$pthread")"

run_under_wine "$@"

#!/usr/bin/env bash
# Runs a Windows program under Wine, headless, in a throwaway prefix: wine-run.sh PROGRAM [ARGS...]
# A caller that runs several programs in one prefix sets WINEPREFIX itself and removes it.
# The program's exit status is this script's; a missing Wine is a failure, never a skip.
set -euo pipefail

wine=$(command -v wine64 || command -v wine || true)
[[ -n "$wine" ]] || wine=/usr/lib/wine/wine64
[[ -x "$wine" ]] || { echo "wine-run.sh: Wine is not installed (Debian package wine64)" >&2; exit 1; }
# Debian's wine64 alone puts the server beside the loader, not on the PATH.
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

if [[ -z "${WINEPREFIX:-}" ]]; then
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tilmora-wine.XXXXXX")
    trap '"$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
fi
export WINEPREFIX
# No display, no Mono or Gecko installers, no debug chatter.
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64

status=0
"$wine" "$@" || status=$?
"$wineserver" -w >/dev/null 2>&1 || true
exit "$status"

# SPDX-License-Identifier: GPL-3.0-or-later
# Wine for the tests, in one place. Source it, after defining fail (desktop-session.sh has one):
# it finds Wine (Debian's wine64 alone puts its loader and server off the PATH) and sets what
# every run under Wine takes: 64 bits, no debug chatter, no Mono or Gecko installers. A missing
# Wine is a failure, never a skip.

wine=$(command -v wine64 || command -v wine || true)
[[ -n "$wine" ]] || wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
[[ -x "$wine" ]] || fail "Wine is not installed (Debian package wine64)"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64

# A file of this machine as a Windows program names it, on Wine's drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }

# Makes the prefix WINEPREFIX for programs with windows, its output in the file $1.
make_desktop_prefix() {
    [[ -d /usr/share/wine/fonts ]] || fail "no Wine fonts (Debian package fonts-wine)"
    "$wine" wineboot --init >"$1" 2>&1 || fail "no Wine prefix"
    # Debian's Wine does not read its own font folder: without these Qt falls back to a serif
    # font and the caption buttons show letters.
    cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

# Runs a program under Wine until it and all it started in the prefix have ended; its status
# is the program's.
run_under_wine() {
    local status=0
    "$wine" "$@" || status=$?
    "$wineserver" -w >/dev/null 2>&1 || true
    return "$status"
}

# Ends everything that runs in the prefix.
end_wine() {
    "$wineserver" -k >/dev/null 2>&1 || true
}

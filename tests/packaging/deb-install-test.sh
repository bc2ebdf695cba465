#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the packages that deb-build-test.sh made with apt-get, as a user would, and runs
# /usr/bin/tilmora on a private X server: first tilmora alone, whose quick-search box must say
# that the popup is not installed and which package brings it; then two site boxes are ticked
# through the accessibility bus, as a screen reader does, and a search must open both. Then
# with tilmora-quicksearch, whose popup window must open.
# Then it purges both and checks against their dpkg -L lists that nothing of them is left.
# Changes the system, so it needs root; it skips (77) otherwise.
# Usage: deb-install-test.sh OUT RECORDING_BROWSER   (VERSION in the environment)
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../support/desktop-session.sh"
out=$1
recorder=$2
packages=(tilmora tilmora-quicksearch)

if [[ $(id -u) -ne 0 ]]; then
    # A CI run must not pass without it.
    [[ -z "${CI:-}" ]] || { echo "FAILED: installing the packages needs root, and CI runs as root."; exit 1; }
    echo "SKIPPED: installing the packages needs root; run the tests as root to include it."
    exit 77
fi
deb_of() { readlink -f "$out/${1}_$VERSION-1_$(dpkg --print-architecture).deb"; }
for package in "${packages[@]}"; do
    [[ -f "$(deb_of "$package")" ]] || { echo "no $package package in $out"; exit 1; }
done

# One install at a time on this machine, whoever else runs the tests.
exec 9>/tmp/tilmora-package-test.lock
flock 9

# Leaves the machine as it found it: tilmora packages of the user's own are not touched, and
# the packages apt adds for ours go again. The marker lists those while ours are installed, so
# that a run killed midway is cleaned up by the next one.
marker=/var/tmp/tilmora-package-test.installed
is_installed() { [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]; }
# Known to dpkg at all, if only by a configuration left behind.
is_known() { [[ ! $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) =~ ^(not-installed)?$ ]]; }
for package in "${packages[@]}"; do
    if is_installed "$package" && [[ ! -e "$marker" ]]; then
        echo "SKIPPED: a $package package is installed on this machine; the test would replace it."
        exit 77
    fi
done

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300)
remove_packages() {
    local known=() package
    while read -r package; do
        if is_known "$package"; then known+=("$package"); fi
    done < <(printf '%s\n' "${packages[@]}"; cat "$marker")
    if ((${#known[@]})); then
        "${apt[@]}" purge "${known[@]}" >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; return 1; }
    fi
    rm -f "$marker"
}
# Run at exit by desktop-session.sh, after end_session.
on_exit() {
    if [[ -e "$marker" ]]; then remove_packages || true; fi
}

# Installs one package file; what apt brought in besides ours goes to the marker, from its
# list of new packages. Without recommends: the test needs nothing from the network.
install_package() {
    "${apt[@]}" install --no-install-recommends "$(deb_of "$1")" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; exit 1; }
    awk '/^The following NEW packages/ { new = 1; next } new && /^ / { print; next } { new = 0 }' \
        "$work/install.log" | tr ' ' '\n' | grep -v -x -e '' "${packages[@]/#/-e}" >>"$marker" || true
    is_installed "$1" || { echo "apt-get did not install $1:"; cat "$work/install.log"; exit 1; }
}

# The program on a private desktop with a session bus and the accessibility bus, over which
# alert-text.py reads the message boxes. Only the quick-search box is ticked, and the
# several-sites alert is off.
start_program() {
    # The files of the previous run's servers would be taken for this run's.
    rm -f "$work/display" "$work/bus"
    start_session
    start_buses_for_accessibility
    printf "[Tilmora]\nLugnet Popup=True\nDon't Show Alert=True\n" >"$XDG_CONFIG_HOME/Tilmora/Settings.ini"
    /usr/bin/tilmora >"$work/tilmora.log" 2>&1 &
    session_pids+=($!)
    window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
    activate_window "$window"
    xdotool type --delay 20 "6020"
    xdotool key Return
}

if [[ -e "$marker" ]]; then remove_packages; fi
touch "$marker"
use_scratch_home
mkdir -p "$XDG_CONFIG_HOME/Tilmora"
register_browser "$recorder %u"
export TILMORA_BROWSER_RECORD="$work/launches"
# The quick search's page must not reach out to the real site: a proxy that refuses everything.
use_web_engine_flags 127.0.0.1:9

# The program alone: everything but the quick search works, and its box says why it does not.
install_package tilmora
! is_installed tilmora-quicksearch || fail "tilmora-quicksearch came with tilmora"
start_program
text=$(/usr/bin/python3 "$here/alert-text.py" Tilmora) || fail "no message box"
[[ "$text" == "The quick-search popup is not installed. Install the package tilmora-quicksearch to use it." ]] ||
    fail "unexpected message: $text"
box=$(wait_for_window "Tilmora") || fail "no window of the message box"
activate_window "$box"
xdotool key Return
# No click reaches the boxes: their accessible toggle action ticks them, which clears the
# quick-search box, and Enter searches both sites.
/usr/bin/python3 "$here/toggle-boxes.py" tilmora Brickset Peeron || fail "the boxes could not be toggled"
activate_window "$window"
xdotool key Return
# Each record: the field count, the stub's own path, then the address, each ended by a NUL.
printf '2\0%s\0%s\0' "$recorder" "http://www.brickset.com/search.aspx?Query=6020" \
    "$recorder" "http://www.peeron.com/cgi-bin/invcgis/psearch?query=6020" >"$work/expected"
holds_expected() { [[ -f "$work/launches" && $(stat -c %s "$work/launches") -ge $(stat -c %s "$work/expected") ]]; }
wait_until 30 holds_expected || fail "the sites ticked over the accessibility bus were not both opened"
cmp "$work/expected" "$work/launches" || fail "unexpected launches: $(tr '\0' ' ' <"$work/launches")"
end_session

# With the helper, the popup opens.
install_package tilmora-quicksearch
start_program
wait_for_window "Tilmora - Lugnet Set Popup" >/dev/null || fail "no quick-search window"
end_session

# Purged, not only removed: nothing the packages held stays, nor any configuration of them.
dpkg -L "${packages[@]}" | grep -v -x '/\.' >"$work/owned"
cp "$marker" "$work/added"
remove_packages
fail=0
for package in "${packages[@]}"; do
    ! is_known "$package" || { echo "still known to dpkg: $package"; fail=1; }
done
while read -r package; do
    ! is_known "$package" || { echo "still installed: $package, which came with ours"; fail=1; }
done <"$work/added"
while read -r path; do
    [[ -e "$path" || -L "$path" ]] || continue
    # A folder that other packages have files in too, such as /usr/share/man/man1, stays.
    if [[ -d "$path" && ! -L "$path" ]] && dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
    echo "left behind: $path"
    fail=1
done <"$work/owned"
exit "$fail"

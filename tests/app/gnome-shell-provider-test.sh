#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME Shell 43 itself asks Tilmora's search provider: the shell runs headless on Wayland
# with a virtual monitor on a private session bus (and an empty private system bus, without
# which it ends), with the provider's .ini and the desktop entry in a private XDG_DATA_DIRS. A
# tiny test extension turns on the shell's unsafe mode, so that org.gnome.Shell.Eval answers:
# the overview's search gets a query, the default result is activated, then the provider's
# icon launches the search in Tilmora's window. The provider's calls, as the bus shows them,
# and the recording browser's addresses judge it, not the shell's exit status (it sometimes
# crashes when it is ended). With SCREENSHOT set, the overview with Tilmora's result is saved
# there through org.gnome.Shell.Screenshot.
# Usage: gnome-shell-provider-test.sh TILMORA RECORDING_BROWSER SEARCH_PROVIDER_INI
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$(readlink -f "$1")
recorder=$(readlink -f "$2")
provider_ini=$3
source "$here/../support/desktop-session.sh"
name=io.github.tilmora.Tilmora
command -v gnome-shell >/dev/null || fail "gnome-shell is not installed (package gnome-shell)"

# Everything the shell and the services its bus starts write goes into the scratch home: set
# before the session bus, which starts those services with its own environment.
use_scratch_home
register_browser "$recorder %u"
export TILMORA_BROWSER_RECORD="$work/launches"
mkdir -p "$XDG_CONFIG_HOME/Tilmora"
printf '[Tilmora]\nBrickset=True\nPeeron=True\n' >"$XDG_CONFIG_HOME/Tilmora/Settings.ini"
data="$work/data"
mkdir -p "$data/gnome-shell/search-providers" "$data/applications" "$data/icons/hicolor/scalable/apps"
cp "$here/../../data/icons/tilmora.svg" "$data/icons/hicolor/scalable/apps/$name.svg"
cp "$provider_ini" "$data/gnome-shell/search-providers/$name.search-provider.ini"
printf '[Desktop Entry]\nType=Application\nName=Tilmora\nIcon=%s\nExec=%s\nDBusActivatable=true\n' \
    "$name" "$program" >"$data/applications/$name.desktop"
export XDG_DATA_DIRS="$data:/usr/share"
extension="$XDG_DATA_HOME/gnome-shell/extensions/unsafe-mode@tilmora.test"
mkdir -p "$extension"
printf '{"uuid": "unsafe-mode@tilmora.test", "name": "Unsafe mode", "description": "Lets tests Eval.", "shell-version": ["43"]}\n' \
    >"$extension/metadata.json"
printf 'function init() {}\nfunction enable() { global.context.unsafe_mode = true; }\nfunction disable() {}\n' \
    >"$extension/extension.js"

# An empty system bus of its own: the shell ends without one, and must not reach the machine's.
printf '%s\n' '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN" "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">' \
    "<busconfig><type>system</type><listen>unix:path=$work/system-bus</listen><auth>EXTERNAL</auth>" \
    '<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy></busconfig>' \
    >"$work/system-bus.conf"
dbus-daemon --config-file="$work/system-bus.conf" --nofork --print-address=3 3>"$work/system-bus-address" \
    >"$work/system-bus.log" 2>&1 &
session_pids+=($!)
wait_for_line "$work/system-bus-address" || fail "no system bus"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system-bus"
start_session_bus
gsettings set org.gnome.shell enabled-extensions "['unsafe-mode@tilmora.test']"
gsettings set org.gnome.shell disable-user-extensions false

# The provider's calls, as the bus carries them to Tilmora.
dbus-monitor --session "type='method_call',destination='$name'" >"$work/calls.log" 2>&1 &
session_pids+=($!)
wait_until 30 grep -q NameAcquired "$work/calls.log" || fail "no bus monitor"

QT_QPA_PLATFORM=offscreen "$program" >"$work/tilmora.log" 2>&1 &
session_pids+=($!)
wait_until 30 bus_name_owned "$name" || fail "Tilmora did not take $name"

unset DISPLAY WAYLAND_DISPLAY
started=$(date +%s%N)
gnome-shell --headless --wayland --no-x11 --virtual-monitor 1280x800 >"$work/gnome-shell.log" 2>&1 &
shell=$!
session_pids+=("$shell")

shell_eval() {
    gdbus call --session --timeout 10 --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null
}
shell_answers() {
    [[ $(shell_eval "global.context.unsafe_mode") == "(true, 'true')" ]]
}
wait_until 60 shell_answers || fail "the shell's Eval does not answer"
called() {
    grep -q "member=$1" "$work/calls.log"
}
echo "step: the shell answers Eval after $((($(date +%s%N) - started) / 1000000)) ms"
shell_eval "Main.overview.show(); Main.overview.searchEntry.set_text('10179')" >/dev/null
wait_until 30 called GetResultMetas || fail "the shell did not ask for the results"
echo "step: the first provider call came $((($(date +%s%N) - started) / 1000000)) ms after the shell's start"
shell_eval "Main.overview.searchEntry.set_text('10179 x')" >/dev/null
wait_until 30 called GetSubsearchResultSet || fail "the shell did not narrow the results"
if [[ -n ${SCREENSHOT:-} ]]; then
    # The banner that unsafe mode brings would cover the results.
    shell_eval "Main.messageTray.hide()" >/dev/null || true
    sleep 1 # the result's row is drawn after the answer; only the picture waits for it
    gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
        --method org.gnome.Shell.Screenshot.Screenshot false false "$SCREENSHOT" >/dev/null || echo "no screenshot"
fi
# What Enter in the search entry does: the default result, the first row.
search_results="Main.overview._overview.controls._searchController._searchResults"
shell_eval "$search_results.activateDefault()" >"$work/activate.log" || true
wait_until 30 called ActivateResult || fail "the shell did not activate Tilmora's result: $(cat "$work/activate.log")"
wait_until 30 holds_addresses "$TILMORA_BROWSER_RECORD" 2 || fail "the activated result searched nothing"
[[ $(recorded_addresses "$TILMORA_BROWSER_RECORD") == \
    "http://www.brickset.com/search.aspx?Query=10179 x"$'\n'"http://www.peeron.com/cgi-bin/invcgis/psearch?query=10179 x" ]] ||
    fail "the activated result: $(recorded_addresses "$TILMORA_BROWSER_RECORD")"

# The provider's icon beside its results: the search in Tilmora's own window.
shell_eval "Main.overview.show(); Main.overview.searchEntry.set_text('6020')" >/dev/null
shell_eval "$search_results._providers.find(p => p.id === '$name.desktop').launchSearch(['6020'], global.get_current_time())" \
    >"$work/launch.log" || true
wait_until 30 called LaunchSearch || fail "the shell did not launch the search: $(cat "$work/launch.log")"
for method in GetInitialResultSet GetResultMetas GetSubsearchResultSet ActivateResult LaunchSearch; do
    grep -q "interface=org.gnome.Shell.SearchProvider2; member=$method" "$work/calls.log" || fail "no $method"
done
echo "all passed"

#!/usr/bin/env bash
# Installs the package that deb-build-test.sh made with apt-get, starts /usr/bin/tilmora on a
# private X server until its main window shows, removes the package and checks that none of
# its files is left. Changes the system, so it needs root; it skips (77) otherwise.
# Usage: deb-install-test.sh OUT   (APP_ID in the environment)
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../support/desktop-session.sh"
source "$here/installed-files.sh"
out=$1

if [[ $(id -u) -ne 0 ]]; then
    # A CI run must not pass without it.
    [[ -z "${CI:-}" ]] || { echo "FAILED: installing the package needs root, and CI runs as root."; exit 1; }
    echo "SKIPPED: installing the package needs root; run the tests as root to include it."
    exit 77
fi
deb=$(readlink -f "$out"/tilmora_*.deb)
[[ -f "$deb" ]] || { echo "no package in $out"; exit 1; }

# One install at a time on this machine, whoever else runs the tests.
exec 9>/tmp/tilmora-package-test.lock
flock 9

# Leaves the machine as it found it: a tilmora package of the user's own is not touched, and
# the packages apt adds for ours go again. The marker lists those while ours is installed, so
# that a run killed midway is cleaned up by the next one.
marker=/var/tmp/tilmora-package-test.installed
is_installed() { [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]; }
# Known to dpkg at all, if only by a configuration left behind.
is_known() { [[ ! $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) =~ ^(not-installed)?$ ]]; }
if is_installed tilmora && [[ ! -e "$marker" ]]; then
    echo "SKIPPED: a tilmora package is installed on this machine; the test would replace it."
    exit 77
fi

work=$(mktemp -d)
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300)
remove_package() {
    local packages=() package
    while read -r package; do
        if is_known "$package"; then packages+=("$package"); fi
    done < <(echo tilmora; cat "$marker")
    if ((${#packages[@]})); then
        "${apt[@]}" purge "${packages[@]}" >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; return 1; }
    fi
    rm -f "$marker"
}
cleanup() {
    end_session
    if [[ -e "$marker" ]]; then remove_package || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

if [[ -e "$marker" ]]; then remove_package; fi
touch "$marker"
"${apt[@]}" install "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
# What apt brought in besides ours, from its list of new packages.
awk '/^The following NEW packages/ { new = 1; next } new && /^ / { print; next } { new = 0 }' \
    "$work/install.log" | tr ' ' '\n' | grep -v -x -e '' -e tilmora >"$work/added" || true
cp "$work/added" "$marker"
is_installed tilmora || { echo "apt-get did not install the package:"; cat "$work/install.log"; exit 1; }

use_scratch_home
start_session
/usr/bin/tilmora >"$work/tilmora.log" 2>&1 &
session_pids+=($!)
wait_for_window "$TILMORA_MAIN_WINDOW_TITLE" >/dev/null || { echo "no main window"; cat "$work/tilmora.log"; exit 1; }
end_session

remove_package
fail=0
# Purged, not only removed: no configuration of it stays known to dpkg either.
if is_known tilmora; then
    echo "the package is still known to dpkg: $(dpkg-query -W -f='${db:Status-Status}' tilmora)"
    fail=1
fi
while read -r package; do
    ! is_known "$package" || { echo "still installed: $package, which came with ours"; fail=1; }
done <"$work/added"
while read -r file; do
    [[ ! -e "/usr/$file" ]] || { echo "left behind: /usr/$file"; fail=1; }
done < <(installed_files)
for folder in /usr/share/tilmora /usr/libexec/tilmora; do
    [[ ! -e "$folder" ]] || { echo "left behind: $folder"; fail=1; }
done
exit "$fail"

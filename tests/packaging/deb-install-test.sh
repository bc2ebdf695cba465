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
    echo "SKIPPED: installing the package needs root; run the tests as root to include it."
    [[ -n "${CI:-}" ]] && exit 1
    exit 77
fi
deb=$(readlink -f "$out"/tilmora_*.deb)
[[ -f "$deb" ]] || { echo "no package in $out"; exit 1; }

# One install at a time on this machine, whoever else runs the tests.
exec 9>/tmp/tilmora-package-test.lock
flock 9

# Leaves the machine as it found it: a tilmora package of the user's own is not touched, and
# what apt adds for ours goes again. The marker tells a package left by a killed run of this test.
marker=/var/tmp/tilmora-package-test.installed
installed_packages() { dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort; }
if [[ $(dpkg-query -W -f='${db:Status-Status}' tilmora 2>/dev/null) == installed && ! -e "$marker" ]]; then
    echo "SKIPPED: a tilmora package is installed on this machine; the test would replace it."
    exit 77
fi

work=$(mktemp -d)
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300)
remove_package() {
    if dpkg-query -W tilmora >/dev/null 2>&1; then
        "${apt[@]}" purge tilmora >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; return 1; }
    fi
    local added
    added=$(comm -13 "$work/before" <(installed_packages) | grep -vx tilmora || true)
    if [[ -n "$added" ]]; then
        # shellcheck disable=SC2086 # one package name a word
        "${apt[@]}" purge $added >>"$work/remove.log" 2>&1 || { cat "$work/remove.log"; return 1; }
    fi
    rm -f "$marker"
}
cleanup() {
    end_session
    if [[ -e "$marker" ]]; then remove_package || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

if [[ -e "$marker" ]]; then
    cp "$marker" "$work/before"
    remove_package
fi
installed_packages >"$work/before"
cp "$work/before" "$marker"
"${apt[@]}" install "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

use_scratch_home
start_session
/usr/bin/tilmora >"$work/tilmora.log" 2>&1 &
session_pids+=($!)
wait_for_window "Tilmora v1.40" >/dev/null || { echo "no main window"; cat "$work/tilmora.log"; exit 1; }
end_session

remove_package
fail=0
status=$(dpkg-query -W -f='${db:Status-Status}' tilmora 2>/dev/null || true)
if [[ -n "$status" && "$status" != not-installed ]]; then
    echo "the package is still there: $status"
    fail=1
fi
if ! diff "$work/before" <(installed_packages) >"$work/packages.diff"; then
    echo "the installed packages differ from before (< gone, > added):"
    cat "$work/packages.diff"
    fail=1
fi
while read -r file; do
    [[ ! -e "/usr/$file" ]] || { echo "left behind: /usr/$file"; fail=1; }
done < <(installed_files)
for folder in /usr/share/tilmora /usr/libexec/tilmora; do
    [[ ! -e "$folder" ]] || { echo "left behind: $folder"; fail=1; }
done
exit "$fail"

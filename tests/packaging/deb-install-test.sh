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
deb=$(echo "$out"/tilmora_*.deb)
[[ -f "$deb" ]] || { echo "no package in $out"; exit 1; }

# One install at a time on this machine, whoever else runs the tests.
exec 9>/tmp/tilmora-package-test.lock
flock 9

work=$(mktemp -d)
apt=(apt-get -y -q -o DPkg::Lock::Timeout=300)
cleanup() {
    end_session
    if [[ $(dpkg-query -W -f='${db:Status-Status}' tilmora 2>/dev/null) == installed ]]; then
        DEBIAN_FRONTEND=noninteractive "${apt[@]}" purge tilmora >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "$deb" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }

use_scratch_home
start_session
/usr/bin/tilmora >"$work/tilmora.log" 2>&1 &
session_pids+=($!)
wait_for_window "Tilmora v1.40" >/dev/null || { echo "no main window"; cat "$work/tilmora.log"; exit 1; }
end_session

DEBIAN_FRONTEND=noninteractive "${apt[@]}" purge tilmora >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log"; exit 1; }
fail=0
status=$(dpkg-query -W -f='${db:Status-Status}' tilmora 2>/dev/null || true)
if [[ -n "$status" && "$status" != not-installed ]]; then
    echo "the package is still there: $status"
    fail=1
fi
while read -r file; do
    [[ ! -e "/usr/$file" ]] || { echo "left behind: /usr/$file"; fail=1; }
done < <(installed_files)
for folder in /usr/share/tilmora /usr/libexec/tilmora; do
    [[ ! -e "$folder" ]] || { echo "left behind: $folder"; fail=1; }
done
exit "$fail"

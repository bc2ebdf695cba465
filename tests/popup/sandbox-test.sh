#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The popup program keeps Chromium's sandbox on for users and turns it off only when it runs
# as root, where Chromium refuses to start with it. Runs the popup program as the tester and,
# when that is root, also as the unprivileged user "nobody"; each time its web engine must
# load a page, its processes started with --no-sandbox exactly when the user is root.
# Usage: sandbox-test.sh TILMORA_POPUP
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
popup=$1
source "$here/../support/desktop-session.sh"
chmod 755 "$work"
start_x_server
use_web_engine_flags

# Runs the popup program as user $1 on a page that cannot load (nothing listens on port 9, so
# no network is used) and prints "sandboxed" or "unsandboxed" from its web engine's processes.
run_as() {
    local user=$1 home="$work/home-$1" out="$work/out-$1" helper as=()
    mkdir -m 0700 "$home"
    chown "$user" "$home"
    [[ $user == "$(id -un)" ]] || as=(setpriv --reuid="$user" --regid="$(id -gn "$user")" --clear-groups)
    # The popup program ends when its standard input does: a pipe that it holds open itself.
    # It checks that its parent is the one named; exec keeps the shell's process, so its
    # parent is the shell's.
    mkfifo "$work/in-$1"
    env HOME="$home" XDG_RUNTIME_DIR="$home" XDG_CONFIG_HOME="$home" XDG_CACHE_HOME="$home" \
        XDG_DATA_HOME="$home" sh -c 'exec "$@" --parent-pid=$PPID http://127.0.0.1:9/' sh \
        "${as[@]}" "$popup" <>"$work/in-$1" >"$out" 2>"$work/err-$1" &
    helper=$!
    session_pids+=("$helper")
    wait_until 30 grep -qx loaded "$out" || { echo "no page as $user" >&2; cat "$work/err-$1" >&2; return 1; }
    if pgrep -P "$helper" | xargs -I{} cat /proc/{}/cmdline | tr '\0' '\n' | grep -qx -- --no-sandbox; then
        echo unsandboxed
    else
        echo sandboxed
    fi
    kill "$helper"
    wait "$helper" 2>/dev/null || true
}

me=$(id -un)
if [[ $(id -u) -eq 0 ]]; then
    # Chromium's sandbox needs user namespaces; where the machine forbids them to ordinary
    # users it cannot start sandboxed at all, which is the machine's limit, not ours.
    if ! setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups unshare --user true 2>/dev/null; then
        echo "skipped: this machine gives ordinary users no user namespaces"
        exit 77
    fi
    [[ $(run_as "$me") == unsandboxed ]] || { echo "the sandbox was not turned off for root"; exit 1; }
    [[ $(run_as nobody) == sandboxed ]] || { echo "the sandbox was off for an ordinary user"; exit 1; }
    echo "sandbox off for root only, on for nobody"
else
    [[ $(run_as "$me") == sandboxed ]] || { echo "the sandbox was off for $me"; exit 1; }
    echo "sandbox on for $me"
fi

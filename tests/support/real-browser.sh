# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers that make Debian's firefox-esr or chromium the default web browser of a
# scratch home (desktop-session.sh's use_scratch_home), kept off the network where it can be,
# and read back what it shows. Source it after desktop-session.sh.

# Where the browser's own programs lie; register_real_browser sets it.
browser_folder=
tab_strip_reader="$(dirname "${BASH_SOURCE[0]}")/tab-strip.py"

# The browser's processes: those of its program that carry this scratch home, and the ones
# in their sessions whose environment is gone. Chromium writes its process titles over the
# environment; its profile's lock names the main process.
own_browser_processes() {
    local environ pid lock sessions=()
    for environ in $(grep -l -s -z -x "HOME=$HOME" /proc/[0-9]*/environ); do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        is_browser_program "$pid" && sessions+=("$(ps -o sid= -p "$pid")")
    done
    lock=$(readlink "$XDG_CONFIG_HOME/chromium/SingletonLock" 2>/dev/null) && is_browser_program "${lock##*-}" &&
        sessions+=("$(ps -o sid= -p "${lock##*-}")")
    for pid in $(printf '%s\n' "${sessions[@]}" | sort -u | xargs -r -n 1 pgrep -s); do
        is_browser_program "$pid" || continue
        grep -q -s -z -x "HOME=$HOME" "/proc/$pid/environ" || ! grep -q -s -z '^HOME=' "/proc/$pid/environ" && echo "$pid"
    done
    return 0
}

is_browser_program() {
    [[ $(readlink "/proc/$1/exe" 2>/dev/null) == "$browser_folder"/* ]]
}

browser_gone() {
    [[ -z "$(own_browser_processes)" ]]
}

# Closes the browser's window as a user does, by the window manager's close keystroke, and
# waits until all of the browser has gone. While it has not, it looks at the screen: a window of
# the browser's beside its main one is a question of its own, answered by its default button
# (Return); its main window still there gets the focus again, Return for a question drawn inside
# it (which X shows as no window of its own), then the keystroke again; no window left means it
# is shutting down, which Firefox's own watchdog ends within a minute and a half. Fails after
# three tries, saying what was on the screen. X11 only: headless weston has no seat to
# send keys from, and a browser ended by a signal leaves a profile that crashed, not a used one.
close_browser() {
    local try windows
    for try in 1 2 3; do
        windows=$(windows_of_class "${browser_folder##*/}")
        if [[ -z $windows ]]; then
            wait_until 90 browser_gone && return 0
            echo "no window of $browser left, but it did not end within 90 s: $(browser_state)"
            return 1
        fi
        if (($(wc -l <<<"$windows") > 1)); then
            echo "try $try: $browser asks: $(window_title "$(tail -n 1 <<<"$windows")"); answering Return"
            activate_window "$(tail -n 1 <<<"$windows")" || { screen_state; return 1; }
            xdotool key --clearmodifiers Return
        else
            activate_window "$windows" || { screen_state; return 1; }
            ((try == 1)) || xdotool key --clearmodifiers Return
            xdotool key --clearmodifiers alt+F4
        fi
        wait_until 20 browser_gone && return 0
        echo "try $try: $browser still running 20 s after the key; $(screen_state)"
    done
    return 1
}

window_title() {
    xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = //p'
}

# What is on the screen and what is left of the browser, for a close that did not come.
screen_state() {
    local active
    active=$(xdotool getactivewindow getwindowname 2>/dev/null) || active="none"
    echo "windows: $(top_level_windows | paste -s -d ';'); the focus: $active; $(browser_state)"
}

browser_state() {
    local pids
    pids=$(own_browser_processes | paste -s -d,)
    echo "the browser's processes: ${pids:-none}${pids:+ ($(ps -o stat=,comm= -p "$pids" | sort | uniq -c | paste -s -d ' '))}"
}

# Ends whatever is left of the browser, at once.
end_browser() {
    local pid
    [[ -n $browser_folder ]] || return 0
    for pid in $(own_browser_processes); do kill -9 "$pid" 2>/dev/null || true; done
    wait_until 30 browser_gone
}

# The starts of the browser's entry so far: each goes through $work/count-start, which notes
# it in $work/browser-starts and becomes the browser, in the same process.
browser_starts() {
    if [[ -e $work/browser-starts ]]; then wc -l <"$work/browser-starts"; else echo 0; fi
}

write_start_counter() {
    printf '#!/bin/sh\necho "$$" >>"%s"\nexec "$@"\n' "$work/browser-starts" >"$work/count-start"
    chmod +x "$work/count-start"
}

# Makes firefox-esr or chromium the handler of http addresses of the scratch home, by its
# installed desktop entry or a private copy of it; fails when the browser is not installed.
# With a proxy, each start of the private entry is counted (browser_starts).
# Firefox gets a profile of its own made beforehand (firefox_profile). With a second
# argument, HOST:PORT, the browser sends every request through that proxy, shows its DevTools
# list (Chromium) or writes its session file every half second (Firefox, from a private copy
# of its installation whose policy says so), and its profile is left for it to make.
register_real_browser() {
    mkdir -p "$XDG_DATA_HOME/applications"
    export XDG_CONFIG_DIRS="$work/system-config" XDG_DATA_DIRS=/usr/share
    local entry
    case "$1" in
    firefox-esr)
        command -v firefox-esr >/dev/null || { echo "firefox-esr is not installed"; return 1; }
        entry=firefox-esr.desktop
        browser_folder=/usr/lib/firefox-esr
        if [[ -z "${2:-}" ]]; then
            firefox_profile || return 1
        else
            private_firefox "$2" || return 1
            write_start_counter
            sed "s|^Exec=/usr/lib/firefox-esr/|Exec=$work/count-start $browser_folder/|" /usr/share/applications/$entry \
                >"$XDG_DATA_HOME/applications/$entry"
        fi
        ;;
    chromium)
        command -v chromium >/dev/null || { echo "chromium is not installed"; return 1; }
        entry=chromium.desktop
        browser_folder=/usr/lib/chromium
        # A private copy of the installed entry: as root Chromium needs --no-sandbox, and the
        # other options keep it from the network and from first-run pages.
        local flags="--no-first-run --no-default-browser-check --disable-background-networking"
        flags+=" --disable-component-update --disable-sync --password-store=basic"
        ((EUID == 0)) && flags+=" --no-sandbox"
        local counter=
        if [[ -n "${2:-}" ]]; then
            flags+=" --proxy-server=$2 --disable-features=HttpsUpgrades --remote-debugging-port=0"
            write_start_counter
            counter="$work/count-start "
        fi
        sed "s|^Exec=/usr/bin/chromium|Exec=$counter/usr/bin/chromium $flags|" /usr/share/applications/$entry \
            >"$XDG_DATA_HOME/applications/$entry"
        ;;
    *) echo "unknown browser $1"; return 1 ;;
    esac
    printf '[Default Applications]\nx-scheme-handler/http=%s\n' "$entry" >"$XDG_CONFIG_HOME/mimeapps.list"
}

# A copy of the installed Firefox (hard links where the file system allows) with a policy
# file of its own: Firefox reads policies only beside its program. The policy sends every
# request through the proxy $1, and keeps plain http addresses as they are, for the
# loopback server speaks no TLS.
private_firefox() {
    local copy="$work/firefox-esr"
    if [[ ! -d $copy ]]; then
        cp -al /usr/lib/firefox-esr "$copy" 2>/dev/null || { rm -rf "$copy" && cp -a /usr/lib/firefox-esr "$copy"; } ||
            { echo "cannot copy /usr/lib/firefox-esr"; return 1; }
        # The installed one is a link to the system's folder; the copy gets a folder of its own.
        rm -rf "$copy/distribution"
        mkdir "$copy/distribution"
    fi
    browser_folder=$copy
    cat >"$copy/distribution/policies.json" <<EOT
{"policies": {
  "Proxy": {"Mode": "manual", "HTTPProxy": "$1", "UseHTTPProxyForAllProtocols": true, "Passthrough": ""},
  "Preferences": {
    "browser.sessionstore.interval": {"Value": 500, "Status": "default"},
    "dom.security.https_first": {"Value": false, "Status": "default"},
    "network.stricttransportsecurity.preloadlist": {"Value": false, "Status": "default"}
  }
}}
EOT
}

# A Firefox profile of its own, with the first-run pages, updates and reports off.
firefox_profile() {
    local profile="$HOME/.mozilla/firefox/tilmora" pref
    mkdir -p "$profile"
    printf '[Profile0]\nName=tilmora\nIsRelative=1\nPath=tilmora\nDefault=1\n\n[General]\nStartWithLastProfile=1\nVersion=2\n' \
        >"$HOME/.mozilla/firefox/profiles.ini"
    # Use that profile rather than making one per installation.
    export MOZ_LEGACY_PROFILES=1
    for pref in '"app.update.auto", false' '"app.normandy.enabled", false' \
        '"browser.shell.checkDefaultBrowser", false' '"browser.startup.homepage_override.mstone", "ignore"' \
        '"browser.aboutwelcome.enabled", false' '"startup.homepage_welcome_url", ""' \
        '"browser.startup.page", 0' '"datareporting.policy.dataSubmissionEnabled", false' \
        '"datareporting.healthreport.uploadEnabled", false' '"toolkit.telemetry.reportingpolicy.firstRun", false' \
        '"browser.safebrowsing.malware.enabled", false' '"browser.safebrowsing.phishing.enabled", false' \
        '"browser.safebrowsing.downloads.enabled", false' '"extensions.update.enabled", false' \
        '"browser.sessionstore.resume_from_crash", false' '"toolkit.startup.max_resumed_crashes", -1' \
        '"extensions.getAddons.cache.enabled", false' '"network.captive-portal-service.enabled", false' \
        '"network.connectivity-service.enabled", false' '"network.dns.disablePrefetch", true' \
        '"network.prefetch-next", false' '"browser.newtabpage.enabled", false' \
        '"browser.region.update.enabled", false' '"media.gmp-manager.updateEnabled", false' \
        '"services.settings.server", "http://127.0.0.1:9/"' '"browser.tabs.warnOnClose", false' \
        '"browser.sessionstore.resume_from_crash", false' '"browser.uitour.enabled", false'; do
        echo "user_pref($pref);"
    done >"$profile/user.js"
    # A user's profile has been used before: its first start, which builds the profile's
    # databases, is not the cold start under test. Headless, the browser exits by itself.
    timeout 60 firefox-esr --headless --screenshot "$work/first-start.png" about:blank \
        >"$work/first-start.log" 2>&1 || { echo "firefox-esr could not start once:"; cat "$work/first-start.log"; return 1; }
}

# Waits until the browser's tab strip holds the addresses of the file $1, $2 times over, in
# order (tab-strip.py); fails, showing the strip, when it does not, or when $3 seconds pass
# without one more of them. Reads only what the browser wrote after the file $4 was made.
tab_strip_holds() {
    case $browser_folder in
    */chromium) "$tab_strip_reader" chromium "$XDG_CONFIG_HOME/chromium/DevToolsActivePort" "$@" ;;
    *) "$tab_strip_reader" firefox "$HOME" "$@" ;;
    esac
}

# Starts the HTTP server program given on 127.0.0.1; sets $host to its "127.0.0.1:PORT" and
# logs the request targets to $work/requests.
start_request_server() {
    "$1" "$work/requests" >"$work/port" 2>"$work/server.log" &
    session_pids+=($!)
    wait_for_line "$work/port" || { echo "the HTTP server did not start"; return 1; }
    host="127.0.0.1:$(cat "$work/port")"
}

# The page requests so far; browsers also ask for icons.
page_requests() {
    grep -v -x '/favicon.ico' "$work/requests" 2>/dev/null || true
}


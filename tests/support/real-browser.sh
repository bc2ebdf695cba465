# Shell helpers that make Debian's firefox-esr or chromium the default web browser of a
# scratch home (desktop-session.sh's use_scratch_home), kept off the network where it can be.
# Source it after desktop-session.sh.

# The browser's processes: those that carry this scratch home.
own_browser_processes() {
    grep -l -s -z -x "HOME=$HOME" /proc/[0-9]*/environ | cut -d/ -f3 || true
}

browser_gone() {
    [[ -z "$(own_browser_processes)" ]]
}

# Waits a little for them to go with the X server, then ends the rest.
end_browser() {
    local pid
    wait_until 5 browser_gone || true
    for pid in $(own_browser_processes); do kill -9 "$pid" 2>/dev/null || true; done
}

# Makes firefox-esr or chromium the handler of http addresses, by its installed desktop entry
# or a private copy of it; fails when the browser is not installed.
register_real_browser() {
    mkdir -p "$XDG_DATA_HOME/applications"
    export XDG_CONFIG_DIRS="$work/system-config" XDG_DATA_DIRS=/usr/share
    local entry
    case "$1" in
    firefox-esr)
        command -v firefox-esr >/dev/null || { echo "firefox-esr is not installed"; return 1; }
        entry=firefox-esr.desktop
        firefox_profile
        ;;
    chromium)
        command -v chromium >/dev/null || { echo "chromium is not installed"; return 1; }
        entry=chromium.desktop
        # A private copy of the installed entry: as root Chromium needs --no-sandbox, and the
        # other options keep it from the network and from first-run pages.
        local flags="--no-first-run --no-default-browser-check --disable-background-networking"
        flags+=" --disable-component-update --disable-sync --password-store=basic"
        ((EUID == 0)) && flags+=" --no-sandbox"
        sed "s|^Exec=/usr/bin/chromium|Exec=/usr/bin/chromium $flags|" /usr/share/applications/chromium.desktop \
            >"$XDG_DATA_HOME/applications/chromium.desktop"
        ;;
    *) echo "unknown browser $1"; return 1 ;;
    esac
    printf '[Default Applications]\nx-scheme-handler/http=%s\n' "$entry" >"$XDG_CONFIG_HOME/mimeapps.list"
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

# The fifteen site boxes in catalogue order.
all_site_boxes=(chkauctionbrick chkbiportal chkbricklink chkbricklinkcat chkbrickset chkbrickshelf chkebay
    chkebayau chkebayde chkebayfr chklego chklugnet chklugnetnews chkmisbi chkpeeron)

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Firefox goals: a private desktop with Firefox ESR as its default browser, the
# local HTTP server that counts its page requests, the launch probe and the query. The desktop
# is Xvfb and openbox, or headless weston where the goal sets bench_display=wayland first; the
# Chromium goals set `bench_browser=chromium` first.
source "$here/../../tests/support/desktop-session.sh"
source "$here/../../tests/support/real-browser.sh"
on_exit() { end_browser; }
use_scratch_home
if [[ ${bench_display:-x11} == wayland ]]; then
    start_wayland_session
else
    start_session
fi
register_real_browser "${bench_browser:-firefox-esr}" >&2
start_request_server "$TILMORA_BUILD/bin/quick-search-server" >&2
probe="$TILMORA_BUILD/bin/tilmora-launch-probe"
printf 'Tilmora 10179' >"$work/query"

now() { date +%s%N; }
# Milliseconds from $1 (ns) until the server has seen $2 page requests in all, or 30 s of polls.
until_requests() {
    local tries=0
    until (($(page_requests | wc -l) >= $2)); do
        ((++tries < 6000)) || { echo "only $(page_requests | wc -l) requests" >&2; exit 1; }
        sleep 0.005
    done
    echo $((($(now) - $1) / 1000000))
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Times a search over all the built-in sites, and over a list of 40, through the system's
// launcher (GIO's default handler, the desktop-entry launch, the wait for each start)
// against the same work without Tilmora: as many bare GIO launches of the same entry
// made here, each waited for until its process ends, and as many `gio open` commands
// one after another. The browser is the recording stub; every part is timed until it
// has recorded every address. Prints, for N of 15 and 40,
//   search.launchN_vs_gio_launch RATIO (goal <= 1.25)
//   search.launchN_vs_gio_open RATIO
// with the medians of the rounds' ratios: the parts of a round run back to
// back, so each ratio is taken under the same load of the machine.

#include "BrowserFixture.h"
#include "browser/SystemBrowserLauncher.h"
#include "search/SearchAddress.h"
#include "search/SearchRun.h"
#include "search/SiteLines.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gio/gdesktopappinfo.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tilmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 31;
const std::string kQuery = "10179 \"Millennium Falcon\" & more";

[[noreturn]] void Fail(const std::string& text) {
    std::fprintf(stderr, "launch bench: %s\n", text.c_str());
    std::exit(1);
}

bool WaitForEnd(int pidfd, int milliseconds) {
    pollfd ended{pidfd, POLLIN, 0};
    return poll(&ended, 1, milliseconds) == 1;
}

// The windows do nothing but wait, as the program's do.
class QuietUi : public SearchUi {
public:
    std::string QueryText() override { return kQuery; }
    void ShowWarning(const Failure&) override { Fail("the search was refused"); }
    void FocusSearchBox() override {}
    MessageAnswer ConfirmMultiSite() override { return MessageAnswer::Yes; }
    void MinimiseMainWindow() override {}
    void OpenQuickSearchPopup(const std::string&) override {}
    bool Ending() const override { return false; }
    void ShowMessage(const Failure&) override { Fail("a launch failed"); }
    void ProcessPendingEvents() override {}
    void FocusMainWindow() override {}
    bool WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) override {
        return WaitForEnd(static_cast<int>(started.process.Get()), static_cast<int>(cap.count()));
    }
    // On a thread of its own, as the program does, so that its cost counts.
    bool RunAside(std::function<void()> work, std::chrono::milliseconds) override {
        std::thread(std::move(work)).join();
        return true;
    }
};

std::vector<std::string> Addresses(const SiteList& sites, const HostTable& hosts) {
    std::vector<std::string> addresses;
    for (const SearchSite& site : sites) {
        addresses.push_back(ComposeSearchAddress(site, kQuery, hosts));
    }
    return addresses;
}

void KeepPidfd(GDesktopAppInfo*, GPid pid, gpointer pidfd) {
    *static_cast<int*>(pidfd) = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

// The reference: GIO's launch of the entry, each start waited for, and nothing else.
void LaunchBare(GDesktopAppInfo* entry, const std::vector<std::string>& addresses) {
    for (const auto& address : addresses) {
        GList one{const_cast<char*>(address.c_str()), nullptr, nullptr};
        int pidfd = -1;
        if (!g_desktop_app_info_launch_uris_as_manager(entry, &one, nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                                       nullptr, KeepPidfd, &pidfd, nullptr)) {
            Fail("GIO could not launch the entry");
        }
        if (pidfd >= 0) {
            WaitForEnd(pidfd, 2000);
            close(pidfd);
        }
    }
}

void GioOpen(const std::vector<std::string>& addresses) {
    for (const auto& address : addresses) {
        const char* argv[] = {"gio", "open", address.c_str(), nullptr};
        gint status = 0;
        if (!g_spawn_sync(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                          nullptr, nullptr, &status, nullptr) ||
            !g_spawn_check_wait_status(status, nullptr)) {
            Fail("gio open failed");
        }
    }
}

double TimeUntilRecorded(const testing_support::BrowserFixture& desktop, std::size_t count,
                         const std::function<void()>& launch) {
    desktop.ClearLaunches();
    const auto start = Clock::now();
    launch();
    if (!desktop.WaitForLaunches(count)) {
        Fail("the browser did not record every launch");
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    if (desktop.RecordedLaunches().size() != count) {
        Fail("the browser recorded more launches than were made");
    }
    return elapsed.count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The built-in sites and then the user's, up to `count` in all; "http", as `gio open` of the
// stub, which handles that scheme alone, needs.
SiteList SitesUpTo(std::size_t count) {
    std::vector<SiteLine> lines;
    for (const SearchSite& site : BuiltInSites()) {
        lines.push_back(LineOfSite(site));
    }
    while (lines.size() < count) {
        const std::string n = std::to_string(lines.size() + 1);
        lines.push_back({"Site " + n, "http://site" + n + ".example/search?q=%s"});
    }
    lines.resize(count);
    return ReadSiteLines(lines, {}).sites;
}

// A search over `count` sites against the bare launches and `gio open` of its addresses.
void Measure(const testing_support::BrowserFixture& desktop, GDesktopAppInfo* entry, std::size_t count) {
    SearchSelection selection;
    selection.SetSites(SitesUpTo(count));
    CheckAllSites(selection);
    QuietUi ui;
    const std::unique_ptr<UrlLauncher> launcher = MakeSystemBrowserLauncher();
    const HostTable hosts;
    const std::vector<std::string> addresses = Addresses(selection.Sites(), hosts);

    std::vector<double> searches, bare, opens, bareRatios, openRatios;
    // Round 0 warms the caches (GIO's, the stub's pages) for all and is not counted.
    for (int round = 0; round <= kRounds; ++round) {
        const double search = TimeUntilRecorded(desktop, count, [&] {
            RunSearch({selection, ui, *launcher, hosts});
        });
        const double launch = TimeUntilRecorded(desktop, count, [&] { LaunchBare(entry, addresses); });
        const double open = TimeUntilRecorded(desktop, count, [&] { GioOpen(addresses); });
        if (round > 0) {
            searches.push_back(search);
            bare.push_back(launch);
            opens.push_back(open);
            bareRatios.push_back(search / launch);
            openRatios.push_back(search / open);
        }
    }
    std::fprintf(
        stderr,
        "launch bench: search of %zu sites %.1f ms, %zu bare GIO launches %.1f ms, %zu gio open %.1f ms "
        "(medians of %d)\n",
        count, Median(searches), count, Median(bare), count, Median(opens), kRounds);
    std::printf("search.launch%zu_vs_gio_launch %.2f (goal <= 1.25)\n", count, Median(bareRatios));
    std::printf("search.launch%zu_vs_gio_open %.2f\n", count, Median(openRatios));
}

int Run() {
    testing_support::BrowserFixture desktop;
    const std::string entryPath = desktop.RegisterRecordingBrowser().string();
    desktop.ApplyToThisProcess();
    GDesktopAppInfo* entry = g_desktop_app_info_new_from_filename(entryPath.c_str());
    if (entry == nullptr) {
        Fail("cannot read the stub's desktop entry");
    }
    // The built-in list, and a list of the user's as long as the settings file is meant to hold.
    Measure(desktop, entry, BuiltInSites().size());
    Measure(desktop, entry, 40);
    g_object_unref(entry);
    return 0;
}

} // namespace
} // namespace tilmora

int main() {
    return tilmora::Run();
}

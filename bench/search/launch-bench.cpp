// Times a search over all fifteen sites through the system's launcher (GIO's
// default handler, the command line, the detached start) against fifteen bare
// posix_spawn calls of the same recording browser with the same addresses. Both
// are timed until the browser has recorded all fifteen launches. Prints
//   search.launch15_vs_spawn RATIO (goal <= 1.5)
// with the median of the rounds' ratios: the parts of a round run back to
// back, so each ratio is taken under the same load of the machine. A third
// reference, the bare spawns each in a session of its own as the launcher starts
// the browser, shows how much of the ratio is the kernel's price of a new session
// (with scheduler autogroups, a task group per session) rather than the launcher's.

#include "BrowserFixture.h"
#include "SearchAddress.h"
#include "SearchRun.h"
#include "SystemBrowserLauncher.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace tilmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 61;
const std::string kQuery = "10179 \"Millennium Falcon\" & more";

// The windows do nothing: the launcher's own cost is what is measured.
class QuietUi : public SearchUi {
public:
    std::string QueryText() override { return kQuery; }
    void ShowWarning(const std::string& text) override { Fail(text); }
    void FocusSearchBox() override {}
    MessageAnswer ConfirmMultiSite() override { return MessageAnswer::Yes; }
    void MinimiseMainWindow() override {}
    void OpenQuickSearchPopup(const std::string&) override {}
    void ShowMessage(const std::string& text) override { Fail(text); }
    void ProcessPendingEvents() override {}
    void FocusMainWindow() override {}

private:
    static void Fail(const std::string& text) {
        std::fprintf(stderr, "launch bench: %s\n", text.c_str());
        std::exit(1);
    }
};

std::vector<std::string> Addresses(const HostTable& hosts) {
    std::vector<std::string> addresses;
    for (std::size_t row = 0; row < kWebSiteRowCount; ++row) {
        addresses.push_back(ComposeSearchAddress(SiteCatalogue()[row], kQuery, hosts));
    }
    return addresses;
}

// The reference: what starting the browser costs with nothing around it.
// The children are reaped after the clock has stopped.
void SpawnBare(const std::string& browser, const std::vector<std::string>& addresses,
               std::vector<pid_t>& children, short flags = 0) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, flags);
    for (const auto& address : addresses) {
        char* argv[] = {const_cast<char*>(browser.c_str()), const_cast<char*>(address.c_str()), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, browser.c_str(), nullptr, &attributes, argv, environ) != 0) {
            std::perror("posix_spawn");
            std::exit(1);
        }
        children.push_back(child);
    }
    posix_spawnattr_destroy(&attributes);
}

double TimeUntilRecorded(const BrowserFixture& desktop, const std::function<void()>& launch) {
    desktop.ClearLaunches();
    const auto start = Clock::now();
    launch();
    if (!desktop.WaitForLaunches(kWebSiteRowCount)) {
        std::fprintf(stderr, "launch bench: the browser did not record every launch\n");
        std::exit(1);
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    if (desktop.RecordedLaunches().size() != kWebSiteRowCount) {
        std::fprintf(stderr, "launch bench: the browser recorded more launches than were made\n");
        std::exit(1);
    }
    return elapsed.count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Run() {
    BrowserFixture desktop;
    desktop.RegisterRecordingBrowser();
    desktop.ApplyToThisProcess();

    SearchSelection selection;
    CheckAllSites(selection);
    QuietUi ui;
    SystemBrowserLauncher launcher;
    const HostTable hosts = HostTable::BuiltIn();
    const std::vector<std::string> addresses = Addresses(hosts);
    const std::string browser = BrowserFixture::RecordingBrowser();

    std::vector<double> searches;
    std::vector<double> spawns;
    std::vector<double> sessionSpawns;
    std::vector<double> ratios;
    std::vector<double> sessionRatios;
    std::vector<pid_t> children;
    // Round 0 warms the caches (GIO's, the browser's pages) for both and is not counted.
    for (int round = 0; round <= kRounds; ++round) {
        const double search = TimeUntilRecorded(desktop, [&] {
            RunSearch({selection, ui, launcher, hosts});
        });
        const double spawn = TimeUntilRecorded(desktop, [&] { SpawnBare(browser, addresses, children); });
        const double sessionSpawn =
            TimeUntilRecorded(desktop, [&] { SpawnBare(browser, addresses, children, POSIX_SPAWN_SETSID); });
        for (const pid_t child : children) {
            waitpid(child, nullptr, 0);
        }
        children.clear();
        if (round > 0) {
            searches.push_back(search);
            spawns.push_back(spawn);
            sessionSpawns.push_back(sessionSpawn);
            ratios.push_back(search / spawn);
            sessionRatios.push_back(search / sessionSpawn);
        }
    }
    std::fprintf(
        stderr,
        "launch bench: search of 15 sites %.2f ms, 15 bare spawns %.2f ms, 15 bare spawns in sessions "
        "of their own %.2f ms (medians of %d); search against the latter %.2f\n",
        Median(searches), Median(spawns), Median(sessionSpawns), kRounds, Median(sessionRatios));
    std::printf("search.launch15_vs_spawn %.2f (goal <= 1.5)\n", Median(ratios));
    return 0;
}

} // namespace
} // namespace tilmora

int main() {
    return tilmora::Run();
}

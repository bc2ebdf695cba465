// SPDX-License-Identifier: GPL-3.0-or-later
// The launch's wait for a browser's first window, on a private X server: the
// stand-in browser shows its window, and only then takes addresses, 4 seconds
// after its start, longer than a clock-based wait would allow; the next address
// follows as long again after the window, the time a browser takes to begin with
// its first.

#include "BrowserFixture.h"
#include "TestApplication.h"
#include "XvfbServer.h"
#include "browser/SystemBrowserLauncher.h"
#include "search/SearchAddress.h"
#include "search/SiteCatalogue.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tilmora {
namespace {

constexpr int kWindowAfterMilliseconds = 4000;

struct Feedback {
    const char* name;
    const char* entryKeys;
};

// With startup notification the stand-in's "remove" message ends the wait;
// without, its window in the root's children does.
const Feedback kFeedbacks[] = {{"StartupNotification", "StartupNotify=true\n"}, {"NewWindow", ""}};

class BrowserWaitTest : public UiTest, public testing::WithParamInterface<Feedback> {
public:
    static void SetUpTestSuite() {
        static testing_support::XvfbServer xvfb;
        qputenv("DISPLAY", xvfb.Display().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        EnsureTestApplication();
        // GIO reads the desktop's folders once per process: one desktop serves every test.
        desktop = std::make_unique<testing_support::BrowserFixture>();
        desktop->ApplyToThisProcess();
    }
    static void TearDownTestSuite() { desktop.reset(); }

    void TearDown() override {
        // Ends the running stand-in.
        const std::string quit = "TILMORA_BROWSER_RECORD='" + desktop->RecordFile().string() + "' '" +
                                 testing_support::BrowserFixture::StandInBrowser() + "' quit";
        EXPECT_EQ(std::system(quit.c_str()), 0);
        UiTest::TearDown();
    }

    // The times file's events in its order: "start" or "shown", and when.
    static std::vector<std::pair<std::string, std::int64_t>> Times() {
        std::ifstream in(desktop->RecordFile().string() + ".times");
        std::vector<std::pair<std::string, std::int64_t>> times;
        for (std::pair<std::string, std::int64_t> event; in >> event.first >> event.second;) {
            times.push_back(event);
        }
        return times;
    }

    static inline std::unique_ptr<testing_support::BrowserFixture> desktop;
};

// Searches every built-in site into the stand-in, not running, with a launch wait of `bound`;
// checks they reached it in order, and that the second start followed the window by as long
// again as the window took.
void ExpectTheNextStartAsLongAgainAfterTheWindow(const Feedback& feedback, std::chrono::milliseconds bound) {
    auto& desktop = BrowserWaitTest::desktop;
    desktop->ClearLaunches();
    // A stand-in browser that is not running, as after its start had never been.
    for (const char* file : {".times", ".lock"}) {
        std::filesystem::remove(desktop->RecordFile().string() + file);
    }
    desktop->RegisterBrowser("env TILMORA_STANDIN_WINDOW_AFTER=" + std::to_string(kWindowAfterMilliseconds) +
                                 " " + testing_support::BrowserFixture::StandInBrowser() + " %u",
                             "tilmora-test-browser.desktop", feedback.entryKeys);
    QTemporaryDir folder;
    SettingsFiles files{folder.filePath("Settings.ini").toStdString(),
                        folder.filePath("Default.ini").toStdString()};
    SearchSelection selection;
    const std::unique_ptr<UrlLauncher> launcher = MakeSystemBrowserLauncher(bound);
    const HostTable hosts;
    struct NoPopup : PopupOpener {
        void OpenQuickSearchPopup(const std::string&) override {}
    } popup;
    MainWindow window(MainWindowParts{selection, files, *launcher, hosts, popup, CommonLayoutFactor()});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // After the window has read its settings.
    CheckAllSites(selection);
    SetBoxValue(selection, kChkDontShow, 1);
    auto& query = *window.findChild<QLineEdit*>("txtsearch");
    query.setFocus();
    QTest::keyClicks(&query, "10179");
    QTest::keyClick(&query, Qt::Key_Return);

    ASSERT_TRUE(desktop->WaitForLaunches(BuiltInSites().size()));
    std::vector<std::vector<std::string>> expected;
    for (const SearchSite& site : BuiltInSites()) {
        expected.push_back({ComposeSearchAddress(site, "10179", hosts)});
    }
    EXPECT_EQ(desktop->RecordedLaunches(), expected);

    // The second start follows the window by as long again as the window took: the wait is
    // set by the window, not by a clock. The launch's own start lies before the stand-in's,
    // so the gap may be longer by that, but not by a second window's time.
    const auto times = BrowserWaitTest::Times();
    ASSERT_GE(times.size(), 3U);
    EXPECT_EQ(times[0].first, "start");
    ASSERT_EQ(times[1].first, "shown");
    EXPECT_EQ(times[2].first, "start");
    const std::int64_t windowTook = times[1].second - times[0].second;
    const std::int64_t gap = times[2].second - times[1].second;
    EXPECT_GE(gap, windowTook) << "the next start came " << gap / 1000000 << " ms after a window that took "
                               << windowTook / 1000000 << " ms";
    EXPECT_LT(gap, 2 * windowTook) << "the next start came " << gap / 1000000
                                   << " ms after a window that took " << windowTook / 1000000 << " ms";
}

TEST_P(BrowserWaitTest, EverySiteReachesTheBrowserInOrderOnceItsWindowIsUp) {
    ExpectTheNextStartAsLongAgainAfterTheWindow(GetParam(), kReadyWait);
}

// A window that comes after half the bound: the bound may not cut the settle short, nor count
// as a wait with no sign, after which the rest would go out at once.
TEST_P(BrowserWaitTest, ASettleBeyondTheBoundRunsItsCourse) {
    ExpectTheNextStartAsLongAgainAfterTheWindow(GetParam(),
                                                std::chrono::milliseconds(kWindowAfterMilliseconds * 3 / 2));
}

INSTANTIATE_TEST_SUITE_P(Feedbacks, BrowserWaitTest, testing::ValuesIn(kFeedbacks),
                         [](const auto& feedback) { return std::string(feedback.param.name); });

} // namespace
} // namespace tilmora

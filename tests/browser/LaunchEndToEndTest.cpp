// SPDX-License-Identifier: GPL-3.0-or-later
// Searches through the real launcher, GIO and process start to the recording
// browser; only the windows are stood in for (launch-probe.cpp).

#include "BoxSites.h"
#include "BrowserFixture.h"
#include "search/SearchAddress.h"
#include "search/SiteCatalogue.h"

#include <algorithm>
#include <functional>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tilmora {
namespace {

using Launches = std::vector<std::vector<std::string>>;
using Boxes = std::vector<std::string>;

const std::string kNoBrowser = "NoBrowser";

// Builds the null-terminated array that a spawn call expects. The pointers lead into the given
// strings, so those must outlive the result and stay unchanged while it is used.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

// Runs the probe in the fixture's desktop, or in `environment` when given;
// returns the messages it showed. `options` go to the probe first.
std::vector<std::string> Search(const testing_support::BrowserFixture& desktop, const std::string& query,
                                const Boxes& boxes, std::vector<std::string> options = {},
                                std::vector<std::string> environment = {}) {
    desktop.WriteFile("query", query);
    std::vector<std::string> arguments{TILMORA_LAUNCH_PROBE};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back((desktop.Root() / "query").string());
    arguments.insert(arguments.end(), boxes.begin(), boxes.end());
    if (environment.empty()) {
        environment = desktop.Environment();
    }
    auto argv = Pointers(arguments);
    auto envp = Pointers(environment);
    gchar* output = nullptr;
    gint status = 0;
    GError* error = nullptr;
    const bool ran = g_spawn_sync(nullptr, argv.data(), envp.data(), G_SPAWN_DEFAULT, nullptr, nullptr,
                                  &output, nullptr, &status, &error);
    EXPECT_TRUE(ran) << (error != nullptr ? error->message : "");
    EXPECT_TRUE(ran && g_spawn_check_wait_status(status, nullptr)) << "the probe failed";
    std::vector<std::string> messages;
    std::istringstream lines(output != nullptr ? output : "");
    for (std::string line; std::getline(lines, line);) {
        messages.push_back(line.substr(line.find(": ") + 2));
    }
    g_free(output);
    if (error != nullptr) {
        g_error_free(error);
    }
    return messages;
}

// What the browser should have been given: one address per ticked box, in catalogue order.
Launches ExpectedLaunches(const std::string& query, const Boxes& boxes) {
    Launches launches;
    for (const SearchSite& row : testing_support::BoxSites()) {
        if (std::find(boxes.begin(), boxes.end(), row.boxName) != boxes.end()) {
            launches.push_back({ComposeSearchAddress(row, query, HostTable())});
        }
    }
    return launches;
}

Boxes AllSites() {
    Boxes boxes;
    for (const SearchSite& site : BuiltInSites()) {
        boxes.emplace_back(site.boxName);
    }
    return boxes;
}

// Ticked out of catalogue order on purpose; rows with and without a suffix.
const Boxes kBoxes{"chkpeeron", "chkauctionbrick", "chkebayde", "chkbricklink"};

TEST(LaunchEndToEnd, EveryAddressReachesTheBrowserByteForByteInCatalogueOrder) {
    const char* const queries[] = {
        "10179",          "  x wing  fighter ", R"(say "hi" "")",        R"(C:\sets\ and \\server\share\)",
        R"(a\"b\\"c\\\)", "a&b#c%20d?e=f;g|h",  "Café Über ブロック Ωµ", "\t$HOME `x` 'y' %u %1",
    };
    testing_support::BrowserFixture desktop;
    desktop.RegisterRecordingBrowser();
    for (const std::string query : queries) {
        desktop.ClearLaunches();
        EXPECT_EQ(Search(desktop, query, kBoxes), std::vector<std::string>{}) << query;
        EXPECT_EQ(desktop.RecordedLaunches(), ExpectedLaunches(query, kBoxes)) << query;
    }
}

// What `gio open ADDRESS` gives the stub in the same desktop.
Launches GioOpen(const testing_support::BrowserFixture& desktop, const std::string& address) {
    std::vector<std::string> arguments{"gio", "open", address};
    std::vector<std::string> environment = desktop.Environment();
    auto argv = Pointers(arguments);
    auto envp = Pointers(environment);
    gint status = 0;
    EXPECT_TRUE(g_spawn_sync(nullptr, argv.data(), envp.data(), G_SPAWN_SEARCH_PATH_FROM_ENVP, nullptr,
                             nullptr, nullptr, nullptr, &status, nullptr) &&
                g_spawn_check_wait_status(status, nullptr))
        << "gio open failed";
    EXPECT_TRUE(desktop.WaitForLaunches(1));
    return desktop.RecordedLaunches();
}

TEST(LaunchEndToEnd, EveryExecFormStartsWhatGioOpenStarts) {
    const std::string stub = testing_support::BrowserFixture::RecordingBrowser();
    struct Case {
        const char* form;
        std::string exec;
        std::string moreKeys = "";
    };
    const Case cases[] = {
        {"plain", stub + " %u"},
        {"env assignment", "env TILMORA_EXEC_VARIABLE=from-exec " + stub + " %u"},
        {"options", stub + " --new-window -P default %u"},
        {"quoted argument with a space", "\"" + stub + "\" \"--title=My Browser\" %u"},
        {"sh -c wrapper", "sh -c 'exec \"$0\" --from-sh \"$1\"' " + stub + " %u"},
        {"%U", stub + " %U"},
        {"%%", stub + " 100%% %u"},
        {"%i %c %k", stub + " %i %c %k %u", "Icon=tilmora-web\n"},
        {"flatpak",
         "flatpak run --branch=stable --arch=x86_64 --command=web --file-forwarding org.example.Web "
         "@@u %u @@"},
    };
    const std::string query = "10179 \"x\" & y";
    const Boxes box{"chkbricklink"};
    for (const auto& c : cases) {
        testing_support::BrowserFixture desktop;
        // flatpak stands in by the stub, so its arguments are recorded too.
        std::filesystem::create_symlink(stub, desktop.Root() / "bin/flatpak");
        desktop.RegisterBrowser(c.exec, "tilmora-test-browser.desktop", c.moreKeys);
        EXPECT_EQ(Search(desktop, query, box), std::vector<std::string>{}) << c.form;
        const Launches ours = desktop.RecordedLaunches();
        desktop.ClearLaunches();
        const Launches gio = GioOpen(desktop, ExpectedLaunches(query, box)[0][0]);
        ASSERT_EQ(ours.size(), 1u) << c.form;
        EXPECT_EQ(ours, gio) << c.form;
        EXPECT_NE(std::find(ours[0].begin(), ours[0].end(), ExpectedLaunches(query, box)[0][0]),
                  ours[0].end())
            << c.form;
    }
}

// What GIO's own launch of a list of addresses (g_app_info_launch_uris) starts of the entry,
// in the desktop's environment; `starts` is how many starts to wait for.
Launches GioLaunch(const testing_support::BrowserFixture& desktop, const std::filesystem::path& entry,
                   const std::vector<std::string>& addresses, std::size_t starts) {
    GDesktopAppInfo* app = g_desktop_app_info_new_from_filename(entry.c_str());
    EXPECT_NE(app, nullptr);
    if (app == nullptr) {
        return {};
    }
    GAppLaunchContext* context = g_app_launch_context_new();
    for (const std::string& variable : desktop.Environment()) {
        const std::size_t equals = variable.find('=');
        g_app_launch_context_setenv(context, variable.substr(0, equals).c_str(),
                                    variable.substr(equals + 1).c_str());
    }
    GList* list = nullptr;
    for (auto address = addresses.rbegin(); address != addresses.rend(); ++address) {
        list = g_list_prepend(list, const_cast<char*>(address->c_str()));
    }
    GError* error = nullptr;
    EXPECT_TRUE(g_app_info_launch_uris(G_APP_INFO(app), list, context, &error))
        << (error != nullptr ? error->message : "");
    g_clear_error(&error);
    g_list_free(list);
    g_object_unref(context);
    g_object_unref(app);
    EXPECT_TRUE(desktop.WaitForLaunches(starts));
    // Time for a start more than ours to show.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return desktop.RecordedLaunches();
}

// An entry that takes a list (%U) gets every address in one start, in catalogue order; one
// that takes one (%u) gets a start for each. GIO, handed the same list, starts the same.
TEST(LaunchEndToEnd, ForAListOfAddressesEachExecFormGetsWhatGiosLaunchGivesIt) {
    const std::string query = "10179 \"x\" & y";
    const Launches each = ExpectedLaunches(query, AllSites());
    std::vector<std::string> addresses;
    for (const auto& launch : each) {
        addresses.push_back(launch[0]);
    }
    struct Case {
        const char* field;
        Launches ours;
    };
    const Case cases[] = {{"%U", {addresses}}, {"%u", each}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        testing_support::BrowserFixture desktop;
        const auto entry = desktop.RegisterBrowser(testing_support::BrowserFixture::RecordingBrowser() +
                                                   " --new-tab " + c.field);
        EXPECT_EQ(Search(desktop, query, AllSites()), std::vector<std::string>{});
        Launches ours = desktop.RecordedLaunches();
        for (auto& launch : ours) {
            ASSERT_FALSE(launch.empty());
            EXPECT_EQ(launch.front(), "--new-tab");
            launch.erase(launch.begin());
        }
        EXPECT_EQ(ours, c.ours);
        ours = desktop.RecordedLaunches();
        desktop.ClearLaunches();
        Launches gio = GioLaunch(desktop, entry, addresses, ours.size());
        // GIO starts the one-address starts all at once, so they may record in any order.
        std::sort(ours.begin(), ours.end());
        std::sort(gio.begin(), gio.end());
        EXPECT_EQ(ours, gio);
    }
}

// Where the list is more than one start's arguments may carry (here a large environment takes
// most of the room), it goes in as few starts as fit, in order, each waited for.
TEST(LaunchEndToEnd, AListLongerThanOneStartCarriesIsSplitInOrder) {
    testing_support::BrowserFixture desktop;
    desktop.RegisterBrowser(testing_support::BrowserFixture::RecordingBrowser() + " %U");
    const std::string query(100 * 1024, 'q');
    const auto limit = static_cast<std::size_t>(sysconf(_SC_ARG_MAX));
    std::vector<std::string> environment = desktop.Environment();
    // Each variable within the kernel's limit on one string (128 KiB).
    for (std::size_t part = 0; part < limit / 2 / (100 * 1024); ++part) {
        environment.push_back("TILMORA_LARGE_" + std::to_string(part) + "=" + std::string(100 * 1024, 'e'));
    }
    EXPECT_EQ(Search(desktop, query, AllSites(), {}, environment), std::vector<std::string>{});
    const Launches starts = desktop.RecordedLaunches();
    EXPECT_GE(starts.size(), 2u);
    EXPECT_LT(starts.size(), 15u);
    std::vector<std::string> reached;
    for (const auto& start : starts) {
        reached.insert(reached.end(), start.begin(), start.end());
    }
    std::vector<std::string> addresses;
    for (const auto& launch : ExpectedLaunches(query, AllSites())) {
        addresses.push_back(launch[0]);
    }
    EXPECT_EQ(reached.size(), addresses.size());
    EXPECT_TRUE(reached == addresses) << "the addresses came out of order or changed";
}

TEST(LaunchEndToEnd, BadDesktopsGiveAClearMessageOrTheNextCandidate) {
    const std::string stub = testing_support::BrowserFixture::RecordingBrowser();
    const Boxes boxes{"chkbricklink", "chkpeeron"};
    struct Case {
        const char* what;
        std::function<void(testing_support::BrowserFixture&)> setUp;
        std::string query;
        std::vector<std::string> messageParts; // every message holds them all; none when empty
        std::size_t messages = 1;              // one for the run, or one for each site's start
    };
    const auto mimeapps = [](testing_support::BrowserFixture& desktop, const std::string& handlers) {
        desktop.WriteFile("config/mimeapps.list",
                          "[Default Applications]\nx-scheme-handler/http=" + handlers + "\n");
    };
    const Case cases[] = {
        {"1 MiB query",
         [](testing_support::BrowserFixture& desktop) { desktop.RegisterRecordingBrowser(); },
         std::string(1 << 20, 'q'),
         {"AddressTooLong"},
         2},
        {"no handler at all", [](testing_support::BrowserFixture&) {}, "10179", {kNoBrowser}},
        {"mimeapps names a missing entry",
         [&](testing_support::BrowserFixture& desktop) { mimeapps(desktop, "missing.desktop"); },
         "10179",
         {kNoBrowser}},
        {"next candidate after a missing entry",
         [&](testing_support::BrowserFixture& desktop) {
             desktop.RegisterRecordingBrowser();
             mimeapps(desktop, "missing.desktop;tilmora-test-browser.desktop;");
         },
         "10179",
         {}},
        {"desktop file unreadable",
         [&](testing_support::BrowserFixture& desktop) {
             std::filesystem::create_directories(desktop.DataHome() / "applications/web.desktop");
             mimeapps(desktop, "web.desktop");
         },
         "10179",
         {kNoBrowser}},
        {"desktop file malformed",
         [&](testing_support::BrowserFixture& desktop) {
             desktop.WriteFile("data/applications/web.desktop",
                               "\x01\xff not a desktop entry\n[Desktop\nExec");
             mimeapps(desktop, "web.desktop");
         },
         "10179",
         {kNoBrowser}},
        {"Exec with unbalanced quotes",
         [&](testing_support::BrowserFixture& desktop) { desktop.RegisterBrowser("\"" + stub + " %u"); },
         "10179",
         {kNoBrowser}},
        // GIO counts an entry whose program is not installed as no handler at all.
        {"Exec program missing",
         [](testing_support::BrowserFixture& desktop) { desktop.RegisterBrowser("/nonexistent/web %u"); },
         "10179",
         {kNoBrowser}},
        {"Exec program not executable",
         [](testing_support::BrowserFixture& desktop) {
             desktop.WriteFile("plain", "not a program\n");
             desktop.RegisterBrowser((desktop.Root() / "plain").string() + " %u");
         },
         "10179",
         {kNoBrowser}},
        // Started as `gio open` starts it, though a Windows command line cannot hold its name.
        {"entry path with a double quote",
         [&](testing_support::BrowserFixture& desktop) {
             desktop.RegisterBrowser(stub + " %u", "st\"ub.desktop");
         },
         "10179",
         {}},
    };
    for (const auto& c : cases) {
        testing_support::BrowserFixture desktop;
        c.setUp(desktop);
        const std::vector<std::string> messages = Search(desktop, c.query, boxes);
        if (c.messageParts.empty()) {
            EXPECT_EQ(messages, std::vector<std::string>{}) << c.what;
            EXPECT_EQ(desktop.RecordedLaunches(), ExpectedLaunches(c.query, boxes)) << c.what;
            continue;
        }
        ASSERT_EQ(messages.size(), c.messages) << c.what;
        for (const auto& message : messages) {
            for (const auto& part : c.messageParts) {
                EXPECT_NE(message.find(part), std::string::npos) << c.what << ": " << message;
            }
        }
        EXPECT_EQ(desktop.RecordedLaunches(), Launches{}) << c.what;
    }
}

// Tells the stand-in's running browser to end.
void QuitStandIn(const testing_support::BrowserFixture& desktop) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = desktop.RecordFile().string() + ".socket";
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        EXPECT_EQ(write(fd, "quit", 4), 4);
    }
    close(fd);
}

// A browser that is still starting cannot take the next address: only the
// wait after each start brings every page, cold and warm, and in order where each start
// gives a sign. Without a window to watch, the cold start's only sign is the bound: after
// that one whole wait the other starts go unwaited, each handing its page over on its own,
// so a loaded machine may reorder them, but none is lost.
TEST(LaunchEndToEnd, AStandInBrowserGetsEveryPageInListOrderOnlyWithTheWaits) {
    const std::string query = "10179 x";
    const Launches once = ExpectedLaunches(query, AllSites());
    Launches twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    for (const bool waits : {true, false}) {
        testing_support::BrowserFixture desktop;
        desktop.RegisterBrowser(testing_support::BrowserFixture::StandInBrowser() + " %u");
        const std::vector<std::string> options =
            waits ? std::vector<std::string>{} : std::vector<std::string>{"--no-wait"};
        EXPECT_EQ(Search(desktop, query, AllSites(), options), std::vector<std::string>{}); // cold
        EXPECT_EQ(Search(desktop, query, AllSites(), options), std::vector<std::string>{}); // warm
        EXPECT_TRUE(desktop.WaitForLaunches(twice.size()));
        QuitStandIn(desktop);
        if (waits) {
            const Launches recorded = desktop.RecordedLaunches();
            ASSERT_EQ(recorded.size(), twice.size());
            Launches cold(recorded.begin(), recorded.begin() + static_cast<std::ptrdiff_t>(once.size()));
            const Launches warm(recorded.begin() + static_cast<std::ptrdiff_t>(once.size()), recorded.end());
            Launches expectedCold = once;
            std::ranges::sort(cold);
            std::ranges::sort(expectedCold);
            EXPECT_EQ(cold, expectedCold) << "a cold page lost";
            EXPECT_EQ(warm, once);
        } else {
            EXPECT_NE(desktop.RecordedLaunches(), twice) << "the stand-in lost no page without the waits";
        }
    }
}

TEST(LaunchEndToEnd, WithoutASessionBusNoneIsStarted) {
    testing_support::BrowserFixture desktop;
    desktop.RegisterRecordingBrowser();
    // On X11 GIO would start a bus with dbus-launch; this one only tells.
    const std::filesystem::path calls = desktop.Root() / "dbus-launch-calls";
    desktop.WriteFile("bin/dbus-launch", "#!/bin/sh\necho \"$@\" >> '" + calls.string() + "'\nexit 1\n",
                      true);
    std::filesystem::create_directories(desktop.Root() / "runtime");
    std::vector<std::string> environment;
    for (const auto& variable : desktop.Environment()) {
        if (!variable.starts_with("DBUS_SESSION_BUS_ADDRESS=") && !variable.starts_with("DISPLAY=") &&
            !variable.starts_with("XDG_RUNTIME_DIR=")) {
            environment.push_back(variable);
        }
    }
    environment.push_back("DISPLAY=:65000");
    environment.push_back("XDG_RUNTIME_DIR=" + (desktop.Root() / "runtime").string());
    const Boxes boxes{"chkbricklink", "chkpeeron"};
    EXPECT_EQ(Search(desktop, "10179", boxes, {}, environment), std::vector<std::string>{});
    EXPECT_EQ(desktop.RecordedLaunches(), ExpectedLaunches("10179", boxes));
    EXPECT_FALSE(std::filesystem::exists(calls));
}

} // namespace
} // namespace tilmora

// Searches through the real launcher, GIO and process start to the recording
// browser; only the windows are stood in for (launch-probe.cpp).

#include "BrowserFixture.h"
#include "SearchAddress.h"
#include "SiteCatalogue.h"

#include <functional>
#include <glib.h>
#include <gtest/gtest.h>
#include <sstream>

namespace tilmora {
namespace {

using Launches = std::vector<std::vector<std::string>>;
using Boxes = std::vector<std::string>;

const std::string kNoBrowser = "Unable to open URL. Install browser first!";

// Runs the probe in the fixture's desktop; returns the messages it showed.
std::vector<std::string> Search(const BrowserFixture& desktop, const std::string& query, const Boxes& boxes) {
    desktop.WriteFile("query", query);
    std::vector<std::string> arguments{TILMORA_LAUNCH_PROBE, (desktop.Root() / "query").string()};
    arguments.insert(arguments.end(), boxes.begin(), boxes.end());
    std::vector<std::string> environment = desktop.Environment();
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (auto& s : strings) {
            result.push_back(s.data());
        }
        result.push_back(nullptr);
        return result;
    };
    auto argv = pointers(arguments);
    auto envp = pointers(environment);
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
    for (const SearchSite& row : SiteCatalogue()) {
        if (std::find(boxes.begin(), boxes.end(), row.boxName) != boxes.end()) {
            launches.push_back({ComposeSearchAddress(row, query, HostTable::BuiltIn())});
        }
    }
    return launches;
}

// Ticked out of catalogue order on purpose; rows with and without a suffix.
const Boxes kBoxes{"chkpeeron", "chkauctionbrick", "chkebayde", "chkbricklink"};

TEST(LaunchEndToEnd, EveryAddressReachesTheBrowserByteForByteInCatalogueOrder) {
    const char* const queries[] = {
        "10179",          "  x wing  fighter ", R"(say "hi" "")",        R"(C:\sets\ and \\server\share\)",
        R"(a\"b\\"c\\\)", "a&b#c%20d?e=f;g|h",  "Café Über ブロック Ωµ", "\t$HOME `x` 'y' %u %1",
    };
    BrowserFixture desktop;
    desktop.RegisterRecordingBrowser();
    for (const std::string query : queries) {
        desktop.ClearLaunches();
        EXPECT_EQ(Search(desktop, query, kBoxes), std::vector<std::string>{}) << query;
        EXPECT_EQ(desktop.RecordedLaunches(), ExpectedLaunches(query, kBoxes)) << query;
    }
}

TEST(LaunchEndToEnd, DesktopEntryFormsOpenTheirBrowser) {
    struct Case {
        const char* form;
        std::function<std::string(BrowserFixture&)> exec;
    };
    const Case cases[] = {
        {"plain",
         [](BrowserFixture&) {
             return "\"" + BrowserFixture::RecordingBrowser() + "\" --new-window %u";
         }},
        {"relative name on PATH",
         [](BrowserFixture& desktop) {
             std::filesystem::create_symlink(BrowserFixture::RecordingBrowser(),
                                             desktop.Root() / "bin/webby");
             return std::string("webby %u");
         }},
        {"snap env prefix",
         [](BrowserFixture&) {
             return "env BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/web_web.desktop " +
                    BrowserFixture::RecordingBrowser() + " %u";
         }},
        {"flatpak",
         [](BrowserFixture& desktop) {
             // flatpak itself must not be what runs: it refuses.
             desktop.WriteFile("bin/flatpak", "#!/bin/sh\nexit 3\n", true);
             std::filesystem::create_directories(desktop.DataHome() / "flatpak/exports/bin");
             std::filesystem::create_symlink(BrowserFixture::RecordingBrowser(),
                                             desktop.DataHome() / "flatpak/exports/bin/org.example.Web");
             return std::string("/usr/bin/env flatpak run --branch=stable --arch=x86_64 --command=web "
                                "--file-forwarding org.example.Web @@u %u @@");
         }},
    };
    for (const auto& c : cases) {
        BrowserFixture desktop;
        desktop.RegisterBrowser(c.exec(desktop));
        EXPECT_EQ(Search(desktop, "10179 \"x\"", kBoxes), std::vector<std::string>{}) << c.form;
        EXPECT_EQ(desktop.RecordedLaunches(), ExpectedLaunches("10179 \"x\"", kBoxes)) << c.form;
    }
}

TEST(LaunchEndToEnd, BadDesktopsGiveAClearMessageOrTheNextCandidate) {
    const std::string stub = BrowserFixture::RecordingBrowser();
    const Boxes boxes{"chkbricklink", "chkpeeron"};
    struct Case {
        const char* what;
        std::function<void(BrowserFixture&)> setUp;
        std::string query;
        std::vector<std::string> messageParts; // every message holds them all; none when empty
    };
    const auto mimeapps = [](BrowserFixture& desktop, const std::string& handlers) {
        desktop.WriteFile("config/mimeapps.list",
                          "[Default Applications]\nx-scheme-handler/http=" + handlers + "\n");
    };
    const Case cases[] = {
        {"1 MiB query",
         [](BrowserFixture& desktop) { desktop.RegisterRecordingBrowser(); },
         std::string(1 << 20, 'q'),
         {"Unable to open URL. ", stub, "Argument list too long"}},
        {"no handler at all", [](BrowserFixture&) {}, "10179", {kNoBrowser}},
        {"mimeapps names a missing entry",
         [&](BrowserFixture& desktop) { mimeapps(desktop, "missing.desktop"); },
         "10179",
         {kNoBrowser}},
        {"next candidate after a missing entry",
         [&](BrowserFixture& desktop) {
             desktop.RegisterRecordingBrowser();
             mimeapps(desktop, "missing.desktop;tilmora-test-browser.desktop;");
         },
         "10179",
         {}},
        {"desktop file unreadable",
         [&](BrowserFixture& desktop) {
             std::filesystem::create_directories(desktop.DataHome() / "applications/web.desktop");
             mimeapps(desktop, "web.desktop");
         },
         "10179",
         {kNoBrowser}},
        {"desktop file malformed",
         [&](BrowserFixture& desktop) {
             desktop.WriteFile("data/applications/web.desktop",
                               "\x01\xff not a desktop entry\n[Desktop\nExec");
             mimeapps(desktop, "web.desktop");
         },
         "10179",
         {kNoBrowser}},
        {"Exec with unbalanced quotes",
         [&](BrowserFixture& desktop) { desktop.RegisterBrowser("\"" + stub + " %u"); },
         "10179",
         {kNoBrowser}},
        {"Exec program missing",
         [](BrowserFixture& desktop) { desktop.RegisterBrowser("env A=1 /nonexistent/web %u"); },
         "10179",
         {"Unable to open URL. ", "/nonexistent/web", "No such file or directory"}},
        {"Exec program not executable",
         [](BrowserFixture& desktop) {
             desktop.WriteFile("plain", "not a program\n");
             desktop.RegisterBrowser("env A=1 " + (desktop.Root() / "plain").string() + " %u");
         },
         "10179",
         {"Unable to open URL. ", "/plain", "Permission denied"}},
    };
    for (const auto& c : cases) {
        BrowserFixture desktop;
        c.setUp(desktop);
        const std::vector<std::string> messages = Search(desktop, c.query, boxes);
        if (c.messageParts.empty()) {
            EXPECT_EQ(messages, std::vector<std::string>{}) << c.what;
            EXPECT_EQ(desktop.RecordedLaunches(), ExpectedLaunches(c.query, boxes)) << c.what;
            continue;
        }
        ASSERT_EQ(messages.size(), boxes.size()) << c.what;
        for (const auto& message : messages) {
            for (const auto& part : c.messageParts) {
                EXPECT_NE(message.find(part), std::string::npos) << c.what << ": " << message;
            }
        }
        EXPECT_EQ(desktop.RecordedLaunches(), Launches{}) << c.what;
    }
}

} // namespace
} // namespace tilmora

// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a search through the system's browser launcher as the program does, for
// the end-to-end tests: `tilmora-launch-probe [--host HOST] [--host-of SITE_HOST HOST]
// [--no-wait | --window-wait] [--all-sites] QUERY_FILE [BOX...]` ticks the boxes (every
// built-in site's with --all-sites) and searches for the bytes of QUERY_FILE, with every
// site's host set to HOST when given, and then the addresses naming SITE_HOST to HOST.
// Only the windows are stood in for: each message is printed as one line "message: FAILURE" (Describe), and
// the wait for a started browser polls the process's handle; --window-wait makes it the window's own
// (browserwait/BrowserWait.h), on the session's display, and --no-wait takes the waits away.

#include "FailureDescription.h"
#include "browser/SystemBrowserLauncher.h"
#include "browserwait/BrowserWait.h"
#include "search/SearchAddress.h"
#include "search/SearchRun.h"
#include "search/SiteCatalogue.h"
#include "ui/AsideWork.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <memory>
#include <poll.h>
#include <thread>

namespace tilmora {
namespace {

class ProbeUi : public SearchUi {
public:
    ProbeUi(std::string query, bool wait)
        : query_(std::move(query))
        , wait_(wait) {}
    std::string QueryText() override { return query_; }
    void ShowWarning(const Failure& failure) override { ShowMessage(failure); }
    void FocusSearchBox() override {}
    MessageAnswer ConfirmMultiSite() override { return MessageAnswer::Yes; }
    void MinimiseMainWindow() override {}
    void OpenQuickSearchPopup(const std::string&) override {}
    bool Ending() const override { return false; }
    void ShowMessage(const Failure& failure) override {
        std::cout << "message: " << testing_support::Describe(failure) << std::endl;
    }
    void ProcessPendingEvents() override {}
    void FocusMainWindow() override {}
    bool WaitForProcess(const ProcessStart& started, std::chrono::milliseconds cap) override {
        if (!wait_) {
            return true;
        }
        if (QGuiApplication::instance() != nullptr) {
            return WaitForBrowser(started, cap);
        }
        pollfd ended{static_cast<int>(started.process.Get()), POLLIN, 0};
        return poll(&ended, 1, static_cast<int>(cap.count())) == 1;
    }
    bool RunAside(std::function<void()> work, std::chrono::milliseconds bound) override {
        if (QGuiApplication::instance() != nullptr) {
            return RunAsideWhileAnswering(std::move(work), bound);
        }
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> finished = done->get_future();
        std::thread([work = std::move(work), done] {
            work();
            done->set_value();
        }).detach();
        return finished.wait_for(bound) == std::future_status::ready;
    }

private:
    std::string query_;
    bool wait_;
};

} // namespace
} // namespace tilmora

int main(int argc, char** argv) {
    tilmora::HostTable hosts;
    bool wait = true;
    bool windowWait = false;
    bool allSites = false;
    int next = 1;
    for (; next < argc && std::strncmp(argv[next], "--", 2) == 0; ++next) {
        if (std::strcmp(argv[next], "--no-wait") == 0) {
            wait = false;
        } else if (std::strcmp(argv[next], "--window-wait") == 0) {
            windowWait = true;
        } else if (std::strcmp(argv[next], "--all-sites") == 0) {
            allSites = true;
        } else if (std::strcmp(argv[next], "--host") == 0 && next + 1 < argc) {
            ++next;
            for (const auto& site : tilmora::BuiltInSites()) {
                hosts.Set(tilmora::AddressHost(site.address), argv[next]);
            }
            hosts.Set(tilmora::AddressHost(tilmora::QuickSearchSite().address), argv[next]);
        } else if (std::strcmp(argv[next], "--host-of") == 0 && next + 2 < argc) {
            hosts.Set(argv[next + 1], argv[next + 2]);
            next += 2;
        }
    }
    if (next >= argc) {
        std::cerr << "usage: tilmora-launch-probe [--host HOST] [--host-of SITE_HOST HOST] [--no-wait | "
                     "--window-wait] "
                     "[--all-sites] QUERY_FILE [BOX...]\n";
        return 2;
    }
    std::ifstream in(argv[next], std::ios::binary);
    tilmora::ProbeUi ui(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
                        wait);
    tilmora::SearchSelection selection;
    if (allSites) {
        tilmora::CheckAllSites(selection);
    }
    for (int i = next + 1; i < argc; ++i) {
        tilmora::SetBoxValue(selection, argv[i], 1);
    }
    std::unique_ptr<QGuiApplication> windows;
    if (windowWait) {
        windows = std::make_unique<QGuiApplication>(argc, argv);
    }
    const std::unique_ptr<tilmora::UrlLauncher> launcher = tilmora::MakeSystemBrowserLauncher();
    tilmora::RunSearch({selection, ui, *launcher, hosts});
    return 0;
}

// Runs a search through the system's browser launcher as the program does, for
// the end-to-end tests: `tilmora-launch-probe QUERY_FILE BOX...` ticks the
// boxes and searches for the bytes of QUERY_FILE. Only the windows are stood
// in for: each message is printed as one line "message: TEXT", and pending
// events wait until the recording browser has recorded the launch just made,
// so that the record shows the order in which the browsers were started.

#include "BrowserFixture.h"
#include "SearchRun.h"
#include "SystemBrowserLauncher.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

namespace tilmora {
namespace {

class ProbeUi : public SearchUi {
public:
    explicit ProbeUi(std::string query)
        : query_(std::move(query)) {}
    std::string QueryText() override { return query_; }
    void ShowWarning(const std::string& text) override { ShowMessage(text); }
    void FocusSearchBox() override {}
    MessageAnswer ConfirmMultiSite() override { return MessageAnswer::Yes; }
    void MinimiseMainWindow() override {}
    void OpenQuickSearchPopup(const std::string&) override {}
    void ShowMessage(const std::string& text) override { std::cout << "message: " << text << std::endl; }
    void ProcessPendingEvents() override {
        const char* record = std::getenv("TILMORA_BROWSER_RECORD");
        if (record == nullptr || !WaitForRecordedLaunches(record, ++started_)) {
            std::cout << "message: launch " << started_ << " was not recorded" << std::endl;
        }
    }
    void FocusMainWindow() override {}

private:
    std::string query_;
    std::size_t started_ = 0;
};

} // namespace
} // namespace tilmora

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tilmora-launch-probe QUERY_FILE BOX...\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    tilmora::ProbeUi ui(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    tilmora::SearchSelection selection;
    for (int i = 2; i < argc; ++i) {
        tilmora::SetBoxValue(selection, argv[i], 1);
    }
    tilmora::SystemBrowserLauncher launcher;
    const tilmora::HostTable hosts = tilmora::HostTable::BuiltIn();
    tilmora::RunSearch({selection, ui, launcher, hosts});
    return 0;
}

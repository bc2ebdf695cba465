#include "DefaultBrowserLauncher.h"

#include "InMemoryRegistry.h"

#include <gtest/gtest.h>

namespace tilmora {
namespace {

using Log = std::vector<std::string>;

class RecordingUi : public LauncherUi {
public:
    explicit RecordingUi(Log& log)
        : log_(log) {}
    void ShowMessage(const std::string& text) override { log_.push_back("message: " + text); }
    void ProcessPendingEvents() override { log_.push_back("events"); }
    void FocusMainWindow() override { log_.push_back("focus"); }

private:
    Log& log_;
};

class RecordingStarter : public ProcessStarter {
public:
    explicit RecordingStarter(Log& log)
        : log_(log) {}
    std::optional<std::string> Start(const std::string& commandLine) override {
        log_.push_back("start " + commandLine);
        return failure;
    }
    std::optional<std::string> failure;

private:
    Log& log_;
};

struct Fixture {
    Log log;
    RecordingUi ui{log};
    RecordingStarter starter{log};
    InMemoryRegistry registry;
    DefaultBrowserLauncher launcher{registry, starter};

    void RegisterBrowser(const std::string& command) {
        registry.SetKey(kClassesRoot, "http\\shell\\open\\command", {TextValue("", command)});
    }
};

TEST(LaunchUrl, StartsTheProgramPartWithTheAddressAsOneQuotedArgument) {
    Fixture f;
    f.RegisterBrowser(R"("C:\Browser\b.exe" -osint -url "%1")");
    f.launcher.LaunchUrl(R"(http://h/q?x="a b"&c\)", f.ui);
    EXPECT_EQ(f.log, (Log{R"(start "C:\Browser\b.exe" "http://h/q?x=\"a b\"&c\\")", "events", "focus"}));
}

TEST(LaunchUrl, WithoutABrowserTellsTheUserAndStartsNothing) {
    Fixture f;
    f.RegisterBrowser(R"(C:\browser.exe %1)");
    f.launcher.LaunchUrl("http://h/", f.ui);
    EXPECT_EQ(f.log, (Log{"message: Unable to open URL. Install browser first!"}));
}

TEST(LaunchUrl, ProgramThatCannotStartIsReportedWithItsReason) {
    Fixture f;
    f.RegisterBrowser(R"("/gone/browser" "%1")");
    f.starter.failure = "The program /gone/browser is missing.";
    f.launcher.LaunchUrl("http://h/", f.ui);
    EXPECT_EQ(f.log, (Log{R"(start "/gone/browser" "http://h/")",
                          "message: Unable to open URL. The program /gone/browser is missing."}));
}

TEST(LaunchUrl, LooksTheBrowserUpAfreshForEveryAddress) {
    Fixture f;
    f.RegisterBrowser(R"("/first" "%1")");
    f.launcher.LaunchUrl("http://a/", f.ui);
    f.registry.SetKey(kClassesRoot, "http\\shell\\open\\command", {});
    f.launcher.LaunchUrl("http://b/", f.ui);
    f.RegisterBrowser(R"("/second" "%1")");
    f.launcher.LaunchUrl("http://c/", f.ui);
    EXPECT_EQ(f.log, (Log{R"(start "/first" "http://a/")", "events", "focus",
                          "message: Unable to open URL. Install browser first!",
                          R"(start "/second" "http://c/")", "events", "focus"}));
}

} // namespace
} // namespace tilmora

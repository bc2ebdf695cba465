#include "ProcessStarter.h"

#include "BrowserFixture.h"
#include "WindowsArguments.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>

namespace tilmora {
namespace {

namespace fs = std::filesystem;

TEST(SystemProcessStarter, StartsDetachedInASessionOfItsOwnAndLeavesNoChild) {
    const BrowserFixture folder;
    const fs::path stat = folder.Root() / "stat";
    // A file this program has open, as a settings file or a socket may be, must not reach the browser.
    const int ownFile = open("/dev/null", O_RDONLY);
    ASSERT_GE(ownFile, 0);
    // The started shell writes its process and session IDs (fields 1 and 6),
    // what its standard input is, and whether it holds the file.
    const std::string script =
        "{ cut -d' ' -f1,6 /proc/$$/stat; readlink /proc/$$/fd/0; test -e /proc/$$/fd/" +
        std::to_string(ownFile) + " && echo held || echo closed; } > " + stat.string() + ".part && mv " +
        stat.string() + ".part " + stat.string();
    ASSERT_EQ(MakeSystemProcessStarter()->Start("\"/bin/sh\" \"-c\" " + QuoteWindowsArgument(script)),
              std::nullopt);
    close(ownFile);
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    for (int i = 0; i < 1000 && !fs::exists(stat); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(stat);
    long pid = 0;
    long session = -1;
    std::string input;
    std::string held;
    ASSERT_TRUE(in >> pid >> session >> input >> held);
    EXPECT_EQ(pid, session);
    EXPECT_EQ(input, "/dev/null");
    EXPECT_EQ(held, "closed");
}

TEST(SystemProcessStarter, NamesTheProgramAndTheReasonWhenItCannotStart) {
    const BrowserFixture folder;
    folder.WriteFile("not-a-program", "text\n");
    const std::string notProgram = (folder.Root() / "not-a-program").string();
    struct Case {
        std::string program;
        std::string argument;
        int reason;
    };
    const Case cases[] = {
        {"/nonexistent/browser", "http://h/", ENOENT},
        {notProgram, "http://h/", EACCES},
        {"/bin/true", std::string(1 << 20, 'a'), E2BIG},
    };
    for (const auto& c : cases) {
        const auto failure =
            MakeSystemProcessStarter()->Start("\"" + c.program + "\" " + QuoteWindowsArgument(c.argument));
        ASSERT_TRUE(failure.has_value()) << c.program;
        EXPECT_NE(failure->find(c.program), std::string::npos) << *failure;
        EXPECT_NE(failure->find(std::strerror(c.reason)), std::string::npos) << *failure;
    }
}

} // namespace
} // namespace tilmora

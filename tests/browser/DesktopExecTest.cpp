/*
 * Checks which program is read out of a desktop entry's Exec line when the browser is to be given
 * the address alone. The cases need real executable files, so a temporary folder holds them, and
 * PATH points into it while they run. PATH belongs to the whole process and is put back at the
 * end.
 */
#include "DesktopExec.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace tilmora {
namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the chosen name over the six X characters, so it needs a string that it
        // may change.
        std::string pattern = (fs::temp_directory_path() / "tilmora-exec-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
    void AddProgram(const fs::path& file) const {
        fs::create_directories((path / file).parent_path());
        std::ofstream(path / file) << "#!/bin/sh\n";
        // A newly written file has no execute permission, and a search for programs would pass it
        // over.
        fs::permissions(path / file, fs::perms::owner_all);
    }
    fs::path path;
};

TEST(BrowserProgramOfExec, FindsTheProgramThatTakesTheAddressAlone) {
    const TempFolder home;
    home.AddProgram("user/org.example.Web");
    home.AddProgram("system/org.example.Web");
    home.AddProgram("system/org.example.Other");
    home.AddProgram("bin/webby");
    // A copy, because the text that getenv points to may not survive the setenv below.
    const std::string path = std::getenv("PATH");
    setenv("PATH", (home.path / "bin").c_str(), 1);
    const std::string webby = (home.path / "bin/webby").string();
    const std::vector<std::string> folders{(home.path / "user").string(), (home.path / "system").string()};
    const std::string user = folders[0];
    const std::string system = folders[1];
    struct Case {
        std::string exec;
        std::optional<std::string> program;
    };
    // Wrappers are looked through: env and its assignments give way to the command behind them,
    // and flatpak run to the application's file in one of the folders. The user folder wins when
    // both hold the file, and the system folder is named when neither does, as for
    // org.example.Missing.
    const Case cases[] = {
        {webby + " %u", webby},
        {"\"/opt/My Browser/browser\" --new-window %u", "/opt/My Browser/browser"},
        {"webby -c 'exit 0' %u", webby},
        {"env BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/web.desktop /snap/bin/web %u",
         "/snap/bin/web"},
        {"/usr/bin/env A=1 B=2 webby %U", webby},
        {"env A=1 /usr/bin/flatpak run org.example.Web", user + "/org.example.Web"},
        {"env A=1", std::nullopt},
        {"/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=web --file-forwarding org.example.Web "
         "@@u %u @@",
         user + "/org.example.Web"},
        {"flatpak run org.example.Other %u", system + "/org.example.Other"},
        {"flatpak run org.example.Missing %u", system + "/org.example.Missing"},
        {"flatpak run --branch=stable", std::nullopt},
        {"/opt/browser \"unbalanced %u", std::nullopt},
        {"", std::nullopt},
        {"/nowhere/browser %u", "/nowhere/browser"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BrowserProgramOfExec(c.exec, folders), c.program) << c.exec;
    }
    // The checks above are EXPECT, which go on after a failure, so this line is reached even then.
    setenv("PATH", path.c_str(), 1);
}

} // namespace
} // namespace tilmora

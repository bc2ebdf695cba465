/*
 * Turns an Exec line into the one program to start. The line is split into words by shell rules,
 * an `env` prefix is stepped over, and the word reached decides the rest: `flatpak run` leads to
 * an exported launcher file, anything else to a PATH lookup. The remaining arguments are dropped.
 */
#include "DesktopExec.h"

#include <algorithm>
#include <glib.h>
#include <memory>

namespace tilmora {

namespace {

using Words = std::vector<std::string>;

std::optional<Words> ParseExec(const std::string& exec) {
    gchar** argv = nullptr;
    // Desktop entries quote their Exec line by shell rules; GIO parses it the same way.
    if (!g_shell_parse_argv(exec.c_str(), nullptr, &argv, nullptr)) {
        return std::nullopt;
    }
    Words words(argv, argv + g_strv_length(argv));
    g_strfreev(argv);
    return words;
}

std::string BaseName(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    return path.substr(path.rfind('/') + 1);
}

// Snap packages write `env NAME=value ... program`.
Words::const_iterator PastEnvPrefix(const Words& words) {
    if (words.empty() || BaseName(words.front()) != "env") {
        return words.begin();
    }
    // `env A=1 /snap/bin/x %U` stops at `/snap/bin/x`; a lone `env` gives end(), which the caller
    // must check before dereferencing.
    return std::find_if(words.begin() + 1, words.end(),
                        [](const std::string& word) { return word.find('=') == std::string::npos; });
}

// Expects `word` at `flatpak` with `run` after it, and at least one folder, since the fallback
// reads folders.back(). For `flatpak run --branch=stable org.a.B` the app ID is `org.a.B`.
std::optional<std::string> FlatpakLauncher(Words::const_iterator word, Words::const_iterator end,
                                           const std::vector<std::string>& folders) {
    // `run`, its options, then the app ID.
    const auto appId = std::find_if(word + 2, end, [](const std::string& w) { return !w.starts_with('-'); });
    if (appId == end) {
        return std::nullopt;
    }
    for (const auto& folder : folders) {
        const std::string launcher = folder + "/" + *appId;
        if (g_file_test(launcher.c_str(), G_FILE_TEST_IS_EXECUTABLE)) {
            return launcher;
        }
    }
    // None installed: name the system's, so that the failure to start it says where it was looked for.
    return folders.back() + "/" + *appId;
}

std::string Absolute(const std::string& program) {
    if (g_path_is_absolute(program.c_str())) {
        return program;
    }
    // The found path is allocated by GLib, so g_free releases it; a program not on PATH is
    // returned unchanged.
    const std::unique_ptr<gchar, decltype(&g_free)> found(g_find_program_in_path(program.c_str()), g_free);
    return found ? std::string(found.get()) : program;
}

} // namespace

std::vector<std::string> FlatpakLauncherFolders() {
    return {std::string(g_get_user_data_dir()) + "/flatpak/exports/bin", "/var/lib/flatpak/exports/bin"};
}

std::optional<std::string> BrowserProgramOfExec(const std::string& exec,
                                                const std::vector<std::string>& flatpakFolders) {
    const auto words = ParseExec(exec);
    if (!words) {
        return std::nullopt;
    }
    const auto program = PastEnvPrefix(*words);
    if (program == words->end()) {
        return std::nullopt;
    }
    // The end check comes first, because program[1] may be read only when a word follows.
    if (BaseName(*program) == "flatpak" && program + 1 != words->end() && program[1] == "run") {
        return FlatpakLauncher(program, words->end(), flatpakFolders);
    }
    return Absolute(*program);
}

} // namespace tilmora

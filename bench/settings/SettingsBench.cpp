// SPDX-License-Identifier: GPL-3.0-or-later
// Times a save and a load of the nineteen settings against the least any program must do
// for the same file: one atomic replace, and one read and parse. Prints the medians'
// ratios as goal lines, for an 8-bit file and for a UTF-16 one.
#include "settings/SettingsLoadSave.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tilmora::SearchSelection;
using tilmora::SettingsFiles;

// Measures how long saving and loading the settings take against the bare file work underneath,
// and prints each comparison as a ratio. main stores the folder, saves one settings file through
// the program's own code and derives the UTF-16 copy from it, so both files exist before a
// benchmark reads them. The benchmarks then run in pairs, the program's call against a
// hand-written minimum, once for each encoding. MedianReporter collects their medians by name, and
// main divides them.
class SilentUi : public tilmora::SettingsUi {
public:
    tilmora::MessageAnswer AskSaveOnExit() override { return tilmora::MessageAnswer::No; }
    // A failed save ends the whole bench, so the time of a save that did not work never reaches a
    // median.
    void ShowSaveFailure(const fs::path& file, const tilmora::WriteFailure& failure) override {
        std::fprintf(stderr, "%s could not be saved (%d %s %s)\n", file.c_str(),
                     static_cast<int>(failure.problem), failure.where.c_str(), failure.reason.c_str());
        std::exit(1);
    }
    // On this thread: the bench times the save's own work.
    tilmora::WriteError RunSave(const std::function<tilmora::WriteError()>& save) override { return save(); }
};

// Empty until main assigns it. The benchmarks are registered before main runs but carry only an
// Encoding, so their paths are worked out after the folder is known.
fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// The 8-bit file in the folder, the UTF-16 one in a folder of its own.
enum class Encoding { EightBit, Utf16 };

fs::path FolderOf(Encoding encoding) {
    return encoding == Encoding::Utf16 ? Folder() / "utf16" : Folder();
}

SettingsFiles Files(Encoding encoding) {
    return {FolderOf(encoding) / "Settings.ini", FolderOf(encoding) / "Default.ini"};
}

SearchSelection SavedSelection() {
    SearchSelection selection;
    for (const char* box : {"chkbricklink", "chkbricklinkcat", "chkbrickset", "chkpeeron", "chkmin"}) {
        tilmora::SetBoxValue(selection, box, 1);
    }
    selection.showSaveConfirm = true;
    return selection;
}

// A file that cannot be opened gives an empty string, and a read error ends the loop just as the
// end of the file does, so callers cannot tell these cases from an empty file.
std::string ReadWhole(const fs::path& file) {
    std::string content;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        content.append(buffer, static_cast<std::size_t>(got));
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return content;
}

// Reports through errno, so it has to directly follow the call it judges. It returns only when ok
// is true.
bool Check(bool ok, const char* what) {
    if (!ok) {
        std::perror(what);
        std::exit(1);
    }
    return ok;
}

// Write, flush, rename: the cheapest replacement of a file that a crash cannot tear.
void ReplaceAtomically(const fs::path& file, const std::string& content) {
    // The temporary file lies beside the target, because a rename can replace a file in one step
    // only within one file system.
    const fs::path temporary = fs::path(file).concat(".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(fd >= 0, "open");
    Check(::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()), "write");
    // Flushed before the rename, so that the final name does not come to stand for content that is
    // not yet on the disk. This wait is part of the time measured.
    Check(::fsync(fd) == 0, "fsync");
    Check(::close(fd) == 0, "close");
    Check(::rename(temporary.c_str(), file.c_str()) == 0, "rename");
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Text of blanks alone gives an empty view. Otherwise, for " a \r", first is 1 and the last
    // kept position is 1, so the length is 1 - 1 + 1 = 1 and "a" remains.
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The least a reader of UTF-16 must do before it parses: one pass over the code units.
std::string NarrowUtf16(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() / 2);
    // Starts at 2 to skip the byte order mark and keeps the low byte of each little-endian unit:
    // FF FE 41 00 becomes "A". The high byte is dropped, which suits files from WriteUtf16Copy,
    // where it is zero. An odd last byte is ignored.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        text += bytes[i];
    }
    return text;
}

void WriteUtf16Copy(const fs::path& from, const fs::path& to) {
    std::string bytes = "\xFF\xFE";
    // Each byte becomes one code unit, which is right for ASCII content; a multi-byte UTF-8
    // character would turn into several wrong characters.
    for (const char c : ReadWhole(from)) {
        bytes += c;
        bytes += '\0';
    }
    fs::create_directories(to.parent_path());
    ReplaceAtomically(to, bytes);
}

// One pass over the lines into name and value pairs, as any INI reader must make.
std::vector<std::pair<std::string_view, std::string_view>> Parse(std::string_view content) {
    // The pairs are views into the caller's content, which must outlive them.
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    for (std::size_t at = 0; at < content.size();) {
        // A last line without a newline ends at the content's size. For "a=1\nb=2" the lines end
        // at 3 and 7, and at then becomes 8, past the size of 7, which stops the loop.
        const auto newline = std::min(content.find('\n', at), content.size());
        const std::string_view line = content.substr(at, newline - at);
        at = newline + 1;
        // Splits at the first equals sign, so later ones stay in the value. Lines without one,
        // such as section headings, are passed over.
        if (const auto equals = line.find('='); equals != std::string_view::npos) {
            pairs.emplace_back(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
        }
    }
    return pairs;
}

void SaveCurrentSettings(benchmark::State& state, Encoding encoding) {
    const SearchSelection selection = SavedSelection();
    const SettingsFiles files = Files(encoding);
    SilentUi ui;
    for (auto _ : state) {
        tilmora::SaveCurrentSettings(selection, files, ui);
    }
}

void AtomicReplace(benchmark::State& state, Encoding encoding) {
    // Read once, outside the timed loop, so that only the replacement counts. The target is a file
    // of its own, which leaves the settings file as it is for the load benchmarks.
    const std::string content = ReadWhole(Files(encoding).userFile);
    const fs::path file = FolderOf(encoding) / "Replaced.ini";
    for (auto _ : state) {
        ReplaceAtomically(file, content);
    }
}

void LoadCustomSettings(benchmark::State& state, Encoding encoding) {
    SearchSelection selection;
    const SettingsFiles files = Files(encoding);
    for (auto _ : state) {
        tilmora::LoadCustomSettings(selection, files);
        benchmark::DoNotOptimize(selection);
    }
}

void ReadAndParse(benchmark::State& state, Encoding encoding) {
    const fs::path file = Files(encoding).userFile;
    for (auto _ : state) {
        // Read anew in every iteration, since the load it is compared with also starts from the
        // file. content is declared before pairs and so outlives the views in them.
        const std::string content =
            encoding == Encoding::Utf16 ? NarrowUtf16(ReadWhole(file)) : ReadWhole(file);
        auto pairs = Parse(content);
        benchmark::DoNotOptimize(pairs);
    }
}

// Keeps the median of every benchmark and prints nothing itself.
class MedianReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The library computes medians only over repeated runs, so the bench needs
            // --benchmark_repetitions with at least 2. The key is the registered name, for
            // instance "AtomicReplace/utf16".
            if (run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> medians;
};

// The goal is only printed beside the ratio, not compared with it, so a missed goal does not
// change the exit status.
void PrintGoal(const char* name, double ratio, const char* goal) {
    std::printf("%s %.2f (goal <= %s)\n", name, ratio, goal);
}

} // namespace

BENCHMARK_CAPTURE(SaveCurrentSettings, eight_bit, Encoding::EightBit);
BENCHMARK_CAPTURE(AtomicReplace, eight_bit, Encoding::EightBit);
BENCHMARK_CAPTURE(LoadCustomSettings, eight_bit, Encoding::EightBit);
BENCHMARK_CAPTURE(ReadAndParse, eight_bit, Encoding::EightBit);
BENCHMARK_CAPTURE(SaveCurrentSettings, utf16, Encoding::Utf16);
BENCHMARK_CAPTURE(AtomicReplace, utf16, Encoding::Utf16);
BENCHMARK_CAPTURE(LoadCustomSettings, utf16, Encoding::Utf16);
BENCHMARK_CAPTURE(ReadAndParse, utf16, Encoding::Utf16);

// settings_bench FOLDER [benchmark flags]: FOLDER is where the files are written.
int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, so that the count checked next covers just the
    // program name and FOLDER.
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_bench FOLDER [--benchmark_...]\n");
        return 2;
    }
    Folder() = argv[1];
    SilentUi ui;
    tilmora::SaveCurrentSettings(SavedSelection(), Files(Encoding::EightBit), ui);
    WriteUtf16Copy(Files(Encoding::EightBit).userFile, Files(Encoding::Utf16).userFile);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* encoding : {"eight_bit", "utf16"}) {
        const auto median = [&](const char* name) {
            return reporter.medians[std::string(name) + "/" + encoding];
        };
        // Compared as a std::string, because two char pointers would compare addresses and not
        // text.
        const std::string suffix = encoding == std::string("utf16") ? "_utf16" : "";
        PrintGoal(("settings.save_vs_replace" + suffix).c_str(),
                  median("SaveCurrentSettings") / median("AtomicReplace"), "1.5");
        PrintGoal(("settings.load_vs_parse" + suffix).c_str(),
                  median("LoadCustomSettings") / median("ReadAndParse"), "2");
    }
    return 0;
}

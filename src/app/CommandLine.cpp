#include "app/CommandLine.h"

#include <QCoreApplication>
#include <array>
#include <string_view>

namespace tilmora {

namespace {

// Qt's own options, each with one dash or two, as QGuiApplication and QApplication read
// them; those that take a value take the next argument.
constexpr std::array<std::string_view, 13> kQtOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",      "style",
    "stylesheet"};
constexpr std::array<std::string_view, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <std::size_t N> bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (const std::string_view known : names) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

std::string Sentence(const char* text, std::string_view argument) {
    return QCoreApplication::translate("CommandLine", text)
        .arg(QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())))
        .toStdString();
}

} // namespace

CommandLineChoice ReadCommandLine(int argc, const char* const argv[]) {
    using Action = CommandLineChoice::Action;
    CommandLineChoice choice;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument == "--help") {
            return {Action::Help, {}};
        }
        if (!optionsEnded && argument == "--version") {
            return {Action::Version, {}};
        }
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            return {
                Action::Refuse,
                Sentence(QT_TRANSLATE_NOOP("CommandLine", "tilmora: unexpected argument '%1'"), argument)};
        }
        const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        if (IsOneOf(name, kQtOptionsWithValue) && i + 1 < argc) {
            choice.namesDisplay = choice.namesDisplay || name == "platform" || name == "display";
            ++i;
        } else if (!IsOneOf(name, kQtFlags)) {
            return {
                Action::Refuse,
                Sentence(QT_TRANSLATE_NOOP("CommandLine", "tilmora: unrecognized option '%1'"), argument)};
        }
    }
    return choice;
}

std::string UsageText() {
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: tilmora [OPTION]\n"
               "Search brick collector sites for a set number, name or keyword: type it, tick\n"
               "the sites and press Enter, and Tilmora opens the default web browser once for\n"
               "every ticked site.\n"
               "\n"
               "  --help     show this help and exit\n"
               "  --version  show the version and exit\n"
               "\n"
               "Everything else is chosen in the window; man tilmora lists its keyboard shortcuts.\n")
        .toStdString();
}

} // namespace tilmora

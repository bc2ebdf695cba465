// SPDX-License-Identifier: GPL-3.0-or-later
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
// These stand alone, so the argument after one of them is read on its own: in "-sync --help" the
// second word still asks for the help.
constexpr std::array<std::string_view, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <std::size_t N> bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (const std::string_view known : names) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

// Translates at run time a text that its caller marked with QT_TRANSLATE_NOOP, then puts the
// argument in place of %1. The view's size is passed along, since a view need not end in a zero
// byte.
std::string Sentence(const char* text, std::string_view argument) {
    return QCoreApplication::translate("CommandLine", text)
        .arg(QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())))
        .toStdString();
}

// --search QUERY and --site NAME, or --search=QUERY and --site=NAME: true when `argument`
// is one of them, its value stored and `i` past it; a missing value is a refusal.
bool ReadSearchOption(int argc, const char* const argv[], int& i, CommandLineChoice& choice) {
    const std::string_view argument = argv[i];
    for (const std::string_view option : {std::string_view("--search"), std::string_view("--site")}) {
        std::string value;
        // The size is tested before the index, as a bare "--search" has 8 characters and no
        // character 8. In "--search=10179" that character is the '=' and the value starts at 9.
        // "--search=" passes with an empty value, which RunCommandLineSearch turns down later.
        if (argument.starts_with(option) && argument.size() > option.size() &&
            argument[option.size()] == '=') {
            value = argument.substr(option.size() + 1);
        } else if (argument == option && i + 1 < argc) {
            // The next argument is the value whatever it looks like, so "--search --help" searches
            // for "--help". This leaves `i` on the value, and the caller's loop steps past it.
            value = argv[++i];
        } else if (argument == option) {
            // The result is still true, so the caller has to look at the action to tell a refusal
            // from an option that was read.
            choice.action = CommandLineChoice::Action::Refuse;
            choice.refusal = Sentence(
                QT_TRANSLATE_NOOP("CommandLine", "tilmora: option '%1' requires an argument"), argument);
            return true;
        } else {
            // Neither form fits this name, as with "--sites", so the next name is tried.
            continue;
        }
        if (option == "--search") {
            // A second --search replaces the query of the first, whereas each --site adds to the
            // list.
            choice.query = std::move(value);
            choice.action = CommandLineChoice::Action::Search;
        } else {
            choice.sites.push_back(std::move(value));
        }
        return true;
    }
    return false;
}

} // namespace

// Reads the arguments once from left to right, after the program's name in argv[0]. The first
// --help, --version or refusal returns at once, so "--help --bogus" shows the help and "--bogus
// --help" is refused.
CommandLineChoice ReadCommandLine(int argc, const char* const argv[]) {
    using Action = CommandLineChoice::Action;
    CommandLineChoice choice;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            // From here on each argument falls through to the refusal of unexpected arguments, a
            // second "--" included, because the program takes no operands.
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument == "--dbus-service") {
            choice.service = true;
            continue;
        }
        if (!optionsEnded && ReadSearchOption(argc, argv, i, choice)) {
            if (choice.action == Action::Refuse) {
                return choice;
            }
            continue;
        }
        if (!optionsEnded && argument == "--help") {
            // A fresh result, so a query or sites read before it are dropped.
            return {Action::Help, {}};
        }
        if (!optionsEnded && argument == "--version") {
            return {Action::Version, {}};
        }
        // The size test catches an empty argument and a lone "-", and keeps the index off an empty
        // view.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            return {
                Action::Refuse,
                Sentence(QT_TRANSLATE_NOOP("CommandLine", "tilmora: unexpected argument '%1'"), argument)};
        }
        // "-platform" and "--platform" both come out as "platform".
        const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        // The value is skipped unread, so "-platform offscreen" does not trip over "offscreen".
        // With nothing after it, the option fails this test, is no flag either, and is refused as
        // unrecognized.
        if (IsOneOf(name, kQtOptionsWithValue) && i + 1 < argc) {
            choice.namesDisplay = choice.namesDisplay || name == "platform" || name == "display";
            ++i;
        } else if (!IsOneOf(name, kQtFlags)) {
            return {
                Action::Refuse,
                Sentence(QT_TRANSLATE_NOOP("CommandLine", "tilmora: unrecognized option '%1'"), argument)};
        }
    }
    // Tested only after the loop, since --site may stand before the --search it belongs to.
    if (!choice.sites.empty() && choice.action != Action::Search) {
        return {Action::Refuse,
                QCoreApplication::translate("CommandLine", "tilmora: option '--site' needs '--search'")
                    .toStdString()};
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
               "  --search QUERY  search the ticked sites for QUERY in the default web browser,\n"
               "                  without the window; a running Tilmora does it with its ticks\n"
               "  --site NAME     search this site instead of the ticked ones; NAME is a site's\n"
               "                  settings key or caption, in any case; may be repeated\n"
               "  --help          show this help and exit\n"
               "  --version       show the version and exit\n"
               "\n"
               "A query whose first word is a keyword of the settings searches that keyword's\n"
               "sites. --search ends with status 0 when every site was handed to the browser,\n"
               "1 on a failure and 2 for wrong usage. A second start shows the running\n"
               "Tilmora's window. Everything else is chosen in the window; man tilmora lists\n"
               "its keyboard shortcuts.\n")
        .toStdString();
}

} // namespace tilmora

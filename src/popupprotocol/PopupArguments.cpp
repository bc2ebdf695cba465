// SPDX-License-Identifier: GPL-3.0-or-later
#include "popupprotocol/PopupArguments.h"

namespace tilmora {

namespace {

// Turns the popup program's argument list into one checked value, or into nothing. A single pass
// sorts the arguments by prefix into three optionals, and the small parsers give an empty optional
// for bad text. The last match of a kind wins, so a malformed repeat of an option cancels an
// earlier good one.
std::optional<std::int64_t> ParsePid(const QString& text) {
    bool ok = false;
    const qlonglong pid = text.toLongLong(&ok);
    if (!ok || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

std::optional<double> ParseFactor(const QString& text) {
    bool ok = false;
    const double factor = text.toDouble(&ok);
    // The negated comparison also refuses NaN, which `factor <= 0.0` would let through.
    if (!ok || !(factor > 0.0)) {
        return std::nullopt;
    }
    return factor;
}

QString Option(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

std::optional<PopupArguments> ParsePopupArguments(const QStringList& arguments) {
    const QString parentOption = Option(kParentPidOption);
    const QString factorOption = Option(kLayoutFactorOption);
    std::optional<std::int64_t> parent;
    // Starts filled, so a missing option passes the final check and only a malformed one fails it.
    std::optional<double> factor = 1.0;
    std::optional<std::string> address;
    // The first element is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(parentOption)) {
            parent = ParsePid(argument.mid(parentOption.size()));
        } else if (argument.startsWith(factorOption)) {
            factor = ParseFactor(argument.mid(factorOption.size()));
        } else if (argument.startsWith(QLatin1String("http://"))) {
            address = argument.toStdString();
        }
    }
    if (!parent || !address || !factor) {
        return std::nullopt;
    }
    return PopupArguments{*address, *parent, *factor};
}

} // namespace tilmora

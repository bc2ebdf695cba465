/*
 * Goes through the argument list once, keeping the parent's pid and the http address, and gives a
 * result only when both are there. Their order is free, and a repeated argument replaces the
 * earlier one.
 */
#include "PopupArguments.h"

namespace tilmora {

namespace {

std::optional<pid_t> ParsePid(const QString& text) {
    bool ok = false;
    const int pid = text.toInt(&ok);
    // Text that is no number, or too large for an int, clears ok; zero and negatives name no
    // single process.
    if (!ok || pid <= 0) {
        return std::nullopt;
    }
    return static_cast<pid_t>(pid);
}

} // namespace

std::optional<PopupArguments> ParsePopupArguments(const QStringList& arguments) {
    const QString option = QString::fromLatin1(kParentPidOption.data(), qsizetype(kParentPidOption.size()));
    std::optional<pid_t> parent;
    std::optional<std::string> address;
    // The first element is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(option)) {
            // A malformed pid empties the optional again, even after a good one.
            parent = ParsePid(argument.mid(option.size()));
        } else if (argument.startsWith(QLatin1String("http://"))) {
            address = argument.toStdString();
        }
    }
    if (!parent || !address) {
        return std::nullopt;
    }
    return PopupArguments{*address, *parent};
}

} // namespace tilmora

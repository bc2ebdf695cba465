// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FailureText.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace tilmora {

namespace {

// Makes the sentence that tells the user of a failure: Sentence picks the English text by kind,
// and FailureText translates it and fills its numbered places. Only their order ties the arguments
// to the places, so a failure must carry them in the order its sentence numbers them, with the
// system's error text after them.
constexpr char kContext[] = "Failure";

// One whole sentence per kind, so that a translation may put the names where its grammar wants them.
const char* Sentence(FailureKind kind) {
    // There is no default case, so a compiler that warns of unhandled enumerators can point to a
    // kind that has no sentence yet.
    switch (kind) {
    case FailureKind::EmptyQuery:
        return QT_TRANSLATE_NOOP("Failure", "Please enter a search query in the search field.");
    case FailureKind::QueryNotPassable:
        return QT_TRANSLATE_NOOP(
            "Failure", "The search query contains a character that cannot be passed to the browser.");
    case FailureKind::NoSiteSelected:
        return QT_TRANSLATE_NOOP("Failure", "Please select at least one search site.");
    case FailureKind::NoBrowser:
        return QT_TRANSLATE_NOOP("Failure", "Unable to open URL. Install browser first!");
    case FailureKind::BrowserNotAnEntry:
        return QT_TRANSLATE_NOOP("Failure",
                                 "Unable to open URL. The browser \"%1\" could not be started: it is "
                                 "not the desktop entry of an installed program.");
    case FailureKind::BrowserNotStarted:
        // With one argument and an error set, the argument goes to %1 and the error's text to %2.
        return QT_TRANSLATE_NOOP("Failure",
                                 "Unable to open URL. The browser \"%1\" could not be started: %2.");
    case FailureKind::AddressTooLong:
        return QT_TRANSLATE_NOOP("Failure",
                                 "Unable to open URL. The search address is longer than the system allows.");
    case FailureKind::ProgramNotStarted:
        return QT_TRANSLATE_NOOP("Failure",
                                 "Unable to open URL. The program \"%1\" could not be started: %2.");
    case FailureKind::ProgramListUnreadable:
        return QT_TRANSLATE_NOOP("Failure",
                                 "Unable to open URL. The desktop's list of programs cannot be read: reading "
                                 "\"%1\" does not end. A link in it may lead back into it.");
    case FailureKind::KeywordNamesNoSite:
        return QT_TRANSLATE_NOOP("Failure",
                                 "The keyword \"%1\" is left out: \"%2\" is not the name of a search site.");
    }
    // Getting here is undefined behaviour, so a new kind needs its own case above.
    Q_UNREACHABLE();
}

} // namespace

QString FailureText(const Failure& failure) {
    // The context must equal the one in the marks above, or no translation is found and the
    // English text is shown.
    QString text = QCoreApplication::translate(kContext, Sentence(failure.kind));
    for (const std::string& argument : failure.arguments) {
        // Each call fills the lowest-numbered place still left, so the first argument takes %1 and
        // the second %2.
        text = text.arg(QString::fromStdString(argument));
    }
    // The system's own text of its error, which the C library gives in the user's language where it can.
    if (failure.error) {
        text = text.arg(QString::fromStdString(failure.error.message()));
    }
    return text;
}

} // namespace tilmora

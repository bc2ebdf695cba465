// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SiteProblemText.h"

#include <QCoreApplication>

namespace tilmora {

// Words the reasons why a line of the site list is refused. SiteProblemText() gives the sentence
// for one problem; RefusedSitesText() builds a whole message from a heading and one block for each
// refused line, with that same sentence under it.
QString SiteProblemText(SiteProblem problem) {
    switch (problem) {
    case SiteProblem::EmptyCaption:
        return QCoreApplication::translate("SiteProblem", "The name is empty.");
    case SiteProblem::CaptionHasMark:
        return QCoreApplication::translate("SiteProblem", "The name may not hold =, [ or ].");
    case SiteProblem::CaptionComment:
        return QCoreApplication::translate("SiteProblem", "The name may not start with ;.");
    case SiteProblem::CaptionTwice:
        return QCoreApplication::translate("SiteProblem", "Another site has this name.");
    case SiteProblem::CaptionReserved:
        return QCoreApplication::translate("SiteProblem", "This name belongs to another setting.");
    case SiteProblem::NoAddress:
        return QCoreApplication::translate("SiteProblem", "The address is empty.");
    case SiteProblem::NoHttpScheme:
        return QCoreApplication::translate("SiteProblem", "The address must start with http:// or https://.");
    case SiteProblem::NoHost:
        return QCoreApplication::translate("SiteProblem", "The address names no host.");
    case SiteProblem::TwoQueryPlaces:
        // The %s is meant for the user to read, as the mark for the query's place; no arg() fills
        // it.
        return QCoreApplication::translate("SiteProblem", "The address may hold %s only once.");
    case SiteProblem::ControlCharacter:
        return QCoreApplication::translate("SiteProblem",
                                           "The name or the address holds a control character.");
    }
    return {};
}

QString RefusedSitesText(const std::filesystem::path& file, std::span<const RefusedSiteLine> refused) {
    QString text =
        QCoreApplication::translate("SiteProblem", "These lines of the site list in %1 were left out:")
            .arg(QString::fromStdString(file.string()));
    for (const RefusedSiteLine& each : refused) {
        // A line that had no equals sign is shown as its caption alone: "Foo" must not appear as
        // "Foo=", which the file did not hold.
        const QString line =
            QString::fromStdString(each.line.caption) +
            (each.line.hasEquals ? QStringLiteral("=") + QString::fromStdString(each.line.address)
                                 : QString());
        // Added after the heading's arg() has run, so a percent sign in an address is not taken
        // for a place to fill.
        text += QStringLiteral("\n\n") + line + QStringLiteral("\n") + SiteProblemText(each.problem);
    }
    return text;
}

} // namespace tilmora

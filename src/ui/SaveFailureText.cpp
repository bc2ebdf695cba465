// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SaveFailureText.h"

#include <QCoreApplication>

namespace tilmora {

namespace {

// Turns a failed save into one translated sentence, in two steps. Sentence() picks the English
// text for the problem, which QT_TRANSLATE_NOOP only marks for the translation tools;
// SaveFailureText() looks that text up at run time and fills in its places. Both must name the
// same context, "SaveFailure", or the lookup finds no translation and the sentence stays English.
QString Native(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// One whole sentence for each problem, so that a translation can order its parts freely.
const char* Sentence(SaveProblem problem) {
    switch (problem) {
    case SaveProblem::FolderNotWritable:
        return QT_TRANSLATE_NOOP(
            "SaveFailure", "The settings could not be saved to %1: the folder %2 cannot be written to.");
    case SaveProblem::NotAFolder:
        return QT_TRANSLATE_NOOP("SaveFailure",
                                 "The settings could not be saved to %1: %2 is a file, not a folder.");
    case SaveProblem::IsAFolder:
        return QT_TRANSLATE_NOOP("SaveFailure",
                                 "The settings could not be saved to %1: it is a folder, not a file.");
    case SaveProblem::NotAFile:
        return QT_TRANSLATE_NOOP("SaveFailure",
                                 "The settings could not be saved to %1: it is not an ordinary file.");
    case SaveProblem::FileNotReadable:
        return QT_TRANSLATE_NOOP("SaveFailure",
                                 "The settings could not be saved to %1: the file cannot be read.");
    case SaveProblem::ReadOnly:
        return QT_TRANSLATE_NOOP("SaveFailure",
                                 "The settings could not be saved to %1: the file is read-only.");
    case SaveProblem::FileNotWritable:
        return QT_TRANSLATE_NOOP("SaveFailure",
                                 "The settings could not be saved to %1: the file cannot be written to.");
    case SaveProblem::FileTooLarge:
        // The limit stands here as plain words, so changing it means new wording here and in the
        // next case, and new translations.
        return QT_TRANSLATE_NOOP("SaveFailure",
                                 "The settings could not be saved to %1: the file is larger than 1 MiB.");
    case SaveProblem::ResultTooLarge:
        return QT_TRANSLATE_NOOP(
            "SaveFailure",
            "The settings could not be saved to %1: the settings would make it larger than 1 MiB.");
    case SaveProblem::DiskFull:
        return QT_TRANSLATE_NOOP("SaveFailure", "The settings could not be saved to %1: the disk is full.");
    case SaveProblem::LockHeld:
        return QT_TRANSLATE_NOOP(
            "SaveFailure", "The settings could not be saved to %1: another Tilmora is saving its settings.");
    case SaveProblem::InTheWay:
        return QT_TRANSLATE_NOOP("SaveFailure", "The settings could not be saved to %1: %2 is in the way.");
    case SaveProblem::OthersLink:
        return QT_TRANSLATE_NOOP("SaveFailure", "The settings could not be saved to %1: %2 is a link made by "
                                                "another user, which Tilmora does not follow.");
    // This problem has no fixed wording: it leaves the switch for the general sentence, whose %2
    // takes the reason carried by the failure.
    case SaveProblem::System:
        break;
    }
    return QT_TRANSLATE_NOOP("SaveFailure", "The settings could not be saved to %1: %2.");
}

} // namespace

QString SaveFailureText(const std::filesystem::path& file, const WriteFailure& failure) {
    const QString sentence =
        QCoreApplication::translate("SaveFailure", Sentence(failure.problem)).arg(Native(file));
    // These cases must match the sentences that hold %2; one left out would show the user a bare
    // %2. For NotAFolder with the file /a/b/c.ini and /a/b in failure.where, the sentence ends "to
    // /a/b/c.ini: /a/b is a file, not a folder."
    switch (failure.problem) {
    case SaveProblem::FolderNotWritable:
    case SaveProblem::NotAFolder:
    case SaveProblem::InTheWay:
    case SaveProblem::OthersLink:
        return sentence.arg(Native(failure.where));
    case SaveProblem::System:
        return sentence.arg(QString::fromStdString(failure.reason));
    // The other sentences hold %1 alone, which is already filled.
    default:
        return sentence;
    }
}

} // namespace tilmora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpBoxes.h"

#include <QCoreApplication>
#include <array>

namespace tilmora {

namespace {

// Composes the title, text, icon and buttons of two message boxes and returns them as requests,
// showing nothing itself. The lines here are only marked for translation and stay in English;
// HowtoBox translates them at each call, so its text follows the translators installed at that
// time.
constexpr std::array<const char*, 7> kHowtoLines{
    QT_TRANSLATE_NOOP("Howto", "1. Enter Lego set number, set name, phrase, or keyword into the search box."),
    QT_TRANSLATE_NOOP("Howto", "2. Click which websites you would like to include in your search."),
    QT_TRANSLATE_NOOP("Howto", "3. Hit 'Enter' or click the 'Search' button."),
    QT_TRANSLATE_NOOP("Howto",
                      "4. A browser window will open for each website you chose and display results."),
    "",
    QT_TRANSLATE_NOOP("Howto",
                      "To save your search settings, use \"Save Current Settings\" in the File Menu."),
    QT_TRANSLATE_NOOP("Howto", "To load default settings, use \"Load Default Settings\" in the File Menu."),
};

// Text that has no translation in `context` comes back as it is.
std::string Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

ModalBoxRequest HowtoBox() {
    std::string text;
    for (std::size_t line = 0; line < kHowtoLines.size(); ++line) {
        // The break goes before a line, not after it, so seven lines get six breaks and the text
        // does not end in one.
        if (line > 0) {
            text += "\r\n";
        }
        // The empty entry adds nothing but its break, which leaves a blank line between the steps
        // and the notes on settings.
        if (*kHowtoLines[line] != '\0') {
            text += Translated("Howto", kHowtoLines[line]);
        }
    }
    return {QCoreApplication::translate("Howto", "Tilmora - Howto").toStdString(), text,
            QMessageBox::Information, ModalBoxButtons::Ok, true};
}

ModalBoxRequest EasterEggBox() {
    return {
        QCoreApplication::translate("frmAbout", "Tilmora - Easter Egg").toStdString(),
        QCoreApplication::translate("frmAbout", "There are no Easter Eggs in this program!!!").toStdString(),
        QMessageBox::Information, ModalBoxButtons::Ok};
}

} // namespace tilmora

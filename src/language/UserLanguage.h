// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace tilmora {

// Puts the program's texts and Qt's own (the standard buttons) into the first of the
// user's languages (QLocale::system().uiLanguages(), which honours LANGUAGE) that has a
// translation, passing over languages Qt does not know; English, the program's own language,
// or none found leaves them English.
// The program's translations lie in `translations` beside the program in a build
// tree, or else in that folder below `dataFolderFromProgram`; Qt's lie there too on
// Windows, else in Qt's own folder.
void LoadUserLanguage(QCoreApplication& application, const char* dataFolderFromProgram);

} // namespace tilmora

/*
 * Looks up the core's texts in Qt's translations, copying each view to give it the terminating
 * null that translate needs.
 */
#include "ui/CoreText.h"

#include <QCoreApplication>
#include <string>

namespace tilmora {

QString TranslatedCoreText(std::string_view text) {
    return QCoreApplication::translate(kCoreTextContext, std::string(text).c_str());
}

} // namespace tilmora

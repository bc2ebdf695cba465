#include "PopupHelperPath.h"

#include <QCoreApplication>

namespace tilmora {

std::string PopupHelperPath() {
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/tilmora-popup")).toStdString();
}

} // namespace tilmora

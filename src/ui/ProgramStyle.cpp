#include "ProgramStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace tilmora {

ProgramStyle::ProgramStyle(const QString& baseStyle)
    : QProxyStyle(baseStyle) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        return {};
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A dark line with a light one just inside it on every side.
    const QRect outer = option->rect.adjusted(0, 0, -2, -2);
    painter->save();
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->drawRect(outer);
    painter->setPen(option->palette.color(QPalette::Light));
    painter->drawRect(outer.translated(1, 1));
    painter->restore();
}

} // namespace tilmora

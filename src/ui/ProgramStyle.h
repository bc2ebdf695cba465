// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace tilmora {

// The platform's style, less two start-up costs. Reading an image without naming
// its format makes Qt load every image plugin to ask each whether it knows it;
// some styles read such images when a menu bar is made (the icon of its overflow
// button) and when a group frame is first drawn. The main window's menu bar never
// overflows, so that button needs no icon; the frame is drawn as an etched rectangle.
// A group frame's title sits on its top line, indented and clear of the border,
// with the line broken behind it. The keyboard focus is drawn from a window's first show.
class ProgramStyle : public QProxyStyle {
public:
    // Over the style of that name: the one the application would use, so that the
    // user's choice of style (QT_STYLE_OVERRIDE, -style) still holds.
    explicit ProgramStyle(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

} // namespace tilmora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <optional>

namespace tilmora {

ProgramStyle::ProgramStyle(const QString& baseStyle)
    : QProxyStyle(baseStyle) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    // The empty icon is returned before the base style is asked, so the base never gets to load
    // one.
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        return {};
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

namespace {

// The option with the keyboard-focus state added where the control has the focus, or nothing.
template <typename Option> std::optional<Option> WithFocusShown(const QStyleOption* option) {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (typed == nullptr || !(typed->state & QStyle::State_HasFocus) ||
        (typed->state & QStyle::State_KeyboardFocusChange)) {
        return std::nullopt;
    }
    Option shown(*typed);
    shown.state |= QStyle::State_KeyboardFocusChange;
    return shown;
}

} // namespace

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    // Qt's styles draw the focus only once the keyboard has moved it in that window, as
    // Windows hides focus cues until then; but a window opened with the focus on a control
    // must show where Enter and Space go from the start.
    if (element == PE_FrameFocusRect) {
        if (const auto shown = WithFocusShown<QStyleOptionFocusRect>(option)) {
            QProxyStyle::drawPrimitive(element, &*shown, painter, widget);
            return;
        }
    }
    if (element == PE_PanelButtonCommand || element == PE_IndicatorCheckBox) {
        if (const auto shown = WithFocusShown<QStyleOptionButton>(option)) {
            QProxyStyle::drawPrimitive(element, &*shown, painter, widget);
            return;
        }
    }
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

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Fusion outlines the default button as it outlines the focused one, and draws no focus
    // frame on buttons: the default button with the focus gets the style's focus frame too.
    if (element != CE_PushButton || button == nullptr || !(button->state & State_HasFocus) ||
        !(button->features & QStyleOptionButton::DefaultButton) ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        return;
    }
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*button);
    focus.rect = subElementRect(SE_PushButtonFocusRect, button, widget);
    drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // A box without a title has no gap to leave, so the base style draws it whole.
    if (control != CC_GroupBox || box == nullptr || box->text.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame first, less the room of the title and a little space on either side of it.
    const QRect title = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    const int space = box->fontMetrics.horizontalAdvance(QLatin1Char(' ')) / 2;
    QStyleOptionGroupBox part(*box);
    // Only the label is taken out of this pass; a check box, if the group has one, is still drawn
    // here with the frame.
    part.subControls = box->subControls & ~SC_GroupBoxLabel;
    painter->save();
    painter->setClipRegion(QRegion(box->rect).subtracted(title.adjusted(-space, 0, space, 0)));
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
    painter->restore();
    // The title is drawn after restore(), since the clip above would cut it away.
    part.subControls = box->subControls & SC_GroupBoxLabel;
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const {
    const QRect base = QProxyStyle::subControlRect(control, option, part, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr || box->text.isEmpty()) {
        return base;
    }
    // Taken from the font in the option, so the title's height and the frame's top line move
    // together when the font changes.
    const int titleHeight = box->fontMetrics.height();
    switch (part) {
    case SC_GroupBoxLabel: {
        // Indented by about a character from the left border.
        const int indent = box->fontMetrics.averageCharWidth();
        return {box->rect.left() + indent, box->rect.top(), base.width(), titleHeight};
    }
    // Only the top edge moves; the other three stay where the base style put them. With the box at
    // 0, a title 17 high and a base top of 20, the top is adjusted by 0 + 8 - 20 = -12 and lands
    // at 8.
    case SC_GroupBoxFrame:
        // The top line runs through the middle of the title.
        return base.adjusted(0, box->rect.top() + titleHeight / 2 - base.top(), 0, 0);
    default:
        return base;
    }
}

} // namespace tilmora

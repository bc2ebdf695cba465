// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramStyle.h"

#include "TestApplication.h"

#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

namespace tilmora {
namespace {

TEST(ProgramStyle, PutsAGroupFrameTitleOnItsTopLineClearOfTheLeftBorder) {
    TestApplicationScope application;
    ProgramStyle style(QStringLiteral("Fusion"));
    QGroupBox frame(QStringLiteral("Search Site(s)"));
    frame.setStyle(&style);
    frame.resize(300, 120);

    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    const QRect border = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &frame);

    // The left border and a little space lie before the title's first letter.
    EXPECT_GT(title.left(), border.left() + 2);
    // The top line runs through the title, not above or below it.
    EXPECT_GT(border.top(), title.top());
    EXPECT_LT(border.top(), title.bottom());
    EXPECT_GE(title.width(), frame.fontMetrics().horizontalAdvance(frame.title()));
}

} // namespace
} // namespace tilmora

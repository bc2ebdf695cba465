// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/CentreOnScreen.h"

#include "TestApplication.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace tilmora {
namespace {

// Checks how a size difference becomes a centring offset, first on bare numbers, then on real
// widgets placed on the primary screen. Only the widget test needs the application.
struct OffsetCase {
    const char* name;
    float difference;
    int offset;
};

class CentredOffsetCases : public testing::TestWithParam<OffsetCase> {};

// Two steps whose order shows in the result: 301.5 rounds to 302 and halves to 151, where halving
// first and cutting would give 150. Likewise -5 halves to -2, not -3.
TEST_P(CentredOffsetCases, RoundsHalfToEvenThenHalvesTowardZero) {
    EXPECT_EQ(CentredOffset(GetParam().difference), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(
    Differences, CentredOffsetCases,
    testing::Values(OffsetCase{"Odd", 301.0F, 150}, OffsetCase{"NegativeTowardZero", -5.0F, -2},
                    OffsetCase{"HalfDownToEven", 300.5F, 150}, OffsetCase{"HalfUpToEven", 301.5F, 151},
                    OffsetCase{"NegativeHalfToEven", -4.5F, -2}, OffsetCase{"Zero", 0.0F, 0}),
    [](const auto& param) { return param.param.name; });

TEST(CentreOnScreen, CentresOnTheWholeScreenWithoutBound) {
    EnsureTestApplication();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget small;
    small.resize(200, 100);
    CentreOnScreen(small);
    EXPECT_EQ(small.pos(),
              QPoint(screen.left() + (screen.width() - 200) / 2, screen.top() + (screen.height() - 100) / 2));

    QWidget large;
    // Larger than the screen by 40 and 20, so the position lies 20 and 10 before its left and top
    // edges instead of stopping there.
    large.resize(screen.width() + 40, screen.height() + 20);
    CentreOnScreen(large);
    EXPECT_EQ(large.pos(), QPoint(screen.left() - 20, screen.top() - 10));
}

} // namespace
} // namespace tilmora

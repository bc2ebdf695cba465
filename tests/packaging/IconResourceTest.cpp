// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon/ProgramIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace {

// The window icon must come out of the static library intact: both sizes, still 256 colours.
TEST(IconResource, HoldsBothWindowIconSizesInAPalette) {
    for (const int size : {16, 32}) {
        const QImage image(QString(":/icons/tilmora-%1.png").arg(size));
        ASSERT_FALSE(image.isNull()) << "size " << size;
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(image.format(), QImage::Format_Indexed8) << "size " << size;
    }
}

TEST(IconResource, ProgramIconOffersExactlyTheTwoSizes) {
    const QList<QSize> sizes = tilmora::ProgramIcon().availableSizes();
    EXPECT_EQ(sizes, (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
}

} // namespace

int main(int argc, char** argv) {
    // QIcon needs a running GUI application.
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "common/ui/ColoresQt.h"

TEST(DegradadoPintado, EachColumnGetsItsBandColour) {
    QImage img(217, 4, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        Degradado(p, QRect(0, 0, 217, 4), 0xffffff, 0xd9934c);
    }
    EXPECT_EQ(img.pixelColor(0, 3), QColor(253, 253, 253));
    EXPECT_EQ(img.pixelColor(216, 0), QColor(75, 146, 216));
}

TEST(DegradadoPintado, AnEmptyBoxPaintsNothing) {
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        Degradado(p, QRect(2, 2, 0, 5), 0xffffff, 0xffffff);
        Degradado(p, QRect(2, 2, 5, 0), 0xffffff, 0xffffff);
    }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(img.pixelColor(x, y), QColor(Qt::black));
}

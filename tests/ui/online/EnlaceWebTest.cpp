// A label made a link to the web site: the site's address, the hand, and a click that opens
// the site from a job of its own.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "online/ui/EnlaceWeb.h"
#include "ui/online/EscritorioDePrueba.h"

TEST(EnlaceWeb, ShowsTheSiteAndAClickInsideOpensItFromAJob) {
    EscritorioDePrueba a;
    QLabel l(QStringLiteral("<b>antes</b>"));
    HacerEnlaceWeb(&l);
    l.adjustSize();
    l.show();
    EXPECT_EQ(l.text(), SitioEsperado());
    EXPECT_EQ(l.cursor().shape(), Qt::PointingHandCursor);
    // Released off the label: no click.
    QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::mouseClick(&l, Qt::RightButton, {}, QPoint(2, 2));
    QTest::qWait(100);
    EXPECT_TRUE(a.Abiertos().isEmpty());
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.Abiertos().isEmpty(); }, 5000));
    EXPECT_EQ(a.Abiertos(), QStringList{QStringLiteral("otro ") + SitioEsperado()});
}

// Panels coloured and framed by the program itself, and no style sheet anywhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QPushButton>

#include "app/ui/Arranque.h"
#include "common/ui/Marcos.h"

namespace {
QImage Foto(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }
}  // namespace

TEST(Marcos, FramesAreDrawnInsideThePanelsEdge) {
    QWidget fondo;
    fondo.resize(60, 50);
    PonerFondo(&fondo, Qt::red);
    auto* recto = new QFrame(&fondo);
    recto->setGeometry(0, 0, 40, 30);
    recto->setFrameShape(QFrame::Box);
    PonerMarco(recto, QColor(Qt::white), QColor(0, 0, 0x80), 2);
    const QImage a = Foto(fondo);
    const QColor navy(0, 0, 0x80);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(39, 29), QPoint(38, 15), QPoint(20, 28)})
        EXPECT_EQ(QColor(a.pixel(p)), navy) << p.x() << "," << p.y();
    EXPECT_EQ(QColor(a.pixel(2, 2)), QColor(Qt::white));  // the frame's own drawing is off
    EXPECT_EQ(QColor(a.pixel(50, 40)), QColor(Qt::red));

    // Rounded, with no fill: the corner and the inside show what lies under the panel.
    recto->hide();
    auto* redondo = new QFrame(&fondo);
    redondo->setGeometry(0, 0, 40, 30);
    PonerMarco(redondo, std::nullopt, QColor(0x4c, 0x93, 0xd9), 2, 6);
    const QImage b = Foto(fondo);
    EXPECT_EQ(QColor(b.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(b.pixel(20, 15)), QColor(Qt::red));
    EXPECT_EQ(QColor(b.pixel(20, 0)), QColor(0x4c, 0x93, 0xd9));
    EXPECT_EQ(QColor(b.pixel(39, 15)), QColor(0x4c, 0x93, 0xd9));
}

TEST(Marcos, APaintedBackgroundLeavesTheChildrensColoursAlone) {
    QWidget panel;
    panel.resize(120, 60);
    auto* boton = new QPushButton(QStringLiteral("No"), &panel);
    const QPalette antes = boton->palette();
    PonerFondo(&panel, QColor(0, 0, 0xff));
    EXPECT_EQ(boton->palette().color(QPalette::Window), antes.color(QPalette::Window));
    EXPECT_EQ(QColor(Foto(panel).pixel(110, 50)), QColor(0, 0, 0xff));
}

TEST(Marcos, NoWindowOfTheProgramUsesAStyleSheet) {
    CrearVentanas();
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    for (const QWidget* w : QApplication::allWidgets())
        EXPECT_TRUE(w->styleSheet().isEmpty()) << w->metaObject()->className() << " " << w->objectName().toStdString();
}

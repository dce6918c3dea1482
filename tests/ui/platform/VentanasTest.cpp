#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ui/Ventanas.h"

namespace {
void Raton(QWidget* w, QEvent::Type t, QPoint global, Qt::MouseButton b, Qt::MouseButtons bs) {
    QMouseEvent e(t, QPointF(w->mapFromGlobal(global)), QPointF(global), b, bs, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace

TEST(ArrastreVentana, DraggingAPlainSurfaceWithAnyButtonMovesTheWholeWindowWithoutAWindowManager) {
    QWidget ventana(nullptr, Qt::FramelessWindowHint);
    ventana.setGeometry(100, 100, 300, 200);
    auto* superficie = new QLabel(&ventana);
    superficie->setGeometry(10, 10, 100, 30);
    ArrastreVentana arrastre(&ventana);
    arrastre.Vigilar(superficie);
    ventana.show();
    for (const Qt::MouseButton boton : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const QPoint antes = ventana.pos();
        const QPoint inicio = superficie->mapToGlobal(QPoint(5, 5));
        Raton(superficie, QEvent::MouseButtonPress, inicio, boton, boton);
        Raton(superficie, QEvent::MouseMove, inicio + QPoint(40, 25), Qt::NoButton, boton);
        Raton(superficie, QEvent::MouseButtonRelease, inicio + QPoint(40, 25), boton, Qt::NoButton);
        EXPECT_EQ(ventana.pos(), antes + QPoint(40, 25)) << boton;
        // A move without the button held does nothing.
        Raton(superficie, QEvent::MouseMove, inicio + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(ventana.pos(), antes + QPoint(40, 25)) << boton;
    }
}

TEST(Opacidad, AlphaMapsOntoWindowOpacity) {
    QWidget w;
    PonerOpacidad(&w, 128);
    EXPECT_NEAR(w.windowOpacity(), 128 / 255.0, 0.01);
    PonerOpacidad(&w, 255);
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);
    PonerOpacidad(nullptr, 10);
}

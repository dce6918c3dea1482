#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "apoyo/VistaFalsa.h"
#include "content/Lecciones.h"
#include "content/ui/MenuLecciones.h"
#include "platform/ui/TextoQt.h"

namespace {

struct MenuLeccionesTest : ::testing::Test, ConVista {
    QMenu mnuLecciones;
    QObject contexto;
    MenuLeccionesTest() { IniciarTablasCursos(); }
    ~MenuLeccionesTest() override { IniciarTablasCursos(); }
    void Crear() {
        CrearMenuLecciones(&mnuLecciones, &contexto, [this](QAction* a) { LeccionClick(p, a); });
    }
};

TEST_F(MenuLeccionesTest, AlwaysHoldsTwentyLessonsWhateverWasThereBefore) {
    mnuLecciones.addAction(QStringLiteral("ajeno"));
    for (int vez = 0; vez < 5; ++vez) {
        Crear();
        const auto items = mnuLecciones.actions();
        ASSERT_EQ(items.size(), 20);
        for (int n = 1; n <= 20; ++n) {
            EXPECT_EQ(items[n - 1]->text(), aQString(NombreLeccion(n)));
            EXPECT_EQ(items[n - 1]->property("Tag").toInt(), n - 1);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto hijos = mnuLecciones.findChildren<QAction*>(Qt::FindDirectChildrenOnly);
    hijos.removeAll(mnuLecciones.menuAction());
    EXPECT_EQ(hijos.size(), 20) << "replaced items are freed";
}

TEST_F(MenuLeccionesTest, AnItemStartsItsLessonOfTheSelectedCourse) {
    Crear();
    CambiarCurso(p, CursoTecladoNumerico);
    mnuLecciones.actions()[4]->trigger();
    EXPECT_EQ(p.NLeccion, 5);
    EXPECT_EQ(vista.archivo, "Lección 5 (Tec. Num)"_w);
    CambiarCurso(p, CursoTercerMetodo);
    mnuLecciones.actions()[19]->trigger();
    EXPECT_EQ(p.NLeccion, 20);
    EXPECT_EQ(p.LineasTexto.size(), 150u);
}

TEST_F(MenuLeccionesTest, ASenderWithoutALessonTagStartsNothing) {
    QAction sinTag, negativo;
    negativo.setProperty("Tag", -1);
    EXPECT_FALSE(LeccionClick(p, nullptr));
    EXPECT_FALSE(LeccionClick(p, &sinTag));
    EXPECT_FALSE(LeccionClick(p, &negativo));
    EXPECT_EQ(p.PosTexto, 0);
}

TEST_F(MenuLeccionesTest, TheMenuCanBeRebuiltFromOneOfItsOwnClicks) {
    CrearMenuLecciones(&mnuLecciones, &contexto, [this](QAction* a) {
        Crear();
        LeccionClick(p, a);
    });
    mnuLecciones.actions()[2]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p.NLeccion, 3);
    EXPECT_EQ(mnuLecciones.actions().size(), 20);
}

TEST(MenuCurso, TheCourseOfAnItemIsItsPlaceAmongTheItems) {
    QMenu mnuCurso;
    QAction* items[4];
    for (int i = 0; i < 4; ++i) {
        items[i] = mnuCurso.addAction(QStringLiteral("curso %1").arg(i));
        if (i == 1) mnuCurso.addSeparator();
    }
    QAction ajeno;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(PosicionCurso(&mnuCurso, items[i]), i);
        EXPECT_EQ(ItemCurso(&mnuCurso, i), items[i]);
    }
    EXPECT_EQ(PosicionCurso(&mnuCurso, &ajeno), -1);
    EXPECT_EQ(ItemCurso(&mnuCurso, 4), nullptr);
    EXPECT_EQ(ItemCurso(&mnuCurso, -1), nullptr);
}

}  // namespace

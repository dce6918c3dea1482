// The help menu of the main window: the posture tips and the about window open modally with
// the practice clock stopped, and the general rules take turns with the lesson's explanation.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "common/ui/TFAcerca4.h"
#include "common/ui/TFConsejos.h"
#include "common/ui/TFSplash.h"
#include "content/Cursos.h"
#include "platform/ui/TextoQt.h"
#include "results/ui/TFGenerandoHTML.h"
#include "results/ui/TFVerExamen.h"
#include "users/ui/TFUsuarios.h"

namespace {
class AyudaTest : public ::testing::Test {
protected:
    void SetUp() override { f = CrearVentanaPrincipal(); }
    void TearDown() override {
        f->PracticaActual().ReiniciarPractica();
        f->PararRelojPractica();
        Ganchos().Limpiar();
    }
    QAction* Item(const char* nombre) const { return Hijo<QAction>(f, nombre); }
    QString Explicacion() const { return Hijo<QLabel>(f, "LabelExplica")->text(); }
    TForm1* f = nullptr;
};

TEST_F(AyudaTest, TheTipsAndTheAboutWindowOpenModallyWithThePracticeClockStopped) {
    MostrarVentanaPrincipal(f);
    const std::pair<const char*, QDialog*> casos[] = {{"mnuConsejos", FConsejos}, {"mnuAcerca", FAcerca4}};
    for (const auto& [item, ventana] : casos) {
        SCOPED_TRACE(item);
        ASSERT_NE(ventana, nullptr);
        f->IniciarRelojPractica();
        QWidget* abierta = nullptr;
        bool reloj = true;
        QTimer::singleShot(0, f, [&, v = ventana] {
            abierta = QApplication::activeModalWidget();
            reloj = f->RelojPracticaEnMarcha();
            v->done(2);
        });
        Item(item)->trigger();
        EXPECT_EQ(abierta, ventana);
        EXPECT_FALSE(reloj);
        EXPECT_FALSE(ventana->isVisible());
    }
}

TEST_F(AyudaTest, DuringLessonFiveTheRulesAndItsExplanationTakeTurns) {
    Hijo<QMenu>(f, "mnuLecciones")->actions().at(4)->trigger();
    ASSERT_EQ(f->PracticaActual().NLeccion, 5);
    const QString normas = aQStringLineas(NormasGenerales);
    const QString leccion = aQStringLineas(ExplicacionesActuales[4]);
    EXPECT_EQ(Explicacion(), leccion);
    for (const QString& esperada : {normas, leccion, normas}) {
        f->IniciarRelojPractica();
        Item("mnuConsejosGenerales")->trigger();
        EXPECT_EQ(Explicacion(), esperada);
        EXPECT_FALSE(f->RelojPracticaEnMarcha());
    }
    EXPECT_EQ(f->PracticaActual().NLeccion, 5) << "the practice goes on";
}

TEST_F(AyudaTest, TheRulesTakeASmallerLetterWhereTheWindowIsTooShortForAllOfThem) {
    MostrarVentanaPrincipal(f);
    const QSize antes = f->size();
    QLabel* l = Hijo<QLabel>(f, "LabelExplica");
    const auto cabe = [l] {
        const QRect caja = l->contentsRect();
        return QFontMetrics(l->font())
                   .boundingRect(caja, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, l->text())
                   .height() <= caja.height();
    };
    Item("mnuConsejosGenerales")->trigger();
    ASSERT_EQ(Explicacion(), aQStringLineas(NormasGenerales));
    f->resize(964, 589);  // the size at which the last rules were lost
    QApplication::processEvents();
    EXPECT_TRUE(cabe()) << "at " << l->font().pixelSize() << " px";
    EXPECT_LT(l->font().pixelSize(), 15);
    // A lesson's short explanation keeps the designed letter.
    Item("mnuConsejosGenerales")->trigger();
    EXPECT_EQ(l->font().pixelSize(), 15);
    EXPECT_TRUE(cabe());
    f->resize(antes);
}

TEST_F(AyudaTest, DuringAnExamTheRulesTakeTurnsWithAnEmptyLabel) {
    for (const char* examen : {"ExamenLeccion5", "mnuRealizarExamen2"}) {
        SCOPED_TRACE(examen);
        Item(examen)->trigger();
        ASSERT_TRUE(f->PracticaActual().ModoExamen);
        EXPECT_FALSE(Explicacion().isEmpty()) << "the exam's notice";
        Item("mnuConsejosGenerales")->trigger();
        EXPECT_EQ(Explicacion(), aQStringLineas(NormasGenerales));
        Item("mnuConsejosGenerales")->trigger();
        EXPECT_EQ(Explicacion(), QString());
        Item("mnuConsejosGenerales")->trigger();
        EXPECT_EQ(Explicacion(), aQStringLineas(NormasGenerales));
        EXPECT_TRUE(f->PracticaActual().ModoExamen);
    }
}

TEST_F(AyudaTest, StartUpMakesBothWindowsOnceInTheirPlaceAmongTheMainWindowsOthers) {
    for (QWidget* w : {static_cast<QWidget*>(FConsejos), static_cast<QWidget*>(FAcerca4)}) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), f);
        EXPECT_FALSE(w->isVisible());
    }
    TFConsejos* const consejos = FConsejos;
    TFAcerca4* const acerca = FAcerca4;
    CrearVentanas();
    EXPECT_EQ(FConsejos, consejos);
    EXPECT_EQ(FAcerca4, acerca);
    // The main window's children in the order they were made.
    const QObjectList hijos = f->children();
    const auto lugar = [&](const QObject* o) { return hijos.indexOf(const_cast<QObject*>(o)); };
    EXPECT_LT(lugar(FUsuarios), lugar(FConsejos));
    EXPECT_LT(lugar(FConsejos), lugar(FVerExamen));
    EXPECT_LT(lugar(FGenerandoHTML), lugar(FAcerca4));
    EXPECT_LT(lugar(FAcerca4), lugar(FSplash));
    DestruirVentanas();
    EXPECT_EQ(FConsejos, nullptr);
    EXPECT_EQ(FAcerca4, nullptr);
    f = CrearVentanaPrincipal();
}
}  // namespace

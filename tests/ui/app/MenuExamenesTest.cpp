// The exams menu of the main window: its entries, the exams they start, the viewer they open
// and the backspace option that an exam under way locks.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "content/Cursos.h"
#include "platform/ui/TextoQt.h"
#include "results/Examenes.h"
#include "results/VisorExamen.h"
#include "results/ui/TFVerExamen.h"

namespace {
class MenuExamenesTest : public ::testing::Test {
protected:
    void SetUp() override { f = CrearVentanaPrincipal(); }
    void TearDown() override {
        if (Menu("mnuExamenes")->isVisible()) Menu("mnuExamenes")->hide();
        if (Item("mnuPermitirRetroceso")->isChecked()) {
            f->PracticaActual().ReiniciarPractica();
            Item("mnuPermitirRetroceso")->trigger();
        }
        Item("mnuTecladoNormal")->trigger();
        f->PararRelojPractica();
        Ganchos().Limpiar();
    }
    QMenu* Menu(const char* nombre) const { return Hijo<QMenu>(f, nombre); }
    QAction* Item(const char* nombre) const { return Hijo<QAction>(f, nombre); }
    QString Rotulo(const char* nombre) const { return Hijo<QLabel>(f, nombre)->text(); }
    const Practica& P() const { return f->PracticaActual(); }
    TForm1* f = nullptr;
};

QStringList Nombres(const QMenu* m, bool soloVisibles = false) {
    QStringList r;
    for (const QAction* a : m->actions())
        if (!soloVisibles || a->isVisible()) r << a->objectName();
    return r;
}

TEST_F(MenuExamenesTest, TheDesignedEntriesComeFirstThenTheLessonExamsAndThreeGroupsOfTheBuiltInExams) {
    f = NuevaVentanaPrincipal();
    const QStringList orden = {
        QStringLiteral("mnuSuExamen"),          QStringLiteral("mnuGenerar"), QStringLiteral("N2"),
        QStringLiteral("mnuExaminarLecciones"), QStringLiteral("SepExamen1"), QStringLiteral("mnuVerExamen1"),
        QStringLiteral("mnuRealizarExamen1"),   QStringLiteral("SepExamen2"), QStringLiteral("mnuVerExamen2"),
        QStringLiteral("mnuRealizarExamen2"),   QStringLiteral("SepExamen3"), QStringLiteral("mnuVerExamen3"),
        QStringLiteral("mnuRealizarExamen3")};
    const QList<QAction*> items = Menu("mnuExamenes")->actions();
    ASSERT_EQ(Nombres(Menu("mnuExamenes")), orden);
    for (qsizetype i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->isSeparator(), orden[i].startsWith(QLatin1String("Sep")) || orden[i] == QLatin1String("N2"))
            << orden[i].toStdString();
    EXPECT_EQ(items[3]->text(), QStringLiteral("Examinarse de las lecciones activas"));
    for (int n = 1; n <= 3; ++n) {
        const QAction* ver = items[3 * n + 2];
        const QAction* realizar = items[3 * n + 3];
        EXPECT_EQ(ver->text(), QStringLiteral("Ver/Imprimir examen nº %1").arg(n));
        EXPECT_EQ(realizar->text(), QStringLiteral("Realizar examen nº %1").arg(n));
        EXPECT_EQ(ver->property("Tag").toInt(), n - 1);
        EXPECT_EQ(realizar->property("Tag").toInt(), n - 1);
    }

    // Twenty lesson exams, whatever the course, and switching course leaves them as they are.
    const QMenu* lecciones = Menu("mnuExaminarLecciones");
    EXPECT_EQ(items[3]->menu(), lecciones);
    for (QAction* curso : {Item("mnuTecladoNumerico"), Item("mnuTecladoNormal")}) {
        curso->trigger();
        const QList<QAction*> sub = lecciones->actions();
        ASSERT_EQ(sub.size(), 20);
        for (int k = 1; k <= 20; ++k) {
            EXPECT_EQ(sub[k - 1]->text(), QStringLiteral("Examen Lección %1").arg(k));
            EXPECT_EQ(sub[k - 1]->property("Tag").toInt(), k - 1);
        }
        EXPECT_EQ(Nombres(Menu("mnuExamenes")), orden) << "built once, at the window's creation";
    }
    // The sub-menu looks like the menu it hangs from.
    EXPECT_EQ(lecciones->style(), Menu("mnuExamenes")->style());
    EXPECT_EQ(lecciones->font(), Menu("mnuExamenes")->font());
}

TEST_F(MenuExamenesTest, TheMenuWordOpensTheExamsMenuWithEveryEntry) {
    MostrarVentanaPrincipal(f);
    QLabel* palabra = Hijo<QLabel>(f, "LabelmnuExamenes");
    QTest::mouseClick(palabra, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(Menu("mnuExamenes")->isVisible());
    EXPECT_EQ(Nombres(Menu("mnuExamenes"), true), Nombres(Menu("mnuExamenes")));
    EXPECT_EQ(Nombres(Menu("mnuExamenes"), true).size(), 13);
    Menu("mnuExamenes")->hide();
}

TEST_F(MenuExamenesTest, ALessonExamOfTheKeypadCourseIsNamedAfterTheCourse) {
    Item("mnuTecladoNumerico")->trigger();
    Item("ExamenLeccion3")->trigger();
    EXPECT_EQ(Rotulo("LabelArchivo"), QStringLiteral("Examen Lección nº 3 (Tec. Num)"));
    // The notice opens with an empty line.
    EXPECT_EQ(Rotulo("LabelExplica"),
              QStringLiteral("\nEstá realizando el examen de la lección nº 3\nDebe procurar que "
                             "la nota final de los exámenes sea superior a 75 puntos.\nDurante "
                             "la realización de los exámenes, no se producirán interrupciones "
                             "de la escritura al cometer errores"));
    EXPECT_TRUE(P().ModoExamen);
    EXPECT_EQ(P().NLeccion, 0);
    EXPECT_EQ(P().NCurso, CursoTecladoNumerico);
    EXPECT_EQ(P().PosTexto, 1);
}

TEST_F(MenuExamenesTest, TakingABuiltInExamRunsItsTextWithoutStoppingOnErrors) {
    MostrarVentanaPrincipal(f);
    Item("mnuRealizarExamen2")->trigger();
    EXPECT_EQ(Rotulo("LabelArchivo"), QStringLiteral("Examen nº 2"));
    EXPECT_EQ(Rotulo("LabelExplica"), aQStringLineas(AvisoExamenIncorporado(2)));
    ASSERT_FALSE(P().LineasTexto.empty());
    EXPECT_EQ(P().LineasTexto.front(), Texto(Recortar(LineasVisor(TextosExamen[1]).front())));
    const unsigned char primero = Car(P().TextoACopiar, 1);
    Teclear(f, primero == '#' ? "$" : "#");
    EXPECT_EQ(P().NErrores, 1);
    EXPECT_EQ(P().PosTexto, 2) << "a miss advances in an exam";
    EXPECT_EQ(P().TextoEscritoLinea, "<C:red>" + std::string(1, primero == '#' ? '$' : '#') + "<C:lime>");
}

TEST_F(MenuExamenesTest, TheBackspaceOptionChangesUntilTheExamsClockHasCountedASecond) {
    QAction* retroceso = Item("mnuPermitirRetroceso");
    Item("mnuRealizarExamen1")->trigger();
    Teclear(f, std::string(1, static_cast<char>(Car(P().TextoACopiar, 1))));
    ASSERT_EQ(P().NSegundos, 0);
    retroceso->trigger();
    EXPECT_TRUE(retroceso->isChecked()) << "before the first second the option may change";
    EXPECT_TRUE(P().Opciones.PermitirRetroceso);
    EXPECT_TRUE(Ganchos().mensajes.empty());

    // The practice clock's tick counts the first second.
    f->PracticaActual().TimerPPMTimer();
    for (int vez = 0; vez < 2; ++vez) {
        retroceso->trigger();
        EXPECT_TRUE(retroceso->isChecked());
        EXPECT_TRUE(P().Opciones.PermitirRetroceso) << "the engine still reads the old state";
    }
    ASSERT_EQ(Ganchos().mensajes.size(), 2u);
    EXPECT_EQ(Ganchos().mensajes[0].texto, "Lo sentimos: Esta opción no es modificable después de empezar el Examen"_w);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmAviso);
    // The option still works in the exam: a backspace takes the hit back.
    const int aciertos = P().NAciertos;
    Teclear(f, "\b");
    EXPECT_EQ(P().NAciertos, aciertos - 1);

    // Outside an exam the option changes whatever the clock has counted.
    Ganchos().Limpiar();
    Menu("mnuLecciones")->actions().front()->trigger();
    for (int s = 0; s < 5; ++s) f->PracticaActual().TimerPPMTimer();
    retroceso->trigger();
    EXPECT_FALSE(retroceso->isChecked());
    EXPECT_FALSE(P().Opciones.PermitirRetroceso);
    EXPECT_TRUE(Ganchos().mensajes.empty());
}

TEST_F(MenuExamenesTest, AViewEntryShowsThatExamsTextInTheViewerWithTheClockStopped) {
    MostrarVentanaPrincipal(f);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        f->IniciarRelojPractica();
        bool modal = false, reloj = true;
        QString texto, lineas, caracteres;
        QTimer::singleShot(0, f, [&] {
            modal = FVerExamen->isVisible() && FVerExamen->isModal();
            reloj = f->RelojPracticaEnMarcha();
            texto = Hijo<QPlainTextEdit>(FVerExamen, "Memo1")->toPlainText();
            lineas = Hijo<QLabel>(FVerExamen, "LabelNLin")->text();
            caracteres = Hijo<QLabel>(FVerExamen, "LabelNCar")->text();
            QTest::mouseClick(Hijo<QPushButton>(FVerExamen, "btnCerrar"), Qt::LeftButton);
        });
        Item(QStringLiteral("mnuVerExamen%1").arg(n).toUtf8().constData())->trigger();
        EXPECT_TRUE(modal);
        EXPECT_FALSE(reloj);
        EXPECT_FALSE(FVerExamen->isVisible());
        const std::vector<Texto> esperadas = LineasVisor(TextosExamen[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(texto.split(QLatin1Char('\n')).size(), static_cast<qsizetype>(esperadas.size()));
        EXPECT_EQ(texto.split(QLatin1Char('\n')).value(0), aQString(esperadas.front()));
        EXPECT_EQ(lineas, aQString(RotuloNLin(esperadas)));
        EXPECT_EQ(caracteres, aQString(RotuloNCar(esperadas)));
    }
}

}  // namespace

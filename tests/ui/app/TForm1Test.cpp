#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/Arranque.h"
#include "app/ui/Globos.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "common/Sonido.h"
#include "guides/ui/TFTeclado.h"
#include "guides/ui/TFTransparencia.h"
#include "guides/ui/TfManos.h"
#include "results/ui/TFGenerandoHTML.h"
#include "results/ui/TFResultados.h"
#include "ui_TForm1.h"
#include "users/ui/TFUsuarios.h"

namespace {
class TForm1Test : public ::testing::Test {
protected:
    void SetUp() override { f = CrearVentanaPrincipal(); }
    void TearDown() override {
        for (QMenu* m : {f->mnuUsuario, f->mnuOpciones, f->mnuJuegos, f->mnuAyuda, f->mnuExamenes})
            if (m->isVisible()) m->hide();
        Ganchos().Limpiar();
    }
    // Shown as at start; on the small test screen that warns once about the resolution.
    void Mostrar() { MostrarVentanaPrincipal(f); }
    // A fresh main window, as at a new start of the program.
    void NuevoArranque() { f = NuevaVentanaPrincipal(); }
    TForm1* f = nullptr;
};

// Every item under `m`, the items of its sub-menus after the sub-menu's own.
QList<QAction*> Items(const QMenu* m) {
    QList<QAction*> r;
    for (QAction* a : m->actions()) {
        r << a;
        if (const QMenu* sub = a->menu()) r << Items(sub);
    }
    return r;
}

// Each separator of a menu as "item above | item below", by the items' names.
QStringList Separadores(const QMenu* m) {
    QStringList r;
    const QList<QAction*> a = m->actions();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i]->isSeparator())
            r << (i > 0 ? a[i - 1]->objectName() : QStringLiteral("(top)")) + QStringLiteral(" | ") +
                     (i + 1 < a.size() ? a[i + 1]->objectName() : QStringLiteral("(end)"));
    return r;
}

QStringList Visibles(const QMenu* m) {
    QStringList r;
    for (const QAction* a : m->actions())
        if (a->isVisible()) r << a->objectName();
    return r;
}

QStringList L(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) r << QString::fromUtf8(s);
    return r;
}
}  // namespace

TEST_F(TForm1Test, TheMenuTreeIsNamedGroupedByItsSeparatorsAndStartsInItsDesignState) {
    NuevoArranque();
    const QList<QAction*> items = Items(f->MainMenu1);
    ASSERT_GT(items.size(), 70);
    QSet<QString> nombres;
    for (const QAction* a : items) {
        const QString n = a->objectName();
        EXPECT_FALSE(n.isEmpty()) << "an unnamed item: " << a->text().toStdString();
        EXPECT_FALSE(nombres.contains(n)) << "two items named " << n.toStdString();
        nombres.insert(n);
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->text().isEmpty()) << n.toStdString();
        }
    }

    // The groups of every menu, told apart by what stands on each side of a separator.
    const std::pair<QMenu*, QStringList> grupos[] = {
        {f->MainMenu1, {}},
        {f->mnuUsuario, L({"mnuNuevoUsuario | mnuVerInformes2", "mnuGuardarComoUsuario | mnuSalir"})},
        {f->mnuLecciones, {}},
        {f->mnuCargar, {}},
        {f->mnuExamenes, L({"mnuGenerar | (end)"})},
        {f->mnuJuegos, {}},
        {f->mnuOpciones,
         L({"mnuCurso | mnuTipoLetra", "mnuTipoLetra | mnuConSonidoTeclas", "mnuConSonidoErrores | mnuDiferenciar",
            "mnuNoLetrasEspeciales | mnuManos", "mnuBannerVisible | mnuTecladoColorines",
            "mnuTecladoColorines | mnuVerLineaSiguiente", "mnuNoRomperPalabras | mnuVerResultados",
            "mnuVerInformes | mnuPermitirRetroceso", "mnuPermitirRetroceso | mnuTransparencia"})},
        {f->mnuCurso, {}},
        {f->mnuAyuda, L({"mnuConsejosGenerales | mnuComprobarActualizaciones",
                         "mnuComprobarActualizaciones | mnuVisitarWeb"})},
    };
    for (const auto& [menu, separadores] : grupos)
        EXPECT_EQ(Separadores(menu), separadores) << menu->objectName().toStdString();

    // The four courses: one exclusive group, alone in their sub-menu, the normal keyboard chosen.
    QActionGroup* cursos = f->mnuTecladoNormal->actionGroup();
    ASSERT_NE(cursos, nullptr);
    EXPECT_TRUE(cursos->isExclusive());
    const QList<QAction*> cuatro = {f->mnuTecladoNormal, f->mnuTecladoNumerico, f->mnuCursoBruto,
                                    f->mnuCursoCompleto2};
    EXPECT_EQ(cursos->actions(), cuatro);
    EXPECT_EQ(f->mnuCurso->actions(), cuatro);
    for (const QAction* a : items) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_EQ(a->actionGroup() == cursos, cuatro.contains(a));
        if (cuatro.contains(a)) {
            EXPECT_TRUE(a->isCheckable());
            EXPECT_EQ(a->isChecked(), a == f->mnuTecladoNormal);
        }
    }

    // A few captions and check marks as the learner sees them.
    EXPECT_EQ(f->mnuUsuario->title(), QStringLiteral("&Sesión"));
    EXPECT_EQ(f->mnuUsuario->menuAction(), f->MainMenu1->actions().first());
    EXPECT_EQ(f->mnuConSonidoTeclas->text(), QStringLiteral("Con s&onidos de teclas"));
    EXPECT_TRUE(f->mnuConSonidoTeclas->isCheckable());
    EXPECT_TRUE(f->mnuConSonidoTeclas->isChecked());
    EXPECT_TRUE(f->mnuManos->isCheckable());
    EXPECT_FALSE(f->mnuManos->isChecked());
    EXPECT_FALSE(f->mnuSalir->isCheckable());
    EXPECT_EQ(f->mnuPausa->text(), QStringLiteral("&PAUSA"));
    EXPECT_EQ(f->mnuPausa, f->MainMenu1->actions().last());
    ASSERT_FALSE(f->mnuLecciones->actions().isEmpty());
    EXPECT_EQ(f->mnuLecciones->actions().first()->text(), QStringLiteral("Lección 1"));

    // Hidden at start: what only a session shows, the load menu, the banner option. The
    // transparency pair shows only where windows can be translucent, and both alike.
    QStringList ocultos;
    for (const QAction* a : items)
        if (!a->isVisible() && a != f->mnuTransparencia && a != f->Sep_Transparencia) ocultos << a->objectName();
    EXPECT_EQ(ocultos, L({"Sep_usuarios", "mnuVerInformes2", "mnuDarDeBaja", "mnuGuardarUsuario",
                          "mnuGuardarComoUsuario", "mnuCargar", "mnuBannerVisible", "mnuVerInformes"}));
    EXPECT_EQ(f->mnuTransparencia->isVisible(), f->Sep_Transparencia->isVisible());
}

TEST_F(TForm1Test, ItemsCarryTheirDesignTagsAndNoShortcut) {
    EXPECT_EQ(f->mnuGuardarComoUsuario->property("Tag").toInt(), 1);
    EXPECT_EQ(f->mnuCargarLeccion->property("Tag").toInt(), 1);
    EXPECT_EQ(f->mnuSuExamen->property("Tag").toInt(), 2);
    EXPECT_EQ(f->mnuSuTema->property("Tag").toInt(), 2);
    EXPECT_EQ(f->mnuSalir->property("Tag").toInt(), 0);
    for (const QAction* a : f->findChildren<QAction*>())
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
}

TEST_F(TForm1Test, CourseItemsBehaveAsOneRadioGroup) {
    QAction* const cursos[] = {f->mnuTecladoNormal, f->mnuTecladoNumerico, f->mnuCursoBruto, f->mnuCursoCompleto2};
    for (QAction* elegido : {f->mnuCursoBruto, f->mnuCursoBruto, f->mnuTecladoNumerico, f->mnuTecladoNormal}) {
        elegido->trigger();
        for (QAction* a : cursos) EXPECT_EQ(a->isChecked(), a == elegido) << a->objectName().toStdString();
    }
}

TEST_F(TForm1Test, LessonOneOfTheFirstCourseRunsAtStartAndTheLessonsMenuHasTwentyItems) {
    NuevoArranque();
    EXPECT_NE(f->practica.PosTexto, 0);
    EXPECT_EQ(f->practica.NLeccion, 1);
    EXPECT_EQ(f->practica.NCurso, 0);
    const QList<QAction*> lecciones = f->mnuLecciones->actions();
    ASSERT_EQ(lecciones.size(), 20);
    EXPECT_EQ(lecciones[0]->text(), QStringLiteral("Lección 1"));
    EXPECT_EQ(lecciones[19]->text(), QStringLiteral("Lección 20"));
    lecciones[4]->trigger();
    EXPECT_EQ(f->practica.NLeccion, 5);
}

TEST_F(TForm1Test, CourseItemsSwitchTheCourseAndItsGuideViews) {
    NuevoArranque();
    f->mnuTecladoNumerico->trigger();
    EXPECT_EQ(f->practica.NCurso, 1);
    EXPECT_EQ(f->practica.NLeccion, 1);
    EXPECT_EQ(Hijo<QLabel>(f, "LabelArchivo")->text(), QStringLiteral("Lección 1 (Tec. Num)"));
    EXPECT_EQ(FTeclado->width(), TFTeclado::AnchoNumerico);
    EXPECT_EQ(fManos->width(), TfManos::AnchoManoDerecha);
    EXPECT_EQ(f->mnuLecciones->actions().size(), 20);
    f->mnuCursoBruto->trigger();
    EXPECT_EQ(f->practica.NCurso, 2);
    EXPECT_EQ(FTeclado->width(), TFTeclado::AnchoTeclado);
    EXPECT_EQ(f->mnuLecciones->actions().size(), 20);
    f->mnuTecladoNormal->trigger();
}

TEST_F(TForm1Test, EveryOptionIsBackAtItsDesignStateAtTheNextStart) {
    for (QAction* a : {f->mnuConSonidoTeclas, f->mnuConSonidoErrores, f->mnuDiferenciar, f->mnuNoLetrasEspeciales,
                       f->mnuTecladoColorines, f->mnuBannerVisible, f->mnuCursoCompleto2})
        a->trigger();
    EXPECT_FALSE(SonidoTeclas);
    NuevoArranque();
    EXPECT_TRUE(f->mnuConSonidoTeclas->isChecked());
    EXPECT_TRUE(f->mnuConSonidoErrores->isChecked());
    EXPECT_TRUE(f->mnuDiferenciar->isChecked());
    EXPECT_FALSE(f->mnuNoLetrasEspeciales->isChecked());
    EXPECT_TRUE(f->mnuTecladoColorines->isChecked());
    EXPECT_TRUE(f->mnuBannerVisible->isChecked());
    EXPECT_TRUE(f->mnuTecladoNormal->isChecked());
    EXPECT_FALSE(f->mnuManos->isChecked());
    EXPECT_FALSE(f->mnuTeclado->isChecked());
    EXPECT_TRUE(SonidoTeclas);
    EXPECT_TRUE(SonidoErrores);
}

TEST_F(TForm1Test, SoundOptionsSetTheSoundFlagsAndBannerOptionTheBanner) {
    struct Caso {
        QAction* item;
        bool* bandera;
    } casos[] = {{f->mnuConSonidoTeclas, &SonidoTeclas}, {f->mnuConSonidoErrores, &SonidoErrores}};
    for (const Caso& c : casos) {
        c.item->trigger();
        EXPECT_FALSE(*c.bandera);
        EXPECT_FALSE(c.item->isChecked());
        c.item->trigger();
        EXPECT_TRUE(*c.bandera);
    }
    Mostrar();
    f->mnuBannerVisible->trigger();
    EXPECT_FALSE(f->ui->banner->isVisible());
    f->mnuBannerVisible->trigger();
    EXPECT_TRUE(f->ui->banner->isVisible());
}

TEST_F(TForm1Test, ResultsItemShowsAndHidesTheResultsColumn) {
    Mostrar();
    const int ancho = f->ui->PanelExplica->width();
    f->mnuVerResultados->trigger();
    QApplication::processEvents();  // the layout follows at the next turn of the event loop
    EXPECT_FALSE(Hijo<QWidget>(f, "PanelResultados")->isVisible());
    EXPECT_FALSE(f->mnuVerResultados->isChecked());
    EXPECT_GT(f->ui->PanelExplica->width(), ancho);
    f->mnuVerResultados->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Hijo<QWidget>(f, "PanelResultados")->isVisible());
    EXPECT_TRUE(f->mnuVerResultados->isChecked());
    EXPECT_EQ(f->ui->PanelExplica->width(), ancho);
}

TEST_F(TForm1Test, MenuWordPopsUpOnlyTheVisibleItemsAtTheLabelsCorner) {
    Mostrar();
    QLabel* sesion = f->ui->LabelMnuUsuarios;
    QTest::mouseClick(sesion, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(f->mnuUsuario->isVisible());
    // Without a session only the log-in, registration and exit items show.
    EXPECT_EQ(Visibles(f->mnuUsuario), L({"mnuAbrirUsuario", "mnuNuevoUsuario", "N3", "mnuSalir"}));
    EXPECT_EQ(f->mnuUsuario->pos(), sesion->mapToGlobal(QPoint(0, sesion->height())));
    EXPECT_FALSE(f->ui->imgBotoncito->isVisible());
    f->mnuUsuario->hide();

    // The options handler runs first: the reports item stays hidden without a session.
    f->mnuVerInformes->setVisible(true);
    f->mnuVerLineaSiguiente->trigger();
    QTest::mouseClick(f->ui->LabelmnuOpciones, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(f->mnuOpciones->isVisible());
    EXPECT_FALSE(Visibles(f->mnuOpciones).contains(QStringLiteral("mnuVerInformes")));
    EXPECT_FALSE(Visibles(f->mnuOpciones).contains(QStringLiteral("mnuBannerVisible")));
    EXPECT_TRUE(f->mnuVerLineaSiguiente->isChecked());
    f->mnuOpciones->hide();
    f->mnuVerLineaSiguiente->trigger();
}

TEST_F(TForm1Test, EveryMenuWordOpensItsOwnMenu) {
    Mostrar();
    const std::pair<QLabel*, QMenu*> palabras[] = {{f->ui->LabelmnuLecciones, f->mnuLecciones},
                                                   {f->ui->LabelmnuExamenes, f->mnuExamenes},
                                                   {f->ui->LabelmnuJuegos, f->mnuJuegos},
                                                   {f->ui->LabelmnuAyuda, f->mnuAyuda}};
    for (const auto& [etiqueta, menu] : palabras) {
        QTest::mouseClick(etiqueta, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(menu->isVisible()) << etiqueta->objectName().toStdString();
        menu->hide();
    }
}

TEST_F(TForm1Test, EscapeAndPauseDoNothingWithoutAPractice) {
    Mostrar();
    f->practica.ReiniciarPractica();
    QTest::keyClick(f, Qt::Key_Escape);
    QTest::mouseClick(f->ui->LabelmnuPausa, Qt::LeftButton, {}, QPoint(3, 3));
    f->mnuPausa->trigger();
    EXPECT_TRUE(Ganchos().mensajes.empty());
    EXPECT_FALSE(f->RelojPracticaEnMarcha());
}

TEST_F(TForm1Test, EveryWayToPauseStopsTheClockShowsTheMessageAndRestartsIt) {
    NuevoArranque();
    Mostrar();
    ASSERT_NE(f->practica.PosTexto, 0) << "lesson 1 runs from the start";
    const std::function<void()> pausas[] = {
        [&] { QTest::keyClick(f, Qt::Key_Escape); },
        [&] { QTest::mouseClick(f->ui->LabelmnuPausa, Qt::LeftButton, {}, QPoint(3, 3)); },
        [&] { f->mnuPausa->trigger(); },
    };
    for (const auto& pausa : pausas) {
        Ganchos().Limpiar();
        f->PararRelojPractica();
        pausa();
        ASSERT_EQ(Ganchos().mensajes.size(), 1u);
        EXPECT_EQ(Ganchos().mensajes[0].texto, "Programa en PAUSA. Pulse \"Aceptar\" para continuar");
        EXPECT_EQ(Ganchos().mensajes[0].tipo, tmAviso);
        // Closing the message starts the clock, even before the first keystroke.
        EXPECT_TRUE(f->RelojPracticaEnMarcha());
        EXPECT_EQ(f->practica.NAciertos + f->practica.NErrores, 0) << "a pause is no keystroke";
    }
    f->PararRelojPractica();
}

TEST_F(TForm1Test, KeysOfTheWindowAndOfTheGuidesReachThePractice) {
    NuevoArranque();
    Mostrar();
    const Practica& p = f->practica;
    const unsigned char primero = Car(p.TextoACopiar, 1);
    ASSERT_NE(primero, 0);
    Teclear(f, std::string(1, static_cast<char>(primero)));
    EXPECT_EQ(p.NAciertos, 1);
    EXPECT_TRUE(f->RelojPracticaEnMarcha());
    // A key typed on a guide window goes the same way.
    Teclear(FTeclado, std::string(1, static_cast<char>(Car(p.TextoACopiar, 2))));
    EXPECT_EQ(p.NAciertos, 2);
    // Tab counts only when released (a miss here: no line holds a tab).
    QTest::keyPress(f, Qt::Key_Tab);
    EXPECT_EQ(p.NErrores, 0);
    QTest::keyRelease(f, Qt::Key_Tab);
    EXPECT_EQ(p.NErrores, 1);
    f->PararRelojPractica();
}

TEST_F(TForm1Test, OptionCommandsStopThePracticeClockAndTheExceptionsDoNot) {
    Mostrar();
    QAction* const paran[] = {f->mnuConSonidoTeclas,  f->mnuConSonidoErrores,
                              f->mnuDiferenciar,      f->mnuNoLetrasEspeciales,
                              f->mnuTecladoColorines, f->mnuManos,
                              f->mnuTeclado,          f->mnuVerLineaSiguiente,
                              f->mnuNoRomperPalabras, f->mnuPermitirRetroceso};
    for (QAction* a : paran) {
        f->IniciarRelojPractica();
        a->trigger();
        EXPECT_FALSE(f->RelojPracticaEnMarcha()) << a->objectName().toStdString();
        a->trigger();
    }
    f->IniciarRelojPractica();
    f->mnuBannerVisible->trigger();
    f->mnuBannerVisible->trigger();
    f->mnuOpcionesClick();
    EXPECT_TRUE(f->RelojPracticaEnMarcha());
    f->PararRelojPractica();
}

TEST_F(TForm1Test, OptionsTheEngineReadsFollowTheirCheckMarks) {
    const std::pair<QAction*, bool OpcionesPractica::*> casos[] = {
        {f->mnuDiferenciar, &OpcionesPractica::Diferenciar},
        {f->mnuNoLetrasEspeciales, &OpcionesPractica::NoLetrasEspeciales},
        {f->mnuPermitirRetroceso, &OpcionesPractica::PermitirRetroceso},
        {f->mnuTecladoColorines, &OpcionesPractica::TecladoColorines},
        {f->mnuNoRomperPalabras, &OpcionesPractica::NoRomperPalabras},
        {f->mnuVerLineaSiguiente, &OpcionesPractica::VerLineaSiguiente}};
    for (const auto& [item, campo] : casos) {
        EXPECT_EQ(f->practica.Opciones.*campo, item->isChecked()) << item->objectName().toStdString();
        item->trigger();
        EXPECT_EQ(f->practica.Opciones.*campo, item->isChecked()) << item->objectName().toStdString();
        item->trigger();
    }
}

TEST_F(TForm1Test, HoverPutsTheButtonBehindMenuWordsAndBoldsTheWindowMarks) {
    Mostrar();
    QLabel* l = f->ui->LabelmnuOpciones;
    QHoverEvent entra(QEvent::HoverEnter, QPointF(3, 3), QPointF(3, 3), QPointF(-1, -1));
    QApplication::sendEvent(l, &entra);
    TImagen* b = f->ui->imgBotoncito;
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->geometry(), QRect(l->x() - 7, l->y() - 5, l->width() + 14, 24));
    QHoverEvent sale(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(3, 3));
    QApplication::sendEvent(l, &sale);
    EXPECT_FALSE(b->isVisible());

    QApplication::sendEvent(f->ui->LabelCerrar, &entra);
    EXPECT_TRUE(f->ui->LabelCerrar->font().bold());
    EXPECT_FALSE(b->isVisible());
    QApplication::sendEvent(f->ui->LabelCerrar, &sale);
    EXPECT_FALSE(f->ui->LabelCerrar->font().bold());
}

TEST_F(TForm1Test, ResizingKeepsTheWindowWithinTheScreenAndAtLeast550High) {
    Mostrar();
    f->pantallaFija = QRect(0, 0, 1280, 1024);
    f->resize(700, 300);
    // 550 at least, or what the contents need when that is more.
    EXPECT_EQ(f->height(), std::max(550, f->minimumHeight()));
    const Ui::TForm1& u = *f->ui;
    EXPECT_EQ(f->width(),
              u.LabelIniciarSesion->geometry().right() + 1 + u.banner->width() + u.LabelFecha->width() + 100);
    f->pantallaFija = QRect(0, 0, 1024, 768);
    f->resize(1500, 700);
    EXPECT_EQ(f->size(), QSize(1024, 700));
    f->pantallaFija = QRect(0, 0, 800, 600);
    f->resize(700, 300);
    EXPECT_EQ(f->size(), QSize(800, 600));
    f->pantallaFija = QRect();
}

TEST_F(TForm1Test, AfterAResizeTheMenuWordsStayCentredTwentyPixelsApart) {
    Mostrar();
    f->pantallaFija = QRect(0, 0, 1280, 1024);
    for (int ancho : {1000, 1200}) {
        f->resize(ancho, 700);
        const Ui::TForm1& u = *f->ui;
        const QLabel* palabras[] = {u.LabelMnuUsuarios, u.LabelmnuLecciones, u.LabelmnuExamenes,
                                    u.LabelmnuJuegos,   u.LabelmnuOpciones,  u.LabelmnuAyuda};
        for (std::size_t i = 1; i < std::size(palabras); ++i) {
            EXPECT_EQ(palabras[i]->x(), palabras[i - 1]->geometry().right() + 1 + 20);
            EXPECT_EQ(palabras[i]->y(), palabras[0]->y());
        }
        const int izquierda = palabras[0]->x() - (u.LabelVer2->geometry().right() + 1);
        const int derecha = u.LabelmnuPausa->x() - (palabras[5]->geometry().right() + 1);
        EXPECT_NEAR(izquierda, derecha, 1);
        EXPECT_EQ(u.ShapeTitulo->geometry(), QRect(10, 10, u.PanelTitulo->width() - 20, 120));
        EXPECT_EQ(u.LabelCerrar->x(), u.ShapeTitulo->geometry().right() + 1 - 2 * u.LabelCerrar->width());
        EXPECT_EQ(u.ImgFranja->geometry().bottom() + 1, u.ShapeTitulo->geometry().bottom() + 1 - 1);
    }
    f->pantallaFija = QRect();
}

TEST_F(TForm1Test, ClockShowsHoursAndMinutesAndTicksEverySecond) {
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(f->Timer1->interval(), 1000);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(f->ui->LabelReloj->text()).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2} [a-z]+$")).match(f->ui->LabelFecha->text()).hasMatch());
}

TEST_F(TForm1Test, FirstShowingOnASmallScreenWarnsOnceAndLeavesTheGuidesHidden) {
    NuevoArranque();
    f->show();
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].texto,
              "La resolución de la pantalla es demasiado baja.\r\nSe recomienda un resolución de 1024x768"_w);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmAviso);
    EXPECT_FALSE(f->mnuManos->isChecked());
    EXPECT_FALSE(f->mnuTeclado->isChecked());
    f->hide();
    f->show();
    EXPECT_EQ(Ganchos().mensajes.size(), 1u);
}

TEST_F(TForm1Test, FirstShowingOnAWideScreenCentresTheWindowOverBothGuides) {
    NuevoArranque();
    f->pantallaFija = QRect(0, 0, 1280, 1024);
    f->show();
    EXPECT_TRUE(Ganchos().mensajes.empty());
    EXPECT_EQ(f->width(), FTeclado->width() + fManos->width() + 2);
    EXPECT_EQ(f->pos(), QPoint((1280 - f->width()) / 2, 5));
    EXPECT_TRUE(f->mnuTeclado->isChecked());
    EXPECT_TRUE(f->mnuManos->isChecked());
    EXPECT_TRUE(FTeclado->isVisible());
    EXPECT_TRUE(fManos->isVisible());
    f->pantallaFija = QRect();
}

TEST_F(TForm1Test, GuideItemsShowAndCloseTheirWindows) {
    NuevoArranque();
    Mostrar();
    struct Caso {
        QAction* item;
        QWidget* ventana;
    } casos[] = {{f->mnuManos, fManos}, {f->mnuTeclado, FTeclado}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        c.item->trigger();
        EXPECT_TRUE(c.item->isChecked());
        EXPECT_TRUE(c.ventana->isVisible());
        c.item->trigger();
        EXPECT_FALSE(c.item->isChecked());
        EXPECT_FALSE(c.ventana->isVisible());
        c.item->trigger();
        EXPECT_TRUE(c.ventana->isVisible());
        // Its own close box clears the check mark, so the next click shows it again.
        c.ventana->close();
        EXPECT_FALSE(c.item->isChecked());
        c.item->trigger();
        EXPECT_TRUE(c.ventana->isVisible());
        c.item->trigger();
    }
}

TEST_F(TForm1Test, TheCaptionCarriesTheVersionAndTheMarksTheirHints) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Curso de mecanografía Tecluma v6.6.5.1"));
    EXPECT_EQ(f->ui->LabelVer2->text(), QStringLiteral("v6.6.5.1"));
    EXPECT_EQ(f->ui->LabelCerrar->toolTip(), QStringLiteral("Cerrar"));
    EXPECT_EQ(f->ui->LabelMinimizar->toolTip(), QStringLiteral("Minimizar"));
    EXPECT_EQ(f->ui->ImgFranja->toolTip(), QStringLiteral("Barra de menús"));
    EXPECT_EQ(f->ui->LabelExplica->toolTip(), QStringLiteral("Explicaciones de las lecciones"));
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(GlobosActivos());
    EXPECT_FALSE(f->ui->PanelPropagandistaNuevo->isVisibleTo(f));
}

TEST_F(TForm1Test, ClosingRunsTheEffectAndEndsTheWindow) {
    for (int efecto = 0; efecto < 4; ++efecto) {
        SCOPED_TRACE(efecto);
        Mostrar();
        f->EfectoForzado = efecto;
        EXPECT_TRUE(f->close());
        EXPECT_TRUE(f->Cerrando);
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(f->isEnabled());
        NuevoArranque();
    }
}

TEST_F(TForm1Test, PacedClosingEffectMovesTheWindowBeforeItCloses) {
    Mostrar();
    f->EfectoForzado = ecEncoger;
    f->DuracionCierre = 60;
    bool terminado = false;
    f->AlTerminar = [&] { terminado = true; };
    const int alto = f->height();
    EXPECT_FALSE(f->close());  // the effect plays on
    EXPECT_TRUE(f->isVisible());
    QTRY_VERIFY(f->height() < alto);
    QTRY_VERIFY(!f->isVisible());
    QTRY_VERIFY(terminado);
    EXPECT_LE(f->height(), 50);
    NuevoArranque();
}

TEST_F(TForm1Test, FooterLinksLookPressedWhileTheButtonIsDown) {
    Mostrar();
    const Ui::TForm1& u = *f->ui;
    const auto color = [](const QLabel* l) { return l->palette().color(QPalette::WindowText); };
    const QColor gris = color(u.LabelWeb1), blanco = color(u.LabelWeb2);
    ASSERT_NE(gris, blanco);
    // Released off the label, so that no browser is started.
    const QPoint fuera(-5, -5);
    QTest::mousePress(u.LabelWeb1, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(color(u.LabelWeb1), blanco);
    QTest::mouseRelease(u.LabelWeb1, Qt::LeftButton, {}, fuera);
    EXPECT_EQ(color(u.LabelWeb1), gris);
    EXPECT_EQ(color(u.LabelWeb2), blanco);

    QTest::mousePress(u.LabelCorreo1, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(u.LabelCorreo1, Qt::LeftButton, {}, fuera);
    EXPECT_EQ(color(u.LabelCorreo1), blanco);
    QTest::mousePress(u.LabelCorreo1, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(u.LabelCorreo1, Qt::LeftButton, {}, fuera);
    EXPECT_EQ(color(u.LabelCorreo1), gris);
}

TEST_F(TForm1Test, DuringASessionTheMenusShowItsItems) {
    Mostrar();
    f->sesion.NombreUsuario = "Ana";
    QTest::mouseClick(f->ui->LabelMnuUsuarios, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Visibles(f->mnuUsuario), L({"mnuAbrirUsuario", "mnuNuevoUsuario", "Sep_usuarios", "mnuVerInformes2",
                                          "mnuDarDeBaja", "mnuGuardarUsuario", "N3", "mnuSalir"}));
    f->mnuUsuario->hide();
    QTest::mouseClick(f->ui->LabelmnuOpciones, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Visibles(f->mnuOpciones).contains(QStringLiteral("mnuVerInformes")));
    f->mnuOpciones->hide();
    f->sesion.NombreUsuario.clear();
    f->mnuUsuarioClick();
    f->mnuOpcionesClick();
    EXPECT_FALSE(f->mnuGuardarUsuario->isVisible());
    EXPECT_FALSE(f->mnuVerInformes->isVisible());
}

TEST_F(TForm1Test, CancellingTheUnsavedWorkQuestionKeepsTheWindowOpen) {
    Mostrar();
    f->sesion.NombreUsuario = "Ana";
    f->practica.AvanceGuardado = false;
    Ganchos().confirmar = {0};
    EXPECT_FALSE(f->close());
    EXPECT_EQ(Ganchos().preguntas.size(), 1u);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Cerrando);
    EXPECT_TRUE(f->isEnabled());
    // "No" lets the program end without saving.
    Ganchos().confirmar = {2};
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(f->Cerrando);
    NuevoArranque();
}

TEST_F(TForm1Test, TransparencyCommandGivesTheClockBackAsItWas) {
    Mostrar();
    for (const bool enMarcha : {true, false}) {
        if (enMarcha)
            f->IniciarRelojPractica();
        else
            f->PararRelojPractica();
        bool paradoDurante = false;
        QTimer::singleShot(0, f, [&] {
            paradoDurante = !f->RelojPracticaEnMarcha();
            FTransparencia->done(2);
        });
        f->mnuTransparencia->trigger();
        EXPECT_TRUE(paradoDurante);
        EXPECT_EQ(f->RelojPracticaEnMarcha(), enMarcha);
    }
    f->PararRelojPractica();
}

TEST_F(TForm1Test, WindowMarksMinimiseAndClose) {
    Mostrar();
    QTest::mouseClick(f->ui->LabelMinimizar, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(f->windowState() & Qt::WindowMinimized);
    f->showNormal();
    QTest::mouseClick(f->ui->LabelCerrar, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->Cerrando);
    NuevoArranque();
}

TEST_F(TForm1Test, TheEndOfAPracticeShowsTheLessonResultsWithItsGrade) {
    Mostrar();
    f->practica.EmpezarPractica("abcd", false, 0, "Explicación"_w, "Prueba"_w);
    Teclear(f, "a");
    // 4 hits in 4 seconds: 60 a minute (speed 10) without a miss (accuracy 100), a grade of
    // 64, which the window must show with the verdict of that grade.
    f->practica.NSegundos = 4;
    bool mostrada = false;
    QString titulo, lineas;
    int nota = -1;
    QTimer::singleShot(0, f, [&] {
        mostrada = FResultados->isVisible();
        titulo = FResultados->windowTitle();
        lineas = Hijo<QPlainTextEdit>(FResultados, "Memo1")->toPlainText();
        nota = FResultados->Calificacion();
        FResultados->done(2);
    });
    Teclear(f, "bcd");
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(titulo, QStringLiteral("Resultados para: Prueba"));
    const QStringList l = lineas.split(QLatin1Char('\n'));
    EXPECT_TRUE(l.contains(QStringLiteral("PPM: 60"))) << lineas.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Nota: 64 (sobre 100)"))) << lineas.toStdString();
    EXPECT_EQ(l.value(l.size() - 1),
              QStringLiteral("Estos resultados son aceptables pero te aconsejo que los intentes mejorar."));
    EXPECT_EQ(nota, 64);
    EXPECT_EQ(f->practica.PosTexto, 0) << "a practice outside the course ends in a reset";
    NuevoArranque();
}

TEST_F(TForm1Test, StartUpCreatesEverySecondaryWindowOnceOwnedByTheMainWindow) {
    QWidget* const ventanas[] = {FResultados, FTeclado, fManos, FUsuarios, FGenerandoHTML, FTransparencia};
    for (QWidget* w : ventanas) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), f);
        EXPECT_FALSE(w->isVisible());
    }
    CrearVentanas();
    EXPECT_EQ(Form1, f);
    const QWidget* const otra_vez[] = {FResultados, FTeclado, fManos, FUsuarios, FGenerandoHTML, FTransparencia};
    for (std::size_t i = 0; i < std::size(ventanas); ++i) EXPECT_EQ(otra_vez[i], ventanas[i]);
}

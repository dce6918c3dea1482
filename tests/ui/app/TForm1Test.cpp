#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/Arranque.h"
#include "app/ui/Globos.h"
#include "app/ui/TForm1.h"
#include "common/Sonido.h"
#include "common/ui/Dialogos.h"
#include "common/ui/ListaVentanas.h"
#include "common/ui/TFAcerca4.h"
#include "common/ui/TFConsejos.h"
#include "common/ui/TFMensajes.h"
#include "common/ui/TFSplash.h"
#include "content/ui/TFGenerar.h"
#include "games/ui/TFJuegoAgua.h"
#include "games/ui/TFLetraEscurridiza.h"
#include "games/ui/TFLetraNavegante.h"
#include "guides/Dedos.h"
#include "guides/ui/TFTeclado.h"
#include "guides/ui/TFTransparencia.h"
#include "guides/ui/TfManos.h"
#include "online/ui/TFActualizar.h"
#include "results/ui/TFGenerandoHTML.h"
#include "results/ui/TFResultados.h"
#include "results/ui/TFResultadosExamen.h"
#include "results/ui/TFVerExamen.h"
#include "users/ArchivoDatos.h"
#include "users/TIniFile.h"
#include "users/ui/TFUsuarios.h"

namespace {
class TForm1Test : public ::testing::Test {
protected:
    void SetUp() override { f = CrearVentanaPrincipal(); }
    void TearDown() override {
        for (const char* m : {"mnuUsuario", "mnuOpciones", "mnuJuegos", "mnuAyuda", "mnuExamenes"})
            if (Menu(m)->isVisible()) Menu(m)->hide();
        Ganchos().Limpiar();
    }
    // Shown as at start; on the small test screen that warns once about the resolution.
    void Mostrar() { MostrarVentanaPrincipal(f); }
    // A fresh main window, as at a new start of the program.
    void NuevoArranque() { f = NuevaVentanaPrincipal(); }
    // The window's menus, items and controls by their names.
    QMenu* Menu(const char* nombre) const { return Hijo<QMenu>(f, nombre); }
    QAction* Item(const char* nombre) const { return Hijo<QAction>(f, nombre); }
    QLabel* Rotulo(const char* nombre) const { return Hijo<QLabel>(f, nombre); }
    QWidget* Control(const char* nombre) const { return Hijo<QWidget>(f, nombre); }
    // A click on a word of the title band, as the learner opens a menu.
    void Clic(const char* rotulo) const { QTest::mouseClick(Rotulo(rotulo), Qt::LeftButton, {}, QPoint(5, 5)); }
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

// For one test the messages open their real window, as the learner sees them.
struct MensajesReales {
    MensajesReales() { Ganchos().activo = false; }
    ~MensajesReales() { Ganchos().activo = true; }
    MensajesReales(const MensajesReales&) = delete;
    MensajesReales& operator=(const MensajesReales&) = delete;
};

// Runs `f` with the modal window of class T once it is open; gives up after a few seconds.
template <class T>
void AlAbrirse(std::function<void(T*)> f, QDeadlineTimer plazo = QDeadlineTimer(5000)) {
    QTimer::singleShot(1, qApp, [f, plazo] {
        auto* d = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (d && d->isVisible()) return f(d);
        if (!plazo.hasExpired()) AlAbrirse<T>(f, plazo);
    });
}
}  // namespace

TEST_F(TForm1Test, TheMenuTreeIsNamedGroupedByItsSeparatorsAndStartsInItsDesignState) {
    NuevoArranque();
    const QList<QAction*> items = Items(Menu("MainMenu1"));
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
        {Menu("MainMenu1"), {}},
        {Menu("mnuUsuario"), L({"mnuNuevoUsuario | mnuVerInformes2", "mnuGuardarComoUsuario | mnuSalir"})},
        {Menu("mnuLecciones"), {}},
        {Menu("mnuCargar"), {}},
        {Menu("mnuExamenes"), L({"mnuGenerar | mnuExaminarLecciones", "mnuExaminarLecciones | mnuVerExamen1",
                                 "mnuRealizarExamen1 | mnuVerExamen2", "mnuRealizarExamen2 | mnuVerExamen3"})},
        {Menu("mnuJuegos"), {}},
        {Menu("mnuOpciones"),
         L({"mnuCurso | mnuTipoLetra", "mnuTipoLetra | mnuConSonidoTeclas", "mnuConSonidoErrores | mnuDiferenciar",
            "mnuNoLetrasEspeciales | mnuManos", "mnuBannerVisible | mnuTecladoColorines",
            "mnuGuiaPulsaciones | mnuVerLineaSiguiente", "mnuNoRomperPalabras | mnuVerResultados",
            "mnuVerInformes | mnuPermitirRetroceso", "mnuPermitirRetroceso | mnuTransparencia"})},
        {Menu("mnuCurso"), {}},
        {Menu("mnuAyuda"),
         L({"mnuConsejosGenerales | mnuComprobarActualizaciones", "mnuComprobarActualizaciones | mnuVisitarWeb"})},
    };
    for (const auto& [menu, separadores] : grupos)
        EXPECT_EQ(Separadores(menu), separadores) << menu->objectName().toStdString();

    // The four courses: one exclusive group, alone in their sub-menu, the normal keyboard chosen.
    QActionGroup* cursos = Item("mnuTecladoNormal")->actionGroup();
    ASSERT_NE(cursos, nullptr);
    EXPECT_TRUE(cursos->isExclusive());
    const QList<QAction*> cuatro = {Item("mnuTecladoNormal"), Item("mnuTecladoNumerico"), Item("mnuCursoBruto"),
                                    Item("mnuCursoCompleto2")};
    EXPECT_EQ(cursos->actions(), cuatro);
    EXPECT_EQ(Menu("mnuCurso")->actions(), cuatro);
    for (const QAction* a : items) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_EQ(a->actionGroup() == cursos, cuatro.contains(a));
        if (cuatro.contains(a)) {
            EXPECT_TRUE(a->isCheckable());
            EXPECT_EQ(a->isChecked(), a == Item("mnuTecladoNormal"));
        }
    }

    // A few captions and check marks as the learner sees them.
    EXPECT_EQ(Menu("mnuUsuario")->title(), QStringLiteral("&Sesión"));
    EXPECT_EQ(Menu("mnuUsuario")->menuAction(), Menu("MainMenu1")->actions().first());
    EXPECT_EQ(Item("mnuConSonidoTeclas")->text(), QStringLiteral("Con s&onidos de teclas"));
    EXPECT_TRUE(Item("mnuConSonidoTeclas")->isCheckable());
    EXPECT_TRUE(Item("mnuConSonidoTeclas")->isChecked());
    EXPECT_TRUE(Item("mnuManos")->isCheckable());
    EXPECT_FALSE(Item("mnuManos")->isChecked());
    EXPECT_EQ(Item("mnuGuiaPulsaciones")->text(), QStringLiteral("&Guía de todas las pulsaciones"));
    EXPECT_TRUE(Item("mnuGuiaPulsaciones")->isCheckable());
    EXPECT_TRUE(Item("mnuGuiaPulsaciones")->isChecked());
    EXPECT_FALSE(Item("mnuSalir")->isCheckable());
    EXPECT_EQ(Item("mnuPausa")->text(), QStringLiteral("&PAUSA"));
    EXPECT_EQ(Item("mnuPausa"), Menu("MainMenu1")->actions().last());
    ASSERT_FALSE(Menu("mnuLecciones")->actions().isEmpty());
    EXPECT_EQ(Menu("mnuLecciones")->actions().first()->text(), QStringLiteral("Lección 1"));

    // Hidden at start: what only a session shows, the load menu, the banner option. The
    // transparency pair shows only where windows can be translucent, and both alike.
    QStringList ocultos;
    for (const QAction* a : items)
        if (!a->isVisible() && a != Item("mnuTransparencia") && a != Item("Sep_Transparencia"))
            ocultos << a->objectName();
    EXPECT_EQ(ocultos, L({"Sep_usuarios", "mnuVerInformes2", "mnuDarDeBaja", "mnuGuardarUsuario",
                          "mnuGuardarComoUsuario", "mnuCargar", "mnuBannerVisible", "mnuVerInformes"}));
    EXPECT_EQ(Item("mnuTransparencia")->isVisible(), Item("Sep_Transparencia")->isVisible());
}

TEST_F(TForm1Test, ItemsCarryTheirDesignTagsAndNoShortcut) {
    EXPECT_EQ(Item("mnuGuardarComoUsuario")->property("Tag").toInt(), 1);
    EXPECT_EQ(Item("mnuCargarLeccion")->property("Tag").toInt(), 1);
    EXPECT_EQ(Item("mnuSuExamen")->property("Tag").toInt(), 2);
    EXPECT_EQ(Item("mnuSuTema")->property("Tag").toInt(), 2);
    EXPECT_EQ(Item("mnuSalir")->property("Tag").toInt(), 0);
    for (const QAction* a : f->findChildren<QAction*>())
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
}

TEST_F(TForm1Test, CourseItemsBehaveAsOneRadioGroup) {
    QAction* const cursos[] = {Item("mnuTecladoNormal"), Item("mnuTecladoNumerico"), Item("mnuCursoBruto"),
                               Item("mnuCursoCompleto2")};
    for (QAction* elegido :
         {Item("mnuCursoBruto"), Item("mnuCursoBruto"), Item("mnuTecladoNumerico"), Item("mnuTecladoNormal")}) {
        elegido->trigger();
        for (QAction* a : cursos) EXPECT_EQ(a->isChecked(), a == elegido) << a->objectName().toStdString();
    }
}

TEST_F(TForm1Test, LessonOneOfTheFirstCourseRunsAtStartAndTheLessonsMenuHasTwentyItems) {
    NuevoArranque();
    EXPECT_NE(f->PracticaActual().PosTexto, 0);
    EXPECT_EQ(f->PracticaActual().NLeccion, 1);
    EXPECT_EQ(f->PracticaActual().NCurso, 0);
    const QList<QAction*> lecciones = Menu("mnuLecciones")->actions();
    ASSERT_EQ(lecciones.size(), 20);
    EXPECT_EQ(lecciones[0]->text(), QStringLiteral("Lección 1"));
    EXPECT_EQ(lecciones[19]->text(), QStringLiteral("Lección 20"));
    lecciones[4]->trigger();
    EXPECT_EQ(f->PracticaActual().NLeccion, 5);
}

TEST_F(TForm1Test, CourseItemsSwitchTheCourseAndItsGuideViews) {
    NuevoArranque();
    Item("mnuTecladoNumerico")->trigger();
    EXPECT_EQ(f->PracticaActual().NCurso, 1);
    EXPECT_EQ(f->PracticaActual().NLeccion, 1);
    EXPECT_EQ(Rotulo("LabelArchivo")->text(), QStringLiteral("Lección 1 (Tec. Num)"));
    EXPECT_EQ(FTeclado->width(), TFTeclado::AnchoNumerico);
    EXPECT_EQ(fManos->width(), TfManos::AnchoManoDerecha);
    EXPECT_EQ(Menu("mnuLecciones")->actions().size(), 20);
    Item("mnuCursoBruto")->trigger();
    EXPECT_EQ(f->PracticaActual().NCurso, 2);
    EXPECT_EQ(FTeclado->width(), TFTeclado::AnchoTeclado);
    EXPECT_EQ(Menu("mnuLecciones")->actions().size(), 20);
    Item("mnuTecladoNormal")->trigger();
}

TEST_F(TForm1Test, EveryOptionIsBackAtItsDesignStateAtTheNextStart) {
    for (QAction* a : {Item("mnuConSonidoTeclas"), Item("mnuConSonidoErrores"), Item("mnuDiferenciar"),
                       Item("mnuNoLetrasEspeciales"), Item("mnuTecladoColorines"), Item("mnuBannerVisible"),
                       Item("mnuGuiaPulsaciones"), Item("mnuCursoCompleto2")})
        a->trigger();
    EXPECT_FALSE(SonidoTeclas);
    NuevoArranque();
    EXPECT_TRUE(Item("mnuConSonidoTeclas")->isChecked());
    EXPECT_TRUE(Item("mnuConSonidoErrores")->isChecked());
    EXPECT_TRUE(Item("mnuDiferenciar")->isChecked());
    EXPECT_FALSE(Item("mnuNoLetrasEspeciales")->isChecked());
    EXPECT_TRUE(Item("mnuTecladoColorines")->isChecked());
    EXPECT_TRUE(Item("mnuBannerVisible")->isChecked());
    EXPECT_TRUE(Item("mnuGuiaPulsaciones")->isChecked());
    EXPECT_TRUE(Item("mnuTecladoNormal")->isChecked());
    EXPECT_FALSE(Item("mnuManos")->isChecked());
    EXPECT_FALSE(Item("mnuTeclado")->isChecked());
    EXPECT_TRUE(SonidoTeclas);
    EXPECT_TRUE(SonidoErrores);
}

TEST_F(TForm1Test, SoundOptionsSetTheSoundFlagsAndBannerOptionTheBanner) {
    struct Caso {
        QAction* item;
        bool* bandera;
    } casos[] = {{Item("mnuConSonidoTeclas"), &SonidoTeclas}, {Item("mnuConSonidoErrores"), &SonidoErrores}};
    for (const Caso& c : casos) {
        c.item->trigger();
        EXPECT_FALSE(*c.bandera);
        EXPECT_FALSE(c.item->isChecked());
        c.item->trigger();
        EXPECT_TRUE(*c.bandera);
    }
    Mostrar();
    Item("mnuBannerVisible")->trigger();
    EXPECT_FALSE(Control("banner")->isVisible());
    Item("mnuBannerVisible")->trigger();
    EXPECT_TRUE(Control("banner")->isVisible());
}

TEST_F(TForm1Test, ResultsItemShowsAndHidesTheResultsColumn) {
    Mostrar();
    const int ancho = Control("PanelExplica")->width();
    Item("mnuVerResultados")->trigger();
    QApplication::processEvents();  // the layout follows at the next turn of the event loop
    EXPECT_FALSE(Control("PanelResultados")->isVisible());
    EXPECT_FALSE(Item("mnuVerResultados")->isChecked());
    EXPECT_GT(Control("PanelExplica")->width(), ancho);
    Item("mnuVerResultados")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Control("PanelResultados")->isVisible());
    EXPECT_TRUE(Item("mnuVerResultados")->isChecked());
    EXPECT_EQ(Control("PanelExplica")->width(), ancho);
}

TEST_F(TForm1Test, MenuWordPopsUpOnlyTheVisibleItemsAtTheLabelsCorner) {
    Mostrar();
    QLabel* sesion = Rotulo("LabelMnuUsuarios");
    QTest::mouseClick(sesion, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(Menu("mnuUsuario")->isVisible());
    // Without a session only the log-in, registration and exit items show.
    EXPECT_EQ(Visibles(Menu("mnuUsuario")), L({"mnuAbrirUsuario", "mnuNuevoUsuario", "N3", "mnuSalir"}));
    EXPECT_EQ(Menu("mnuUsuario")->pos(), sesion->mapToGlobal(QPoint(0, sesion->height())));
    Menu("mnuUsuario")->hide();

    // The options handler runs first: the reports item stays hidden without a session.
    Item("mnuVerInformes")->setVisible(true);
    Item("mnuVerLineaSiguiente")->trigger();
    QTest::mouseClick(Rotulo("LabelmnuOpciones"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(Menu("mnuOpciones")->isVisible());
    EXPECT_FALSE(Visibles(Menu("mnuOpciones")).contains(QStringLiteral("mnuVerInformes")));
    EXPECT_FALSE(Visibles(Menu("mnuOpciones")).contains(QStringLiteral("mnuBannerVisible")));
    EXPECT_TRUE(Item("mnuVerLineaSiguiente")->isChecked());
    Menu("mnuOpciones")->hide();
    Item("mnuVerLineaSiguiente")->trigger();
}

TEST_F(TForm1Test, EveryMenuWordOpensItsOwnMenu) {
    Mostrar();
    const std::pair<QLabel*, QMenu*> palabras[] = {{Rotulo("LabelmnuLecciones"), Menu("mnuLecciones")},
                                                   {Rotulo("LabelmnuExamenes"), Menu("mnuExamenes")},
                                                   {Rotulo("LabelmnuJuegos"), Menu("mnuJuegos")},
                                                   {Rotulo("LabelmnuAyuda"), Menu("mnuAyuda")}};
    for (const auto& [etiqueta, menu] : palabras) {
        QTest::mouseClick(etiqueta, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(menu->isVisible()) << etiqueta->objectName().toStdString();
        menu->hide();
    }
}

TEST_F(TForm1Test, EscapeAndPauseDoNothingWithoutAPractice) {
    Mostrar();
    f->PracticaActual().ReiniciarPractica();
    QTest::keyClick(f, Qt::Key_Escape);
    QTest::mouseClick(Rotulo("LabelmnuPausa"), Qt::LeftButton, {}, QPoint(3, 3));
    Item("mnuPausa")->trigger();
    EXPECT_TRUE(Ganchos().mensajes.empty());
    EXPECT_FALSE(f->RelojPracticaEnMarcha());
}

TEST_F(TForm1Test, EveryWayToPauseStopsTheClockShowsTheMessageAndRestartsIt) {
    NuevoArranque();
    Mostrar();
    ASSERT_NE(f->PracticaActual().PosTexto, 0) << "lesson 1 runs from the start";
    const std::function<void()> pausas[] = {
        [&] { QTest::keyClick(f, Qt::Key_Escape); },
        [&] { QTest::mouseClick(Rotulo("LabelmnuPausa"), Qt::LeftButton, {}, QPoint(3, 3)); },
        [&] { Item("mnuPausa")->trigger(); },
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
        EXPECT_EQ(f->PracticaActual().NAciertos + f->PracticaActual().NErrores, 0) << "a pause is no keystroke";
    }
    f->PararRelojPractica();
}

TEST_F(TForm1Test, KeysOfTheWindowAndOfTheGuidesReachThePractice) {
    NuevoArranque();
    Mostrar();
    const Practica& p = f->PracticaActual();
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

TEST_F(TForm1Test, ACharacterOutsideTheCodePageIsAMissInEveryWindowThatTypes) {
    Mostrar();
    Practica& p = f->PracticaActual();
    // A pressed key that carries the character, or the input method's commit of it.
    const auto pulsar = [](QWidget* w) {
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u03A9"));
        QApplication::sendEvent(w, &pulsa);
    };
    const auto componer = [](QWidget* w) { ComponerTexto(w, QStringLiteral("\u03A9")); };
    const struct {
        const char* caso;
        QWidget* ventana;
        std::function<void(QWidget*)> teclear;
    } casos[] = {{"main window, key", f, pulsar},     {"main window, commit", f, componer},
                 {"keyboard, key", FTeclado, pulsar}, {"keyboard, commit", FTeclado, componer},
                 {"hands, key", fManos, pulsar},      {"hands, commit", fManos, componer}};
    for (const auto& c : casos) {
        // Where "?" is due: the character must not pass for the code page's stand-in.
        p.EmpezarPractica("?a", false, 0, {}, {});
        c.teclear(c.ventana);
        EXPECT_EQ(p.NAciertos, 0) << c.caso;
        EXPECT_EQ(p.NErrores, 1) << c.caso;
        EXPECT_EQ(p.PosTexto, 1) << c.caso;
    }
    f->PararRelojPractica();
}

TEST_F(TForm1Test, KeysReachingAnyWindowWhileTheResultsAreOpenAreNotJudged) {
    Mostrar();
    Practica& p = f->PracticaActual();
    p.EmpezarPractica("ab", false, 0, {}, "Prueba"_w);
    Teclear(f, "a");
    bool abierta = false;
    std::vector<int> antes, despues;
    QTimer::singleShot(0, f, [&] {
        abierta = FResultados->isVisible();
        antes = {p.NAciertos, p.NErrores, p.PosTexto, static_cast<int>(p.Pulsaciones.size())};
        // A hit and a miss for the character still shown, from each window that types.
        for (QWidget* w : {static_cast<QWidget*>(FTeclado), static_cast<QWidget*>(fManos), static_cast<QWidget*>(f)}) {
            Teclear(w, "ax\t");
            ComponerTexto(w, QStringLiteral("a"));
        }
        despues = {p.NAciertos, p.NErrores, p.PosTexto, static_cast<int>(p.Pulsaciones.size())};
        FResultados->done(2);
    });
    Teclear(f, "b");
    EXPECT_TRUE(abierta);
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(p.PosTexto, 0) << "the practice ended as usual";
}

TEST_F(TForm1Test, OptionCommandsStopThePracticeClockAndTheExceptionsDoNot) {
    Mostrar();
    QAction* const paran[] = {Item("mnuConSonidoTeclas"),  Item("mnuConSonidoErrores"),
                              Item("mnuDiferenciar"),      Item("mnuNoLetrasEspeciales"),
                              Item("mnuTecladoColorines"), Item("mnuManos"),
                              Item("mnuTeclado"),          Item("mnuVerLineaSiguiente"),
                              Item("mnuNoRomperPalabras"), Item("mnuPermitirRetroceso"),
                              Item("mnuGuiaPulsaciones")};
    for (QAction* a : paran) {
        f->IniciarRelojPractica();
        a->trigger();
        EXPECT_FALSE(f->RelojPracticaEnMarcha()) << a->objectName().toStdString();
        a->trigger();
    }
    f->IniciarRelojPractica();
    Item("mnuBannerVisible")->trigger();
    Item("mnuBannerVisible")->trigger();
    Clic("LabelmnuOpciones");
    Menu("mnuOpciones")->hide();
    EXPECT_TRUE(f->RelojPracticaEnMarcha());
    f->PararRelojPractica();
}

TEST_F(TForm1Test, OptionsTheEngineReadsFollowTheirCheckMarks) {
    const std::pair<QAction*, bool OpcionesPractica::*> casos[] = {
        {Item("mnuDiferenciar"), &OpcionesPractica::Diferenciar},
        {Item("mnuNoLetrasEspeciales"), &OpcionesPractica::NoLetrasEspeciales},
        {Item("mnuPermitirRetroceso"), &OpcionesPractica::PermitirRetroceso},
        {Item("mnuTecladoColorines"), &OpcionesPractica::TecladoColorines},
        {Item("mnuNoRomperPalabras"), &OpcionesPractica::NoRomperPalabras},
        {Item("mnuVerLineaSiguiente"), &OpcionesPractica::VerLineaSiguiente}};
    for (const auto& [item, campo] : casos) {
        EXPECT_EQ(f->PracticaActual().Opciones.*campo, item->isChecked()) << item->objectName().toStdString();
        item->trigger();
        EXPECT_EQ(f->PracticaActual().Opciones.*campo, item->isChecked()) << item->objectName().toStdString();
        item->trigger();
    }
}

TEST_F(TForm1Test, HoverPutsTheButtonBehindMenuWordsAndBoldsTheWindowMarks) {
    Mostrar();
    QLabel* l = Rotulo("LabelmnuOpciones");
    QHoverEvent entra(QEvent::HoverEnter, QPointF(3, 3), QPointF(3, 3), QPointF(-1, -1));
    QApplication::sendEvent(l, &entra);
    const QWidget* b = Control("imgBotoncito");
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->geometry(), QRect(l->x() - 7, l->y() - 5, l->width() + 14, 24));
    QHoverEvent sale(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(3, 3));
    QApplication::sendEvent(l, &sale);
    EXPECT_FALSE(b->isVisible());

    QApplication::sendEvent(Rotulo("LabelCerrar"), &entra);
    EXPECT_TRUE(Rotulo("LabelCerrar")->font().bold());
    EXPECT_FALSE(b->isVisible());
    QApplication::sendEvent(Rotulo("LabelCerrar"), &sale);
    EXPECT_FALSE(Rotulo("LabelCerrar")->font().bold());
}

TEST_F(TForm1Test, TheButtonStaysBehindAMenuWordUntilItsMenuCloses) {
    Mostrar();
    const QWidget* b = Control("imgBotoncito");
    const std::pair<const char*, const char*> palabras[] = {
        {"LabelMnuUsuarios", "mnuUsuario"}, {"LabelmnuLecciones", "mnuLecciones"}, {"LabelmnuExamenes", "mnuExamenes"},
        {"LabelmnuJuegos", "mnuJuegos"},    {"LabelmnuOpciones", "mnuOpciones"},   {"LabelmnuAyuda", "mnuAyuda"}};
    for (const auto& [rotulo, menu] : palabras) {
        QLabel* l = Rotulo(rotulo);
        QHoverEvent entra(QEvent::HoverEnter, QPointF(3, 3), QPointF(3, 3), QPointF(-1, -1));
        QApplication::sendEvent(l, &entra);
        Clic(rotulo);
        ASSERT_TRUE(Menu(menu)->isVisible()) << rotulo;
        EXPECT_TRUE(b->isVisible()) << rotulo;
        EXPECT_EQ(b->geometry(), QRect(l->x() - 7, l->y() - 5, l->width() + 14, 24)) << rotulo;
        // The open menu takes the mouse: the word hears that the pointer left it.
        QHoverEvent sale(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(3, 3));
        QApplication::sendEvent(l, &sale);
        EXPECT_TRUE(b->isVisible()) << rotulo;
        Menu(menu)->hide();
        EXPECT_FALSE(b->isVisible()) << rotulo;
    }
    // "PAUSA" keeps it while the pause message of a running practice is open.
    NuevoArranque();
    Mostrar();
    b = Control("imgBotoncito");
    const MensajesReales reales;
    bool durante = false;
    AlAbrirse<TFMensajes>([&](TFMensajes* m) {
        QHoverEvent sale(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(3, 3));
        QApplication::sendEvent(Rotulo("LabelmnuPausa"), &sale);
        durante = b->isVisible();
        m->done(1);
    });
    QHoverEvent entra(QEvent::HoverEnter, QPointF(3, 3), QPointF(3, 3), QPointF(-1, -1));
    QApplication::sendEvent(Rotulo("LabelmnuPausa"), &entra);
    Clic("LabelmnuPausa");
    EXPECT_TRUE(durante);
    EXPECT_FALSE(b->isVisible());
    f->PararRelojPractica();
}

TEST_F(TForm1Test, ResizingKeepsTheWindowWithinTheScreenAndAtLeast550High) {
    Mostrar();
    f->FijarPantalla(QRect(0, 0, 1280, 1024));
    f->resize(700, 300);
    // 550 at least, or what the contents need when that is more.
    EXPECT_EQ(f->height(), std::max(550, f->minimumHeight()));
    EXPECT_EQ(f->width(), Rotulo("LabelIniciarSesion")->geometry().right() + 1 + Control("banner")->width() +
                              Rotulo("LabelFecha")->width() + 100);
    f->FijarPantalla(QRect(0, 0, 1024, 768));
    f->resize(1500, 700);
    EXPECT_EQ(f->size(), QSize(1024, 700));
    f->FijarPantalla(QRect(0, 0, 800, 600));
    f->resize(700, 300);
    EXPECT_EQ(f->size(), QSize(800, 600));
    f->FijarPantalla(QRect());
}

TEST_F(TForm1Test, AfterAResizeTheMenuWordsStayCentredTwentyPixelsApart) {
    Mostrar();
    f->FijarPantalla(QRect(0, 0, 1280, 1024));
    for (int ancho : {1000, 1200}) {
        f->resize(ancho, 700);
        const QLabel* palabras[] = {Rotulo("LabelMnuUsuarios"), Rotulo("LabelmnuLecciones"), Rotulo("LabelmnuExamenes"),
                                    Rotulo("LabelmnuJuegos"),   Rotulo("LabelmnuOpciones"),  Rotulo("LabelmnuAyuda")};
        for (std::size_t i = 1; i < std::size(palabras); ++i) {
            EXPECT_EQ(palabras[i]->x(), palabras[i - 1]->geometry().right() + 1 + 20);
            EXPECT_EQ(palabras[i]->y(), palabras[0]->y());
        }
        const int izquierda = palabras[0]->x() - (Rotulo("LabelVer2")->geometry().right() + 1);
        const int derecha = Rotulo("LabelmnuPausa")->x() - (palabras[5]->geometry().right() + 1);
        EXPECT_NEAR(izquierda, derecha, 1);
        EXPECT_EQ(Control("ShapeTitulo")->geometry(), QRect(10, 10, Control("PanelTitulo")->width() - 20, 120));
        EXPECT_EQ(Rotulo("LabelCerrar")->x(),
                  Control("ShapeTitulo")->geometry().right() + 1 - 2 * Rotulo("LabelCerrar")->width());
        EXPECT_EQ(Control("ImgFranja")->geometry().bottom() + 1, Control("ShapeTitulo")->geometry().bottom() + 1 - 1);
    }
    f->FijarPantalla(QRect());
}

TEST_F(TForm1Test, ClockShowsHoursAndMinutesAndTicksEverySecond) {
    EXPECT_TRUE(Hijo<QTimer>(f, "Timer1")->isActive());
    EXPECT_EQ(Hijo<QTimer>(f, "Timer1")->interval(), 1000);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(Rotulo("LabelReloj")->text()).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2} [a-z]+$")).match(Rotulo("LabelFecha")->text()).hasMatch());
}

TEST_F(TForm1Test, FirstShowingOnASmallScreenWarnsOnceAndLeavesTheGuidesHidden) {
    NuevoArranque();
    f->show();
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].texto,
              "La resolución de la pantalla es demasiado baja.\r\nSe recomienda una resolución de 1024x768"_w);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmAviso);
    EXPECT_FALSE(Item("mnuManos")->isChecked());
    EXPECT_FALSE(Item("mnuTeclado")->isChecked());
    f->hide();
    f->show();
    EXPECT_EQ(Ganchos().mensajes.size(), 1u);
}

TEST_F(TForm1Test, FirstShowingOnAWideScreenCentresTheWindowOverBothGuides) {
    NuevoArranque();
    f->FijarPantalla(QRect(0, 0, 1280, 1024));
    f->show();
    EXPECT_TRUE(Ganchos().mensajes.empty());
    EXPECT_EQ(f->width(), FTeclado->width() + fManos->width() + 2);
    EXPECT_EQ(f->pos(), QPoint((1280 - f->width()) / 2, 5));
    EXPECT_TRUE(Item("mnuTeclado")->isChecked());
    EXPECT_TRUE(Item("mnuManos")->isChecked());
    EXPECT_TRUE(FTeclado->isVisible());
    EXPECT_TRUE(fManos->isVisible());
    f->FijarPantalla(QRect());
}

TEST_F(TForm1Test, GuideItemsShowAndCloseTheirWindows) {
    NuevoArranque();
    Mostrar();
    struct Caso {
        QAction* item;
        QWidget* ventana;
    } casos[] = {{Item("mnuManos"), fManos}, {Item("mnuTeclado"), FTeclado}};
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

TEST_F(TForm1Test, AGuideShownFromItsItemMarksTheNextCharacterAndBlinksInTheColoursOfTheOption) {
    NuevoArranque();
    Mostrar();
    f->PracticaActual().EmpezarPractica("ab", false, 0, {}, "Prueba"_w);
    const int a = IndiceTecla("Shapea"), s = IndiceTecla("Shapes");
    Item("mnuTeclado")->trigger();
    ASSERT_TRUE(FTeclado->isVisible());
    EXPECT_EQ(FTeclado->Estado().Color[a], ColorResaltado);
    FTeclado->Timer1Timer();
    EXPECT_EQ(FTeclado->Estado().Color[s], ColorAnular);
    Item("mnuTecladoColorines")->trigger();
    FTeclado->Timer1Timer();
    EXPECT_EQ(FTeclado->Estado().Color[s], ColorTeclaLisa);
    NuevoArranque();
}

TEST_F(TForm1Test, TheEveryStrokeItemDrivesBothGuidesAndADeadKeyLetGoOnAnyTypingWindowMovesThemOn) {
    NuevoArranque();
    Mostrar();
    Item("mnuTeclado")->trigger();
    Item("mnuManos")->trigger();
    ASSERT_TRUE(FTeclado->isVisible() && fManos->isVisible());
    Practica& p = f->PracticaActual();
    p.EmpezarPractica("éaú @"_w, false, 0, {}, "Prueba"_w);
    const auto lucen = [](const char* tecla) { return FTeclado->Estado().Color[IndiceTecla(tecla)] == ColorResaltado; };
    const auto rotulo = [](const char* circulo) {
        const int i = IndiceCirculo(circulo);
        return fManos->Estado().Visible[i] ? cp1252::AUtf8(fManos->Estado().Rotulo[i]) : std::string();
    };
    // On at start: the accent first.
    EXPECT_TRUE(lucen("Shapedieresis"));
    EXPECT_FALSE(lucen("Shapee"));
    EXPECT_EQ(rotulo("Shape9"), "´");
    EXPECT_EQ(fManos->TextoPulsaciones(), QStringLiteral("Meñique derecho: ´ — luego medio izquierdo: e"));
    // The dead key let go on the main window: the vowel. (QTest knows no dead keys.)
    const auto soltarAcento = [](QWidget* w) {
        QKeyEvent e(QEvent::KeyRelease, Qt::Key_Dead_Acute, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    soltarAcento(f);
    EXPECT_TRUE(lucen("Shapee"));
    EXPECT_FALSE(lucen("Shapedieresis"));
    EXPECT_EQ(rotulo("Shape3"), "é");
    EXPECT_EQ(rotulo("Shape9"), "");
    ComponerTexto(f, QStringLiteral("é"));
    Teclear(f, "a");
    EXPECT_EQ(p.NAciertos, 2);
    // On a guide window it goes the same way.
    EXPECT_EQ(rotulo("Shape9"), "´");
    soltarAcento(fManos);
    EXPECT_EQ(rotulo("Shape6"), "ú");
    EXPECT_EQ(fManos->TextoPulsaciones(), QStringLiteral("Índice derecho: u"));
    ComponerTexto(FTeclado, QStringLiteral("ú"));
    Teclear(f, " ");
    EXPECT_TRUE(lucen("Shapealtder") && lucen("Shape2"));
    EXPECT_EQ(FTeclado->Estado().Rotulo(IndiceTecla("Shapealtder")), "Alt Gr");
    EXPECT_EQ(rotulo("Shape5"), "AG");

    // Off: the guides light what the character lights by itself, at once.
    Item("mnuGuiaPulsaciones")->trigger();
    EXPECT_FALSE(lucen("Shapealtder"));
    EXPECT_TRUE(lucen("Shape2"));
    EXPECT_EQ(FTeclado->Estado().Rotulo(IndiceTecla("Shapealtder")), "Alt");
    EXPECT_EQ(rotulo("Shape5"), "");
    EXPECT_EQ(rotulo("Shape2"), "@");
    EXPECT_EQ(fManos->height(), TVentanaGuia::AltoCliente);
    f->PararRelojPractica();
    NuevoArranque();
}

TEST_F(TForm1Test, TheCaptionCarriesTheVersionAndTheMarksTheirHints) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Curso de mecanografía Tecluma v6.6.5.1"));
    EXPECT_EQ(Rotulo("LabelVer2")->text(), QStringLiteral("v6.6.5.1"));
    EXPECT_EQ(Rotulo("LabelCerrar")->toolTip(), QStringLiteral("Cerrar"));
    EXPECT_EQ(Rotulo("LabelMinimizar")->toolTip(), QStringLiteral("Minimizar"));
    EXPECT_EQ(Control("ImgFranja")->toolTip(), QStringLiteral("Barra de menús"));
    EXPECT_EQ(Rotulo("LabelExplica")->toolTip(), QStringLiteral("Explicaciones de las lecciones"));
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(GlobosActivos());
    EXPECT_FALSE(Control("PanelPropagandistaNuevo")->isVisibleTo(f));
}

TEST_F(TForm1Test, ClosingRunsTheEffectAndEndsTheWindow) {
    for (int efecto = 0; efecto < 4; ++efecto) {
        SCOPED_TRACE(efecto);
        Mostrar();
        f->FijarCierre(0, efecto);
        EXPECT_TRUE(f->close());
        EXPECT_TRUE(f->CierreEnCurso());
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(f->isEnabled());
        NuevoArranque();
    }
}

TEST_F(TForm1Test, PacedClosingEffectMovesTheWindowBeforeItCloses) {
    Mostrar();
    f->FijarCierre(60, ecEncoger);
    bool terminado = false;
    QObject::connect(f, &TForm1::terminada, [&] { terminado = true; });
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
    const auto color = [](const QLabel* l) { return l->palette().color(QPalette::WindowText); };
    const QColor gris = color(Rotulo("LabelWeb1")), blanco = color(Rotulo("LabelWeb2"));
    ASSERT_NE(gris, blanco);
    // Released off the label, so that no browser is started.
    const QPoint fuera(-5, -5);
    QTest::mousePress(Rotulo("LabelWeb1"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(color(Rotulo("LabelWeb1")), blanco);
    QTest::mouseRelease(Rotulo("LabelWeb1"), Qt::LeftButton, {}, fuera);
    EXPECT_EQ(color(Rotulo("LabelWeb1")), gris);
    EXPECT_EQ(color(Rotulo("LabelWeb2")), blanco);

    QTest::mousePress(Rotulo("LabelCorreo1"), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(Rotulo("LabelCorreo1"), Qt::LeftButton, {}, fuera);
    EXPECT_EQ(color(Rotulo("LabelCorreo1")), blanco);
    QTest::mousePress(Rotulo("LabelCorreo1"), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(Rotulo("LabelCorreo1"), Qt::LeftButton, {}, fuera);
    EXPECT_EQ(color(Rotulo("LabelCorreo1")), gris);
}

TEST_F(TForm1Test, DuringASessionTheMenusShowItsItems) {
    Mostrar();
    f->SesionActual().NombreUsuario = "Ana";
    QTest::mouseClick(Rotulo("LabelMnuUsuarios"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Visibles(Menu("mnuUsuario")), L({"mnuAbrirUsuario", "mnuNuevoUsuario", "Sep_usuarios", "mnuVerInformes2",
                                               "mnuDarDeBaja", "mnuGuardarUsuario", "N3", "mnuSalir"}));
    Menu("mnuUsuario")->hide();
    QTest::mouseClick(Rotulo("LabelmnuOpciones"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Visibles(Menu("mnuOpciones")).contains(QStringLiteral("mnuVerInformes")));
    Menu("mnuOpciones")->hide();
    f->SesionActual().NombreUsuario.clear();
    Clic("LabelMnuUsuarios");
    Menu("mnuUsuario")->hide();
    Clic("LabelmnuOpciones");
    Menu("mnuOpciones")->hide();
    EXPECT_FALSE(Item("mnuGuardarUsuario")->isVisible());
    EXPECT_FALSE(Item("mnuVerInformes")->isVisible());
}

TEST_F(TForm1Test, TheSessionLinkShowsItsWholeCaptionWhileTheRegistrationNoticeIsOpen) {
    NuevoArranque();
    Mostrar();
    const CarpetaTemporal carpeta;
    const std::string archivo = ArchivoDatos;
    ArchivoDatos = carpeta / "Tecluma.dat";
    const MensajesReales reales;
    AlAbrirse<TFUsuarios>([](TFUsuarios* d) {
        Hijo<QComboBox>(d, "CBUsuarios")->setEditText(QStringLiteral("Ana"));
        Hijo<QLineEdit>(d, "EditClave")->setText(QStringLiteral("abc"));
        Hijo<QLineEdit>(d, "EditRepetirClave")->setText(QStringLiteral("abc"));
        Hijo<QPushButton>(d, "BtnAceptar")->click();
    });
    const QLabel* enlace = Rotulo("LabelIniciarSesion");
    QString texto;
    QRect caja;
    int necesario = 0;
    AlAbrirse<TFMensajes>([&](TFMensajes* m) {
        texto = enlace->text();
        caja = enlace->geometry();
        necesario = enlace->sizeHint().width();
        m->done(1);
    });
    QTest::mouseClick(Rotulo("LabelSuscribirse"), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(texto, QStringLiteral("Cerrar sesión"));
    EXPECT_GE(caja.width(), necesario) << "the caption is cut";
    EXPECT_EQ(enlace->geometry(), caja) << "nothing moves once the notice is closed";
    ArchivoDatos = archivo;
    NuevoArranque();
}

TEST_F(TForm1Test, CancellingTheUnsavedWorkQuestionKeepsTheWindowOpen) {
    Mostrar();
    f->SesionActual().NombreUsuario = "Ana";
    f->PracticaActual().AvanceGuardado = false;
    Ganchos().confirmar = {0};
    EXPECT_FALSE(f->close());
    EXPECT_EQ(Ganchos().preguntas.size(), 1u);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->CierreEnCurso());
    EXPECT_TRUE(f->isEnabled());
    // "No" lets the program end without saving.
    Ganchos().confirmar = {2};
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(f->CierreEnCurso());
    NuevoArranque();
}

TEST_F(TForm1Test, AnEndWithoutQuestionsSavesTheWorkSilentlyUnlessClosingWasAnswered) {
    CarpetaTemporal dir;
    ArchivoDatos = dir / "Tecluma.dat";
    Mostrar();
    Ganchos().Limpiar();
    Practica& p = f->PracticaActual();
    f->SesionActual().NombreUsuario = "Ana";
    Teclear(f, "asd");
    ASSERT_FALSE(p.AvanceGuardado);
    const int pos = p.PosTexto;

    f->GuardarAvanceAlTerminar();
    EXPECT_TRUE(p.AvanceGuardado);
    EXPECT_EQ(TIniFile(ArchivoDatos, false).ReadInteger("Ana", "PosEnLinea", 0), pos);
    EXPECT_TRUE(Ganchos().preguntas.empty());
    EXPECT_TRUE(Ganchos().mensajes.empty());

    // "No" to the closing question: the work that follows is not saved behind the learner's back.
    Teclear(f, "f");
    Ganchos().confirmar = {2};
    f->FijarCierre(0);
    ASSERT_TRUE(f->close());
    f->GuardarAvanceAlTerminar();
    EXPECT_EQ(TIniFile(ArchivoDatos, false).ReadInteger("Ana", "PosEnLinea", 0), pos);
    ArchivoDatos = "Tecluma.dat";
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
        Item("mnuTransparencia")->trigger();
        EXPECT_TRUE(paradoDurante);
        EXPECT_EQ(f->RelojPracticaEnMarcha(), enMarcha);
    }
    f->PararRelojPractica();
}

TEST_F(TForm1Test, WindowMarksMinimiseAndClose) {
    Mostrar();
    QTest::mouseClick(Rotulo("LabelMinimizar"), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(f->windowState() & Qt::WindowMinimized);
    f->showNormal();
    QTest::mouseClick(Rotulo("LabelCerrar"), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->CierreEnCurso());
    NuevoArranque();
}

TEST_F(TForm1Test, TheEndOfAPracticeShowsTheLessonResultsWithItsGrade) {
    Mostrar();
    f->PracticaActual().EmpezarPractica("abcd", false, 0, "Explicación"_w, "Prueba"_w);
    Teclear(f, "a");
    // 4 hits in 4 seconds: 60 a minute (speed 10) without a miss (accuracy 100), a grade of
    // 64, which the window must show with the verdict of that grade.
    f->PracticaActual().NSegundos = 4;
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
    EXPECT_EQ(f->PracticaActual().PosTexto, 0) << "a practice outside the course ends in a reset";
    NuevoArranque();
}

TEST_F(TForm1Test, StartUpCreatesEverySecondaryWindowOnceOwnedByTheMainWindow) {
    QWidget* const ventanas[] = {FResultados, FResultadosExamen, FTeclado,       fManos,
                                 FUsuarios,   FVerExamen,        FGenerandoHTML, FTransparencia};
    for (QWidget* w : ventanas) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), f);
        EXPECT_FALSE(w->isVisible());
    }
    CrearVentanas();
    EXPECT_EQ(Form1, f);
    const QWidget* const otra_vez[] = {FResultados, FResultadosExamen, FTeclado,       fManos,
                                       FUsuarios,   FVerExamen,        FGenerandoHTML, FTransparencia};
    for (std::size_t i = 0; i < std::size(ventanas); ++i) EXPECT_EQ(otra_vez[i], ventanas[i]);
}

TEST_F(TForm1Test, StartUpMakesEachWindowOnceInTheProgramsOrder) {
    const std::vector<const QWidget*> esperadas = {
        Form1,    FResultados, FJuegoAgua, FLetraEscurridiza, FLetraNavegante,   FTeclado,
        fManos,   FUsuarios,   FConsejos,  FVerExamen,        FResultadosExamen, FGenerandoHTML,
        FGenerar, FAcerca4,    FSplash,    FActualizar,       FTransparencia};
    for (const QWidget* w : esperadas) ASSERT_NE(w, nullptr);
    EXPECT_EQ(VentanasDelPrograma().EnOrden(), esperadas);
    CrearVentanas();
    EXPECT_EQ(VentanasDelPrograma().EnOrden(), esperadas) << "a second start makes none again";
}

TEST_F(TForm1Test, TheStartUpsOwnWorkRunsOnceWithTheSplashBeforeTheMainWindowsControls) {
    DestruirVentanas();
    int veces = 0;
    bool splashVisto = false, controlesAntes = true;
    // Long enough a splash (7 steps) for the work to come while it shows.
    const int intervalo = std::exchange(TFSplash::IntervaloBarra, 10);
    CrearVentanas([&] {
        ++veces;
        splashVisto = FSplash && FSplash->isVisible();
        controlesAntes = Form1->ControlesPreparados();
    });
    TFSplash::IntervaloBarra = intervalo;
    EXPECT_EQ(veces, 1);
    EXPECT_TRUE(splashVisto);
    EXPECT_FALSE(controlesAntes);
    EXPECT_TRUE(Form1->ControlesPreparados());
    CrearVentanas([&] { ++veces; });
    EXPECT_EQ(veces, 1) << "a second start does none of it again";
    f = CrearVentanaPrincipal();
}

TEST_F(TForm1Test, TheStartUpMakesTheControlsOfTheMainWindowOnlyAndTheOthersWhenFirstShown) {
    NuevoArranque();
    EXPECT_TRUE(f->ControlesPreparados());
    EXPECT_FALSE(f->findChildren<QWidget*>().isEmpty());
    const std::vector<std::pair<const char*, std::function<QDialog*()>>> diferidas = {
        {"FResultados", [] { return FResultados; }},
        {"FJuegoAgua", [] { return FJuegoAgua; }},
        {"FLetraEscurridiza", [] { return FLetraEscurridiza; }},
        {"FLetraNavegante", [] { return FLetraNavegante; }},
        {"FUsuarios", [] { return FUsuarios; }},
        {"FVerExamen", [] { return FVerExamen; }},
        {"FResultadosExamen", [] { return FResultadosExamen; }},
        {"FGenerar", [] { return FGenerar; }},
        {"FActualizar", [] { return FActualizar; }}};
    for (const auto& [nombre, ventana] : diferidas) {
        QDialog* d = ventana();
        auto* diferida = dynamic_cast<ControlesDiferidos*>(d);
        ASSERT_NE(diferida, nullptr) << nombre;
        EXPECT_FALSE(diferida->ControlesPreparados()) << nombre;
        EXPECT_TRUE(d->findChildren<QWidget*>().isEmpty()) << nombre;
        // Shown without a loop of its own: the controls are there before it is.
        d->setModal(false);
        d->show();
        EXPECT_TRUE(diferida->ControlesPreparados()) << nombre;
        EXPECT_FALSE(d->findChildren<QWidget*>().isEmpty()) << nombre;
        d->hide();
    }
    NuevoArranque();
    // Code that fills a window before showing it makes its controls first.
    ASSERT_FALSE(FVerExamen->ControlesPreparados());
    FVerExamen->PonerTexto("Una l\xEDnea\r\ny otra");
    EXPECT_EQ(FVerExamen->Lineas().size(), 2U);
    EXPECT_EQ(Hijo<QPlainTextEdit>(FVerExamen, "Memo1")->toPlainText(), QStringLiteral("Una línea\ny otra"));
}

TEST_F(TForm1Test, EndingTheWindowsClearsEveryNameAndTheNextStartMakesThemAgain) {
    DestruirVentanas();
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{Form1, FResultados, FResultadosExamen, FTeclado, fManos, FUsuarios,
                                               FVerExamen, FGenerandoHTML, FSplash, FTransparencia})
        EXPECT_EQ(w, nullptr);
    // Without a start the session still gets its log-in dialog, which ends with the rest.
    TFUsuarios& dialogo = VentanaUsuarios();
    EXPECT_EQ(&dialogo, FUsuarios);
    EXPECT_EQ(&VentanaUsuarios(), &dialogo);
    DestruirVentanas();
    EXPECT_EQ(FUsuarios, nullptr);
    f = CrearVentanaPrincipal();
    EXPECT_EQ(Form1, f);
    EXPECT_EQ(FUsuarios->parentWidget(), f);
}

// A typing window shows nothing of its focus: taking and losing it (each activation of the
// window) repaints none of it, where Qt's own handling repaints the whole window.
TEST_F(TForm1Test, TakingOrLosingTheFocusRepaintsNoTypingWindow) {
    Mostrar();
    struct Pintadas : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    };
    const std::pair<const char*, QWidget*> ventanas[] = {{"main window", f},
                                                         {"keyboard", FTeclado},
                                                         {"hands", fManos},
                                                         {"water game", FJuegoAgua},
                                                         {"escaping letter", FLetraEscurridiza},
                                                         {"sailing letter", FLetraNavegante}};
    for (const auto& [nombre, w] : ventanas) {
        if (!w->isVisible()) w->show();
        QCoreApplication::processEvents();
        Pintadas pintadas;
        w->installEventFilter(&pintadas);
        for (QWidget* hijo : w->findChildren<QWidget*>()) hijo->installEventFilter(&pintadas);
        for (const auto tipo : {QEvent::FocusIn, QEvent::FocusOut}) {
            QFocusEvent foco(tipo, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(w, &foco);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(pintadas.n, 0) << nombre;
        for (QWidget* hijo : w->findChildren<QWidget*>()) hijo->removeEventFilter(&pintadas);
        w->removeEventFilter(&pintadas);
        if (w != f && w != FTeclado && w != fManos) w->hide();
    }
}

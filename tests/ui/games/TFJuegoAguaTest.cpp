#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "games/ui/TFJuegoAgua.h"

namespace {
// The region that a surface was asked to repaint.
struct Repintado : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class TFJuegoAguaTest : public ::testing::Test {
protected:
    TFJuegoAguaTest() {
        // Time stands still but for the steps the tests take.
        w.FijarReloj([] { return qint64(0); });
        Ganchos().Limpiar();
    }
    ~TFJuegoAguaTest() override { Ganchos().Limpiar(); }

    template <class T>
    T* C(const char* nombre) {
        return Hijo<T>(&w, nombre);
    }
    QWidget* Panel() { return C<QWidget>("PanelJuego"); }
    // The painted region of the play area while `hacer` runs, in the window's coordinates.
    template <class F>
    QRegion Pintado(F hacer) {
        QApplication::processEvents();
        Repintado r;
        Panel()->installEventFilter(&r);
        hacer();
        QApplication::processEvents();
        Panel()->removeEventFilter(&r);
        return r.region.translated(Panel()->pos());
    }
    // Lets the groups fall for a while, each column a tick at each step.
    void Caer(int pasos) {
        for (int i = 0; i < pasos; ++i) w.Paso(400);
    }
    std::array<QRect, JuegoAgua::NColumnas> Rects() const {
        std::array<QRect, JuegoAgua::NColumnas> r;
        for (int c = 0; c < JuegoAgua::NColumnas; ++c) r[static_cast<std::size_t>(c)] = w.RectGrupo(c);
        return r;
    }

    TFJuegoAgua w;
};

TEST_F(TFJuegoAguaTest, OpensIdleAtItsSizeWithTheWaveGoingAndItsWordsInSpanish) {
    w.show();
    EXPECT_EQ(w.size(), QSize(597, 418));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lluvia de letras"));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.RectJuego(), QRect(8, 28, 577, 289));
    EXPECT_EQ(C<QLabel>("Label8")->text(),
              QStringLiteral("Debe teclear cada grupo ó palabra  antes de que llegue abajo"));
    EXPECT_EQ(C<QPushButton>("BtnComenzar")->text(), QStringLiteral("Comenzar (ENTER)"));
    EXPECT_EQ(C<QPushButton>("BtnTerminar")->text(), QStringLiteral("Terminar partida"));
    EXPECT_TRUE(C<QPushButton>("BtnComenzar")->isVisible());
    EXPECT_FALSE(C<QPushButton>("BtnTerminar")->isVisible());
    EXPECT_TRUE(C<QWidget>("PanelConLetras")->isVisible());
    EXPECT_EQ(C<QLabel>("LabelPuntos")->text(), QStringLiteral("0"));
    EXPECT_EQ(C<QLabel>("LabelErrores")->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.Juego().AguaEnMarcha());
    EXPECT_FALSE(w.Juego().EnMarcha());
    EXPECT_TRUE(C<QTimer>("TimerJuego")->isActive());
    // Every control of the panel fits in it, its words unclipped.
    for (const char* nombre : {"Label6", "Label7", "LabelLetras"}) {
        const QLabel* l = C<QLabel>(nombre);
        EXPECT_LE(l->sizeHint().width(), l->width()) << nombre;
    }
    for (const char* nombre : {"CheckLetras", "CBConPalabras", "RadioNovato", "RadioNormal", "RadioExperto"}) {
        const QWidget* b = C<QWidget>(nombre);
        EXPECT_LE(b->sizeHint().width(), b->width()) << nombre;
    }
    w.done(2);
    EXPECT_FALSE(w.Juego().AguaEnMarcha());
    EXPECT_FALSE(C<QTimer>("TimerJuego")->isActive());
}

TEST_F(TFJuegoAguaTest, EnterStartsAGameEscapeEndsItAndReopeningResetsIt) {
    w.show();
    Teclear(&w, "\r");
    ASSERT_TRUE(w.Juego().EnMarcha());
    EXPECT_FALSE(C<QWidget>("PanelConLetras")->isVisible());
    EXPECT_FALSE(C<QPushButton>("BtnComenzar")->isVisible());
    EXPECT_TRUE(C<QPushButton>("BtnTerminar")->isVisible());
    for (const auto& g : w.Juego().Grupos) EXPECT_EQ(Largo(g.Rotulo), 4) << g.Rotulo;
    Caer(10);
    const Texto tecleado = w.Juego().Tecleado;
    Teclear(&w, "\x1b");
    EXPECT_FALSE(w.Juego().EnMarcha());
    EXPECT_EQ(w.Juego().Tecleado, tecleado) << "Escape pressed the button and typed nothing";
    EXPECT_TRUE(C<QWidget>("PanelConLetras")->isVisible());
    EXPECT_TRUE(C<QPushButton>("BtnComenzar")->isVisible());
    EXPECT_GT(w.Juego().Grupos[0].Top, -JuegoAgua::AltoGrupo) << "the groups stay where they were";
    w.done(2);
    w.show();
    EXPECT_EQ(w.Juego().Grupos[0].Top, -JuegoAgua::AltoGrupo);
    EXPECT_EQ(w.Juego().AltoAgua, JuegoAgua::AguaInicial);
}

TEST_F(TFJuegoAguaTest, AKeyIsShownAtOnceRepaintingOnlyTheGroupsItChanged) {
    w.show();
    Teclear(&w, "\r");
    Caer(12);
    Teclear(&w, "\x1b");  // the groups hold still; keys still count
    const auto antes = Rects();
    const Texto grupo = w.Juego().Grupos[2].Rotulo;
    const QRegion pintado = Pintado([&] { Teclear(&w, grupo); });
    EXPECT_EQ(C<QLabel>("LabelPuntos")->text(), QStringLiteral("1"));
    EXPECT_TRUE(pintado.contains(antes[2])) << "the typed group leaves its place";
    QRegion permitido;
    for (const QRect& r : antes) permitido += r;
    EXPECT_TRUE((pintado - permitido).isEmpty()) << "only the groups whose colour changed";
}

TEST_F(TFJuegoAguaTest, AFrameRepaintsWhatMovedAndNotTheWholePlayArea) {
    w.show();
    Teclear(&w, "\r");
    Caer(12);
    const QRect juego = w.RectJuego();
    // The wave edge: its rows at the top of the water.
    const int aguaTop = juego.top() + JuegoAgua::AltoJuego - 1 - JuegoAgua::AguaInicial;
    const QRect ola(juego.left() + 1, aguaTop, JuegoAgua::AnchoJuego - 2, JuegoAgua::AltoCenefa);
    int solos = 0;
    for (int i = 0; i < 30; ++i) {
        const auto antes = Rects();
        const auto tops = w.Juego().Grupos;
        const QRegion pintado = Pintado([&] { w.Paso(w.Juego().HastaSiguiente()); });
        QRegion permitido = ola;
        int movidos = 0;
        for (int c = 0; c < JuegoAgua::NColumnas; ++c) {
            const auto k = static_cast<std::size_t>(c);
            if (tops[k].Top == w.Juego().Grupos[k].Top) continue;
            ++movidos;
            permitido += antes[k] | w.RectGrupo(c);
            EXPECT_TRUE(pintado.contains(antes[k] & juego)) << "the old place of group " << c;
        }
        EXPECT_TRUE((pintado - permitido).isEmpty()) << "frame " << i << ": more than the moving groups and the wave";
        if (movidos == 1) ++solos;
    }
    EXPECT_GT(solos, 5) << "most frames move one group";
}

TEST_F(TFJuegoAguaTest, TheLostGroupsRaiseTheWaterUntilTheSignShowsAndTheSettingsComeBack) {
    w.show();
    Teclear(&w, "\r");
    for (int i = 0; i < 2000 && w.Juego().EnMarcha(); ++i) w.Paso(400);
    EXPECT_TRUE(w.Juego().JuegoTerminado);
    EXPECT_EQ(C<QLabel>("LabelErrores")->text(), QStringLiteral("27"));
    EXPECT_TRUE(C<QWidget>("PanelConLetras")->isVisible());
    EXPECT_TRUE(C<QPushButton>("BtnComenzar")->isVisible());
    EXPECT_TRUE(C<QTimer>("TimerJuego")->isActive()) << "the wave keeps moving";
    // The sign is drawn in the middle of the full water.
    const QImage imagen = w.grab().toImage();
    const QRect juego = w.RectJuego();
    EXPECT_EQ(imagen.pixelColor(juego.left() + 20, juego.top() + 150), QColor(0, 0, 255));
    EXPECT_EQ(imagen.pixelColor(juego.left() + 1 + 212 + 75, juego.top() + 2 + 101 + 4), QColor(255, 255, 255));
}

TEST_F(TFJuegoAguaTest, OwnLettersAreRefusedWithTheirMessagesAndTheBoxFollowsTheChecks) {
    w.show();
    auto* todas = C<QCheckBox>("CheckLetras");
    auto* palabras = C<QCheckBox>("CBConPalabras");
    auto* edit = C<QLineEdit>("EditLetras");
    EXPECT_FALSE(edit->isVisible());
    todas->click();
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(C<QLabel>("LabelLetras")->isVisible());
    EXPECT_EQ(w.focusWidget(), edit);
    const struct {
        const char* letras;
        const char* mensaje;
    } casos[] = {
        {"a A b B  c d d", "Mínimo 8 letras distintas, listillo..."},
        {"    ", "Si no quieres jugar con todas las letras, tendrás que escribir las que quieres usar..."},
    };
    for (const auto& c : casos) {
        Ganchos().Limpiar();
        edit->setText(QString::fromUtf8(c.letras));
        C<QPushButton>("BtnComenzar")->click();
        ASSERT_EQ(Ganchos().mensajes.size(), 1u) << c.letras;
        EXPECT_EQ(Ganchos().mensajes[0].texto, cp1252::DeUtf8(c.mensaje));
        EXPECT_EQ(Ganchos().mensajes[0].tipo, tmError);
        EXPECT_FALSE(w.Juego().EnMarcha()) << c.letras;
    }
    // Words need no letters: the boxes go while it is checked.
    palabras->click();
    EXPECT_FALSE(todas->isVisible());
    EXPECT_FALSE(edit->isVisible());
    palabras->click();
    EXPECT_TRUE(todas->isVisible());
    EXPECT_TRUE(edit->isVisible());
}

TEST_F(TFJuegoAguaTest, TheBoxOfOwnLettersTypesAndTheGameSeesItsKeysFirst) {
    w.show();
    C<QCheckBox>("CheckLetras")->click();
    auto* edit = C<QLineEdit>("EditLetras");
    ASSERT_EQ(w.focusWidget(), edit);
    Teclear(edit, "qwertyu\xF1");  // the last is ñ
    EXPECT_EQ(edit->text(), QStringLiteral("qwertyuñ"));
    EXPECT_EQ(w.Juego().Tecleado.substr(w.Juego().Tecleado.size() - 8), "qwertyu\xF1");
    Teclear(edit, "\r");
    ASSERT_TRUE(w.Juego().EnMarcha()) << "Enter in the box starts the game";
    EXPECT_EQ(w.Juego().Letras, "qwertyu\xF1");
    EXPECT_EQ(edit->text(), QStringLiteral("qwertyuñ"));
}

TEST(TFJuegoAguaMenu, TheMenuItemStopsThePracticeClockAndOpensTheGameModally) {
    TForm1* f = CrearVentanaPrincipal();
    MostrarVentanaPrincipal(f);
    f->IniciarRelojPractica();
    bool modal = false, paradoDurante = false;
    QTimer::singleShot(0, f, [&] {
        modal = FJuegoAgua->isVisible() && QApplication::activeModalWidget() == FJuegoAgua;
        paradoDurante = !f->RelojPracticaEnMarcha();
        FJuegoAgua->done(2);
    });
    Hijo<QAction>(f, "mnuJuegoAgua")->trigger();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(paradoDurante);
    EXPECT_FALSE(FJuegoAgua->isVisible());
    EXPECT_EQ(FJuegoAgua->parentWidget(), f);
}
}  // namespace

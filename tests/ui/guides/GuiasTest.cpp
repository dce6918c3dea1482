#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <limits>
#include <set>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "guides/ui/TFTeclado.h"
#include "guides/ui/TFTransparencia.h"
#include "guides/ui/TfManos.h"
#include "platform/ui/SuperficieTecleo.h"

namespace {
unsigned char Byte(const char* utf8) { return static_cast<unsigned char>(cp1252::DeUtf8(utf8)[0]); }

std::set<std::string> Resaltadas(const TFTeclado& t) {
    std::set<std::string> r;
    for (int i = 0; i < NTeclas; ++i)
        if (t.Estado().Color[i] == ColorResaltado) r.emplace(TablaTeclas()[i].Nombre);
    return r;
}

// The region that a surface was asked to repaint.
struct Repintado : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// The painted surface of a panel: its only child widget.
QWidget* Superficie(const QWidget* panel) { return panel->findChildren<QWidget*>().value(0); }

void Clic(QWidget* w, QPoint p) {
    QMouseEvent mueve(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &mueve);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
}
}  // namespace

TEST(TFTeclado, MarkingLightsTheKeysAndBlinksWithoutRestartingTheTimer) {
    TFTeclado t;
    const QTimer* parpadeo = Hijo<QTimer>(&t, "Timer1");
    EXPECT_FALSE(parpadeo->isActive());
    EXPECT_EQ(parpadeo->interval(), 300);
    t.MarcarTecla(Byte("É"), true);
    EXPECT_EQ(Resaltadas(t), (std::set<std::string>{"Shapee", "Shapemayder", "Shapedieresis"}));
    ASSERT_TRUE(parpadeo->isActive());
    const int id = parpadeo->timerId();
    t.MarcarTecla('f', true);
    EXPECT_EQ(parpadeo->timerId(), id) << "a running blink keeps its phase";
    t.MarcarTecla(0, true);
    EXPECT_FALSE(parpadeo->isActive());
    EXPECT_TRUE(Resaltadas(t).empty());
}

TEST(TFTeclado, EachTickFollowsTheFingerColourOptionAsItIsNow) {
    TFTeclado t;
    t.MarcarTecla('a', true);
    t.Timer1Timer();
    EXPECT_EQ(Resaltadas(t), std::set<std::string>{"Shapea"});
    EXPECT_EQ(t.Estado().Color[IndiceTecla("Shapes")], ColorAnular);
    t.PonerColores(false);  // the check mark cleared while the key blinks
    t.Timer1Timer();
    EXPECT_TRUE(Resaltadas(t).empty());
    EXPECT_EQ(t.Estado().Color[IndiceTecla("Shapes")], ColorTeclaLisa);
    EXPECT_TRUE(Hijo<QTimer>(&t, "Timer1")->isActive());
}

TEST(TFTeclado, ABlinkRepaintsOnlyTheKeysThatChange) {
    TFTeclado t;
    t.show();
    t.MarcarTecla('g', true);
    QApplication::processEvents();
    Repintado r;
    const QWidget* panel = Hijo<QWidget>(&t, "PanelTeclado");
    QWidget* teclas = Superficie(panel);
    teclas->installEventFilter(&r);
    t.Timer1Timer();  // the highlight is already shown: nothing changes
    QApplication::processEvents();
    EXPECT_TRUE(r.region.isEmpty());
    t.Timer1Timer();  // dark phase: the key G alone
    QApplication::processEvents();
    const QRect g = t.RectTecla(IndiceTecla("Shapeg")).translated(-panel->pos());
    EXPECT_TRUE(r.region.boundingRect().contains(g));
    EXPECT_LE(r.region.boundingRect().width(), g.width() + 2);
    EXPECT_LE(r.region.boundingRect().height(), g.height() + 2);
}

TEST(TFTeclado, ViewsFollowTheCourse) {
    TFTeclado t;
    EXPECT_EQ(t.width(), 552);
    EXPECT_EQ(t.height(), 208);
    const QWidget* numerico = Hijo<QWidget>(&t, "PanelTecladoN");
    t.VerTecladoNumerico(true);
    EXPECT_EQ(t.width(), 161);
    EXPECT_FALSE(numerico->isHidden());
    EXPECT_EQ(Hijo<QLabel>(&t, "PanelCerrar")->geometry().right(), 160);
    t.VerTecladoNumerico(false);
    EXPECT_EQ(t.width(), 552);
    EXPECT_TRUE(numerico->isHidden());
}

TEST(TFTeclado, ShowingPlacesItUnderTheMainWindowAndMarksTheNextCharacter) {
    TFTeclado t;
    t.MarcarTecla('a', true);
    t.MarcarTecla(0, true);
    const QTimer* parpadeo = Hijo<QTimer>(&t, "Timer1");
    const QRect pantalla = QApplication::primaryScreen()->geometry();
    const QRect principal(100, 5, 964, 400);
    t.Mostrar(principal, 410, 0);
    for (ColorBGR c : t.Estado().Color) EXPECT_EQ(c, ColorInactivo);
    EXPECT_EQ(t.y(), pantalla.y() + 406);
    EXPECT_EQ(t.x(), pantalla.x() + std::max(0, (pantalla.width() - 552 - 410) / 2 - 1));
    EXPECT_FALSE(parpadeo->isActive());

    t.hide();
    t.Mostrar(principal, 410, 'k');
    EXPECT_EQ(Resaltadas(t), std::set<std::string>{"Shapek"});
    EXPECT_TRUE(parpadeo->isActive());
}

// A course lights every key in every look sooner or later: the drawings kept stay one a key
// and a few more, and a key whose drawing was dropped is drawn again the same.
TEST(TFTeclado, KeyDrawingsStayBoundedThroughEveryCharacterAndLook) {
    TFTeclado t;
    t.show();
    t.MarcarTecla(0, true);
    QApplication::processEvents();
    const QImage antes = t.grab().toImage();
    for (bool guia : {false, true}) {
        t.PonerGuiaPulsaciones(guia);
        for (bool colores : {true, false})
            for (int c = 32; c < 256; ++c) {
                t.MarcarTecla(static_cast<unsigned char>(c), colores);
                QApplication::processEvents();
                t.Timer1Timer();
                t.Timer1Timer();
                QApplication::processEvents();
            }
    }
    t.VerTecladoNumerico(true);
    for (char c : std::string("0123456789+-*/.")) {
        t.MarcarTecla(static_cast<unsigned char>(c), true);
        t.Timer1Timer();
        QApplication::processEvents();
    }
    t.VerTecladoNumerico(false);
    EXPECT_LE(t.DibujosGuardados(), NTeclas + 2 * 16);
    t.PonerGuiaPulsaciones(false);
    t.MarcarTecla(0, true);
    QApplication::processEvents();
    EXPECT_EQ(t.grab().toImage(), antes);
}

TEST(TVentanaGuia, KeysGoToTheMainWindowAndTheCloseBoxHides) {
    TfManos m;
    struct : ReceptorTecleo {
        Texto pulsadas;
        std::vector<int> soltadas;
        void FormKeyPress(int c) override { pulsadas.push_back(static_cast<char>(c)); }
        void FormKeyUp(int k) override { soltadas.push_back(k); }
    } principal;
    int cierres = 0;
    m.PonerReceptorTeclas(&principal);
    QObject::connect(&m, &TVentanaGuia::cerrada, [&] { ++cierres; });
    m.show();
    Teclear(&m, "añ\t"_w);
    ComponerTexto(&m, QStringLiteral("ó"));
    EXPECT_EQ(principal.pulsadas, "añó"_w) << "Tab comes only as a released key";
    EXPECT_EQ(principal.soltadas, (std::vector<int>{Qt::Key_A, Qt::Key_Ntilde, Qt::Key_Tab}));

    Clic(Hijo<QLabel>(&m, "PanelCerrar"), {8, 8});
    EXPECT_TRUE(m.isHidden());
    EXPECT_EQ(cierres, 1);
}

TEST(TVentanaGuia, TheCloseBoxIsBoldOnlyWhileThePointerIsInside) {
    TFTeclado t;
    t.show();
    QLabel* cerrar = Hijo<QLabel>(&t, "PanelCerrar");
    auto mover = [&](QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, cerrar->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cerrar, &e);
    };
    mover({8, 8});
    EXPECT_TRUE(cerrar->font().bold());
    mover({0, 8});
    EXPECT_FALSE(cerrar->font().bold());
}

TEST(TfManos, MarksTheFingersOfTheNextCharacter) {
    TfManos m;
    m.MarcarDedo(Byte("Ó"), true);
    EXPECT_TRUE(m.Estado().Visible[IndiceCirculo("Shape8")]);
    EXPECT_EQ(m.Estado().Rotulo[IndiceCirculo("Shape9")], "´"_w);
    EXPECT_EQ(m.Estado().Rotulo[IndiceCirculo("Shape1")], "My");
    m.MarcarDedo('5', false);
    EXPECT_TRUE(m.Estado().Visible[IndiceCirculo("Shape7N")]);
    EXPECT_EQ(m.Estado().Color[IndiceCirculo("Shape7N")], ColorTeclaLisa);
    m.MarcarDedo(0, true);
    for (bool v : m.Estado().Visible) EXPECT_FALSE(v);
}

TEST(TfManos, ViewsAndPlacementBesideTheKeyboard) {
    TfManos m;
    EXPECT_EQ(m.width(), 410);
    m.VerManoDerecha(true);
    EXPECT_EQ(m.width(), 209);
    EXPECT_FALSE(Hijo<QWidget>(&m, "PanelManoDerecha")->isHidden());
    m.VerManoDerecha(false);
    EXPECT_EQ(m.width(), 410);

    m.MarcarDedo('a', true);
    const QRect pantalla = QApplication::primaryScreen()->geometry();
    m.Mostrar({100, 5, 964, 400}, 552, 0);
    for (bool v : m.Estado().Visible) EXPECT_FALSE(v) << "showing with no practice hides every circle";
    const int izquierda = (pantalla.width() - 410 - 552) / 2 + 552 + 1;
    EXPECT_EQ(m.x(), pantalla.x() + std::min(izquierda, pantalla.width() - 410));
    EXPECT_EQ(m.y(), pantalla.y() + 406);
}

TEST(TfManos, EveryStrokeAddsALineUnderTheHandsThatIsAlsoTheDescription) {
    TfManos m;
    m.MarcarDedo(Byte("á"), true);
    EXPECT_EQ(m.height(), 208);
    EXPECT_TRUE(Hijo<QWidget>(&m, "LabelPulsaciones")->isHidden());
    EXPECT_TRUE(m.accessibleDescription().isEmpty());

    m.PonerGuiaPulsaciones(true);
    EXPECT_EQ(m.height(), 208 + TfManos::AltoLinea);
    EXPECT_FALSE(Hijo<QWidget>(&m, "LabelPulsaciones")->isHidden());
    const QString antes = QStringLiteral("Meñique derecho: ´ — luego meñique izquierdo: a");
    EXPECT_EQ(m.TextoPulsaciones(), antes);
    EXPECT_EQ(m.accessibleDescription(), antes);
    EXPECT_EQ(m.Estado().Rotulo[IndiceCirculo("Shape9")], "´"_w);
    EXPECT_FALSE(m.Estado().Visible[IndiceCirculo("Shape1")]);

    m.AcentoPulsado(Byte("´"));
    EXPECT_EQ(m.TextoPulsaciones(), QStringLiteral("Meñique izquierdo: a"));
    EXPECT_EQ(m.accessibleDescription(), QStringLiteral("Meñique izquierdo: a"));
    EXPECT_EQ(m.Estado().Rotulo[IndiceCirculo("Shape1")], "á"_w);
    EXPECT_FALSE(m.Estado().Visible[IndiceCirculo("Shape9")]);

    // The keypad view speaks of the keypad.
    m.VerManoDerecha(true);
    m.MarcarDedo('8', true);
    EXPECT_EQ(m.TextoPulsaciones(), QStringLiteral("Medio derecho: 8"));
    EXPECT_EQ(Hijo<QWidget>(&m, "LabelPulsaciones")->width(), 209 - 2);  // inside the border
    m.VerManoDerecha(false);

    // Off again: the window, its circles and its description as they were.
    m.MarcarDedo(Byte("á"), true);
    m.PonerGuiaPulsaciones(false);
    EXPECT_EQ(m.height(), 208);
    EXPECT_TRUE(Hijo<QWidget>(&m, "LabelPulsaciones")->isHidden());
    EXPECT_EQ(m.Estado().Rotulo[IndiceCirculo("Shape1")], "á"_w);
    EXPECT_EQ(m.Estado().Rotulo[IndiceCirculo("Shape9")], "´"_w);
    EXPECT_TRUE(m.accessibleDescription().isEmpty());
    m.AcentoPulsado(Byte("´"));
    EXPECT_TRUE(m.Estado().Visible[IndiceCirculo("Shape9")]);
}

// The line under the hands keeps the drawings of recent texts only, and draws a dropped one
// again the same.
TEST(TfManos, TheLinesDrawingsStayBoundedThroughEveryCharacter) {
    TfManos m;
    m.PonerGuiaPulsaciones(true);
    m.show();
    QWidget* linea = Hijo<QWidget>(&m, "LabelPulsaciones");
    m.MarcarDedo(Byte("Ñ"), true);
    QApplication::processEvents();
    const QImage antes = linea->grab().toImage();
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int c = 32; c < 256; ++c) {
            m.MarcarDedo(static_cast<unsigned char>(c), true);
            QApplication::processEvents();
            linea->grab();
        }
    EXPECT_LE(m.KBDibujosPulsaciones(), 128);
    EXPECT_GT(m.KBDibujosPulsaciones(), 0);
    m.MarcarDedo(Byte("Ñ"), true);
    QApplication::processEvents();
    EXPECT_EQ(linea->grab().toImage(), antes);
}

TEST(TFTeclado, EveryStrokeCaptionsAltGrAndRepaintsOnlyTheKeysThatChange) {
    TFTeclado t;
    t.show();
    t.MarcarTecla('@', true);
    EXPECT_EQ(Resaltadas(t), std::set<std::string>{"Shape2"});
    QApplication::processEvents();
    Repintado r;
    QWidget* teclas = Superficie(Hijo<QWidget>(&t, "PanelTeclado"));
    teclas->installEventFilter(&r);
    t.PonerGuiaPulsaciones(true);
    QApplication::processEvents();
    EXPECT_EQ(Resaltadas(t), (std::set<std::string>{"Shapealtder", "Shape2"}));
    EXPECT_EQ(t.Estado().Rotulo(IndiceTecla("Shapealtder")), "Alt Gr");
    EXPECT_EQ(t.accessibleDescription(), QStringLiteral("Pulgar derecho: Alt Gr + anular izquierdo: @"));
    const QRect altgr = t.RectTecla(IndiceTecla("Shapealtder")).translated(-teclas->mapTo(&t, QPoint()));
    EXPECT_TRUE(r.region.contains(altgr.center()));
    EXPECT_FALSE(r.region.contains(t.RectTecla(IndiceTecla("Shapeq")).center()));

    // The dead key of "é" struck: the E key alone is left, the accent's key goes out.
    t.MarcarTecla(Byte("é"), true);
    EXPECT_EQ(Resaltadas(t), std::set<std::string>{"Shapedieresis"});
    EXPECT_EQ(t.Estado().Orden[IndiceTecla("Shapee")], 2);
    r.region = QRegion();
    t.AcentoPulsado(Byte("´"));
    QApplication::processEvents();
    EXPECT_EQ(Resaltadas(t), std::set<std::string>{"Shapee"});
    EXPECT_EQ(t.accessibleDescription(), QStringLiteral("Medio izquierdo: e"));
    const QPoint origen = teclas->mapTo(&t, QPoint());
    EXPECT_TRUE(r.region.contains(t.RectTecla(IndiceTecla("Shapee")).center() - origen));
    EXPECT_TRUE(r.region.contains(t.RectTecla(IndiceTecla("Shapedieresis")).center() - origen));
    EXPECT_FALSE(r.region.contains(t.RectTecla(IndiceTecla("Shapea")).center() - origen));

    t.PonerGuiaPulsaciones(false);
    EXPECT_EQ(Resaltadas(t), (std::set<std::string>{"Shapee", "Shapedieresis"}));
    EXPECT_EQ(t.Estado().Rotulo(IndiceTecla("Shapealtder")), "Alt");
    teclas->removeEventFilter(&r);
}

TEST(TFTransparencia, SlidersSetEachWindowsOpacity) {
    QWidget principal;
    TFTeclado t;
    TfManos m;
    TFTransparencia d(&principal, &t, &m);
    QSlider* teclado = Hijo<QSlider>(&d, "TBTeclado");
    const QLabel* valorTeclado = Hijo<QLabel>(&d, "LabelTeclado");
    teclado->setValue(50);
    EXPECT_NEAR(t.windowOpacity(), 127 / 255.0, 0.002);
    EXPECT_EQ(valorTeclado->text(), QStringLiteral("50 %"));
    Hijo<QSlider>(&d, "TBManos")->setValue(100);
    EXPECT_EQ(m.windowOpacity(), 0.0);
    Hijo<QSlider>(&d, "TBMain")->setValue(10);
    EXPECT_NEAR(principal.windowOpacity(), 229 / 255.0, 0.002);
    teclado->setValue(0);
    EXPECT_EQ(t.windowOpacity(), 1.0);
    EXPECT_EQ(valorTeclado->text(), QStringLiteral("0 %"));
}

TEST(TFTransparencia, RowsOfHiddenWindowsAreLeftOutAndBalloonsFollowTheMainSlider) {
    QWidget principal;
    TFTeclado t;
    TfManos m;
    m.show();
    TFTransparencia d(&principal, &t, &m);
    std::vector<bool> globos;
    QObject::connect(&d, &TFTransparencia::globosPedidos, [&](bool si) { globos.push_back(si); });
    const QWidget* filaPrincipal = Hijo<QWidget>(&d, "PanelMain");
    const QWidget* filaManos = Hijo<QWidget>(&d, "PanelManos");
    QSlider* tbMain = Hijo<QSlider>(&d, "TBMain");
    d.show();
    EXPECT_FALSE(filaPrincipal->isHidden());
    EXPECT_TRUE(Hijo<QWidget>(&d, "PanelTeclado")->isHidden());
    EXPECT_FALSE(filaManos->isHidden());
    EXPECT_EQ(filaManos->y(), filaPrincipal->y() + 54);
    tbMain->setValue(30);
    d.done(2);
    d.show();  // reopened: the slider kept its place
    EXPECT_EQ(tbMain->value(), 30);
    tbMain->setValue(0);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(d.result(), 2);
    EXPECT_EQ(globos, (std::vector<bool>{false, true}));
}

// The pictures kept from earlier looks never show through: after many keys, options and
// accents, each window looks exactly as a new one brought to the same state.
TEST(Guias, AfterManyLooksTheWindowsLookAsNewOnes) {
    // The blink is driven by the test alone: the window's own beat, which a slow machine lets
    // come during the events, would put one window a beat ahead of the other.
    const auto sinLatidoPropio = [](TFTeclado& k) {
        k.findChild<QTimer*>(QStringLiteral("Timer1"))->setInterval(std::numeric_limits<int>::max());
    };
    TFTeclado t;
    TfManos m;
    sinLatidoPropio(t);
    t.show();
    m.show();
    const Texto muchas = "aé@Ñ1 ü^zq\rÁ¿7"_w;
    for (bool guia : {true, false, true, false}) {
        t.PonerGuiaPulsaciones(guia);
        m.PonerGuiaPulsaciones(guia);
        for (bool colores : {true, false}) {
            t.PonerColores(colores);
            m.PonerColores(colores);
            for (char ch : muchas) {
                const auto c = static_cast<unsigned char>(ch);
                t.MarcarTecla(c, colores);
                m.MarcarDedo(c, colores);
                t.Timer1Timer();
                QApplication::processEvents();
                t.AcentoPulsado(Byte("´"));
                m.AcentoPulsado(Byte("´"));
                t.Timer1Timer();
                QApplication::processEvents();
            }
        }
    }
    const struct {
        bool guia, colores;
        const char* caracter;
        int latidos;
        bool acento;
    } finales[] = {
        {false, true, "k", 0, false},  {true, true, "é", 1, false},  {true, false, "@", 0, false},
        {false, false, "Ñ", 2, false}, {true, true, "á", 0, true},   {false, true, "é", 0, false},
        {false, true, "é", 1, false},  {false, true, "ü", 0, false}, {true, true, "ü", 1, false},
    };
    for (const auto& f : finales) {
        TFTeclado t2;
        TfManos m2;
        sinLatidoPropio(t2);
        t2.show();
        m2.show();
        for (TVentanaGuia* v : {static_cast<TVentanaGuia*>(&t), static_cast<TVentanaGuia*>(&m),
                                static_cast<TVentanaGuia*>(&t2), static_cast<TVentanaGuia*>(&m2)}) {
            v->PonerGuiaPulsaciones(f.guia);
            v->PonerColores(f.colores);
        }
        for (TFTeclado* k : {&t, &t2}) {
            k->ColorearTeclas(f.colores);
            k->MarcarTecla(Byte(f.caracter), f.colores);
        }
        // Marking keeps the blink's phase: the new one is brought to the old one's.
        if (t2.Estado().ParpadeoVisible != t.Estado().ParpadeoVisible) {
            t2.Timer1Timer();
            t2.MarcarTecla(Byte(f.caracter), f.colores);
        }
        for (TFTeclado* k : {&t, &t2}) {
            for (int i = 0; i < f.latidos; ++i) k->Timer1Timer();
            if (f.acento) k->AcentoPulsado(Byte("´"));
        }
        for (TfManos* h : {&m, &m2}) {
            h->MarcarDedo(Byte(f.caracter), f.colores);
            if (f.acento) h->AcentoPulsado(Byte("´"));
        }
        QApplication::processEvents();
        ASSERT_EQ(t.Estado().Color, t2.Estado().Color) << f.caracter;
        ASSERT_EQ(t.Estado().Orden, t2.Estado().Orden) << f.caracter;
        EXPECT_EQ(t.grab().toImage(), t2.grab().toImage()) << f.caracter;
        EXPECT_EQ(m.grab().toImage(), m2.grab().toImage()) << f.caracter;
    }
}

// What a keystroke repaints, a few keys and circles, leaves on the screen the pixels that a
// repaint of the whole window would draw.
TEST(Guias, PartialRepaintsLeaveWhatAWholeRepaintDraws) {
    TFTeclado t;
    TfManos m;
    // Apart: on a real display a window over the other would show in its pixels.
    t.move(0, 0);
    m.move(0, t.height() + 40);
    t.show();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QScreen* pantalla = QApplication::primaryScreen();
    for (bool guia : {false, true}) {
        t.PonerGuiaPulsaciones(guia);
        m.PonerGuiaPulsaciones(guia);
        for (const char* c : {"a", "ñ", " ", "é", "@", "P", "\r"}) {
            t.MarcarTecla(Byte(c), true);
            m.MarcarDedo(Byte(c), true);
            Hijo<QTimer>(&t, "Timer1")->stop();  // the blink is stepped here, not by the clock
            QApplication::processEvents();
            t.Timer1Timer();
            QApplication::processEvents();
            EXPECT_EQ(pantalla->grabWindow(t.winId()).toImage(), t.grab().toImage()) << c;
            EXPECT_EQ(pantalla->grabWindow(m.winId()).toImage(), m.grab().toImage()) << c;
        }
    }
}

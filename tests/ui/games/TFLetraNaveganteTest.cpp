#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "common/Sonido.h"
#include "common/ui/Dialogos.h"
#include "games/ui/RotuloLetras.h"
#include "games/ui/TFLetraNavegante.h"
#include "platform/ui/TextoQt.h"

namespace {
// A letter as the player types it with Shift: only a-z have a capital that hits.
Texto ConMayuscula(const QString& letras) {
    Texto t = deQString(letras);
    for (char& c : t) c = static_cast<char>(juegoletra::MayusculaJuego(static_cast<unsigned char>(c)));
    return t;
}

struct Grabadora : ReproductorSonido {
    std::vector<Sonido> oidos;
    void Reproducir(Sonido s) override { oidos.push_back(s); }
};

struct Repintado : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class TFLetraNaveganteTest : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = ReproductorActual();
        PonerReproductorSonido(&sonidos);
        Ganchos().Limpiar();
        w.show();
    }
    void TearDown() override {
        PonerReproductorSonido(anterior_);
        Ganchos().Limpiar();
    }
    RotuloLetras* Linea() { return Hijo<RotuloLetras>(&w, "StaticText1"); }
    QString Rotulo(const char* nombre) { return Hijo<QLabel>(&w, nombre)->text(); }
    QTimer* Timer() { return Hijo<QTimer>(&w, "Timer1"); }
    bool Visible(const char* nombre) { return Hijo<QWidget>(&w, nombre)->isVisibleTo(&w); }
    // The line stands at the game's height, its right edge at 617, as wide as its letters.
    void ComprobarLinea() {
        const RotuloLetras* l = Linea();
        EXPECT_EQ(l->Letras(), aQString(w.Juego().Linea));
        EXPECT_EQ(l->Color(), QColor(Qt::blue));
        const int ancho = l->Ancho(w.Juego().Linea);
        const QRect caja = l->Caja();
        EXPECT_EQ(caja.size(), QSize(ancho, l->Alto()));
        EXPECT_EQ(caja.top(), w.Juego().ArribaLinea);
        EXPECT_LE(std::abs(caja.left() + caja.width() - 617), 1) << "the right end stays at 617";
    }

    TFLetraNavegante w;
    Grabadora sonidos;

private:
    ReproductorSonido* anterior_ = nullptr;
};
}  // namespace

TEST_F(TFLetraNaveganteTest, KeysBeforeAGameAreIgnoredAndTheFirstKeyBringsTwoLetters) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("El juego de la letra navegante"));
    EXPECT_EQ(w.size(), QSize(616, 303));
    EXPECT_EQ(Rotulo("Label1"),
              QStringLiteral("Si las letras llegan a la parte izquierda de la ventana habrás perdido"));
    Teclear(&w, "a\x1b");
    EXPECT_TRUE(sonidos.oidos.empty());
    EXPECT_TRUE(Linea()->Letras().isEmpty());
    EXPECT_EQ(Rotulo("LabelPuntuacion"), QStringLiteral("Puntos positivos:"));

    Teclear(&w, "\r");
    ASSERT_TRUE(Timer()->isActive());
    EXPECT_EQ(Timer()->interval(), 600);
    const int pasos = w.Juego().Pasos;
    Teclear(&w, "7");  // never a letter of the set: a miss, after two letters came
    EXPECT_EQ(w.Juego().Pasos, pasos + 2);
    EXPECT_EQ(Linea()->Letras().size(), 2);
    EXPECT_EQ(sonidos.oidos, std::vector<Sonido>{Sonido::Fallo});
    EXPECT_EQ(Rotulo("LabelNeg"), QStringLiteral("Puntos negativos:\t1"));
    EXPECT_EQ(Rotulo("LabelTotal"), QStringLiteral("Total:\t-1"));
    EXPECT_EQ(Rotulo("LabelMax"), QStringLiteral("Puntuación máxima alcanzada: 0"));
    EXPECT_EQ(Timer()->interval(), 2000);
    EXPECT_FALSE(Visible("PanelNLetras"));
    EXPECT_TRUE(Visible("ButtonTerminar"));
    ComprobarLinea();

    Teclear(&w, ConMayuscula(Linea()->Letras().left(1)));
    EXPECT_EQ(sonidos.oidos.back(), Sonido::Acierto);
    EXPECT_EQ(Linea()->Letras().size(), 1);
    EXPECT_EQ(Rotulo("LabelPuntuacion"), QStringLiteral("Puntos positivos:\t1"));
    ComprobarLinea();

    Teclear(&w, "\x1b");
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_TRUE(Visible("ButtonComenzar"));
    EXPECT_EQ(Linea()->Letras().size(), 1) << "the line stays on display";
}

TEST_F(TFLetraNaveganteTest, TheLineBobsAtEachTickAndFillingTheWindowEndsTheGameQuietly) {
    Hijo<QRadioButton>(&w, "RadioNormal")->click();
    Teclear(&w, "\r");
    int ticks = 0;
    while (w.Juego().EnMarcha && ticks < 100) {
        w.Timer1Timer();
        ++ticks;
        ComprobarLinea();
        EXPECT_EQ(w.Juego().ArribaLinea, ArribaNavegante(w.Juego().Pasos));
    }
    EXPECT_FALSE(w.Juego().EnMarcha);
    EXPECT_GE(Linea()->Caja().width(), 616);
    EXPECT_LT(Linea()->Ancho(w.Juego().Linea.substr(0, w.Juego().Linea.size() - 1)), 616)
        << "one letter less still fitted";
    EXPECT_EQ(Timer()->interval(), 1300);
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_TRUE(Visible("ButtonComenzar"));
    EXPECT_TRUE(Visible("PanelNLetras"));
    EXPECT_TRUE(Ganchos().mensajes.empty());
    EXPECT_TRUE(sonidos.oidos.empty());

    // A new game empties the line, which then goes on bobbing from where the cycle stood.
    const int pasos = w.Juego().Pasos;
    Teclear(&w, "\r");
    EXPECT_TRUE(Linea()->Letras().isEmpty());
    w.Timer1Timer();
    EXPECT_EQ(w.Juego().ArribaLinea, ArribaNavegante(pasos + 1));
}

TEST_F(TFLetraNaveganteTest, ATickRepaintsTheLineAndAHitItsFirstLetterOnly) {
    Teclear(&w, "\r");
    for (int i = 0; i < 3; ++i) w.Timer1Timer();
    QApplication::processEvents();
    Repintado fondo, panel;
    Hijo<QWidget>(&w, "ImageFondo")->installEventFilter(&fondo);
    Hijo<QWidget>(&w, "Panel1")->installEventFilter(&panel);
    // The ink of a letter may reach a little beyond its advance.
    const int tinta = Linea()->Alto() / 3;
    const QRect antes = Linea()->Caja();
    QThread::msleep(60);
    w.Timer1Timer();
    EXPECT_LE(Timer()->remainingTime(), 2000 - 50) << "an unchanged interval leaves the timer's phase alone";
    QApplication::processEvents();
    const QRect linea = (QRegion(antes) + Linea()->Caja()).boundingRect().adjusted(-tinta, 0, tinta, 0);
    EXPECT_TRUE(fondo.region.intersects(Linea()->Caja()));
    EXPECT_TRUE((fondo.region - linea).isEmpty());
    EXPECT_TRUE(panel.region.isEmpty());

    fondo.region = {};
    const Texto primera = w.Juego().Linea.substr(0, 1);
    const QRect caja = Linea()->Caja();
    Teclear(&w, primera);
    ASSERT_EQ(w.Juego().Puntos.PuntosPositivos, 1);
    QApplication::processEvents();
    const QRect franja = (fondo.region & Linea()->geometry()).boundingRect();
    EXPECT_TRUE(franja.intersects(QRect(caja.left(), caja.top(), Linea()->Ancho(primera), caja.height())));
    EXPECT_LT(franja.right(), caja.left() + Linea()->Ancho(primera) + tinta) << "the letters left were repainted";
}

TEST_F(TFLetraNaveganteTest, RefusedOwnLettersStopTheGameWithAnError) {
    Hijo<QCheckBox>(&w, "CheckLetras")->click();
    auto* edit = Hijo<QLineEdit>(&w, "EditLetras");
    EXPECT_EQ(w.focusWidget(), edit);
    Teclear(edit, "qwe\r");
    EXPECT_TRUE(sonidos.oidos.empty()) << "no game runs while the letters are typed";
    ASSERT_TRUE(Timer()->isActive());
    Teclear(&w, "q");
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].texto, "Mínimo 8 letras distintas, listillo..."_w);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmError);
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_TRUE(sonidos.oidos.empty()) << "the key that asked for the letter is not judged";
    EXPECT_TRUE(Visible("EditLetras"));
    EXPECT_EQ(Rotulo("LabelNeg"), QStringLiteral("Puntos negativos:"));
}

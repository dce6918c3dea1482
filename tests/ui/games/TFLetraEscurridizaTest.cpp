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
#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "games/ui/RotuloLetras.h"
#include "games/ui/TFLetraEscurridiza.h"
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

// The region that a widget was asked to repaint.
struct Repintado : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class TFLetraEscurridizaTest : public ::testing::Test {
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
    RotuloLetras* Letra() { return Hijo<RotuloLetras>(&w, "LabelLetra"); }
    QString Rotulo(const char* nombre) { return Hijo<QLabel>(&w, nombre)->text(); }
    QTimer* Timer() { return Hijo<QTimer>(&w, "Timer1"); }
    bool Visible(const char* nombre) { return Hijo<QWidget>(&w, nombre)->isVisibleTo(&w); }
    QColor ColorLetra() { return Letra()->Color(); }

    TFLetraEscurridiza w;
    Grabadora sonidos;

private:
    ReproductorSonido* anterior_ = nullptr;
};
}  // namespace

TEST_F(TFLetraEscurridizaTest, AGameFromEnterToEscape) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("El juego de la letra escurridiza"));
    EXPECT_EQ(w.size(), QSize(617, 283));
    EXPECT_TRUE(Letra()->Letras().isEmpty());
    EXPECT_EQ(Rotulo("LabelMensaje"), QStringLiteral("Finaliza el juego cuando quieras pulsando la tecla ESC\n\r"
                                                     "Cuantos más puntos consigas, mayor será la dificultad"));
    EXPECT_TRUE(Visible("ButtonComenzar"));
    EXPECT_FALSE(Visible("ButtonTerminar"));
    Teclear(&w, "\r");
    ASSERT_TRUE(Timer()->isActive());
    EXPECT_EQ(Timer()->interval(), 1500);
    EXPECT_TRUE(Visible("PanelNLetras")) << "the settings stay until the first jump";

    w.Timer1Timer();
    EXPECT_EQ(sonidos.oidos, std::vector<Sonido>{Sonido::Fallo}) << "the first jump of the run is a miss";
    EXPECT_EQ(Rotulo("LabelPositivos"), QStringLiteral("Puntos positivos:\t0"));
    EXPECT_EQ(Rotulo("LabelNegativos"), QStringLiteral("Puntos negativos:\t1"));
    EXPECT_EQ(Rotulo("LabelTotal"), QStringLiteral("Total:\t-1"));
    EXPECT_EQ(Rotulo("LabelMax"), QStringLiteral("Puntuación máxima alcanzada: 0"));
    EXPECT_EQ(Timer()->interval(), 3000);
    EXPECT_FALSE(Visible("PanelNLetras"));
    EXPECT_FALSE(Visible("ButtonComenzar"));
    EXPECT_TRUE(Visible("ButtonTerminar"));
    ASSERT_EQ(Letra()->Letras().size(), 1);
    EXPECT_EQ(ColorLetra(), ColorQt(ColorLetraNueva));
    // The label is as big as its letter and lies above the panel.
    const RotuloLetras* l = Letra();
    const QRect caja = l->Caja();
    EXPECT_EQ(caja, QRect(w.Juego().IzquierdaLetra, w.Juego().ArribaLetra, l->Ancho(w.Juego().Letra), l->Alto()));
    EXPECT_GE(caja.height(), 96);
    EXPECT_TRUE(QRect(0, 0, 617, 200).contains(caja));

    sonidos.oidos.clear();
    Teclear(&w, ConMayuscula(Letra()->Letras()));
    EXPECT_EQ(ColorLetra(), ColorQt(ColorLetraAcertada));
    Teclear(&w, "\r");  // the start button is hidden: Enter is a wrong key
    EXPECT_EQ(sonidos.oidos, (std::vector<Sonido>{Sonido::Acierto, Sonido::Fallo}));
    EXPECT_EQ(Rotulo("LabelPositivos"), QStringLiteral("Puntos positivos:\t0")) << "keys never score";
    w.Timer1Timer();
    EXPECT_EQ(Rotulo("LabelPositivos"), QStringLiteral("Puntos positivos:\t1"));

    Teclear(&w, "\x1b");
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_TRUE(Visible("PanelNLetras"));
    EXPECT_TRUE(Visible("ButtonComenzar"));
    EXPECT_FALSE(Visible("ButtonTerminar"));
    EXPECT_EQ(Letra()->Letras().size(), 1) << "the letter and the score stay";
    EXPECT_EQ(Rotulo("LabelTotal"), QStringLiteral("Total:\t0"));
}

TEST_F(TFLetraEscurridizaTest, StartingAgainBeforeTheFirstJumpKeepsTheTimersPhase) {
    Teclear(&w, "\r");
    QThread::msleep(60);
    Teclear(&w, "\r");
    EXPECT_TRUE(Timer()->isActive());
    EXPECT_LE(Timer()->remainingTime(), 1500 - 50) << "the timer went on from where it was";
}

TEST_F(TFLetraEscurridizaTest, ClosingEndsTheGameAndOpeningAgainEmptiesTheLetter) {
    Hijo<QRadioButton>(&w, "RadioExperto")->click();
    Teclear(&w, "\r");
    w.Timer1Timer();
    EXPECT_EQ(Timer()->interval(), 1800);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_TRUE(Visible("ButtonComenzar"));
    w.show();
    EXPECT_TRUE(Letra()->Letras().isEmpty());
    EXPECT_EQ(Rotulo("LabelNegativos"), QStringLiteral("Puntos negativos:\t1")) << "the score waits for a start";
    EXPECT_EQ(Timer()->interval(), 1800) << "and the timer keeps its last interval";
}

TEST_F(TFLetraEscurridizaTest, OwnLettersAreTypedInTheEditBoxAndTooFewAreRefused) {
    auto* todas = Hijo<QCheckBox>(&w, "CheckLetras");
    auto* edit = Hijo<QLineEdit>(&w, "EditLetras");
    EXPECT_TRUE(todas->isChecked());
    EXPECT_FALSE(Visible("EditLetras"));
    todas->click();
    EXPECT_TRUE(Visible("EditLetras"));
    EXPECT_TRUE(Visible("LabelLetras"));
    EXPECT_EQ(w.focusWidget(), edit);
    Teclear(edit, "asdfgña"_w);
    EXPECT_EQ(edit->text(), QStringLiteral("asdfgña"));
    EXPECT_EQ(sonidos.oidos.size(), 7u) << "the window hears the keys typed into the box";
    Teclear(edit, "\r");  // Enter in the box starts the game, and types nothing
    EXPECT_EQ(edit->text(), QStringLiteral("asdfgña"));
    ASSERT_TRUE(Timer()->isActive());
    EXPECT_TRUE(w.isVisible()) << "Escape and Enter never reach the dialog's own handling";
    w.Timer1Timer();
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].texto, "Mínimo 8 letras distintas, listillo..."_w);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmError);
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_TRUE(Visible("EditLetras")) << "the settings stay for a correction";
    EXPECT_EQ(Rotulo("LabelNegativos"), QStringLiteral("Puntos negativos:\t1")) << "the jump scored first";
    Teclear(edit, "\x1b");
    EXPECT_TRUE(w.isVisible()) << "with no game to end, Escape is a key like any other";

    edit->setText(QStringLiteral("asdfgñqw"));
    Teclear(edit, "\r");
    w.Timer1Timer();
    EXPECT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_TRUE(QStringLiteral("asdfgñqw").contains(Letra()->Letras()));
    EXPECT_FALSE(Visible("EditLetras"));
    EXPECT_NE(w.focusWidget(), edit) << "the hidden box gives the keys back to the window";
}

TEST_F(TFLetraEscurridizaTest, AJumpRepaintsTheLetterAndTheCaptionsThatChangeOnly) {
    Teclear(&w, "\r");
    w.Timer1Timer();
    Teclear(&w, deQString(Letra()->Letras()));  // a hit: the next jump leaves the negatives alone
    QApplication::processEvents();
    Repintado fondo, panel;
    Hijo<QWidget>(&w, "ImageFondo")->installEventFilter(&fondo);
    Hijo<QWidget>(&w, "Panel1")->installEventFilter(&panel);
    const int tinta = Letra()->Alto() / 3;
    const QRect antes = Letra()->Caja().adjusted(-tinta, 0, tinta, 0);
    w.Timer1Timer();
    const QRect despues = Letra()->Caja().adjusted(-tinta, 0, tinta, 0);
    QApplication::processEvents();
    QRegion esperado = QRegion(antes) + despues;
    // A hit after a miss: the positives and the total change, the negatives and the best stay.
    for (const char* r : {"LabelPositivos", "LabelTotal"}) esperado += Hijo<QWidget>(&w, r)->geometry();
    EXPECT_TRUE(fondo.region.intersects(despues));
    EXPECT_TRUE((fondo.region - esperado).isEmpty()) << "repainted beyond the letter and the changed captions";
    EXPECT_TRUE(panel.region.isEmpty());

    // A key shows its verdict at once, on the letter alone.
    fondo.region = {};
    Teclear(&w, deQString(Letra()->Letras()));
    QApplication::processEvents();
    EXPECT_TRUE(fondo.region.intersects(Letra()->Caja()));
    EXPECT_TRUE((fondo.region - despues).isEmpty());
}

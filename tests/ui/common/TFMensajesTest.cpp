#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "common/ui/Dialogos.h"
#include "common/ui/TFMensajes.h"

namespace {
void Tecla(QWidget* w, int tecla, const QString& texto = {}) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w->focusWidget() ? w->focusWidget() : w, &e);
}

TFMensajes* PreguntaAbierta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* q = dynamic_cast<TFMensajes*>(w); q && q->isVisible()) return q;
    return nullptr;
}
}  // namespace

TEST(TFMensajes, AShortTextGivesTheNarrowestWindowOfEachMode) {
    TFMensajes m;
    m.PrepararMensaje("Hola"_w, tmAviso);
    EXPECT_EQ(m.width(), 129 + 146);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Aviso"));
    EXPECT_EQ(Hijo<QLabel>(&m, "lblCaption")->text(), QStringLiteral("Aviso"));
    const QLabel* ok = Hijo<QLabel>(&m, "ImgOK");
    EXPECT_EQ(ok->x(), (275 - 129) / 2);
    EXPECT_EQ(Hijo<QWidget>(&m, "BordeOK")->x(), ok->x() - 4);

    TFMensajes q;
    q.PrepararPregunta("¿Seguro?"_w);
    EXPECT_EQ(q.width(), 313 + 146);
    EXPECT_EQ(q.windowTitle(), QStringLiteral("Confirmación"));
    EXPECT_EQ(Hijo<QWidget>(&q, "PanelRespuesta")->x(), (459 - 313) / 2);
}

TEST(TFMensajes, TheTextBeginsWithAnEmptyLineAndKeepsItsLineBreaks) {
    TFMensajes m;
    m.PrepararMensaje("La resolución de la pantalla es demasiado baja.\r\nSe recomienda una resolución de 1024x768"_w,
                      tmError);
    const QLabel* texto = Hijo<QLabel>(&m, "lblTexto");
    const QLabel* ok = Hijo<QLabel>(&m, "ImgOK");
    EXPECT_EQ(
        texto->text(),
        QStringLiteral("\nLa resolución de la pantalla es demasiado baja.\nSe recomienda una resolución de 1024x768"));
    EXPECT_EQ(Hijo<QLabel>(&m, "lblCaption")->text(), QStringLiteral("Error"));
    // The answer area sits one answer-area height below the text.
    EXPECT_EQ(ok->y(), texto->y() + texto->height() + 49);
    EXPECT_EQ(m.height(), ok->y() + 49 + 10 + 36);
}

TEST(TFMensajes, ALongTextWrapsAndGrowsDownwards) {
    Texto largo;
    for (int i = 0; i < 60; ++i) largo += "palabra ";
    TFMensajes corto, m;
    corto.PrepararMensaje("palabra"_w, tmInformacion);
    m.PrepararMensaje(largo, tmInformacion);
    EXPECT_LE(m.width(), TFMensajes::AnchoAjuste + 146);
    EXPECT_GT(m.width(), 275);
    EXPECT_GT(m.height(), corto.height() + 3 * QFontMetrics(Hijo<QLabel>(&m, "lblTexto")->font()).lineSpacing());
}

TEST(TFMensajes, AKindOutsideTheTableChangesNothing) {
    TFMensajes m;
    m.PrepararMensaje("x"_w, static_cast<TTipoMensaje>(7));
    EXPECT_EQ(Hijo<QLabel>(&m, "lblCaption")->text(), QStringLiteral("Error"));
    EXPECT_TRUE(Hijo<QLabel>(&m, "Imagen")->pixmap().isNull());
}

TEST(TFMensajes, AnyCharacterKeyDismissesAMessage) {
    const std::pair<int, QString> teclas[] = {{Qt::Key_A, QStringLiteral("a")},
                                              {Qt::Key_Return, QStringLiteral("\r")},
                                              {Qt::Key_Escape, QStringLiteral("\x1b")}};
    for (const auto& [tecla, texto] : teclas) {
        TFMensajes m;
        m.PrepararMensaje("Hola"_w, tmAviso);
        m.show();
        Tecla(&m, tecla, texto);
        EXPECT_FALSE(m.isVisible()) << texto.toStdString();
    }
    TFMensajes m;
    m.PrepararMensaje("Hola"_w, tmAviso);
    m.show();
    Tecla(&m, Qt::Key_Shift);  // types nothing
    EXPECT_TRUE(m.isVisible());
}

TEST(TFMensajes, AQuestionAnswersYesOnEnterAndCancelsOnEscape) {
    {
        TFMensajes q;
        q.PrepararPregunta("¿Guardar?"_w);
        q.show();
        QApplication::setActiveWindow(&q);
        EXPECT_EQ(q.focusWidget(), Hijo<QPushButton>(&q, "btnYes"));
        Tecla(&q, Qt::Key_S, QStringLiteral("x"));
        EXPECT_TRUE(q.isVisible());
        Tecla(&q, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_FALSE(q.isVisible());
        EXPECT_EQ(q.Respuesta(), 1);
    }
    {
        TFMensajes q;
        q.PrepararPregunta("¿Guardar?"_w);
        q.show();
        Tecla(&q, Qt::Key_Escape, QStringLiteral("\x1b"));
        EXPECT_FALSE(q.isVisible());
        EXPECT_EQ(q.Respuesta(), 0);
    }
    {
        TFMensajes q;
        q.PrepararPregunta("¿Guardar?"_w);
        q.show();
        Hijo<QPushButton>(&q, "btnNo")->click();
        EXPECT_EQ(q.Respuesta(), 2);
    }
}

TEST(TFMensajes, AQuestionClosedWithoutItsButtonsAnswersCancel) {
    // The real question window, through Confirmar: the hooks would answer for it.
    struct SinGanchos {
        bool antes = Ganchos().activo;
        SinGanchos() { Ganchos().activo = false; }
        ~SinGanchos() { Ganchos().activo = antes; }
    } sinGanchos;
    struct Manera {
        const char* como;
        std::function<void(TFMensajes&)> cerrar;
        int respuesta;
    };
    // The buttons' own answers first: a question that always said 0 would pass without them.
    const Manera maneras[] = {
        {"the Yes button", [](TFMensajes& q) { Hijo<QPushButton>(&q, "btnYes")->click(); }, 1},
        {"the No button", [](TFMensajes& q) { Hijo<QPushButton>(&q, "btnNo")->click(); }, 2},
        {"the Cancel button", [](TFMensajes& q) { Hijo<QPushButton>(&q, "btnCancel")->click(); }, 0},
        {"the close box", [](TFMensajes& q) { q.close(); }, 0},
        {"a rejection from outside", [](TFMensajes& q) { q.reject(); }, 0},
        {"hiding it", [](TFMensajes& q) { q.hide(); }, 0},
    };
    for (const Manera& m : maneras) {
        bool preguntaba = false;
        QTimer::singleShot(0, [&] {
            TFMensajes* q = PreguntaAbierta();
            ASSERT_NE(q, nullptr) << m.como;
            preguntaba = Hijo<QPushButton>(q, "btnYes")->isVisible() && Hijo<QPushButton>(q, "btnNo")->isVisible();
            m.cerrar(*q);
        });
        EXPECT_EQ(Confirmar("¿Guardar?"_w), m.respuesta) << m.como;
        EXPECT_TRUE(preguntaba) << m.como;
        EXPECT_EQ(PreguntaAbierta(), nullptr) << m.como;
    }
    // Shown without Confirmar, the window keeps the same answer.
    TFMensajes q;
    q.PrepararPregunta("¿Guardar?"_w);
    q.show();
    q.close();
    EXPECT_EQ(q.Respuesta(), 0);
}

TEST(TFMensajes, TheOkFrameFollowsThePointer) {
    TFMensajes m;
    m.PrepararMensaje("Hola"_w, tmAviso);
    m.show();
    const QWidget* borde = Hijo<QWidget>(&m, "BordeOK");
    QLabel* ok = Hijo<QLabel>(&m, "ImgOK");
    EXPECT_TRUE(borde->isHidden());
    QTest::mouseMove(ok, QPoint(10, 10));
    QMouseEvent dentro(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ok, &dentro);
    EXPECT_TRUE(borde->isVisible());
    QMouseEvent fuera(QEvent::MouseMove, QPointF(-3, 10), QPointF(-3, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ok, &fuera);
    EXPECT_FALSE(borde->isVisible());
}

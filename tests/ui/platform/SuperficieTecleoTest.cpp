// The typing surface on a bare window: what each kind of key event hands to the receiver.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QDialog>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "apoyo/ui/Teclear.h"
#include "platform/ui/SuperficieTecleo.h"

namespace {
// Records every call, in order: "p<code>" for a typed character, "u<key>" for a released key,
// "|" after the characters of one event.
struct Registro : ReceptorTecleo {
    std::vector<std::string> llamadas;
    void FormKeyPress(int c) override { llamadas.push_back("p" + std::to_string(c)); }
    void FormKeyUp(int k) override { llamadas.push_back("u" + std::to_string(k)); }
    void TrasTeclear() override { llamadas.push_back("|"); }
};

std::string P(int c) { return "p" + std::to_string(c); }
std::string U(int k) { return "u" + std::to_string(k); }

// A window that notes the key presses its own handler sees.
struct Propia : QWidget {
    std::vector<int> vistas;
    void keyPressEvent(QKeyEvent* e) override { vistas.push_back(e->key()); }
};

struct Ventana {
    Propia w;
    Registro r;
    SuperficieTecleo* s = new SuperficieTecleo(w, &r);

    void Pulsar(int tecla, const QString& texto, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, tecla, mods, texto);
        QApplication::sendEvent(&w, &e);
    }
    void Soltar(int tecla, bool repetida = false, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyRelease, tecla, mods, QString(), repetida);
        QApplication::sendEvent(&w, &e);
    }
};
}  // namespace

// The desktop's keys read in one go: "c" goes to the window system's queue, the accent and "i"
// are composed at once, and "a" is queued after them. They are typed as they were struck.
TEST(SuperficieTecleo, ALetterComposedWhileEarlierKeysWaitInTheQueueIsTypedAfterThem) {
    Ventana v;
    v.w.show();
    QWindow* ventana = v.w.windowHandle();
    ASSERT_NE(ventana, nullptr);
    using Sistema = QWindowSystemInterface;
    const auto encolar = [&](int tecla, const QString& texto) {
        Sistema::handleKeyEvent<Sistema::AsynchronousDelivery>(ventana, QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    };
    encolar(Qt::Key_C, QStringLiteral("c"));
    ComponerTexto(&v.w, QStringLiteral("í"));
    encolar(Qt::Key_A, QStringLiteral("a"));
    Sistema::flushWindowSystemEvents();
    std::vector<std::string> tecleado;
    for (const std::string& l : v.r.llamadas)
        if (l[0] == 'p') tecleado.push_back(l);
    EXPECT_EQ(tecleado, (std::vector<std::string>{P('c'), P(0xED), P('a')}));
}

TEST(SuperficieTecleo, ADeadKeyCommitTypesTheComposedLetterOnce) {
    Ventana v;
    EXPECT_TRUE(v.w.testAttribute(Qt::WA_InputMethodEnabled));
    // The accent key itself gives an empty press: nothing is typed.
    v.Pulsar(Qt::Key_Dead_Acute, QString());
    ComponerTexto(&v.w, QStringLiteral("á"));
    ComponerTexto(&v.w, QString());  // a preedit update commits nothing
    EXPECT_EQ(v.r.llamadas, (std::vector<std::string>{P(0xE1), "|"}));
}

TEST(SuperficieTecleo, TabTypesNothingWhenPressedAndArrivesAsItsRelease) {
    Ventana v;
    auto* boton = new QPushButton(&v.w);  // a control that Tab would otherwise move the focus to
    v.w.show();
    v.w.setFocus();
    v.Pulsar(Qt::Key_Tab, QStringLiteral("\t"));
    v.Pulsar(Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
    v.Pulsar(Qt::Key_Tab, QStringLiteral("\t"));  // held down: repeats
    EXPECT_TRUE(v.r.llamadas.empty());
    EXPECT_FALSE(boton->hasFocus());
    v.Soltar(Qt::Key_Tab, true);
    EXPECT_TRUE(v.r.llamadas.empty()) << "a repeat's release is no release";
    v.Soltar(Qt::Key_Tab);
    v.Soltar(Qt::Key_Backtab, false, Qt::ShiftModifier);
    v.Soltar(Qt::Key_A);
    EXPECT_EQ(v.r.llamadas, (std::vector<std::string>{U(Qt::Key_Tab), U(Qt::Key_Tab), U(Qt::Key_A)}));
    // A tab inside a commit types nothing either.
    v.r.llamadas.clear();
    ComponerTexto(&v.w, QStringLiteral("a\tb"));
    EXPECT_EQ(v.r.llamadas, (std::vector<std::string>{P('a'), P('b'), "|"}));
}

TEST(SuperficieTecleo, EachCharacterBecomesItsWindows1252ByteOrTheCodeForNone) {
    struct Caso {
        const char* nombre;
        QString texto;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"plain letter", QStringLiteral("a"), {P('a'), "|"}},
        {"letter above 127", QStringLiteral("ñ"), {P(0xF1), "|"}},
        {"euro sign, 0x80 in the code page", QStringLiteral("€"), {P(0x80), "|"}},
        {"Greek letter", QStringLiteral("Ω"), {P(TeclaSinCodigo), "|"}},
        {"character outside the basic plane", QString::fromUtf8("\U0001F600"), {P(TeclaSinCodigo), "|"}},
        {"two characters in one event", QStringLiteral("eΩ"), {P('e'), P(TeclaSinCodigo), "|"}},
        {"Delete", QString(QChar(0x7F)), {"|"}},
        {"NUL", QString(QChar(0)), {"|"}},
        {"Escape with its text", QString(QChar(27)), {P(27), "|"}},
        {"Return", QStringLiteral("\r"), {P('\r'), "|"}},
    };
    for (const Caso& c : casos) {
        Ventana v;
        v.Pulsar(Qt::Key_A, c.texto);
        EXPECT_EQ(v.r.llamadas, c.esperado) << c.nombre;
    }
}

TEST(SuperficieTecleo, EscapeTypes27EvenWithoutTextAndOtherSilentKeysGoToTheWindow) {
    Ventana v;
    v.Pulsar(Qt::Key_Escape, QString());
    EXPECT_EQ(v.r.llamadas, (std::vector<std::string>{P(27), "|"}));
    EXPECT_TRUE(v.w.vistas.empty());
    v.r.llamadas.clear();
    for (int tecla : {Qt::Key_Left, Qt::Key_F12, Qt::Key_Shift}) v.Pulsar(tecla, QString());
    EXPECT_TRUE(v.r.llamadas.empty());
    EXPECT_EQ(v.w.vistas, (std::vector<int>{Qt::Key_Left, Qt::Key_F12, Qt::Key_Shift}));
}

TEST(SuperficieTecleo, WithoutAReceiverKeysAreTakenAndDropped) {
    QWidget w;
    SuperficieTecleo s(w);
    Teclear(&w, "a\t");
    ComponerTexto(&w, QStringLiteral("á"));
    Registro r;
    s.PonerReceptor(&r);
    EXPECT_EQ(s.Receptor(), &r);
    Teclear(&w, "b");
    EXPECT_EQ(r.llamadas, (std::vector<std::string>{P('b'), "|", U(Qt::Key_B)}));
}

TEST(SuperficieTecleo, TheWindowKeepsTheFocusAndAnswersTheInputMethod) {
    Ventana v;
    auto* campo = new QLineEdit(&v.w);
    auto* dentro = new QWidget(&v.w);
    auto* boton = new QPushButton(dentro);  // added after the surface: loses the focus when shown
    auto* dialogo = new QWidget(&v.w, Qt::Dialog);
    auto* campoDialogo = new QLineEdit(dialogo);
    v.w.show();
    EXPECT_EQ(v.w.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(campo->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(boton->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(campoDialogo->focusPolicy(), Qt::NoFocus) << "a window it owns keeps its controls";

    QInputMethodQueryEvent q(Qt::ImEnabled | Qt::ImCursorRectangle | Qt::ImHints | Qt::ImSurroundingText);
    QApplication::sendEvent(&v.w, &q);
    EXPECT_TRUE(q.value(Qt::ImEnabled).toBool());
    EXPECT_EQ(q.value(Qt::ImCursorRectangle).toRect(), QRect(0, 0, 1, v.w.height()));
    EXPECT_EQ(q.value(Qt::ImHints).toInt(), static_cast<int>(Qt::ImhNoPredictiveText));
    EXPECT_FALSE(q.value(Qt::ImSurroundingText).isValid());
}

TEST(SuperficieTecleo, WhileAModalWindowIsOpenOnlyItAndTheWindowsItOwnsType) {
    Ventana fuera;
    QDialog modal;
    Ventana dentro;  // ends before the dialog it belongs to
    dentro.w.setParent(&modal, Qt::Tool);
    std::vector<std::string> fueraDurante, dentroDurante;
    QTimer::singleShot(0, &modal, [&] {
        fuera.Pulsar(Qt::Key_A, QStringLiteral("a"));
        fuera.Soltar(Qt::Key_A);
        ComponerTexto(&fuera.w, QStringLiteral("á"));
        dentro.Pulsar(Qt::Key_A, QStringLiteral("a"));
        fueraDurante = fuera.r.llamadas;
        dentroDurante = dentro.r.llamadas;
        modal.done(2);
    });
    modal.exec();
    EXPECT_EQ(fueraDurante, std::vector<std::string>{});
    EXPECT_EQ(dentroDurante, (std::vector<std::string>{P('a'), "|"}));
    // Once it is closed nothing is held back.
    fuera.Pulsar(Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(fuera.r.llamadas, (std::vector<std::string>{P('a'), "|"}));
}

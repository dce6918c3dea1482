#include <gtest/gtest.h>

#include <QWidget>

#include "apoyo/ui/Teclear.h"
#include "platform/ui/SuperficieTecleo.h"
#include "platform/ui/TextoQt.h"

namespace {
// A window that types: both paths end in one handler.
struct Escritor : QWidget, ReceptorTecleo {
    Texto recibido;
    Escritor() { new SuperficieTecleo(*this, this); }
    void FormKeyPress(int c) override { recibido.push_back(static_cast<char>(c)); }
};
}  // namespace

TEST(EntradaTeclas, KeyPressesAndInputMethodCommitsReachTheSameHandler) {
    Escritor w;
    Teclear(&w, "añ\rÓ"_w);
    ComponerTexto(&w, QStringLiteral("á"));
    EXPECT_EQ(w.recibido, "añ\rÓá"_w);
}

TEST(TextoQt, EveryByteRoundTripsThroughQString) {
    Texto todos;
    for (int c = 0; c < 256; ++c) todos.push_back(static_cast<char>(c));
    EXPECT_EQ(deQString(aQString(todos)), todos);
    EXPECT_EQ(aQString("€"_w), QString(QChar(0x20AC)));
    EXPECT_EQ(deQString(QStringLiteral("a\u03A9b")), "a?b");
    EXPECT_EQ(deQString(QString::fromUtf8("\U0001F600")), "?");
}

TEST(TextoQt, ALabelsTextBreaksAtEveryKindOfLineEnd) {
    EXPECT_EQ(aQStringLineas("\runo\r\ndós\rtres\ncuatro\r\n\r\n"_w), QStringLiteral("\nuno\ndós\ntres\ncuatro\n\n"));
}

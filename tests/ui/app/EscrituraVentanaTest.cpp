// A two-line text typed into the real main window: the writing zone and the live figures
// follow every keystroke.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "results/ui/TFResultados.h"

namespace {
QString Texto_(TForm1* f, const char* rotulo) { return Hijo<QLabel>(f, rotulo)->text(); }
}  // namespace

TEST(EscrituraVentanaPrincipal, ATwoLineTextTypedThroughUpdatesTheZoneAndFiguresAndEndsInTheResults) {
    TForm1* f = CrearVentanaPrincipal();
    MostrarVentanaPrincipal(f);
    f->PracticaActual().EmpezarPractica("asdf\r\nñlkj"_w, false, 0, "Explicación"_w, "Prueba"_w);
    EXPECT_EQ(Texto_(f, "LabelACopiar"), QStringLiteral("asdf"));

    Teclear(f, "asx");
    EXPECT_EQ(Texto_(f, "LabelError"), QStringLiteral("Error: Ha pulsado \"x\" Pulse \"d\""));
    EXPECT_EQ(Texto_(f, "LabelNErrores"), QStringLiteral("Nº de errores: 1 (33%)"));
    EXPECT_EQ(Texto_(f, "LabelNAciertos"), QStringLiteral("Nº de aciertos: 2 (67%)"));
    EXPECT_EQ(Texto_(f, "LabelNLinea"), QStringLiteral("Línea nº 1 de 2"));

    Teclear(f, "df");
    EXPECT_TRUE(Texto_(f, "LabelError").isEmpty());
    EXPECT_EQ(Texto_(f, "LabelACopiar"), QStringLiteral("ñlkj"));
    EXPECT_EQ(Texto_(f, "LabelNLinea"), QStringLiteral("Línea nº 2 de 2"));
    EXPECT_EQ(f->PracticaActual().PosTexto, 1);

    // The last character ends the practice with the lesson results.
    bool resultados = false;
    QTimer::singleShot(0, f, [&] {
        resultados = FResultados->isVisible();
        FResultados->done(2);
    });
    Teclear(f, "ñlkj"_w);
    EXPECT_TRUE(resultados);
    EXPECT_EQ(f->PracticaActual().PosTexto, 0);
    DestruirVentanas();
}

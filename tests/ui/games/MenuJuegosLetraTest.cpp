#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "games/ui/RotuloLetras.h"
#include "games/ui/TFLetraEscurridiza.h"
#include "games/ui/TFLetraNavegante.h"

TEST(MenuJuegosLetra, EachItemStopsThePracticeClockAndOpensItsGameModallyAfresh) {
    TForm1* f = CrearVentanaPrincipal();
    MostrarVentanaPrincipal(f);
    const struct {
        const char* item;
        TVentanaJuegoLetra* ventana;
        const char* letras;
    } juegos[] = {{"mnuJuegoEscurridiza", FLetraEscurridiza, "LabelLetra"},
                  {"mnuJuegoNavegante", FLetraNavegante, "StaticText1"}};
    for (const auto& j : juegos) {
        ASSERT_NE(j.ventana, nullptr) << j.item;
        EXPECT_EQ(j.ventana->parentWidget(), f);
        // What a previous game left on display goes when the window opens.
        Hijo<RotuloLetras>(j.ventana, j.letras)->Poner(QStringLiteral("xyz"), {}, Qt::blue);
        f->IniciarRelojPractica();
        bool modal = false, parado = false, vacia = false;
        QTimer::singleShot(0, f, [&] {
            modal = QApplication::activeModalWidget() == j.ventana;
            parado = !f->RelojPracticaEnMarcha();
            vacia = Hijo<RotuloLetras>(j.ventana, j.letras)->Letras().isEmpty();
            j.ventana->close();
        });
        Hijo<QAction>(f, j.item)->trigger();
        EXPECT_TRUE(modal) << j.item;
        EXPECT_TRUE(parado) << j.item;
        EXPECT_TRUE(vacia) << j.item;
        EXPECT_FALSE(f->RelojPracticaEnMarcha()) << j.item << ": the clock waits for the next key";
        EXPECT_FALSE(j.ventana->isVisible());
    }
    Ganchos().Limpiar();
}

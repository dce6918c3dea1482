// Pictures of every window in known states, for comparing the look before and after a change.
// Runs only when TECLUMA_CAPTURAS names a folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>

#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "common/ui/TFMensajes.h"
#include "content/Cursos.h"
#include "games/ui/TFJuegoAgua.h"
#include "games/ui/TFLetraEscurridiza.h"
#include "games/ui/TFLetraNavegante.h"
#include "guides/ui/TFTeclado.h"
#include "guides/ui/TFTransparencia.h"
#include "guides/ui/TfManos.h"
#include "results/InformeExamen.h"
#include "results/ui/TFGenerandoHTML.h"
#include "results/ui/TFResultados.h"
#include "results/ui/TFResultadosExamen.h"
#include "results/ui/TFVerExamen.h"
#include "users/ui/TFUsuarios.h"

namespace {
QString Destino() { return qEnvironmentVariable("TECLUMA_CAPTURAS"); }

void Guardar(QWidget* w, const char* nombre) {
    ASSERT_NE(w, nullptr) << nombre;
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(Destino() + QLatin1Char('/') + QLatin1String(nombre) + QStringLiteral(".png")))
        << nombre;
}

// Grabs the modal window that `abrir` shows, then closes it.
template <typename F>
void GuardarModal(const char* nombre, F abrir) {
    QTimer::singleShot(50, [nombre] {
        QWidget* w = QApplication::activeModalWidget();
        Guardar(w, nombre);
        if (auto* d = qobject_cast<QDialog*>(w)) d->done(2);
    });
    abrir();
}
}  // namespace

TEST(Capturas, SavesAPictureOfEveryWindowInKnownStates) {
    if (Destino().isEmpty()) GTEST_SKIP() << "TECLUMA_CAPTURAS names no folder";
    QDir().mkpath(Destino());
    MostrarVentanaPrincipal(NuevaVentanaPrincipal());
    QApplication::processEvents();
    Guardar(Form1, "principal");
    Teclear(Form1, "asdf jklñ"_w);
    Guardar(Form1, "principal-tecleado");
    Guardar(FTeclado, "teclado");
    Guardar(fManos, "manos");

    Ganchos().activo = false;
    GuardarModal("usuarios-registro", [] { FUsuarios->Ejecutar(TFUsuarios::Modo::registro); });
    GuardarModal("usuarios-inicio", [] { FUsuarios->Ejecutar(TFUsuarios::Modo::inicio); });
    GuardarModal("transparencia", [] { FTransparencia->exec(); });
    GuardarModal("juego-agua", [] { FJuegoAgua->exec(); });
    GuardarModal("letra-escurridiza", [] { FLetraEscurridiza->Abrir(); });
    GuardarModal("letra-navegante", [] { FLetraNavegante->Abrir(); });
    GuardarModal("mensaje-error", [] { MostrarMensaje("El archivo no existe."_w, tmError); });
    GuardarModal("mensaje-aviso",
                 [] { MostrarMensaje("Solo se puede guardar el avance de las lecciones del curso", tmAviso); });
    GuardarModal("pregunta", [] { Confirmar("No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"_w); });
    GuardarModal("resultados-examen", [] {
        Practica& p = Form1->PracticaActual();
        p.EmpezarPractica("Una prueba de examen\r\ncon dos líneas"_w, true, 0, "Examen"_w, "Examen nº 1"_w);
        Teclear(Form1, "Una prurba de rxamen"_w);
        FResultadosExamen->MostrarResultadosExamen(ResultadosExamen(p, "Usuario: Ana"));
        p.ReiniciarPractica();
    });
    GuardarModal("ver-examen", [] { FVerExamen->MostrarExamen(TextosExamen[0]); });
    GuardarModal("aviso-sin-impresora", [] {
        MostrarMensaje(
            "No hay ninguna impresora instalada. Instale una impresora en el sistema para poder imprimir el examen."_w,
            tmAviso);
    });
    GuardarModal("aviso-retroceso", [] {
        MostrarMensaje("Lo sentimos: Esta opción no es modificable después de empezar el Examen"_w, tmAviso);
    });
    Ganchos().activo = true;
    FGenerandoHTML->show();
    Guardar(FGenerandoHTML, "generando");
    FGenerandoHTML->hide();
    DestruirVentanas();
    CrearVentanas();
}

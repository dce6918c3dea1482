#include "apoyo/ui/VentanaPrincipal.h"

#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"

TForm1* CrearVentanaPrincipal() {
    CrearVentanas();
    Ganchos().Limpiar();
    Form1->FijarCierre(0);
    return Form1;
}

TForm1* NuevaVentanaPrincipal() {
    DestruirVentanas();
    return CrearVentanaPrincipal();
}

void MostrarVentanaPrincipal(TForm1* f) {
    f->show();
    Ganchos().Limpiar();
}

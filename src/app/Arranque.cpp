/*
 * Sets up and tears down what lives for the whole run: the compiled-in resources, the sound player
 * and the main window. The player and the window are each built once, and a repeated call keeps
 * the existing one until it is destroyed.
 */
#include "app/Arranque.h"

#include <QFile>
#include <memory>

#include "Recursos.inc"
#include "app/TForm1.h"
#include "platform/EntradaTeclas.h"
#include "platform/SonidoSDL.h"

TForm1* Form1 = nullptr;

namespace {
std::unique_ptr<ReproductorSDL> reproductor;

std::vector<std::uint8_t> LeerRecurso(const QString& nombre) {
    QFile f(nombre);
    // A resource that cannot be opened gives an empty buffer instead of an error.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return {b.begin(), b.end()};
}
}  // namespace

void IniciarRecursos() {
    TECLUMA_RECURSOS
}

void IniciarSonido() {
    if (reproductor) return;
    reproductor = std::make_unique<ReproductorSDL>(std::vector<std::vector<std::uint8_t>>{
        LeerRecurso(QStringLiteral(":/sounds/ACIERTO.wav")), LeerRecurso(QStringLiteral(":/sounds/FALLO.wav"))});
    PonerReproductorSonido(reproductor.get());
}

// The player is unregistered before it is deleted; the reverse order would leave a dangling
// pointer registered.
void TerminarSonido() {
    PonerReproductorSonido(nullptr);
    reproductor.reset();
}

void CrearVentanas() {
    VigilarTeclas();
    if (!Form1) Form1 = new TForm1;
}

void DestruirVentanas() {
    // Clearing the pointer lets CrearVentanas build a new window later.
    delete Form1;
    Form1 = nullptr;
}

// The generator dialog as the learner fills it: check boxes and a seed, then the letter field
// and the three counts, one a line. The text it generates, saved and loaded again, and an
// exam on it.
#include <random>
#include <string>

#include "content/ArchivosTexto.h"
#include "content/Generador.h"
#include "fuzz/Objetivos.h"
#include "practice/Practica.h"
#include "results/Examenes.h"

namespace fuzz {

int Generador(const std::uint8_t* datos, std::size_t largo) {
    Lector l(datos, largo);
    const unsigned char opciones = l.Byte();
    std::mt19937 azar(l.Byte());
    const std::string_view letras = l.Hasta('\n');
    const CuentaLeida palabras = LeerCuenta(l.Hasta('\n'), CuentaPalabras);
    const CuentaLeida letrasPalabra = LeerCuenta(l.Hasta('\n'), CuentaLetras);
    const CuentaLeida lineas = LeerCuenta(l.Hasta('\n'), CuentaLineas);
    for (const auto& [c, campo] :
         {std::pair{palabras, CuentaPalabras}, std::pair{letrasPalabra, CuentaLetras}, std::pair{lineas, CuentaLineas}})
        Exigir(c.Valor >= campo.Minimo && c.Valor <= campo.Maximo);
    for (char c : l.Resto()) TeclaDeCuenta(static_cast<unsigned char>(c));

    GeneradorTemas g(azar);
    g.Opciones.CV = (opciones & 1) != 0;
    if (LetrasVacias(letras)) return 0;
    const FaltanLetras faltan = g.TomarLetras(letras);
    if (g.Opciones.CV && faltan.Alguna()) return 0;
    g.Opciones.CapMay = (opciones & 2) != 0;
    g.Opciones.May = (opciones & 4) != 0;
    const Texto fuente = QuitarEspacios(letras);
    const std::vector<Texto> tema = g.GenerarTema(fuente, lineas.Valor, palabras.Valor, letrasPalabra.Valor);
    Exigir(static_cast<int>(tema.size()) == lineas.Valor);
    // Only the letters of the field, some of them in capitals, and the blanks between words.
    for (const Texto& linea : tema)
        for (char c : linea) {
            const char minuscula = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            Exigir(c == ' ' || fuente.find(c) != Texto::npos || fuente.find(minuscula) != Texto::npos);
        }

    const std::string archivo = CarpetaDelProceso() + "/tema";
    Exigir(GuardarTema(tema, archivo).ok());
    const ConResultado<Texto> leido = LeerArchivoTexto(archivo + ".txt");
    Exigir(leido.ok());
    Practica p;
    RealizarExamenGenerado(p, tema, letras);
    for (char c : leido.valor.substr(0, 64)) p.FormKeyPress(static_cast<unsigned char>(c));
    return 0;
}

}  // namespace fuzz

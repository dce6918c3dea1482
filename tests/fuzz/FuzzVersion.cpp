// Version texts as the web site sends them: compared with the program's version and with
// each other, and the whole update check with its report on two such answers.
#include <string>

#include "fuzz/Objetivos.h"
#include "online/Actualizacion.h"

namespace fuzz {

int Version(const std::uint8_t* datos, std::size_t largo) {
    Lector l(datos, largo);
    const std::string primera(l.Hasta('\0')), segunda(l.Resto());
    EsVersionNueva(primera);
    // Of two versions at most one is newer than the other.
    Exigir(!(EsVersionNueva(primera, "v" + segunda) && EsVersionNueva(segunda, "v" + primera)));
    Exigir(!EsVersionNueva(primera, "v" + primera));

    EstadoConectar estado;
    int descargas = 0;
    ComprobarVersion(estado, "http://127.0.0.1",
                     [&](const std::string&) { return ++descargas == 1 ? primera : segunda; });
    Exigir(estado.Terminado.load() && descargas >= 1 && descargas <= 2);
    Exigir(estado.Nueva == EsVersionNueva(estado.Version));
    Informe(estado);
    return 0;
}

}  // namespace fuzz

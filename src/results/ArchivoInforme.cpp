#include "results/ArchivoInforme.h"

Resultado GuardarTexto(std::string_view texto, const std::string& archivo, CodigoError fallo) {
    const int e = EscribirArchivo(archivo, texto);
    if (e == 0) return {};
    return {fallo, archivo, e};
}

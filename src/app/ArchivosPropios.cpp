#include "app/ArchivosPropios.h"

#include <utility>

#include "content/ArchivosTexto.h"
#include "platform/Archivos.h"
#include "practice/Practica.h"
#include "results/Examenes.h"

Resultado CargarArchivoTexto(Practica& p, const std::string& Archivo, bool Examen) {
    // Either way the practice starts again: its lines go first, so that one large file opened
    // after another is never held beside it.
    p.LineasTexto.clear();
    ConResultado<ArchivoPractica> leido = LeerArchivoPractica(Archivo);
    if (!leido.ok()) {
        p.ReiniciarPractica();
        p.ActualizarResultados();
        return leido.resultado;
    }
    ArchivoPractica& a = leido.valor;
    Texto explica = a.explicacion ? std::move(*a.explicacion)
                    : Examen      ? AvisoExamenArchivo(a.nombre)
                                  : AvisoArchivo(a.nombre);
    // The file's buffer becomes the practice's lines: a large file is held once.
    p.EmpezarPractica(LineasPractica(std::move(a.texto)), Examen, 0, explica, a.nombre);
    return {};
}

std::string CarpetaArchivosPropios(const std::string& carpetaPrograma, const std::string& archivoDatos,
                                   const std::string& personal) {
    std::string carpetaDatos = CarpetaDe(archivoDatos);
    if (carpetaDatos.back() != '/') carpetaDatos += '/';
    return carpetaDatos == carpetaPrograma ? carpetaPrograma : personal;
}

#include "users/ArchivoDatos.h"

#include "Ajustes.h"
#include "platform/Archivos.h"
#include "platform/Carpetas.h"

std::string ArchivoDatos = "Tecluma.dat";

bool ProgramaInstalado(const std::string& carpetaPrograma) {
    return ExisteArchivo(carpetaPrograma + ajustes::EntradaEscritorio);
}

std::string ElegirArchivoDatos(const std::string& carpetaPrograma, const std::string& carpetaDatos) {
    std::string portatil = carpetaPrograma + "Tecluma.dat";
    if (ExisteArchivo(portatil)) return portatil;
    // An installed program keeps each learner's data in the learner's own folder, even when root,
    // who may write to the program's folder, runs it.
    if (CarpetaEscribible(carpetaPrograma) && !ProgramaInstalado(carpetaPrograma)) return portatil;
    // When the folder cannot be made, the first write tries again and reports why it cannot.
    CrearCarpetas(carpetaDatos.substr(0, carpetaDatos.size() - 1));
    return carpetaDatos + "Tecluma.dat";
}

void PrepararArchivoDatos() { ArchivoDatos = ElegirArchivoDatos(CarpetaPrograma(), CarpetaDatosUsuario()); }

#include "users/ArchivoDatos.h"

#include "platform/Archivos.h"
#include "platform/Carpetas.h"

std::string ArchivoDatos = "Tecluma.dat";

std::string ElegirArchivoDatos(const std::string& carpetaPrograma, const std::string& carpetaDatos) {
    std::string portatil = carpetaPrograma + "Tecluma.dat";
    if (ExisteArchivo(portatil) || CarpetaEscribible(carpetaPrograma)) return portatil;
    // When the folder cannot be made, the first write tries again and reports why it cannot.
    CrearCarpetas(carpetaDatos.substr(0, carpetaDatos.size() - 1));
    return carpetaDatos + "Tecluma.dat";
}

void PrepararArchivoDatos() { ArchivoDatos = ElegirArchivoDatos(CarpetaPrograma(), CarpetaDatosUsuario()); }

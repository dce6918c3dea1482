// The user data file on disk: its content (ContenidoIni) held in memory while the file is
// locked, and written back as one enciphered block.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/Resultado.h"
#include "platform/Archivos.h"
#include "platform/Texto.h"
#include "users/ContenidoIni.h"

class TIniFile {
public:
    // Opens (creating it empty when missing) and reads the whole file. With WriteBack the file
    // stays locked against every other copy until the object goes, and is written back then;
    // a writer first makes the file's folder when it is missing.
    explicit TIniFile(const std::string& FileName, bool WriteBack = true);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    // As ContenidoIni does; a failed object reads nothing and stores nothing.
    Texto ReadString(const Texto& Section, const Texto& Key, const Texto& Default) const;
    bool WriteString(const Texto& Section, const Texto& Key, const Texto& Value);
    int ReadInteger(const Texto& Section, const Texto& Key, int Default) const;
    bool WriteInteger(const Texto& Section, const Texto& Key, int Value);
    void ReadSections(std::vector<Texto>& Strings) const;
    std::vector<std::pair<Texto, Texto>> LeerSeccionesConClave(const Texto& Key) const;
    bool EraseSection(const Texto& Section);

    // Writes back now (with WriteBack) and releases the file; the destructor then has
    // nothing left to do. False when the file could not be written: it then holds what it held.
    bool Cerrar();
    // The first failure: abrirDatos, leerDatos, guardarDatos or sinMemoriaDatos with the file,
    // crearCarpetaDatos with its folder.
    const Resultado& Error() const { return FError; }
    bool Correcto() const { return FError.ok(); }

    const std::vector<std::string_view>& Lineas() const { return FContenido.Lineas(); }

private:
    // The failure names `archivo`, or the file when it is empty.
    void Fallar(CodigoError codigo, int error, const std::string& archivo = {});
    template <typename F>
    bool Cambiar(F cambio);

    std::string FFileName;
    ContenidoIni FContenido;
    ArchivoBloqueado FFile;
    bool FWriteBack;
    Resultado FError;
};

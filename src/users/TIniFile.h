// The user data file on disk: its content (ContenidoIni) held in memory while the file is
// locked, and written back as one enciphered block.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/Resultado.h"
#include "platform/Archivos.h"
#include "platform/Reloj.h"
#include "platform/Texto.h"
#include "users/ContenidoIni.h"

// What the data file takes from the program around it: the clock that dates the copy of a
// damaged file, and where the notice of that copy goes (the windows show it; nothing is told
// without it).
struct EntornoDatos {
    const Reloj* reloj = &RelojDelSistema();
    std::function<void(const Resultado&)> avisar;
};
EntornoDatos& EntornoDeDatos();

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
    bool BorrarSecciones(const std::function<bool(std::string_view)>& quitar);

    // Writes back now (with WriteBack) and releases the file; the destructor then has
    // nothing left to do. False when the file could not be written: it then holds what it held.
    bool Cerrar();
    // The first failure: abrirDatos, leerDatos, guardarDatos or sinMemoriaDatos with the file,
    // crearCarpetaDatos with its folder, copiarDatosDanados with the copy's name.
    const Resultado& Error() const { return FError; }
    bool Correcto() const { return FError.ok(); }

    const std::vector<std::string_view>& Lineas() const { return FContenido.Lineas(); }
    // The file held bytes that are not this program's data (ContenidoIni::Danado). It reads
    // as empty; before it is first written back it is kept beside itself as
    // "<file>.dañado-<date>" (a counter after the date when that name is taken), and the
    // notice of EntornoDeDatos() names the copy. When the copy cannot be made nothing is written.
    bool Danado() const { return FDanado; }
    // The file was cut short (ContenidoIni::Incompleto): its whole lines are read, and before
    // it is first written back it is kept beside itself as a damaged one is, the notice
    // saying so (datosIncompletos).
    bool Incompleto() const { return FIncompleto; }

private:
    // The failure names `archivo`, or the file when it is empty.
    void Fallar(CodigoError codigo, int error, const std::string& archivo = {});
    // Copies the damaged file beside itself under the first free dated name, given in `copia`.
    int CopiarDanado(std::string& copia) const;
    template <typename F>
    bool Cambiar(F cambio);

    std::string FFileName;
    ContenidoIni FContenido;
    ArchivoBloqueado FFile;
    bool FWriteBack;
    bool FDanado = false;
    bool FIncompleto = false;
    Resultado FError;
};

#include "users/TIniFile.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <new>

#include "common/Fechas.h"

EntornoDatos& EntornoDeDatos() {
    static EntornoDatos e;
    return e;
}

TIniFile::TIniFile(const std::string& FileName, bool WriteBack) : FFileName(FileName), FWriteBack(WriteBack) {
    ArchivoBloqueado::Lectura l = FFile.AbrirYLeer(FFileName, FWriteBack, true);
    if (l.error != 0 && l.alAbrir && !FWriteBack && !ExisteArchivo(FFileName))
        return;  // nothing to read; a reader need not create it
    if (l.alAbrir && FWriteBack && (l.error == ENOENT || l.error == ENOTDIR)) {
        // The folder is missing: the data folder could not be made at start-up, or has gone
        // since. It is made now, or the reason why it cannot be is the failure.
        const std::string carpeta = CarpetaDe(FFileName);
        if (const int e = CrearCarpetas(carpeta); e != 0) {
            Fallar(CodigoError::crearCarpetaDatos, e, carpeta);
            return;
        }
        l = FFile.AbrirYLeer(FFileName, FWriteBack, true);
    }
    if (l.error != 0) {
        Fallar(l.alAbrir ? CodigoError::abrirDatos : CodigoError::leerDatos, l.error);
        return;
    }
    try {
        FContenido.CargarCifrado(std::move(l.datos));
        if (FContenido.Danado()) {
            // Its lines cannot be trusted: none is read or written back. The bytes stay in the
            // file until the copy made by the first write back holds them.
            FDanado = true;
            FContenido.Vaciar();
        } else {
            // What was cut away cannot come back; the bytes as they were stay in the copy.
            FIncompleto = FContenido.Incompleto();
        }
    } catch (const std::bad_alloc&) {
        Fallar(CodigoError::leerDatos, ENOMEM);
    }
}

TIniFile::~TIniFile() { Cerrar(); }

void TIniFile::Fallar(CodigoError codigo, int error, const std::string& archivo) {
    FFile.Cerrar();
    FContenido.Vaciar();
    FWriteBack = false;  // a failed object never touches the file
    FError = {codigo, archivo.empty() ? FFileName : archivo, error};
}

int TIniFile::CopiarDanado(std::string& copia) const {
    // The system's names are UTF-8, and so is this literal.
    const std::string base = FFileName + ".dañado-" + FormatearFecha("yyyy-mm-dd", EntornoDeDatos().reloj->Ahora());
    int e = EEXIST;
    for (int n = 1; e == EEXIST && n <= 1000; ++n) {
        copia = n == 1 ? base : base + "-" + std::to_string(n);
        e = FFile.CopiarA(copia);
    }
    return e;
}

bool TIniFile::Cerrar() {
    if (!FWriteBack) {
        FFile.Cerrar();
        return Correcto();
    }
    FWriteBack = false;
    std::string copia;
    if (FDanado || FIncompleto) {
        if (const int e = CopiarDanado(copia); e != 0) {
            Fallar(CodigoError::copiarDatosDanados, e, copia);
            return false;
        }
    }
    int e = 0;
    try {
        TrozosCifrados trozos(FContenido);
        e = FFile.ReemplazarYSoltar(std::ref(trozos));
    } catch (const std::bad_alloc&) {
        e = ENOMEM;
    }
    if (e != 0) {
        // The file is as it was, so the copy is not needed; the next write makes it again.
        if (!copia.empty()) std::remove(copia.c_str());
        Fallar(CodigoError::guardarDatos, e);
        return false;
    }
    if (FDanado || FIncompleto) {
        const CodigoError aviso = FDanado ? CodigoError::datosDanados : CodigoError::datosIncompletos;
        FDanado = FIncompleto = false;
        if (EntornoDeDatos().avisar) EntornoDeDatos().avisar({aviso, copia});
    }
    return true;
}

template <typename F>
bool TIniFile::Cambiar(F cambio) {
    if (!Correcto()) return false;
    try {
        return cambio();
    } catch (const std::bad_alloc&) {
        Fallar(CodigoError::sinMemoriaDatos, 0);
        return false;
    }
}

Texto TIniFile::ReadString(const Texto& Section, const Texto& Key, const Texto& Default) const {
    return FContenido.ReadString(Section, Key, Default);
}

bool TIniFile::WriteString(const Texto& Section, const Texto& Key, const Texto& Value) {
    return Cambiar([&] { return FContenido.WriteString(Section, Key, Value); });
}

int TIniFile::ReadInteger(const Texto& Section, const Texto& Key, int Default) const {
    return FContenido.ReadInteger(Section, Key, Default);
}

bool TIniFile::WriteInteger(const Texto& Section, const Texto& Key, int Value) {
    return Cambiar([&] { return FContenido.WriteInteger(Section, Key, Value); });
}

void TIniFile::ReadSections(std::vector<Texto>& Strings) const { FContenido.ReadSections(Strings); }

std::vector<std::pair<Texto, Texto>> TIniFile::LeerSeccionesConClave(const Texto& Key) const {
    return FContenido.LeerSeccionesConClave(Key);
}

bool TIniFile::EraseSection(const Texto& Section) {
    return Cambiar([&] { return FContenido.EraseSection(Section); });
}

bool TIniFile::BorrarSecciones(const std::function<bool(std::string_view)>& quitar) {
    return Cambiar([&] {
        FContenido.BorrarSecciones(quitar);
        return true;
    });
}

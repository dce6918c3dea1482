// File primitives of the data file: advisory locks, whole-file reads and a replace that a
// crash cannot leave half done. POSIX only; errors are errno values, never exceptions.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

// How a copy waits for a file that another copy holds. It waits its turn in the system's
// queue of the lock, so a copy that came later does not get it first, and gives up after
// `total` (EWOULDBLOCK). Meanwhile `atender` runs about every `latido` (the windows keep
// painting), and `ocupado` is told when a wait has lasted a beat (true) and when it ends
// (false). A wait asked for from inside `atender` is refused at once: it would queue behind
// the one that is waiting.
struct EsperaArchivos {
    std::chrono::milliseconds total{15000};
    std::chrono::milliseconds latido{15};
    // Other passing errors (a full table of open files) are retried after pauses that double
    // up to this.
    std::chrono::milliseconds pausaMaxima{50};
    std::function<void()> atender;
    std::function<void(bool)> ocupado;
};
EsperaArchivos& Espera();

// Repeats `intento` while it fails with a passing error (the file is locked or busy), within
// the time of Espera(). Returns 0 or the last errno.
int Reintentar(const std::function<int()>& intento);

// Suffix of the file beside the data file that the copies lock to take turns. It stays empty
// and is never replaced, so the queue of its lock outlives every replace of the data file.
inline constexpr const char* SufijoTurno = ".bloqueo";

// The rights a new file gets in `carpeta`: 0660 and the folder's group when a group shares the
// folder (the folder is group-writable and has the set-group-ID bit), else 0600.
struct PermisosNuevos {
    unsigned modo = 0600;
    unsigned grupo = 0;
    bool compartida = false;
};
PermisosNuevos PermisosEn(const std::string& carpeta);

// An open file with an advisory lock on it, released when the object goes.
class ArchivoBloqueado {
public:
    ArchivoBloqueado() = default;
    ~ArchivoBloqueado();
    ArchivoBloqueado(const ArchivoBloqueado&) = delete;
    ArchivoBloqueado& operator=(const ArchivoBloqueado&) = delete;

    // Opens `ruta` (creating it empty with the rights of PermisosEn when `crear`), locks it
    // (exclusive for `escritura`, shared otherwise) and reads it whole. The lock is taken in
    // turn as Espera() says: first the turn file's (made like the file when missing), then the
    // file's own, which is made sure to be on the file that the path names now (another copy
    // may have replaced it). Where the turn file cannot be used the file's own lock does
    // alone. A reader's locks are released once the content is read; a writer keeps them for
    // ReemplazarYSoltar. The file is never opened through a link, nor when it is no plain file:
    // ELOOP for a link, EISDIR for a folder, ENODEV for a pipe or a device.
    struct Lectura {
        std::string datos;
        int error = 0;         // 0 or an errno
        bool alAbrir = false;  // the open failed, not the read
    };
    Lectura AbrirYLeer(const std::string& ruta, bool escritura, bool crear);
    // Replaces the file opened for writing as ReemplazarArchivo does, waiting out passing
    // errors, and releases the lock. Returns 0 or an errno.
    int ReemplazarYSoltar(const std::function<bool(std::string& trozo, std::size_t dados)>& siguiente);
    // Copies the open file, as it is now, to a new file at `destino` with the rights of
    // PermisosEn, flushed to disk. It never replaces anything: EEXIST when the name is taken.
    // Returns 0 or an errno.
    int CopiarA(const std::string& destino) const;
    void Cerrar();
    bool Abierto() const { return fd_ >= 0; }

private:
    int Abrir(const std::string& ruta, bool escritura, bool crear);
    int TomarTurno(bool escritura, std::chrono::steady_clock::time_point limite);
    int LeerTodo(std::string& datos) const;

    std::string ruta_;
    int fd_ = -1;
    int turno_ = -1;  // the turn file, or -1 where there is none
};

// Replaces the file at `ruta` with `datos`: written beside it, flushed to disk and renamed
// over it, so the path always names either the old or the new content. The new file keeps
// the old one's group and mode, and its owner where that may be given (the rights of
// PermisosEn when there was none); a group it cannot be given takes the group's rights with
// it. The file beside it is made afresh, never through a link found at its name. The caller
// holds the exclusive lock.
// Returns 0 or an errno.
int ReemplazarArchivo(const std::string& ruta, std::string_view datos);
// The same with the content in pieces: `siguiente` appends the next one to the empty `trozo`
// and returns false after the last; `dados` counts the bytes of the pieces before it.
int ReemplazarArchivo(const std::string& ruta,
                      const std::function<bool(std::string& trozo, std::size_t dados)>& siguiente);

// Writes `datos` as the whole content of the file at `ruta`, made with the umask's rights when
// it is missing, in place: for the files the learner names (reports, texts). A read-only file
// is overwritten and stays read-only. Returns 0 or an errno.
int EscribirArchivo(const std::string& ruta, std::string_view datos);
// The name with its extension replaced by `extension` (".htm"), or the extension added when
// it has none. The extension starts at the last full stop of the name after the last "/"; a
// stop that opens the name (".informe") starts no extension.
std::string ConExtension(std::string_view archivo, std::string_view extension);

bool ExisteArchivo(const std::string& ruta);
// The folder of a path, without its trailing "/" ("." for a bare name).
std::string CarpetaDe(const std::string& ruta);
// The name of a file as the learner sees it: the path in the program's text.
std::string NombreVisible(const std::string& ruta);
bool CarpetaEscribible(const std::string& carpeta);
// Creates the folder and its parents (0700 for the new ones). Returns 0 or an errno.
int CrearCarpetas(const std::string& carpeta);

// The most that a file the learner opens to read may hold (a lesson, an exam, an explanation):
// far beyond any text typed by hand, and short of what would hold the machine up.
inline constexpr std::size_t MaximoArchivoLeido = std::size_t{128} << 20;
// Reads the whole regular file at `ruta` into `datos` with no lock: for the files the learner
// picks to read. Refuses what is no regular file (EISDIR for a folder, ENODEV for a device or a
// pipe, which could block or never end) and more than `maximo` bytes (EFBIG). Returns 0 or an
// errno; `datos` is then empty.
int LeerArchivo(const std::string& ruta, std::string& datos, std::size_t maximo);

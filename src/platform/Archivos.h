// File primitives of the data file: advisory locks, whole-file reads and a replace that a
// crash cannot leave half done. POSIX only; errors are errno values, never exceptions.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

// How long a busy file is waited for. Between attempts `esperar` runs (the windows keep
// painting); without it the thread sleeps for the pause.
struct EsperaArchivos {
    std::chrono::milliseconds total{3000};
    std::chrono::milliseconds pausaMaxima{50};
    std::function<void(std::chrono::milliseconds)> esperar;
};
EsperaArchivos& Espera();

// Repeats `intento` while it fails with a passing error (the file is locked or busy), within
// the time of Espera(). Returns 0 or the last errno.
int Reintentar(const std::function<int()>& intento);

// An open file with an advisory lock on it, released when the object goes.
class ArchivoBloqueado {
public:
    ArchivoBloqueado() = default;
    ~ArchivoBloqueado();
    ArchivoBloqueado(const ArchivoBloqueado&) = delete;
    ArchivoBloqueado& operator=(const ArchivoBloqueado&) = delete;

    // Opens `ruta` (creating it empty and private, 0600, when `crear`), locks it (exclusive
    // for `escritura`, shared otherwise) and reads it whole. A lock held elsewhere and other
    // passing errors are waited out as Reintentar does, and the lock is made sure to be on the
    // file that the path names now (another copy may have replaced it). A reader's lock is
    // released once the content is read; a writer keeps it for ReemplazarYSoltar.
    struct Lectura {
        std::string datos;
        int error = 0;         // 0 or an errno
        bool alAbrir = false;  // the open failed, not the read
    };
    Lectura AbrirYLeer(const std::string& ruta, bool escritura, bool crear);
    // Replaces the file opened for writing as ReemplazarArchivo does, waiting out passing
    // errors, and releases the lock. Returns 0 or an errno.
    int ReemplazarYSoltar(const std::function<bool(std::string& trozo, std::size_t dados)>& siguiente);
    // Copies the open file, as it is now, to a new private file (0600) at `destino`, flushed to
    // disk. It never replaces anything: EEXIST when the name is taken. Returns 0 or an errno.
    int CopiarA(const std::string& destino) const;
    void Cerrar();
    bool Abierto() const { return fd_ >= 0; }

private:
    int Abrir(const std::string& ruta, bool escritura, bool crear);
    int LeerTodo(std::string& datos) const;

    std::string ruta_;
    int fd_ = -1;
};

// Replaces the file at `ruta` with `datos`: written beside it, flushed to disk and renamed
// over it, so the path always names either the old or the new content. The new file keeps
// the old one's permissions and owner (0600 when there was none). The file beside it is made
// afresh, never through a link found at its name. The caller holds the exclusive lock.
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

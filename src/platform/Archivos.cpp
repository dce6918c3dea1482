#include "platform/Archivos.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/Codigo1252.h"

namespace {

using Crono = std::chrono::steady_clock;

bool ErrorPasajero(int e) {
    return e == EWOULDBLOCK || e == EAGAIN || e == EINTR || e == EBUSY || e == ETXTBSY || e == ENFILE || e == EMFILE;
}

// The file system cannot keep this kind of lock (an old kernel, some network file systems).
bool SinCerrojo(int e) { return e == EINVAL || e == ENOLCK || e == EOPNOTSUPP || e == ENOSYS; }

int EscribirTodo(int fd, std::string_view datos) {
    while (!datos.empty()) {
        ssize_t n = ::write(fd, datos.data(), datos.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        datos.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// ReemplazarArchivo in two steps: the new content in place of the old, and then on disk.
int Sustituir(const std::string& ruta, const std::function<bool(std::string& trozo, std::size_t dados)>& siguiente);
void AsentarCarpeta(const std::string& ruta);

// The turn file takes a lock of the open file description, which network file systems pass
// on to the server as a record lock; the data file takes flock, as every build before did.
enum class Cerrojo { descripcion, flock };

// Takes the lock, waiting in the system's queue when `esperar`. 0, EWOULDBLOCK when another
// holds it, or the errno.
int Bloquear(int fd, Cerrojo c, bool exclusivo, bool esperar) {
    if (c == Cerrojo::descripcion) {
        struct flock fl {};
        fl.l_type = exclusivo ? F_WRLCK : F_RDLCK;
        fl.l_whence = SEEK_SET;  // from 0 to any length: the whole file
        if (::fcntl(fd, esperar ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return 0;
        return errno == EACCES || errno == EAGAIN ? EWOULDBLOCK : errno;
    }
    if (::flock(fd, (exclusivo ? LOCK_EX : LOCK_SH) | (esperar ? 0 : LOCK_NB)) == 0) return 0;
    return errno == EAGAIN ? EWOULDBLOCK : errno;
}

// Whether a wait runs on this thread: one asked for from inside it (a window handled while
// waiting) would queue behind this thread's own turn and only run out the clock.
thread_local bool esperando = false;

// One wait in progress: says when the next beat is due, attends the windows at each one, and
// tells `ocupado` at the first (a wait shorter than a beat changes nothing on the screen).
class Vigilia {
public:
    Vigilia() { esperando = true; }
    ~Vigilia() {
        esperando = false;
        if (avisado_ && Espera().ocupado) Espera().ocupado(false);
    }
    Vigilia(const Vigilia&) = delete;
    Vigilia& operator=(const Vigilia&) = delete;

    // The end of the next beat, or `limite` when nobody is to be attended.
    Crono::time_point Hasta(Crono::time_point limite) const {
        return Espera().atender ? std::min(limite, Crono::now() + Espera().latido) : limite;
    }
    void Atender() {
        if (!avisado_ && Espera().ocupado) Espera().ocupado(true);
        avisado_ = true;
        if (Espera().atender) Espera().atender();
    }

private:
    bool avisado_ = false;
};

// Sleeps for `pausa`, attending as a wait does.
void Pausa(Vigilia& v, std::chrono::milliseconds pausa) {
    const auto fin = Crono::now() + pausa;
    for (auto ahora = Crono::now(); ahora < fin; ahora = Crono::now()) {
        std::this_thread::sleep_until(v.Hasta(fin));
        if (Crono::now() < fin) v.Atender();
    }
}

// Retries `intento` while it fails with a passing error, until `limite`.
int ReintentarHasta(const std::function<int()>& intento, Crono::time_point limite) {
    int e = intento();
    if (e == 0 || !ErrorPasajero(e) || esperando) return e;
    Vigilia v;
    std::chrono::milliseconds pausa{1};
    for (;;) {
        if (Crono::now() >= limite) return e;
        Pausa(v, std::min(pausa, std::chrono::duration_cast<std::chrono::milliseconds>(limite - Crono::now()) +
                                     std::chrono::milliseconds(1)));
        e = intento();
        if (e == 0 || !ErrorPasajero(e)) return e;
        pausa = std::min(pausa * 2, Espera().pausaMaxima);
    }
}

// Where the lock is waited for: a thread of its own, blocked in the system's queue on a copy
// of the descriptor. The lock belongs to the open file, which both descriptors share, so the
// waiter's copy may go as soon as the lock is taken. A waiter given up keeps its place until
// its turn comes, then closing the last descriptor of that open file gives the lock back.
struct Aguardo {
    std::mutex m;
    std::condition_variable cv;
    bool listo = false;
    int error = 0;
};

int EsperarCerrojo(int fd, Cerrojo c, bool exclusivo, Crono::time_point limite) {
    int e = Bloquear(fd, c, exclusivo, false);
    if (e != EWOULDBLOCK || esperando) return e;
    Vigilia v;
    const int copia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    auto aguardo = std::make_shared<Aguardo>();
    bool enHilo = copia >= 0;
    if (enHilo) {
        // Signals go to the other threads: the waiter starts with all of them blocked.
        sigset_t todas, antes;
        sigfillset(&todas);
        pthread_sigmask(SIG_BLOCK, &todas, &antes);
        try {
            std::thread([aguardo, copia, c, exclusivo] {
                int r;
                do r = Bloquear(copia, c, exclusivo, true);
                while (r == EINTR);
                ::close(copia);
                const std::lock_guard<std::mutex> g(aguardo->m);
                aguardo->error = r;
                aguardo->listo = true;
                aguardo->cv.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            ::close(copia);
            enHilo = false;
        }
        pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    }
    if (!enHilo) {
        // No thread to wait in: try again after pauses, as a last resort.
        std::chrono::milliseconds pausa{1};
        while (e == EWOULDBLOCK && Crono::now() < limite) {
            Pausa(v, pausa);
            pausa = std::min(pausa * 2, Espera().pausaMaxima);
            e = Bloquear(fd, c, exclusivo, false);
        }
        return e;
    }
    std::unique_lock<std::mutex> g(aguardo->m);
    for (;;) {
        if (aguardo->cv.wait_until(g, v.Hasta(limite), [&] { return aguardo->listo; })) return aguardo->error;
        if (Crono::now() >= limite) return EWOULDBLOCK;
        g.unlock();
        v.Atender();
        g.lock();
    }
}

// Whether `fd` is the file that `ruta` names now.
bool EsElDeLaRuta(int fd, const std::string& ruta) {
    struct stat abierto {
    }, actual{};
    return ::fstat(fd, &abierto) == 0 && ::stat(ruta.c_str(), &actual) == 0 && abierto.st_ino == actual.st_ino &&
           abierto.st_dev == actual.st_dev;
}

// A new file just made by us gets the rights of its folder: the group first, so that the
// group's bits are never given to another one.
void DarPermisos(int fd, const PermisosNuevos& p) {
    unsigned modo = 0600;
    struct stat st {};
    if (p.compartida && ::fstat(fd, &st) == 0 &&
        (st.st_gid == p.grupo || ::fchown(fd, static_cast<uid_t>(-1), p.grupo) == 0))
        modo = p.modo;
    // The umask can only take rights away; the owner's are given back.
    if (::fchmod(fd, modo) != 0) {
        // Still no wider than the mode it was made with, 0600.
    }
}

// Opens or makes the data file or a file that the program keeps beside it, never through a
// link and never blocking on something that is not a plain file. Whoever may write in a shared
// folder could put a link to another's private file there, whose bytes would go to the copy of
// a damaged file, or a pipe that would hold the program up. -1 with errno set when it fails:
// ELOOP for a link, EISDIR for a folder, ENODEV for anything else that is no plain file.
int AbrirPropio(const std::string& ruta, int modo, bool crear) {
    const int banderas = modo | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(ruta.c_str(), banderas);
    if (fd < 0 && errno == ENOENT && crear) {
        fd = ::open(ruta.c_str(), banderas | O_CREAT | O_EXCL, 0600);
        if (fd >= 0)
            DarPermisos(fd, PermisosEn(CarpetaDe(ruta)));
        else if (errno == EEXIST)
            fd = ::open(ruta.c_str(), banderas);  // another copy made it meanwhile
    }
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
        return -1;
    }
    // Reads and writes wait as usual from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

std::string CarpetaDe(const std::string& ruta) {
    auto barra = ruta.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? std::string("/") : ruta.substr(0, barra);
}

EsperaArchivos& Espera() {
    static EsperaArchivos e;
    return e;
}

int Reintentar(const std::function<int()>& intento) { return ReintentarHasta(intento, Crono::now() + Espera().total); }

PermisosNuevos PermisosEn(const std::string& carpeta) {
    PermisosNuevos p;
    struct stat st {};
    if (::stat(carpeta.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISGID) && (st.st_mode & S_IWGRP)) {
        p.modo = 0660;
        p.grupo = st.st_gid;
        p.compartida = true;
    }
    return p;
}

ArchivoBloqueado::~ArchivoBloqueado() { Cerrar(); }

void ArchivoBloqueado::Cerrar() {
    // Closing releases the locks: the file's first, then the turn.
    if (fd_ >= 0) ::close(fd_);
    if (turno_ >= 0) ::close(turno_);
    fd_ = turno_ = -1;
}

ArchivoBloqueado::Lectura ArchivoBloqueado::AbrirYLeer(const std::string& ruta, bool escritura, bool crear) {
    Lectura l;
    l.error = Abrir(ruta, escritura, crear);
    if (l.error != 0) {
        l.alAbrir = true;
        return l;
    }
    l.error = Reintentar([&] { return LeerTodo(l.datos); });
    if (!escritura || l.error != 0) Cerrar();
    return l;
}

int ArchivoBloqueado::ReemplazarYSoltar(const std::function<bool(std::string& trozo, std::size_t dados)>& siguiente) {
    const int e = fd_ < 0 ? EBADF : Reintentar([&] { return Sustituir(ruta_, siguiente); });
    if (e != 0) {
        Cerrar();
        return e;
    }
    // The path names the new file now, so nobody else waits for the old one: the next copy
    // may go on while the old file is freed and the folder reaches the disk.
    if (turno_ >= 0) ::close(turno_);
    turno_ = -1;
    Cerrar();
    AsentarCarpeta(ruta_);
    return 0;
}

int ArchivoBloqueado::CopiarA(const std::string& destino) const {
    if (fd_ < 0) return EBADF;
    int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    DarPermisos(fd, PermisosEn(CarpetaDe(destino)));
    std::string datos;
    int e = Reintentar([&] { return LeerTodo(datos); });
    if (e == 0) e = EscribirTodo(fd, datos);
    if (e == 0 && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e != 0) ::unlink(destino.c_str());
    return e;
}

int ArchivoBloqueado::TomarTurno(bool escritura, Crono::time_point limite) {
    const std::string ruta = ruta_ + SufijoTurno;
    for (;;) {
        // A turn file that cannot be opened or made (a folder that is not ours to write, a
        // name taken by something else) leaves the file's own lock to do alone.
        const int fd = AbrirPropio(ruta, escritura ? O_RDWR : O_RDONLY, true);
        if (fd < 0) return 0;
        int e = EsperarCerrojo(fd, Cerrojo::descripcion, escritura, limite);
        if (SinCerrojo(e)) e = EsperarCerrojo(fd, Cerrojo::flock, escritura, limite);
        if (e != 0) {
            ::close(fd);
            // No lock of either kind here: the file's own is all there is.
            return SinCerrojo(e) ? 0 : e;
        }
        // Someone removed the turn file meanwhile: the turn is taken on the one there now.
        if (EsElDeLaRuta(fd, ruta)) {
            turno_ = fd;
            return 0;
        }
        ::close(fd);
        if (Crono::now() >= limite) return EWOULDBLOCK;
    }
}

int ArchivoBloqueado::Abrir(const std::string& ruta, bool escritura, bool crear) {
    Cerrar();
    ruta_ = ruta;
    const auto limite = Crono::now() + Espera().total;
    if (const int e = TomarTurno(escritura, limite); e != 0) return e;
    const int modo = (escritura ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    for (;;) {
        int fd = -1;
        const int e = ReintentarHasta(
            [&]() -> int {
                // The file holds passwords and progress: made the learner's alone, or the
                // classroom's in a folder that a group shares.
                fd = AbrirPropio(ruta, modo, crear);
                return fd < 0 ? errno : 0;
            },
            limite);
        if (e == 0) {
            // With the turn held no copy that takes turns writes; the file's own lock keeps out
            // those that have no turn file (a folder where it cannot be made, an older build).
            const int b = EsperarCerrojo(fd, Cerrojo::flock, escritura, limite);
            if (b != 0 && !(SinCerrojo(b) && turno_ >= 0)) {
                ::close(fd);
                Cerrar();
                return b;
            }
            // A copy that held the lock may have renamed a new file over the one we opened.
            if (EsElDeLaRuta(fd, ruta)) {
                fd_ = fd;
                return 0;
            }
            ::close(fd);
            if (Crono::now() < limite) continue;
        }
        Cerrar();
        return e == 0 ? EWOULDBLOCK : e;
    }
}

int ArchivoBloqueado::LeerTodo(std::string& datos) const {
    datos.clear();
    if (fd_ < 0) return EBADF;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return errno;
    try {
        // One spare byte: the read that finds the end needs room, and a file that grew meanwhile gets more.
        datos.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t leidos = 0;
        for (;;) {
            if (leidos == datos.size()) datos.resize(datos.size() * 2);
            ssize_t n = ::pread(fd_, datos.data() + leidos, datos.size() - leidos, static_cast<off_t>(leidos));
            if (n < 0) {
                if (errno == EINTR) continue;
                int e = errno;
                datos.clear();
                return e;
            }
            if (n == 0) break;
            leidos += static_cast<std::size_t>(n);
        }
        datos.resize(leidos);
    } catch (const std::bad_alloc&) {
        // A file larger than the memory (a damaged or sparse one) is a failure to tell, not the end.
        std::string().swap(datos);
        return ENOMEM;
    } catch (const std::length_error&) {
        std::string().swap(datos);
        return ENOMEM;
    }
    return 0;
}

int ReemplazarArchivo(const std::string& ruta, std::string_view datos) {
    bool dado = false;
    return ReemplazarArchivo(ruta, [&](std::string& trozo, std::size_t) {
        if (dado) return false;
        trozo.assign(datos);
        return dado = true;
    });
}

int ReemplazarArchivo(const std::string& ruta,
                      const std::function<bool(std::string& trozo, std::size_t dados)>& siguiente) {
    const int e = Sustituir(ruta, siguiente);
    if (e == 0) AsentarCarpeta(ruta);
    return e;
}

namespace {

int Sustituir(const std::string& ruta, const std::function<bool(std::string& trozo, std::size_t dados)>& siguiente) {
    // Only the holder of the exclusive lock writes, so one fixed name beside the file serves;
    // a crash leaves at most this file behind, and the next write reuses it.
    const std::string nuevo = ruta + ".nuevo";
    struct stat viejo {};
    const bool habia = ::stat(ruta.c_str(), &viejo) == 0;
    // Whatever has the name goes first: that leftover, or a link that someone who may write in
    // the folder planted there. The new file is then made by us and never through a link.
    ::unlink(nuevo.c_str());
    int fd = ::open(nuevo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int e = 0;
    if (habia) {
        // Another account of the group may be the one that saves: the owner may change, the
        // group and the mode stay. Only root may give the file back to its owner.
        unsigned modo = viejo.st_mode & 07777;
        if (::fchown(fd, viejo.st_uid, viejo.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), viejo.st_gid) != 0) {
            struct stat st {};
            if (::fstat(fd, &st) != 0 || st.st_gid != viejo.st_gid) modo &= ~static_cast<unsigned>(S_IRWXG);
        }
        if (::fchmod(fd, modo) != 0) e = errno;
    } else {
        DarPermisos(fd, PermisosEn(CarpetaDe(ruta)));
    }
    std::string trozo;
    std::size_t dados = 0;
    while (e == 0) {
        trozo.clear();
        const bool hay = siguiente(trozo, dados);
        e = EscribirTodo(fd, trozo);
        dados += trozo.size();
        if (!hay) break;
    }
    if (e == 0 && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e == 0 && ::rename(nuevo.c_str(), ruta.c_str()) != 0) e = errno;
    if (e != 0) {
        ::unlink(nuevo.c_str());
        return e;
    }
    return 0;
}

// The rename reaches the disk with the folder.
void AsentarCarpeta(const std::string& ruta) {
    int dir = ::open(CarpetaDe(ruta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

int EscribirArchivo(const std::string& ruta, std::string_view datos) {
    struct stat previo {};
    const bool existia = ::stat(ruta.c_str(), &previo) == 0;
    const mode_t modo = previo.st_mode & 07777;
    // A read-only file is made writable for the moment of the write.
    if (existia && S_ISREG(previo.st_mode) && !(modo & S_IWUSR)) ::chmod(ruta.c_str(), modo | S_IWUSR);

    int e = 0;
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        e = errno;
    } else {
        e = EscribirTodo(fd, datos);
        if (::close(fd) != 0 && e == 0) e = errno;
    }

    if (existia && S_ISREG(previo.st_mode)) ::chmod(ruta.c_str(), modo);
    return e;
}

std::string ConExtension(std::string_view archivo, std::string_view extension) {
    const std::size_t barra = archivo.rfind('/');
    const std::size_t inicio = barra == std::string_view::npos ? 0 : barra + 1;
    const std::size_t punto = archivo.rfind('.');
    std::string r(archivo);
    if (punto != std::string_view::npos && punto > inicio) r.erase(punto);
    return r.append(extension);
}

bool ExisteArchivo(const std::string& ruta) {
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string NombreVisible(const std::string& ruta) { return cp1252::DeUtf8(ruta); }

bool CarpetaEscribible(const std::string& carpeta) { return ::access(carpeta.c_str(), W_OK | X_OK) == 0; }

int CrearCarpetas(const std::string& carpeta) {
    std::string parcial;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = carpeta.find('/', pos + 1);
        parcial = carpeta.substr(0, pos);
        if (parcial.empty() || parcial == "/") continue;
        if (::mkdir(parcial.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    struct stat st {};
    return ::stat(carpeta.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

int LeerArchivo(const std::string& ruta, std::string& datos, std::size_t maximo) {
    datos.clear();
    // Non-blocking, so that a pipe does not hold the open; regular files read as usual.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno;
    int e = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        e = errno;
    else if (S_ISDIR(st.st_mode))
        e = EISDIR;
    else if (!S_ISREG(st.st_mode))
        e = ENODEV;
    else if (static_cast<std::uintmax_t>(st.st_size) > maximo)
        e = EFBIG;
    try {
        // A file that grows while it is read gets no further than one byte past the limit.
        if (e == 0) datos.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t leidos = 0;
        while (e == 0) {
            if (leidos == datos.size()) {
                if (datos.size() > maximo) {
                    e = EFBIG;
                    break;
                }
                datos.resize(std::min(datos.size() * 2, maximo + 1));
            }
            const ssize_t n = ::read(fd, datos.data() + leidos, datos.size() - leidos);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) e = errno;
            if (n <= 0) break;
            leidos += static_cast<std::size_t>(n);
        }
        if (e == 0 && leidos > maximo) e = EFBIG;
        datos.resize(e == 0 ? leidos : 0);
    } catch (const std::bad_alloc&) {
        e = ENOMEM;
    }
    ::close(fd);
    if (e != 0) std::string().swap(datos);
    return e;
}

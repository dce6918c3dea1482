#include "platform/Archivos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>
#include <thread>

#include "platform/Codigo1252.h"

namespace {

bool ErrorPasajero(int e) {
    return e == EWOULDBLOCK || e == EAGAIN || e == EINTR || e == EBUSY || e == ETXTBSY || e == ENFILE || e == EMFILE;
}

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

int Reintentar(const std::function<int()>& intento) {
    using namespace std::chrono;
    const auto limite = steady_clock::now() + Espera().total;
    milliseconds pausa{1};
    for (;;) {
        int e = intento();
        if (e == 0 || !ErrorPasajero(e) || steady_clock::now() >= limite) return e;
        if (Espera().esperar)
            Espera().esperar(pausa);
        else
            std::this_thread::sleep_for(pausa);
        pausa = std::min(pausa * 2, Espera().pausaMaxima);
    }
}

ArchivoBloqueado::~ArchivoBloqueado() { Cerrar(); }

void ArchivoBloqueado::Cerrar() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    fd_ = -1;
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
    const int e = fd_ < 0 ? EBADF : Reintentar([&] { return ReemplazarArchivo(ruta_, siguiente); });
    Cerrar();
    return e;
}

int ArchivoBloqueado::CopiarA(const std::string& destino) const {
    if (fd_ < 0) return EBADF;
    int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    if (::fchmod(fd, 0600) != 0) {
        // Still no wider than 0600.
    }
    std::string datos;
    int e = Reintentar([&] { return LeerTodo(datos); });
    if (e == 0) e = EscribirTodo(fd, datos);
    if (e == 0 && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e != 0) ::unlink(destino.c_str());
    return e;
}

int ArchivoBloqueado::Abrir(const std::string& ruta, bool escritura, bool crear) {
    Cerrar();
    ruta_ = ruta;
    const int modo = (escritura ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    return Reintentar([&]() -> int {
        int fd = ::open(ruta.c_str(), modo);
        if (fd < 0 && errno == ENOENT && crear) {
            // The file holds passwords and progress: the learner's alone. The umask can only take
            // rights away from 0600; the owner's are given back.
            fd = ::open(ruta.c_str(), modo | O_CREAT | O_EXCL, 0600);
            if (fd >= 0 && ::fchmod(fd, 0600) != 0) {
                // Still no wider than 0600.
            }
            if (fd < 0 && errno == EEXIST) fd = ::open(ruta.c_str(), modo);  // another copy made it meanwhile
        }
        if (fd < 0) return errno;
        if (::flock(fd, (escritura ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
            int e = errno;
            ::close(fd);
            return e;
        }
        // A copy that held the lock may have renamed a new file over the one we opened.
        struct stat abierto {
        }, actual{};
        if (::fstat(fd, &abierto) != 0 || ::stat(ruta.c_str(), &actual) != 0 || abierto.st_ino != actual.st_ino ||
            abierto.st_dev != actual.st_dev) {
            ::close(fd);
            return EAGAIN;
        }
        fd_ = fd;
        return 0;
    });
}

int ArchivoBloqueado::LeerTodo(std::string& datos) const {
    datos.clear();
    if (fd_ < 0) return EBADF;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return errno;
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
    if (habia && ::fchown(fd, viejo.st_uid, viejo.st_gid) != 0) {
        // Not allowed to give the file away: it stays ours, which is what a new file gets anyway.
    }
    if (::fchmod(fd, habia ? viejo.st_mode & 07777 : 0600) != 0) e = errno;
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
    // The rename itself reaches the disk with the folder.
    int dir = ::open(CarpetaDe(ruta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return 0;
}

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

#include "results/ArchivoInforme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
bool EscribirTodo(int fd, std::string_view texto) {
    std::size_t hecho = 0;
    while (hecho < texto.size()) {
        const ssize_t n = ::write(fd, texto.data() + hecho, texto.size() - hecho);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        hecho += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

Resultado GuardarTexto(std::string_view texto, const std::string& archivo, CodigoError fallo) {
    struct stat previo {};
    const bool existia = ::stat(archivo.c_str(), &previo) == 0;
    const mode_t modo = previo.st_mode & 07777;
    // A read-only report is made writable for the moment of the write.
    if (existia && S_ISREG(previo.st_mode) && !(modo & S_IWUSR)) ::chmod(archivo.c_str(), modo | S_IWUSR);

    int codigo = 0;
    const int fd = ::open(archivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        codigo = errno;
    } else {
        if (!EscribirTodo(fd, texto)) codigo = errno;
        if (::close(fd) != 0 && codigo == 0) codigo = errno;
    }

    if (existia && S_ISREG(previo.st_mode)) ::chmod(archivo.c_str(), modo);
    if (codigo == 0) return {};
    return {fallo, archivo, codigo};
}

std::string ConExtension(std::string_view archivo, std::string_view extension) {
    const std::size_t barra = archivo.rfind('/');
    const std::size_t inicio = barra == std::string_view::npos ? 0 : barra + 1;
    const std::size_t punto = archivo.rfind('.');
    std::string r(archivo);
    if (punto != std::string_view::npos && punto > inicio) r.erase(punto);
    return r.append(extension);
}

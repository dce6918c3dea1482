// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "users/Cifrado.h"

class CarpetaTemporal {
public:
    CarpetaTemporal() {
        std::string plantilla = std::filesystem::temp_directory_path().string() + "/tecluma-XXXXXX";
        ruta_ = ::mkdtemp(plantilla.data()) ? plantilla : std::string();
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(ruta_, ec);
    }
    std::string operator/(const std::string& nombre) const { return ruta_ + "/" + nombre; }
    const std::string& Ruta() const { return ruta_; }

private:
    std::string ruta_;
};

inline std::string LeerBytes(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void EscribirBytes(const std::string& ruta, const std::string& datos) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << datos;
}

// The plain text of a data file, and a data file from plain text.
inline std::string LeerClaro(const std::string& ruta) { return Descifrar(LeerBytes(ruta)); }
inline void EscribirClaro(const std::string& ruta, const std::string& texto) { EscribirBytes(ruta, Cifrar(texto)); }

// Runs `cuerpo` in a child process as an ordinary user (root ignores file rights);
// returns its exit code, or -1 when it did not exit.
inline int ComoUsuarioNormal(const std::function<int()>& cuerpo) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0) {
            const passwd* nadie = ::getpwnam("nobody");
            if (!nadie || ::setgid(nadie->pw_gid) != 0 || ::setuid(nadie->pw_uid) != 0) ::_exit(99);
        }
        ::_exit(cuerpo());
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

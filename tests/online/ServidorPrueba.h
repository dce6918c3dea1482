// A real web server for the download tests: tests/online/servidor_prueba.py in a child
// process on 127.0.0.1, serving the files that the test puts in its folder.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "apoyo/CarpetaTemporal.h"

extern char** environ;

class ServidorPrueba {
public:
    enum class Modo { http, https };

    // Serves over HTTPS with a fresh self-signed certificate for 127.0.0.1, which no system
    // store trusts.
    explicit ServidorPrueba(Modo modo = Modo::http) {
        // The downloads honour the system's proxy settings; these never go through one.
        ::setenv("no_proxy", "127.0.0.1", 1);
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        const std::string script = std::string(TECLUMA_FUENTES) + "/tests/online/servidor_prueba.py";
        std::vector<std::string> args = {"python3", script, raiz_.Ruta()};
        if (modo == Modo::https) {
            const std::string cert = certificados_ / "cert.pem", clave = certificados_ / "clave.pem";
            const std::string orden =
                "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                clave + "' -out '" + cert + "' 2>/dev/null";
            if (std::system(orden.c_str()) != 0) return;
            args.insert(args.end(), {cert, clave});
        }
        int tubo[2];
        if (::pipe(tubo) != 0) return;
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&acciones, tubo[0]);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int r = posix_spawnp(&pid_, "python3", &acciones, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&acciones);
        ::close(tubo[1]);
        if (r != 0) pid_ = 0;
        // Its first line is the port it listens on.
        std::string linea;
        pollfd espera{tubo[0], POLLIN, 0};
        char c = 0;
        while (pid_ && ::poll(&espera, 1, 10000) == 1 && ::read(tubo[0], &c, 1) == 1 && c != '\n') linea += c;
        ::close(tubo[0]);
        puerto_ = std::atoi(linea.c_str());
        base_ = std::string(modo == Modo::https ? "https" : "http") + "://127.0.0.1:" + std::to_string(puerto_);
    }
    ~ServidorPrueba() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ServidorPrueba(const ServidorPrueba&) = delete;
    ServidorPrueba& operator=(const ServidorPrueba&) = delete;

    bool Listo() const { return puerto_ > 0; }
    // "http://127.0.0.1:<port>", no trailing slash, as the web site setting is written.
    const std::string& Base() const { return base_; }
    std::string Direccion(const std::string& ruta) const { return base_ + ruta; }

    // What the server answers for `ruta` ("/a/b.txt").
    void Poner(const std::string& ruta, const std::string& cuerpo) const { Escribir(ruta, cuerpo); }
    void ConEstado(const std::string& ruta, int estado, const std::string& cuerpo) const {
        Escribir(ruta + ".estado", std::to_string(estado) + "\n" + cuerpo);
    }
    void Redirigir(const std::string& ruta, const std::string& destino) const { Escribir(ruta + ".redirige", destino); }
    // `bytes` bytes, with their length announced or not.
    void Grande(const std::string& ruta, std::size_t bytes, bool anunciado) const {
        Escribir(ruta + (anunciado ? ".anunciado" : ".grande"), std::to_string(bytes));
    }
    // The request is read and never answered.
    void Mudo(const std::string& ruta) const { Escribir(ruta, "", ".mudo"); }
    void Quitar(const std::string& ruta) const {
        for (const char* s : {"", ".estado", ".redirige", ".grande", ".anunciado", ".mudo"})
            std::filesystem::remove(raiz_.Ruta() + ruta + s);
    }

    struct Peticion {
        std::string ruta, agente, cacheControl, pragma;
    };
    std::vector<Peticion> Peticiones() const {
        std::vector<Peticion> r;
        std::istringstream registro(LeerBytes(raiz_ / "peticiones.txt"));
        for (std::string linea; std::getline(registro, linea);) {
            std::istringstream campos(linea);
            Peticion p;
            std::getline(campos, p.ruta, '\t');
            std::getline(campos, p.agente, '\t');
            std::getline(campos, p.cacheControl, '\t');
            std::getline(campos, p.pragma, '\t');
            r.push_back(p);
        }
        return r;
    }
    std::vector<std::string> Rutas() const {
        std::vector<std::string> r;
        for (const Peticion& p : Peticiones()) r.push_back(p.ruta);
        return r;
    }

private:
    void Escribir(const std::string& ruta, const std::string& datos, const char* sufijo = "") const {
        const std::filesystem::path p = raiz_.Ruta() + ruta + sufijo;
        std::filesystem::create_directories(p.parent_path());
        EscribirBytes(p.string(), datos);
    }

    CarpetaTemporal raiz_, certificados_;
    pid_t pid_ = 0;
    int puerto_ = 0;
    std::string base_;
};

// An address on 127.0.0.1 where nothing listens: the connection is refused.
inline std::string SinServidor() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof a;
    int puerto = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &largo) == 0)
        puerto = ntohs(a.sin_port);
    ::close(s);
    return "http://127.0.0.1:" + std::to_string(puerto);
}

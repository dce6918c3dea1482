// The session commands when the disk or another program stands in the way of the data file: a
// read-only or full file system, and the file held by another process for longer than the wait.
// Each command tells why, the session and the typed work stay, the file keeps every byte, and
// once the fault goes the next save goes through.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/VistaSesionFalsa.h"
#include "practice/Practica.h"
#include "users/ArchivoDatos.h"
#include "users/Sesion.h"
#include "users/TIniFile.h"

namespace {

// A small tmpfs of its own under /tmp, unmounted when the object goes. It is mounted in a mount
// namespace of the test's process where one can be made, so that even a test that crashes
// leaves nothing mounted.
class DiscoPequeno {
public:
    DiscoPequeno() {
        std::string plantilla = "/tmp/tecluma-disco-XXXXXX";
        if (!::mkdtemp(plantilla.data())) return;
        punto_ = plantilla;
        // Refused in a process that already runs threads: the mount is then undone only here.
        if (::unshare(CLONE_NEWNS) == 0) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        montado_ = ::mount("tmpfs", punto_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") == 0;
        if (!montado_) error_ = errno;
    }
    ~DiscoPequeno() {
        if (montado_) ::umount2(punto_.c_str(), MNT_DETACH);
        if (!punto_.empty()) ::rmdir(punto_.c_str());
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool Montado() const { return montado_; }
    int Error() const { return error_; }
    const std::string& Ruta() const { return punto_; }
    bool SoloLectura(bool si) const {
        return ::mount(nullptr, punto_.c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV | (si ? MS_RDONLY : 0),
                       nullptr) == 0;
    }
    // Takes every free block with a file of its own.
    bool Llenar() const {
        const int fd = ::open(Relleno().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const std::string bloque(4096, 'x');
        while (::write(fd, bloque.data(), bloque.size()) > 0) {
        }
        const bool lleno = errno == ENOSPC;
        ::close(fd);
        return lleno;
    }
    void Vaciar() const { ::unlink(Relleno().c_str()); }

private:
    std::string Relleno() const { return punto_ + "/relleno"; }

    std::string punto_;
    bool montado_ = false;
    int error_ = 0;
};

// Another process that takes the data file as `tomar` does and holds it until Soltar. `tomar`
// calls the function it is given while it holds the file.
class OtroProceso {
public:
    explicit OtroProceso(const std::function<void(const std::function<void()>& esperar)>& tomar) {
        int listo[2], soltar[2];
        if (::pipe(listo) != 0 || ::pipe(soltar) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(listo[0]);
            ::close(soltar[1]);
            tomar([&] {
                char c = 1;
                if (::write(listo[1], &c, 1) != 1) ::_exit(2);
                while (::read(soltar[0], &c, 1) > 0) {
                }
            });
            ::_exit(0);
        }
        ::close(listo[1]);
        ::close(soltar[0]);
        soltar_ = soltar[1];
        char c = 0;
        tiene_ = ::read(listo[0], &c, 1) == 1;
        ::close(listo[0]);
    }
    ~OtroProceso() { Soltar(); }
    OtroProceso(const OtroProceso&) = delete;
    OtroProceso& operator=(const OtroProceso&) = delete;

    bool Tiene() const { return tiene_; }
    // Lets go and waits for the process to end; true when it ended well.
    bool Soltar() {
        if (pid_ <= 0) return false;
        ::close(soltar_);
        int estado = 0;
        ::waitpid(pid_, &estado, 0);
        pid_ = -1;
        return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    }

private:
    pid_t pid_ = -1;
    int soltar_ = -1;
    bool tiene_ = false;
};

std::set<std::string> Archivos(const std::string& carpeta) {
    std::set<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) r.insert(e.path().filename().string());
    return r;
}

// Ana registered in `carpeta`, with work typed since her last save, and a fake main window.
class Escena {
public:
    explicit Escena(const std::string& carpeta) : carpeta_(carpeta) {
        ArchivoDatos = carpeta + "/Tecluma.dat";
        EntornoDeDatos().reloj = &reloj_;
        EntornoDeDatos().avisar = [this](const Resultado& r) { avisos.push_back(r); };
        v.alCargarLeccion = [this](int n) {
            p.EmpezarPractica("Primera línea\r\nsegunda línea"_w, false, n, "", "Lección "_w + std::to_string(n));
        };
        v.alCargarLeccion(1);
        v.usuarios.push_back({"Ana", "abc"});
        sesion.NuevoUsuario();
        for (char c : std::string("Prim")) p.FormKeyPress(static_cast<unsigned char>(c));
    }
    ~Escena() {
        ArchivoDatos = "Tecluma.dat";
        EntornoDeDatos().reloj = &RelojDelSistema();
        EntornoDeDatos().avisar = nullptr;
    }
    Escena(const Escena&) = delete;
    Escena& operator=(const Escena&) = delete;

    bool Lista() const { return s.NombreUsuario == "Ana" && v.errores.empty() && !p.AvanceGuardado; }
    // Where a damaged or cut file is kept on the day of the scene.
    static std::string Copia() { return ArchivoDatos + ".dañado-2026-03-14"; }

    // Every command that writes the file, while the fault holds: saving, registering another
    // learner, a lesson's report, and closing the session answering "Sí" to saving first.
    void ComprobarFallo(const Resultado& esperado, const std::string& caso) {
        const std::string antes = LeerBytes(ArchivoDatos);
        const std::set<std::string> archivos = Archivos(carpeta_);
        EXPECT_FALSE(sesion.GuardarAvanceUsuario()) << caso;
        v.confirmar.push_back(2);
        v.usuarios.push_back({"Luis", "xyz"});
        sesion.NuevoUsuario();
        InformeLeccion informe;
        informe.NLeccion = 1;
        ProgresoDeSesion(sesion, {}).GuardarInformeLeccion(informe);
        v.confirmar.push_back(1);
        sesion.AbrirUsuario();

        ASSERT_EQ(v.errores.size(), 4u) << caso;
        for (const Resultado& r : v.errores) {
            EXPECT_EQ(r.codigo, esperado.codigo) << caso;
            EXPECT_EQ(r.archivo, esperado.archivo) << caso;
            EXPECT_EQ(r.errno_, esperado.errno_) << caso;
        }
        EXPECT_EQ(s.NombreUsuario, "Ana") << caso;
        EXPECT_FALSE(p.AvanceGuardado) << caso;
        EXPECT_EQ(p.PosTexto, 5) << caso;
        EXPECT_TRUE(avisos.empty()) << caso;
        EXPECT_EQ(LeerBytes(ArchivoDatos), antes) << caso;
        EXPECT_EQ(Archivos(carpeta_), archivos) << caso << ": nothing half written is left beside the file";
    }
    // Once the fault has gone, the work typed during it is saved.
    void ComprobarQueSigue(const std::string& caso) {
        v.errores.clear();
        EXPECT_TRUE(sesion.GuardarAvanceUsuario()) << caso;
        EXPECT_TRUE(v.errores.empty()) << caso;
        EXPECT_EQ(TIniFile(ArchivoDatos, false).ReadInteger("Ana", "PosEnLinea", 0), 5) << caso;
    }

    Practica p;
    SesionUsuario s;
    VistaSesionFalsa v;
    Sesion sesion{p, s, v};
    std::vector<Resultado> avisos;

private:
    std::string carpeta_;
    RelojFijo reloj_{Momento{2026, 3, 14, 9, 0, 0}};
};

TEST(DataFileFaults, AReadOnlyOrFullFileSystemIsToldAndChangesNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small tmpfs (uid " << ::geteuid() << ")";
    struct Caso {
        const char* que;
        std::function<bool(const DiscoPequeno&)> fallo, arreglo;
        CodigoError codigo;
        bool enLaCopia;  // the failure names the copy of the cut file, not the file
        int error;
    } casos[] = {
        {"a read-only file system", [](const DiscoPequeno& d) { return d.SoloLectura(true); },
         [](const DiscoPequeno& d) { return d.SoloLectura(false); }, CodigoError::abrirDatos, false, EROFS},
        {"a full file system", [](const DiscoPequeno& d) { return d.Llenar(); },
         [](const DiscoPequeno& d) {
             d.Vaciar();
             return true;
         },
         CodigoError::guardarDatos, false, ENOSPC},
        // Before a cut file is written over it is copied: on a full disk neither happens.
        {"a file cut short on a full file system",
         [](const DiscoPequeno& d) {
             return ::truncate(ArchivoDatos.c_str(), std::filesystem::file_size(ArchivoDatos) - 3) == 0 && d.Llenar();
         },
         [](const DiscoPequeno& d) {
             d.Vaciar();
             return true;
         },
         CodigoError::copiarDatosDanados, true, ENOSPC},
    };
    for (const auto& c : casos) {
        DiscoPequeno disco;
        if (!disco.Montado()) GTEST_SKIP() << "tmpfs cannot be mounted here: " << std::strerror(disco.Error());
        Escena e(disco.Ruta());
        ASSERT_TRUE(e.Lista()) << c.que;
        ASSERT_TRUE(c.fallo(disco)) << c.que;
        e.ComprobarFallo({c.codigo, c.enLaCopia ? e.Copia() : ArchivoDatos, c.error}, c.que);
        ASSERT_TRUE(c.arreglo(disco)) << c.que;
        e.ComprobarQueSigue(c.que);
        if (c.enLaCopia) {
            ASSERT_EQ(e.avisos.size(), 1u);
            EXPECT_EQ(e.avisos[0].codigo, CodigoError::datosIncompletos);
            EXPECT_TRUE(ExisteArchivo(e.Copia()));
        }
    }
}

TEST(DataFileFaults, AFileHeldByAnotherProcessBeyondTheWaitIsToldAndChangesNothing) {
    const EsperaArchivos guardada = Espera();
    Espera().total = std::chrono::milliseconds(200);
    std::vector<bool> ocupado;
    Espera().atender = [] {};
    Espera().ocupado = [&](bool o) { ocupado.push_back(o); };
    struct Caso {
        const char* que;
        std::function<void(const std::function<void()>& esperar)> tomar;
    } casos[] = {
        {"another copy of the program",
         [](const std::function<void()>& esperar) {
             TIniFile ini(ArchivoDatos);
             if (!ini.Correcto()) ::_exit(3);
             esperar();
         }},
        // Older builds lock the data file alone, with no turn file.
        {"an older copy that locks only the file",
         [](const std::function<void()>& esperar) {
             const int fd = ::open(ArchivoDatos.c_str(), O_RDWR | O_CLOEXEC);
             if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(3);
             esperar();
         }},
    };
    for (const auto& c : casos) {
        CarpetaTemporal dir;
        Escena e(dir.Ruta());
        ASSERT_TRUE(e.Lista()) << c.que;
        OtroProceso otro(c.tomar);
        ASSERT_TRUE(otro.Tiene()) << c.que;
        ocupado.clear();
        e.ComprobarFallo({CodigoError::abrirDatos, ArchivoDatos, EWOULDBLOCK}, c.que);
        // Each command waited, under the busy cursor, before it gave up.
        EXPECT_EQ(ocupado, (std::vector<bool>{true, false, true, false, true, false, true, false})) << c.que;
        EXPECT_TRUE(otro.Soltar()) << c.que;
        e.ComprobarQueSigue(c.que);
    }
    Espera() = guardada;
}

}  // namespace

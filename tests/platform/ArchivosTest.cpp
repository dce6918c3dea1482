// Taking turns at a file between copies of the program, and the rights of the files made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "platform/Archivos.h"

namespace {

// How many requests wait in the system's queue of the lock on `ruta`.
int EnCola(const std::string& ruta) {
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0) return -1;
    const std::string inodo = ":" + std::to_string(st.st_ino) + " ";
    std::ifstream f("/proc/locks");
    int n = 0;
    for (std::string l; std::getline(f, l);)
        if (l.find("->") != std::string::npos && l.find(inodo) != std::string::npos) ++n;
    return n;
}

bool EsperarCola(const std::string& ruta, int n) {
    for (int i = 0; i < 10000; ++i) {
        if (EnCola(ruta) == n) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

int Terminar(pid_t pid) {
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// One copy of the program: a writer appends its mark to the content, a reader tells how
// long the content was when its turn came.
pid_t Copia(const std::string& ruta, char marca) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ArchivoBloqueado a;
    ArchivoBloqueado::Lectura l = a.AbrirYLeer(ruta, marca != 'r', true);
    if (l.error != 0) ::_exit(100);
    if (marca == 'r') ::_exit(static_cast<int>(l.datos.size()));
    std::string datos = l.datos + marca;
    bool dado = false;
    ::_exit(a.ReemplazarYSoltar([&](std::string& trozo, std::size_t) {
        if (dado) return false;
        trozo = datos;
        return dado = true;
    }) == 0
                ? 0
                : 101);
}

TEST(FileTurns, CopiesThatWaitForTheFileAreEachServedOnceTheHolderLetsGo) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    // The holder is a process of its own: a copy forked while this one held the file would
    // hold it too.
    int soltar[2], tomado[2];
    ASSERT_EQ(::pipe(soltar), 0);
    ASSERT_EQ(::pipe(tomado), 0);
    const pid_t duenio = ::fork();
    if (duenio == 0) {
        ArchivoBloqueado a;
        const int e = a.AbrirYLeer(ruta, true, true).error;
        char c = 0;
        if (::write(tomado[1], &c, 1) != 1 || ::read(soltar[0], &c, 1) != 1) ::_exit(2);
        ::_exit(e == 0 ? 0 : 1);
    }
    ::close(soltar[0]);
    ::close(tomado[1]);
    char c = 0;
    ASSERT_EQ(::read(tomado[0], &c, 1), 1);
    const std::string turno = ruta + SufijoTurno;
    ASSERT_TRUE(ExisteArchivo(turno));

    // Each copy asks once the one before it is in the queue, and they all wait behind the one
    // that holds the file. The system wakes a waiter and the one queued behind it together,
    // so two neighbours in the queue may swap; none is left out or served twice.
    const std::string marcas = "01r234";
    std::vector<pid_t> copias;
    for (const char m : marcas) {
        copias.push_back(Copia(ruta, m));
        ASSERT_TRUE(EsperarCola(turno, static_cast<int>(copias.size()))) << m;
    }
    ASSERT_EQ(::write(soltar[1], &c, 1), 1);
    EXPECT_EQ(Terminar(duenio), 0);
    int leidos = -1;
    for (std::size_t i = 0; i < copias.size(); ++i) {
        const int estado = Terminar(copias[i]);
        if (marcas[i] == 'r')
            leidos = estado;
        else
            EXPECT_EQ(estado, 0) << marcas[i];
    }
    std::string escrito = LeerBytes(ruta);
    // The reader saw the writes of the copies served before it, whole.
    ASSERT_GE(leidos, 0);
    ASSERT_LE(leidos, 5);
    std::sort(escrito.begin(), escrito.end());
    EXPECT_EQ(escrito, "01234");
    ::close(soltar[1]);
    ::close(tomado[0]);
}

// A window handled during a wait may ask for the file again: queued behind its own thread it
// would only run out the clock, so it is refused at once and the first wait goes on.
TEST(FileTurns, AWaitAskedForFromInsideAWaitFailsAtOnceAndTheFirstOneGoesOn) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    const EsperaArchivos guardada = Espera();
    Espera().latido = std::chrono::milliseconds(1);
    auto duenio = std::make_unique<ArchivoBloqueado>();
    ASSERT_EQ(duenio->AbrirYLeer(ruta, true, true).error, 0);
    int error = 0;
    bool dentro = false, anidadaAtendida = false;
    std::vector<bool> ocupado;
    Espera().ocupado = [&](bool o) { ocupado.push_back(o); };
    Espera().atender = [&] {
        anidadaAtendida = anidadaAtendida || dentro;
        if (!duenio || dentro) return;
        dentro = true;
        ArchivoBloqueado anidado;
        error = anidado.AbrirYLeer(ruta, false, true).error;
        duenio.reset();  // the holder lets go: the first wait is served
        dentro = false;
    };
    ArchivoBloqueado primero;
    EXPECT_EQ(primero.AbrirYLeer(ruta, true, true).error, 0);
    EXPECT_EQ(error, EWOULDBLOCK);
    EXPECT_FALSE(anidadaAtendida);
    EXPECT_EQ(ocupado, (std::vector<bool>{true, false}));
    Espera() = guardada;
}

struct Carpeta {
    const char* que;
    mode_t modo;
    mode_t esperado;  // of every new file
};

// 0660 only where a group is meant to share the folder; the learner's own folder keeps
// everything private, whatever the umask.
TEST(FileRights, NewFilesAreTheLearnersAloneUnlessAGroupSharesTheFolder) {
    const Carpeta casos[] = {
        {"private", 0700, 0600},
        {"group-writable, no set-group-ID", 0770, 0600},
        {"set-group-ID, not group-writable", 02750, 0600},
        {"shared by a group", 02770, 0660},
    };
    // As root the folder is given a group of its own, so that inheriting it shows.
    const gid_t grupo = ::geteuid() == 0 ? 65534 : ::getegid();
    for (const auto& c : casos) {
        for (const mode_t mascara : {mode_t{022}, mode_t{077}}) {
            CarpetaTemporal dir;
            const std::string carpeta = dir / "datos";
            ASSERT_EQ(::mkdir(carpeta.c_str(), 0700), 0);
            ASSERT_EQ(::chown(carpeta.c_str(), static_cast<uid_t>(-1), grupo), 0);
            ASSERT_EQ(::chmod(carpeta.c_str(), c.modo), 0);
            const mode_t antes = ::umask(mascara);
            const std::string ruta = carpeta + "/Tecluma.dat", copia = carpeta + "/copia", otro = carpeta + "/otro";
            {
                ArchivoBloqueado a;
                EXPECT_EQ(a.AbrirYLeer(ruta, true, true).error, 0);
                EXPECT_EQ(a.CopiarA(copia), 0);
            }
            EXPECT_EQ(ReemplazarArchivo(otro, "x"), 0);  // replacing nothing makes a new file too
            ::umask(antes);
            const PermisosNuevos p = PermisosEn(carpeta);
            EXPECT_EQ(p.modo, c.esperado) << c.que;
            for (const std::string& f : {ruta, ruta + SufijoTurno, copia, otro}) {
                struct stat st {};
                ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
                EXPECT_EQ(st.st_mode & 07777, c.esperado) << c.que << ", umask " << std::oct << mascara << ": " << f;
                if (c.esperado == 0660) {
                    EXPECT_EQ(st.st_gid, grupo) << c.que << ": " << f;
                }
            }
        }
    }
}

// Whoever saves must not hand the group's rights to a group of their own: when the file's
// group cannot be kept the group loses its rights, and the owner keeps theirs.
TEST(FileRights, AReplaceThatCannotKeepTheGroupKeepsItsRightsFromAnyOther) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the saver must be an account outside the file's group";
    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    ASSERT_EQ(::chmod(dir.Ruta().c_str(), 0777), 0);
    EscribirBytes(ruta, "viejo");
    ASSERT_EQ(::chown(ruta.c_str(), static_cast<uid_t>(-1), 0), 0);  // root's group: nobody is not in it
    ASSERT_EQ(::chmod(ruta.c_str(), 0664), 0);
    EXPECT_EQ(ComoUsuarioNormal([&] { return ReemplazarArchivo(ruta, "nuevo"); }), 0);
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    EXPECT_NE(st.st_gid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(LeerBytes(ruta), "nuevo");
}

}  // namespace

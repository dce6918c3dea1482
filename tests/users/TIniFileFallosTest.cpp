// The data file under crashes, missing rights and a second copy of the program.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "users/TIniFile.h"

namespace {

// A content that is complete only when every line of it is there: a counter, and a long
// value made of that counter.
std::string Relleno(int n) { return std::string(3000, static_cast<char>('a' + n % 26)); }

TEST(TIniFileFailures, KillingTheWriterAlwaysLeavesACompleteContent) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    std::mt19937 azar(12345);
    int ultimo = -1;
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = ultimo + 1;; ++i) {
                TIniFile ini(ruta);
                for (int s = 0; s < 20; ++s) ini.WriteString("S" + std::to_string(s), "r", Relleno(i));
                ini.WriteInteger("Contador", "n", i);
            }
        }
        // Ever longer waits, so that a slow disk still sees writes finish between the kills.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + azar() % (4000 + 2000 * vuelta)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        TIniFile ini(ruta, false);
        ASSERT_TRUE(ini.Correcto());
        const int n = ini.ReadInteger("Contador", "n", -1);
        ASSERT_GE(n, ultimo) << "vuelta " << vuelta;
        if (n >= 0) {
            ASSERT_EQ(ini.Lineas().size(), 42u);
            for (int s = 0; s < 20; ++s) ASSERT_EQ(ini.ReadString("S" + std::to_string(s), "r", ""), Relleno(n));
        }
        ultimo = n;
    }
    EXPECT_GT(ultimo, 0);
}

TEST(TIniFileFailures, TwoCopiesChangingDifferentKeysLoseNothing) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    constexpr int Veces = 150;
    pid_t hijos[2];
    for (int h = 0; h < 2; ++h) {
        hijos[h] = ::fork();
        if (hijos[h] == 0) {
            const Texto clave = h == 0 ? "A" : "B";
            for (int i = 0; i < Veces; ++i) {
                TIniFile ini(ruta);
                if (!ini.Correcto()) ::_exit(2);
                ini.WriteInteger("Ana", clave, ini.ReadInteger("Ana", clave, 0) + 1);
                if (!ini.Cerrar()) ::_exit(3);
            }
            ::_exit(0);
        }
    }
    for (pid_t p : hijos) {
        int estado = 0;
        ::waitpid(p, &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    }
    TIniFile ini(ruta, false);
    EXPECT_EQ(ini.ReadInteger("Ana", "A", 0), Veces);
    EXPECT_EQ(ini.ReadInteger("Ana", "B", 0), Veces);
}

TEST(TIniFileFailures, AFileLockedByAnotherCopyFailsAfterTheWaitAndStaysAsItWas) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    { TIniFile(ruta).WriteString("Ana", "k", "1"); }
    const std::string antes = LeerBytes(ruta);
    const EsperaArchivos guardada = Espera();
    Espera().total = std::chrono::milliseconds(200);
    Espera().latido = std::chrono::milliseconds(5);
    int atendidas = 0;
    std::vector<bool> ocupado;
    Espera().atender = [&] { ++atendidas; };
    Espera().ocupado = [&](bool o) { ocupado.push_back(o); };
    {
        TIniFile duenio(ruta);
        TIniFile otro(ruta);
        EXPECT_FALSE(otro.Correcto());
        EXPECT_EQ(otro.Error().codigo, CodigoError::abrirDatos);
        EXPECT_EQ(otro.Error().errno_, EWOULDBLOCK);
        EXPECT_EQ(otro.Error().archivo, ruta);
        EXPECT_FALSE(otro.WriteString("Ana", "k", "2"));
        EXPECT_TRUE(TIniFile(ruta, false).Correcto() == false);  // readers wait for the writer too
        duenio.EraseSection("Nadie");
    }
    EXPECT_GT(atendidas, 0);
    EXPECT_EQ(ocupado, (std::vector<bool>{true, false, true, false}));  // the cursor of each wait, put back
    EXPECT_EQ(Descifrar(LeerBytes(ruta)), Descifrar(antes));

    // The copies that gave up leave nothing held once their turn has come and gone.
    Espera().total = std::chrono::milliseconds(5000);
    {
        TIniFile despues(ruta);
        EXPECT_TRUE(despues.Correcto());
    }
    Espera() = guardada;
}

TEST(TIniFileFailures, WithoutWriteRightsItFailsNamingTheFileAndChangesNothing) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    { TIniFile(ruta).WriteString("Ana", "k", "1"); }
    const std::string antes = LeerBytes(ruta);

    // A folder without write rights: the file itself may be written, but nothing can be
    // placed beside it, so the replace must fail and leave the old file.
    ::chmod(ruta.c_str(), 0666);
    ::chmod(dir.Ruta().c_str(), 0755);
    EXPECT_EQ(ComoUsuarioNormal([&] {
                  TIniFile ini(ruta);
                  if (!ini.Correcto() || ini.ReadString("Ana", "k", "") != "1") return 1;
                  ini.WriteString("Ana", "k", "2");
                  if (ini.Cerrar()) return 2;
                  const Resultado& r = ini.Error();
                  return r.codigo == CodigoError::guardarDatos && (r.errno_ == EACCES || r.errno_ == EPERM) ? 0 : 3;
              }),
              0);
    EXPECT_EQ(LeerBytes(ruta), antes);
    EXPECT_FALSE(ExisteArchivo(ruta + ".nuevo"));

    // A read-only file in a writable folder: refused at once, readable all the same.
    ::chmod(dir.Ruta().c_str(), 0777);
    ::chmod(ruta.c_str(), 0444);
    EXPECT_EQ(ComoUsuarioNormal([&] {
                  TIniFile ini(ruta);
                  if (ini.Correcto() || ini.WriteString("Ana", "k", "2")) return 1;
                  if (ini.Error().codigo != CodigoError::abrirDatos || ini.Error().archivo != ruta) return 2;
                  return TIniFile(ruta, false).ReadString("Ana", "k", "") == "1" ? 0 : 3;
              }),
              0);
    EXPECT_EQ(LeerBytes(ruta), antes);
}

TEST(TIniFileFailures, ANewFileIsPrivateWhateverTheUmask) {
    for (const mode_t mascara : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        CarpetaTemporal dir;
        const mode_t antes = ::umask(mascara);
        for (const bool escribir : {false, true}) {
            const std::string ruta = dir / (escribir ? "escrito.dat" : "leido.dat");
            {
                TIniFile ini(ruta, escribir);
                if (escribir) ini.WriteString("Ana", "k", "1");
            }
            struct stat st {};
            ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0600u)
                << "umask " << std::oct << mascara << (escribir ? " written" : " read");
        }
        ::umask(antes);
    }
}

// Whoever may write in the folder could place a link where the new content is first written,
// or where the copies take turns: it must not be followed to the file it names, or to a file
// it would create.
TEST(TIniFileFailures, ALinkPlantedBesideTheFileIsNeverFollowed) {
    for (const char* sufijo : {".nuevo", SufijoTurno}) {
        for (const bool destinoExiste : {true, false}) {
            CarpetaTemporal dir;
            const std::string ruta = dir / "Tecluma.dat", victima = dir / "victima";
            const std::string caso = std::string(sufijo) + (destinoExiste ? " to a file" : " to nothing");
            { TIniFile(ruta).WriteString("Ana", "k", "1"); }
            if (destinoExiste) EscribirBytes(victima, "intacto");
            ::unlink((ruta + sufijo).c_str());
            ASSERT_EQ(::symlink(victima.c_str(), (ruta + sufijo).c_str()), 0);

            TIniFile ini(ruta);
            ini.WriteString("Ana", "k", "2");
            EXPECT_TRUE(ini.Cerrar()) << caso;
            if (destinoExiste)
                EXPECT_EQ(LeerBytes(victima), "intacto") << caso;
            else
                EXPECT_FALSE(ExisteArchivo(victima)) << caso;
            struct stat st {};
            ASSERT_EQ(::lstat(ruta.c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode)) << caso;
            EXPECT_EQ(TIniFile(ruta, false).ReadString("Ana", "k", ""), "2") << caso;
        }
    }
}

TEST(TIniFileFailures, RewritingKeepsTheFilePermissions) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    { TIniFile ini(ruta); }
    ::chmod(ruta.c_str(), 0640);
    { TIniFile(ruta).WriteString("Ana", "k", "1"); }
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Whoever may write in a shared folder could put at the data file's name a link to another
// learner's private file, whose bytes the copy of a damaged file would hand to the group, or a
// pipe that would hold the program up for good: neither is opened, and the writer is told why.
TEST(TIniFileFailures, ADataFileThatIsNoPlainFileIsNeitherFollowedNorWaitedFor) {
    struct Caso {
        const char* que;
        std::function<int(const std::string& ruta, const std::string& privado)> poner;
        int error;
        bool lectorFalla;  // a reader finds nothing to read in the others
    } casos[] = {
        {"a link to a private file", [](const auto& r, const auto& p) { return ::symlink(p.c_str(), r.c_str()); },
         ELOOP, true},
        {"a link to nothing", [](const auto& r, const auto& p) { return ::symlink((p + "2").c_str(), r.c_str()); },
         ELOOP, false},
        {"a named pipe", [](const auto& r, const auto&) { return ::mkfifo(r.c_str(), 0600); }, ENODEV, false},
        {"a folder", [](const auto& r, const auto&) { return ::mkdir(r.c_str(), 0700); }, EISDIR, false},
    };
    for (const auto& c : casos) {
        CarpetaTemporal dir;
        const std::string ruta = dir / "Tecluma.dat", privado = dir / "privado";
        EscribirBytes(privado, "clave privada");
        ASSERT_EQ(c.poner(ruta, privado), 0) << c.que;
        ::alarm(20);  // a pipe that were opened would block here
        {
            TIniFile ini(ruta);
            EXPECT_FALSE(ini.Correcto()) << c.que;
            EXPECT_EQ(ini.Error().codigo, CodigoError::abrirDatos) << c.que;
            EXPECT_EQ(ini.Error().errno_, c.error) << c.que;
            EXPECT_EQ(ini.Error().archivo, ruta) << c.que;
            EXPECT_FALSE(ini.WriteString("Eva", "pwd", "e")) << c.que;
        }
        TIniFile lector(ruta, false);
        ::alarm(0);
        EXPECT_EQ(lector.Correcto(), !c.lectorFalla) << c.que;
        EXPECT_TRUE(lector.Lineas().empty()) << c.que;
        EXPECT_EQ(LeerBytes(privado), "clave privada") << c.que;
        std::vector<std::string> archivos;
        for (const auto& e : std::filesystem::directory_iterator(dir.Ruta()))
            archivos.push_back(e.path().filename().string());
        std::sort(archivos.begin(), archivos.end());
        EXPECT_EQ(archivos, (std::vector<std::string>{"Tecluma.dat", "Tecluma.dat.bloqueo", "privado"})) << c.que;
    }
}

// A damaged file system may give the data file any size; one larger than the memory (here a
// sparse file, with the memory bounded) is told, as the log-in list and every command read it.
TEST(TIniFileFailures, AFileLargerThanTheMemoryIsToldAndLeftAsItWas) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer stops the program at an allocation it cannot make instead of failing it";
#endif
    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    constexpr off_t Largo = off_t{8} << 30;
    EscribirBytes(ruta, "");
    ASSERT_EQ(::truncate(ruta.c_str(), Largo), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit limite{rlim_t{1} << 30, rlim_t{1} << 30};
        if (::setrlimit(RLIMIT_AS, &limite) != 0) ::_exit(9);
        try {
            for (const bool escribir : {false, true}) {
                TIniFile ini(ruta, escribir);
                if (ini.Correcto() || ini.Error().codigo != CodigoError::leerDatos || ini.Error().errno_ != ENOMEM ||
                    ini.Error().archivo != ruta)
                    ::_exit(escribir ? 2 : 1);
            }
        } catch (...) {
            ::_exit(3);  // what would end the program
        }
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado)) << "ended by signal " << WTERMSIG(estado);
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, Largo);
    EXPECT_FALSE(ExisteArchivo(ruta + ".nuevo"));
}

}  // namespace

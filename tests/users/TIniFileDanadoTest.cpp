// A data file whose bytes are not this program's data, or that was cut short: kept aside as a
// dated copy before it is first written over, and the learner told where.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "users/Cifrado.h"
#include "users/ContenidoIni.h"
#include "users/DatosUsuario.h"
#include "users/TIniFile.h"

namespace {

const std::string S = "\x81";
const std::string Bueno = "~Ana|\r\npwd" + S + "abc\r\nNLeccion" + S + "3\r\n~Luis|\r\n";
// Damaged whatever the cipher constants of the build: a name holds a control character.
const std::string Roto =
    "~An\x02"
    "a|\r\npwd" +
    S + "abc\r\n";

// The same lines as another build, with other cipher constants, stores them.
std::string DeOtraVersion(std::string claro) {
    const ParametrosCifrado otros{"abcdefghijklmnopqrstuvwxyz012345", 0x5a, 1, 6, 3};
    TCifrado(otros).Cifrar(claro);
    return claro;
}

// The value of `clave` in `seccion` of whole plain text, as a reader gives it.
Texto ContenidoDe(const std::string& claro, const Texto& seccion, const Texto& clave) {
    ContenidoIni c;
    c.Cargar(claro);
    return c.ReadString(seccion, clave, "?");
}

TEST(DamagedDataFile, OnlyBytesThatAreNotSectionsOrThatNoNameCanHoldCountAsDamage) {
    struct Caso {
        const char* que;
        std::string claro;
        bool danado;
    } casos[] = {
        {"empty file", "", false},
        {"this program's data", Bueno, false},
        {"lines above the first header", "a" + S + "b\r\n" + Bueno, false},
        {"names of older files and reports", "~a|b~c|\r\n~Ana_Estos_son_los_resultados_de_la_leccion_3|\r\n", false},
        {"letters of Windows-1252",
         "~\xD1"
         "AND\xDA \xE9\x80|\r\n",
         false},
        {"an empty name", "~|\r\n", false},
        {"a header cut short", "~" + std::string(254, 'x') + "\r\n", false},
        {"entries without a header", "pwd" + S + "abc\r\nNLeccion" + S + "3\r\n", true},
        {"only line breaks", "\r\n\r\n", true},
        {"a control character in a name", Bueno + "~Lu\tis|\r\n", true},
        {"a byte Windows-1252 leaves undefined", "~Ana" + S + "|\r\n", true},
        {"a control character after the name", "~Ana|\x01\r\n", true},
    };
    for (const auto& c : casos) {
        ContenidoIni contenido;
        contenido.CargarCifrado(Cifrar(c.claro));
        EXPECT_EQ(contenido.Danado(), c.danado) << c.que;
        // The judgement leaves the lines as they were read.
        EXPECT_EQ(contenido.Lineas(), PartirLineasDatos(c.claro)) << c.que;
    }
    ContenidoIni otra;
    otra.CargarCifrado(DeOtraVersion(Bueno));
    EXPECT_TRUE(otra.Danado());
    ContenidoIni despues;
    despues.CargarCifrado(Cifrar(Bueno));
    EXPECT_FALSE(despues.Danado());  // a new load judges afresh
}

class DamagedDataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        EntornoDeDatos().reloj = &reloj;
        EntornoDeDatos().avisar = [this](const Resultado& r) { avisos.push_back(r); };
    }
    void TearDown() override {
        EntornoDeDatos().reloj = &RelojDelSistema();
        EntornoDeDatos().avisar = nullptr;
    }
    std::vector<std::string> Secciones() const {
        std::vector<Texto> s;
        TIniFile(ruta, false).ReadSections(s);
        return s;
    }

    CarpetaTemporal dir;
    const std::string ruta = dir / "Tecluma.dat";
    const std::string copia = ruta + ".dañado-2026-12-30";
    RelojFijo reloj{Momento{2026, 12, 30, 23, 59, 0}};
    std::vector<Resultado> avisos;
};

TEST_F(DamagedDataFileTest, TheFirstWriteKeepsTheOldBytesAsADatedCopyAndTellsOnce) {
    const std::string viejo = Cifrar(Roto);
    EscribirBytes(ruta, viejo);

    // Reading shows nothing of it and touches nothing.
    EXPECT_TRUE(Secciones().empty());
    EXPECT_TRUE(TIniFile(ruta, false).Danado());
    EXPECT_FALSE(ExisteArchivo(copia));
    EXPECT_TRUE(avisos.empty());

    {
        TIniFile ini(ruta);
        ASSERT_TRUE(ini.Correcto());
        EXPECT_TRUE(ini.Danado());
        EXPECT_TRUE(ini.Lineas().empty());
        ini.WriteString("Eva", "pwd", "xyz");
        ASSERT_TRUE(ini.Cerrar());
    }
    EXPECT_EQ(LeerBytes(copia), viejo);
    struct stat st {};
    ASSERT_EQ(::stat(copia.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(LeerClaro(ruta), "~Eva|\r\npwd" + S + "xyz\r\n");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].codigo, CodigoError::datosDanados);
    EXPECT_EQ(avisos[0].archivo, copia);

    // The file is this program's now: later writes neither copy nor tell again.
    reloj.Poner(Momento{2027, 1, 2});
    { TIniFile(ruta).WriteString("Eva", "NLeccion", "2"); }
    EXPECT_FALSE(TIniFile(ruta, false).Danado());
    EXPECT_EQ(Secciones(), std::vector<std::string>{"Eva"});
    EXPECT_FALSE(ExisteArchivo(ruta + ".dañado-2027-01-02"));
    EXPECT_EQ(avisos.size(), 1u);
}

TEST_F(DamagedDataFileTest, ACopyNeverReplacesAnEarlierOne) {
    EscribirBytes(copia, "primera");
    EscribirBytes(copia + "-2", "segunda");
    const std::string viejo = Cifrar("sin secciones\r\n");
    EscribirBytes(ruta, viejo);
    { TIniFile ini(ruta); }
    EXPECT_EQ(LeerBytes(copia), "primera");
    EXPECT_EQ(LeerBytes(copia + "-2"), "segunda");
    EXPECT_EQ(LeerBytes(copia + "-3"), viejo);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].archivo, copia + "-3");
    EXPECT_EQ(LeerBytes(ruta), "");
}

TEST_F(DamagedDataFileTest, AFileThatDeciphersWellIsNeverCopied) {
    EscribirClaro(ruta, Bueno);
    {
        TIniFile ini(ruta);
        EXPECT_FALSE(ini.Danado());
        ini.WriteString("Luis", "pwd", "x");
    }
    EXPECT_EQ(Secciones(), (std::vector<std::string>{"Ana", "Luis"}));
    EXPECT_FALSE(ExisteArchivo(copia));
    EXPECT_TRUE(avisos.empty());
}

// Without the copy the write would lose what the file held: it does not happen.
TEST_F(DamagedDataFileTest, WhenTheCopyCannotBeMadeNothingIsWritten) {
    const std::string viejo = Cifrar(Roto);
    EscribirBytes(ruta, viejo);
    ::chmod(ruta.c_str(), 0666);
    ::chmod(dir.Ruta().c_str(), 0755);  // the file may be written, but nothing placed beside it
    EXPECT_EQ(ComoUsuarioNormal([&] {
                  TIniFile ini(ruta);
                  if (!ini.Correcto()) return 1;
                  ini.WriteString("Eva", "pwd", "xyz");
                  if (ini.Cerrar()) return 2;
                  const Resultado& r = ini.Error();
                  if (r.codigo != CodigoError::copiarDatosDanados || r.archivo != copia) return 3;
                  if (r.errno_ != EACCES) return 4;
                  return avisos.empty() ? 0 : 5;
              }),
              0);
    EXPECT_EQ(LeerBytes(ruta), viejo);
    EXPECT_FALSE(ExisteArchivo(copia));
}

// The copy belongs to the write: one that fails leaves the file as it was and no copy, and
// the next one makes it.
TEST_F(DamagedDataFileTest, AWriteThatFailsAfterTheCopyLeavesNoCopyBehind) {
    const std::string viejo = Cifrar(Roto);
    EscribirBytes(ruta, viejo);
    const std::string estorbo = ruta + ".nuevo";  // where the new content would be written first
    ASSERT_EQ(::mkdir(estorbo.c_str(), 0700), 0);
    EscribirBytes(estorbo + "/dentro", "x");
    {
        TIniFile ini(ruta);
        ini.WriteString("Eva", "pwd", "xyz");
        EXPECT_FALSE(ini.Cerrar());
        EXPECT_EQ(ini.Error().codigo, CodigoError::guardarDatos);
    }
    EXPECT_EQ(LeerBytes(ruta), viejo);
    EXPECT_FALSE(ExisteArchivo(copia));
    EXPECT_TRUE(avisos.empty());

    std::filesystem::remove_all(estorbo);
    { TIniFile(ruta).WriteString("Eva", "pwd", "xyz"); }
    EXPECT_EQ(LeerBytes(copia), viejo);
    EXPECT_FALSE(ExisteArchivo(copia + "-2"));
    EXPECT_EQ(avisos.size(), 1u);
}

// A file cut at any length (a full disk, a copy broken off) reads as its whole lines only: no
// piece of a name passes for a learner and no piece of a value for the value. A cut that falls
// at the end of a line cannot be told from a shorter file.
TEST(CutDataFile, AtAnyLengthOnlyItsWholeLinesAreRead) {
    const std::string claro = "~Ana|\r\npwd" + S + "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA\r\nNLeccion" + S +
                              "12\r\nNErrores_Caracteres" + S + "0|3|0|11\r\n~Ana" + std::string(MarcaInforme) +
                              "11|\r\nNota" + S + "87\r\n~Luis|\r\npwd" + S + "xyz\r\n";
    const std::vector<std::string> nombres{"Ana", "Ana" + std::string(MarcaInforme) + "11", "Luis"};
    const std::string bytes = Cifrar(claro);
    for (std::size_t largo = 1; largo < bytes.size(); ++largo) {
        ContenidoIni c;
        c.CargarCifrado(bytes.substr(0, largo));
        const std::string_view parte(claro.data(), largo);
        EXPECT_FALSE(c.Danado()) << largo;
        EXPECT_EQ(c.Incompleto(), !parte.ends_with("\r\n")) << largo;
        EXPECT_EQ(c.Lineas(), PartirLineasDatos(parte.substr(0, parte.find_last_of("\r\n") + 1))) << largo;
        std::vector<Texto> secciones;
        c.ReadSections(secciones);
        EXPECT_EQ(secciones,
                  std::vector<Texto>(nombres.begin(), nombres.begin() + static_cast<std::ptrdiff_t>(secciones.size())))
            << largo;
        for (const char* clave : {"pwd", "NLeccion", "NErrores_Caracteres"}) {
            const Texto v = c.ReadString("Ana", clave, "?");
            EXPECT_TRUE(v == "?" || v == ContenidoDe(claro, "Ana", clave)) << largo << " " << clave << ": " << v;
        }
    }
}

TEST_F(DamagedDataFileTest, TheFirstWriteToACutFileKeepsItAsADatedCopyAndTheWholeLines) {
    const std::string claro = "~Ana|\r\npwd" + S + "abc\r\nNLeccion" + S + "12\r\n~Luis|\r\npwd" + S + "xyz\r\n";
    const std::string bytes = Cifrar(claro);
    struct Caso {
        const char* que;
        std::size_t largo;
        std::string quedan;  // the whole lines that the new file keeps
    } casos[] = {
        {"inside the first header", 3, ""},
        {"inside a value", claro.find("12") + 1, "~Ana|\r\npwd" + S + "abc\r\n"},
        {"between CR and LF", claro.find("12") + 3, "~Ana|\r\npwd" + S + "abc\r\nNLeccion" + S + "12\r\n"},
        {"inside the last header", claro.find("~Luis") + 4, "~Ana|\r\npwd" + S + "abc\r\nNLeccion" + S + "12\r\n"},
    };
    for (const auto& c : casos) {
        avisos.clear();
        std::filesystem::remove(copia);
        const std::string cortado = bytes.substr(0, c.largo);
        EscribirBytes(ruta, cortado);
        EXPECT_TRUE(TIniFile(ruta, false).Incompleto()) << c.que;
        EXPECT_EQ(LeerBytes(ruta), cortado) << c.que << ": reading leaves it alone";
        {
            TIniFile ini(ruta);
            ini.WriteString("Eva", "pwd", "e");
            ASSERT_TRUE(ini.Cerrar()) << c.que;
        }
        EXPECT_EQ(LeerBytes(copia), cortado) << c.que;
        EXPECT_EQ(LeerClaro(ruta), c.quedan + "~Eva|\r\npwd" + S + "e\r\n") << c.que;
        ASSERT_EQ(avisos.size(), 1u) << c.que;
        EXPECT_EQ(avisos[0].codigo, CodigoError::datosIncompletos) << c.que;
        EXPECT_EQ(avisos[0].archivo, copia) << c.que;
        // The file is whole now: the next write neither copies nor tells.
        { TIniFile(ruta).WriteString("Eva", "NLeccion", "2"); }
        EXPECT_FALSE(TIniFile(ruta, false).Incompleto()) << c.que;
        EXPECT_FALSE(ExisteArchivo(copia + "-2")) << c.que;
        EXPECT_EQ(avisos.size(), 1u) << c.que;
    }
}

// Nothing tells random bytes from data but the lines they happen to make: they must never
// pass for a whole file of this program, so the first write always keeps them aside.
TEST_F(DamagedDataFileTest, RandomBytesAreNeverTakenForAWholeFileAndTheFirstWriteKeepsThem) {
    std::mt19937 azar(20260314);
    const auto Azar = [&](std::size_t n) {
        std::string b(n, '\0');
        for (char& c : b) c = static_cast<char>(azar());
        return b;
    };
    for (const std::size_t largo : {1u, 2u, 3u, 16u, 255u, 4096u, 65536u}) {
        for (int i = 0; i < (largo < 4096 ? 3000 : 300); ++i) {
            ContenidoIni c;
            c.CargarCifrado(Azar(largo));
            ASSERT_TRUE(c.Danado() || c.Incompleto()) << largo << " bytes, file " << i;
        }
        avisos.clear();
        std::filesystem::remove(copia);
        const std::string viejo = Azar(largo);
        EscribirBytes(ruta, viejo);
        {
            TIniFile ini(ruta);
            ASSERT_TRUE(ini.Correcto()) << largo;
            ini.WriteString("Eva", "pwd", "e");
            ASSERT_TRUE(ini.Cerrar()) << largo;
        }
        EXPECT_EQ(LeerBytes(copia), viejo) << largo;
        ASSERT_EQ(avisos.size(), 1u) << largo;
        EXPECT_TRUE(avisos[0].codigo == CodigoError::datosDanados || avisos[0].codigo == CodigoError::datosIncompletos);
        EXPECT_EQ(TIniFile(ruta, false).ReadString("Eva", "pwd", ""), "e") << largo;
    }
}

}  // namespace

// A data file whose bytes are not this program's data: kept aside as a dated copy before it
// is first written over, and the learner told where.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "users/Cifrado.h"
#include "users/ContenidoIni.h"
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

}  // namespace

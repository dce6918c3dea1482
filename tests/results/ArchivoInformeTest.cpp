#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "apoyo/CarpetaTemporal.h"
#include "results/ArchivoInforme.h"

namespace {
class GuardarTextoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(carpeta.Ruta().empty()); }

    static mode_t Modo(const std::string& ruta) {
        struct stat st {};
        ::stat(ruta.c_str(), &st);
        return st.st_mode & 07777;
    }

    CarpetaTemporal carpeta;
};
}  // namespace

TEST(ConExtensionHtm, ReplacesOrAddsTheExtensionOfTheFileNameOnly) {
    const std::pair<const char*, const char*> casos[] = {
        {"informe", "informe.htm"},
        {"informe.txt", "informe.htm"},
        {"informe.htm", "informe.htm"},
        {"informe.", "informe.htm"},
        {"/home/ana/informe.tar.gz", "/home/ana/informe.tar.htm"},
        {"/home/ana.b/informe", "/home/ana.b/informe.htm"},  // a stop in a folder is no extension
        {"/home/ana/.informe", "/home/ana/.informe.htm"},    // nor one that opens the name
        {"/home/ana/Lección 3", "/home/ana/Lección 3.htm"},
    };
    for (const auto& [nombre, esperado] : casos) EXPECT_EQ(ConExtensionHtm(nombre), esperado) << nombre;
}

TEST_F(GuardarTextoTest, WritesTheExactBytesOverWhatTheFileHeld) {
    const std::string ruta = carpeta / "informe.htm";
    ASSERT_TRUE(GuardarTexto(std::string(5000, 'x'), ruta).ok());
    const std::string bytes("a\r\n\xE1\x80\0z", 7);
    const Resultado r = GuardarTexto(bytes, ruta);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.errno_, 0);
    EXPECT_EQ(LeerBytes(ruta), bytes);
}

TEST_F(GuardarTextoTest, AReadOnlyReportIsReplacedAndStaysReadOnly) {
    const std::string ruta = carpeta / "informe.htm";
    ASSERT_TRUE(GuardarTexto("viejo", ruta).ok());
    ASSERT_EQ(::chmod(ruta.c_str(), 0444), 0);
    EXPECT_TRUE(GuardarTexto("nuevo", ruta).ok());
    EXPECT_EQ(LeerBytes(ruta), "nuevo");
    EXPECT_EQ(Modo(ruta), 0444u);
}

TEST_F(GuardarTextoTest, AFileThatCannotBeWrittenFailsWithItsReason) {
    const std::string falta = carpeta / "no-existe/informe.htm";
    Resultado r = GuardarTexto("x", falta);
    EXPECT_EQ(r.codigo, CodigoError::guardarInforme);
    EXPECT_EQ(r.errno_, ENOENT);
    EXPECT_EQ(r.archivo, falta);
    r = GuardarTexto("x", carpeta.Ruta());
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errno_, EISDIR);
}

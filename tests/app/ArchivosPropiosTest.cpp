#include <gtest/gtest.h>

#include <cerrno>
#include <random>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/VistaFalsa.h"
#include "app/ArchivosPropios.h"
#include "results/Examenes.h"

namespace {

struct ArchivosPropiosTest : ::testing::Test, ConVista {
    CarpetaTemporal carpeta;
    std::string Escribir(const std::string& nombre, const std::string& datos) {
        EscribirBytes(carpeta / nombre, datos);
        return carpeta / nombre;
    }
    Resultado Cargar(const std::string& nombre, bool examen) { return CargarArchivoTexto(p, carpeta / nombre, examen); }
};

TEST_F(ArchivosPropiosTest, AFileAsALessonOrAsAnExamIsNamedAndExplainedByItsMode) {
    Escribir("texto.txt", "asdf\r\nj\n");
    ASSERT_TRUE(Cargar("texto.txt", false).ok());
    EXPECT_EQ(vista.archivo, "texto.txt");
    EXPECT_EQ(vista.explica, "\rEstá trabajando con el archivo: texto.txt"_w);
    EXPECT_FALSE(p.ModoExamen);
    EXPECT_EQ(p.NLeccion, 0);
    EXPECT_EQ(p.PosTexto, 1);
    EXPECT_EQ(p.TextoACopiar, "asdf");
    Teclear("x");
    EXPECT_EQ(p.PosTexto, 1) << "a miss stops a lesson";

    ASSERT_TRUE(Cargar("texto.txt", true).ok());
    EXPECT_EQ(vista.archivo, "texto.txt");
    EXPECT_EQ(vista.explica, AvisoExamenArchivo("texto.txt"));
    EXPECT_EQ(vista.explica.rfind("\rEstá realizando una prueba de examen con el archivo: texto.txt\r\n"_w, 0), 0u);
    EXPECT_TRUE(p.ModoExamen);
    EXPECT_EQ(p.NLeccion, 0);
    Teclear("x");
    EXPECT_EQ(p.PosTexto, 2) << "a miss moves on in an exam";
    Teclear("sdfj");
    EXPECT_EQ(vista.resultados, std::vector<bool>{true}) << "the exam results";
}

TEST_F(ArchivosPropiosTest, TheExplanationFileWinsInBothModes) {
    Escribir("texto.txt", "asdf\n");
    Escribir("texto.exp", "Primera\nSegunda");
    for (bool examen : {false, true}) {
        ASSERT_TRUE(Cargar("texto.txt", examen).ok());
        EXPECT_EQ(vista.explica, "Primera\r\nSegunda\r\n") << examen;
        EXPECT_EQ(vista.archivo, "texto.txt");
        EXPECT_EQ(p.ModoExamen, examen);
    }
}

TEST_F(ArchivosPropiosTest, LinesStartAtTheirFirstVisibleCharacterBlankOnesAreSkippedAndInnerTabsAreBlanks) {
    Escribir("texto.txt", "\t\tuno\r\n\r\n \t \r\n   dos\ttres  \n\tcuatro");
    ASSERT_TRUE(Cargar("texto.txt", false).ok());
    EXPECT_EQ(p.LineasTexto, (std::vector<Texto>{"uno", "dos tres", "cuatro"}));
    EXPECT_EQ(p.TextoACopiar, "uno");
    Teclear("uno");
    EXPECT_EQ(p.TextoACopiar, "dos tres");
    Teclear("dos");
    Teclear("\t");
    EXPECT_EQ(p.NErrores, 1) << "the blank that was a tab is typed as a blank";
    Teclear(" ");
    EXPECT_EQ(p.PosTexto, 5);
}

TEST_F(ArchivosPropiosTest, AUtf8FileAndAWindows1252FileGiveTheSamePractice) {
    Escribir("utf8.txt",
             "\xEF\xBB\xBF"
             "Canci\xC3\xB3n del pirata\r\ncon diez ca\xC3\xB1ones\r\n");
    Escribir("utf8.exp", "Explicaci\xC3\xB3n");
    Escribir("w1252.txt", "Canci\xF3n del pirata\r\ncon diez ca\xF1ones\r\n");
    Escribir("w1252.exp", "Explicaci\xF3n");
    ASSERT_TRUE(Cargar("utf8.txt", false).ok());
    const auto lineas = p.LineasTexto;
    const Texto explica = vista.explica;
    ASSERT_TRUE(Cargar("w1252.txt", false).ok());
    EXPECT_EQ(p.LineasTexto, lineas);
    EXPECT_EQ(p.LineasTexto, (std::vector<Texto>{"Canción del pirata"_w, "con diez cañones"_w}));
    EXPECT_EQ(vista.explica, explica);
    EXPECT_EQ(vista.explica, "Explicación\r\n"_w);
    Teclear("Canci\xF3n");
    EXPECT_EQ(p.NAciertos, 7);
    EXPECT_EQ(p.NErrores, 0);
}

TEST_F(ArchivosPropiosTest, AFileOfBlankLinesEndsAtOnceWithNothingCounted) {
    Escribir("blancos.txt", "\r\n  \t\r\n\n\n   ");
    Escribir("vacio.txt", "");
    for (const char* nombre : {"blancos.txt", "vacio.txt"}) {
        vista.resultados.clear();
        ASSERT_TRUE(Cargar(nombre, false).ok());
        EXPECT_EQ(vista.resultados, std::vector<bool>{false}) << nombre;
        EXPECT_EQ(p.PosTexto, 0) << nombre;
        EXPECT_EQ(p.NAciertos + p.NErrores + p.NSegundos, 0);
    }
}

TEST_F(ArchivosPropiosTest, AFileThatCannotBeReadLeavesThePracticeResetAndIdle) {
    Escribir("texto.txt", "asdf\n");
    ASSERT_TRUE(Cargar("texto.txt", true).ok());
    Teclear("as");
    const Resultado r = Cargar("borrado.txt", false);
    EXPECT_EQ(r.codigo, CodigoError::leerTexto);
    EXPECT_EQ(r.archivo, carpeta / "borrado.txt");
    EXPECT_EQ(r.errno_, ENOENT);
    EXPECT_EQ(p.PosTexto, 0);
    EXPECT_TRUE(p.LineasTexto.empty());
    EXPECT_EQ(p.NAciertos, 0);
    EXPECT_FALSE(p.ModoExamen);
    EXPECT_TRUE(vista.explica.empty());
    EXPECT_TRUE(vista.archivo.empty());
    EXPECT_FALSE(vista.relojEnMarcha);
    EXPECT_TRUE(p.Panel.Archivo.empty());
    Teclear("a");
    EXPECT_EQ(p.NAciertos + p.NErrores, 0) << "keys are ignored";
}

TEST_F(ArchivosPropiosTest, ABinaryFileGivesAPracticeOfPrintableCharacters) {
    std::mt19937 azar(7);
    std::string datos(1 << 20, '\0');
    for (char& c : datos) c = static_cast<char>(azar() % 256);
    datos.append(std::string(4096, '\0'));
    Escribir("binario.dat", datos);
    ASSERT_TRUE(Cargar("binario.dat", false).ok());
    ASSERT_FALSE(p.LineasTexto.empty());
    EXPECT_EQ(p.PosTexto, 1);
    for (std::string_view l : p.LineasTexto)
        for (char c : l) {
            const auto b = static_cast<unsigned char>(c);
            ASSERT_TRUE(b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
                << "a control character was left: " << static_cast<int>(b);
        }
}

TEST(CarpetaArchivosPropios, TheProgramsFolderInAPortableCopyElseTheLearnersOwn) {
    EXPECT_EQ(CarpetaArchivosPropios("/opt/tecluma/", "/opt/tecluma/Tecluma.dat", "/home/ana/"), "/opt/tecluma/");
    EXPECT_EQ(CarpetaArchivosPropios("/opt/tecluma/", "/home/ana/.local/share/Tecluma/Tecluma.dat", "/home/ana/"),
              "/home/ana/");
    EXPECT_EQ(CarpetaArchivosPropios("/", "/Tecluma.dat", "/home/ana/"), "/");
    EXPECT_EQ(CarpetaArchivosPropios("/opt/tecluma/", "Tecluma.dat", "/home/ana/"), "/home/ana/");
}

}  // namespace

// The data file's content in memory: no disk involved.
#include <gtest/gtest.h>

#include <string>

#include "users/Cifrado.h"
#include "users/ContenidoIni.h"

namespace {

const std::string S = "\x81";

TEST(ContenidoIni, StoredBytesAreTheLinesWithCrLfEncipheredAndReadBackAsTheSameLines) {
    ContenidoIni c;
    c.Cargar("~Ana|\nNLinea" + S + "7\r~Luis|\r\n");  // any break reads; CR LF is written
    c.WriteString("Luis", "pwd", "x");
    EXPECT_EQ(c.Claro(), "~Ana|\r\nNLinea" + S + "7\r\n~Luis|\r\npwd" + S + "x\r\n");
    EXPECT_EQ(c.Cifrado(), Cifrar(c.Claro()));

    ContenidoIni leido;
    leido.CargarCifrado(c.Cifrado());
    EXPECT_EQ(leido.Lineas(), c.Lineas());
    EXPECT_EQ(leido.ReadInteger("Ana", "NLinea", 0), 7);

    ContenidoIni vacio;
    vacio.CargarCifrado("");
    EXPECT_TRUE(vacio.Lineas().empty());
    EXPECT_EQ(vacio.Cifrado(), "");
}

// A large file goes out in several pieces: each one is enciphered from its place in the whole
// file, and a new attempt (0 bytes given) starts again from the first line.
TEST(ContenidoIni, PiecesOfALargeContentJoinIntoTheWholeFileAndStartOverOnANewAttempt) {
    ContenidoIni c;
    for (int i = 0; i < 300; ++i) c.WriteString("S" + std::to_string(i), "r", std::string(3001, 'a' + i % 26));
    const std::string entero = Cifrar(c.Claro());
    ASSERT_GT(entero.size(), 3u * 256 * 1024 / 2);

    TrozosCifrados trozos(c);
    for (int intento = 0; intento < 2; ++intento) {
        std::string escrito, trozo;
        int piezas = 0;
        for (bool hay = true; hay; ++piezas) {
            trozo.clear();
            hay = trozos(trozo, escrito.size());
            escrito += trozo;
        }
        EXPECT_GT(piezas, 2);
        EXPECT_EQ(escrito, entero) << "attempt " << intento;
    }
}

// A header that lost its closing "|" names no section: neither the list of sections nor the
// log-in list offers a name whose password comes from one section and whose progress from another.
TEST(ContenidoIni, AHeaderWithoutItsBarNamesNoSectionButEndsTheOneAboveIt) {
    ContenidoIni c;
    c.Cargar("~Ana|\r\npwd" + S + "1\r\n~Luis\r\npwd" + S + "2\r\n~\r\npwd" + S + "3\r\n~|\r\npwd" + S + "4\r\n");
    std::vector<Texto> secciones;
    c.ReadSections(secciones);
    EXPECT_EQ(secciones, (std::vector<Texto>{"Ana", ""}));
    const auto conClave = c.LeerSeccionesConClave("pwd");
    EXPECT_EQ(conClave, (std::vector<std::pair<Texto, Texto>>{{"Ana", "1"}, {"", "4"}}));
    for (const auto& [seccion, valor] : conClave) EXPECT_EQ(c.ReadString(seccion, "pwd", ""), valor) << seccion;
    EXPECT_EQ(c.ReadString("Lui", "pwd", "-"), "-");
}

// Removing an account takes all its sections in one pass, wherever they stand among others.
TEST(ContenidoIni, SectionsAreErasedInOnePassWithAllTheirLinesAndNothingElse) {
    ContenidoIni c;
    c.Cargar("suelta" + S + "0\r\n~Ana|\r\na" + S + "1\r\n~Bob|\r\nb" + S + "2\r\n~Ana_x|\r\nc" + S +
             "3\r\n~roto\r\nd" + S + "4\r\n~Ana|\r\ne" + S + "5\r\n~Bo|\r\n");
    std::vector<std::string> vistas;
    c.BorrarSecciones([&](std::string_view s) {
        vistas.emplace_back(s);
        return s.starts_with("Ana");
    });
    // The damaged header names no section, yet ends the one above it.
    EXPECT_EQ(c.Claro(), "suelta" + S + "0\r\n~Bob|\r\nb" + S + "2\r\n~roto\r\nd" + S + "4\r\n~Bo|\r\n");
    EXPECT_EQ(vistas, (std::vector<std::string>{"Ana", "Bob", "Ana_x", "Ana", "Bo"}));
    c.WriteString("Bob", "b", "7");
    EXPECT_EQ(c.ReadString("Bob", "b", ""), "7");
}

}  // namespace

// The version comparison and the update check, the latter against a real server.
#include <gtest/gtest.h>

#include "online/Actualizacion.h"
#include "online/Descarga.h"
#include "online/ServidorPrueba.h"

TEST(ContarApariciones, CountsNonOverlappingOccurrencesFromTheLeft) {
    const struct {
        const char *patron, *texto;
        int n;
    } casos[] = {{".", "v6.6.5.1", 3}, {".", "6", 0},  {"aa", "aaaa", 2}, {"aa", "aaa", 1},
                 {"ab", "abcab", 2},   {"", "abc", 0}, {"x", "", 0},      {"abc", "ab", 0}};
    for (const auto& c : casos) EXPECT_EQ(ContarApariciones(c.patron, c.texto), c.n) << c.patron << " in " << c.texto;
}

namespace {
std::string Partes(int n, const char* parte) {
    std::string r;
    for (int i = 0; i < n; ++i) r += (i ? "." : "") + std::string(parte);
    return r;
}
}  // namespace

TEST(EsVersionNueva, ComparesPartByPartAsNumbersAgainstTheProgramsVersion) {
    ASSERT_EQ(VersionPrograma, "v6.6.5.1");
    const struct {
        std::string r;
        bool nueva;
    } casos[] = {
        {"6.6.5.1.1", true},   // more parts, all equal
        {"6.6.5.1.0", true},   // even when the extra part is 0
        {"6.6.5", false},      // fewer parts, all equal
        {"6.10", true},        // 10 > 6 as numbers, not as text
        {"6.6.5.2\n", false},  // the line break makes the last part 0
        {"6.6.5.2", true},
        {"6.6.5.1", false},  // the same version
        {"6.6.6\n", false},  // 6.6.0
        {"7", true},
        {"6.6.4.99", false},
        {"v6.6.6", false},  // the letter makes the first part 0
        {"", false},
        {"-7.0", false},
        {"+7", true},
        {"6.99999999999", false},  // beyond 32 bits: 0
        {"<html>7.0</html>", false},
    };
    for (const auto& c : casos) EXPECT_EQ(EsVersionNueva(c.r), c.nueva) << '"' << c.r << '"';
}

TEST(EsVersionNueva, ComparesAtMostTwentyParts) {
    // Twenty equal parts and a greater twenty-first: only the first twenty count.
    const std::string veinte = Partes(20, "1");
    EXPECT_FALSE(EsVersionNueva(veinte + ".2", "v" + veinte));
    EXPECT_TRUE(EsVersionNueva(Partes(19, "1") + ".2", "v" + veinte));
    // A text of hundreds of parts against the program's four.
    EXPECT_TRUE(EsVersionNueva("6.6.5.1." + Partes(500, "0")));
    EXPECT_FALSE(EsVersionNueva("6.6.5.0." + Partes(500, "9")));
}

namespace {
struct Caso {
    const char* nombre;
    const char* primera;  // the body of address 1, nullptr: 404 with nothing
    const char* segunda;  // the body of address 2
    bool nueva, sinConexion;
    const char* version;
    bool pideSegunda;
    const char* superior;
};

Texto Bajar(const std::string& d) { return DescargarTexto(d, NombreProducto); }
}  // namespace

TEST(ComprobarVersion, ReportsTheThreeOutcomesFromTheTwoFilesOfTheSite) {
    ServidorPrueba servidor;
    ASSERT_TRUE(servidor.Listo());
    const Caso casos[] = {
        {"newer first", "6.6.6", "7.0", true, false, "6.6.6", false, "Hay disponible una NUEVA VERSIÓN"},
        {"same first, newer second", "6.6.5.1", "6.6.6", true, false, "6.6.6", true,
         "Hay disponible una NUEVA VERSIÓN"},
        {"same first, empty second", "6.6.5.1", "", false, true, "", true, "No se encontraron nuevas actualizaciones"},
        {"same first, none second", "6.6.5.1", nullptr, false, true, "", true,
         "No se encontraron nuevas actualizaciones"},
        {"older both", "6.6.5", "6.6.4", false, false, "6.6.4", true, "No se encontraron nuevas actualizaciones"},
        {"none first, newer second", nullptr, "6.6.6", true, false, "6.6.6", true, "Hay disponible una NUEVA VERSIÓN"},
        {"line break", "6.6.5.2\n", "6.6.5.2\n", false, false, "6.6.5.2\n", true,
         "No se encontraron nuevas actualizaciones"},
    };
    const auto direcciones = DireccionesVersion(servidor.Base());
    ASSERT_EQ(direcciones[0], servidor.Base() + "/nversion_Tecluma.txt");
    ASSERT_EQ(direcciones[1], servidor.Base() + "/nversion/Tecluma.txt");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const auto& [ruta, cuerpo] :
             {std::pair{"/nversion_Tecluma.txt", c.primera}, std::pair{"/nversion/Tecluma.txt", c.segunda}}) {
            servidor.Quitar(ruta);
            if (cuerpo) servidor.Poner(ruta, cuerpo);
        }
        const std::size_t antes = servidor.Rutas().size();
        EstadoConectar e;
        ComprobarVersion(e, servidor.Base(), Bajar);
        EXPECT_TRUE(e.Terminado.load(std::memory_order_acquire));
        EXPECT_EQ(e.Nueva, c.nueva);
        EXPECT_EQ(e.SinConexion, c.sinConexion);
        EXPECT_EQ(e.Version, c.version);
        EXPECT_EQ(servidor.Rutas().size() - antes, c.pideSegunda ? 2u : 1u);
        EXPECT_EQ(Informe(e).Superior, cp1252::DeUtf8(c.superior));
    }
}

TEST(ComprobarVersion, WithoutAServerThereIsNoConnection) {
    EstadoConectar e;
    ComprobarVersion(e, SinServidor(), Bajar);
    EXPECT_TRUE(e.SinConexion);
    EXPECT_FALSE(e.Nueva);
    EXPECT_EQ(Informe(e).Central, "No se ha podido conectar con el servidor de actualizaciones.");
}

TEST(Informe, NamesTheNewVersionAndOffersItsDownload) {
    EstadoConectar e;
    e.Version = "6.6.6";
    e.Nueva = true;
    const InformeActualizacion i = Informe(e);
    EXPECT_TRUE(i.Descargar);
    EXPECT_EQ(i.Central,
              "Tiene disponible la versión 6.6.6 para descargar desde la Web del programa.\r\rPulse el botón "
              "\"Descargar\" para visitar la página de Tecluma desde donde podrá realizar la descarga."_w);
    e.Nueva = false;
    EXPECT_FALSE(Informe(e).Descargar);
    EXPECT_EQ(Informe(e).Central, "No hay nuevas actualizaciones disponibles");
}

TEST(BloqueVaiven, BouncesTwoPixelsATickBetweenTheEndsOfItsTrack) {
    BloqueVaiven b;
    int minimo = 0, maximo = 0, vueltas = 0, pasoAntes = b.Paso;
    for (int i = 0; i < 1000; ++i) {
        b.Mover(70, 353);
        minimo = std::min(minimo, b.Left);
        maximo = std::max(maximo, b.Left);
        if (b.Paso != pasoAntes) ++vueltas;
        pasoAntes = b.Paso;
        ASSERT_EQ(std::abs(b.Paso), 2);
    }
    EXPECT_EQ(minimo, 0);
    EXPECT_EQ(maximo, 284);  // the first step whose right edge reaches the track's turns back
    EXPECT_GE(vueltas, 6);
}

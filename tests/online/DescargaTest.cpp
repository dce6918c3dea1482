// Downloads against a real server on 127.0.0.1: what comes back, what is refused, and the
// bounds that keep a broken or hostile server from hanging the program or filling its memory.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>

#include "online/Descarga.h"
#include "online/ServidorPrueba.h"

namespace {
using namespace std::chrono_literals;

Texto Bajar(const std::string& direccion) { return DescargarTexto(direccion, "Tecluma"); }

// The download bound for one test.
class Plazo {
public:
    explicit Plazo(std::chrono::milliseconds p) : antes_(FijarPlazoDescarga(p)) {}
    ~Plazo() { FijarPlazoDescarga(antes_); }

private:
    std::chrono::milliseconds antes_;
};

class Descarga : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(servidor.Listo()); }
    ServidorPrueba servidor;
};
}  // namespace

TEST_F(Descarga, GivesTheBodyAsReceivedAndAsksTheServerItselfAsTecluma) {
    const std::string cuerpo("6.6.6\r\n\xF1\0fin", 11);
    servidor.Poner("/v.txt", cuerpo);
    EXPECT_EQ(Bajar(servidor.Direccion("/v.txt")), cuerpo);
    const auto p = servidor.Peticiones();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].agente, "Tecluma");
    // Nothing on the way may answer from a cache.
    EXPECT_EQ(p[0].cacheControl, "no-cache");
    EXPECT_EQ(p[0].pragma, "no-cache");
}

TEST_F(Descarga, AnErrorPageIsTextButNothingAtAllIsNoText) {
    servidor.ConEstado("/roto.txt", 404, "<html>No existe</html>");
    EXPECT_EQ(Bajar(servidor.Direccion("/roto.txt")), "<html>No existe</html>");
    EXPECT_EQ(Bajar(servidor.Direccion("/falta.txt")), "");
    servidor.Poner("/vacio.txt", "");
    EXPECT_EQ(Bajar(servidor.Direccion("/vacio.txt")), "");
    EXPECT_EQ(Bajar(SinServidor() + "/v.txt"), "");
}

TEST_F(Descarga, FollowsFiveRedirectsButNotASixth) {
    servidor.Poner("/fin.txt", "6.6.6");
    // /r0 -> /r1 -> ... -> /r5 -> /fin.txt: six redirects from /r0, five from /r1.
    for (int i = 0; i < 6; ++i)
        servidor.Redirigir("/r" + std::to_string(i),
                           i < 5 ? servidor.Direccion("/r" + std::to_string(i + 1)) : servidor.Direccion("/fin.txt"));
    EXPECT_EQ(Bajar(servidor.Direccion("/r1")), "6.6.6");
    EXPECT_EQ(Bajar(servidor.Direccion("/r0")), "");
}

TEST_F(Descarga, OnlyHttpAndHttpsAreFetchedAlsoAfterARedirect) {
    CarpetaTemporal carpeta;
    EscribirBytes(carpeta / "secreto.txt", "6.6.6");
    const std::string archivo = "file://" + (carpeta / "secreto.txt");
    servidor.Redirigir("/a-archivo", archivo);
    servidor.Redirigir("/a-ftp", "ftp://127.0.0.1/v.txt");
    servidor.Redirigir("/a-dict", "dict://127.0.0.1/d:6");
    for (const std::string& d : {archivo, std::string("ftp://127.0.0.1/v.txt"), servidor.Direccion("/a-archivo"),
                                 servidor.Direccion("/a-ftp"), servidor.Direccion("/a-dict")}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(Bajar(d), "");
    }
}

TEST(DescargaSegura, AnHttpsAddressIsNeverRedirectedToPlainHttp) {
    const struct {
        const char* direccion;
        std::string_view protocolos;
    } casos[] = {
        {"https://www.tecluma.es/v.txt", "https"},
        {"HTTPS://www.tecluma.es/v.txt", "https"},
        {"http://www.tecluma.es/v.txt", "http,https"},
        {"https", "http,https"},
        {"", "http,https"},
    };
    for (const auto& c : casos) EXPECT_EQ(ProtocolosRedireccion(c.direccion), c.protocolos) << c.direccion;
}

TEST_F(Descarga, ABodyOverOneMebibyteGivesNoText) {
    const struct {
        const char* ruta;
        std::size_t bytes;
        bool anunciado;
        bool entero;
    } casos[] = {
        {"/justo", LimiteDescarga, false, true},        {"/justo-anunciado", LimiteDescarga, true, true},
        {"/uno-mas", LimiteDescarga + 1, false, false}, {"/cinco", 5u << 20, false, false},
        {"/cinco-anunciado", 5u << 20, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        servidor.Grande(c.ruta, c.bytes, c.anunciado);
        const Texto t = Bajar(servidor.Direccion(c.ruta));
        EXPECT_EQ(t.size(), c.entero ? c.bytes : 0u);
    }
}

TEST_F(Descarga, AServerThatNeverAnswersIsGivenUpAtTheBound) {
    EXPECT_EQ(PlazoDescarga(), 10s);
    servidor.Mudo("/mudo.txt");
    const Plazo corto(300ms);
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(Bajar(servidor.Direccion("/mudo.txt")), "");
    // The server would keep it for an hour; the bound ends it, with room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, 5s);
    EXPECT_EQ(servidor.Rutas(), std::vector<std::string>{"/mudo.txt"}) << "the request reached the server";
}

TEST_F(Descarga, ACancelledDownloadStopsWaitingAtOnce) {
    servidor.Mudo("/mudo.txt");
    std::atomic<bool> cancelado{false};
    std::atomic<bool> acabado{false};
    Texto t = "sin tocar";
    std::thread hilo([&] {
        t = DescargarTexto(servidor.Direccion("/mudo.txt"), "Tecluma",
                           [&] { return cancelado.load(std::memory_order_acquire); });
        acabado.store(true, std::memory_order_release);
    });
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(acabado.load()) << "the server never answers";
    const auto inicio = std::chrono::steady_clock::now();
    cancelado.store(true, std::memory_order_release);
    hilo.join();
    // Far below the 10 s bound that would end it otherwise.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, 3s);
    EXPECT_EQ(t, "");
}

namespace {
// What a client that skips the certificate check gets: the server does answer.
Texto SinVerificar(const std::string& direccion) {
    Texto cuerpo;
    CURL* e = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, direccion.c_str());
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &cuerpo);
    curl_easy_setopt(
        e, CURLOPT_WRITEFUNCTION, +[](char* d, std::size_t, std::size_t n, void* c) {
            static_cast<Texto*>(c)->append(d, n);
            return n;
        });
    const CURLcode r = curl_easy_perform(e);
    curl_easy_cleanup(e);
    return r == CURLE_OK ? cuerpo : Texto();
}
}  // namespace

TEST(DescargaSegura, AServerWhoseCertificateDoesNotVerifyIsRefused) {
    ServidorPrueba seguro(ServidorPrueba::Modo::https);
    ASSERT_TRUE(seguro.Listo());
    seguro.Poner("/nversion_Tecluma.txt", "9.9.9");
    const std::string d = seguro.Direccion("/nversion_Tecluma.txt");
    ASSERT_EQ(SinVerificar(d), "9.9.9") << "the HTTPS server works";
    EXPECT_EQ(Bajar(d), "");
}

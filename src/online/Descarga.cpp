#include "online/Descarga.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>
#include <string>

namespace {
std::atomic<long long> plazoMs{10000};

// How often a waiting download looks at its cancel question.
constexpr int VistazoMs = 50;

struct Cuerpo {
    Texto texto;
};

std::size_t Recibir(char* datos, std::size_t, std::size_t n, void* destino) {
    auto* c = static_cast<Cuerpo*>(destino);
    // A short count makes libcurl end the transfer with an error.
    if (n > LimiteDescarga - c->texto.size()) return 0;
    c->texto.append(datos, n);
    return n;
}

struct BorrarEasy {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct BorrarMulti {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct BorrarLista {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

const char* ProtocolosRedireccion(std::string_view direccion) {
    constexpr std::string_view Seguro = "https:";
    const bool seguro = direccion.size() >= Seguro.size() &&
                        std::equal(Seguro.begin(), Seguro.end(), direccion.begin(),
                                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    return seguro ? "https" : "http,https";
}

namespace {
bool Preparar(CURL* e, const std::string& url, const std::string& agente, curl_slist* cabeceras, Cuerpo& cuerpo) {
    const long plazo = static_cast<long>(plazoMs.load(std::memory_order_relaxed));
    bool bien = true;
    const auto poner = [&](CURLoption o, auto valor) { bien = bien && curl_easy_setopt(e, o, valor) == CURLE_OK; };
    poner(CURLOPT_URL, url.c_str());
    poner(CURLOPT_USERAGENT, agente.c_str());
    // http and https only, at the start and after any redirect.
    poner(CURLOPT_PROTOCOLS_STR, "http,https");
    poner(CURLOPT_REDIR_PROTOCOLS_STR, ProtocolosRedireccion(url));
    poner(CURLOPT_FOLLOWLOCATION, 1L);
    poner(CURLOPT_MAXREDIRS, MaxRedirecciones);
    // From the server itself, never from a cache on the way.
    poner(CURLOPT_HTTPHEADER, cabeceras);
    poner(CURLOPT_SSL_VERIFYPEER, 1L);
    poner(CURLOPT_SSL_VERIFYHOST, 2L);
    poner(CURLOPT_CONNECTTIMEOUT_MS, plazo);
    poner(CURLOPT_TIMEOUT_MS, plazo);
    // Worker threads: no signals for the resolver's time-outs.
    poner(CURLOPT_NOSIGNAL, 1L);
    // Refused before the first byte when the server announces a larger body.
    poner(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(LimiteDescarga));
    poner(CURLOPT_WRITEFUNCTION, &Recibir);
    poner(CURLOPT_WRITEDATA, &cuerpo);
    return bien;
}
}  // namespace

std::chrono::milliseconds FijarPlazoDescarga(std::chrono::milliseconds plazo) {
    return std::chrono::milliseconds(plazoMs.exchange(plazo.count()));
}

std::chrono::milliseconds PlazoDescarga() { return std::chrono::milliseconds(plazoMs.load()); }

Texto DescargarTexto(std::string_view direccion, std::string_view agente, const std::function<bool()>& cancelado) {
    static std::once_flag iniciado;
    static bool listo = false;
    std::call_once(iniciado, [] { listo = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    if (!listo) return {};

    const std::unique_ptr<CURL, BorrarEasy> e(curl_easy_init());
    const std::unique_ptr<CURLM, BorrarMulti> m(curl_multi_init());
    curl_slist* lista = nullptr;
    for (const char* c : {"Cache-Control: no-cache", "Pragma: no-cache"}) {
        curl_slist* l = curl_slist_append(lista, c);
        if (!l) {
            curl_slist_free_all(lista);
            return {};
        }
        lista = l;
    }
    const std::unique_ptr<curl_slist, BorrarLista> cabeceras(lista);
    if (!e || !m || !cabeceras) return {};
    Cuerpo cuerpo;
    if (!Preparar(e.get(), std::string(direccion), std::string(agente), cabeceras.get(), cuerpo)) return {};

    // The multi interface so that the wait can be broken off between two short polls.
    if (curl_multi_add_handle(m.get(), e.get()) != CURLM_OK) return {};
    bool bien = false;
    for (;;) {
        int activas = 0;
        if (curl_multi_perform(m.get(), &activas) != CURLM_OK) break;
        if (activas == 0) {
            int quedan = 0;
            for (CURLMsg* msg = curl_multi_info_read(m.get(), &quedan); msg;
                 msg = curl_multi_info_read(m.get(), &quedan))
                if (msg->msg == CURLMSG_DONE) bien = msg->data.result == CURLE_OK;
            break;
        }
        if (cancelado && cancelado()) break;
        if (curl_multi_poll(m.get(), nullptr, 0, VistazoMs, nullptr) != CURLM_OK) break;
    }
    curl_multi_remove_handle(m.get(), e.get());
    return bien ? std::move(cuerpo.texto) : Texto();
}

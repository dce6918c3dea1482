#include "online/Descarga.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "platform/Biblioteca.h"

namespace {
// libcurl is opened at the first download, not at start: with the TLS, LDAP, SSH and Kerberos
// libraries it brings, it would cost every start some five megabytes of memory and the time
// to load them, for a program that may never go online.
struct BibliotecaCurl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

    // Kept loaded once opened.
    bool Cargar() {
        const Biblioteca f("libcurl.so.4");
        if (!f) return false;
        return f(global_init, "curl_global_init") && f(easy_init, "curl_easy_init") &&
               f(easy_setopt, "curl_easy_setopt") && f(easy_cleanup, "curl_easy_cleanup") &&
               f(multi_init, "curl_multi_init") && f(multi_cleanup, "curl_multi_cleanup") &&
               f(multi_add_handle, "curl_multi_add_handle") && f(multi_remove_handle, "curl_multi_remove_handle") &&
               f(multi_perform, "curl_multi_perform") && f(multi_poll, "curl_multi_poll") &&
               f(multi_info_read, "curl_multi_info_read") && f(slist_append, "curl_slist_append") &&
               f(slist_free_all, "curl_slist_free_all");
    }
};
BibliotecaCurl curl;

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
    void operator()(CURL* e) const { curl.easy_cleanup(e); }
};
struct BorrarMulti {
    void operator()(CURLM* m) const { curl.multi_cleanup(m); }
};
struct BorrarLista {
    void operator()(curl_slist* l) const { curl.slist_free_all(l); }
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
    const auto poner = [&](CURLoption o, auto valor) { bien = bien && curl.easy_setopt(e, o, valor) == CURLE_OK; };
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
    std::call_once(iniciado, [] { listo = curl.Cargar() && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    if (!listo) return {};

    const std::unique_ptr<CURL, BorrarEasy> e(curl.easy_init());
    const std::unique_ptr<CURLM, BorrarMulti> m(curl.multi_init());
    curl_slist* lista = nullptr;
    for (const char* c : {"Cache-Control: no-cache", "Pragma: no-cache"}) {
        curl_slist* l = curl.slist_append(lista, c);
        if (!l) {
            curl.slist_free_all(lista);
            return {};
        }
        lista = l;
    }
    const std::unique_ptr<curl_slist, BorrarLista> cabeceras(lista);
    if (!e || !m || !cabeceras) return {};
    Cuerpo cuerpo;
    if (!Preparar(e.get(), std::string(direccion), std::string(agente), cabeceras.get(), cuerpo)) return {};

    // The multi interface so that the wait can be broken off between two short polls.
    if (curl.multi_add_handle(m.get(), e.get()) != CURLM_OK) return {};
    bool bien = false;
    for (;;) {
        int activas = 0;
        if (curl.multi_perform(m.get(), &activas) != CURLM_OK) break;
        if (activas == 0) {
            int quedan = 0;
            for (CURLMsg* msg = curl.multi_info_read(m.get(), &quedan); msg;
                 msg = curl.multi_info_read(m.get(), &quedan))
                if (msg->msg == CURLMSG_DONE) bien = msg->data.result == CURLE_OK;
            break;
        }
        if (cancelado && cancelado()) break;
        if (curl.multi_poll(m.get(), nullptr, 0, VistazoMs, nullptr) != CURLM_OK) break;
    }
    curl.multi_remove_handle(m.get(), e.get());
    return bien ? std::move(cuerpo.texto) : Texto();
}

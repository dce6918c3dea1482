#include "online/Actualizacion.h"

#include <algorithm>
#include <charconv>
#include <string>

int ContarApariciones(std::string_view patron, std::string_view texto) {
    if (patron.empty()) return 0;
    int n = 0;
    for (std::size_t p = texto.find(patron); p != std::string_view::npos; p = texto.find(patron, p + patron.size()))
        ++n;
    return n;
}

namespace {
// A whole part as a 32-bit number: an optional sign and decimal digits, nothing else.
int Numero(std::string_view parte) {
    if (!parte.empty() && parte.front() == '+') {
        parte.remove_prefix(1);
        if (!parte.empty() && parte.front() == '-') return 0;
    }
    int n = 0;
    const auto [fin, error] = std::from_chars(parte.data(), parte.data() + parte.size(), n);
    return (error == std::errc() && fin == parte.data() + parte.size()) ? n : 0;
}

// The first `cuantas` parts: the text before each ".", the whole rest for the last.
std::array<int, MaxPartesVersion> Partes(std::string_view t, int cuantas) {
    std::array<int, MaxPartesVersion> partes{};
    for (int i = 0; i < cuantas; ++i) {
        const std::size_t punto = t.find('.');
        partes[static_cast<std::size_t>(i)] = Numero(t.substr(0, punto));
        t = punto == std::string_view::npos ? std::string_view() : t.substr(punto + 1);
    }
    return partes;
}
}  // namespace

bool EsVersionNueva(std::string_view r, std::string_view propia) {
    if (r.empty()) return false;
    const std::string_view l = propia.empty() ? propia : propia.substr(1);
    const int nL = std::min(ContarApariciones(".", propia) + 1, MaxPartesVersion);
    const int nR = std::min(ContarApariciones(".", r) + 1, MaxPartesVersion);
    const int n = std::min(nL, nR);
    const auto pl = Partes(l, n), pr = Partes(r, n);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        if (pl[i] != pr[i]) return pr[i] > pl[i];
    return nR > nL;
}

std::array<std::string, 2> DireccionesVersion(std::string_view sitio) {
    const std::string base(sitio), producto(NombreProducto);
    return {base + "/nversion_" + producto + ".txt", base + "/nversion/" + producto + ".txt"};
}

void ComprobarVersion(EstadoConectar& estado, std::string_view sitio, const Descargador& descargar) {
    const auto direcciones = DireccionesVersion(sitio);
    Texto version = descargar(direcciones[0]);
    if (!EsVersionNueva(version)) version = descargar(direcciones[1]);
    estado.SinConexion = version.empty();
    estado.Nueva = !version.empty() && EsVersionNueva(version);
    estado.Version = std::move(version);
    estado.Terminado.store(true, std::memory_order_release);
}

InformeActualizacion Informe(const EstadoConectar& estado) {
    const Texto ninguna = "No se encontraron nuevas actualizaciones"_w;
    if (estado.SinConexion) return {ninguna, "No se ha podido conectar con el servidor de actualizaciones."_w, false};
    if (estado.Nueva)
        return {"Hay disponible una NUEVA VERSIÓN"_w,
                "Tiene disponible la versión "_w + estado.Version + " para descargar desde la Web del programa."_w +
                    "\r\r" + "Pulse el botón \"Descargar\" para visitar la página de "_w + Texto(NombreProducto) +
                    " desde donde podrá realizar la descarga."_w,
                true};
    return {ninguna, "No hay nuevas actualizaciones disponibles"_w, false};
}

void BloqueVaiven::Mover(int anchoBloque, int anchoPista) {
    Left += Paso;
    if (Left <= 0 || Left + anchoBloque >= anchoPista) Paso = -Paso;
}

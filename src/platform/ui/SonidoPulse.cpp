#include "platform/ui/SonidoPulse.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <numeric>
#include <string>

namespace {

// The server's requests, as far as one playback stream needs them.
constexpr std::uint32_t OrdenError = 0, OrdenRespuesta = 2, OrdenCrearReproduccion = 3, OrdenAutenticar = 8,
                        OrdenNombreCliente = 9, OrdenDatosServidor = 20, OrdenPausarReproduccion = 41,
                        OrdenReproduccionTerminada = 64;
constexpr std::uint32_t CanalOrdenes = 0xFFFFFFFF;  // packets on no stream's channel carry requests
constexpr std::uint32_t Ninguno = 0xFFFFFFFF;       // "any sink", "the server's choice"
// Version 15: a stream may leave its volume to the server (as desktops restore it per
// program) and is not made on a suspended sink to be killed. No shared memory is offered: the
// samples go with the packets.
constexpr std::uint32_t VersionProtocolo = 15;
constexpr std::size_t LargoGalleta = 256;
constexpr std::size_t LargoCabecera = 20;         // length, channel, offset (two words), flags
constexpr std::uint32_t MayorPaquete = 4u << 20;  // far above any reply; more is no such server
constexpr std::uint32_t EscribirDondeLee = 2;     // a write's seek mode: where the server reads next
constexpr std::uint8_t MuestrasS16 = std::endian::native == std::endian::little ? 3 : 4;
constexpr std::uint32_t VolumenNormal = 0x10000;

void Poner32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int d = 24; d >= 0; d -= 8) b.push_back(static_cast<std::uint8_t>(v >> d));
}
std::uint32_t Tomar32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::array<std::uint8_t, LargoCabecera> Cabecera(std::uint32_t largo, std::uint32_t canal, std::uint32_t banderas) {
    std::array<std::uint8_t, LargoCabecera> c{};
    std::size_t i = 0;
    for (std::uint32_t v : {largo, canal, 0u, 0u, banderas})
        for (int d = 24; d >= 0; d -= 8) c[i++] = static_cast<std::uint8_t>(v >> d);
    return c;
}

// A request: its fields, each behind the byte that says its type.
class Peticion {
public:
    Peticion(std::uint32_t orden, std::uint32_t etiqueta) {
        b_.reserve(512);  // the longest request whole: no copy of it is left behind by a growth
        U32(orden);
        U32(etiqueta);
    }
    // Overwrites the fields (the greeting carries the cookie).
    void Borrar() { explicit_bzero(b_.data(), b_.size()); }
    Peticion& U32(std::uint32_t v) {
        b_.push_back('L');
        Poner32(b_, v);
        return *this;
    }
    Peticion& Logico(bool v) {
        b_.push_back(v ? '1' : '0');
        return *this;
    }
    Peticion& Cadena(const char* s) {
        if (!s) {
            b_.push_back('N');
        } else {
            b_.push_back('t');
            b_.insert(b_.end(), s, s + std::strlen(s) + 1);
        }
        return *this;
    }
    Peticion& Bytes(const std::uint8_t* p, std::size_t n) {
        b_.push_back('x');
        Poner32(b_, static_cast<std::uint32_t>(n));
        b_.insert(b_.end(), p, p + n);
        return *this;
    }
    // 16-bit mono at `frecuencia`, its one channel "mono", at full volume.
    Peticion& Formato(std::uint32_t frecuencia) {
        b_.insert(b_.end(), {'a', MuestrasS16, 1});
        Poner32(b_, frecuencia);
        return *this;
    }
    Peticion& Mono() {
        b_.insert(b_.end(), {'m', 1, 0});
        return *this;
    }
    Peticion& Volumen() {
        b_.insert(b_.end(), {'v', 1});
        Poner32(b_, VolumenNormal);
        return *this;
    }
    // A list of properties with one text property.
    Peticion& Propiedad(const char* clave, const char* valor) {
        b_.push_back('P');
        Cadena(clave);
        const std::size_t n = std::strlen(valor) + 1;
        U32(static_cast<std::uint32_t>(n));
        Bytes(reinterpret_cast<const std::uint8_t*>(valor), n);
        b_.push_back('N');
        return *this;
    }
    std::vector<std::uint8_t> Paquete() const {
        const auto c = Cabecera(static_cast<std::uint32_t>(b_.size()), CanalOrdenes, 0);
        std::vector<std::uint8_t> p(c.begin(), c.end());
        p.insert(p.end(), b_.begin(), b_.end());
        return p;
    }

private:
    std::vector<std::uint8_t> b_;
};

// The fields of a reply, read in order; any that is not what was expected stops the reading.
class Lectura {
public:
    Lectura(const std::uint8_t* p, std::size_t n) : p_(p), fin_(p + n) {}
    explicit Lectura(const std::vector<std::uint8_t>& b) : Lectura(b.data(), b.size()) {}
    bool U32(std::uint32_t& v) {
        if (!Tipo('L') || fin_ - p_ < 4) return false;
        v = Tomar32(p_);
        p_ += 4;
        return true;
    }
    bool SaltarCadena() {
        if (p_ < fin_ && *p_ == 'N') return ++p_, true;
        if (!Tipo('t')) return false;
        const void* cero = std::memchr(p_, 0, static_cast<std::size_t>(fin_ - p_));
        if (!cero) return false;
        p_ = static_cast<const std::uint8_t*>(cero) + 1;
        return true;
    }
    bool Frecuencia(std::uint32_t& frecuencia) {
        if (!Tipo('a') || fin_ - p_ < 6) return false;
        frecuencia = Tomar32(p_ + 2);
        p_ += 6;
        return true;
    }

private:
    bool Tipo(std::uint8_t t) {
        if (p_ >= fin_ || *p_ != t) return false;
        ++p_;
        return true;
    }
    const std::uint8_t* p_;
    const std::uint8_t* fin_;
};

std::int64_t AhoraNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Existe(const std::string& ruta) {
    struct stat st;
    return !ruta.empty() && stat(ruta.c_str(), &st) == 0;
}

std::uint32_t Leer32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
std::uint16_t Leer16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Windowed-sinc interpolation (Blackman window, 16 zero crossings a side), low-passed below
// the lower of the two Nyquist rates. The rates' ratio is rational, so the kernel takes only
// out / gcd(in, out) phases: computed once each, start-up pays no per-sample sines.
std::vector<std::int16_t> Remuestrear(const std::vector<float>& x, int de, int a) {
    const auto redondear = [](double v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
    };
    if (de == a || x.empty()) {
        std::vector<std::int16_t> r(x.size());
        std::transform(x.begin(), x.end(), r.begin(), [&](float v) { return redondear(v); });
        return r;
    }
    constexpr int Cruces = 16;
    const double corte = std::min(1.0, static_cast<double>(a) / de);  // in input Nyquist units
    const double ancho = Cruces / corte;                              // half-width in input samples
    const long m = static_cast<long>(std::ceil(ancho)) + 1;
    const long g = std::gcd(de, a), fases = a / g;
    std::vector<double> pesos(static_cast<std::size_t>(fases * (2 * m + 1)));
    for (long f = 0; f < fases; ++f) {
        const double fraccion = static_cast<double>(f * g) / a;  // of an input sample
        double* w = &pesos[static_cast<std::size_t>(f * (2 * m + 1))];
        double suma = 0;
        for (long k = -m; k <= m; ++k) {
            const double d = fraccion - static_cast<double>(k);
            double v = 0;
            if (std::abs(d) < ancho) {
                const double u = d / ancho;
                const double ventana =
                    0.42 + 0.5 * std::cos(std::numbers::pi * u) + 0.08 * std::cos(2 * std::numbers::pi * u);
                v = (d == 0 ? 1.0 : std::sin(std::numbers::pi * corte * d) / (std::numbers::pi * corte * d)) * ventana;
            }
            w[k + m] = v;
            suma += v;
        }
        // Each phase sums to one: the level holds, and the ends fade like the source.
        for (long k = 0; k <= 2 * m; ++k) w[k] /= suma;
    }
    const auto n = static_cast<std::size_t>(static_cast<long long>(x.size()) * a / de);
    std::vector<std::int16_t> r(n);
    for (std::size_t j = 0; j < n; ++j) {
        const long long t = static_cast<long long>(j) * de;
        const long base = static_cast<long>(t / a), f = static_cast<long>(t % a) / g;
        const double* w = &pesos[static_cast<std::size_t>(f * (2 * m + 1))];
        double v = 0;
        for (long k = -m; k <= m; ++k) {
            const long i = base + k;
            if (i >= 0 && static_cast<std::size_t>(i) < x.size()) v += w[k + m] * x[static_cast<std::size_t>(i)];
        }
        r[j] = redondear(v);
    }
    return r;
}

}  // namespace

std::vector<std::int16_t> DecodificarWav(const std::vector<std::uint8_t>& wav, int frecuencia) {
    if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        return {};
    int canales = 0, bits = 0, origen = 0;
    const std::uint8_t* datos = nullptr;
    std::size_t largo = 0;
    for (std::size_t i = 12; i + 8 <= wav.size();) {
        const std::uint8_t* trozo = wav.data() + i;
        const std::size_t tam = std::min<std::size_t>(Leer32(trozo + 4), wav.size() - i - 8);
        if (std::memcmp(trozo, "fmt ", 4) == 0 && tam >= 16) {
            if (Leer16(trozo + 8) != 1) return {};  // PCM only
            canales = Leer16(trozo + 10);
            origen = static_cast<int>(Leer32(trozo + 12));
            bits = Leer16(trozo + 22);
        } else if (std::memcmp(trozo, "data", 4) == 0) {
            datos = trozo + 8;
            largo = tam;
        }
        i += 8 + tam + (tam & 1);
    }
    if (!datos || canales < 1 || origen <= 0 || frecuencia <= 0 || (bits != 8 && bits != 16)) return {};
    const std::size_t marco = static_cast<std::size_t>(canales) * (bits / 8);
    std::vector<float> mono(largo / marco);
    for (std::size_t m = 0; m < mono.size(); ++m) {
        float suma = 0;
        for (int c = 0; c < canales; ++c) {
            const std::uint8_t* p = datos + m * marco + static_cast<std::size_t>(c) * (bits / 8);
            suma += bits == 8 ? static_cast<float>((p[0] - 128) * 256)
                              : static_cast<float>(static_cast<std::int16_t>(Leer16(p)));
        }
        mono[m] = suma / static_cast<float>(canales);
    }
    return Remuestrear(mono, origen, frecuencia);
}

std::string SocketPulse() {
    if (const char* s = std::getenv("PULSE_SERVER"); s && *s) {
        // A list of servers to try in turn, each perhaps behind "{machine}".
        const std::string lista = s;
        for (std::size_t i = 0; i < lista.size();) {
            const std::size_t j = std::min(lista.find(' ', i), lista.size());
            std::string uno = lista.substr(i, j - i);
            i = j + 1;
            if (!uno.empty() && uno[0] == '{')
                uno = uno.find('}') == std::string::npos ? "" : uno.substr(uno.find('}') + 1);
            if (uno.rfind("unix:", 0) == 0) uno = uno.substr(5);
            if (!uno.empty() && uno[0] == '/') return uno;
        }
        return {};
    }
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (!run || !*run) return {};
    std::string ruta = std::string(run) + "/pulse/native";
    return Existe(ruta) ? ruta : std::string();
}

namespace {
// The server's cookie, for a server that does not take the process's credentials: PULSE_COOKIE,
// else the desktop's usual places. Zeros when there is none.
std::array<std::uint8_t, LargoGalleta> LeerGalleta() {
    std::array<std::uint8_t, LargoGalleta> g{};
    std::vector<std::string> sitios;
    if (const char* c = std::getenv("PULSE_COOKIE"); c && *c) sitios.emplace_back(c);
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) sitios.push_back(std::string(x) + "/pulse/cookie");
    if (const char* h = std::getenv("HOME"); h && *h) {
        sitios.push_back(std::string(h) + "/.config/pulse/cookie");
        sitios.push_back(std::string(h) + "/.pulse-cookie");
    }
    // Read with the system's calls: C++ streams would bring a good part of their library into
    // memory for these 256 bytes.
    for (const std::string& s : sitios) {
        const int f = open(s.c_str(), O_RDONLY | O_CLOEXEC);
        if (f < 0) continue;
        std::size_t n = 0;
        for (ssize_t r; n < g.size() && (r = read(f, g.data() + n, g.size() - n)) > 0;)
            n += static_cast<std::size_t>(r);
        close(f);
        if (n == g.size()) return g;
        g.fill(0);
    }
    return g;
}

std::uint32_t BytesDe(std::int64_t us, std::uint32_t frecuencia) {
    return static_cast<std::uint32_t>(us * frecuencia / 1'000'000) * sizeof(std::int16_t);
}
}  // namespace

SalidaPulse::SalidaPulse() : aviso_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

SalidaPulse::~SalidaPulse() {
    // Closing the connection ends the stream on the server at once: no sound is left playing,
    // and no answer is waited for, so a server that went away cannot hold the exit.
    if (socket_ >= 0) close(socket_);
    if (aviso_ >= 0) close(aviso_);
}

void SalidaPulse::Parar() {
    parar_.store(true);
    if (aviso_ >= 0) eventfd_write(aviso_, 1);
}

void SalidaPulse::Tocar(Sonido s) {
    instantePeticion_.store(AhoraNs(), std::memory_order_relaxed);
    const std::uint32_t anterior = peticion_.load(std::memory_order_relaxed);
    peticion_.store((((anterior >> 8) + 1) << 8) | static_cast<std::uint32_t>(s), std::memory_order_release);
    if (aviso_ >= 0) eventfd_write(aviso_, 1);
}

// Sends `partes` whole, however the socket splits the writes.
bool SalidaPulse::Enviar(iovec* partes, std::size_t n, bool credenciales) {
    msghdr m{};
    m.msg_iov = partes;
    m.msg_iovlen = n;
    // The process's own credentials, which a server of this user takes instead of a cookie.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
    if (credenciales) {
        m.msg_control = control;
        m.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&m);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_CREDENTIALS;
        c->cmsg_len = CMSG_LEN(sizeof(ucred));
        const ucred yo{getpid(), getuid(), getgid()};
        std::memcpy(CMSG_DATA(c), &yo, sizeof yo);
    }
    while (m.msg_iovlen > 0) {
        const ssize_t r = sendmsg(socket_, &m, MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        // The credentials went with the first part; a partial write goes on with the rest.
        m.msg_control = nullptr;
        m.msg_controllen = 0;
        auto hecho = static_cast<std::size_t>(r);
        while (m.msg_iovlen > 0 && hecho >= m.msg_iov->iov_len) {
            hecho -= m.msg_iov->iov_len;
            ++m.msg_iov;
            --m.msg_iovlen;
        }
        if (m.msg_iovlen > 0) {
            m.msg_iov->iov_base = static_cast<std::uint8_t*>(m.msg_iov->iov_base) + hecho;
            m.msg_iov->iov_len -= hecho;
        }
    }
    return true;
}

bool SalidaPulse::Enviar(const std::vector<std::uint8_t>& paquete, bool credenciales) {
    iovec v{const_cast<std::uint8_t*>(paquete.data()), paquete.size()};
    return Enviar(&v, 1, credenciales);
}

// Waits up to `esperaMs` (-1: no limit) for the server or a wake-up, and takes in every whole
// packet that came. False when the connection broke, the server spoke out of protocol, or it
// ended the stream.
bool SalidaPulse::Leer(int esperaMs) {
    pollfd f[2] = {{socket_, POLLIN, 0}, {aviso_, POLLIN, 0}};
    const int r = poll(f, 2, esperaMs);
    if (r < 0) return errno == EINTR;
    if (f[1].revents & POLLIN) {
        eventfd_t v;
        eventfd_read(aviso_, &v);
    }
    if (!(f[0].revents & (POLLIN | POLLHUP | POLLERR))) return true;
    std::uint8_t b[16384];
    const ssize_t n = recv(socket_, b, sizeof b, MSG_DONTWAIT);
    if (n < 0) return errno == EINTR || errno == EAGAIN;
    if (n == 0) return false;
    recibido_.insert(recibido_.end(), b, b + n);
    std::size_t i = 0;
    while (recibido_.size() - i >= LargoCabecera) {
        const std::uint32_t largo = Tomar32(&recibido_[i]), canal = Tomar32(&recibido_[i + 4]);
        if (largo > MayorPaquete) return false;
        if (recibido_.size() - i - LargoCabecera < largo) break;
        const auto* datos = &recibido_[i + LargoCabecera];
        if (canal == CanalOrdenes) {
            Lectura l(datos, largo);
            std::uint32_t orden = 0, etiqueta = 0;
            if (!l.U32(orden) || !l.U32(etiqueta)) return false;
            if ((orden == OrdenRespuesta || orden == OrdenError) && etiqueta == esperada_ && !respondida_) {
                respondida_ = true;
                respuesta_.assign(datos, datos + largo);
            }
            // The server's requests for more data, and its news of the stream, are not needed:
            // each sound is written whole when it is asked for.
            std::uint32_t cual = 0;
            if (orden == OrdenReproduccionTerminada && l.U32(cual) && cual == canal_) return false;
        }
        i += LargoCabecera + largo;
    }
    recibido_.erase(recibido_.begin(), recibido_.begin() + static_cast<long>(i));
    return true;
}

// Sends a request and waits for its reply until `limiteNs`; `respuesta` gets the reply's fields
// after its command and tag. False on an error reply, a broken connection, the limit or Parar.
bool SalidaPulse::Pedir(const std::vector<std::uint8_t>& orden, std::vector<std::uint8_t>& respuesta,
                        std::int64_t limiteNs, bool credenciales) {
    esperada_ = Tomar32(&orden[LargoCabecera + 6]);  // the tag, the second field
    respondida_ = false;
    if (!Enviar(orden, credenciales)) return false;
    while (!respondida_) {
        const std::int64_t falta = limiteNs - AhoraNs();
        if (parar_.load() || falta <= 0 || !Leer(static_cast<int>((falta + 999'999) / 1'000'000))) return false;
    }
    if (respuesta_.size() < 10 || Tomar32(&respuesta_[1]) != OrdenRespuesta) return false;
    respuesta.assign(respuesta_.begin() + 10, respuesta_.end());
    return true;
}

bool SalidaPulse::Conectar(const std::vector<std::vector<std::uint8_t>>& wavs) {
    const std::string ruta = SocketPulse();
    sockaddr_un direccion{};
    if (aviso_ < 0 || ruta.empty() || ruta.size() >= sizeof direccion.sun_path) return false;
    direccion.sun_family = AF_UNIX;
    std::memcpy(direccion.sun_path, ruta.c_str(), ruta.size() + 1);
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0 || connect(socket_, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) < 0)
        return false;
    // A server that stops taking data for a second counts as gone: the keeper never hangs on it.
    const timeval segundo{1, 0};
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &segundo, sizeof segundo);

    // A server that accepts but never answers leaves the sounds to the fallback rather than to
    // nobody: a few seconds for the whole greeting.
    const std::int64_t limite = AhoraNs() + 3'000'000'000;
    std::vector<std::uint8_t> r;
    {
        // The cookie is a secret: every copy of it is overwritten once sent.
        auto galleta = LeerGalleta();
        Peticion saludo(OrdenAutenticar, etiqueta_++);
        saludo.U32(VersionProtocolo).Bytes(galleta.data(), galleta.size());
        explicit_bzero(galleta.data(), galleta.size());
        auto paquete = saludo.Paquete();
        saludo.Borrar();
        const bool aceptado = Pedir(paquete, r, limite, true);
        explicit_bzero(paquete.data(), paquete.size());
        if (!aceptado) return false;
    }
    if (!Pedir(Peticion(OrdenNombreCliente, etiqueta_++).Propiedad("application.name", "Tecluma").Paquete(), r, limite))
        return false;

    // The sounds at the server's own rate: it then mixes them without resampling each one.
    if (!Pedir(Peticion(OrdenDatosServidor, etiqueta_++).Paquete(), r, limite)) return false;
    Lectura datos(r);
    std::uint32_t frecuencia = 0;
    // Its program's name and version, its user and its host, then its sample format.
    if (!datos.SaltarCadena() || !datos.SaltarCadena() || !datos.SaltarCadena() || !datos.SaltarCadena() ||
        !datos.Frecuencia(frecuencia) || frecuencia < 8000 || frecuencia > 384000)
        return false;
    frecuencia_ = static_cast<int>(frecuencia);
    std::size_t largo = 0;
    for (const auto& w : wavs) {
        pcm_.push_back(DecodificarWav(w, frecuencia_));
        largo = std::max(largo, pcm_.back().size());
    }
    for (auto& p : pcm_) p.resize(largo, 0);

    // The server splits tlength between the device, (tlength - 2 minreq) / 2 = 5 ms here, so a
    // sound starts within a few ms, and the stream's queue, which asks for data at most once
    // per minreq played: a few wake-ups a sound instead of one every few ms. Made paused, so
    // the first sound's write and start arrive together.
    Peticion flujo(OrdenCrearReproduccion, etiqueta_++);
    flujo.Formato(frecuencia).Mono().U32(Ninguno).Cadena(nullptr);  // the default sink
    flujo.U32(Ninguno).Logico(true).U32(BytesDe(90'000, frecuencia)).U32(Ninguno).U32(BytesDe(40'000, frecuencia));
    flujo.U32(0).Volumen();                           // no sync group; the volume, unused (below)
    for (int i = 0; i < 7; ++i) flujo.Logico(false);  // the server may remap, remix, resample and move it
    flujo.Logico(false).Logico(true).Propiedad("media.name", "Sonidos de las teclas");  // unmuted, latency adjusted
    flujo.Logico(false).Logico(false);                // the volume is the server's; no early requests
    flujo.Logico(false).Logico(false).Logico(false);  // mute left alone; may suspend; made even on a suspended sink
    if (!Pedir(flujo.Paquete(), r, limite)) return false;
    Lectura creado(r);
    return creado.U32(canal_);
}

bool SalidaPulse::Pausar(bool pausa) {
    pausado_ = pausa;
    return Enviar(Peticion(OrdenPausarReproduccion, etiqueta_++).U32(canal_).Logico(pausa).Paquete());
}

bool SalidaPulse::Escribir(int sonido) {
    if (sonido < 0 || static_cast<std::size_t>(sonido) >= pcm_.size() || pcm_[0].empty()) return true;
    const auto& pcm = pcm_[static_cast<std::size_t>(sonido)];
    // Written where the server reads next: the new sound replaces whatever of the old one was
    // still to play (all are of one length), as a new sound cuts the one playing.
    const std::size_t bytes = pcm.size() * sizeof(std::int16_t);
    auto cabecera = Cabecera(static_cast<std::uint32_t>(bytes), canal_, EscribirDondeLee);
    iovec partes[2] = {{cabecera.data(), cabecera.size()}, {const_cast<std::int16_t*>(pcm.data()), bytes}};
    if (!Enviar(partes, 2)) return false;
    return !pausado_ || Pausar(false);
}

bool SalidaPulse::Servir() {
    // A silent stream is paused after three seconds, so the server may rest the device too.
    constexpr std::int64_t SilencioAntesDePausarNs = 3'000'000'000;
    while (!parar_.load()) {
        const std::uint32_t p = peticion_.load(std::memory_order_acquire);
        if (p != vista_) {
            vista_ = p;
            if (!Escribir(static_cast<int>(p & 0xFF))) return false;
            ultimoSonidoNs_ = AhoraNs();
            latencia_.store(ultimoSonidoNs_ - instantePeticion_.load(std::memory_order_relaxed),
                            std::memory_order_release);
        }
        int espera = -1;
        if (!pausado_) {
            const std::int64_t falta = ultimoSonidoNs_ + SilencioAntesDePausarNs - AhoraNs();
            if (falta <= 0) {
                if (!Pausar(true)) return false;
            } else {
                espera = static_cast<int>((falta + 999'999) / 1'000'000);
            }
        }
        if (!Leer(espera)) return false;
    }
    return true;
}

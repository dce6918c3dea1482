#include "games/JuegoAgua.h"

#include <algorithm>

#include "common/Sonido.h"
#include "content/Cursos.h"

namespace {
// Upper case as the rules have it: only a-z change.
char Mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The first n characters of a text, or the whole of a shorter one.
std::string_view Primeros(std::string_view t, std::size_t n) { return t.substr(0, std::min(n, t.size())); }
std::string_view Ultimos(std::string_view t, std::size_t n) { return n >= t.size() ? t : t.substr(t.size() - n); }

int AlAzar(std::mt19937& azar, int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); }
}  // namespace

Texto LetrasDistintas(std::string_view texto) {
    Texto r;
    for (const char c : texto) {
        if (c == ' ') continue;
        const char m = Mayuscula(c);
        if (std::any_of(r.begin(), r.end(), [m](char x) { return Mayuscula(x) == m; })) continue;
        r += c;
    }
    return r;
}

std::vector<std::string_view> PalabrasDe(std::string_view texto) {
    std::vector<std::string_view> r;
    texto = Recortar(texto);
    std::size_t desde = 0;
    while (desde <= texto.size()) {
        std::size_t hasta = texto.find_first_of(" \r", desde);
        if (hasta == std::string_view::npos) hasta = texto.size();
        const std::string_view palabra = Recortar(texto.substr(desde, hasta - desde));
        if (!palabra.empty()) r.push_back(palabra);
        desde = hasta + 1;
    }
    return r;
}

Texto PalabraAlAzar(std::string_view texto, std::mt19937& azar) {
    const auto palabras = PalabrasDe(texto);
    if (palabras.empty()) return {};
    return Texto(palabras[static_cast<std::size_t>(AlAzar(azar, 0, static_cast<int>(palabras.size()) - 1))]);
}

PalabrasPorLargo::PalabrasPorLargo(std::string_view texto) {
    for (const std::string_view p : PalabrasDe(texto)) {
        if (p.size() >= porLargo_.size()) porLargo_.resize(p.size() + 1);
        porLargo_[p.size()].push_back(p);
    }
}

std::string_view PalabrasPorLargo::Palabra(int largo, std::mt19937& azar) const {
    if (largo < 0 || static_cast<std::size_t>(largo) >= porLargo_.size()) return {};
    const auto& palabras = porLargo_[static_cast<std::size_t>(largo)];
    if (palabras.empty()) return {};
    return palabras[static_cast<std::size_t>(AlAzar(azar, 0, static_cast<int>(palabras.size()) - 1))];
}

const PalabrasPorLargo& PalabrasJuegoAgua() {
    static const PalabrasPorLargo palabras(PracticasCurso[CursoTercerMetodo][NLeccionesCurso - 1]);
    return palabras;
}

int NivelAgua(int puntos, int errores) {
    const int n = ((puntos - errores) / 10 + 1) / 3;
    return n < 1 ? 1 : n;
}

ColorBGR ColorProgreso(std::string_view grupo, std::string_view tecleado) {
    static constexpr std::array<ColorBGR, 5> Tonos = {0xFF5555, 0xFF8888, 0xFFAAAA, 0xFFCCCC, 0xFFEEEE};
    for (std::size_t n = 1; n <= Tonos.size(); ++n)
        if (Primeros(grupo, n) == Ultimos(tecleado, n)) return Tonos[n - 1];
    return JuegoAgua::Azul;
}

JuegoAgua::JuegoAgua(std::mt19937& azar, const PalabrasPorLargo& palabras) : azar_(azar), palabras_(palabras) {}

void JuegoAgua::Reiniciar(unsigned semilla) {
    Terminar();
    azar_.seed(semilla);
    for (Grupo& g : Grupos) g.Top = -AltoGrupo;
    AltoAgua = AguaInicial;
    Nivel = 1;
    for (int c = 0; c < NColumnas; ++c) NuevaVelocidad(c);
    JuegoTerminado = false;
    Puntos = 0;
    Errores = 0;
    Encender(NColumnas);
}

RechazoAgua JuegoAgua::Comenzar(unsigned semilla) {
    if (!Ajustes.ConPalabras) {
        if (Ajustes.TodasLasLetras) {
            Letras = Texto(LetrasAlAzar);
        } else {
            Texto d = LetrasDistintas(Ajustes.LetrasPropias);
            if (d.empty()) return RechazoAgua::SinLetras;
            if (Largo(d) < MinimoLetras) return RechazoAgua::PocasLetras;
            Letras = std::move(d);
        }
    }
    Reiniciar(semilla);
    for (int c = 0; c < NColumnas; ++c) Encender(c);
    for (Grupo& g : Grupos) {
        g.Rotulo = GenerarGrupo(3 + Ajustes.NLetras);
        g.Color = Azul;
    }
    return RechazoAgua::Ninguno;
}

void JuegoAgua::Terminar() {
    for (int c = 0; c < NColumnas; ++c) Apagar(c);
}

void JuegoAgua::Cerrar() {
    Terminar();
    Apagar(NColumnas);
}

void JuegoAgua::Tecla(int key) {
    ReproducirSonido(Sonido::Acierto);
    Tecleado += key == TeclaSinCodigo ? '?' : static_cast<char>(key);
    // A completed group empties Tecleado: the groups after it see nothing typed.
    for (int c = 0; c < NColumnas; ++c) {
        Grupo& g = Grupos[static_cast<std::size_t>(c)];
        g.Color = ColorProgreso(g.Rotulo, Tecleado);
        if (!g.Rotulo.empty() && Tecleado.find(g.Rotulo) != Texto::npos) GrupoTecleado(c);
    }
}

void JuegoAgua::TickColumna(int columna) {
    Grupo& g = Grupos[static_cast<std::size_t>(columna)];
    Nivel = NivelAgua(Puntos, Errores);
    g.Top += Nivel + Velocidad[static_cast<std::size_t>(columna)];
    // The middle of the group, not its bottom, meets the water.
    if (g.Top + AltoGrupo / 2 >= AltoJuego - AltoAgua) GrupoPerdido(columna);
}

void JuegoAgua::GrupoPerdido(int columna) {
    Grupo& g = Grupos[static_cast<std::size_t>(columna)];
    g.Color = Azul;
    g.Top = -AltoGrupo;
    g.Rotulo = GenerarGrupo(3 + Ajustes.NLetras);
    ++Errores;
    AltoAgua += SubidaAgua;
    if (AltoAgua >= AltoJuego) FinDelJuego();
    NuevaVelocidad(columna);
    ReproducirSonido(Sonido::Fallo);
}

void JuegoAgua::FinDelJuego() {
    JuegoTerminado = true;
    AltoAgua = AltoJuego + AltoCenefa;
    Terminar();
}

void JuegoAgua::GrupoTecleado(int columna) {
    Grupo& g = Grupos[static_cast<std::size_t>(columna)];
    g.Color = Azul;
    g.Top = -AltoGrupo;
    // The replacement of a typed group is one character shorter than the size chosen.
    g.Rotulo = GenerarGrupo(2 + Ajustes.NLetras);
    ++Puntos;
    Tecleado.clear();
    NuevaVelocidad(columna);
}

void JuegoAgua::TickAgua() {
    if (IzquierdaCenefa >= 0) DireccionCenefa = -2;
    if (IzquierdaCenefa <= IzquierdaCenefaInicial) DireccionCenefa = 2;
    IzquierdaCenefa += DireccionCenefa;
}

Texto JuegoAgua::GenerarGrupo(int n) {
    if (Ajustes.ConPalabras) return Texto(palabras_.Palabra(n, azar_));
    // Only words have been played so far: the set is empty until a game of letters starts.
    const std::string_view letras = Letras.empty() ? LetrasAlAzar : std::string_view(Letras);
    Texto r;
    for (int i = 0; i < n; ++i) r += letras[static_cast<std::size_t>(AlAzar(azar_, 0, Largo(letras) - 1))];
    return r;
}

void JuegoAgua::NuevaVelocidad(int columna) {
    int& v = Velocidad[static_cast<std::size_t>(columna)];
    switch (Ajustes.Modalidad) {
        case 0:
            v = 1;
            break;
        case 1:
            v = AlAzar(azar_, 1, 5);
            break;
        case 2:
            v = AlAzar(azar_, 1, 10);
            break;
        default:
            break;
    }
}

int JuegoAgua::Intervalo(int timer) const {
    return timer < NColumnas ? IntervaloColumna[static_cast<std::size_t>(timer)] : IntervaloAgua;
}

// A timer switched on while it runs keeps its phase.
void JuegoAgua::Encender(int timer) {
    const auto t = static_cast<std::size_t>(timer);
    if (encendido_[t]) return;
    encendido_[t] = true;
    faltan_[t] = Intervalo(timer);
}

void JuegoAgua::Apagar(int timer) { encendido_[static_cast<std::size_t>(timer)] = false; }

void JuegoAgua::Avanzar(int ms) {
    ms = std::max(ms, 0);
    for (std::size_t t = 0; t < faltan_.size(); ++t)
        if (encendido_[t]) faltan_[t] -= ms;
    for (;;) {
        // The most overdue first; each timer ticks at most once.
        int siguiente = -1;
        for (int t = 0; t < NTimers; ++t) {
            const auto i = static_cast<std::size_t>(t);
            if (encendido_[i] && faltan_[i] <= 0 &&
                (siguiente < 0 || faltan_[i] < faltan_[static_cast<std::size_t>(siguiente)]))
                siguiente = t;
        }
        if (siguiente < 0) return;
        int& f = faltan_[static_cast<std::size_t>(siguiente)];
        f += Intervalo(siguiente);
        if (f <= 0) f = Intervalo(siguiente);
        if (siguiente < NColumnas)
            TickColumna(siguiente);
        else
            TickAgua();
    }
}

int JuegoAgua::HastaSiguiente() const {
    int r = -1;
    for (std::size_t t = 0; t < faltan_.size(); ++t)
        if (encendido_[t]) r = r < 0 ? std::max(faltan_[t], 0) : std::min(r, std::max(faltan_[t], 0));
    return r;
}

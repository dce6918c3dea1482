#include "practice/Practica.h"

#include <utility>

#include "practice/AjusteLinea.h"
#include "practice/Marcado.h"

namespace {
constexpr unsigned char Retroceso = 8, Tabulador = 9, Escape = 27;

// The twelve letters that the option "No chequear la letra ñ ni las vocales acentuadas"
// lets through; Ü and ü are not among them.
bool EsLetraEspecial(unsigned char e) {
    return e != 0 && "ÁÉÍÑÓÚáéíñóú"_wv.find(static_cast<char>(e)) != std::string_view::npos;
}

// The byte logged and shown for a typed character.
unsigned char Byte(int c) { return c == TeclaSinCodigo ? '?' : static_cast<unsigned char>(c); }
}  // namespace

Practica::Practica() : vista_(&VistaNula()), progreso_(&ProgresoNinguno()), reloj_(&RelojParado()) {}

VistaPractica& Practica::VistaNula() {
    static VistaSilenciosa v;
    return v;
}

ProgresoLecciones& Practica::ProgresoNinguno() {
    static ProgresoNulo p;
    return p;
}

const Reloj& Practica::RelojParado() {
    static const RelojFijo r{Momento{}};
    return r;
}

void Practica::PonerVista(VistaPractica* v) { vista_ = v ? v : &VistaNula(); }
void Practica::PonerProgreso(ProgresoLecciones* p) { progreso_ = p ? p : &ProgresoNinguno(); }
void Practica::PonerReloj(const Reloj* r) { reloj_ = r ? r : &RelojParado(); }

void Practica::EmpezarPractica(std::string_view texto, bool examen, int leccion, const Texto& explica,
                               const Texto& archivo) {
    EmpezarPractica(LineasPractica(texto), examen, leccion, explica, archivo);
}

void Practica::EmpezarPractica(LineasPractica lineas, bool examen, int leccion, const Texto& explica,
                               const Texto& archivo) {
    ReiniciarPractica();
    ModoExamen = examen;
    NLeccion = leccion;
    LineasTexto = std::move(lineas);
    Panel.Archivo = archivo;
    vista_->PonerRotulos(explica, archivo);
    Zona.FlechaVisible = true;
    vista_->MostrarZona(*this);
    ActualizarResultados();
    SiguienteLinea();
}

void Practica::ReiniciarPractica() {
    vista_->PararReloj();
    NAciertos = NErrores = NSegundos = NLinea = PosTexto = 0;
    TextoACopiar.clear();
    Zona.ACopiar.clear();
    Zona.Error.clear();
    Zona.Siguiente.clear();
    LineasTexto.clear();
    Zona.FlechaVisible = false;
    Panel.Archivo.clear();
    vista_->PonerRotulos({}, {});
    AvanceGuardado = true;
    Pulsaciones.clear();
    ModoExamen = false;
    TextoEscritoLinea.clear();
    TextoCopiado.clear();
    TextoEscrito.clear();
    AciertoForzado = vista_->AtajoPulsado();
    ErroresPorLetra.fill(0);
    Fallos.Vaciar();
    vista_->MostrarZona(*this);
    vista_->RepintarEscrito(*this);
}

void Practica::SiguienteLinea() {
    if (!TextoACopiar.empty()) {
        TextoCopiado += TextoACopiar;
        TextoCopiado.push_back('\r');
    }
    if (!TextoEscritoLinea.empty()) {
        TextoEscrito += TextoEscritoLinea;
        TextoEscrito += MarcaFinLinea;
        TextoEscritoLinea.clear();
    }
    PosTexto = 1;
    const int lineas = static_cast<int>(LineasTexto.size());
    ++NLinea;
    while (NLinea <= lineas && Recortar(LineasTexto[NLinea - 1]).empty()) ++NLinea;
    if (NLinea > lineas) {
        --NLinea;
        FinPractica();
        return;
    }
    TextoACopiar.assign(Recortar(LineasTexto[NLinea - 1]));
    Pulsaciones.clear();
    AjustarDesde(1);
    Zona.IzquierdaFlecha = 1;
    vista_->RepintarEscrito(*this);
    RefrescarEscritura(0, true);
}

void Practica::FormKeyPress(int key) {
    if (PosTexto == 0) return;
    if (key == Escape) {
        vista_->Pausa();
        return;
    }
    vista_->IniciarReloj();
    AvanceGuardado = false;
    if (ModoExamen && key == Retroceso && Opciones.PermitirRetroceso) {
        Retroceder();
    } else {
        const unsigned char e = Car(TextoACopiar, PosTexto);
        if (EsAcierto(key, e))
            RegistrarAcierto(key);
        else
            RegistrarFallo(key);
    }
    ActualizarResultados();
}

void Practica::FormKeyUp(int teclaVirtual) {
    if (teclaVirtual == Tabulador) FormKeyPress(Tabulador);
}

bool Practica::EsAcierto(int& t, unsigned char e) const {
    // A character the code page cannot hold matches nothing, not even an expected "?".
    if (t == TeclaSinCodigo) return false;
    if (AciertoForzado || (Opciones.NoLetrasEspeciales && EsLetraEspecial(e))) {
        t = e;
        return true;
    }
    return NormalizarLetra(static_cast<unsigned char>(t)) == NormalizarLetra(e);
}

unsigned char Practica::NormalizarLetra(unsigned char c) const {
    if (Opciones.Diferenciar) return c;
    return ((c >= 'A' && c <= 'Z') || c == 209) ? static_cast<unsigned char>(c + 32) : c;
}

void Practica::RegistrarAcierto(int c) {
    vista_->ReproducirSonido(Sonido::Acierto);
    Avanzar('b', c, true);
}

void Practica::RegistrarFallo(int c) {
    vista_->ReproducirSonido(Sonido::Fallo);
    const unsigned char e = Car(TextoACopiar, PosTexto);
    ++ErroresPorLetra[PosicionEnAlfabeto(e)];
    Fallos.Anotar(c, e);
    if (ModoExamen) {
        Avanzar('m', c, false);
    } else {
        RefrescarEscritura(c, false);
        ++NErrores;
    }
}

void Practica::Avanzar(char marca, int c, bool acierto) {
    Pulsaciones.push_back(marca);
    Pulsaciones.push_back(static_cast<char>(Byte(c)));
    RefrescarEscritura(c, acierto);
    ++(acierto ? NAciertos : NErrores);
    ++PosTexto;
    if (PosTexto > Largo(TextoACopiar)) SiguienteLinea();
}

void Practica::Retroceder() {
    if (Pulsaciones.size() < 2) return;
    const bool fallo = Pulsaciones[Pulsaciones.size() - 2] == 'm';
    const auto c = static_cast<unsigned char>(Pulsaciones.back());
    Pulsaciones.resize(Pulsaciones.size() - 2);
    // Exactly what that keystroke wrote into the markup.
    const std::size_t quitar = static_cast<std::size_t>(LargoMarcado(c, !fallo));
    TextoEscritoLinea.resize(TextoEscritoLinea.size() >= quitar ? TextoEscritoLinea.size() - quitar : 0);
    if (fallo)
        --NErrores;
    else
        --NAciertos;
    --PosTexto;
    RefrescarEscritura(0, true);
}

void Practica::RefrescarEscritura(int c, bool acierto) {
    unsigned char siguiente;
    if (acierto || ModoExamen) {
        Zona.Error.clear();
        siguiente = Car(TextoACopiar, c != 0 ? PosTexto + 1 : PosTexto);
        if (ModoExamen && c != 0) AnadirMarcado(TextoEscritoLinea, Byte(c), acierto);
    } else {
        siguiente = Car(TextoACopiar, PosTexto);
        Zona.Error = "Error: Ha pulsado \"" + NombreTecla(Byte(c)) + "\" Pulse \"" +
                     NombreTecla(Car(TextoACopiar, PosTexto)) + "\"";
    }
    const int escrito = AnchoEscrito();
    // A chunk moves on only once something of it was typed: an empty chunk (one character
    // wider than the zone) would otherwise skip characters at every refresh.
    if (!Pulsaciones.empty() && escrito >= vista_->AnchoTexto(Zona.ACopiar) && Largo(TextoACopiar) > 1) {
        Pulsaciones.clear();
        AjustarDesde(PosTexto + 1);
    }
    vista_->RepintarEscrito(*this);
    Zona.IzquierdaFlecha = AnchoEscrito() + 1;
    vista_->MostrarZona(*this);
    if (Opciones.Manos) vista_->MarcarDedo(siguiente, Opciones.TecladoColorines);
    if (Opciones.Teclado) vista_->MarcarTecla(siguiente, Opciones.TecladoColorines);
}

int Practica::AnchoEscrito() const {
    if (Pulsaciones.empty()) return 0;
    char escritos[64];
    Texto largo;
    const std::size_t n = Pulsaciones.size() / 2;
    char* destino = escritos;
    if (n > sizeof escritos) {
        largo.resize(n);
        destino = largo.data();
    }
    for (std::size_t i = 0; i < n; ++i) destino[i] = Pulsaciones[2 * i + 1];
    return vista_->AnchoTexto(std::string_view(destino, n));
}

void Practica::AjustarDesde(int desde) {
    const std::string_view linea(TextoACopiar);
    const std::string_view resto = desde >= 1 && desde <= Largo(linea) ? linea.substr(desde - 1) : std::string_view();
    const std::string_view proxima = NLinea >= 0 && NLinea < static_cast<int>(LineasTexto.size())
                                         ? Recortar(LineasTexto[NLinea])
                                         : std::string_view();
    const int ancho = vista_->AnchoZona();
    const MedidorTexto medir = [this](std::string_view t) { return vista_->AnchoTexto(t); };
    LineaAjustada a = AjustarLinea(resto, ancho, Opciones.NoRomperPalabras, medir, proxima);
    Zona.ACopiar = std::move(a.Ajustado);
    Zona.Siguiente = AjustarLinea(a.Resto, ancho, Opciones.NoRomperPalabras, medir).Ajustado;
}

void Practica::ReajustarZona() {
    // Every keystroke of the shown chunk that advanced is logged in Pulsaciones, so this is
    // where the chunk begins, also when the same words come round again in the line.
    AjustarDesde(PosTexto - Largo(Pulsaciones) / 2);
    vista_->MostrarZona(*this);
}

void Practica::ReajustarTrasFuente() {
    const int chunk = vista_->AnchoTexto(Zona.ACopiar);
    // The frame is 2 pixels wider than the panel's inside.
    if (AnchoEscrito() >= chunk || chunk >= vista_->AnchoZona() - 2) {
        Pulsaciones.clear();
        AjustarDesde(PosTexto);
    }
    vista_->RepintarEscrito(*this);
    Zona.IzquierdaFlecha = AnchoEscrito() + 1;
    vista_->MostrarZona(*this);
}

void Practica::TimerPPMTimer() {
    // A lesson left open for days stops at a day: more would not be read back from the file.
    if (NSegundos < MaximoSegundos) ++NSegundos;
    ActualizarResultados();
}

void Practica::ActualizarResultados() {
    Contadores c;
    c.NAciertos = NAciertos;
    c.NErrores = NErrores;
    c.NSegundos = NSegundos;
    c.NLinea = NLinea;
    c.PosTexto = PosTexto;
    c.Lineas = static_cast<int>(LineasTexto.size());
    c.LargoLinea = Largo(TextoACopiar);
    CalcularFiguras(c, Panel);
    vista_->MostrarFiguras(*this);
}

void Practica::FinPractica() {
    ActualizarResultados();
    vista_->PararReloj();
    Zona.Error = "Ha finalizado. " + Panel.Archivo;
    vista_->MostrarZona(*this);
    MomentoFin = reloj_->Ahora();
    vista_->MostrarResultados(ModoExamen);
    const int leccion = NLeccion;
    if (leccion > 0 && progreso_->LeccionesEnMenu() >= leccion && progreso_->HayUsuario()) {
        InformeLeccion informe;
        informe.NLeccion = leccion;
        informe.NAciertos = NAciertos;
        informe.NErrores = NErrores;
        informe.NSegundos = NSegundos;
        informe.NCurso = NCurso;
        informe.NErroresCaracteres = ErroresATexto(ErroresPorLetra);
        informe.Fallos = Fallos;
        informe.Fin = MomentoFin;
        informe.Nota = CalcularNota(PorcentajeErrores(NAciertos, NErrores), CalcularPPM(NAciertos, NSegundos));
        progreso_->GuardarInformeLeccion(informe);
        if (progreso_->LeccionesEnMenu() > leccion) {
            progreso_->EmpezarLeccion(leccion + 1);
            return;
        }
    }
    ReiniciarPractica();
}

#include "practice/ui/VistaPracticaQt.h"

#include <QCoreApplication>

#include "Ajustes.h"
#include "common/Sonido.h"
#include "platform/ui/EntradaTeclas.h"
#include "practice/ui/PanelLineas.h"
#include "practice/ui/PanelResultados.h"

void IniciarSiParado(QTimer& t) {
    if (!t.isActive()) t.start();
}

VistaPracticaQt::VistaPracticaQt(Practica& practica, PanelLineas& zona, PanelResultados& resultados, QObject* padre)
    : QObject(padre), practica_(practica), zona_(zona), resultados_(resultados) {
    TimerPPM.setParent(this);
    TimerPPM.setObjectName(QStringLiteral("TimerPPM"));
    TimerPPM.setInterval(1000);
    connect(&TimerPPM, &QTimer::timeout, this, [this] { practica_.TimerPPMTimer(); });
    practica_.PonerVista(this);
}

VistaPracticaQt::~VistaPracticaQt() {
    if (&practica_.Vista() == this) practica_.PonerVista(nullptr);
}

void VistaPracticaQt::FormKeyPress(int key) {
    acento_.Tecleado(key);
    practica_.FormKeyPress(key);
}

namespace {
// The accent of a dead key as the desktop names it when the key is let go.
unsigned char AcentoDeTecla(int tecla) {
    switch (tecla) {
        case Qt::Key_Dead_Acute:
            return static_cast<unsigned char>("´"_wv[0]);
        case Qt::Key_Dead_Diaeresis:
            return static_cast<unsigned char>("¨"_wv[0]);
        case Qt::Key_Dead_Grave:
            return '`';
        case Qt::Key_Dead_Circumflex:
            return '^';
        default:
            return 0;
    }
}
}  // namespace

void VistaPracticaQt::FormKeyUp(int tecla) {
    if (tecla == Qt::Key_Tab) practica_.FormKeyUp(9);
    // The input method takes a dead key's press; its release is all a window sees of it.
    if (const unsigned char a = AcentoDeTecla(tecla); a != 0 && acento_.Soltada(a)) emit acentoPulsado(a);
}

void VistaPracticaQt::TrasTeclear() {
    // The learner watches the writing zone: it is painted and sent to the screen now, before
    // the guide windows and before the key's release and other queued window events.
    QCoreApplication::sendPostedEvents(zona_.window(), QEvent::UpdateRequest);
}

int VistaPracticaQt::AnchoTexto(std::string_view t) { return zona_.AnchoTexto(t); }
int VistaPracticaQt::AnchoZona() { return zona_.AnchoZona(); }
void VistaPracticaQt::MostrarZona(const Practica& p) { zona_.MostrarZona(p.Zona); }
void VistaPracticaQt::RepintarEscrito(const Practica& p) {
    const std::size_t largo = p.Pulsaciones.size();
    if (largo == largoPintado_ && largo != 0) return;  // a miss outside an exam adds nothing
    if (largo == 0 || largo < largoPintado_) {
        // A new chunk or a backspace: everything shown may change.
        zona_.RepintarEscrito();
        largoPintado_ = largo;
        anchoPintado_ = largo == 0 ? 0 : p.AnchoEscrito();
        return;
    }
    // Only the characters added since the last repaint, with room for their glyphs' overhang.
    const int ancho = p.AnchoEscrito();
    constexpr int Margen = 4;
    zona_.RepintarEscrito(2 + anchoPintado_ - Margen, ancho - anchoPintado_ + 2 * Margen);
    largoPintado_ = largo;
    anchoPintado_ = ancho;
}
void VistaPracticaQt::MostrarFiguras(const Practica& p) { resultados_.Mostrar(p.Panel); }

void VistaPracticaQt::PonerRotulos(const Texto& explica, const Texto& archivo) {
    resultados_.PonerArchivo(archivo);
    emit explicacionCambiada(explica);
}

void VistaPracticaQt::ReproducirSonido(Sonido s) { ::ReproducirSonido(s); }

void VistaPracticaQt::MarcarTecla(unsigned char siguiente, bool colorines) { emit teclaMarcada(siguiente, colorines); }

void VistaPracticaQt::MarcarDedo(unsigned char siguiente, bool colorines) { emit dedoMarcado(siguiente, colorines); }

void VistaPracticaQt::IniciarReloj() { IniciarSiParado(TimerPPM); }
void VistaPracticaQt::PararReloj() { TimerPPM.stop(); }

void VistaPracticaQt::Pausa() { emit pausaPedida(); }

bool VistaPracticaQt::AtajoPulsado() {
    return TeclaPulsada(Qt::Key_Control) && TeclaPulsada(Qt::Key_F1 + ajustes::TeclaTrampa - 1);
}

void VistaPracticaQt::MostrarResultados(bool examen) { emit resultadosPedidos(examen); }

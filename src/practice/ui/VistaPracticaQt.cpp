#include "practice/ui/VistaPracticaQt.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "Ajustes.h"
#include "common/Sonido.h"
#include "platform/ui/EntradaTeclas.h"
#include "platform/ui/TextoQt.h"
#include "practice/ui/PanelLineas.h"
#include "practice/ui/PanelResultados.h"
#include "ui_PanelResultados.h"

void IniciarSiParado(QTimer& t) {
    if (!t.isActive()) t.start();
}

VistaPracticaQt::VistaPracticaQt(Practica& practica, PanelLineas& zona, PanelResultados& resultados, QObject* padre)
    : QObject(padre), practica_(practica), zona_(zona), resultados_(resultados) {
    TimerPPM.setObjectName(QStringLiteral("TimerPPM"));
    TimerPPM.setInterval(1000);
    connect(&TimerPPM, &QTimer::timeout, this, [this] { practica_.TimerPPMTimer(); });
    practica_.PonerVista(this);
}

VistaPracticaQt::~VistaPracticaQt() {
    if (&practica_.Vista() == this) practica_.PonerVista(nullptr);
}

bool VistaPracticaQt::EventoTeclado(QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Tab reaches the engine only when it is released.
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return true;
            if (k->text().isEmpty()) return false;
            Teclear(k->text());
            return true;
        }
        case QEvent::InputMethod: {
            const QString texto = static_cast<QInputMethodEvent*>(e)->commitString();
            if (texto.isEmpty()) return false;
            Teclear(texto);
            return true;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->isAutoRepeat() || (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab)) return false;
            practica_.FormKeyUp(9);
            return true;
        }
        default:
            return false;
    }
}

void VistaPracticaQt::Teclear(const QString& texto) {
    for (const char32_t u : texto.toUcs4()) {
        // Delete types no character on the desktop the program comes from; a tab only
        // counts from the key's release.
        if (u == 0 || u == U'\t' || u == 0x7F) continue;
        const int c = cp1252::DeUnicode(u);
        practica_.FormKeyPress(c < 0 ? TeclaSinCodigo : c);
    }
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
        zona_.PBEscrito->update();
        largoPintado_ = largo;
        anchoPintado_ = largo == 0 ? 0 : p.AnchoEscrito();
        return;
    }
    // Only the characters added since the last repaint, with room for their glyphs' overhang.
    const int ancho = p.AnchoEscrito();
    constexpr int Margen = 4;
    zona_.PBEscrito->update(QRect(2 + anchoPintado_ - Margen, 0, ancho - anchoPintado_ + 2 * Margen,
                                  zona_.PBEscrito->height()));
    largoPintado_ = largo;
    anchoPintado_ = ancho;
}
void VistaPracticaQt::MostrarFiguras(const Practica& p) { resultados_.Mostrar(p.Panel); }

void VistaPracticaQt::PonerRotulos(const Texto& explica, const Texto& archivo) {
    resultados_.ui->LabelArchivo->setText(aQString(archivo));
    if (alPonerExplicacion) alPonerExplicacion(explica);
}

void VistaPracticaQt::ReproducirSonido(Sonido s) { ::ReproducirSonido(s); }

void VistaPracticaQt::MarcarTecla(unsigned char siguiente, bool colorines) {
    if (alMarcarTecla) alMarcarTecla(siguiente, colorines);
}

void VistaPracticaQt::MarcarDedo(unsigned char siguiente, bool colorines) {
    if (alMarcarDedo) alMarcarDedo(siguiente, colorines);
}

void VistaPracticaQt::IniciarReloj() { IniciarSiParado(TimerPPM); }
void VistaPracticaQt::PararReloj() { TimerPPM.stop(); }

void VistaPracticaQt::Pausa() {
    if (alPausa) alPausa();
}

bool VistaPracticaQt::AtajoPulsado() {
    return TeclaPulsada(Qt::Key_Control) && TeclaPulsada(Qt::Key_F1 + ajustes::TeclaTrampa - 1);
}

void VistaPracticaQt::MostrarResultados(bool examen) {
    if (alMostrarResultados) alMostrarResultados(examen);
}
